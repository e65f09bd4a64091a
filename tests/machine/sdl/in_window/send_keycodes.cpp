// Presses keys of the X display by their keycodes, whatever the layout puts
// on them, as a finger presses a place on the keyboard: each argument is a
// keycode to tap (press and release), or +KEYCODE to press and hold, or
// -KEYCODE to let go; 80 ms pass after each.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: send_keycodes [+|-]KEYCODE...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "send_keycodes: no X display\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool press = argument[0] != '-';
    const bool release = argument[0] != '+';
    const auto keycode =
        static_cast<unsigned>(std::strtoul(argument.c_str() + (press && release ? 0 : 1), nullptr, 10));
    if (keycode < 8 || keycode > 255) {
      std::fprintf(stderr, "send_keycodes: no keycode %s\n", argv[i]);
      return 2;
    }
    if (press) XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    if (release) XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XSync(display, False);
    usleep(80'000);
  }
  XCloseDisplay(display);
  return 0;
}
