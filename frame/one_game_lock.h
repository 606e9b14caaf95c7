// one_game_lock.h: one game at a time in a game folder, so two games never write one progress file.
#pragma once

// Takes the lock file ".quorvane.lock" of the current folder and holds it until the process ends.
// False only when another game holds it. A folder where no lock can be made (read-only, say) locks
// nothing: the game plays there as it always has.
bool TakeOneGameLock();
