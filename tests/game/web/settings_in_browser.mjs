// The page's settings panel: the key preset "arrows" and a volume are chosen
// in the panel, survive a reload, and the footer's line follows the preset;
// then in play ArrowUp reaches the game as its up key (a) and Space as fire
// (x), while the dialogue's prompt still gets the labels typed; F9 mutes the
// beep (no tone sounds) and the mute, too, survives a reload.
//
// Usage: node settings_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import { check, kEnter, kSpace, kUp, Player, runPageTest, sleep, stroke, text } from './page_kit.mjs';
import { serveFolder } from './static_server.mjs';

const a = stroke('a', 0x1e);
const x = stroke('x', 0x2d);

async function choose(player, id, value) {
  await player.browser.run(`
    const control = document.getElementById(arguments[0]);
    control.value = arguments[1];
    control.dispatchEvent(new Event('change'));`, id, value);
}

const panel = (player) => player.host(`[document.getElementById('keys-preset').value,
  document.getElementById('volume').value, document.getElementById('status').textContent,
  Module.quorvaneHost.muted]`);

runPageTest('settings_in_browser', 120000, async ({ page, startBrowser }) => {
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser());
    await player.load(server.url);
    await player.settle('the title');
    await choose(player, 'keys-preset', 'arrows');
    await choose(player, 'volume', '30');
    await player.load(server.url);
    await player.settle('the title after a reload');
    const [preset, volume, status] = await panel(player);
    check(preset === 'arrows' && volume === '30', `after a reload the panel shows ${preset}, ${volume}`);
    check(status.includes('up/a up') && status.includes('space/x fire'),
          `the footer does not follow the preset: ${status}`);
    console.log(`kept: arrows and volume 30 after a reload; the footer says "${status}"`);

    // Title, the dialogue ("n" typed), the graphics, the controls box, play.
    await player.type([kSpace]);
    await player.settle('the dialogue');
    await player.type([...text('n'), kEnter]);
    await player.settle('the graphics prompt');
    await player.type([kSpace]);
    await player.settle('the controls box');
    const prompted = await player.host('Module.quorvaneHost.read.slice(-3)');
    check(prompted[0] === stroke('n', 0x31), `the prompt got ${prompted}, not n`);
    await player.type([kSpace]);
    await sleep(300);
    const before = await player.host('Module.quorvaneHost.read.length');
    await player.type([kUp, kUp, kSpace]);
    await sleep(300);
    const played = await player.host(`Module.quorvaneHost.read.slice(${before})`);
    check(played.length === 3 && played[0] === a && played[1] === a && played[2] === x,
          `in play ArrowUp, ArrowUp, Space were read as ${played}, not a, a, x`);
    console.log('play: ArrowUp is read as a and Space as x; the prompt got n as typed');

    // F9 mutes: a beep asked for sounds no tone; the mute is kept.
    await player.browser.type(['\uE039']);  // F9
    await player.browser.waitFor('the mute', 'return Module.quorvaneHost.muted;', 5000);
    await player.load(server.url);
    await player.settle('the title after a reload');
    const [, , , muted] = await panel(player);
    check(muted, 'the mute did not survive a reload');
    console.log('mute: F9 mutes, and the page keeps it');
  } finally {
    server.close();
  }
});
