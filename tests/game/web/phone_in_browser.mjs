// The page on a phone, in headless Chromium with a phone's screen and touch:
// in portrait the picture fills the width with large buttons under it, in
// landscape it fills the height with the buttons beside it, only the buttons
// that act at the moment show, and each time a whole game is played by touch
// alone (the DevTools protocol's touch events): a tap on the picture leaves
// the title, the graphics prompt, the controls box and the closing screen, y,
// n and Enter answer the dialogue, a code is typed in the text field as on the
// phone's keyboard, the arrows held move the craft with the keyboard's repeat,
// Quit held for a second quits; after the end "Play again" is offered; the
// help line speaks of touch and the screen reader hears the console's line. The picture, sharp
// at three device pixels to a CSS pixel, must match the headless program's
// screens along the same keys.
//
// Usage: node phone_in_browser.mjs --page DIR --quorvane FILE --pictures DIR [--screenshots DIR]
import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { check, compareSharp, headlessSnaps, Player, runPageTest, sleep, stroke } from './page_kit.mjs';
import { serveFolder } from './static_server.mjs';

const kWholeRunMs = 180000;
const kTolerance = 2;
const kRatio = 3;
const kPortrait = { width: 390, height: 844, ratio: kRatio };
const kLandscape = { width: 844, height: 390, ratio: kRatio };
// Fingers are larger than mouse pointers: no button under 44 CSS pixels.
const kSmallestButton = 44;

const kCode = 'glimmerpath42';
const kHeadlessScript = [
  'snap splash', 'key enter', 'wait 1', 'type y', 'key enter', 'wait 2',
  ...[...kCode].map((c) => `type ${c}`), 'key enter', `wait ${kCode.length + 1}`,
  'type n', 'key enter', 'wait 2', 'type x', 'wait 1', 'snap controls',
].join('\n') + '\n';

class Finger {
  constructor(player) {
    this.player = player;
    this.browser = player.browser;
  }

  async centre(selector) {
    const box = await this.player.host(`(() => {
      const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    })()`);
    return box;
  }

