#pragma once

namespace quorvane {

// Exit statuses of a run that the program itself never gives (it always ends with 0).
inline constexpr int kRefusedStatus = 2;         // a bad command line or script
inline constexpr int kScriptEndedStatus = 3;     // the script ran out while the program waits
inline constexpr int kSnapshotFailedStatus = 4;  // a snapshot file could not be written

}  // namespace quorvane
