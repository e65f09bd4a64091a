// "Save as video" on the page, in headless Chromium: a desktop recording
// opened by a link and rendered by the page decodes with ffmpeg as VP9 and
// Opus at 960 x 720 and 70.086 frames a second, has as many frames as the
// desktop's lossless render of the same run, its frames within a mean error
// of 6 levels of the desktop's, and its beeps where the desktop's are. A
// cancelled render saves nothing; without WebCodecs the button says so and
// is off.
//
// Usage: node video_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { deflateRawSync } from 'node:zlib';

import { check, Player, runPageTest, sleep } from './page_kit.mjs';
import { serveFolder } from './static_server.mjs';
import { findOnPath } from './webdriver.mjs';

const kWholeRunMs = 240000;
const kMeanError = 6;
const kWidth = 960;
const kHeight = 720;
const kEveryNthFrame = 7;    // the frames compared
const kBeepShiftMs = 15;     // a beep's start may move by the sound codec's frame
const kSampleRate = 48000;

// Up at the dialogue's prompt beeps, here twice.
const kDesktopScript = `clock 10:00:00.00
clock-step 3
key space
wait
key up
wait 40
key up
wait 40
type n
key enter
wait 2
key space
wait
key space
wait 30
key x
wait 60
key a
wait 20
key x
wait 60
key q
wait
`;

function ffmpeg(args, maxBuffer = 512 * 1024 * 1024) {
  return execFileSync('ffmpeg', ['-v', 'error', ...args], { maxBuffer });
}

function probe(file) {
  const out = execFileSync('ffprobe', ['-v', 'error', '-count_frames', '-show_entries',
    'stream=codec_name,width,height,r_frame_rate,nb_read_frames,sample_rate', '-of', 'json', file]);
  return JSON.parse(out).streams;
}

// Every nth frame as RGB bytes.
function framesOf(file) {
  const raw = ffmpeg(['-i', file, '-vf', `select=not(mod(n\\,${kEveryNthFrame}))`, '-vsync', '0',
                      '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-']);
  const size = kWidth * kHeight * 3;
  const frames = [];
  for (let at = 0; at + size <= raw.length; at += size) frames.push(raw.subarray(at, at + size));
  return frames;
}

// Where each beep starts, in ms: a loud sample after a tenth of a second of quiet.
function beepsOf(file) {
  const raw = ffmpeg(['-i', file, '-vn', '-ac', '1', '-ar', String(kSampleRate), '-f', 's16le', '-']);
  const samples = new Int16Array(raw.buffer, raw.byteOffset, raw.length / 2);
  const starts = [];
  let quiet = kSampleRate;
  for (let i = 0; i < samples.length; i++) {
    if (Math.abs(samples[i]) > 1000) {
      if (quiet >= kSampleRate / 10) starts.push((i * 1000) / kSampleRate);
      quiet = 0;
    } else {
      quiet++;
    }
  }
  return starts;
}

async function download(folder, pattern, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const found = existsSync(folder) ? readdirSync(folder).find((f) => pattern.test(f)) : null;
    if (found) return path.join(folder, found);
    if (Date.now() > deadline) return null;
    await sleep(100);
  }
}

