#pragma once

#include <fcntl.h>

namespace quorvane {

// The flags with which the host kit opens the files it writes: not inherited
// by programs started from this one, and on Windows written byte for byte,
// without line ends turned into CR LF, so that the files equal Linux's.
#ifdef _WIN32
inline constexpr int kOwnFile = O_NOINHERIT | O_BINARY;
#else
inline constexpr int kOwnFile = O_CLOEXEC;
#endif

// A file created exclusively (O_EXCL) is never created through a link at its
// name: POSIX asks for O_NOFOLLOW as well, Windows refuses any name that is
// there, a link too.
#ifdef _WIN32
inline constexpr int kNotThroughALink = 0;
#else
inline constexpr int kNotThroughALink = O_NOFOLLOW;
#endif

}  // namespace quorvane
