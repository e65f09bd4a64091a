/*
 * Repeats prompt, line editing and parsing until the parser accepts a line; a refused line is
 * dropped whole and the prompt written again.
 */
#include "machine/line_input.h"

#include "machine/console.h"
#include "machine/console_output.h"
#include "machine/line_editor.h"
#include "machine/line_value.h"

namespace quorvane {

std::string InputLine(Machine& machine, std::string_view prompt) {
  for (;;) {
    WriteCharacters(machine, prompt);
    if (auto value = LineValue(EditLine(machine))) return *value;
    NewLine(machine);
    PrintLine(machine, "Redo from start");
  }
}

}  // namespace quorvane
