// ending_screen.h: the congratulation screen after the last level, left only by "= EXIT =".
#pragma once

#include <cstdint>
#include <string>

// "Congratulations, you have formed all " + levelCount + " puzzles".
std::string EndingMessage(std::int64_t levelCount);
// Runs the ending frames until "= EXIT =" is clicked. Escape does nothing here.
void RunEndingScreen();
