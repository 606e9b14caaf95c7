// author_words.h: how the editor's messages name what is on the board to the author: pieces by the
// directions of their arms, and marks that the display does not show by their positions.
#pragma once

#include <string>
#include <vector>

#include "level_library/lattice.h"

// "a piece with arms up-right, right and down-left"; "no piece" for a free node or no node.
std::string PieceInWords(int value);

// "; not on this display: (0, 1), (14, 8)" for the marked nodes that this display does not show
// whole; empty when it shows them all.
std::string UnseenMarksText(const std::vector<GridCell>& marks);
