// Plays the web page in headless Chromium as a player would: types through the
// splash, the cheat dialogue with a code and the controls box, plays a few
// seconds, quits and leaves the closing screen. With the picture set to
// nearest, the canvas must show, pixel for pixel after scaling, what the
// headless program shows at the same moments; play must run at 70 frames a
// second; after the end the closing picture stays with an offer to play
// again. Then the page is started again with its setting remembered, goes to
// full screen and back, and leaves the browser's own keys to the browser while
// it takes the game's; a page whose splash picture is broken must leave its
// message readable. No file the page asks for is missing.
//
// Usage: node play_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import { readFileSync } from 'node:fs';
import path from 'node:path';

import {
  check, compareNearest, headlessSnaps, kEnter, kSpace, kTitle, kUp, Player, runPageTest,
  sleep, text,
} from './page_kit.mjs';
import { serveFolder } from './static_server.mjs';
import { Keys } from './webdriver.mjs';

const kWholeRunMs = 240000;
const kFramesPerSecond = 70.086;
const kRateTolerance = 0.03;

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

async function PlayThrough(player, snap, pageUrl) {
  const { browser } = player;
  await player.load(pageUrl);
  // The exact comparison is of nearest scaling; the sharp one has a test of its own.
  check((await player.place()).filter === 'sharp', 'the picture is not sharp by default');
  for (const step of kSteps) {
    await player.settle(`the program to wait after ${player.typed} keys`);
    if (player.typed === 0) {
      const startup = await player.host('document.getElementById("startup-text").textContent');
      check(startup.startsWith(kTitle), `the text screen began with "${startup}", not the title`);
      await player.chooseFilter('nearest');
    }
    if (step.snap) {
      const place = await player.place();
      check(place.width >= 800, `${step.snap}: canvas is ${place.width} wide, not scaled to the page`);
      compareNearest(step.snap, await browser.picture(), place, snap(step.snap));
    }
    await player.type(step.keys);
  }
  const sounds = await player.host('[Module.quorvaneHost.beeps, Module.quorvaneHost.tones]');
  check(sounds[0] === 1 && sounds[1] === 1, `Up at the prompt gave ${sounds} beeps and tones`);

  // Play: the key at the controls box starts the frames; a and z move the craft.
  await player.type([kSpace]);
  await sleep(500);
  const first = await player.host('Module.quorvaneHost.frameTimes.length');
  for (const key of 'aaazzzaaaz') {
    await player.type(text(key));
    await sleep(300);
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
  await player.ended();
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
  check(end.notice.includes('Quorvane has ended.') && end.notice.includes('Play again'),
        `the page says "${end.notice}" at the end`);
  check(!end.canvasHidden && !end.textShown && end.text === '',
        'the end did not keep the closing picture over a cleared text screen');
  check(end.foreign.length === 0, `the page fetched ${end.foreign}`);

  // Play again: the same page runs anew from its title line, with the
  // picture setting remembered.
  await player.startsAgain(() => browser.click('#restart'));
  await player.settle('the page to start again');
  check((await player.place()).filter === 'nearest', 'the picture setting was not remembered');
  console.log('play: the page ended, said so and started again');
}

// Alt+Enter, as in the window, and the page's button take the page to full
// screen and back; neither is a key for the program.
async function FullScreen(player) {
  const { browser } = player;
  const shown = () => player.host('!!document.fullscreenElement');
  await browser.type([[Keys.Alt, Keys.Enter]]);
  await browser.waitFor('full screen by Alt+Enter', 'return !!document.fullscreenElement;', 5000);
  await browser.type([[Keys.Alt, Keys.Enter]]);
  await browser.waitFor('the page back from full screen', 'return !document.fullscreenElement;', 5000);
  await browser.click('#fullscreen');
  await browser.waitFor('full screen by the button, which then offers to leave it',
                        'return !!document.fullscreenElement && ' +
                          'document.getElementById("fullscreen").textContent === "Leave full screen";',
                        5000);
  await browser.click('#fullscreen');
  await browser.waitFor('the page back from full screen', 'return !document.fullscreenElement;', 5000);
  check(!(await shown()), 'the page stayed in full screen');
  const host = await player.host('[Module.quorvaneHost.keysTaken, Module.quorvaneHost.waitingForKey, ' +
                                 'Module.quorvaneHost.strokes.length]');
  check(host[0] === 0 && host[1] && host[2] === 0,
        `full screen reached the program as keys: ${host}`);
  console.log('full screen: Alt+Enter and the button go in and out, no key for the program');
}

// The browser's own keys, pressed at the title: the page leaves each one to
// the browser (does not cancel it) and the program sees nothing, so the title
// stays. Then every key that the game or its line editor uses is taken: the
// page cancels it and queues it for the program.
const kBrowserKeys = [
  ['F5', 'F5'], ['F5', 'F5', 'shift'], ['F5', 'F5', 'ctrl'], ['F11', 'F11'], ['F12', 'F12'],
  ['I', 'KeyI', 'ctrl', 'shift'], ['J', 'KeyJ', 'ctrl', 'shift'], ['l', 'KeyL', 'ctrl'],
  ['t', 'KeyT', 'ctrl'], ['w', 'KeyW', 'ctrl'], ['Tab', 'Tab', 'ctrl'], ['=', 'Equal', 'ctrl'],
  ['+', 'Equal', 'ctrl', 'shift'], ['-', 'Minus', 'ctrl'], ['0', 'Digit0', 'ctrl'],
];
const kGameKeys = [
  ['a', 'KeyA'], ['z', 'KeyZ'], ['x', 'KeyX'], ['r', 'KeyR'], ['q', 'KeyQ'], ['y', 'KeyY'],
  ['n', 'KeyN'], ['7', 'Digit7'], [' ', 'Space'], ['Enter', 'Enter'], ['Escape', 'Escape'],
  ['Backspace', 'Backspace'], ['Tab', 'Tab'], ['ArrowUp', 'ArrowUp'], ['ArrowLeft', 'ArrowLeft'],
  ['ArrowRight', 'ArrowRight', 'ctrl'], ['Home', 'Home'], ['End', 'End', 'ctrl'],
  ['Delete', 'Delete'], ['Insert', 'Insert'], ['F1', 'F1'], ['F10', 'F10'],
  ['b', 'KeyB', 'ctrl'], ['r', 'KeyR', 'ctrl'], ['R', 'KeyR', 'ctrl', 'shift'], ['i', 'KeyI', 'ctrl'],
  ['j', 'KeyJ', 'ctrl'], ['u', 'KeyU', 'ctrl'], [']', 'BracketRight', 'ctrl'], ['x', 'KeyX', 'alt'],
];

async function BrowserKeys(player) {
  const press = (keys) => player.browser.run(`
    return arguments[0].map(([key, code, ...held]) => {
      const before = Module.quorvaneHost.strokes.length;
      const event = new KeyboardEvent('keydown', {
        key, code, bubbles: true, cancelable: true,
        shiftKey: held.includes('shift'), ctrlKey: held.includes('ctrl'), altKey: held.includes('alt'),
      });
      const cancelled = !document.body.dispatchEvent(event);
      return { name: [...held, key].join('+'), cancelled,
               queued: Module.quorvaneHost.strokes.length > before };
    });`, keys);
  for (const seen of await press(kBrowserKeys)) {
    check(!seen.cancelled && !seen.queued, `the page took ${seen.name} from the browser`);
  }
  await sleep(200);
  const title = await player.host('[Module.quorvaneHost.keysTaken, Module.quorvaneHost.waitingForKey]');
  check(title[0] === 0 && title[1], 'a key of the browser ended the title');
  for (const seen of await press(kGameKeys)) {
    check(seen.cancelled && seen.queued, `the page left ${seen.name} to the browser`);
  }
  console.log(`keys: ${kBrowserKeys.length} keys left to the browser, ` +
              `${kGameKeys.length} of the game's taken`);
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
    await player.ended();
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

runPageTest('play_in_browser', kWholeRunMs, async ({ page, quorvane, pictures, folder, startBrowser }) => {
  const snap = headlessSnaps({ quorvane, pictures, script: HeadlessScript(), folder });
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser());
    await PlayThrough(player, snap, server.url);
    await FullScreen(player);
    await BrowserKeys(player);
    check(server.missing.length === 0, `the page asked for missing files: ${server.missing}`);
    await BrokenSplash(player, page);
  } finally {
    server.close();
  }
});
