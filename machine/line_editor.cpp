#include "machine/line_editor.h"

#include <cstdint>
#include <vector>

#include "machine/console_output.h"
#include "machine/edit_key.h"
#include "machine/keyboard.h"
#include "machine/program_end.h"
#include "machine/text_cells.h"

namespace quorvane {
namespace {

struct Cell {
  int row;
  int column;
};

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The text being typed and the cell that each of its characters occupies. The
// cells run on from the cursor by the character rule, so the text may wrap onto
// later rows, and a wrap on the last window row scrolls the rows above.
class LineEditor {
 public:
  explicit LineEditor(Machine& machine) : machine_(machine), console_(machine.console) {
    console_.editingLine = true;
    console_.insertMode = false;
    if (console_.column > console_.columns) NewLine(machine_);
    cells_.push_back({console_.row, console_.column});
  }
  ~LineEditor() { console_.editingLine = false; }
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  std::string Run() {
    for (;;) {
      ToggleMark();
      const KeyStroke key = WaitForKeyStroke(machine_);
      ToggleMark();
      const EditAction action = EditActionOf(key);
      if (action == EditAction::kEnter) {
        NewLine(machine_);
        return text_;
      }
      if (action == EditAction::kBreak) {
        PlaceCursor(text_.size());
        BreakProgram(machine_);
      }
      Apply(action, key.character);
      PlaceCursor(cursor_);
    }
  }

 private:
  void Apply(EditAction action, std::uint8_t character) {
    switch (action) {
      case EditAction::kType:
        Put(static_cast<char>(character));
        break;
      case EditAction::kBackspace:
        if (cursor_ == 0) {
          Erase(0);
        } else {
          Erase(--cursor_);
        }
        break;
      case EditAction::kDelete:
        Erase(cursor_);
        break;
      case EditAction::kLeft:
        if (cursor_ > 0) --cursor_;
        break;
      case EditAction::kRight:
        if (cursor_ < text_.size()) {
          ++cursor_;
        } else {
          Put(' ');
        }
        break;
      case EditAction::kWordLeft:
        MoveToPreviousWord();
        break;
      case EditAction::kWordRight:
        while (cursor_ < text_.size() && IsWordCharacter(text_[cursor_])) ++cursor_;
        while (cursor_ < text_.size() && !IsWordCharacter(text_[cursor_])) ++cursor_;
        break;
      case EditAction::kHome:
        cursor_ = 0;
        break;
      case EditAction::kEnd:
        cursor_ = text_.size();
        break;
      case EditAction::kDeleteToEnd:
        Truncate(cursor_);
        break;
      case EditAction::kDeleteAll:
        Truncate(0);
        cursor_ = 0;
        break;
      case EditAction::kTab:
        do {
          if (!Put(' ')) break;
        } while (cursor_ % 8 != 0);
        break;
      case EditAction::kToggleInsert:
        console_.insertMode = !console_.insertMode;
        break;
      case EditAction::kBeep:
        machine_.host.Beep();
        break;
      case EditAction::kEnter:
      case EditAction::kBreak:
      case EditAction::kNothing:
        break;
    }
  }

  // Types one character at the cursor; false, with a beep, when the text is full.
  bool Put(char character) {
    const bool grows = console_.insertMode || cursor_ == text_.size();
    if (grows && text_.size() == kMaxLineLength) {
      machine_.host.Beep();
      return false;
    }
    if (!grows) {
      text_[cursor_] = character;
      Redraw(cursor_, cursor_ + 1);
    } else {
      // Drawn before the cell behind the text is laid out, so that a new line
      // this makes follows the character on the start-up screen too.
      text_.insert(cursor_, 1, character);
      Redraw(cursor_, text_.size());
      LayOutThrough(text_.size());
    }
    ++cursor_;
    return true;
  }

  void Erase(std::size_t index) {
    if (index >= text_.size()) return;
    const std::size_t oldSize = text_.size();
    text_.erase(index, 1);
    Redraw(index, oldSize);
  }

  void Truncate(std::size_t size) {
    const std::size_t oldSize = text_.size();
    text_.resize(size);
    Redraw(size, oldSize);
  }

  void MoveToPreviousWord() {
    std::size_t index = cursor_;
    while (index > 0 && !IsWordCharacter(text_[index - 1])) --index;
    if (index == 0) return;  // no word before the cursor: it stays
    while (index > 0 && IsWordCharacter(text_[index - 1])) --index;
    cursor_ = index;
  }

  // Draws the characters from..to-1; places past the end of the text are blanked.
  void Redraw(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const char character = i < text_.size() ? text_[i] : ' ';
      DrawCell(machine_, cells_[i].row, cells_[i].column, static_cast<std::uint8_t>(character));
    }
  }

  // Gives the characters up to index cells, making new lines where the row
  // ends; when that scrolls the window, the cells in it move up with it.
  void LayOutThrough(std::size_t index) {
    while (cells_.size() <= index) {
      const Cell last = cells_.back();
      if (last.column < console_.columns) {
        cells_.push_back({last.row, last.column + 1});
        continue;
      }
      console_.row = last.row;
      const bool scrolls = last.row >= console_.WindowBottom();
      NewLine(machine_);
      if (scrolls) {
        for (Cell& cell : cells_) {
          if (cell.row <= console_.WindowBottom()) --cell.row;
        }
      }
      cells_.push_back({console_.row, console_.column});
    }
  }

  void PlaceCursor(std::size_t index) {
    LayOutThrough(index);
    console_.row = cells_[index].row;
    console_.column = cells_[index].column;
  }

  // The cursor's mark on the graphics screen: the whole cell in overwrite mode,
  // its lower half in insert mode. A second call takes it away.
  void ToggleMark() {
    if (!machine_.screen.graphicsMode) return;
    const Cell& cell = cells_[cursor_];
    XorCellRows(machine_.screen, cell.row, cell.column, console_.insertMode ? 4 : 0);
  }

  Machine& machine_;
  ConsoleState& console_;
  std::string text_;
  std::size_t cursor_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace

std::string EditLine(Machine& machine) {
  return LineEditor(machine).Run();
}

}  // namespace quorvane
