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

  // The video worker (video_worker.js) encodes the stretch; the program goes
  // on once it has, or stops when the render is cancelled.
  quorvane_page_video_stretch: function(picture, width, height, frames, changed, samples,
                                        sampleCount) {
    return Asyncify.handleAsync(function() {
      return Module['quorvaneVideo'].stretch(
          HEAPU8.subarray(picture, picture + width * height * 4), width, height, frames,
          changed !== 0, HEAP16.subarray(samples >> 1, (samples >> 1) + sampleCount));
    });
  },

  quorvane_page_console_line: function(text) {
    var program = Module['quorvaneProgram'];
    if (program) program.consoleLine(UTF8ToString(text));
  },
});
