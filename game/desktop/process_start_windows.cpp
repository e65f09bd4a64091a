#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

#include "game/desktop/process_start.h"
#include "machine/host_support/termination.h"

namespace quorvane {
namespace {

// A program started without a standard stream (by a service, or with the
// stream closed) has no handle behind that descriptor: it is opened on NUL,
// so that no file the program opens takes its place and gets its messages.
void OpenStandardDescriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (_get_osfhandle(descriptor) >= 0) continue;
    const int opened = _open("NUL", descriptor == 0 ? _O_RDONLY : _O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
      _dup2(opened, descriptor);
      _close(opened);
    }
  }
}

}  // namespace

// Windows has no size limit whose signal would kill the program (SIGXFSZ);
// its standard streams are switched to binary mode, since Windows would turn
// each line end written to them into CR LF: the output and the messages are
// the same bytes as on Linux.
void PrepareProcess() {
  OpenStandardDescriptors();
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  CatchTerminationSignals();
}

}  // namespace quorvane
