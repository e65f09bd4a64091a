// The program in a browser page: the same run as on the desktop, on the web
// host. When it ends the page says so and offers to start it again.
#include <exception>

#include "game/run_program.h"
#include "machine/machine.h"
#include "machine/program_end.h"
#include "machine/web/page_calls.h"
#include "machine/web/web_host.h"

int main() {
  quorvane::WebHost host;
  quorvane::Machine machine(host);
  try {
    quorvane::RunProgram(machine);
  } catch (const quorvane::ProgramEnd& end) {
    quorvane_page_program_ended(end.exitStatus);
  } catch (const std::exception& error) {
    quorvane_page_program_failed(error.what());
  }
  return 0;
}
