#pragma once

namespace quorvane {

// What the process makes sure of before anything else happens: standard
// input, output and error are open (on /dev/null where they were closed), so
// that no file the program opens takes their place and gets its messages;
// SIGTERM, SIGINT and SIGHUP are caught (machine/host_support/termination.h); SIGXFSZ is
// ignored, so that a file grown past the size limit fails its write, which
// is reported, instead of killing the program.
//
// On ELF systems it runs from the program's preinit array, before the
// initialisers of any shared library (the video libraries' take tens of
// milliseconds); main calls it as well, where nothing ran it before. Doing
// it twice does no harm.
void PrepareProcess();

}  // namespace quorvane
