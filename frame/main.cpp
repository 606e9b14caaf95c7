// main.cpp: the game executable's entry point.
#include "frame/main_sequence.h"
#include "platform/platform.h"

int main() {
  OpenClosedStandardDescriptors();
  return RunGame();
}
