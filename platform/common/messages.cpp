// messages.cpp: telling the player once, on standard error, what keeps part of the game from
// working.
#include <set>

#include "platform/common/shared_platform.h"
#include "platform/platform.h"
#include "platform/system/report.h"

namespace {

std::set<std::string> LinesSaid;

}  // namespace

void SayOnce(const std::string& line) {
  if (!LinesSaid.insert(line).second) {
    return;
  }
  // The game's own voice, by its title, whatever name the program gives its command-line lines.
  ReportText("Quorvane: " + line + "\n");
}

void ForgetLinesSaid() {
  LinesSaid.clear();
}
