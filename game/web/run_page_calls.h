#pragma once

// The page's side of the runs (run_library.js): what the program tells the
// page about the run it was given to play.
extern "C" {
// The run that the page opened is not one (why, in words); the program plays
// as usual.
void quorvane_page_run_refused(const char* reason);
}
