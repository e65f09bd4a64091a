#pragma once

namespace quorvane {

// The cores this program may run on (its CPU affinity), at least 1: the
// encoder threads of a render unless told otherwise.
int CoresAvailable();

}  // namespace quorvane
