// editor_searches.h: the editor's actions that need a search, each run on the search worker with
// the budget; their outcomes change the editor's state on the frame loop's thread.
#pragma once

// Looks for the formed picture of a level opened from a start alone.
void FindPictureOfOpenedLevel();
// Generates from the prompt's "pieces seed".
void GenerateTyped();
// Ctrl+S; `confirmed` saves a level whose solution is not unique without asking again.
void SaveAction(bool confirmed);
// The prove key: judges the level as it stands (its shuffled start, else the formed picture as a
// start), without shuffling it.
void ProveAction();
// Once per frame: asks the solver about a start it has not judged yet, when no search runs. A start
// the instant refusals answer is judged at once, with no search.
void SummariseStartIfNew();
