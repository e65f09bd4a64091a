// The page around the program: hands its elements and settings to the web
// host, sizes the picture, shows how loading goes and, when the program has
// ended, offers to start it again. It also carries the page's own controls:
// the picture setting, full screen, the on-screen buttons of a touch screen,
// and the offline copy kept by the service worker.
'use strict';

const kFilterSetting = 'quorvane.filter';
const kKeysText = 'Keys: a up, z down, x fire, q quit';
// Room kept for the buttons on a touch screen: under the picture in portrait,
// on each side of it in landscape (CSS pixels).
const kPortraitButtons = 240;
const kLandscapeButtons = 120;

const page = {
  display: document.getElementById('display'),
  canvas: document.getElementById('screen'),
  startupText: document.getElementById('startup-text'),
  status: document.getElementById('status'),
  notice: document.getElementById('notice'),
  footer: document.querySelector('footer'),
  filter: document.getElementById('filter'),
  fullscreen: document.getElementById('fullscreen'),
  typeField: document.getElementById('type-field'),
};

function readSetting(name) {
  try {
    return window.localStorage.getItem(name);
  } catch (error) {
    return null;  // storage refused, as in some private windows
  }
}

function writeSetting(name, value) {
  try {
    window.localStorage.setItem(name, value);
  } catch (error) {
    // not remembered, still used
  }
}

const savedFilter = readSetting(kFilterSetting);
page.filter.value = savedFilter === 'nearest' ? 'nearest' : 'sharp';

// The help line follows the input in use (finish.js chooses it).
let helpText = kKeysText;
let gamepadNames = [];
function showStatus(text) {
  const pads = gamepadNames.length ? ' · gamepad: ' + gamepadNames.join(', ') : '';
  page.status.textContent = text + pads;
}

var Module = {
  quorvanePage: {
    canvas: page.canvas,
    startupText: page.startupText,
    filter: page.filter.value,
  },
  // Loading news while the program's files arrive; the keys once it runs.
  setStatus: function(text) {
    showStatus(text || helpText);
  },
  quorvaneGamepads: function(names) {
    gamepadNames = names;
    showStatus(helpText);
  },
  quorvaneEnded: function(message) {
    page.status.hidden = true;
    document.getElementById('ended-message').textContent = message;
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  },
  onAbort: function(what) {
    Module.quorvaneEnded('Quorvane could not run: ' + what);
  },
};

// The host's input, once the program runs.
function input() {
  return Module.quorvaneInput || null;
}

document.getElementById('restart').addEventListener('click', function() {
  window.location.reload();
});

page.filter.addEventListener('change', function() {
  writeSetting(kFilterSetting, page.filter.value);
  Module.quorvanePage.filter = page.filter.value;
  if (input()) input().setFilter(page.filter.value);
  page.filter.blur();  // the keys go to the game again
});

// Full screen: the button, and Alt+Enter as in the window. A phone turns to
// landscape where it lets the page say so.
function isFullscreen() {
  return !!(document.fullscreenElement || document.webkitFullscreenElement);
}

