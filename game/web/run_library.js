// The page's side of the program's runs: what it tells the page about the
// run that the page gave it to play (machine/web/page/runs.js listens).
mergeInto(LibraryManager.library, {
  quorvane_page_run_refused: function(reason) {
    var runs = Module['quorvaneRuns'];
    if (runs) runs.refused(UTF8ToString(reason));
  },
});
