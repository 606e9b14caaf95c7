// messages.cpp: telling the player once, on standard error, what keeps part of the game from
// working.
#include <cstdio>
#include <set>

#include "platform/common/shared_platform.h"
#include "platform/platform.h"

namespace {

std::set<std::string> LinesSaid;

}  // namespace

void SayOnce(const std::string& line) {
  if (!LinesSaid.insert(line).second) {
    return;
  }
  std::fprintf(stderr, "Quorvane: %s\n", line.c_str());
  std::fflush(stderr);
}

void ForgetLinesSaid() {
  LinesSaid.clear();
}
