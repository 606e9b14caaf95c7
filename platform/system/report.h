// report.h: the one way every program of the project (the game, the editor and the tools) puts
// words on the terminal: its messages and problems on standard error, its help and answers on
// standard output. Each write is whole and flushed at once, so that lines from a program that is
// killed next, or from two threads, are never cut or mixed.
#pragma once

#include <string>
#include <string_view>

// The name that starts the program's own lines ("quorvane", "quorvane-editor"), said once at
// start. A program that names none says its lines bare.
void SetReportingName(std::string name);
// Names the speaker of Report's lines while it lives, and gives the name before it back at its
// end: for a part that speaks under its own name in whichever program runs it (the editor, which
// the screenshot program and the tests run too).
class ReportingAs {
 public:
  explicit ReportingAs(std::string name);
  ~ReportingAs();
  ReportingAs(const ReportingAs&) = delete;
  ReportingAs& operator=(const ReportingAs&) = delete;

 private:
  std::string previous_;
};
// "<name>: <line>" and a newline on standard error; the line alone when no name was set.
void Report(std::string_view line);
// `text` as it stands on standard error: sentences that name the game in their own words, and
// usage texts.
void ReportText(std::string_view text);
// `text` as it stands on standard output: --help, --version and a tool's answers.
void PrintOutput(std::string_view text);
