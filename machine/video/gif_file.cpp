/*
 * Drives a GIF from frames to a finished file. AddFrame passes each picture to the animation and
 * Write drains whatever bytes that yields into a partial file, which Close renames into place. The
 * first failure removes the partial file, and AddFrame and Close return false from then on.
 */
#include "machine/video/gif_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "machine/printable_text.h"

namespace quorvane {

bool GifFile::Fail(const std::string& reason) {
  if (failure_.empty()) failure_ = "cannot write the video " + PrintableText(path_) + ": " + reason;
  file_.Discard();
  return false;
}

bool GifFile::Open(const std::string& path, const VideoSettings& settings) {
  path_ = path;
  std::string reason;
  if (!file_.Create(path, reason)) return Fail(reason);
  created_ = true;
  opened_ = true;
  animation_ = std::make_unique<GifAnimation>(settings.size.width / kScreenWidth);
  return true;
}

bool GifFile::Write() {
  std::vector<std::uint8_t>& bytes = animation_->Bytes();
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count =
        ::write(file_.Descriptor(), bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    // The rest is never empty here, so a count of 0 is no progress and retrying could loop for
    // ever.
    if (count <= 0) return Fail(count < 0 ? std::strerror(errno) : "nothing was written");
    written += static_cast<std::size_t>(count);
  }
  // The animation appends to this same buffer: left full, it would be written again next time.
  bytes.clear();
  return true;
}

bool GifFile::AddFrame(const VideoPicture& picture) {
  if (!Writable()) return false;
  animation_->Show(picture, 1);
  last_ = picture;
  return Write();
}

bool GifFile::RepeatFrame() {
  return AddFrame(last_);
}

bool GifFile::Close() {
  if (!Writable()) return false;
  // Adds the held last image and the trailer, so it must precede the last Write.
  animation_->Finish();
  if (!Write()) return false;
  std::string reason;
  if (!file_.Complete(reason)) return Fail(reason);
  opened_ = false;
  return true;
}

}  // namespace quorvane
