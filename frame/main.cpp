// main.cpp: the game executable's entry point.
#include "frame/main_sequence.h"

int main() {
  return RunGame();
}
