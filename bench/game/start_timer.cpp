// What one start of a program costs, measured from here rather than through a
// shell: runs the program RUNS times, each started with posix_spawn (its
// output thrown away) and waited for, and prints the median, the tenth and
// the ninetieth percentile of the wall time from the spawn to the end, in
// milliseconds, and the median of the runs' peak resident memory in KB. A run
// whose exit status is not STATUS stops the measurement with status 1, so a
// program that fails at once is never timed as a fast one. With --remove
// FILE, FILE is removed before each run, outside the timing. The program
// runs where this one may run: pin this one (taskset) to pin it.
// Usage: start_timer [--remove FILE] RUNS STATUS PROGRAM [ARGUMENT...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double milliseconds = 0;
  long peakKilobytes = 0;
};

// The run's time and peak memory, or nothing when it could not be started or
// ended with another status than the one expected.
bool TimeOneRun(char** arguments, const posix_spawn_file_actions_t& quiet, int status, Run& run) {
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failure = posix_spawn(&child, arguments[0], &quiet, nullptr, arguments, environ);
  if (failure != 0) {
    std::fprintf(stderr, "start_timer: cannot start %s: %s\n", arguments[0],
                 std::strerror(failure));
    return false;
  }
  int ended = 0;
  rusage usage{};
  if (wait4(child, &ended, 0, &usage) != child) {
    std::perror("start_timer: wait4");
    return false;
  }
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(ended) || WEXITSTATUS(ended) != status) {
    std::fprintf(stderr, "start_timer: %s ended with %s %d, not status %d\n", arguments[0],
                 WIFEXITED(ended) ? "status" : "signal",
                 WIFEXITED(ended) ? WEXITSTATUS(ended) : WTERMSIG(ended), status);
    return false;
  }
  run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
  run.peakKilobytes = usage.ru_maxrss;
  return true;
}

template <typename T>
T AtFraction(std::vector<T> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const char* removed = nullptr;
  if (argc > 2 && std::strcmp(argv[1], "--remove") == 0) {
    removed = argv[2];
    first = 3;
  }
  if (argc - first < 3) {
    std::fprintf(stderr, "usage: start_timer [--remove FILE] RUNS STATUS PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[first]);
  const int status = std::atoi(argv[first + 1]);
  if (runs < 1) {
    std::fprintf(stderr, "start_timer: RUNS must be at least 1\n");
    return 2;
  }
  char** arguments = argv + first + 2;

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<double> times;
  std::vector<long> peaks;
  for (int i = 0; i < runs; ++i) {
    if (removed != nullptr) ::unlink(removed);
    Run run;
    if (!TimeOneRun(arguments, quiet, status, run)) return 1;
    times.push_back(run.milliseconds);
    peaks.push_back(run.peakKilobytes);
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::printf("%.2f ms (%.2f to %.2f), peak %ld KB\n", AtFraction(times, 0.5),
              AtFraction(times, 0.1), AtFraction(times, 0.9), AtFraction(peaks, 0.5));
  return 0;
}
