/*
 * Turns a file name and an optional codec name into a container, a video codec and a sound codec,
 * or into one line saying why it cannot. Two constant tables drive it: one pairs codecs with their
 * names, the other gives each extension its muxer, sound codec and allowed video codecs. The
 * extension is matched first, because the codec name is then judged against that container's list.
 * No file is opened or created, so the answer rests on the text alone.
 */
#include "machine/video/video_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

#include "machine/printable_text.h"

namespace quorvane {
namespace {

struct CodecEntry {
  VideoCodec codec;
  std::string_view name;
};

// Names are in lower case, since the codec asked for is lowered before it is compared. Each codec
// here must also stand in some container's list, or the refusal that suggests other extensions
// would end without one.
constexpr std::array<CodecEntry, 4> kCodecs{{
    {VideoCodec::kH264, "h264"},
    {VideoCodec::kVp9, "vp9"},
    {VideoCodec::kFfv1, "ffv1"},
    {VideoCodec::kX264Rgb, "x264rgb"},
}};

struct ContainerEntry {
  std::string_view extension;
  std::string_view muxer;
  AudioCodec audio;
  std::initializer_list<VideoCodec> codecs;  // the first is the container's own
};

const std::array<ContainerEntry, 3>& Containers() {
  static const std::array<ContainerEntry, 3> containers{{
      {".mp4", "mp4", AudioCodec::kAac, {VideoCodec::kH264}},
      {".webm", "webm", AudioCodec::kOpus, {VideoCodec::kVp9}},
      {".mkv",
       "matroska",
       AudioCodec::kFlac,
       {VideoCodec::kFfv1, VideoCodec::kX264Rgb, VideoCodec::kH264, VideoCodec::kVp9}},
  }};
  return containers;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Only the part after the last slash counts, so "out.mp4/run" has no extension; nor has ".mp4",
// whose dot comes first. "a.b.MP4" gives ".mp4".
std::string Extension(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return Lower(name.substr(dot));
}

}  // namespace

std::string_view CodecName(VideoCodec codec) {
  for (const CodecEntry& entry : kCodecs) {
    if (entry.codec == codec) return entry.name;
  }
  return {};
}

std::string CodecNames() {
  std::string names;
  for (std::size_t i = 0; i < kCodecs.size(); ++i) {
    if (i > 0) names += i + 1 == kCodecs.size() ? " or " : ", ";
    names += kCodecs[i].name;
  }
  return names;
}

ChosenFormat ChooseVideoFormat(std::string_view path, std::string_view codec) {
  ChosenFormat chosen;
  const std::string extension = Extension(path);
  const auto container =
      std::find_if(Containers().begin(), Containers().end(),
                   [&](const ContainerEntry& entry) { return entry.extension == extension; });
  if (container == Containers().end()) {
    // The endings are spelled out here, not read from the table, so a new container has to be
    // added to this text too.
    chosen.error = "the video " + PrintableText(path) +
                   " needs a name ending in .mp4, .webm or .mkv, which says what it holds";
    return chosen;
  }
  VideoCodec video = *container->codecs.begin();
  if (!codec.empty()) {
    const auto entry = std::find_if(kCodecs.begin(), kCodecs.end(),
                                    [&](const CodecEntry& e) { return e.name == Lower(codec); });
    if (entry == kCodecs.end()) {
      chosen.error = "unknown video codec '" + PrintableText(codec) + "': " + CodecNames();
      return chosen;
    }
    video = entry->codec;
    if (std::find(container->codecs.begin(), container->codecs.end(), video) ==
        container->codecs.end()) {
      std::string takes;
      // vp9 asked for with .mp4 gathers ".webm or .mkv"; ffv1 gathers ".mkv" alone.
      for (const ContainerEntry& other : Containers()) {
        if (std::find(other.codecs.begin(), other.codecs.end(), video) != other.codecs.end()) {
          takes +=
              takes.empty() ? std::string(other.extension) : " or " + std::string(other.extension);
        }
      }
      chosen.error = "a " + extension + " file cannot hold " + std::string(entry->name) +
                     " video: give the video a name ending in " + takes;
      return chosen;
    }
  }
  chosen.format = VideoFormat{container->muxer, video, container->audio};
  return chosen;
}

}  // namespace quorvane
