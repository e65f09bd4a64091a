#include "game/web/page_report_host.h"

#include "game/web/program_page_calls.h"
#include "game/web/screen_text.h"
#include "machine/text_cells.h"

namespace quorvane {
namespace {

constexpr int kQuestionRows = 3;  // how far above a prompt its question is looked for
constexpr const char* kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* kBox = "|+- ";

}  // namespace

void PageReportHost::AttachScreen(const Screen& screen) {
  screen_ = &screen;
  inner_.AttachScreen(screen);
}

std::vector<KeyStroke> PageReportHost::PollKeyboard(bool keysWaiting) {
  std::vector<KeyStroke> keys = inner_.PollKeyboard(keysWaiting);
  ReportLine();
  return keys;
}

void PageReportHost::AwaitKeyboard() {
  ReportLine();
  quorvane_page_waits_for_key(console_ && console_->editingLine ? 1 : 0);
  inner_.AwaitKeyboard();
}

// The console's line is the one the cursor stands on, or the one just ended
// when the cursor has gone on to the start of the next (as after the score).
// At a prompt of the line editor it comes after its question: the nearest row
// above that holds a letter or digit, without the box drawn around it. The
// start-up text screen is text on the page already; on the graphics screen
// the line is read back from the picture.
void PageReportHost::ReportLine() {
  if (!screen_ || !console_ || !screen_->graphicsMode) return;
  int row = console_->row;
  if (row < 1 || row > kTextRows) return;
  if (!console_->editingLine && console_->column == 1 && row > 1) --row;
  std::string line = TextRowOnScreen(*screen_, row);
  if (console_->editingLine) {
    for (int above = row - 1; above >= 1 && above >= row - kQuestionRows; --above) {
      const std::string question = TextRowOnScreen(*screen_, above);
      if (question.find_first_of(kLettersAndDigits) == std::string::npos) continue;
      const auto first = question.find_first_not_of(kBox);
      line = question.substr(first, question.find_last_not_of(kBox) - first + 1) + " " + line;
      break;
    }
  }
  if (line == line_) return;
  line_ = line;
  quorvane_page_console_line(line_.c_str());
}

}  // namespace quorvane
