// make_icon FILE [SIZE]: draws the desktop icon and writes it as a PNG file of
// SIZE x SIZE pixels (1 to 1024; the icon's own 128 when not given).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/icon.h"
#include "tools/make_art/png_icon.h"

int main(int argc, char** argv) {
  int size = quorvane::art::kIconSize;
  if (argc == 3) {
    char* end = nullptr;
    const long asked = std::strtol(argv[2], &end, 10);
    size = *end == '\0' && asked >= 1 && asked <= 1024 ? static_cast<int>(asked) : 0;
  }
  if ((argc != 2 && argc != 3) || size == 0) {
    std::fprintf(stderr, "usage: make_icon FILE [SIZE]   (SIZE 1 to 1024)\n");
    return 2;
  }
  std::string failure;
  if (!quorvane::WritePngIcon(quorvane::art::DrawIcon(), size, argv[1], failure)) {
    std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[1], failure.c_str());
    return 1;
  }
  return 0;
}
