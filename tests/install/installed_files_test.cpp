/*
 * Checks the tree that `cmake --install` leaves under a temporary prefix. A table drives the
 * checks of presence and execute bits, the pictures are compared byte for byte with those of the
 * build, and the desktop entry, AppStream metadata and manual page go through outside tools before
 * their text is searched. The tests share one installation and only read it; the fixture's set-up
 * looks at its exit status first, so a failed install stops a test before it touches a path.
 * desktop-file-validate, appstreamcli and groff have to be runnable, since their exit status is
 * asserted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <regex>
#include <string>

#include "game/desktop/command_line.h"
#include "tests/install/installed_tree.h"
#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

// Base of the tests here. A fatal failure in SetUp makes GoogleTest skip the test body, so the
// bodies may take a finished install for granted.
class InstalledTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TheInstallation().install.exitStatus, 0)
        << TheInstallation().install.standardOutput << TheInstallation().install.failure;
  }
  // The path has to be relative: with an absolute right-hand side, operator/ drops the prefix and
  // the test would look at the real system folders.
  fs::path Installed(const std::string& path) const { return TheInstallation().prefix / path; }
};

struct InstalledFile {
  const char* path;
  bool executable;
  // GoogleTest finds this by argument-dependent lookup and prints the path in failures instead of
  // the struct's raw bytes.
  friend void PrintTo(const InstalledFile& file, std::ostream* out) { *out << file.path; }
};

// The folders are this build's: bin/, libexec/, share/quorvane/ and share/ by
// default, or those a distribution chose (games/, share/games/quorvane/).
#define QUORVANE_PICTURES QUORVANE_INSTALL_PICTUREDIR "/"
// The folder macros have to be string literals, because the table joins them by literal
// concatenation: "share" "/" "icons/..." becomes "share/icons/...".
#define QUORVANE_DATA QUORVANE_INSTALL_DATADIR "/"
const InstalledFile kFiles[] = {
    {QUORVANE_INSTALL_BINDIR "/quorvane", true},
    {QUORVANE_INSTALL_LIBEXECDIR "/quorvane/quorvane", true},
    {QUORVANE_PICTURES "main.gif", false},
    {QUORVANE_PICTURES "player.gif", false},
    {QUORVANE_PICTURES "bang.gif", false},
    {QUORVANE_PICTURES "evilbomb.gif", false},
    {QUORVANE_PICTURES "bullet.gif", false},
    {QUORVANE_DATA "applications/org.example.quorvane.desktop", false},
    {QUORVANE_DATA "metainfo/org.example.quorvane.metainfo.xml", false},
    {QUORVANE_DATA "icons/hicolor/128x128/apps/org.example.quorvane.png", false},
    {QUORVANE_INSTALL_MANDIR "/man6/quorvane.6", false},
    // The modules the program loads for a window and a video.
    {QUORVANE_INSTALL_LIBEXECDIR "/quorvane/quorvane-window.so", false},
#if QUORVANE_VIDEO
    {QUORVANE_INSTALL_LIBEXECDIR "/quorvane/quorvane-video.so", false},
#endif
};

// Adds the parameter to the fixture above through WithParamInterface, which keeps the install
// check in SetUp.
class InstalledFileTest : public InstalledTreeTest,
                          public ::testing::WithParamInterface<InstalledFile> {};

TEST_P(InstalledFileTest, IsInPlace) {
  const fs::path path = Installed(GetParam().path);
  // Fatal, because file_size below throws when the file does not exist.
  ASSERT_TRUE(fs::is_regular_file(path)) << path;
  EXPECT_GT(fs::file_size(path), 0u);
  // Only the owner's execute bit counts. The comparison works both ways, so a picture installed as
  // executable fails just as a launcher without the bit does.
  const bool runnable = (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
  EXPECT_EQ(runnable, GetParam().executable);
}

INSTANTIATE_TEST_SUITE_P(Tree, InstalledFileTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) {
                           std::string name = info.param.path;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "bin/quorvane" becomes "bin_quorvane". Two paths that differ only in
                           // punctuation would clash, as test names must be unique.
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST_F(InstalledTreeTest, PicturesAreTheBuildsOwn) {
  for (const char* name : {"main.gif", "player.gif", "bang.gif", "evilbomb.gif", "bullet.gif"}) {
    EXPECT_EQ(ReadWholeFile(Installed(QUORVANE_INSTALL_PICTUREDIR) / name),
              ReadWholeFile(fs::path(QUORVANE_PICTURE_DIR) / name))
        << name;
  }
}

// The value of the first "key=" line of a desktop entry.
std::string EntryValue(const std::string& text, const std::string& key) {
  std::smatch match;
  // The key goes into the pattern unescaped, so it must hold no regex characters. Anchoring at a
  // line start keeps "Exec" from matching inside "TryExec="; group 2 is the rest of the line.
  const std::regex line("(^|\n)" + key + "=([^\n]*)");
  return std::regex_search(text, match, line) ? match[2].str() : "";
}

TEST_F(InstalledTreeTest, DesktopEntryIsValidAndNamesTheInstalledCommandAndIcon) {
  const fs::path entry = Installed(QUORVANE_DATA "applications/org.example.quorvane.desktop");
  const ProgramResult check =
      RunJoined(TheInstallation().root.Path(), "desktop-file-validate", {entry.string()});
  EXPECT_EQ(check.exitStatus, 0) << check.standardOutput << check.failure;
  // Standard error is joined in, so a mere remark fails the test even when the exit status is 0.
  EXPECT_EQ(check.standardOutput, "");
  const std::string text = ReadWholeFile(entry);
  // The whole value is taken as a file name, so Exec must be a bare command without arguments. A
  // missing key leaves just the folder, which is not a regular file.
  EXPECT_TRUE(fs::is_regular_file(Installed(QUORVANE_INSTALL_BINDIR) / EntryValue(text, "Exec")));
  EXPECT_TRUE(fs::is_regular_file(Installed(QUORVANE_DATA "icons/hicolor/128x128/apps") /
                                  (EntryValue(text, "Icon") + ".png")));
}

TEST_F(InstalledTreeTest, AppStreamMetadataIsValidAndLaunchesTheDesktopEntry) {
  const fs::path metadata = Installed(QUORVANE_DATA "metainfo/org.example.quorvane.metainfo.xml");
  const ProgramResult check = RunJoined(TheInstallation().root.Path(), "appstreamcli",
                                        {"validate", "--no-net", "--pedantic", metadata.string()});
  EXPECT_EQ(check.exitStatus, 0) << check.standardOutput << check.failure;
  std::smatch match;
  const std::string text = ReadWholeFile(metadata);
  // Group 1 is the element's text, whatever its attributes. The match points into the text, which
  // therefore has to be a named string that outlives it.
  ASSERT_TRUE(std::regex_search(text, match, std::regex("<launchable[^>]*>([^<]*)<")));
  EXPECT_TRUE(fs::is_regular_file(Installed(QUORVANE_DATA "applications") / match[1].str()));
}

TEST_F(InstalledTreeTest, ManualPageListsTheKeysAndEveryOption) {
  const fs::path page = Installed(QUORVANE_INSTALL_MANDIR "/man6/quorvane.6");
  // With -z groff formats the page but prints no result, so whatever output remains is a warning.
  const ProgramResult warnings =
      RunJoined(TheInstallation().root.Path(), "groff", {"-man", "-ww", "-z", page.string()});
  EXPECT_EQ(warnings.exitStatus, 0) << warnings.failure;
  EXPECT_EQ(warnings.standardOutput, "") << "groff warns";
  // The -P options reach the terminal driver and turn off colour escapes and overstriking;
  // otherwise a bold or underlined word would be broken up by backspaces and the searches below
  // would miss it.
  const ProgramResult shown = RunJoined(TheInstallation().root.Path(), "groff",
                                        {"-man", "-Tascii", "-P-cbou", page.string()});
  ASSERT_EQ(shown.exitStatus, 0) << shown.standardOutput << shown.failure;
  const std::string& text = shown.standardOutput;
  // Every option the program knows, from its own table.
  for (const std::string_view option : OptionNames()) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
  // Each key stands at the start of its own entry, as "a      Move the craft up."
  for (const char* key : {"a", "z", "x", "q", "r"}) {
    EXPECT_TRUE(std::regex_search(text, std::regex(std::string("\n +") + key + " {2,}\\S")))
        << "key " << key;
  }
  EXPECT_NE(text.find("Enter (another) Cheat (y/n)"), std::string::npos);
}

// The page tells where the installed command finds the pictures: the folder
// under the prefix that this installation used.
TEST_F(InstalledTreeTest, ManualPageNamesThePicturesFolder) {
  const std::string page = ReadWholeFile(Installed(QUORVANE_INSTALL_MANDIR "/man6/quorvane.6"));
  const std::string folder = Installed(QUORVANE_INSTALL_PICTUREDIR).string();
  // Searches the page's source, not the formatted text, where filling could break the line around
  // a long path. The .IR macro alternates italic and roman, so the comma follows the folder
  // without a blank.
  EXPECT_NE(page.find("\n.IR " + folder + " ,\n"), std::string::npos) << folder;
  EXPECT_EQ(page.find('@'), std::string::npos) << "a placeholder is left";
}

}  // namespace
}  // namespace quorvane::testing
