#pragma once

#include <string>

namespace quorvane {

// A file that appears in its place whole or not at all. It is written under a
// short fresh name in the folder of its place, created there exclusively, so
// that it can be neither a file already there nor a link to one, and renamed
// over its place once it is complete. One not completed is removed.
class PartialFile {
 public:
  PartialFile() = default;
  ~PartialFile() { Discard(); }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  // Makes the fresh file beside `place`; false, with the reason, when it
  // cannot be made. A place that is there and not a file (a folder, a FIFO,
  // a device) is refused without being opened.
  bool Create(const std::string& place, std::string& reason);

  // Open for reading and writing, from Create on.
  int Descriptor() const { return descriptor_; }

  // Closes the file and renames it over its place; false, with the reason,
  // when that fails, and the file is removed.
  bool Complete(std::string& reason);

  // Closes and removes the file, if there is one.
  void Discard();

 private:
  std::string place_;
  std::string fresh_;  // the file's name until it is complete
  int descriptor_ = -1;
};

}  // namespace quorvane
