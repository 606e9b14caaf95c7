// run_editor.h: the whole editor, from its command line to its exit code.
#pragma once

#include <string>
#include <vector>

// Checks the arguments (usage on --help, a message and code 2 on bad ones), then opens the
// display in the game folder, edits until the author leaves and returns 0.
int RunEditor(const std::vector<std::string>& arguments);
