// show.h: a text picture of a board, with arms and links drawn in characters.
#pragma once

#include <string>

#include "level_library/board.h"

// "@" a complete piece, "O" an incomplete one, "+" a free node; arms as "-", "/" and "\", and a
// linked pair of arms joined all the way. Only the rows and columns in use are shown.
std::string ShowBoard(const Board& board);
