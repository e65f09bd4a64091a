// The page's sharp scaling in headless Chromium: at the splash picture, with
// the canvas at 1600 x 1200 (whole factors: 5 across, 6 down), 1000 x 750
// and 1280 x 960, every canvas pixel must be within 2 levels per channel of
// the area-weighted mean of the headless snapshot's pixels under it, and at
// the whole factors equal to it. Nearest, picked on the page, must show the
// snapshot's pixels unblended. Without WebGL the canvas's own smoothing
// stands in: nearest stays exact, sharp comes close.
//
// Usage: node scale_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import { check, compareNearest, compareSharp, headlessSnaps, Player, runPageTest } from './page_kit.mjs';
import { serveFolder } from './static_server.mjs';

const kWholeRunMs = 180000;
const kTolerance = 2;
// Canvas sizes in CSS pixels at one device pixel each, with whether both
// factors are whole.
const kSizes = [
  { width: 1600, height: 1200, whole: true },
  { width: 1000, height: 750, whole: false },
  { width: 1280, height: 960, whole: false },
];
// How far the browser's smoothing of a whole-number enlargement may stray,
// where WebGL is missing: a fall-back that looks right, not the definition.
const kSmoothingTolerance = 64;

// A viewport whose width the picture fills: the height leaves room for the
// page's footer below it.
async function ShowAt(player, size) {
  await player.browser.viewport(size.width, size.height + 120);
  return player.browser.waitFor(
    `the canvas at ${size.width} x ${size.height}`,
    'const c = document.getElementById("screen"); ' +
      'return c.width === arguments[0] && c.height === arguments[1] && ' +
      'Module.quorvaneHost.screenShown;',
    10000, size.width, size.height);
}

async function AtTheSplash(player, url) {
  await player.load(url);
  await player.settle('the splash');
}

runPageTest('scale_in_browser', kWholeRunMs, async ({ page, quorvane, pictures, folder, startBrowser }) => {
  const snap = headlessSnaps({ quorvane, pictures, script: 'snap splash\n', folder });
  const splash = snap('splash');
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser());
    await AtTheSplash(player, server.url);
    for (const size of kSizes) {
      await ShowAt(player, size);
      const place = await player.place();
      check(place.renderer === 'webgl', `the page draws with ${place.renderer}, not WebGL`);
      check(place.filter === 'sharp', `the picture is ${place.filter} by default`);
      const largest = compareSharp(`splash at ${size.width} x ${size.height}`,
                                   await player.browser.picture(), place, splash, kTolerance);
      if (size.whole) check(largest === 0, `at whole factors the sharp picture is ${largest} levels off`);
    }
    await player.chooseFilter('nearest');
    await ShowAt(player, kSizes[1]);
    compareNearest('splash at 1000 x 750', await player.browser.picture(), await player.place(), splash);

    // The same page where WebGL is missing.
    const fallBack = new Player(await startBrowser());
    await fallBack.browser.beforeEachPage(`
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };`);
    await AtTheSplash(fallBack, server.url);
    await ShowAt(fallBack, kSizes[1]);
    let place = await fallBack.place();
    check(place.renderer === '2d', `without WebGL the page draws with ${place.renderer}`);
    compareSharp('splash at 1000 x 750 without WebGL', await fallBack.browser.picture(), place,
                 splash, kSmoothingTolerance);
    await fallBack.chooseFilter('nearest');
    place = await fallBack.place();
    compareNearest('splash at 1000 x 750 without WebGL', await fallBack.browser.picture(), place, splash);
  } finally {
    server.close();
  }
});
