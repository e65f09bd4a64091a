#include "image/load_gif.h"

#include <memory>

#include "image/lzw_state.h"
#include "image/picture_file.h"
#include "image/picture_place.h"
#include "image/show_gif.h"
#include "machine/line_input.h"
#include "machine/program_end.h"

namespace quorvane {
namespace {

std::string_view OpenFailureMessage(OpenFailure failure) {
  switch (failure) {
    case OpenFailure::kPathNotFound:
      return "Path not found";
    case OpenFailure::kAccessDenied:
      return "Permission denied";
    case OpenFailure::kTooManyFiles:
      return "Too many files";
    case OpenFailure::kNone:
    case OpenFailure::kPathFileAccess:
      break;
  }
  return "Path/File access error";
}

}  // namespace

void LoadGif(Machine& machine, std::string name) {
  // The working storage comes first, before the name is looked at.
  const auto state = std::make_unique<LzwState>();
  if (name.empty()) {
    name = InputLine(machine, "GIF file? ");
    if (name.empty()) EndProgram(machine);
  }
  if (name.find('.') == std::string::npos) name += ".gif";
  const OpenedPicture opened = OpenPictureFile(PicturePlace(name));
  if (!opened.file) {
    FatalError(machine, OpenFailureMessage(opened.failure), FaultSite::kPictureOpen);
  }
  try {
    ShowGif(machine, *opened.file, *state);
  } catch (ProgramEnd& end) {
    // A missing file reads as empty, which ends the program; the end names
    // it, so that the program can say where it was looked for.
    if (opened.missing) end.missingFile = name;
    throw;
  }
}

}  // namespace quorvane
