// make_ico ICO PNG...: joins PNG pictures of the icon into one Windows icon
// file, each stored whole as PNG (which Windows reads from Vista on), in the
// order given. Each PNG is at most 256 pixels wide and high.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Picture {
  std::string bytes;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// The PNG file with its size from its header chunk; false when it is none.
bool ReadPng(const char* path, Picture& picture) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  picture.bytes.assign(std::istreambuf_iterator<char>(in), {});
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  if (picture.bytes.size() < 24 || picture.bytes.compare(0, 8, kSignature) != 0 ||
      picture.bytes.compare(12, 4, "IHDR") != 0) {
    return false;
  }
  picture.width = BigEndian32(picture.bytes, 16);
  picture.height = BigEndian32(picture.bytes, 20);
  return picture.width >= 1 && picture.width <= 256 && picture.height >= 1 && picture.height <= 256;
}

void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8 & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

// The icon file: its header, one directory entry a picture, then the pictures.
std::string IconFile(const std::vector<Picture>& pictures) {
  std::string out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint32_t>(pictures.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
  for (const Picture& picture : pictures) {
    out += static_cast<char>(picture.width & 0xff);  // 256 is written as 0
    out += static_cast<char>(picture.height & 0xff);
    out += '\0';     // no palette
    out += '\0';     // reserved
    Put16(out, 1);   // colour planes
    Put16(out, 32);  // bits a pixel
    Put32(out, static_cast<std::uint32_t>(picture.bytes.size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(picture.bytes.size());
  }
  for (const Picture& picture : pictures) out += picture.bytes;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_ico ICO PNG...\n");
    return 2;
  }
  std::vector<Picture> pictures(static_cast<std::size_t>(argc - 2));
  for (int i = 2; i < argc; ++i) {
    if (!ReadPng(argv[i], pictures[static_cast<std::size_t>(i - 2)])) {
      std::fprintf(stderr, "make_ico: %s is no PNG picture of 1 to 256 pixels a side\n", argv[i]);
      return 1;
    }
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << IconFile(pictures);
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_ico: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
