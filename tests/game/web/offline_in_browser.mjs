// The page offline and installable, in headless Chromium: the first visit
// stores the build (the service worker's cache named after it); with the
// network switched off (the DevTools protocol) and the server answering
// nothing, a reload plays to the closing screen from the stored build. Back
// online, a new build on the server is stored on the next visit, the old
// one's cache deleted, and the visit after plays the new build. The manifest
// names the game, its icons and a standalone, landscape display; the icons
// are the project's at the sizes given; no file the page asks for is missing.
//
// Usage: node offline_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import { readFileSync } from 'node:fs';
import path from 'node:path';

import { readPng } from './png.mjs';
import { check, kEnter, kSpace, Player, runPageTest, sleep, text } from './page_kit.mjs';
import { serveFolder } from './static_server.mjs';

const kWholeRunMs = 180000;
const kStoredFiles = 16;

// The page is under the service worker, whose cache alone holds every file
// of the named build.
function WaitForStore(player, name, what) {
  return player.browser.waitFor(what, `
    if (!navigator.serviceWorker.controller) return false;
    return caches.keys().then((names) => names.length === 1 && names[0] === arguments[0] &&
      caches.open(names[0]).then((cache) => cache.keys()).then((keys) => keys.length === ${kStoredFiles}));`,
  30000, `quorvane-${name}`);
}

async function Installable(player, page) {
  const manifest = await player.host(`fetch('manifest.webmanifest').then((r) => r.json())`);
  check(manifest.name === 'Quorvane' && manifest.display === 'standalone' &&
          manifest.orientation === 'landscape' && manifest.start_url === './',
        `the manifest says ${JSON.stringify(manifest)}`);
  const linked = await player.host('document.querySelector("link[rel=manifest]").href');
  check(linked.endsWith('/manifest.webmanifest'), `the page links ${linked} as its manifest`);
  const icons = [...manifest.icons, { src: 'icon-32.png', sizes: '32x32' }];
  const favicon = await player.host('document.querySelector("link[rel=icon]").getAttribute("href")');
  check(favicon === 'icon-32.png', `the favicon is ${favicon}`);
  for (const icon of icons) {
    const size = Number(icon.sizes.split('x')[0]);
    const shown = await player.host(`new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve([image.naturalWidth, image.naturalHeight]);
      image.onerror = () => resolve(null);
      image.src = ${JSON.stringify(icon.src)};
    })`);
    check(shown && shown[0] === size && shown[1] === size, `${icon.src} shows as ${shown}, not ${size}`);
    // The project's icon: the craft on a disc of night sky, clear corners.
    const png = readPng(readFileSync(path.join(page, icon.src)));
    check(png.width === size && png.height === size, `${icon.src} is ${png.width} x ${png.height}`);
  }
  console.log(`installable: the manifest names the game and ${manifest.icons.length} icons; ` +
              'the favicon is the icon');
}

async function PlayToTheEnd(player) {
  await player.settle('the title', 0);
  await player.type([kSpace, ...text('n'), kEnter]);
  await player.settle('the graphics prompt');
  await player.type([kSpace]);
  await player.settle('the controls box');
  await player.type([kSpace]);
  await sleep(300);
  for (const key of 'aazx') {
    await player.type(text(key));
    await sleep(150);
  }
  await player.type(text('q'));
  await player.settle('the closing screen');
  await player.type([kSpace]);
  await player.ended();
  const status = await player.host('Module.quorvaneHost.exitStatus');
  check(status === 0, `the game ended with status ${status}`);
}

runPageTest('offline_in_browser', kWholeRunMs, async ({ page, startBrowser }) => {
  const build = readFileSync(path.join(page, 'sw.js'), 'utf8').match(/const kBuild = '([0-9a-f]+)'/);
  check(build, 'sw.js names no build');
  const replacements = {};
  const server = await serveFolder(page, replacements);
  try {
    const player = new Player(await startBrowser());
    const { browser } = player;
    await player.load(server.url);
    await WaitForStore(player, build[1], 'the build to be stored');
    await Installable(player, page);

    // Offline: the network is off and the server answers nothing.
    await browser.cdp('Network.enable');
    await browser.cdp('Network.emulateNetworkConditions', {
      offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
    server.refusing = true;
    await browser.reload();
    await player.started();
    player.typed = 0;
    const fromWorker = await player.host(`performance.getEntriesByType('resource')
      .filter((r) => /quorvane\\.(js|wasm|data)$/.test(r.name)).map((r) => r.workerStart > 0)`);
    check(fromWorker.length === 3 && fromWorker.every(Boolean),
          `offline, the program's files came ${JSON.stringify(fromWorker)} from the service worker`);
    await PlayToTheEnd(player);
    const reached = server.refused.filter((route) => route !== '/sw.js');
    check(reached.length === 0, `offline, the page asked the server for ${reached}`);
    console.log('offline: the stored build played to its end with the network off');

    // A new build on the server: another name, another page.
    await browser.cdp('Network.emulateNetworkConditions', {
      offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
    server.refusing = false;
    const newName = 'f'.repeat(16);
    replacements['/sw.js'] = Buffer.from(
      readFileSync(path.join(page, 'sw.js'), 'utf8').replace(build[1], newName));
    const newPage = Buffer.from(readFileSync(path.join(page, 'index.html'), 'utf8')
      .replace('<title>', '<meta name="quorvane-test" content="new build">\n<title>'));
    replacements['/'] = newPage;
    replacements['/index.html'] = newPage;
    const isNew = 'return !!document.querySelector("meta[name=quorvane-test]");';
    await browser.reload();
    await player.started();
    check(!(await browser.run(isNew)), 'the new build played before it was stored');
    await WaitForStore(player, newName, 'the new build to be stored in place of the old');
    await browser.waitFor('the page to say that a new version is stored',
                          'return !document.getElementById("notice").hidden;', 10000);
    await browser.reload();
    await player.started();
    check(await browser.run(isNew), 'the visit after the new build was stored did not play it');
    await player.settle('the new build\'s title', 0);
    console.log('new build: stored on the next visit, the old one deleted, played on the one after');
    check(server.missing.length === 0, `the page asked for missing files: ${server.missing}`);
  } finally {
    server.close();
  }
});
