#include "image/picture_file.h"

#include <cerrno>

namespace quorvane {
namespace {

OpenFailure FailureOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return OpenFailure::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return OpenFailure::kAccessDenied;
    case EMFILE:
    case ENFILE:
      return OpenFailure::kTooManyFiles;
    case ENOSPC:
    case EDQUOT:
      return OpenFailure::kDiskFull;
    default:
      return OpenFailure::kPathFileAccess;
  }
}

OpenedPicture Opened(std::FILE* file) {
  return {std::make_unique<PictureFile>(file)};
}

}  // namespace

std::size_t PictureFile::Read(std::uint8_t* out, std::size_t count) {
  return std::fread(out, 1, count, file_.get());
}

OpenedPicture OpenPictureFile(const std::string& name) {
  if (std::FILE* file = std::fopen(name.c_str(), "r+b")) return Opened(file);
  int error = errno;
  if (error == EACCES || error == EPERM || error == EROFS) {
    if (std::FILE* file = std::fopen(name.c_str(), "rb")) return Opened(file);
    error = errno;
  } else if (error == ENOENT) {
    // "w+b" only once the name is known to be missing: it would empty a file.
    if (std::FILE* file = std::fopen(name.c_str(), "w+b")) return Opened(file);
    error = errno;
  }
  return {nullptr, FailureOf(error)};
}

}  // namespace quorvane
