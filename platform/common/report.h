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
// "<name>: <line>" and a newline on standard error; the line alone when no name was set.
void Report(std::string_view line);
// `text` as it stands on standard error: sentences that name the game in their own words, and
// usage texts.
void ReportText(std::string_view text);
// `text` as it stands on standard output: --help, --version and a tool's answers.
void PrintOutput(std::string_view text);
