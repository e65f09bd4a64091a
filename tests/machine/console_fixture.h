#pragma once

#include <gtest/gtest.h>

#include "cell_check.h"
#include "fake_host.h"
#include "machine/graphics.h"
#include "machine/machine.h"

namespace quorvane {

// A machine on the start-up text screen, with a scripted host.
class TextScreenTest : public ::testing::Test {
 protected:
  FakeHost host;
  Machine machine{host};
};

// A machine in the graphics mode with the backdrop painted all over.
class GraphicsConsoleTest : public ::testing::Test {
 protected:
  GraphicsConsoleTest() {
    SetGraphicsMode(machine);
    PaintBackdrop(machine.screen);
  }
  void ExpectCursor(int row, int column) {
    EXPECT_EQ(machine.console.row, row);
    EXPECT_EQ(machine.console.column, column);
  }
  FakeHost host;
  Machine machine{host};
};

}  // namespace quorvane
