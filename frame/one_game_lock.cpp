// one_game_lock.cpp: the game's lock on its folder, an flock that the kernel drops when the process
// ends however it ends, so a crashed game never leaves the folder locked.
#include "frame/one_game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr const char* LockFileName = ".quorvane.lock";

}  // namespace

bool TakeOneGameLock() {
  // Not followed through a link, and never read or written: only its lock counts. The descriptor
  // stays open, unused, for the rest of the run.
  const int lock =
      open(LockFileName, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (lock < 0) {
    return true;
  }
  while (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      close(lock);
      return false;
    }
    if (errno != EINTR) {
      close(lock);
      return true;
    }
  }
  return true;
}
