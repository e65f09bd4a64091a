#pragma once

// The page's side of the page's program (program_library.js): what the
// program tells the page about the run it plays, beyond the web host's calls.
extern "C" {
// The run that the page opened is not one (why, in words); the program plays
// as usual.
void quorvane_page_run_refused(const char* reason);
// The program waits for a key: 1 when the line editor waits (the dialogue's
// prompts), 0 when any key will do.
void quorvane_page_waits_for_key(int editingLine);
// The console's line at the cursor has changed to this text.
void quorvane_page_console_line(const char* text);
}
