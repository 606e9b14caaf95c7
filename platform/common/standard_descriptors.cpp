// standard_descriptors.cpp: descriptors 0, 1 and 2 made valid before anything else is opened.
//
// A program started with standard error closed ("quorvane 2>&-") hands out descriptor 2 to the
// next file or connection it opens. Had that been the display connection, every message would go
// into the X protocol stream and break it. Each closed one of the three is opened onto /dev/null.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/platform.h"

void OpenClosedStandardDescriptors() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
      continue;
    }
    // open() takes the lowest free number, which the ones below it being open makes this one.
    const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
      dup2(opened, descriptor);
      close(opened);
    }
  }
}
