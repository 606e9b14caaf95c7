// asset_reports.cpp: naming an asset that could not be loaded, and why, once per run.
#include "platform/common/asset_reports.h"

#include "platform/common/paths.h"
#include "platform/platform.h"

void ReportUnloadedAsset(const std::string& path, const std::string& reason) {
  SayOnce("could not load " + NativePath(path) + ": " + reason + ".");
}
