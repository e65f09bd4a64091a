// Gamepads on the page, through a stand-in for navigator.getGamepads that the
// test moves: every button gives its PC key once (South x, East n, West y,
// North r, Back q, Start Enter, the d-pad a, z and the arrows, any other a
// space; the triggers past half way); up and down, on the d-pad or past half
// way on the left stick, are held like held keys and repeat; two pads act at once and a pad that goes
// away releases what it held. Then a whole game is played by pad alone, and
// its controls box must be the headless program's.
//
// Usage: node pad_in_browser.mjs --page DIR --quorvane FILE --pictures DIR
import {
  check, compareNearest, headlessSnaps, Player, runPageTest, sleep, stroke,
} from './page_kit.mjs';
import { serveFolder } from './static_server.mjs';

const kWholeRunMs = 180000;

// The stand-in: pads that the test adds, moves and takes away.
const kStandIn = `
  window.testPads = [];
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value: function() { return window.testPads.slice(); },
  });
  window.addTestPad = function(index, id) {
    const buttons = [];
    for (let b = 0; b < 17; b++) buttons.push({ pressed: false, value: 0 });
    window.testPads[index] = { index, id, connected: true, mapping: 'standard', buttons,
                               axes: [0, 0, 0, 0], timestamp: 0 };
  };
  window.frames = (count) => new Promise((resolve) => {
    const next = () => (count-- <= 0 ? resolve() : requestAnimationFrame(next));
    next();
  });`;

const kSouth = 0;
const kEast = 1;
const kNorth = 3;
const kLeftShoulder = 4;
const kRightTrigger = 7;
const kBack = 8;
const kStart = 9;
const kUp = 12;

const a = stroke('a', 0x1e);
const z = stroke('z', 0x2c);
// What each button of the standard layout gives.
const kButtonKeys = [
  stroke('x', 0x2d), stroke('n', 0x31), stroke('y', 0x15), stroke('r', 0x13),
  stroke(' ', 0x39), stroke(' ', 0x39), stroke(' ', 0x39), stroke(' ', 0x39),
  stroke('q', 0x10), stroke(13, 0x1c), stroke(' ', 0x39), stroke(' ', 0x39),
  a, z, stroke(0, 0x4b), stroke(0, 0x4d), stroke(' ', 0x39),
];

class Pads {
  constructor(player) {
    this.player = player;
    this.browser = player.browser;
  }

  // Runs the statements in the page, then waits `frames` animation frames;
  // gives the strokes queued meanwhile.
  async act(statements, frames = 3) {
    return this.browser.run(`
      const before = Module.quorvaneHost.strokes.length;
      ${statements};
      return window.frames(${frames}).then(() => Module.quorvaneHost.strokes.slice(before));`);
  }

  button(pad, button, down, frames) {
    return this.act(`testPads[${pad}].buttons[${button}].pressed = ${down};
                     testPads[${pad}].buttons[${button}].value = ${down ? 1 : 0}`, frames);
  }

  // A trigger pressed part of the way, as the browser reports it: pressed
  // from a small travel on, with its value.
  trigger(pad, button, value, frames) {
    return this.act(`testPads[${pad}].buttons[${button}].pressed = ${value > 0.1};
                     testPads[${pad}].buttons[${button}].value = ${value}`, frames);
  }

  stick(pad, y, frames) {
    return this.act(`testPads[${pad}].axes[1] = ${y}`, frames);
  }

  async tap(pad, button) {
    return [...(await this.button(pad, button, true)), ...(await this.button(pad, button, false))];
  }

  // Holds the control for `ms` in the page's own time, then lets it go;
  // gives the strokes queued from the press to the release.
  hold(press, release, ms) {
    return this.browser.run(`
      const before = Module.quorvaneHost.strokes.length;
      ${press};
      return new Promise((resolve) => setTimeout(resolve, ${ms})).then(() => {
        const keys = Module.quorvaneHost.strokes.slice(before);
        ${release};
        return window.frames(3).then(() => keys);
      });`);
  }
}

