// one_game_lock.h: one game at a time in a game folder, so two games never write one progress file;
// and one editor at a time, so two editors never save one level number or share one recovery file.
#pragma once

// Takes the lock file ".quorvane.lock" of the current folder and holds it until the process ends.
// False only when another game holds it. A folder where no lock can be made (read-only, say) locks
// nothing: the game plays there as it always has.
bool TakeOneGameLock();

// The same for the level editor, with its own lock file ".quorvane-editor.lock", held while the
// object lives (the tests run several editors one after another in one process). A game and an
// editor may share a folder: the editor never writes the progress file, and it replaces level files
// whole. Two editors may not.
class OneEditorLock {
 public:
  OneEditorLock();
  ~OneEditorLock();
  OneEditorLock(const OneEditorLock&) = delete;
  OneEditorLock& operator=(const OneEditorLock&) = delete;
  // False only when another editor holds the folder's lock.
  bool Held() const { return held_; }

 private:
  int descriptor_ = -1;
  bool held_ = true;
};
