// What the tests of the web page share: a player that types on the page and
// waits for the program, the headless program's snapshots to compare with,
// the two scalings worked out from a snapshot, and a runner with a watchdog.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { readPng } from './png.mjs';
import { Browser, findOnPath } from './webdriver.mjs';

export const kTitle = 'Quorvane v1.2 BETA 201202';

// A key as WebDriver types it and as a headless script names it.
export const kSpace = { typed: ' ', named: 'space' };
export const kEnter = { typed: '\uE007', named: 'enter' };
export const kUp = { typed: '\uE013', named: 'up' };
export const text = (t) => [...t].map((c) => ({ typed: c, text: c }));

export function fail(message) {
  throw new Error(message);
}

export function check(condition, message) {
  if (!condition) fail(message);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A PC key as the page queues it: character + 256 x scan code.
export const stroke = (character, scanCode) =>
  (typeof character === 'string' ? character.charCodeAt(0) : character) + 256 * scanCode;

// The headless program's snapshots along a script; the script may end while
// the program waits for a key.
export function headlessSnaps({ quorvane, pictures, script, folder }) {
  const scriptFile = path.join(folder, 'script.txt');
  writeFileSync(scriptFile, script);
  try {
    execFileSync(quorvane, ['--headless', '--script', scriptFile, '--snap-dir', folder], {
      cwd: pictures,
      stdio: ['ignore', 'ignore', 'inherit'],
      timeout: 60000,
    });
  } catch (error) {
    if (error.status !== 3) throw error;
  }
  return (name) => readPng(readFileSync(path.join(folder, `${name}.png`)));
}

export class Player {
  constructor(browser) {
    this.browser = browser;
    this.typed = 0;
  }

  host(expression) {
    return this.browser.run(`return (${expression});`);
  }

  // The program has taken `taken` keys (all typed so far unless told), waits
  // for another, and the canvas shows its screen.
  settle(what, taken = this.typed) {
    return this.browser.waitFor(
      what,
      'const h = window.Module && Module.quorvaneHost; ' +
        'return !!h && h.keysTaken === arguments[0] && h.waitingForKey && ' +
        '(h.screenShown || document.getElementById("screen").hidden);',
      20000,
      taken,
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
    await this.started();
  }

  // Does what reloads the page (a click on "Play again"), and waits until
  // the new page's program runs.
  async startsAgain(action) {
    await this.browser.run('window.quorvaneOldPage = true;');
    await action();
    const deadline = Date.now() + 20000;
    for (;;) {
      try {
        if (await this.browser.run('return !window.quorvaneOldPage && !!(window.Module && Module.quorvaneHost);')) break;
      } catch {
        // the old page is going
      }
      check(Date.now() < deadline, 'timed out waiting for the page to start again');
      await sleep(50);
    }
    this.typed = 0;
  }

  async started() {
    await this.browser.waitFor('the page to load', 'return !!(window.Module && Module.quorvaneHost);');
  }

  ended() {
    return this.browser.waitFor('the program to end', 'return Module.quorvaneHost.ended;');
  }

  // Where the canvas is, in CSS pixels, and how many pixels it holds.
  place() {
    return this.host(`(() => {
      const canvas = document.getElementById('screen');
      const r = canvas.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height,
               ratio: window.devicePixelRatio, pixelWidth: canvas.width,
               pixelHeight: canvas.height, renderer: Module.quorvaneHost.renderer,
               filter: Module.quorvaneHost.filter };
    })()`);
  }

  // Picks the picture setting as a player does, in the page's own control.
  async chooseFilter(name) {
    await this.browser.run(`
      const select = document.getElementById('filter');
      select.value = arguments[0];
      select.dispatchEvent(new Event('change'));`, name);
    await this.browser.waitFor(`the ${name} picture`,
                               'return Module.quorvaneHost.filter === arguments[0] && ' +
                                 'Module.quorvaneHost.screenShown;', 5000, name);
  }
}

// Each canvas pixel's colour by the sharp scaling's definition: the mean of
// the screen pixels under it, weighted by the share of the canvas pixel each
// covers, per channel, rounded to nearest. Per axis, canvas pixel x spans
// [x * 320, (x + 1) * 320) and screen pixel i spans [i * width, (i + 1) *
// width), in 1/width of a screen pixel; the overlaps are whole numbers.
export function sharpReference(snapshot, width, height) {
  const weights = (size, pixels) => {
    const rows = [];
    for (let o = 0; o < size; o++) {
      const parts = [];
      const start = o * pixels;
      const end = (o + 1) * pixels;
      for (let i = Math.floor(start / size); i * size < end && i < pixels; i++) {
        const overlap = Math.min(end, (i + 1) * size) - Math.max(start, i * size);
        if (overlap > 0) parts.push([i, overlap]);
      }
      rows.push(parts);
    }
    return rows;
  };
  const across = weights(width, 320);
  const down = weights(height, 200);
  const whole = 320 * 200;
  const colours = [];
  for (let y = 0; y < 200; y++) for (let x = 0; x < 320; x++) colours.push(snapshot.rgb(x, y));
  const out = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const sum = [0, 0, 0];
      for (const [row, wy] of down[y]) {
        for (const [column, wx] of across[x]) {
          const colour = colours[row * 320 + column];
          for (let c = 0; c < 3; c++) sum[c] += colour[c] * wx * wy;
        }
      }
      for (let c = 0; c < 3; c++) {
        out[(y * width + x) * 3 + c] = Math.floor((2 * sum[c] + whole) / (2 * whole));
      }
    }
  }
  return out;
}