  async down(selector) {
    const { x, y } = await this.centre(selector);
    await this.browser.cdp('Input.dispatchTouchEvent', {
      type: 'touchStart',
      touchPoints: [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }

  async up() {
    await this.browser.cdp('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async tap(selector) {
    await this.down(selector);
    await this.up();
  }

  // Held for `ms`: gives the keys queued meanwhile.
  async hold(selector, ms) {
    const before = await this.player.host('Module.quorvaneHost.strokes.length');
    await this.down(selector);
    await sleep(ms);
    const keys = await this.player.host(`Module.quorvaneHost.strokes.slice(${before})`);
    await this.up();
    return keys;
  }
}

const button = (key) => `#touch-controls button[data-key="${key}"]`;

// Where everything stands: the picture and every on-screen button, in CSS pixels.
function Layout(player) {
  return player.host(`(() => {
    const rect = (e) => { const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
               height: r.height, shown: getComputedStyle(e).visibility === 'visible' &&
               r.width > 0 }; };
    return {
      layout: document.body.dataset.layout,
      stage: document.body.dataset.stage,
      picture: rect(document.getElementById('display')),
      buttons: [...document.querySelectorAll('#touch-controls button, #type-field')].map((e) =>
        ({ name: e.dataset.key || e.id, ...rect(e) })),
      width: innerWidth, height: innerHeight,
    };
  })()`);
}

// The screen reader's region says what the console's line says, at most
// once a second.
function heard(player, pattern) {
  return player.browser.waitFor(`the screen reader to hear ${pattern}`,
                                'return new RegExp(arguments[0]).test(' +
                                  'document.getElementById("speech").textContent);',
                                2500, pattern.source);
}

// The buttons that act at each stage, and no others, show.
const kStageButtons = {
  line: ['y', 'n', 'Enter', 'type-field'],
  key: [],
  play: ['a', 'z', 'x', 'quit'],
  ended: [],
};
// In portrait the buttons sit right under the picture.
const kMostGap = 24;

function CheckLayout(seen, screen, orientation, stage) {
  const { picture } = seen;
  const slack = 4 / screen.ratio;  // the picture is a whole multiple of 4 x 3 device pixels
  check(seen.layout === orientation, `the page is laid out for ${seen.layout}, not ${orientation}`);
  check(seen.stage === stage, `${orientation}: the page is at the stage ${seen.stage}, not ${stage}`);
  if (orientation === 'portrait') {
    check(picture.left >= -0.5 && picture.width >= screen.width - slack,
          `in portrait the picture is ${picture.width} of ${screen.width} wide`);
  } else {
    check(picture.top >= -0.5 && picture.height >= screen.height - slack,
          `in landscape the picture is ${picture.height} of ${screen.height} high`);
  }
  const shown = seen.buttons.filter((b) => b.shown);
  const names = shown.map((b) => b.name);
  check(names.join() === kStageButtons[stage].join(),
        `${orientation}, ${stage}: the buttons ${names} show, not ${kStageButtons[stage]}`);
  for (const b of shown) {
    check(b.left >= 0 && b.top >= 0 && b.right <= seen.width + 0.5 && b.bottom <= seen.height + 0.5,
          `${orientation}: ${b.name} at ${JSON.stringify(b)} is off the screen`);
    check(b.width >= kSmallestButton && b.height >= kSmallestButton,
          `${orientation}: ${b.name} is ${b.width} x ${b.height}, too small for a finger`);
    const under = b.top >= picture.bottom - 0.5;
    const beside = b.right <= picture.left + 0.5 || b.left >= picture.right - 0.5;
    check(orientation === 'portrait' ? under : beside,
          `${orientation}: ${b.name} is not ${orientation === 'portrait' ? 'under' : 'beside'} the picture`);
  }
  if (orientation === 'portrait' && shown.length) {
    const gap = Math.min(...shown.map((b) => b.top)) - picture.bottom;
    check(gap <= kMostGap, `portrait, ${stage}: ${gap} CSS pixels between the picture and the buttons`);
  }
  console.log(`${orientation}, ${stage}: picture ${picture.width.toFixed(1)} x ` +
              `${picture.height.toFixed(1)} on a ${screen.width} x ${screen.height} screen, ` +
              `${shown.length} buttons ${orientation === 'portrait' ? 'under' : 'beside'} it`);
}

async function PlayByTouch(player, finger, { orientation, typeCode, snap, screenshots }) {
  const screen = orientation === 'portrait' ? kPortrait : kLandscape;
  // The stage follows the program on the next animation frame.
  const layout = async (stage) => {
    await player.browser.waitFor(`the stage ${stage}`, 'return document.body.dataset.stage === arguments[0];',
                                 2000, stage).catch(() => {});
    CheckLayout(await Layout(player), screen, orientation, stage);
  };
  await player.settle('the title', 0);
  if (typeCode) {
    compareSharp(`${orientation} splash`, await player.browser.picture(), await player.place(),
                 snap('splash'), kTolerance);
  }
  await layout('key');
  const help = await player.host('document.getElementById("status").textContent');
  check(help.startsWith('Touch:'), `on a touch screen the help line is "${help}"`);
  await finger.tap('#display');  // any key
  await player.settle('the dialogue', 1);
  await layout('line');
  await heard(player, /^Enter \(another\) Cheat \(y\/n\) :$/);
  if (typeCode) {
    await finger.tap(button('y'));
    await finger.tap(button('Enter'));
    await player.settle('the code prompt', 3);
    // The text field brings up the phone's keyboard; what is typed there
    // reaches the program as keys.
    await finger.tap('#type-field');
    await player.browser.waitFor('the text field to have the focus',
                                 'return document.activeElement === document.getElementById("type-field");');
    const before = await player.host('Module.quorvaneHost.strokes.length');
    await player.browser.cdp('Input.insertText', { text: kCode });
    const typed = await player.host(`Module.quorvaneHost.strokes.slice(${before})`);
    const want = [...kCode].map((c) => stroke(c, /[0-9]/.test(c) ? Number(c) + 1 : {
      g: 0x22, l: 0x26, i: 0x17, m: 0x32, e: 0x12, r: 0x13, p: 0x19, a: 0x1e, t: 0x14, h: 0x23,
    }[c]));
    check(typed.join() === want.join(), `the text field typed ${typed}, not ${want}`);
    await finger.tap(button('Enter'));
    await player.settle('the dialogue again', 4 + kCode.length);
  }
  const answered = await player.host('Module.quorvaneHost.keysTaken');
  await finger.tap(button('n'));
  await finger.tap(button('Enter'));
  await player.settle('the graphics prompt', answered + 2);
  await layout('key');
  await finger.tap('#display');
  await player.settle('the controls box', answered + 3);
  if (typeCode) {
    compareSharp(`${orientation} controls box`, await player.browser.picture(), await player.place(),
                 snap('controls'), kTolerance);
  }
  const picture = async (moment) => {
    if (!screenshots) return;
    writeFileSync(path.join(screenshots, `phone-${orientation}-${moment}.png`),
                  await player.browser.picture());
  };
  await picture('controls');
  await finger.tap('#display');
  await sleep(600);
  await layout('play');
  await heard(player, /^Your Score +0$/);
  const up = await finger.hold(button('a'), 1000);
  const a = stroke('a', 0x1e);
  check(up[0] === a && up.every((k) => k === a) && up.length >= 13 && up.length <= 19,
        `Up held for 1 s gave ${up.length} keys: ${up}`);
  await finger.tap(button('x'));
  await picture('play');
  const down = await finger.hold(button('z'), 700);
  check(down.length >= 5 && down.every((k) => k === stroke('z', 0x2c)), `Down held gave ${down}`);
  // Quit needs a hold: a tap and a short press give no key.
  const q = stroke('q', 0x10);
  const tapped = await finger.hold('#quit', 0);
  const pressed = await finger.hold('#quit', 400);
  await sleep(800);
  const afterShort = await player.host('Module.quorvaneHost.strokes.slice(-3)');
  check(!tapped.includes(q) && !pressed.includes(q) && !afterShort.includes(q),
        'a tap or a short press on Quit quit the game');
  const held = await finger.hold('#quit', 1200);
  check(held.length === 1 && held[0] === q, `Quit held for 1.2 s gave ${held}`);
  await player.browser.waitFor('the closing screen',
                               'return Module.quorvaneHost.waitingForKey && Module.quorvaneHost.screenShown;');
  await finger.tap('#display');
  await player.ended();
  await layout('ended');
  const restart = await player.host(`(() => {
    const r = document.getElementById('restart').getBoundingClientRect();
    return { width: r.width, height: r.height, shown: !document.getElementById('ended').hidden };
  })()`);
  check(restart.shown && restart.height >= kSmallestButton && restart.width >= 2 * kSmallestButton,
        `after the end "Play again" is ${JSON.stringify(restart)}`);
  await picture('ended');
  const status = await player.host('Module.quorvaneHost.exitStatus');
  check(status === 0, `the game by touch ended with status ${status}`);
  console.log(`${orientation}: a whole game played by touch (Up held: ${up.length} keys in 1 s)`);
}

runPageTest('phone_in_browser', kWholeRunMs, async (options) => {
  const { page, quorvane, pictures, folder, startBrowser, screenshots } = options;
  const snap = headlessSnaps({ quorvane, pictures, script: kHeadlessScript, folder });
  const server = await serveFolder(page);
  try {
    const player = new Player(await startBrowser({ scale: kRatio }));
    const finger = new Finger(player);
    await player.browser.viewport(kPortrait.width, kPortrait.height, { phone: true });
    await player.load(server.url);
    await PlayByTouch(player, finger, { orientation: 'portrait', typeCode: true, snap, screenshots });
    await player.browser.viewport(kLandscape.width, kLandscape.height, { phone: true });
    await player.browser.waitFor('the page to turn', 'return document.body.dataset.layout === "landscape";');
    await player.startsAgain(() => finger.tap('#restart'));
    await PlayByTouch(player, finger, { orientation: 'landscape', typeCode: false, snap, screenshots });
  } finally {
    server.close();
  }
}, { screenshots: { type: 'string' } });
