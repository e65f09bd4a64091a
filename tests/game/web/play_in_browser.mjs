// Plays the web page in headless Chromium as a player would: types through the
// splash, the cheat dialogue with a code and the controls box, plays a few
// seconds, quits and leaves the closing screen. The canvas must show, pixel for
// pixel after scaling, what the headless program shows at the same moments;
// play must run at 70 frames a second. Then the page is started again, and a
// page whose splash picture is broken must leave its message readable.
//
// Usage: node play_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { readPng } from './png.mjs';
import { serveFolder } from './static_server.mjs';
import { Browser, findOnPath } from './webdriver.mjs';

const kWholeRunMs = 240000;
const kTitle = 'Quorvane v1.2 BETA 201202';
const kFramesPerSecond = 70.086;
const kRateTolerance = 0.03;

// A key as WebDriver types it and as a headless script names it.
const kSpace = { typed: ' ', named: 'space' };
const kEnter = { typed: '\uE007', named: 'enter' };
const kUp = { typed: '\uE013', named: 'up' };
const text = (t) => [...t].map((c) => ({ typed: c, text: c }));

// The road to the controls box. Each step is typed once the program has taken
// every earlier key and waits for the next; a snap compares the screen there.
const kSteps = [
  { snap: 'splash', keys: [kSpace] },
  { keys: [kUp, ...text('y'), kEnter] },  // Up at a prompt only beeps
  { keys: [...text('glimmerpath42'), kEnter] },
  { keys: [...text('n'), kEnter] },
  { keys: [kSpace] },  // "Press anykey to load graphics... "
  { snap: 'controls', keys: [] },
];

// The same keys as a script for the headless program: each batch is queued
// at one poll and taken one a poll.
function HeadlessScript() {
  const lines = [];
  for (const step of kSteps) {
    if (step.snap) lines.push(`snap ${step.snap}`);
    for (const key of step.keys) lines.push(key.named ? `key ${key.named}` : `type ${key.text}`);
    if (step.keys.length) lines.push(`wait ${step.keys.length}`);
  }
  return lines.join('\n') + '\n';
}

function fail(message) {
  throw new Error(message);
}

function check(condition, message) {
  if (!condition) fail(message);
}

// The canvas, in a picture of the page, against the headless snapshot. Each
// screen pixel is shown as a block of about 2.5 x 3 page pixels at the canvas's
// place on the page; the page pixel under the block's centre must have the
// pixel's colour, and no page pixel inside the canvas may show a colour that
// the screen does not have, as blurring between neighbours would.
function ComparePictures(name, pagePng, place, expectedPng) {
  const page = readPng(pagePng);
  const expected = readPng(expectedPng);
  check(expected.width === 320 && expected.height === 200, `${name}: snapshot is not 320 x 200`);
  check(place.ratio === 1, `${name}: the page has ${place.ratio} device pixels to a CSS pixel`);
  check(Math.abs(place.width / place.height - 4 / 3) < 0.002,
        `${name}: canvas is ${place.width} x ${place.height}, not 4:3`);
  check(place.width >= 800, `${name}: canvas is ${place.width} wide, not scaled to the page`);
  const sx = place.width / 320;
  const sy = place.height / 200;
  const colours = new Set();
  for (let y = 0; y < 200; y++) {
    for (let x = 0; x < 320; x++) {
      const want = expected.rgb(x, y);
      colours.add(want.join());
      const px = Math.floor(place.left + (x + 0.5) * sx);
      const py = Math.floor(place.top + (y + 0.5) * sy);
      const got = page.rgb(px, py);
      if (got.join() !== want.join()) {
        fail(`${name}: first difference at (${x}, ${y}): canvas shows rgb(${got}), ` +
             `headless screen has index ${expected.index(x, y)} = rgb(${want})`);
      }
    }
  }
  for (let py = Math.ceil(place.top); py < Math.floor(place.top + place.height); py++) {
    for (let px = Math.ceil(place.left); px < Math.floor(place.left + place.width); px++) {
      const got = page.rgb(px, py);
      if (!colours.has(got.join())) {
        fail(`${name}: page pixel (${px}, ${py}) inside the canvas shows rgb(${got}), ` +
             'a colour that the screen does not have');
      }
    }
  }
  console.log(`${name}: canvas ${place.width.toFixed(1)} x ${place.height.toFixed(1)} ` +
              'matches the headless screen');
}

