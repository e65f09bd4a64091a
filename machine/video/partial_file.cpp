#include "machine/video/partial_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace quorvane {
namespace {

// The folder part of a name, with its closing '/'; empty for the current folder.
std::string FolderOf(const std::string& place) {
  const std::size_t slash = place.rfind('/');
  return slash == std::string::npos ? std::string() : place.substr(0, slash + 1);
}

}  // namespace

bool PartialFile::Create(const std::string& place, std::string& reason) {
  Discard();
  struct stat status {};
  if (::stat(place.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      reason = "it is a folder";
      return false;
    }
    if (!S_ISREG(status.st_mode)) {
      reason = "it is not a file";
      return false;
    }
  }
  // A name that no file can have yet is made by chance and taken only if
  // nothing, not even a dangling link, has it: O_EXCL never follows a link.
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device entropy;
  std::mt19937 chance(entropy());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  const std::string folder = FolderOf(place);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = folder + ".quorvane-";
    for (int i = 0; i < 8; ++i) name += kLetters[letter(chance)];
    name += ".tmp";
    const int descriptor =
        ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      place_ = place;
      fresh_ = std::move(name);
      descriptor_ = descriptor;
      return true;
    }
    if (errno != EEXIST) {
      reason = std::strerror(errno);
      return false;
    }
  }
  reason = "no fresh file name in its folder";
  return false;
}

bool PartialFile::Complete(std::string& reason) {
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  if (!closed || std::rename(fresh_.c_str(), place_.c_str()) != 0) {
    reason = std::strerror(errno);
    Discard();
    return false;
  }
  fresh_.clear();
  return true;
}

void PartialFile::Discard() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!fresh_.empty()) std::remove(fresh_.c_str());
  fresh_.clear();
}

}  // namespace quorvane
