// Decodes a set of pictures with the loader's decoder and with giflib, both
// from memory, and reports how long the loader takes next to giflib.
//
// Both decode the same pixels: the loader up to its stop past row 199 (every
// column, stored or not), giflib the same file rows, line by line into a
// buffer. Headers are read by both; the palette and the background fill are
// left out, as giflib does neither.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "image/gif_header.h"
#include "image/lzw_decoder.h"
#include "image/memory_byte_source.h"
#include "machine/gif_writer/gif_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The name becomes the part of the benchmark's name after the slash and so the row label in the
// final table. Two pictures with one name would share a row there.
struct NamedPicture {
  std::string name;
  Bytes file;
};

// A path that cannot be opened gives an empty vector rather than an error, because the iterator
// over a failed stream is at its end at once. Pictures() relies on this to pass over files that
// are not installed.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a 320 x 200 picture whose pixels come from a formula. The remainder by entries keeps each
// index inside the colour map, provided that the formula never returns a negative number.
quorvane::gif::Picture Generated(int entries, bool interlaced, int (*pixel)(int x, int y)) {
  quorvane::gif::Picture picture;
  for (int i = 0; i < entries; ++i) {
    picture.colourMap.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 2),
                                 static_cast<std::uint8_t>(255 - i)});
  }
  picture.width = 320;
  picture.height = 200;
  picture.interlaced = interlaced;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x)
      picture.pixels.push_back(static_cast<std::uint8_t>(pixel(x, y) % entries));
  }
  return picture;
}

// The three generated pictures are there on every machine, and the files are added only where they
// are found. The noise formula wraps in unsigned arithmetic, and its shift by 13 leaves 19 bits,
// so the cast to int stays positive. The rings reach (25600 + 10000) / 97 = 367 in a corner, which
// Generated() brings down to 367 % 64 = 47.
std::vector<NamedPicture> Pictures() {
  std::vector<NamedPicture> pictures = {
      {"noise",
       quorvane::gif::EncodeGif87a(Generated(
           256, false,
           [](int x, int y) { return static_cast<int>((x * 2654435761u + y * 40503u) >> 13); }))},
      {"bands", quorvane::gif::EncodeGif87a(
                    Generated(16, false, [](int x, int y) { return (x / 40 + y / 25); }))},
      {"rings-interlaced",
       quorvane::gif::EncodeGif87a(Generated(
           64, true,
           [](int x, int y) { return ((x - 160) * (x - 160) + (y - 100) * (y - 100)) / 97; }))},
  };
  const std::string corpus = QUORVANE_GIF_CORPUS;
  if (!std::filesystem::is_directory(corpus)) {
    std::fprintf(stderr,
                 "no picture corpus at %s; its pictures are left out "
                 "(set -DQUORVANE_GIF_CORPUS=...)\n",
                 corpus.c_str());
  }
  for (const char* name : {"porsche.gif", "solid2.gif", "hopper_zero_comment_subblocks.gif",
                           "treescap.gif", "treescap-interlaced.gif"}) {
    Bytes file = ReadFile(corpus + "/real/" + name);
    if (!file.empty()) pictures.push_back({name, std::move(file)});
  }
  for (const char* path : {"/usr/lib/x86_64-linux-gnu/perl5/5.36/Tk/demos/images/earth.gif",
                           "/usr/lib/x86_64-linux-gnu/perl5/5.36/Tk/demos/images/mickey.gif",
                           "/usr/share/blt2.5/demos/images/sample.gif"}) {
    Bytes file = ReadFile(path);
    if (!file.empty()) pictures.push_back({std::strrchr(path, '/') + 1, std::move(file)});
  }
  return pictures;
}

// The screen is made once, outside the timing, and drawn over by every iteration. The source and
// the header are made anew each time, so each iteration parses the file from its first byte, and
// the cost of allocating the working record counts as part of the loader's time.
void DecodeWithLoader(benchmark::State& state, const Bytes& file) {
  const auto screen = std::make_unique<quorvane::Screen>();
  for (auto _ : state) {
    // A fresh working record for each picture, as each load makes one.
    const auto lzw = std::make_unique<quorvane::LzwState>();
    quorvane::MemoryByteSource source(file.data(), file.size());
    quorvane::GifHeader header;
    quorvane::ReadGifHeader(source, header);
    benchmark::DoNotOptimize(
        quorvane::DecodeRaster(*lzw, header.Image, header.MinimumCodeSize, source, *screen));
    benchmark::ClobberMemory();
  }
}

// The file belongs to the caller. Position never exceeds the file's size, which keeps the
// subtraction in ReadFromMemory from wrapping round.
struct BenchInput {
  const Bytes* file;
  std::size_t position;
};

