#pragma once

namespace quorvane {

// Exit statuses with which a run stops on its own; the program itself always
// ends with 0.
inline constexpr int kNoWindowStatus = 1;        // no display, or the window cannot open
inline constexpr int kScriptEndedStatus = 3;     // the script ran out while the program waits
inline constexpr int kSnapshotFailedStatus = 4;  // a snapshot file could not be written
inline constexpr int kVideoFailedStatus = 4;     // a video file could not be written
inline constexpr int kOutputFailedStatus = 5;    // a trace or recording could not be written

}  // namespace quorvane
