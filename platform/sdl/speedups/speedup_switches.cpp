// speedup_switches.cpp: reads QUORVANE_SDL_PLAIN once.
#include "platform/sdl/speedups/speedup_switches.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The order must match the enumerators of SpeedUp, because a name's index here is the one
// SpeedUpOn looks up; the assertion below checks only the count, not the order.
constexpr std::array<const char*, 15> SwitchNames = {
    "hugepages", "pump",         "pointer",  "present", "rest",  "areas",      "sound", "bus",
    "populate",  "hugepictures", "firstput", "flush",   "queue", "fullscreen", "tiles"};
static_assert(SwitchNames.size() == static_cast<std::size_t>(SpeedUp::ChangedTiles) + 1,
              "one name for each speed-up");

std::array<bool, SwitchNames.size()> ReadSwitches() {
  std::array<bool, SwitchNames.size()> on{};
  on.fill(true);
  const char* plain = std::getenv("QUORVANE_SDL_PLAIN");
  std::istringstream names(plain ? plain : "");
  // Names are compared whole, so "present,pump" clears indexes 3 and 1, while "present, pump"
  // clears only 3: the space stays part of the second name, and unknown names are passed over
  // silently.
  for (std::string name; std::getline(names, name, ',');) {
    for (std::size_t index = 0; index < SwitchNames.size(); ++index) {
      if (name == "all" || name == SwitchNames[index]) {
        on[index] = false;
      }
    }
  }
  return on;
}

}  // namespace

bool SpeedUpOn(SpeedUp speedUp) {
  static const std::array<bool, SwitchNames.size()> On = ReadSwitches();
  return On[static_cast<std::size_t>(speedUp)];
}
