// Whole runs of the program, one case a script in cases/ (its "#>" lines,
// described in game_case.h, say how it is played): each run's exit status and
// output streams, and every file the runs write (the trace, the snapshots, a
// recording), compared with the case's golden files field by field and pixel
// by pixel, naming the first difference. Each case plays in a fresh folder
// with the pictures it names.
//
// To write the golden files anew after a change that is meant to change
// them, run the test program itself (ctest runs the cases side by side):
//   QUORVANE_UPDATE_GOLDEN=1 build/tests/game/desktop/whole_game_tests
// and look at what git shows before committing them. suite_settings.h lists
// the other settings, e.g. for playing the cases with another build of the
// program. A new case shows in ctest once the test program is next linked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_case.h"
#include "suite_settings.h"
#include "tests/support/png_picture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"
#include "tests/support/trace_reader.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

// Files differ by kind: traces field by field, pictures pixel by pixel, the
// rest line by line; all of them to the byte.
::testing::AssertionResult SameFile(const fs::path& actual, const fs::path& expected) {
  const std::string extension = expected.extension().string();
  if (extension == ".jsonl") return SameTrace(ReadTrace(actual), ReadTrace(expected));
  if (extension == ".png") return SamePngFile(actual.string(), expected.string());
  return SameText(ReadWholeFile(actual), ReadWholeFile(expected));
}

// Replaces the case's golden files (all but its script) by what was played.
void WriteGoldens(const SuiteSettings& settings, const std::string& name, const PlayedCase& played,
                  const std::string& outcome) {
  const std::string prefix = name + ".";
  std::error_code failed;
  fs::create_directories(settings.goldens, failed);
  for (const auto& entry : fs::directory_iterator(settings.goldens)) {
    const std::string entryName = entry.path().filename().string();
    if (entryName.rfind(prefix, 0) == 0 && entryName != name + ".script") {
      fs::remove_all(entry.path());
    }
  }
  ASSERT_TRUE(WriteWholeFile(OutcomeGolden(settings.goldens, name), outcome));
  for (const auto& [path, file] : played.written) {
    ASSERT_TRUE(WriteWholeFile(FileGolden(settings.goldens, name, path), ReadWholeFile(file)))
        << path;
  }
}

class WholeGame : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeGame, RunsAsItsGoldenFilesSay) {
  const SuiteSettings settings = TheSuiteSettings();
  const std::string& name = GetParam();
  std::string error;
  const auto gameCase = ReadGameCase(settings.cases / (name + ".script"), error);
  ASSERT_TRUE(gameCase) << error;
  const TempFolder folder;
  const PlayedCase played = PlayGameCase(*gameCase, settings.cases, folder.Path(), settings.program,
                                         settings.ownPictures);
  ASSERT_EQ(played.failure, "");

  for (const auto& [first, second] : gameCase->sameFiles) {
    const auto one = played.written.find(first);
    const auto other = played.written.find(second);
    if (one == played.written.end() || other == played.written.end()) {
      ADD_FAILURE() << "the runs did not write both " << first << " and " << second;
      continue;
    }
    EXPECT_TRUE(SameFile(one->second, other->second)) << first << " against " << second;
  }

  const std::string outcome = DescribeRuns(played.runs);
  if (settings.update) {
    WriteGoldens(settings, name, played, outcome);
    return;
  }
  EXPECT_TRUE(SameText(outcome, ReadWholeFile(OutcomeGolden(settings.goldens, name))))
      << "in " << name << ".outcome.txt";

  // Past a few differing files, the rest are only counted.
  constexpr int kShown = 5;
  int differing = 0;
  const auto differs = [&differing](const std::string& what) {
    if (++differing <= kShown) ADD_FAILURE() << what;
  };
  const auto goldens = WrittenGoldens(settings.goldens, name);
  for (const auto& [path, file] : played.written) {
    const auto golden = goldens.find(path);
    if (golden == goldens.end()) {
      differs("the runs wrote " + path + ", which has no golden file " + name + "." + path);
    } else if (auto same = SameFile(file, golden->second); !same) {
      differs(path + ": " + same.message());
    }
  }
  for (const auto& [path, file] : goldens) {
    if (played.written.count(path) == 0) {
      differs("no run wrote " + path + ", which has the golden file " + file.filename().string());
    }
  }
  if (differing > kShown) {
    ADD_FAILURE() << differing << " files differ from their golden files, " << kShown
                  << " of them shown";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeGame,
                         ::testing::ValuesIn(FindGameCases(TheSuiteSettings().cases)),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quorvane::testing
