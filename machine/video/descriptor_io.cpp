/*
 * Gives FFmpeg custom input and output over an open descriptor. OpenDescriptorIo ties a buffer and
 * a Cursor to a context, FFmpeg calls ReadAt, WriteAt and Seek with that Cursor, and
 * CloseDescriptorIo releases all three. UseDescriptorAsOutput also installs the hooks through
 * which a muxer can reopen its output for reading.
 */
#include "machine/video/descriptor_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace quorvane {
namespace {

// Lives on the heap as the context's `opaque`. The position is kept here because pread and pwrite
// leave the descriptor's own offset alone.
struct Cursor {
  int descriptor;
  std::int64_t position = 0;
};

int ReadAt(void* opaque, std::uint8_t* buffer, int size) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  for (;;) {
    const ssize_t read = ::pread(cursor.descriptor, buffer, static_cast<std::size_t>(size),
                                 static_cast<off_t>(cursor.position));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return AVERROR(errno);
    // FFmpeg expects end of file as an error code, not as a count of 0.
    if (read == 0) return AVERROR_EOF;
    cursor.position += read;
    return static_cast<int>(read);
  }
}

int WriteAt(void* opaque, std::uint8_t* buffer, int size) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  int done = 0;
  // pwrite may take only part: of 65536 bytes it may write 40000, and the next round writes the
  // other 25536 from there.
  while (done < size) {
    const ssize_t written =
        ::pwrite(cursor.descriptor, buffer + done, static_cast<std::size_t>(size - done),
                 static_cast<off_t>(cursor.position));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return AVERROR(errno);
    cursor.position += written;
    done += static_cast<int>(written);
  }
  return done;
}

std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  struct stat status {};
  const bool sized = ::fstat(cursor.descriptor, &status) == 0;
  // AVSEEK_FORCE is only a hint that may be added to `whence`. AVSEEK_SIZE asks for the file's
  // size and moves nothing.
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
      return sized ? static_cast<std::int64_t>(status.st_size) : AVERROR(errno);
    case SEEK_SET:
      break;
    case SEEK_CUR:
      offset += cursor.position;
      break;
    case SEEK_END:
      if (!sized) return AVERROR(errno);
      offset += status.st_size;
      break;
    default:
      return AVERROR(EINVAL);
  }
  // Checked before the position is set, so a failed seek leaves the cursor where it was.
  if (offset < 0) return AVERROR(EINVAL);
  cursor.position = offset;
  return offset;
}

int ReopenForReading(AVFormatContext* format, AVIOContext** io, const char*, int flags,
                     AVDictionary**) {
  // An exact comparison: writing, or reading with any further flag, is refused. The name asked for
  // is never looked at.
  if (flags != AVIO_FLAG_READ) return AVERROR(EPERM);
  *io = OpenDescriptorIo(static_cast<Cursor*>(format->opaque)->descriptor, false);
  return *io == nullptr ? AVERROR(ENOMEM) : 0;
}

int CloseReopened(AVFormatContext*, AVIOContext* io) {
  CloseDescriptorIo(io);
  return 0;
}

}  // namespace

AVIOContext* OpenDescriptorIo(int descriptor, bool writing) {
  constexpr int kBufferSize = 1 << 16;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (buffer == nullptr) return nullptr;
  auto* cursor = new Cursor{descriptor};
  AVIOContext* io =
      avio_alloc_context(buffer, kBufferSize, writing ? 1 : 0, cursor, writing ? nullptr : ReadAt,
                         writing ? WriteAt : nullptr, Seek);
  // No context took them over, so both are freed here and the caller gets null.
  if (io == nullptr) {
    av_free(buffer);
    delete cursor;
  }
  return io;
}

void CloseDescriptorIo(AVIOContext*& io) {
  if (io == nullptr) return;
  // The flush calls WriteAt, which needs the Cursor, so it comes before the delete.
  if (io->write_flag) avio_flush(io);
  delete static_cast<Cursor*>(io->opaque);
  // Freed through the context because FFmpeg may have replaced the buffer it was given.
  // avio_context_free does not free it.
  av_freep(&io->buffer);
  avio_context_free(&io);
}

void UseDescriptorAsOutput(AVFormatContext& output, int descriptor) {
  output.flags |= AVFMT_FLAG_CUSTOM_IO;
  output.io_open = ReopenForReading;
  output.io_close2 = CloseReopened;
  output.pb = OpenDescriptorIo(descriptor, true);
  // ReopenForReading finds the descriptor through this Cursor, so `pb` must stay open as long as
  // the muxer may reopen its output. A null `pb` is the only sign of failure.
  output.opaque = output.pb == nullptr ? nullptr : output.pb->opaque;
}

}  // namespace quorvane
