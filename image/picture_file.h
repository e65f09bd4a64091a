#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "image/byte_source.h"

namespace quorvane {

// A picture file opened by name, closed when this goes away. Without a file
// it holds no bytes at all.
class PictureFile final : public ByteSource {
 public:
  explicit PictureFile(std::FILE* file) : file_(file) {}
  PictureFile() = default;

  std::size_t Read(std::uint8_t* out, std::size_t count) override;

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

enum class OpenFailure {
  kNone,
  kPathNotFound,    // the directory part names no directory
  kAccessDenied,    // not opened: not allowed
  kTooManyFiles,    // no file handle left
  kPathFileAccess,  // anything else: a directory of that name, a device
};

struct OpenedPicture {
  std::unique_ptr<PictureFile> file;  // null when the open failed
  OpenFailure failure = OpenFailure::kNone;
  bool missing = false;  // no file of that name in its folder: `file` holds no bytes
};

// Opens the file for reading and writing in binary mode, a read-only file for
// reading only. A missing file in a folder that is there reads as an empty
// one, and nothing is created. A name that stands for something other than a
// file or a directory (a FIFO, a device) opens as an empty picture without
// being touched, so that no read can block.
OpenedPicture OpenPictureFile(const std::string& name);

}  // namespace quorvane
