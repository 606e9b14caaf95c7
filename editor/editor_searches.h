// editor_searches.h: the editor's actions that need a search, each run on the search worker with
// the budget; their outcomes change the editor's state on the frame loop's thread.
#pragma once

// Looks for the formed picture of a level opened from a start alone.
void FindPictureOfOpenedLevel();
// Generates from the prompt's "pieces seed".
void GenerateTyped();