// The canvas in a picture of the page, in device pixels: its size must be
// whole device pixels, held one to one by the canvas.
function canvasPixels(name, place) {
  const left = Math.round(place.left * place.ratio);
  const top = Math.round(place.top * place.ratio);
  const width = Math.round(place.width * place.ratio);
  const height = Math.round(place.height * place.ratio);
  check(width === place.pixelWidth && height === place.pixelHeight,
        `${name}: the canvas holds ${place.pixelWidth} x ${place.pixelHeight} pixels ` +
          `on ${width} x ${height} device pixels`);
  check(width * 3 === height * 4, `${name}: the canvas is ${width} x ${height}, not 4:3`);
  return { left, top, width, height };
}

// The canvas against the sharp scaling of the snapshot: no channel of any
// canvas pixel more than `tolerance` levels off. Returns the largest
// difference seen.
export function compareSharp(name, pagePng, place, snapshot, tolerance) {
  const page = readPng(pagePng);
  const { left, top, width, height } = canvasPixels(name, place);
  const want = sharpReference(snapshot, width, height);
  let largest = 0;
  let off = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const got = page.rgb(left + x, top + y);
      let worst = 0;
      for (let c = 0; c < 3; c++) worst = Math.max(worst, Math.abs(got[c] - want[(y * width + x) * 3 + c]));
      if (worst > 0) off++;
      if (worst > tolerance) {
        const expected = [...want.subarray((y * width + x) * 3, (y * width + x) * 3 + 3)];
        fail(`${name}: canvas pixel (${x}, ${y}) of ${width} x ${height} shows rgb(${got}), ` +
             `the sharp scaling gives rgb(${expected}): ${worst} levels off`);
      }
      largest = Math.max(largest, worst);
    }
  }
  console.log(`${name}: sharp ${width} x ${height} (${place.renderer}) within ${largest} levels ` +
              `of the definition; ${off} of ${width * height} pixels differ at all`);
  return largest;
}

// The canvas against nearest scaling of the snapshot: the page pixel under
// each screen pixel's centre has that pixel's colour, and no page pixel
// inside the canvas shows a colour that the screen does not have, as
// blurring between neighbours would.
export function compareNearest(name, pagePng, place, snapshot) {
  const page = readPng(pagePng);
  const { left, top, width, height } = canvasPixels(name, place);
  const sx = width / 320;
  const sy = height / 200;
  const colours = new Set();
  for (let y = 0; y < 200; y++) {
    for (let x = 0; x < 320; x++) {
      const want = snapshot.rgb(x, y);
      colours.add(want.join());
      const got = page.rgb(left + Math.floor((x + 0.5) * sx), top + Math.floor((y + 0.5) * sy));
      if (got.join() !== want.join()) {
        fail(`${name}: first difference at (${x}, ${y}): canvas shows rgb(${got}), ` +
             `headless screen has index ${snapshot.index(x, y)} = rgb(${want})`);
      }
    }
  }
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const got = page.rgb(left + x, top + y);
      if (!colours.has(got.join())) {
        fail(`${name}: canvas pixel (${x}, ${y}) shows rgb(${got}), ` +
             'a colour that the screen does not have');
      }
    }
  }
  console.log(`${name}: nearest ${width} x ${height} (${place.renderer}) matches the headless screen`);
}

// Runs a test of the page: parses --page, --quorvane and --pictures (and the
// test's own options), starts chromium, and stops everything if the test
// takes longer than limitMs.
export function runPageTest(name, limitMs, body, extraOptions = {}) {
  let browser = null;
  const watchdog = setTimeout(() => {
    console.error(`${name}: still running after ${limitMs / 1000} s; stopped`);
    if (browser) browser.kill();
    process.exit(1);
  }, limitMs);
  const main = async () => {
    const { values } = parseArgs({
      options: {
        page: { type: 'string' },
        quorvane: { type: 'string' },
        pictures: { type: 'string' },
        ...extraOptions,
      },
    });
    check(values.page && values.quorvane && values.pictures,
          `usage: ${name}.mjs --page DIR --quorvane FILE --pictures DIR`);
    const chromium = findOnPath('chromium');
    const chromedriver = findOnPath('chromedriver');
    check(chromium && chromedriver, 'chromium and chromedriver must be on PATH');
    const folder = mkdtempSync(path.join(tmpdir(), 'quorvane-browser-'));
    try {
      await body({
        ...values,
        page: path.resolve(values.page),
        quorvane: path.resolve(values.quorvane),
        pictures: path.resolve(values.pictures),
        folder,
        startBrowser: async (options = {}) => {
          if (browser) await browser.close();
          browser = await Browser.start({ chromium, chromedriver, ...options });
          return browser;
        },
      });
    } finally {
      if (browser) await browser.close();
      rmSync(folder, { recursive: true, force: true });
    }
  };
  main().then(
    () => {
      clearTimeout(watchdog);
      console.log(`${name}: passed`);
    },
    (error) => {
      clearTimeout(watchdog);
      console.error(`${name}: ${error.message}`);
      process.exitCode = 1;
    },
  );
}