function toggleFullscreen() {
  if (isFullscreen()) {
    (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    return;
  }
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  if (!request) return;
  const entered = request.call(root, {navigationUI: 'hide'});
  if (!entered || !entered.then) return;
  entered.then(function() {
    const orientation = window.screen.orientation;
    if (document.body.classList.contains('touch') && orientation && orientation.lock) {
      orientation.lock('landscape').catch(function() {});
    }
  }).catch(function() {});
}

if (!(document.fullscreenEnabled || document.webkitFullscreenEnabled)) page.fullscreen.hidden = true;
page.fullscreen.addEventListener('click', function() {
  toggleFullscreen();
  page.fullscreen.blur();
});
window.addEventListener('keydown', function(event) {
  if (event.altKey && event.key === 'Enter' && !event.ctrlKey && !event.metaKey) {
    event.preventDefault();
    if (!event.repeat) toggleFullscreen();
  }
});
function fullscreenChanged() {
  page.fullscreen.textContent = isFullscreen() ? 'Leave full screen' : 'Full screen';
  layout();
}
document.addEventListener('fullscreenchange', fullscreenChanged);
document.addEventListener('webkitfullscreenchange', fullscreenChanged);

// The picture at 4:3 in whole device pixels (a multiple of 4 x 3), as large as
// the room left for it: the window but the footer on a desktop; on a touch
// screen the width in portrait and the height in landscape, with the buttons
// beside or under it.
function layout() {
  const body = document.body;
  const width = window.innerWidth;
  const height = window.innerHeight;
  const ratio = window.devicePixelRatio || 1;
  let mode = 'desktop';
  if (body.classList.contains('touch')) mode = height >= width ? 'portrait' : 'landscape';
  body.dataset.layout = mode;
  let roomWidth = width;
  let roomHeight = height;
  if (mode === 'desktop') roomHeight = height - page.footer.offsetHeight;
  if (mode === 'portrait') roomHeight = height - kPortraitButtons;
  if (mode === 'landscape') roomWidth = width - 2 * kLandscapeButtons;
  const unit = Math.max(1, Math.floor(Math.min(roomWidth * ratio / 4, roomHeight * ratio / 3)));
  const style = document.documentElement.style;
  style.setProperty('--screen-width', 4 * unit / ratio + 'px');
  style.setProperty('--screen-height', 3 * unit / ratio + 'px');
}
window.addEventListener('resize', layout);
new ResizeObserver(layout).observe(page.footer);
layout();

// The on-screen buttons of a touch screen. A button held down repeats as a
// held key does; the text field hands what is typed on the phone's keyboard
// over as keys, and Enter ends it.
function useTouch() {
  if (document.body.classList.contains('touch')) return;
  document.body.classList.add('touch');
  layout();
}

if ((window.matchMedia && window.matchMedia('(any-pointer: coarse)').matches) ||
    navigator.maxTouchPoints > 0) {
  useTouch();
}
window.addEventListener('touchstart', useTouch, {passive: true});

for (const button of document.querySelectorAll('#touch-controls button[data-key]')) {
  const key = button.dataset.key;
  const code = button.dataset.code;
  button.addEventListener('pointerdown', function(event) {
    event.preventDefault();
    if (button.setPointerCapture) button.setPointerCapture(event.pointerId);
    button.classList.add('down');
    if (input()) input().hold(key, code);
    // Enter ends the line typed in the text field too.
    if (key === 'Enter') clearTyping();
  });
  const letGo = function() {
    if (!button.classList.contains('down')) return;
    button.classList.remove('down');
    if (input()) input().release(key, code);
  };
  button.addEventListener('pointerup', letGo);
  button.addEventListener('pointercancel', letGo);
  button.addEventListener('lostpointercapture', letGo);
  button.addEventListener('contextmenu', function(event) { event.preventDefault(); });
}

// The browser's name of the key that types a character: letters and digits by
// their keys, anything else without a place.
function codeOf(character) {
  if (/^[a-z]$/i.test(character)) return 'Key' + character.toUpperCase();
  if (/^[0-9]$/.test(character)) return 'Digit' + character;
  return character === ' ' ? 'Space' : '';
}

let typedSoFar = '';
function clearTyping() {
  page.typeField.value = '';
  typedSoFar = '';
}
function handOverTyping() {
  const now = page.typeField.value;
  let same = 0;
  while (same < now.length && same < typedSoFar.length && now[same] === typedSoFar[same]) same++;
  if (input()) {
    for (let i = same; i < typedSoFar.length; i++) input().press('Backspace', 'Backspace');
    for (const character of now.slice(same)) input().press(character, codeOf(character));
  }
  typedSoFar = now;
}
page.typeField.addEventListener('input', function(event) {
  if (!event.isComposing) handOverTyping();
});
page.typeField.addEventListener('compositionend', handOverTyping);
page.typeField.addEventListener('keydown', function(event) {
  if (event.isComposing) return;
  if (event.key === 'Enter') {
    event.preventDefault();
    if (input()) input().press('Enter', 'Enter');
    clearTyping();
  } else if (event.key === 'Backspace' && page.typeField.value === '') {
    if (input()) input().press('Backspace', 'Backspace');
  }
});

// The stage decides which on-screen buttons show: "line" while the line
// editor waits (y, n, Enter and the text field), "key" where any key goes on
// (a tap on the picture), "play" once the program has run for a moment
// without waiting, and "ended".
let playingSince = null;
function watchStage(now) {
  window.requestAnimationFrame(watchStage);
  const host = Module.quorvaneHost;
  const program = Module.quorvaneProgram;
  let stage = document.body.dataset.stage || 'key';
  if (host && host.ended) {
    stage = 'ended';
  } else if (host && !host.waitingForKey) {
    if (playingSince === null) playingSince = now;
    if (now - playingSince > 300) stage = 'play';
  } else {
    playingSince = null;
    stage = program && program.editingLine ? 'line' : 'key';
  }
  if (document.body.dataset.stage !== stage) document.body.dataset.stage = stage;
}
window.requestAnimationFrame(watchStage);

// Offline: the service worker keeps this build of the page, so that a later
// visit plays without the network. A new build is fetched on the next visit
// and plays from the one after; the page says so when it has arrived.
if ('serviceWorker' in navigator && window.isSecureContext) {
  const hadWorker = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', function() {
    if (!hadWorker) return;
    page.notice.textContent = 'A new version is stored: it plays from the next visit.';
    page.notice.hidden = false;
  });
  navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).catch(function() {});
}
