// report.cpp: whole writes of prepared text to the terminal's two streams.
#include "platform/system/report.h"

#include <cstdio>
#include <utility>

namespace {

std::string ReportingName;

void WriteWhole(std::FILE* stream, std::string_view text) {
  // What a program has put on standard output so far comes first, so that on one terminal or in
  // one file the two streams keep the order in which they were written.
  if (stream == stderr) {
    std::fflush(stdout);
  }
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

void SetReportingName(std::string name) {
  ReportingName = std::move(name);
}

ReportingAs::ReportingAs(std::string name)
    : previous_(std::exchange(ReportingName, std::move(name))) {}

ReportingAs::~ReportingAs() {
  ReportingName = std::move(previous_);
}

void Report(std::string_view line) {
  std::string text;
  if (!ReportingName.empty()) {
    text = ReportingName + ": ";
  }
  text.append(line);
  text.push_back('\n');
  WriteWhole(stderr, text);
}

void ReportText(std::string_view text) {
  WriteWhole(stderr, text);
}

void PrintOutput(std::string_view text) {
  WriteWhole(stdout, text);
}
