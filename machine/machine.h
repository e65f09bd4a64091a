#pragma once

#include "machine/console_state.h"
#include "machine/host.h"
#include "machine/random_generator.h"
#include "machine/screen.h"
#include "machine/type_ahead.h"

namespace quorvane {

// The machine the game is written against: display, console, keyboard buffer
// and random generator, reaching the platform only through its host.
struct Machine {
  explicit Machine(Host& host) : host(host) { host.AttachScreen(screen); }
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Host& host;
  Screen screen;
  ConsoleState console;
  TypeAhead typeAhead;
  RandomGenerator random;
};

}  // namespace quorvane
