// The page around the program: hands its elements to the web host, shows how
// loading goes and, when the program has ended, offers to start it again.
'use strict';

var Module = {
  quorvanePage: {
    canvas: document.getElementById('screen'),
    startupText: document.getElementById('startup-text'),
  },
  // Loading news while the program's files arrive; the keys once it runs.
  setStatus: function(text) {
    document.getElementById('status').textContent = text || 'Keys: a up, z down, x fire, q quit';
  },
  quorvaneEnded: function(message) {
    document.getElementById('status').hidden = true;
    document.getElementById('ended-message').textContent = message;
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  },
  onAbort: function(what) {
    Module.quorvaneEnded('Quorvane could not run: ' + what);
  },
};

document.getElementById('restart').addEventListener('click', function() {
  window.location.reload();
});