class Player {
  constructor(browser) {
    this.browser = browser;
    this.typed = 0;
  }

  host(expression) {
    return this.browser.run(`return (${expression});`);
  }

  // The program has taken every key typed so far, waits for another, and the
  // canvas shows its screen.
  settle(what) {
    return this.browser.waitFor(
      what,
      'const h = window.Module && Module.quorvaneHost; ' +
        'return !!h && h.keysTaken === arguments[0] && h.waitingForKey && ' +
        '(h.screenShown || document.getElementById("screen").hidden);',
      20000,
      this.typed,
    );
  }

  async type(keys) {
    if (keys.length === 0) return;
    await this.browser.type(keys.map((k) => k.typed));
    this.typed += keys.length;
  }

  async load(url) {
    this.typed = 0;
    await this.browser.go(url);
    await this.browser.waitFor('the page to load', 'return !!(window.Module && Module.quorvaneHost);');
  }
}

function FrameFigures(times) {
  const gaps = [];
  for (let i = 1; i < times.length; i++) gaps.push(times[i] - times[i - 1]);
  const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
  const spread = Math.sqrt(gaps.reduce((a, b) => a + (b - mean) ** 2, 0) / gaps.length);
  return {
    frames: gaps.length,
    rate: 1000 / mean,
    meanMs: mean,
    sdMs: spread,
    minMs: Math.min(...gaps),
    maxMs: Math.max(...gaps),
  };
}

