#pragma once

namespace quorvane {

// SIGTERM, SIGINT and SIGHUP ask the program to end. Once they are caught,
// each only raises a flag that the hosts look at whenever they poll, wait or
// pause, and the run then ends as a closed window ends it. One that the
// program was started with ignored (nohup's SIGHUP) is left ignored.
void CatchTerminationSignals();

bool TerminationRequested();

}  // namespace quorvane
