#include "tests/support/giflib_picture.h"

#include <gif_lib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace quorvane::testing {
namespace {

struct MemoryInput {
  const std::vector<std::uint8_t>* bytes;
  std::size_t position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* input = static_cast<MemoryInput*>(gif->UserData);
  const std::size_t left = input->bytes->size() - input->position;
  const std::size_t taken = std::min<std::size_t>(left, static_cast<std::size_t>(count));
  std::memcpy(out, input->bytes->data() + input->position, taken);
  input->position += taken;
  return static_cast<int>(taken);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

GifHandle Open(MemoryInput& input, std::string* error) {
  int code = 0;
  GifHandle gif(DGifOpen(&input, ReadFromMemory, &code));
  if (!gif) *error = GifErrorString(code);
  return gif;
}

// Moves past the extensions to the first image descriptor.
bool SeekFirstImage(GifFileType* gif, std::string* error) {
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) break;
    if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR) break;
      return true;
    }
    if (type != EXTENSION_RECORD_TYPE) {
      *error = "no image";
      return false;
    }
    int label = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &label, &block) == GIF_ERROR) break;
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
        *error = GifErrorString(gif->Error);
        return false;
      }
    }
  }
  *error = GifErrorString(gif->Error);
  return false;
}

// The screen row of each file row: the four interlace passes, or top to bottom.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> order;
  if (!interlaced) {
    for (int row = 0; row < height; ++row) order.push_back(row);
    return order;
  }
  const int start[] = {0, 4, 2, 1};
  const int step[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int row = start[pass]; row < height; row += step[pass]) order.push_back(row);
  }
  return order;
}

// The length of each data code's string, from giflib's code sequence: a root
// code is one pixel, a code in the table has its entry's length, the one code
// not yet in it is the previous string plus one pixel; each data code after
// the first following a clear adds an entry one longer than the previous string.
bool CountPixelsPerCode(GifFileType* gif, int minimumCodeSize, std::vector<int>* counts,
                        std::string* error) {
  const int clearCode = 1 << minimumCodeSize;
  const int firstFreeCode = clearCode + 2;
  std::vector<int> length(4096, 1);
  int nextCode = firstFreeCode;
  int previous = -1;
  for (;;) {
    int code = 0;
    if (DGifGetLZCodes(gif, &code) == GIF_ERROR) {
      // As with the lines: past the end code, only the missing terminator failed.
      if (code == clearCode + 1 && gif->Error == D_GIF_ERR_READ_FAILED) return true;
      *error = GifErrorString(gif->Error);
      return false;
    }
    if (code == -1) return true;  // the end code
    if (code == clearCode) {
      nextCode = firstFreeCode;
      previous = -1;
      continue;
    }
    int pixels = 1;
    if (code >= firstFreeCode) {
      if (previous < 0 || code > nextCode) {
        *error = "code outside the table";
        return false;
      }
      pixels = code < nextCode ? length[code] : length[previous] + 1;
    }
    if (previous >= 0 && nextCode < 4096) length[nextCode++] = length[previous] + 1;
    counts->push_back(pixels);
    previous = code;
  }
}

}  // namespace

std::optional<GiflibPicture> DecodeWithGiflib(const std::vector<std::uint8_t>& bytes,
                                              std::string* error) {
  GiflibPicture picture;
  int minimumCodeSize = 0;
  {
    MemoryInput input{&bytes};
    GifHandle gif = Open(input, error);
    if (!gif || !SeekFirstImage(gif.get(), error)) return std::nullopt;
    picture.screenWidth = gif->SWidth;
    picture.screenHeight = gif->SHeight;
    picture.background = gif->SBackGroundColor;
    if (gif->SColorMap != nullptr) {
      for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType& colour = gif->SColorMap->Colors[i];
        picture.colourMap.push_back({colour.Red, colour.Green, colour.Blue});
      }
    }
    const GifImageDesc& image = gif->Image;
    picture.left = image.Left;
    picture.top = image.Top;
    picture.width = image.Width;
    picture.height = image.Height;
    picture.interlaced = image.Interlace;
    picture.localColourMap = image.ColorMap != nullptr;
    // The image descriptor's reading ends with the LZW minimum code size.
    minimumCodeSize = bytes[input.position - 1];
    picture.rows.assign(static_cast<std::size_t>(image.Width) * image.Height, 0);
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.Width));
    const std::vector<int> order = RowOrder(image.Height, image.Interlace);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int row = order[k];
      // After the last line giflib reads on to the sub-blocks' terminator; a
      // file that lacks it fails there, with the line itself complete.
      const bool lastLine = k + 1 == order.size();
      if (DGifGetLine(gif.get(), line.data(), image.Width) == GIF_ERROR &&
          !(lastLine && gif->Error == D_GIF_ERR_READ_FAILED)) {
        *error = GifErrorString(gif->Error);
        return std::nullopt;
      }
      picture.fileOrder.insert(picture.fileOrder.end(), line.begin(), line.end());
      std::copy(line.begin(), line.end(),
                picture.rows.begin() + static_cast<std::ptrdiff_t>(row) * image.Width);
    }
  }
  MemoryInput input{&bytes};
  GifHandle gif = Open(input, error);
  if (!gif || !SeekFirstImage(gif.get(), error) ||
      !CountPixelsPerCode(gif.get(), minimumCodeSize, &picture.pixelsPerCode, error)) {
    return std::nullopt;
  }
  return picture;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quorvane::testing
