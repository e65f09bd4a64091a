// Renders a run to a WebM video away from the page. The page's program runs
// here a second time, without a window and without pacing
// (quorvane_render_video): it hands over each stretch of the run as its
// frames (960 x 720, scaled sharp) and its sound (the beeps), which the
// browser's WebCodecs encode as VP9 and Opus and webm-muxer puts into a WebM
// file. The page (video.js) sends the script and gets progress and the file.
'use strict';

// The display's rate: 70086 frames every 1000 s; frame n begins at n of them.
const kFramesPerSecond = 70.086;
const frameStart = (frame) => Math.round(frame * 1e9 / 70086);  // microseconds
const kSampleRate = 48000;
const kQueued = 8;           // frames waiting in the encoder at the most
const kKeyFrameEvery = 140;  // two seconds
const kVideoCodec = 'vp09.00.31.08';

self.Module = {
  noInitialRun: true,
  print: function() {},
  printErr: function(text) { console.log(text); },
};
const loaded = new Promise(function(resolve) { Module.onRuntimeInitialized = resolve; });
importScripts('webm-muxer.js', 'quorvane.js');

// Resolves once the encoder has taken a frame off its queue.
function dequeued(encoder) {
  return new Promise(function(resolve) {
    encoder.addEventListener('dequeue', resolve, {once: true});
  });
}

async function render(script) {
  const total = Module.ccall('quorvane_render_video', 'number', ['string', 'number'], [script, 1]);
  if (total < 0) throw new Error('the run is not a run');
  const muxer = new WebMMuxer.Muxer({
    target: new WebMMuxer.ArrayBufferTarget(),
    video: {codec: 'V_VP9', width: 960, height: 720, frameRate: kFramesPerSecond},
    audio: {codec: 'A_OPUS', sampleRate: kSampleRate, numberOfChannels: 1},
  });
  let failure = null;
  const video = new VideoEncoder({
    output: function(chunk, meta) { muxer.addVideoChunk(chunk, meta); },
    error: function(error) { failure = error; },
  });
  video.configure({codec: kVideoCodec, width: 960, height: 720, bitrate: 6000000,
                   framerate: kFramesPerSecond});
  const audio = new AudioEncoder({
    output: function(chunk, meta) { muxer.addAudioChunk(chunk, meta); },
    error: function(error) { failure = error; },
  });
  audio.configure({codec: 'opus', sampleRate: kSampleRate, numberOfChannels: 1, bitrate: 64000});

  let frame = 0;
  let samplesTaken = 0;
  let picture = null;
  let reported = 0;
  const began = performance.now();
  Module.quorvaneVideo = {
    stretch: async function(pixels, width, height, frames, changed, samples) {
      if (failure) throw failure;
      if (changed) picture = new Uint8Array(pixels);  // 0x00RRGGBB words: B, G, R, X bytes
      for (let i = 0; i < frames; i++, frame++) {
        const image = new VideoFrame(picture, {
          format: 'BGRX', codedWidth: width, codedHeight: height,
          timestamp: frameStart(frame), duration: frameStart(frame + 1) - frameStart(frame),
        });
        video.encode(image, {keyFrame: frame % kKeyFrameEvery === 0});
        image.close();
        while (video.encodeQueueSize > kQueued) await dequeued(video);
      }
      if (samples.length > 0) {
        const sound = new AudioData({
          format: 's16', sampleRate: kSampleRate, numberOfChannels: 1,
          numberOfFrames: samples.length, timestamp: Math.round(samplesTaken * 1e6 / kSampleRate),
          data: new Int16Array(samples),
        });
        audio.encode(sound);
        sound.close();
        samplesTaken += samples.length;
      }
      if (frame - reported >= 35 || frame === total) {
        reported = frame;
        postMessage({progress: frame / Math.max(1, total)});
      }
      return 0;
    },
  };
  const frames = await Module.ccall('quorvane_render_video', 'number', ['string', 'number'],
                                    [script, 0], {async: true});
  await video.flush();
  await audio.flush();
  if (failure) throw failure;
  muxer.finalize();
  const seconds = (performance.now() - began) / 1000;
  return {frames: frames, seconds: seconds, buffer: muxer.target.buffer};
}

onmessage = function(event) {
  loaded.then(function() { return render(event.data.script); }).then(function(done) {
    postMessage({done: done}, [done.buffer]);
  }, function(error) {
    postMessage({failed: String(error && error.message || error)});
  });
};
