#include <windows.h>

#include <atomic>

#include "machine/host_support/termination.h"

namespace quorvane {
namespace {

std::atomic<bool> requested{false};

// Windows asks a console program to end through its console: Ctrl+C and
// Ctrl+Break (as SIGINT), the console window closed (as SIGHUP), the user
// logging off or the system shutting down (as SIGTERM). Each handler call runs
// on a thread of its own. After a close, log-off or shutdown the system ends
// the process as soon as the handler returns, so the handler keeps it waiting
// while the run ends and the program writes its files and exits, which ends
// this thread too; the system allows it a few seconds.
BOOL WINAPI RequestTermination(DWORD event) {
  requested.store(true);
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      Sleep(INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void CatchTerminationSignals() {
  SetConsoleCtrlHandler(RequestTermination, TRUE);
}

bool TerminationRequested() {
  return requested.load();
}

}  // namespace quorvane