// The read callback that giflib calls in place of reading a file; UserData is the pointer handed
// to DGifOpen. Near the end it gives what is left: with 100 bytes, position 90 and a count of 20
// it copies 10, and the next call returns 0.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* input = static_cast<BenchInput*>(gif->UserData);
  const std::size_t taken =
      std::min(static_cast<std::size_t>(count), input->file->size() - input->position);
  std::memcpy(out, input->file->data() + input->position, taken);
  input->position += taken;
  return static_cast<int>(taken);
}

// The file rows that the loader draws before it stops past screen row 199.
int RowsShown(const GifImageDesc& image) {
  // The first row and the row distance of each of the four passes of an interlaced GIF. A plain
  // picture uses one pass from row 0 in steps of 1.
  const int start[] = {0, 4, 2, 1};
  const int step[] = {8, 8, 4, 2};
  int rows = 0;
  for (int pass = 0; pass < (image.Interlace ? 4 : 1); ++pass) {
    for (int row = image.Interlace ? start[pass] : 0; row < image.Height;
         row += image.Interlace ? step[pass] : 1) {
      // The row that goes past the screen is counted too. A plain picture of 480 rows at Top 0
      // gives 201. Interlaced, its first pass shows rows 0 to 192, which are 25, and stops at row
      // 200, so the result is 26 and the later passes are not counted.
      if (image.Top + row > 199) return rows + 1;
      ++rows;
    }
  }
  return rows;
}

void DecodeWithGiflib(benchmark::State& state, const Bytes& file) {
  // GIF widths are 16-bit numbers, so 65536 entries hold the widest possible row.
  std::vector<GifPixelType> line(65536);
  for (auto _ : state) {
    BenchInput input{&file, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, ReadFromMemory, &error);
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    // Skips the extensions ahead of the first image. All the sub-blocks of one must be read before
    // the next record type can be, hence the inner loop. Only the first image is decoded.
    while (DGifGetRecordType(gif, &type) == GIF_OK && type == EXTENSION_RECORD_TYPE) {
      int label = 0;
      GifByteType* block = nullptr;
      DGifGetExtension(gif, &label, &block);
      while (block != nullptr) DGifGetExtensionNext(gif, &block);
    }
    DGifGetImageDesc(gif);
    const int rows = std::min(RowsShown(gif->Image), gif->Image.Height);
    // Rows arrive in file order and each overwrites the last, so giflib's time includes no
    // reordering of interlaced rows.
    for (int row = 0; row < rows; ++row) DGifGetLine(gif, line.data(), gif->Image.Width);
    benchmark::DoNotOptimize(line.data());
    DGifCloseFile(gif, &error);
  }
}

// Prints the table as usual, then each picture's time with the loader over
// its time with giflib, and the same for the whole set.
class LoaderToGiflibReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const auto slash = name.find('/');
      // Splits at the first slash: "loader/noise" is filed under "noise", then "loader". If a name
      // is reported again, the later time replaces the earlier one.
      times_[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
    }
  }
  // Runs after the last benchmark has been reported, when both times of a picture are known.
  void Finalize() override {
    double loader = 0;
    double giflib = 0;
    std::printf("\n%-36s %12s %12s %8s\n", "picture", "loader ns", "giflib ns", "ratio");
    for (const auto& [picture, time] : times_) {
      if (time.count("loader") == 0 || time.count("giflib") == 0) continue;  // filtered out
      const double ours = time.at("loader");
      const double theirs = time.at("giflib");
      // The last line divides the sums, so slow pictures weigh more. Times of 10 against 20 and
      // 300 against 200 give 310 / 220 = 1.409, not the mean ratio of 1.0.
      loader += ours;
      giflib += theirs;
      std::printf("%-36s %12.0f %12.0f %8.3f\n", picture.c_str(), ours, theirs, ours / theirs);
    }
    // Without a single complete pair the sum is 0, and the division is left out.
    if (giflib > 0) {
      std::printf("%-36s %12.0f %12.0f %8.3f\n", "all pictures", loader, giflib, loader / giflib);
    }
    ConsoleReporter::Finalize();
  }

 private:
  // Time by picture, then by "loader" or "giflib"; these keys are the prefixes that main()
  // registers and must change together with them.
  std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  static const std::vector<NamedPicture> pictures = Pictures();
  for (const NamedPicture& picture : pictures) {
    benchmark::RegisterBenchmark(("loader/" + picture.name).c_str(), DecodeWithLoader,
                                 picture.file);
    benchmark::RegisterBenchmark(("giflib/" + picture.name).c_str(), DecodeWithGiflib,
                                 picture.file);
  }
  benchmark::Initialize(&argc, argv);
  LoaderToGiflibReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
