// program_noun.cpp: what the platform calls the program in its own last words ("the game ends").
#include <string>
#include <utility>

#include "platform/common/shared_platform.h"
#include "platform/platform.h"

namespace {

// Set before the display opens, read after: the lost-display watch reads it on its own thread.
std::string Noun = "game";

}  // namespace

void SetProgramNoun(std::string noun) {
  Noun = std::move(noun);
}

const std::string& ProgramNoun() {
  return Noun;
}
