#include "machine/video/video_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "machine/printable_text.h"
#include "machine/video/gif_file.h"

namespace quorvane {
namespace {

VideoFileMaker linkedMaker = nullptr;

// Loads the module once; its maker, or null with the reason.
VideoFileMaker ModuleMaker(std::string& failure) {
  static VideoFileMaker maker = nullptr;
  static std::string reason;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const std::string path = VideoModulePath();
    // Kept loaded for the rest of the run: the outputs it makes live in it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      reason = "the video module " + PrintableText(path) +
               " cannot be loaded: " + PrintableText(dlerror());
    } else {
      maker = reinterpret_cast<VideoFileMaker>(dlsym(module, kVideoModuleEntry));
      if (maker == nullptr) reason = "the video module " + PrintableText(path) + " is not one";
    }
  }
  failure = reason;
  return maker;
}

}  // namespace

std::string VideoModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path(".") : program.parent_path()) / "quorvane-video.so";
}

std::unique_ptr<VideoOutput> MakeVideoOutput(const VideoFormat& format, std::string& failure) {
  if (format.video == VideoCodec::kGif) return std::make_unique<GifFile>();
  const VideoFileMaker maker = linkedMaker ? linkedMaker : ModuleMaker(failure);
  if (maker == nullptr) return nullptr;
  return std::unique_ptr<VideoOutput>(maker());
}

void UseLinkedVideoFiles(VideoFileMaker maker) {
  linkedMaker = maker;
}

}  // namespace quorvane
