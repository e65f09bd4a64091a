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
// A stretch of a video's render: `frames` frames showing the picture (0x00RRGGBB
// pixels, `changed` when it differs from the last one handed over) and the
// samples of its sound (16-bit, 48 kHz). Returns once the page has taken them;
// non-zero when the render is cancelled.
int quorvane_page_video_stretch(const unsigned* picture, int width, int height, int frames,
                                int changed, const short* samples, int sampleCount);
}
