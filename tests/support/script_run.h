#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "machine/headless/headless_host.h"
#include "machine/host_kit/script.h"
#include "machine/host_kit/script_player.h"
#include "machine/keyboard.h"
#include "machine/machine.h"

namespace quorvane::testing {

// A machine on a headless host playing a script given as text, with the
// host's streams kept for inspection.
struct ScriptRun {
  explicit ScriptRun(const std::string& script, const std::string& snapDirectory = ".")
      : player(Commands(script), snapDirectory, diagnostics),
        host(player, startupText, diagnostics) {}

  // One keyboard poll as the program makes it.
  void Poll() { PollKeyboard(machine); }

  static std::vector<ScriptCommand> Commands(const std::string& script) {
    ParsedScript parsed = ParseScript(script);
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->message;
    return std::move(parsed.commands);
  }

  std::ostringstream startupText;
  std::ostringstream diagnostics;
  ScriptPlayer player;
  HeadlessHost host;
  Machine machine{host};
};

}  // namespace quorvane::testing
