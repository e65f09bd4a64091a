// Windows turns each line end written to a text-mode stream into CR LF. The
// program's standard streams are switched to binary mode before main runs, so
// that its output and its messages are the same bytes as on Linux.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace {

const bool binaryStreams = [] {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  return true;
}();

}  // namespace
