/*
 * Turns the "#>" lines of a script into a GameCase, plays it in a folder and renders the outcome
 * as text. ReadGameCase passes each such line to TakeDirective, which keeps runs, copies and
 * appends in one ordered list of steps. PlayGameCase walks that list and finds what a run wrote by
 * comparing the folder before and after it; when it gives up, the reason is in PlayedCase::failure
 * and earlier runs stay in the result. DescribeRuns turns those runs into text, and WrittenGoldens
 * reverses the naming done by FileGolden.
 */
#include "game_case.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "picture_sets.h"
#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Trimmed(const std::string& text) {
  // A carriage return counts as a blank here, as it does in Words, so CRLF line ends leave nothing
  // behind in a value.
  const std::size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// Reads one "#>" line (without the "#>") into the case; false with the reason
// when it is none of the directives.
bool TakeDirective(const std::string& line, GameCase& gameCase, std::set<std::string>& labels,
                   std::string& error) {
  // The first colon alone divides the line: "append a.txt: x: y" has the head "append a.txt" and
  // the rest "x: y". Without a colon the whole line is the head.
  const std::size_t colon = line.find(':');
  const std::vector<std::string> head = Words(line.substr(0, colon));
  const std::string rest = colon == std::string::npos ? "" : Trimmed(line.substr(colon + 1));
  const std::vector<std::string> values = Words(rest);
  if (head.empty()) {
    error = "an empty directive";
    return false;
  }
  const std::string& what = head[0];
  if (what == "pictures" && head.size() == 1 && values.size() == 1) {
    gameCase.pictures = values[0];
  } else if (what == "folders" && head.size() == 1 && !values.empty()) {
    gameCase.folders.insert(gameCase.folders.end(), values.begin(), values.end());
  } else if (what == "run" && head.size() <= 2 && colon != std::string::npos) {
    GameCase::Step step;
    step.label = head.size() == 2 ? head[1] : "";
    step.arguments = values;
    // The empty label is stored like any other, which limits a case to one unlabelled run and lets
    // ReadGameCase tell from the set whether there was a run at all.
    if (!labels.insert(step.label).second) {
      error = step.label.empty() ? "more than one run without a label"
                                 : "two runs labelled " + step.label;
      return false;
    }
    gameCase.steps.push_back(step);
  } else if (what == "copy" && head.size() == 3 && colon == std::string::npos) {
    gameCase.steps.push_back({GameCase::Step::Kind::kCopy, "", {head[1], head[2]}});
  } else if (what == "append" && head.size() == 2 && !rest.empty()) {
    // Takes rest and not values, so the blanks inside the appended line survive.
    gameCase.steps.push_back({GameCase::Step::Kind::kAppend, "", {head[1], rest}});
  } else if (what == "same" && head.size() == 1 && values.size() == 2) {
    gameCase.sameFiles.emplace_back(values[0], values[1]);
  } else {
    error = "no such directive";
    return false;
  }
  return true;
}

// Every file under the folder, by its path there, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Generic paths have forward slashes on every platform, so the keys match the names used in
      // goldens.
      files[entry.path().lexically_relative(folder).generic_string()] = ReadWholeFile(entry.path());
    }
  }
  return files;
}

// A stream's bytes as lines behind "| " (an empty line as "|").
void DescribeStream(std::ostringstream& out, const char* name, const std::string& bytes) {
  out << name << ":";
  if (bytes.empty()) {
    out << " (none)\n";
    return;
  }
  // The line prefix waits for the next byte, so a final line end adds no empty "|" line. The bytes
  // "a\n\nb" give "| a", "|", "| b" and then "(no line end)".
  bool lineStart = true;
  for (const char c : bytes) {
    if (lineStart) out << (c == '\n' ? "\n|" : "\n| ");
    lineStart = c == '\n';
    // A plain char may be negative, which would break both the range test and the digit lookup. As
    // unsigned, byte 0xE9 gives the digits E and 9.
    const auto code = static_cast<unsigned char>(c);
    if (c == '\n') {
      continue;
    } else if (c == '\\') {
      out << "\\\\";
    } else if (code < 0x20 || code >= 0x7F) {
      static const char kDigits[] = "0123456789ABCDEF";
      out << "\\x" << kDigits[code >> 4] << kDigits[code & 15];
    } else {
      out << c;
    }
  }
  out << (lineStart ? "\n" : "\n(no line end)\n");
}

}  // namespace

std::optional<GameCase> ReadGameCase(const fs::path& script, std::string& error) {
  const auto text = ReadFileIfThere(script);
  if (!text) {
    error = "cannot read " + script.string();
    return std::nullopt;
  }
  GameCase gameCase;
  gameCase.name = script.stem().string();
  std::set<std::string> labels;
  std::istringstream lines(*text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // The marker must stand at the very start of the line; an indented "#>" is skipped.
    if (line.rfind("#>", 0) != 0) continue;
    if (!TakeDirective(line.substr(2), gameCase, labels, error)) {
      error =
          script.filename().string() + ":" + std::to_string(number) + ": " + error + ": " + line;
      return std::nullopt;
    }
  }
  if (labels.empty()) {
    error = script.filename().string() + ": no '#> run:' line";
    return std::nullopt;
  }
  return gameCase;
}

