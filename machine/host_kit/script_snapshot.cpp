// A script's snapshot as a PNG file in its snapshot folder.
#include "machine/host_kit/script_player.h"

#include "machine/host_kit/png_snapshot.h"
#include "machine/host_support/run_status.h"
#include "machine/printable_text.h"
#include "machine/program_end.h"

namespace quorvane {

// In text mode there is no picture to write, so the line is only reported and the script goes on.
// A failed write instead throws ProgramEnd, which leaves through GoOn to whoever asked for the
// poll or reading.
void ScriptPlayer::TakeSnapshot(const Screen& screen, const std::string& name) {
  const std::string path = snapDirectory_ + "/" + name + ".png";
  if (!screen.graphicsMode) {
    diagnostics_ << "snap " << name << ": the start-up text screen is showing; "
                 << PrintableText(path) << " not written\n";
    return;
  }
  std::string failure;
  if (!WritePngSnapshot(screen, path, failure)) {
    diagnostics_ << "snap " << name << ": " << failure << "\n";
    throw ProgramEnd{kSnapshotFailedStatus};
  }
}

}  // namespace quorvane
