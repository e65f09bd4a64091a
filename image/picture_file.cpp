#include "image/picture_file.h"

#include <sys/stat.h>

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
    default:
      return OpenFailure::kPathFileAccess;
  }
}

bool IsSpecial(const struct stat& status) {
  return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// A FIFO would block the reads (the program holds its write end itself) and a
// device can stream for ever; either is a picture with nothing in it.
OpenedPicture EmptyPicture() {
  return {std::make_unique<PictureFile>()};
}

// Whether the folder that the name's file belongs in is there: without it the
// name leads nowhere, with it only the file is missing.
bool FolderOfNameExists(const std::string& name) {
#ifdef _WIN32
  const std::size_t slash = name.find_last_of("/\\");  // Windows takes either
#else
  const std::size_t slash = name.find_last_of('/');
#endif
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : name.substr(0, slash);
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

OpenedPicture Opened(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) == 0 && IsSpecial(status)) {
    std::fclose(file);
    return EmptyPicture();
  }
  return {std::make_unique<PictureFile>(file)};
}

}  // namespace

std::size_t PictureFile::Read(std::uint8_t* out, std::size_t count) {
  if (!file_) return 0;
  return std::fread(out, 1, count, file_.get());
}

OpenedPicture OpenPictureFile(const std::string& name) {
  // Looked at before the open: opening a FIFO or a device can itself wait or act.
  struct stat status {};
  if (stat(name.c_str(), &status) == 0 && IsSpecial(status)) return EmptyPicture();
  if (std::FILE* file = std::fopen(name.c_str(), "r+b")) return Opened(file);
  int error = errno;
  // Windows refuses to open a folder as access denied, where POSIX says EISDIR.
  if (error == EACCES && stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    error = EISDIR;
  }
  if (error == EACCES || error == EPERM || error == EROFS) {
    if (std::FILE* file = std::fopen(name.c_str(), "rb")) return Opened(file);
    error = errno;
  } else if (error == ENOENT && FolderOfNameExists(name)) {
    // Also a link to nothing: reading creates no file, here or where it points.
    return {std::make_unique<PictureFile>(), OpenFailure::kNone, true};
  }
  return {nullptr, FailureOf(error)};
}

}  // namespace quorvane