std::vector<std::string> FindGameCases(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code failed;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, failed)) {
    const fs::path& path = entry.path();
    // A dot in a name would blur the goldens: files of a case "duel.long" would also match the
    // prefix "duel." in WrittenGoldens.
    if (entry.is_regular_file() && path.extension() == ".script" &&
        path.stem().string().find('.') == std::string::npos) {
      names.push_back(path.stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

PlayedCase PlayGameCase(const GameCase& gameCase, const fs::path& scripts, const fs::path& folder,
                        const fs::path& program, const fs::path& ownPictures) {
  PlayedCase played;
  const std::string scriptName = gameCase.name + ".script";
  std::error_code failed;
  // copy_file without options refuses an existing target, so a folder that already holds this
  // script ends the play here.
  if (!fs::copy_file(scripts / scriptName, folder / scriptName, failed)) {
    played.failure = "cannot copy " + scriptName + ": " + failed.message();
    return played;
  }
  if (auto problem = WritePictureSet(gameCase.pictures, folder, ownPictures)) {
    played.failure = *problem;
    return played;
  }
  for (const std::string& name : gameCase.folders) fs::create_directories(folder / name);

  for (const GameCase::Step& step : gameCase.steps) {
    if (step.kind == GameCase::Step::Kind::kCopy) {
      // This copy does not overwrite either: FROM must exist and TO must be new.
      if (!fs::copy_file(folder / step.arguments[0], folder / step.arguments[1], failed)) {
        played.failure = "cannot copy " + step.arguments[0] + " to " + step.arguments[1];
        return played;
      }
      continue;
    }
    // Copies and appends are done before the next run's "before" listing is taken, so their
    // changes are not counted as written by that run.
    if (step.kind == GameCase::Step::Kind::kAppend) {
      const std::string text = ReadWholeFile(folder / step.arguments[0]) + step.arguments[1] + "\n";
      if (!WriteWholeFile(folder / step.arguments[0], text)) {
        played.failure = "cannot append to " + step.arguments[0];
        return played;
      }
      continue;
    }
    // A run wrote the files that are new or changed after it.
    const std::map<std::string, std::string> before = FilesUnder(folder);
    ProgramCall call;
    call.program = program;
    call.arguments = step.arguments;
    call.folder = folder;
    played.runs.push_back({step.label, step.arguments, RunProgram(call)});
    // The result is stored before this check, so a failed run can still be inspected. Exit status
    // and signal are not judged here; DescribeRuns reports them.
    if (!played.runs.back().result.failure.empty()) {
      played.failure = played.runs.back().result.failure;
      return played;
    }
    for (const auto& [path, bytes] : FilesUnder(folder)) {
      const auto old = before.find(path);
      // A file rewritten with the same bytes counts as untouched, and one that a run deletes is
      // not noticed.
      if (old != before.end() && old->second == bytes) continue;
      // There is one entry per path, so if one run creates trace.jsonl and a later one changes it,
      // the case fails.
      if (played.written.count(path) != 0) {
        played.failure = "two runs wrote " + path + ": give them files of their own";
        return played;
      }
      // Keeps the place and not the bytes: a later append step still shows in the file when it is
      // read.
      played.written[path] = folder / path;
    }
  }
  return played;
}

std::string DescribeRuns(const std::vector<CaseRunResult>& runs) {
  std::ostringstream out;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const CaseRunResult& run = runs[i];
    out << (i == 0 ? "" : "\n") << "run" << (run.label.empty() ? "" : " " + run.label) << ":";
    for (const std::string& argument : run.arguments) out << " " << argument;
    out << "\n";
    // A signal takes the place of the exit status in the text, so exactly one of the two lines
    // appears for a run.
    if (run.result.signal != 0) {
      out << "ended by signal " << run.result.signal << "\n";
    } else {
      out << "exit status: " << run.result.exitStatus << "\n";
    }
    DescribeStream(out, "standard output", run.result.standardOutput);
    DescribeStream(out, "standard error", run.result.standardError);
  }
  return out.str();
}

fs::path OutcomeGolden(const fs::path& goldens, const std::string& name) {
  return goldens / (name + ".outcome.txt");
}

fs::path FileGolden(const fs::path& goldens, const std::string& name, const std::string& path) {
  // Only the first part of the path gets the prefix: "snaps/a.png" of case duel lies in the
  // directory "duel.snaps".
  return goldens / (name + "." + path);
}

std::map<std::string, fs::path> WrittenGoldens(const fs::path& goldens, const std::string& name) {
  std::map<std::string, fs::path> files;
  const std::string prefix = name + ".";
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(goldens, failed)) {
    const std::string entryName = entry.path().filename().string();
    if (entryName.rfind(prefix, 0) != 0) continue;
    const std::string path = entryName.substr(prefix.size());
    if (entry.is_directory()) {
      // Rebuilds the written path from such a directory: "duel.snaps" leaves "snaps", and a.png
      // inside it gets the key "snaps/a.png".
      for (const auto& inner : fs::recursive_directory_iterator(entry.path())) {
        if (inner.is_regular_file()) {
          files[path + "/" + inner.path().lexically_relative(entry.path()).generic_string()] =
              inner.path();
        }
      }
    } else if (path != "script" && path != "outcome.txt") {
      // The script and the outcome text share the prefix but are not goldens of written files, so
      // they do not get here.
      files[path] = entry.path();
    }
  }
  return files;
}

}  // namespace quorvane::testing
