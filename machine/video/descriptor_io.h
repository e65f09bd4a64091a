#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

namespace quorvane {

// FFmpeg's input and output over a file that the program has opened itself,
// so that the libraries never open a name of their own: a name such as
// "pipe:1.mkv" or "http://host/x.mkv" is only ever a file of that name.
// Each context keeps its own place in the file (pread, pwrite), so that
// several of them can work on one descriptor.
AVIOContext* OpenDescriptorIo(int descriptor, bool writing);
// Writes what the context still holds, frees it and sets it to null; the
// descriptor stays open.
void CloseDescriptorIo(AVIOContext*& io);

// Lets a muxer write to the descriptor as its output: a muxer that reads its
// own output back once it is written (MP4 put in order for playing as it
// loads) gets the descriptor again for reading, and anything else it would
// open is refused.
void UseDescriptorAsOutput(AVFormatContext& output, int descriptor);

}  // namespace quorvane
