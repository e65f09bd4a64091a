// A script's snapshot in the browser page: the page has no folder to write a
// picture to, so the snap line is told and the run goes on.
#include "machine/host_kit/script_player.h"

namespace quorvane {

void ScriptPlayer::TakeSnapshot(const Screen& /*screen*/, const std::string& name) {
  diagnostics_ << "snap " << name << ": the page takes no snapshots\n";
}

}  // namespace quorvane
