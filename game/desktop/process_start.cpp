/*
 * Fills closed standard descriptors first and sets up the signals after, in one function that the
 * preinit entry and later callers share.
 */
#include "game/desktop/process_start.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "machine/host_support/termination.h"

namespace quorvane {
namespace {

void OpenStandardDescriptors() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    // Only EBADF means closed, so an open descriptor keeps its file. With 0 open and 1 closed,
    // open gives 1.
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: this one, since those below it are open.
    const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
      ::dup2(opened, descriptor);
      ::close(opened);
    }
  }
}

#if defined(__ELF__)
extern "C" void PrepareProcessEarly(int, char**, char**) {
  PrepareProcess();
}

// No code names this pointer, so without gnu::used it could be dropped and the early call lost.
[[gnu::used,
  gnu::section(".preinit_array")]] void (*const kPrepareProcessEarly)(int, char**,
                                                                      char**) = PrepareProcessEarly;
#endif

}  // namespace

void PrepareProcess() {
  OpenStandardDescriptors();
  signal(SIGXFSZ, SIG_IGN);
  CatchTerminationSignals();
}

}  // namespace quorvane
