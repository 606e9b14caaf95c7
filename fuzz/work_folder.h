// work_folder.h: a private temporary game folder (levels/, images/, sfx/) that becomes the current
// folder, for targets that feed the game files by path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates the folder and enters it, once per process; it is removed at exit.
void EnterWorkFolder();
// Writes the bytes to a file under the current folder, replacing it.
void WriteWorkFile(const std::string& path, const std::uint8_t* data, std::size_t size);
