#pragma once

namespace quorvane {

// The text console's state: a grid of character cells with a cursor, on the
// start-up text screen or on the graphics screen.
struct ConsoleState {
  int row = 1;     // counted from 1
  int column = 1;  // counted from 1; may stand one past the last column
  int columns = 80;
  int rows = 25;
  bool insertMode = false;
  bool editingLine = false;    // the line editor has the keys: a host may offer what suits typing
  bool wroteToScreen = false;  // anything shown since start: the end restores the display

  // The last row that scrolls; the grid's last row lies below the window.
  int WindowBottom() const { return rows - 1; }
};

}  // namespace quorvane
