// Runs on the page, in the desktop program's one script format: a game played
// on the page and saved replays on the desktop to the page's last picture and
// trace, and records again as the same script; a desktop recording opened by a link,
// by the file field and by a link the page copies shows the desktop's
// picture, and the game goes on from its end; links and files that hold no
// run are told on the page, which then shows the title as usual.
//
// Usage: node runs_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { deflateRawSync } from 'node:zlib';

import {
  check, compareNearest, kEnter, kSpace, kTitle, Player, runPageTest, sleep, text,
} from './page_kit.mjs';
import { readPng } from './png.mjs';
import { serveFolder } from './static_server.mjs';

const kWholeRunMs = 240000;

// From the title to the frames of play: any key, n and Enter in the
// dialogue, a key to load the pictures, a key at the controls box.
const kRoad = [[kSpace], [...text('n'), kEnter], [kSpace], [kSpace]];

// The desktop's run: the same road, some play, quit, the closing screen.
const kDesktopScript = `clock 10:00:00.00
clock-step 1
key space
wait
type n
key enter
wait 2
key space
wait
key space
wait 40
key a
wait 20
key x
wait 30
key z
wait 5
key x
wait 40
key q
wait
snap closing
`;

// Runs the program headless in `folder` and gives its exit status.
function desktop(quorvane, pictures, args) {
  try {
    execFileSync(quorvane, ['--headless', ...args], {
      cwd: pictures, stdio: ['ignore', 'ignore', 'inherit'], timeout: 60000,
    });
    return 0;
  } catch (error) {
    if (error.status === null) throw error;
    return error.status;
  }
}

const linkData = (script) => deflateRawSync(Buffer.from(script)).toString('base64url');

// The program waits for a key that the player has not typed, with the
// picture shown: a replay has reached its end.
function replayed(player, what) {
  return player.browser.waitFor(what,
                                'const h = Module.quorvaneHost; return !!h && h.waitingForKey && ' +
                                  'h.screenShown && h.keysTaken === 0;',
                                30000);
}

// A page opened afresh at a link (from the page itself, a link to a run
// starts the page anew, which a test cannot tell from the page before).
async function openLink(player, link) {
  await player.browser.go('about:blank');
  await player.load(link);
}

const runMessage = (player) =>
  player.host('document.getElementById("run-message").hidden ? "" : ' +
              'document.getElementById("run-message").textContent');

// Plays to the closing screen by keys, saves the run through the page's
// button and replays it on the desktop.
async function SavedRun(player, { quorvane, pictures, folder, url }) {
  const { browser } = player;
  const downloads = path.join(folder, 'downloads');
  await browser.downloadInto(downloads);
  await player.load(`${url}?trace`);
  await player.settle('the title');
  await player.chooseFilter('nearest');
  for (const step of kRoad) {
    await player.settle(`the program to wait after ${player.typed} keys`);
    await player.type(step);
  }
  for (const key of 'axzxaax') {
    await sleep(150);
    await player.type(text(key));
  }
  await player.type(text('q'));
  await player.settle('the closing screen');
  const shown = await browser.picture();
  const place = await player.place();
  const pageTrace = await player.host('Module.quorvaneRuns.trace()');
  await browser.click('#save-run');
  let saved = null;
  const deadline = Date.now() + 10000;
  while (!saved && Date.now() < deadline) {
    const files = existsSync(downloads) ? readdirSync(downloads) : [];
    saved = files.find((f) => /^quorvane-run-\d{8}-\d{6}\.script$/.test(f)) || null;
    if (!saved) await sleep(100);
  }
  check(saved, `no run was saved; the folder holds ${existsSync(downloads) ? readdirSync(downloads) : []}`);
  const script = readFileSync(path.join(downloads, saved), 'latin1');

  // The desktop replays the page's run to the page's closing picture ...
  const replayFile = path.join(folder, 'replay.script');
  writeFileSync(replayFile, script + 'snap closing\n');
  const snaps = path.join(folder, 'saved-snaps');
  execFileSync('mkdir', ['-p', snaps]);
  const traceFile = path.join(folder, 'replay.trace');
  const status = desktop(quorvane, pictures,
                         ['--replay', replayFile, '--snap-dir', snaps, '--trace', traceFile]);
  check(status === 3, `the desktop's replay of the page's run ended with status ${status}`);
  compareNearest('saved run', shown, place, readPng(readFileSync(path.join(snaps, 'closing.png'))));
  const desktopTrace = readFileSync(traceFile, 'utf8');
  const frames = pageTrace.split('\n').length - 1;
  check(frames > 50 && desktopTrace === pageTrace,
        `the desktop's trace of the page's run (${desktopTrace.split('\n').length - 1} frames) is not ` +
          `the page's (${frames} frames)`);
  // ... and records it as the same script, line for line.
  const again = path.join(folder, 'again.script');
  desktop(quorvane, pictures, ['--replay', path.join(downloads, saved), '--record', again]);
  const recorded = readFileSync(again, 'latin1');
  check(recorded === script,
        `the desktop recorded the page's run anew as\n${recorded}\nnot as the page's\n${script}`);
  const lines = script.split('\n');
  console.log(`saved run: ${saved}, ${lines.length} lines; the desktop replays it to the same ` +
              `picture and trace (${frames} frames) and records the same script`);
}