async function PlayThrough(player, snaps, pageUrl) {
  const { browser } = player;
  await player.load(pageUrl);
  for (const step of kSteps) {
    await player.settle(`the program to wait after ${player.typed} keys`);
    if (player.typed === 0) {
      const startup = await player.host('document.getElementById("startup-text").textContent');
      check(startup.startsWith(kTitle), `the text screen began with "${startup}", not the title`);
    }
    if (step.snap) {
      const place = await player.host(`(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height,
                 ratio: window.devicePixelRatio };
      })()`);
      ComparePictures(step.snap, await browser.picture(), place,
                      readFileSync(path.join(snaps, `${step.snap}.png`)));
    }
    await player.type(step.keys);
  }
  const sounds = await player.host('[Module.quorvaneHost.beeps, Module.quorvaneHost.tones]');
  check(sounds[0] === 1 && sounds[1] === 1, `Up at the prompt gave ${sounds} beeps and tones`);

  // Play: the key at the controls box starts the frames; a and z move the craft.
  await player.type([kSpace]);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const first = await player.host('Module.quorvaneHost.frameTimes.length');
  for (const key of 'aaazzzaaaz') {
    await player.type(text(key));
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  const times = await player.host(`Module.quorvaneHost.frameTimes.slice(${first})`);
  const figures = FrameFigures(times);
  console.log(`play: ${figures.frames} frames at ${figures.rate.toFixed(3)} per second; ` +
              `gap mean ${figures.meanMs.toFixed(3)} ms, sd ${figures.sdMs.toFixed(3)} ms, ` +
              `min ${figures.minMs.toFixed(3)} ms, max ${figures.maxMs.toFixed(3)} ms`);
  check(figures.frames >= 150, `only ${figures.frames} frames in 3 s of play`);
  check(Math.abs(figures.rate / kFramesPerSecond - 1) <= kRateTolerance,
        `frames ran at ${figures.rate.toFixed(2)} per second, not ${kFramesPerSecond}`);

  await player.type(text('xq'));
  await player.settle('the closing screen');
  await player.type([kSpace]);
  await browser.waitFor('the program to end', 'return Module.quorvaneHost.ended;');
  const end = await player.host(`({
    status: Module.quorvaneHost.exitStatus,
    notice: document.getElementById('ended').hidden ? '' : document.getElementById('ended').textContent,
    canvasHidden: document.getElementById('screen').hidden,
    textShown: !document.getElementById('startup-text').hidden,
    text: document.getElementById('startup-text').textContent,
    foreign: performance.getEntriesByType('resource').map((r) => r.name)
        .filter((n) => !n.startsWith(location.origin + '/')),
  })`);
  check(end.status === 0, `the program ended with status ${end.status}`);
  check(end.notice.includes('Quorvane has ended.') && end.notice.includes('Start again'),
        `the page says "${end.notice}" at the end`);
  check(end.canvasHidden && end.textShown && end.text === '',
        'the end did not give back a cleared text screen');
  check(end.foreign.length === 0, `the page fetched ${end.foreign}`);

  // Start again: the same page runs anew from its title line.
  await browser.click('#restart');
  await browser.waitFor('the page to start again',
                        'return !!(window.Module && Module.quorvaneHost && ' +
                          'Module.quorvaneHost.waitingForKey && Module.quorvaneHost.keysTaken === 0);');
  console.log('play: the page ended, said so and started again');
}

// The page with its data package altered so that main.gif does not begin
// with the GIF87a signature: the program must stop before the first picture
// with its message still readable on the text screen.
async function BrokenSplash(player, page) {
  const script = readFileSync(path.join(page, 'quorvane.js'), 'latin1');
  const entry = script.match(/"filename":\s*"\/main\.gif",\s*"start":\s*(\d+)/);
  check(entry, 'quorvane.js does not list main.gif in its data package');
  const data = Buffer.from(readFileSync(path.join(page, 'quorvane.data')));
  data.write('NOTGIF', Number(entry[1]), 'latin1');
  const server = await serveFolder(page, { '/quorvane.data': data });
  try {
    await player.load(server.url);
    await player.browser.waitFor('the program to stop', 'return Module.quorvaneHost.ended;');
    const seen = await player.host(`({
      text: document.getElementById('startup-text').textContent,
      textShown: !document.getElementById('startup-text').hidden,
      notice: document.getElementById('ended').textContent,
    })`);
    check(seen.textShown && seen.text === `${kTitle}\nNot a GIF87a file.\n`,
          `the text screen reads ${JSON.stringify(seen.text)} after the stop`);
    check(seen.notice.includes('Quorvane has ended.'), `the page says "${seen.notice}"`);
    console.log('broken splash: the stop left its message on the text screen');
  } finally {
    server.close();
  }
}

async function Main() {
  const { values } = parseArgs({
    options: { page: { type: 'string' }, quorvane: { type: 'string' }, pictures: { type: 'string' } },
  });
  check(values.page && values.quorvane && values.pictures,
        'usage: play_in_browser.mjs --page DIR --quorvane FILE --pictures DIR');
  const page = path.resolve(values.page);
  const quorvane = path.resolve(values.quorvane);
  const pictures = path.resolve(values.pictures);
  const chromium = findOnPath('chromium');
  const chromedriver = findOnPath('chromedriver');
  check(chromium && chromedriver, 'chromium and chromedriver must be on PATH');

  const work = mkdtempSync(path.join(tmpdir(), 'quorvane-browser-'));
  let server = null;
  try {
    const scriptFile = path.join(work, 'to-controls.txt');
    writeFileSync(scriptFile, HeadlessScript());
    try {
      execFileSync(quorvane, ['--headless', '--script', scriptFile, '--snap-dir', work], {
        cwd: pictures,
        stdio: ['ignore', 'ignore', 'inherit'],
        timeout: 60000,
      });
    } catch (error) {
      // The script ends while the program waits at the controls box.
      if (error.status !== 3) throw error;
    }
    server = await serveFolder(page);
    browser = await Browser.start({ chromium, chromedriver });
    const player = new Player(browser);
    await PlayThrough(player, work, server.url);
    await BrokenSplash(player, page);
  } finally {
    if (browser) await browser.close();
    if (server) server.close();
    rmSync(work, { recursive: true, force: true });
  }
}

let browser = null;
const watchdog = setTimeout(() => {
  console.error(`play_in_browser: still running after ${kWholeRunMs / 1000} s; stopped`);
  if (browser) browser.kill();
  process.exit(1);
}, kWholeRunMs);
Main().then(
  () => {
    clearTimeout(watchdog);
    console.log('play_in_browser: passed');
  },
  (error) => {
    clearTimeout(watchdog);
    console.error(`play_in_browser: ${error.message}`);
    process.exitCode = 1;
  },
);
