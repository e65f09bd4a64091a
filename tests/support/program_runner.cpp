#include "tests/support/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvane::testing {
namespace {

// Both ends of a pipe, closed when this goes away.
struct Pipe {
  int ends[2] = {-1, -1};
  bool Open() { return ::pipe2(ends, O_CLOEXEC) == 0; }
  int& Read() { return ends[0]; }
  int& Write() { return ends[1]; }
  ~Pipe() {
    for (int end : ends) {
      if (end >= 0) ::close(end);
    }
  }
};

void CloseEnd(int& end) {
  if (end >= 0) ::close(end);
  end = -1;
}

// In the child: the errno of the step that failed goes to the parent through
// the report pipe.
[[noreturn]] void Fail(int report) {
  const int code = errno;
  [[maybe_unused]] const ssize_t ignored = ::write(report, &code, sizeof code);
  ::_exit(127);
}

// In the child, before exec: only calls that are safe after fork.
[[noreturn]] void BecomeProgram(const char* folder, char* const* argv, int input, int output,
                                int error, bool errorClosed, const std::vector<int>& ignored,
                                int report, long long fileSizeLimit) {
  if (folder != nullptr && ::chdir(folder) != 0) Fail(report);
  if (fileSizeLimit != 0) {
    const auto bytes = static_cast<rlim_t>(fileSizeLimit < 0 ? 0 : fileSizeLimit);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) Fail(report);
  }
  if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
      ::dup2(error, STDERR_FILENO) < 0) {
    Fail(report);
  }
  if (errorClosed) ::close(STDERR_FILENO);
  for (const int signal : ignored) ::signal(signal, SIG_IGN);
  ::execvp(argv[0], argv);
  Fail(report);
}

int OpenForWriting(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

using Clock = std::chrono::steady_clock;

// A signal to send to the child at a time, once.
struct PlannedSignal {
  pid_t child = 0;
  int signal = 0;
  Clock::time_point due{};
  bool pending = false;

  // How long poll may wait: until the signal is due, or for ever.
  int Timeout() const {
    if (!pending) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
  }
  void SendIfDue() {
    if (!pending || Clock::now() < due) return;
    ::kill(child, signal);
    pending = false;
  }
};

// Feeds the input to the child and gathers its output streams until both close.
void Exchange(const std::string& input, int inputEnd, int outputEnd, int errorEnd,
              PlannedSignal& planned, ProgramResult& result) {
  std::size_t written = 0;
  if (inputEnd >= 0 && input.empty()) CloseEnd(inputEnd);
  // Written as far as the pipe takes at a time, so that the output is read meanwhile.
  if (inputEnd >= 0) ::fcntl(inputEnd, F_SETFL, ::fcntl(inputEnd, F_GETFL) | O_NONBLOCK);
  char buffer[65536];
  while (inputEnd >= 0 || outputEnd >= 0 || errorEnd >= 0) {
    pollfd watched[3] = {{inputEnd, POLLOUT, 0}, {outputEnd, POLLIN, 0}, {errorEnd, POLLIN, 0}};
    const int ready = ::poll(watched, 3, planned.Timeout());
    planned.SendIfDue();
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents != 0) {
      const ssize_t sent = ::write(inputEnd, input.data() + written, input.size() - written);
      if (sent > 0) written += static_cast<std::size_t>(sent);
      if ((sent < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        CloseEnd(inputEnd);
      }
    }
    int* ends[2] = {&outputEnd, &errorEnd};
    std::string* texts[2] = {&result.standardOutput, &result.standardError};
    for (int i = 0; i < 2; ++i) {
      if (watched[i + 1].revents == 0) continue;
      const ssize_t got = ::read(*ends[i], buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        CloseEnd(*ends[i]);
      }
    }
  }
  CloseEnd(inputEnd);
  CloseEnd(outputEnd);
  CloseEnd(errorEnd);
}

}  // namespace

ProgramResult RunProgram(const ProgramCall& call) {
  ProgramResult result;
  // Everything the child needs is made before the fork.
  std::filesystem::path program = call.program;
  if (program.has_parent_path() && program.is_relative()) {
    program = std::filesystem::absolute(program);
  }
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), call.arguments.begin(), call.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  Pipe report, input, output, error;
  if (!report.Open() || !input.Open() || !output.Open() || !error.Open()) {
    result.failure = std::string("no pipes: ") + std::strerror(errno);
    return result;
  }
  int childInput = input.Read();
  if (!call.inputFile.empty()) {
    childInput = ::open(call.inputFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (childInput < 0) {
      result.failure = "cannot read " + call.inputFile.string() + ": " + std::strerror(errno);
      return result;
    }
    CloseEnd(input.Write());
  }
  // Files opened for the child are closed in the parent once the child has them.
  const auto closeOwned = [](int end, int pipeEnd) {
    if (end != pipeEnd && end >= 0) ::close(end);
  };
  int childOutput = output.Write();
  if (!call.outputFile.empty()) childOutput = OpenForWriting(call.outputFile);
  int childError = error.Write();
  if (call.errorsJoinOutput) {
    childError = childOutput;
  } else if (!call.errorFile.empty()) {
    childError = OpenForWriting(call.errorFile);
  }
  const auto closeFiles = [&]() {
    closeOwned(childInput, input.Read());
    closeOwned(childOutput, output.Write());
    if (childError != childOutput) closeOwned(childError, error.Write());
  };
  if (childOutput < 0 || childError < 0) {
    result.failure = std::string("cannot write the output files: ") + std::strerror(errno);
    closeFiles();
    return result;
  }

  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child < 0) {
    result.failure = std::string("cannot fork: ") + std::strerror(errno);
    closeFiles();
    return result;
  }
  if (child == 0) {
    BecomeProgram(call.folder.empty() ? nullptr : call.folder.c_str(), argv.data(), childInput,
                  childOutput, childError, call.errorClosed, call.ignoredSignals, report.Write(),
                  call.fileSizeLimit);
  }

  // The parent keeps only its own ends, so that each stream ends when the child's does.
  closeFiles();
  CloseEnd(input.Read());
  CloseEnd(output.Write());
  CloseEnd(error.Write());
  CloseEnd(report.Write());
  if (!call.outputFile.empty()) CloseEnd(output.Read());
  if (!call.errorFile.empty() || call.errorsJoinOutput) CloseEnd(error.Read());

  // A program that stops reading its input must not end the test with SIGPIPE.
  struct sigaction ignore = {};
  struct sigaction previous = {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  PlannedSignal planned{child, call.signalToSend, start + call.signalAfter,
                        call.signalAfter.count() > 0};
  Exchange(call.input, input.Write(), output.Read(), error.Read(), planned, result);
  input.Write() = output.Read() = error.Read() = -1;
  ::sigaction(SIGPIPE, &previous, nullptr);

  int code = 0;
  const bool notStarted = ::read(report.Read(), &code, sizeof code) == sizeof code;
  int status = 0;
  // A program that closed its streams early still gets its signal when due.
  for (;;) {
    const pid_t ended = ::waitpid(child, &status, planned.pending ? WNOHANG : 0);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) break;
    if (ended == 0) {
      ::poll(nullptr, 0, std::min(planned.Timeout(), 10));
      planned.SendIfDue();
    }
  }
  result.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  if (notStarted) {
    result.failure = "cannot run " + program.string() + ": " + std::strerror(code);
  } else if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

}  // namespace quorvane::testing
