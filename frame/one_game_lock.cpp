// one_game_lock.cpp: the game's and the editor's locks on their folder, each an flock that the
// kernel drops when the process ends however it ends, so a crash never leaves the folder locked.
#include "frame/one_game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr const char* GameLockFileName = ".quorvane.lock";
constexpr const char* EditorLockFileName = ".quorvane-editor.lock";

// The descriptor holding `lockFileName`'s lock, -1 when no lock can be made there, or -2 when
// another process holds it. Not followed through a link, and never read or written: only its lock
// counts.
int TakeFolderLock(const char* lockFileName) {
  const int lock =
      open(lockFileName, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (lock < 0) {
    return -1;
  }
  while (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      close(lock);
      return -2;
    }
    if (errno != EINTR) {
      close(lock);
      return -1;
    }
  }
  return lock;
}

}  // namespace

bool TakeOneGameLock() {
  // The descriptor stays open, unused, for the rest of the run.
  return TakeFolderLock(GameLockFileName) != -2;
}

OneEditorLock::OneEditorLock() {
  const int lock = TakeFolderLock(EditorLockFileName);
  held_ = lock != -2;
  descriptor_ = lock >= 0 ? lock : -1;
}

OneEditorLock::~OneEditorLock() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}
