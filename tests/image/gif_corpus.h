#pragma once

// The folder of GIF87a pictures that the project did not make (real/ and
// malformed/ below it), given to the build as QUORVANE_GIF_CORPUS. A clone
// without it still tests itself: the tests that read it are skipped, saying why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvane::testing {

inline const std::string kGifCorpus = QUORVANE_GIF_CORPUS;

// Fixture (on top of Base) whose tests are skipped when the corpus is not there.
template <class Base = ::testing::Test>
class NeedsGifCorpus : public Base {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(kGifCorpus)) {
      GTEST_SKIP() << "no picture corpus at " << kGifCorpus
                   << "; set -DQUORVANE_GIF_CORPUS=<folder holding real/ and malformed/>";
    }
    Base::SetUp();
  }
};

}  // namespace quorvane::testing
