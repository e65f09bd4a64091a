/*
 * Counts the CPUs in the calling thread's affinity mask, or gives 1 if that fails.
 */
#include "machine/video/video_threads.h"

#include <sched.h>

namespace quorvane {

int CoresAvailable() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  const int count = CPU_COUNT(&cores);
  return count > 0 ? count : 1;
}

}  // namespace quorvane
