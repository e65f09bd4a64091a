#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "machine/headless/headless_host.h"
#include "machine/host_kit/script.h"
#include "machine/host_kit/script_player.h"

namespace quorvane::testing {

// A headless host playing a script given as text, with its streams kept for
// inspection and the screen it shows.
struct ScriptRun {
  explicit ScriptRun(const std::string& script, const std::string& snapDirectory = ".")
      : player(Commands(script), snapDirectory, diagnostics),
        host(player, startupText, diagnostics) {
    host.AttachScreen(screen);
  }

  static std::vector<ScriptCommand> Commands(const std::string& script) {
    ParsedScript parsed = ParseScript(script);
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->message;
    return std::move(parsed.commands);
  }

  std::ostringstream startupText;
  std::ostringstream diagnostics;
  Screen screen;
  TypeAhead typeAhead;
  ScriptPlayer player;
  HeadlessHost host;
};

}  // namespace quorvane::testing
