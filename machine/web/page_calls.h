#pragma once

// The page's side of the web host (page_library.js). The sleeps hand the page
// back to the browser and resume the program afterwards.
extern "C" {
void quorvane_page_attach_screen(const unsigned char* memory, const unsigned char* palette);
void quorvane_page_write_text(const char* text, int length);
void quorvane_page_enter_graphics();
void quorvane_page_restore_startup();
// A key was kept for the program: character + 256 x scan code, -1 for a key
// that types nothing (a shift key alone).
void quorvane_page_key_queued(int stroke);
// The program took the keys kept; `typed` of them typed a key.
void quorvane_page_keys_taken(int typed);
// A key as the program's reader took it (play reads the keys the player
// chose): character + 256 x scan code.
void quorvane_page_key_read(int stroke);
void quorvane_page_count_frame();
void quorvane_page_sleep(double milliseconds);
// Returns at once if a key is waiting on the page, else when one is pressed.
void quorvane_page_await_key();
// Hours, minutes, seconds and hundredths of the local time of day.
void quorvane_page_time_of_day(int* fields);
// The beep at this loudness (0 to 1: silent, muted, or the player's volume).
void quorvane_page_beep(double gain);
void quorvane_page_program_ended(int exitStatus);
void quorvane_page_program_failed(const char* reason);
}
