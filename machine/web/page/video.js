// "Save as video": the run so far (or the opened one, and what was played on
// from it) rendered to a WebM file by video_worker.js, faster than real time
// and without showing it, with a progress bar and a way to cancel.
'use strict';

(function() {
  const button = document.getElementById('save-video');
  const bar = document.getElementById('video-progress');
  const cancel = document.getElementById('cancel-video');
  const shown = document.getElementById('video');
  const canEncode = typeof VideoEncoder === 'function' && typeof AudioEncoder === 'function' &&
                    typeof VideoFrame === 'function' && typeof Worker === 'function';
  if (!canEncode) {
    button.disabled = true;
    button.textContent = 'Save as video (this browser has no WebCodecs)';
    return;
  }

  let worker = null;
  function stop() {
    if (worker) worker.terminate();
    worker = null;
    shown.hidden = true;
    button.disabled = false;
  }

  // What the last render did, for a reader of the page (and its tests).
  Module.quorvaneVideoState = {rendering: false, frames: 0, seconds: 0, failure: null};
  const state = Module.quorvaneVideoState;

  button.addEventListener('click', function() {
    button.blur();
    if (worker) return;
    const script = runs.runText();
    if (!script) {
      runs.say('There is no run to make a video of yet.');
      return;
    }
    const name = runs.fileName('.webm');
    worker = new Worker('video_worker.js');
    state.rendering = true;
    button.disabled = true;
    bar.value = 0;
    shown.hidden = false;
    runs.say('');
    worker.onmessage = function(event) {
      const message = event.data;
      if ('progress' in message) {
        bar.value = message.progress;
      } else if (message.done) {
        stop();
        state.rendering = false;
        state.frames = message.done.frames;
        state.seconds = message.done.seconds;
        runs.download(new Blob([message.done.buffer], {type: 'video/webm'}), name);
        runs.say('The video is saved: ' + state.frames + ' frames in ' +
                 state.seconds.toFixed(1) + ' s.');
      } else if (message.failed) {
        stop();
        state.rendering = false;
        state.failure = message.failed;
        runs.say('The video could not be made: ' + message.failed);
      }
    };
    worker.onerror = function(event) {
      stop();
      state.rendering = false;
      state.failure = event.message;
      runs.say('The video could not be made: ' + event.message);
    };
    worker.postMessage({script: script});
  });

  cancel.addEventListener('click', function() {
    stop();
    state.rendering = false;
    runs.say('The video was cancelled.');
  });
})();
