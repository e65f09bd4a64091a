#pragma once

#include <gtest/gtest.h>

#include "machine/graphics.h"
#include "machine/machine.h"
#include "tests/support/fake_host.h"
#include "tests/support/text_cells_check.h"

namespace quorvane {

using testing::BackdropPixel;
using testing::CellsShow;
using testing::CellUntouched;
using testing::PaintBackdrop;

// A machine on the start-up text screen, with a scripted host.
class TextScreenTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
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
  testing::FakeHost host;
  Machine machine{host};
};

}  // namespace quorvane
