// main.cpp: the level editor's entry point.
#include <string>
#include <vector>

#include "editor/run_editor.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  return RunEditor(std::vector<std::string>(argv + 1, argv + argc));
}