const same = (got, want) => got.length === want.length && got.every((k, i) => k === want[i]);

async function Mapping(pads) {
  const { player } = pads;
  await pads.act(`addTestPad(0, 'Stand-in pad A')`);
  const named = await player.host('[Module.quorvaneHost.gamepads, document.getElementById("status").textContent]');
  check(same(named[0], ['Stand-in pad A']) && named[1].includes('gamepad: Stand-in pad A'),
        `the page did not say that the pad is connected: ${JSON.stringify(named)}`);
  const help = () => player.host('document.getElementById("status").textContent');
  check((await help()).startsWith('Keys:'), `before the pad is used the help line is "${await help()}"`);
  for (let b = 0; b < kButtonKeys.length; b++) {
    const keys = await pads.tap(0, b);
    check(same(keys, [kButtonKeys[b]]), `button ${b} gave ${keys}, not ${kButtonKeys[b]}`);
  }
  // The help line speaks of the pad once it is used.
  check((await help()).startsWith('Pad:'), `with the pad in use the help line is "${await help()}"`);
  // The stick: past half way up is a; the way back counts as held down to
  // three eighths; then down.
  const steps = [[-0.45, []], [-0.6, [a]], [-0.4, []], [0, []], [-0.55, [a]], [0, []], [0.7, [z]], [0, []]];
  for (const [y, want] of steps) {
    const keys = await pads.stick(0, y);
    check(same(keys, want), `the stick at ${y} gave ${keys}, not ${want}`);
  }
  // A trigger, too, presses at half way and lets go inside three eighths.
  const space = kButtonKeys[kRightTrigger];
  const travel = [[0.4, []], [0.6, [space]], [0.4, []], [0.3, []], [0.9, [space]], [0, []]];
  for (const [value, want] of travel) {
    const keys = await pads.trigger(0, kRightTrigger, value);
    check(same(keys, want), `the right trigger at ${value} gave ${keys}, not ${want}`);
  }
  console.log('mapping: every button gives its key once; the stick and the triggers past half way');
}

// Keys in `keys` after the first, none of which may be other than `key`.
function repeats(keys, key, what) {
  check(keys.length > 0 && keys[0] === key, `${what} did not start with its key: ${keys}`);
  check(keys.every((k) => k === key), `${what} gave ${keys}`);
  return keys.length - 1;
}

async function Repeat(pads) {
  // Held 1 s: the key, then a repeat at 500 ms and 30 a second after that.
  const held = await pads.hold('testPads[0].buttons[12].pressed = true',
                               'testPads[0].buttons[12].pressed = false', 1000);
  const count = repeats(held, a, 'the d-pad held up');
  check(count >= 13 && count <= 18, `the d-pad held up for 1 s repeated ${count} times, not 16`);
  // A short hold does not repeat; the stick pointing the same way as the
  // d-pad is the same direction.
  const both = await pads.hold('testPads[0].buttons[12].pressed = true; testPads[0].axes[1] = -1',
                               'testPads[0].buttons[12].pressed = false; testPads[0].axes[1] = 0', 300);
  check(same(both, [a]), `the d-pad and the stick up for 0.3 s gave ${both}`);
  // Down while up is held takes over the repeat; letting it go ends it.
  const over = await pads.hold(
    'testPads[0].buttons[12].pressed = true; setTimeout(() => { testPads[0].buttons[13].pressed = true; }, 200)',
    'testPads[0].buttons[13].pressed = false', 1000);
  check(over[0] === a && over[1] === z && over.slice(2).every((k) => k === z) && over.length >= 9,
        `up, then down held gave ${over}`);
  const after = await pads.act('', 40);
  await pads.button(0, kUp, false);
  check(after.length === 0, `with down let go, up still held gave ${after}`);
  console.log(`repeat: a held direction repeats (${count} times in 1 s), the last one pressed`);
}

