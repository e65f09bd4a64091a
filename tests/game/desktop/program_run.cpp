#include "program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace quorvane::testing {

ProgramResult RunQuorvane(const std::filesystem::path& folder,
                          const std::vector<std::string>& arguments) {
  const std::string out = (folder / "stdout.txt").string();
  const std::string err = (folder / "stderr.txt").string();
  std::vector<std::string> words{QUORVANE_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFile < 0 || errFile < 0 || chdir(folder.c_str()) != 0) _exit(126);
    dup2(outFile, STDOUT_FILENO);
    dup2(errFile, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramResult result;
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  }
  result.standardOutput = ReadFile(out);
  result.standardError = ReadFile(err);
  return result;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WritePlainPictures(const std::filesystem::path& folder) {
  // A GIF87a file of a 320 x 200 screen of one colour holding one 1 x 1 image
  // of the same colour.
  const auto plainPicture = [](std::uint8_t colour) {
    return std::vector<std::uint8_t>{
        'G', 'I', 'F', '8', '7', 'a',  // signature
        0x40, 0x01, 0xC8, 0x00,        // screen 320 x 200
        0x80,                          // a global colour map of 2 entries
        colour,                        // background colour
        0x00,                          // reserved
        0x00, 0x00, 0x00,              // entry 0: black
        0x80, 0x40, 0x20,              // entry 1: brown
        0x2C,                          // image separator
        0x00, 0x00, 0x00, 0x00,        // left 0, top 0
        0x01, 0x00, 0x01, 0x00,        // width 1, height 1
        0x00,                          // not interlaced, no local map
        0x02,                          // minimum code size 2: clear 4, end 5, 3-bit codes
        // One sub-block of 3-bit codes, least significant bit first: clear
        // (100), the colour (00c), end (101).
        0x02, static_cast<std::uint8_t>(0x44 | colour << 3), 0x01,
        0x00,  // end of the raster data
        0x3B,  // trailer
    };
  };
  const struct {
    const char* name;
    std::uint8_t colour;
  } kPictures[] = {
      {"main.gif", 1}, {"player.gif", 1}, {"bang.gif", 0}, {"evilbomb.gif", 0}, {"bullet.gif", 0}};
  for (const auto& picture : kPictures) {
    const std::vector<std::uint8_t> bytes = plainPicture(picture.colour);
    std::ofstream file(folder / picture.name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace quorvane::testing
