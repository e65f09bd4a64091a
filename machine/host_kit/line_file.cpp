#include "machine/host_kit/line_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "machine/host_kit/own_file_flags.h"
#include "machine/host_support/run_status.h"
#include "machine/printable_text.h"
#include "machine/program_end.h"

namespace quorvane {

LineFile::LineFile(std::string what, std::string path, std::ostream& diagnostics)
    : what_(std::move(what)), path_(std::move(path)), diagnostics_(diagnostics) {
  // The stop thrown by a failed write must leave the stream, not be swallowed by it.
  stream_.exceptions(std::ios::badbit);
}

LineFile::~LineFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool LineFile::Open(std::string& failure) {
  descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | kOwnFile, 0666);
  if (descriptor_ >= 0) return true;
  failure = std::strerror(errno);
  return false;
}

LineFile::Buffer::int_type LineFile::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char character = traits_type::to_char_type(c);
  owner_.Take(&character, 1);
  return c;
}

std::streamsize LineFile::Buffer::xsputn(const char* text, std::streamsize count) {
  owner_.Take(text, static_cast<std::size_t>(count));
  return count;
}

void LineFile::Take(const char* text, std::size_t count) {
  if (failed_ || descriptor_ < 0) return;
  for (std::size_t i = 0; i < count; ++i) {
    line_ += text[i];
    if (text[i] == '\n' && !WriteLine()) Fail(errno);
  }
}

// Writes the gathered line whole. On a failure the part that reached the file
// is cut off again, so the file ends with the last whole line.
bool LineFile::WriteLine() {
  std::size_t done = 0;
  while (done < line_.size()) {
    const ssize_t wrote = ::write(descriptor_, line_.data() + done, line_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const int error = wrote < 0 ? errno : ENOSPC;
      if (done > 0) {
        // Cut the part of the line off again; if even that fails, nothing more can be done.
        [[maybe_unused]] const int cut = ::ftruncate(descriptor_, written_);
      }
      errno = error;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  written_ += static_cast<long long>(line_.size());
  line_.clear();
  return true;
}

void LineFile::Fail(int error) {
  failed_ = true;
  line_.clear();
  diagnostics_ << "quorvane: cannot write " << what_ << " " << PrintableText(path_) << ": "
               << std::strerror(error) << "\n";
  throw ProgramEnd{kOutputFailedStatus};
}

void LineFile::Close() {
  if (failed_ || descriptor_ < 0) return;
  if (!line_.empty() && !WriteLine()) Fail(errno);
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) Fail(errno);
}

}  // namespace quorvane
