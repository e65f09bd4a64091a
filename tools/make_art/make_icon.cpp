// make_icon FILE: draws the desktop icon and writes it as a PNG file.
#include <cstdio>
#include <string>

#include "art/icon.h"
#include "tools/make_art/png_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon FILE\n");
    return 2;
  }
  std::string failure;
  if (!quorvane::WritePngIcon(quorvane::art::DrawIcon(), argv[1], failure)) {
    std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[1], failure.c_str());
    return 1;
  }
  return 0;
}
