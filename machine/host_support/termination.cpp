#include "machine/host_support/termination.h"

#include <signal.h>

#include <atomic>
#include <initializer_list>

namespace quorvane {
namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void RequestTermination(int) {
  requested.store(true);
}

}  // namespace

void CatchTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = RequestTermination;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // A signal that the program was started with ignored stays ignored, as
    // nohup, or a shell for a command in the background, meant it to be.
    struct sigaction started {};
    if (sigaction(signal, nullptr, &started) == 0 && started.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

bool TerminationRequested() {
  return requested.load();
}

}  // namespace quorvane
