// Makes the README's pictures of the page on a phone, from the built page in
// headless Chromium at three device pixels to a CSS pixel:
//   docs/page-phone.png            portrait, after a game: the closing screen
//                                  with "Play again" under it
//   docs/page-phone-landscape.png  landscape, the dialogue with its buttons
// The game is the run of docs/snapshots.script up to its closing screen,
// recorded by the headless program and opened on the page by a #run= link.
// Each picture is written only once the canvas in it matches the headless
// program's snapshot of the same moment, scaled sharp, within 2 levels.
//
// Usage: node docs/page_screenshots.mjs --page DIR --quorvane FILE --pictures DIR
//   DIR: the page (tools/build-web.sh), the program and its pictures (build/game)
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync } from 'node:zlib';

import { check, compareSharp, Player, runPageTest } from '../tests/game/web/page_kit.mjs';
import { readPng } from '../tests/game/web/png.mjs';
import { serveFolder } from '../tests/game/web/static_server.mjs';

const docs = path.dirname(fileURLToPath(import.meta.url));
const kRatio = 3;
const kTolerance = 2;

// docs/snapshots.script as far as the closing screen, and a snapshot there.
function ClosingScript() {
  const lines = readFileSync(path.join(docs, 'snapshots.script'), 'utf8').split('\n');
  const quit = lines.indexOf('key q');
  check(quit > 0, 'docs/snapshots.script has no "key q"');
  return [...lines.slice(0, quit), 'key q', 'wait', 'snap closing', ''].join('\n');
}

function Headless(quorvane, pictures, folder, script, extra = []) {
  const file = path.join(folder, 'script.txt');
  writeFileSync(file, script);
  try {
    execFileSync(quorvane, ['--headless', '--script', file, '--snap-dir', folder, ...extra],
                 { cwd: pictures, stdio: ['ignore', 'ignore', 'inherit'] });
  } catch (error) {
    if (error.status !== 3) throw error;  // the script ends while the program waits
  }
  return (name) => readPng(readFileSync(path.join(folder, `${name}.png`)));
}

async function tap(player, selector) {
  const { x, y } = await player.host(`(() => {
    const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  })()`);
  const touch = (type, touchPoints) => player.browser.cdp('Input.dispatchTouchEvent', { type, touchPoints });
  await touch('touchStart', [{ x, y, id: 1 }]);
  await touch('touchEnd', []);
}

async function Shoot(player, name, snapshot) {
  const picture = await player.browser.picture();
  compareSharp(name, picture, await player.place(), snapshot, kTolerance);
  writeFileSync(path.join(docs, name), picture);
  console.log(`wrote docs/${name}`);
}

runPageTest('page_screenshots', 180000, async ({ page, quorvane, pictures, folder, startBrowser }) => {
  const recording = path.join(folder, 'run.script');
  const closing = Headless(quorvane, pictures, folder, ClosingScript(), ['--record', recording])('closing');
  const dialogue = Headless(quorvane, pictures, folder, 'clock 10:00:00.00\nkey space\nwait\nsnap dialogue\n')('dialogue');
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser({ scale: kRatio }));
    const { browser } = player;
    await browser.viewport(390, 844, { phone: true });
    const data = deflateRawSync(readFileSync(recording)).toString('base64url');
    await player.load(`${server.url}#run=${data}`);
    await browser.waitFor('the run to be played',
                          'const h = Module.quorvaneHost; return h.waitingForKey && h.screenShown;', 60000);
    await tap(player, '#display');
    await player.ended();
    await browser.waitFor('Play again', 'return document.body.dataset.stage === "ended";');
    await Shoot(player, 'page-phone.png', closing);

    await browser.viewport(844, 390, { phone: true });
    await browser.waitFor('the page to turn', 'return document.body.dataset.layout === "landscape";');
    await player.startsAgain(() => tap(player, '#restart'));
    await player.settle('the title', 0);
    await tap(player, '#display');
    await player.settle('the dialogue', 1);
    await browser.waitFor('its buttons', 'return document.body.dataset.stage === "line";');
    await Shoot(player, 'page-phone-landscape.png', dialogue);
  } finally {
    server.close();
  }
});
