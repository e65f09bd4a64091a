// The page's side of the page's program: what it tells the page about the
// run that it plays (machine/web/page/runs.js and finish.js listen).
mergeInto(LibraryManager.library, {
  quorvane_page_run_refused: function(reason) {
    var runs = Module['quorvaneRuns'];
    if (runs) runs.refused(UTF8ToString(reason));
  },

  quorvane_page_waits_for_key: function(editingLine) {
    var program = Module['quorvaneProgram'];
    if (program) program.waitsForKey(editingLine !== 0);
  },

  quorvane_page_console_line: function(text) {
    var program = Module['quorvaneProgram'];
    if (program) program.consoleLine(UTF8ToString(text));
  },
});
