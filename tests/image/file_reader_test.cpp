#include "image/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "image/memory_byte_source.h"
#include "image/picture_file.h"
#include "tests/support/temp_folder.h"

namespace quorvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FileReader, BytesPastTheEndReadAsZero) {
  const Bytes file = {7, 8, 9};
  MemoryByteSource source(file.data(), file.size());
  EXPECT_EQ(ReadFileByte(source), 7);
  // Filled with ones so that the zeros past the end must have been written by the call. The read
  // of 0 bytes leaves the position at 1; the read of 5 then finds two bytes left and gives 8, 9
  // and three zeros.
  std::uint8_t bytes[5] = {1, 1, 1, 1, 1};
  ReadFileBytes(source, bytes, 0);
  EXPECT_EQ(source.Position(), 1u);
  ReadFileBytes(source, bytes, 5);
  EXPECT_EQ((Bytes(bytes, bytes + 5)), (Bytes{8, 9, 0, 0, 0}));
  EXPECT_EQ(ReadFileByte(source), 0);
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadAll(PictureFile& file) {
  Bytes bytes(64);
  // A single Read asks for 64 bytes and the result is cut to the count it returns. A longer file
  // would show its first part at most, which is enough for tests that compare a few bytes or ask
  // whether anything came back.
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return bytes;
}

TEST(OpenPictureFile, OpensAnExistingFileAsItIs) {
  testing::TempFolder folder;
  WriteFile(folder.File("a.gif"), {1, 2, 3});
  OpenedPicture opened = OpenPictureFile(folder.File("a.gif"));
  ASSERT_TRUE(opened.file);
  EXPECT_FALSE(opened.missing);
  EXPECT_EQ(ReadAll(*opened.file), (Bytes{1, 2, 3}));
}

// A missing file, also one that a link points to, reads as empty; nothing is
// created, neither under the name nor where the link leads.
TEST(OpenPictureFile, AMissingFileReadsAsEmptyAndIsNotCreated) {
  testing::TempFolder folder;
  std::filesystem::create_symlink(folder.File("target.gif"), folder.File("link.gif"));
  for (const char* name : {"new.gif", "link.gif"}) {
    OpenedPicture opened = OpenPictureFile(folder.File(name));
    ASSERT_TRUE(opened.file) << name;
    EXPECT_TRUE(opened.missing) << name;
    EXPECT_TRUE(ReadAll(*opened.file).empty()) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("new.gif")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("target.gif")));
}

// A file that this process may read but not write: a temporary one made
// read-only, or, for a user whom file modes do not stop, a read-only kernel file.
std::string ReadOnlyFile(const testing::TempFolder& folder) {
  const std::string path = folder.File("locked.gif");
  WriteFile(path, {'G', 'I', 'F'});
  ::chmod(path.c_str(), 0444);
  for (const std::string& candidate :
       {path, std::string("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size"),
        std::string("/sys/devices/system/cpu/online")}) {
    // Mode "r+b" asks for write access but neither creates nor empties the file, so the probe
    // leaves the candidate's contents alone. If it succeeds, the candidate is no use here, as
    // happens with the temporary file when the user is root.
    std::FILE* writable = std::fopen(candidate.c_str(), "r+b");
    if (writable != nullptr) {
      std::fclose(writable);
      continue;
    }
    if (std::FILE* readable = std::fopen(candidate.c_str(), "rb")) {
      std::fclose(readable);
      return candidate;
    }
  }
  return {};
}

TEST(OpenPictureFile, OpensAReadOnlyFileForReading) {
  testing::TempFolder folder;
  const std::string path = ReadOnlyFile(folder);
  if (path.empty()) GTEST_SKIP() << "no file here is readable but not writable";
  OpenedPicture opened = OpenPictureFile(path);
  ASSERT_TRUE(opened.file);
  EXPECT_FALSE(ReadAll(*opened.file).empty());
}

struct FailureCase {
  const char* name;
  const char* relativePath;
  OpenFailure failure;
};

TEST(OpenPictureFile, ReportsWhyItCouldNotOpen) {
  testing::TempFolder folder;
  WriteFile(folder.File("plain"), {1});
  std::filesystem::create_directory(folder.File("pictures.gif"));
  const FailureCase cases[] = {
      {"a directory that does not exist", "nowhere/main.gif", OpenFailure::kPathNotFound},
      {"a file used as a directory", "plain/main.gif", OpenFailure::kPathNotFound},
      {"a directory named as the file", "pictures.gif", OpenFailure::kPathFileAccess},
  };
  for (const FailureCase& c : cases) {
    OpenedPicture opened = OpenPictureFile(folder.File(c.relativePath));
    EXPECT_FALSE(opened.file) << c.name;
    EXPECT_EQ(opened.failure, c.failure) << c.name;
  }
  // A missing file is created on opening, but a missing directory on the way to it must not be.
  EXPECT_FALSE(std::filesystem::exists(folder.File("nowhere")));
}

// A FIFO with nobody writing would block the first read for ever; a device can
// stream without end. Both are pictures with nothing in them, and the name is
// left as it is.
TEST(OpenPictureFile, AFifoOrADeviceOpensAsAnEmptyPictureAtOnce) {
  testing::TempFolder folder;
  ASSERT_EQ(mkfifo(folder.File("main.gif").c_str(), 0600), 0);
  for (const std::string& path : {folder.File("main.gif"), std::string("/dev/zero")}) {
    OpenedPicture opened = OpenPictureFile(path);
    ASSERT_TRUE(opened.file) << path;
    // Reading /dev/zero would fill all 64 bytes asked for, so an empty result shows that none of
    // the device's bytes were passed on.
    EXPECT_TRUE(ReadAll(*opened.file).empty()) << path;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(folder.File("main.gif")));
}

}  // namespace
}  // namespace quorvane
