#pragma once

#include "machine/key_stroke.h"

namespace quorvane {

// What a key does while InputLine edits a line.
enum class EditAction {
  kType,  // the key's character goes into the text
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kWordLeft,
  kWordRight,
  kHome,
  kEnd,
  kDeleteToEnd,
  kDeleteAll,
  kTab,
  kToggleInsert,
  kEnter,
  kBreak,
  kBeep,
  kNothing,
};

EditAction EditActionOf(KeyStroke key);

}  // namespace quorvane
