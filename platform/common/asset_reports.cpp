// asset_reports.cpp: naming an asset that could not be loaded, and why, once per run.
#include "platform/common/asset_reports.h"

#include <cstdio>
#include <filesystem>

#include "platform/common/paths.h"
#include "platform/platform.h"

void ReportUnloadedAsset(const std::string& path, const std::string& reason) {
  SayOnce("could not load " + NativePath(path) + ": " + reason + ".");
}

const char* UnreadableFileReason(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(NativePath(path), error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return "file not found";
  }
  if (error || !std::filesystem::is_regular_file(status)) {
    return "file cannot be read";
  }
  std::FILE* file = std::fopen(NativePath(path).c_str(), "rb");
  if (!file) {
    return "file cannot be read";
  }
  std::fclose(file);
  return nullptr;
}
