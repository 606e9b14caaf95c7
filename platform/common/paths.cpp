// paths.cpp: the game's file names as this system spells them.
#include "platform/common/paths.h"

#include <algorithm>

std::string NativePath(const std::string& gamePath) {
  std::string path = gamePath;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}
