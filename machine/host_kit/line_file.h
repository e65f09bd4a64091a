#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace quorvane {

// An output file of text lines (a trace, a recording) written one whole line at
// a time, so that what is on disk after a failure, a stop or a kill is always a
// run of whole lines. The first write or close that fails is told on
// diagnostics as "quorvane: cannot write WHAT PATH: REASON" and stops the run
// with kOutputFailedStatus; a line cut short by a full disk or a size limit is
// taken back off the file first.
class LineFile {
 public:
  // what names the file for messages, e.g. "the trace".
  LineFile(std::string what, std::string path, std::ostream& diagnostics);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // False, with the reason, when the file cannot be created.
  bool Open(std::string& failure);

  // Where the lines go; text after the last line break is written by Close.
  std::ostream& Stream() { return stream_; }

  // Writes the rest and closes the file; stops the run if that fails. Closing
  // a file that has failed already, or twice, does nothing.
  void Close();

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(LineFile& owner) : owner_(owner) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

   private:
    LineFile& owner_;
  };

  void Take(const char* text, std::size_t count);
  bool WriteLine();
  [[noreturn]] void Fail(int error);

  std::string what_;
  std::string path_;
  std::ostream& diagnostics_;
  int descriptor_ = -1;
  bool failed_ = false;
  long long written_ = 0;  // bytes of whole lines on disk
  std::string line_;       // the line being gathered
  Buffer buffer_{*this};
  std::ostream stream_{&buffer_};
};

}  // namespace quorvane
