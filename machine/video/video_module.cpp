/*
 * Picks the maker of a video output: the program's own GIF writer, else a maker set beforehand,
 * else the entry looked up in the video module.
 */
#include "machine/video/video_module.h"

#include "machine/host_kit/program_module.h"
#include "machine/video/gif_file.h"

namespace quorvane {
namespace {

VideoFileMaker linkedMaker = nullptr;

}  // namespace

std::unique_ptr<VideoOutput> MakeVideoOutput(const VideoFormat& format, std::string& failure) {
  if (format.video == VideoCodec::kGif) return std::make_unique<GifFile>();
  VideoFileMaker maker = linkedMaker;
  if (maker == nullptr) {
    maker = reinterpret_cast<VideoFileMaker>(ModuleEntry(kVideoModule, kVideoModuleEntry, failure));
  }
  if (maker == nullptr) return nullptr;
  return std::unique_ptr<VideoOutput>(maker());
}

// Holds for outputs made afterwards; null goes back to the module.
void UseLinkedVideoFiles(VideoFileMaker maker) {
  linkedMaker = maker;
}

}  // namespace quorvane