runPageTest('video_in_browser', kWholeRunMs, async ({ page, quorvane, pictures, folder, startBrowser }) => {
  check(findOnPath('ffmpeg') && findOnPath('ffprobe'), 'ffmpeg and ffprobe must be on PATH');
  const scriptFile = path.join(folder, 'desktop.script');
  const recording = path.join(folder, 'recording.script');
  writeFileSync(scriptFile, kDesktopScript);
  try {
    execFileSync(quorvane, ['--headless', '--script', scriptFile, '--record', recording],
                 { cwd: pictures, stdio: ['ignore', 'ignore', 'inherit'] });
  } catch (error) {
    if (error.status !== 3) throw error;
  }
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser());
    const { browser } = player;
    const downloads = path.join(folder, 'downloads');
    await browser.downloadInto(downloads);
    const data = deflateRawSync(readFileSync(recording)).toString('base64url');
    await player.load(`${server.url}#run=${data}`);
    await browser.waitFor('the run to be played',
                          'const h = Module.quorvaneHost; return h.waitingForKey && h.screenShown;', 60000);

    // A cancelled render saves nothing.
    await browser.run(`document.getElementById('save-video').click();
                       document.getElementById('cancel-video').click();`);
    const cancelled = await player.host('({state: Module.quorvaneVideoState, message: ' +
                                        'document.getElementById("run-message").textContent, ' +
                                        'bar: document.getElementById("video").hidden})');
    check(!cancelled.state.rendering && /cancelled/.test(cancelled.message) && cancelled.bar,
          `after Cancel the page shows ${JSON.stringify(cancelled)}`);

    // The run as the page has it: the video is of this script.
    const script = await player.host('runs.runText()');
    const pageScript = path.join(folder, 'page.script');
    writeFileSync(pageScript, script);
    await browser.click('#save-video');
    await browser.waitFor('the progress bar', 'return !document.getElementById("video").hidden || ' +
                          '!Module.quorvaneVideoState.rendering;', 5000);
    const video = await download(downloads, /^quorvane-run-\d{8}-\d{6}\.webm$/, 120000);
    check(video, `no video was saved: ${await player.host('document.getElementById("run-message").textContent')}`);
    const videos = readdirSync(downloads).filter((f) => f.endsWith('.webm'));
    check(videos.length === 1, `the downloads hold ${videos}: the cancelled render saved one too`);
    const state = await player.host('Module.quorvaneVideoState');

    const reference = path.join(folder, 'reference.mkv');
    execFileSync(quorvane, ['--replay', pageScript, '--video', reference],
                 { cwd: pictures, stdio: ['ignore', 'ignore', 'inherit'] });
    const [videoStream, soundStream] = probe(video);
    const wanted = probe(reference)[0];
    check(videoStream.codec_name === 'vp9' && soundStream.codec_name === 'opus' &&
            videoStream.width === kWidth && videoStream.height === kHeight &&
            videoStream.r_frame_rate === wanted.r_frame_rate,
          `the video holds ${JSON.stringify([videoStream, soundStream])}`);
    check(Number(videoStream.nb_read_frames) === Number(wanted.nb_read_frames),
          `the video has ${videoStream.nb_read_frames} frames, the desktop's ${wanted.nb_read_frames}`);

    const got = framesOf(video);
    const want = framesOf(reference);
    check(got.length === want.length, `${got.length} frames compared against ${want.length}`);
    let worst = 0;
    let total = 0;
    for (let f = 0; f < got.length; f++) {
      let sum = 0;
      for (let i = 0; i < got[f].length; i++) sum += Math.abs(got[f][i] - want[f][i]);
      const mean = sum / got[f].length;
      worst = Math.max(worst, mean);
      total += mean;
      check(mean <= kMeanError, `frame ${f * kEveryNthFrame} is ${mean.toFixed(2)} levels off on average`);
    }

    const beeps = beepsOf(video);
    const wantedBeeps = beepsOf(reference);
    check(wantedBeeps.length >= 2, `the desktop's render has ${wantedBeeps.length} beeps`);
    check(beeps.length === wantedBeeps.length &&
            beeps.every((t, i) => Math.abs(t - wantedBeeps[i]) <= kBeepShiftMs),
          `the beeps start at ${beeps.map((t) => t.toFixed(1))} ms, the desktop's at ` +
            `${wantedBeeps.map((t) => t.toFixed(1))} ms`);
    console.log(`video: ${videoStream.nb_read_frames} frames of VP9 ${kWidth} x ${kHeight} and Opus, ` +
                `rendered at ${(state.frames / state.seconds).toFixed(0)} frames a second; mean error ` +
                `${(total / got.length).toFixed(2)} levels (worst frame ${worst.toFixed(2)}); ` +
                `${beeps.length} beeps where the desktop's are`);

    // Without WebCodecs the button is off and says why.
    await browser.beforeEachPage('delete window.VideoEncoder; delete window.AudioEncoder;');
    await player.load(server.url);
    const off = await player.host('({disabled: document.getElementById("save-video").disabled, ' +
                                  'text: document.getElementById("save-video").textContent})');
    check(off.disabled && /no WebCodecs/.test(off.text), `without WebCodecs the button is ${JSON.stringify(off)}`);
    console.log('video: a cancelled render saves nothing; without WebCodecs the button is off');
  } finally {
    server.close();
  }
});
