// shipped_level_rules.h: the rules every shipped level keeps. Each check is done when the level
// keeps them, and otherwise lists every problem it found.
#pragma once

#include "level_library/board.h"
#include "level_library/safe_area.h"
#include "platform/system/outcome.h"

// Where a level's nodes may lie: inside the safe area (every shipped level), or anywhere on the
// lattice (a level an author makes for their own display, saved after a warning).
enum class NodePlaces { SafeArea, Anywhere };

// The nodes outside the safe area, each named with the largest display that cuts it.
Outcome<> CheckNodePlaces(const Board& board);
// The start board alone: at least one piece, masks 1..63 on nodes, every node inside the safe area
// (unless `places` allows anywhere), and not formed at the start.
Outcome<> CheckBoard(const Board& start, NodePlaces places = NodePlaces::SafeArea);
// A source: the start board's checks, plus a solved grid with the same nodes and the same pieces
// in which every piece is complete.
Outcome<> CheckSource(const LevelSource& level, NodePlaces places = NodePlaces::SafeArea);

// True when the two boards' nodes form the same shape on the screen: one is the other moved by
// whole cells along a row and any number of rows (half a cell across for an odd number).
bool SameShape(const Board& a, const Board& b);

// How much two boards' node shapes overlap: the nodes they share over the nodes of either, with one
// board moved along the lattice (whole cells along a row, any number of rows, half a cell across
// for an odd number) to where they share the most. 1 for the same shape, 0 for boards without
// nodes.
double ShapeOverlap(const Board& a, const Board& b);
// The most two shipped levels' node shapes may overlap.
inline constexpr double MostShapeOverlap = 0.8;