async function TwoPads(pads) {
  const { player } = pads;
  await pads.act(`addTestPad(1, 'Stand-in pad B')`);
  const both = await player.host('Module.quorvaneHost.gamepads');
  check(same(both, ['Stand-in pad A', 'Stand-in pad B']), `two pads are named ${both}`);
  // A holds up; B fires meanwhile; A's repeat goes on.
  const keys = await pads.hold(
    'testPads[0].buttons[12].pressed = true; setTimeout(() => { testPads[1].buttons[0].pressed = true; }, 700)',
    'testPads[1].buttons[0].pressed = false', 1000);
  const fire = keys.indexOf(kButtonKeys[kSouth]);
  check(fire > 1 && keys.filter((k) => k !== a).length === 1 && keys.slice(fire + 1).includes(a),
        `pad A holding up while pad B fires gave ${keys}`);
  // A goes away while it holds up: the repeat ends, and the page says so.
  const gone = await pads.act('testPads[0] = null', 40);
  check(gone.length <= 1, `pad A gone while holding up gave ${gone}`);
  const named = await player.host('[Module.quorvaneHost.gamepads, document.getElementById("status").textContent]');
  check(same(named[0], ['Stand-in pad B']) && !named[1].includes('pad A'),
        `after pad A went: ${JSON.stringify(named)}`);
  const b = await pads.tap(1, kEast);
  check(same(b, [kButtonKeys[kEast]]), `pad B alone gave ${b}`);
  console.log('two pads: both act; the one that went released what it held');
}

// A whole game by pad: any button leaves the title, East and Start answer the
// dialogue "n", any button loads the graphics and leaves the controls box,
// the d-pad and the stick move, South fires, Back quits, and any button
// leaves the closing screen.
async function WholeGame(pads, snap) {
  const { player } = pads;
  await pads.act(`addTestPad(2, 'Stand-in pad C')`);
  await player.chooseFilter('nearest');
  await pads.tap(2, kLeftShoulder);
  await player.settle('the dialogue', 1);
  await pads.tap(2, kEast);
  await pads.tap(2, kStart);
  await player.settle('the graphics prompt', 3);
  await pads.tap(2, kSouth);
  await player.settle('the controls box', 4);
  compareNearest('controls box by pad', await player.browser.picture(), await player.place(),
                 snap('controls'));
  await pads.tap(2, kStart);
  await sleep(300);
  await pads.hold('testPads[2].buttons[12].pressed = true', 'testPads[2].buttons[12].pressed = false', 700);
  await pads.tap(2, kSouth);
  await pads.hold('testPads[2].axes[1] = 0.9', 'testPads[2].axes[1] = 0', 700);
  await pads.tap(2, kNorth);
  await pads.tap(2, kBack);
  await player.browser.waitFor('the closing screen',
                               'return Module.quorvaneHost.waitingForKey && Module.quorvaneHost.screenShown;');
  await pads.tap(2, kRightTrigger);
  await player.ended();
  const status = await player.host('Module.quorvaneHost.exitStatus');
  check(status === 0, `the game by pad ended with status ${status}`);
  console.log('whole game: played by pad alone to its end');
}

runPageTest('pad_in_browser', kWholeRunMs, async ({ page, quorvane, pictures, folder, startBrowser }) => {
  const script = 'key space\nwait 1\ntype n\nkey enter\nwait 2\nkey space\nwait 1\nsnap controls\n';
  const snap = headlessSnaps({ quorvane, pictures, script, folder });
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser());
    await player.browser.beforeEachPage(kStandIn);
    await player.load(server.url);
    await player.settle('the title');
    const pads = new Pads(player);
    await Mapping(pads);
    await Repeat(pads);
    await TwoPads(pads);
    await player.load(server.url);
    await player.settle('the title');
    await WholeGame(pads, snap);
  } finally {
    server.close();
  }
});