// The desktop's recording, opened on the page three ways.
async function OpenedRuns(player, { quorvane, pictures, folder, url }) {
  const { browser } = player;
  const scriptFile = path.join(folder, 'desktop.script');
  const recordingFile = path.join(folder, 'desktop-recording.script');
  writeFileSync(scriptFile, kDesktopScript);
  const status = desktop(quorvane, pictures,
                         ['--script', scriptFile, '--snap-dir', folder, '--record', recordingFile]);
  check(status === 3, `the desktop's run ended with status ${status}`);
  const closing = readPng(readFileSync(path.join(folder, 'closing.png')));
  const recording = readFileSync(recordingFile, 'latin1');

  const seeClosing = async (what) => {
    await replayed(player, `${what} to be played`);
    compareNearest(what, await browser.picture(), await player.place(), closing);
  };

  // A link: the page plays it, forgets it, and the game goes on from its end.
  await openLink(player, `${url}#run=${linkData(recording)}`);
  await seeClosing('a link');
  const after = await player.host('({hash: location.hash, message: ' +
                                  'document.getElementById("run-message").textContent})');
  check(after.hash === '', `the link stays in the address: ${after.hash}`);
  check(/run plays first/.test(after.message), `the page says "${after.message}" while it plays a link`);
  await browser.click('#copy-link');
  const copied = await browser.waitFor('the copied link', 'return Module.quorvaneRuns.lastLink;', 5000);
  await player.type([kSpace]);
  await player.ended();

  // The link that the page copied holds the same run.
  await openLink(player, copied);
  await seeClosing('the copied link');

  // The file field: the page starts anew with the run.
  await player.startsAgain(() => browser.chooseFile('#run-file', recordingFile));
  await seeClosing('a chosen file');

  // A link followed from the page itself changes only the address's hash:
  // the page starts anew with it too.
  await player.startsAgain(() => browser.go(copied));
  await seeClosing('a link followed from the page');
  console.log('opened runs: links, a copied link and a chosen file show the desktop\'s picture');
}

// Links and files that are not runs: a message, then the title.
const kNotRuns = [
  { what: 'a cut link', hash: () => `#run=${linkData(readFileSync(kNotRuns.recording)).slice(0, 60)}`,
    says: /damaged or cut short/ },
  { what: 'a link of other characters', hash: () => '#run=%%not*base64', says: /damaged or cut short/ },
  { what: 'a link of text that is no run', hash: () => `#run=${linkData('hello, world\n')}`,
    says: /is not a run \(line 1: / },
  { what: 'a dropped picture', drop: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13],
    says: /picture\.png is not a run/ },
];

async function NotRuns(player, { folder, url }) {
  const { browser } = player;
  kNotRuns.recording = path.join(folder, 'desktop-recording.script');
  for (const bad of kNotRuns) {
    if (bad.hash) {
      await openLink(player, url + bad.hash());
    } else {
      await player.load(url);
      await player.startsAgain(() => browser.run(`
        const file = new File([new Uint8Array(arguments[0])], 'picture.png', {type: 'image/png'});
        const data = new DataTransfer();
        data.items.add(file);
        window.dispatchEvent(new DragEvent('drop', {dataTransfer: data, cancelable: true}));`, bad.drop));
    }
    await player.settle(`the title after ${bad.what}`);
    const startup = await player.host('document.getElementById("startup-text").textContent');
    check(startup.startsWith(kTitle), `after ${bad.what} the text screen reads "${startup}"`);
    const said = await runMessage(player);
    check(bad.says.test(said), `after ${bad.what} the page says "${said}"`);
  }
  console.log(`not runs: ${kNotRuns.length} links and files told, then the title`);
}

runPageTest('runs_in_browser', kWholeRunMs, async ({ page, quorvane, pictures, folder, startBrowser }) => {
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser());
    const context = { quorvane, pictures, folder, url: server.url };
    await SavedRun(player, context);
    await OpenedRuns(player, context);
    await NotRuns(player, context);
    check(server.missing.length === 0, `the page asked for missing files: ${server.missing}`);
  } finally {
    server.close();
  }
});
