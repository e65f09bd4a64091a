#pragma once

#include <memory>
#include <string>

#include "machine/video/video_format.h"
#include "machine/video/video_output.h"

namespace quorvane {

// The video module: FFmpeg's encoders and muxers (machine/video/video_file.h)
// in a shared object of their own, quorvane-video.so beside the program,
// which the program loads only when it makes a video, so that a run without
// one never loads FFmpeg's libraries (machine/host_kit/program_module.h).
//
// The module's one entry, a C function of this name, makes a VideoFile.
inline constexpr const char* kVideoModule = "quorvane-video.so";
inline constexpr const char* kVideoModuleEntry = "quorvane_make_video_file";
using VideoFileMaker = VideoOutput* (*)();

// The output for a video of the format: a GIF by the program itself, any
// other through the module, loaded on its first use. Null, with the reason,
// when the module cannot be loaded.
std::unique_ptr<VideoOutput> MakeVideoOutput(const VideoFormat& format, std::string& failure);

// For a program that links the encoders in (the tests, the benchmarks): its
// outputs are made by `maker` and no module is loaded.
void UseLinkedVideoFiles(VideoFileMaker maker);

}  // namespace quorvane
