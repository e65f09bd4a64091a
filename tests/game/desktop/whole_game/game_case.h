#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace quorvane::testing {

// A whole-game case: a script of the program's own (NAME.script) whose lines
// starting with "#>" tell how it is played. The program reads them as
// comments. In the order they stand:
//
//   #> pictures: SET          the picture set of picture_sets.h put beside it
//   #> folders: NAME...       folders made beside it before the first run
//   #> run: ARGUMENT...       a run of the program, in the case's folder;
//   #> run LABEL: ARGUMENT... more runs, each with a label of its own
//   #> copy FROM TO           copies a file of the folder, between runs
//   #> append FILE: LINE      adds a line to a file of the folder, between runs
//   #> same: FILE FILE        two files the runs wrote must agree
//
// Arguments are separated by blanks and given to the program as they are; the
// script itself is in the folder under its own name, so a run names it as
// NAME.script.
struct GameCase {
  struct Step {
    enum class Kind { kRun, kCopy, kAppend } kind = Kind::kRun;
    std::string label;                   // of a run; empty for the first
    std::vector<std::string> arguments;  // of a run; for copy FROM and TO, for append FILE and LINE
  };
  std::string name;
  std::string pictures = "none";
  std::vector<std::string> folders;
  std::vector<Step> steps;
  std::vector<std::pair<std::string, std::string>> sameFiles;
};

// The case of the script file, or why its "#>" lines are not one.
std::optional<GameCase> ReadGameCase(const std::filesystem::path& script, std::string& error);

// The case names of a folder: every NAME.script whose NAME has no dot, sorted.
std::vector<std::string> FindGameCases(const std::filesystem::path& folder);

struct CaseRunResult {
  std::string label;
  std::vector<std::string> arguments;
  ProgramResult result;
};

// What playing a case did: each run's result and every file the runs wrote,
// by its path in the folder ("trace.jsonl", "snaps/splash.png").
struct PlayedCase {
  std::vector<CaseRunResult> runs;
  std::map<std::string, std::filesystem::path> written;
  std::string failure;  // why the case could not be played as it says
};

// Plays the case in the folder, which should be empty: puts the script and
// the pictures there, makes the folders, and takes the steps in order.
PlayedCase PlayGameCase(const GameCase& gameCase, const std::filesystem::path& scripts,
                        const std::filesystem::path& folder, const std::filesystem::path& program,
                        const std::filesystem::path& ownPictures);

// The runs' exit statuses and output streams as readable text, the case's
// NAME.outcome.txt: for each run its arguments, its status, then each stream a
// line at a time behind "| " (an empty one as "|"), "(no line end)" after a last line without one,
// bytes that are not printable ASCII (and the backslash) as \xHH (and \\).
std::string DescribeRuns(const std::vector<CaseRunResult>& runs);

// Where a case's golden files stand: NAME.outcome.txt, and each file a run
// wrote as NAME.PATH ("full_game.trace.jsonl", "full_game.snaps/splash.png").
std::filesystem::path OutcomeGolden(const std::filesystem::path& goldens, const std::string& name);
std::filesystem::path FileGolden(const std::filesystem::path& goldens, const std::string& name,
                                 const std::string& path);
// The case's golden files of written files that are there, by the path written.
std::map<std::string, std::filesystem::path> WrittenGoldens(const std::filesystem::path& goldens,
                                                            const std::string& name);

}  // namespace quorvane::testing
