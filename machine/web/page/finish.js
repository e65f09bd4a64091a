// What makes the page feel finished: a tap or click on the picture is "any
// key" where the game waits for any key, Quit on a touch screen needs a hold,
// the help line speaks of the input in use, and a region for screen readers
// tells the console's current line (a prompt, the score) as it changes. The
// program tells the page what it waits for and what its line says
// (Module.quorvaneProgram); page.js shows the buttons of the stage.
'use strict';

(function() {
  // The key that a tap on the picture gives: F1 is "any key" where the game
  // waits for any key, and the line editor and play pass it over, so a tap
  // never types into the dialogue or acts in play.
  const kAnyKey = ['F1', 'F1'];
  // Quit on a touch screen: held this long, while the button fills.
  const kQuitHoldMs = 1000;
  // The screen reader's region changes at most once in this long.
  const kSpeechGapMs = 1000;

  const kHelp = {
    keys: 'Keys: a up, z down, x fire, q quit',
    touch: 'Touch: hold Quit to quit; tap the picture to go on',
    pad: 'Pad: up and down move, South fires, Back quits, any button goes on',
  };

  const speech = document.getElementById('speech');
  let spokenAt = -Infinity;
  let unspoken = null;
  let speakLater = null;
  function speak(text) {
    unspoken = text;
    if (speakLater !== null) return;
    const wait = Math.max(0, spokenAt + kSpeechGapMs - performance.now());
    speakLater = setTimeout(function() {
      speakLater = null;
      spokenAt = performance.now();
      speech.textContent = unspoken;
    }, wait);
  }

  Module.quorvaneProgram = {
    editingLine: false,
    line: '',
    waitsForKey: function(editingLine) {
      this.editingLine = editingLine;
    },
    consoleLine: function(text) {
      this.line = text;
      if (text) speak(text);
    },
  };

  const hostInput = () => Module.quorvaneInput || null;

  // A tap or click on the picture where any key goes on.
  document.getElementById('display').addEventListener('pointerdown', function(event) {
    const host = Module.quorvaneHost;
    if (document.body.dataset.stage !== 'key' || !host || !host.waitingForKey || !hostInput()) return;
    if (event.target.closest('button')) return;
    event.preventDefault();
    hostInput().press(kAnyKey[0], kAnyKey[1]);
  });

  // Quit fills while it is held and gives its key once the hold is long enough.
  const quit = document.getElementById('quit');
  let quitTimer = null;
  quit.addEventListener('pointerdown', function(event) {
    event.preventDefault();
    if (quit.setPointerCapture) quit.setPointerCapture(event.pointerId);
    quit.classList.add('holding');
    clearTimeout(quitTimer);
    quitTimer = setTimeout(function() {
      quitTimer = null;
      quit.classList.remove('holding');
      if (hostInput()) hostInput().press(quit.dataset.holdKey, quit.dataset.code);
    }, kQuitHoldMs);
  });
  const letGo = function() {
    clearTimeout(quitTimer);
    quitTimer = null;
    quit.classList.remove('holding');
  };
  quit.addEventListener('pointerup', letGo);
  quit.addEventListener('pointercancel', letGo);
  quit.addEventListener('lostpointercapture', letGo);
  quit.addEventListener('contextmenu', function(event) { event.preventDefault(); });

  // The help line: the input used last, at first touch on a touch screen.
  let inUse = null;
  function use(input) {
    if (input === inUse) return;
    inUse = input;
    helpText = kHelp[input];
    if (Module.quorvaneHost) showStatus(helpText);
  }
  use(document.body.classList.contains('touch') ? 'touch' : 'keys');
  window.addEventListener('keydown', function(event) {
    if (!event.target || event.target.id !== 'type-field') use('keys');
  }, true);
  window.addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'touch') use('touch');
  }, true);
  // A pad counts as in use once one of its buttons is pressed or its stick pushed.
  function watchPads() {
    window.requestAnimationFrame(watchPads);
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (const pad of pads) {
      if (!pad) continue;
      const pressed = pad.buttons.some((b) => (typeof b === 'object' ? b.pressed : b > 0.5));
      if (pressed || pad.axes.some((a) => Math.abs(a) >= 0.5)) use('pad');
    }
  }
  window.requestAnimationFrame(watchPads);

  // The page's end, read out too.
  const ended = document.getElementById('ended-message');
  new MutationObserver(function() { speak(ended.textContent); })
      .observe(ended, {childList: true, characterData: true, subtree: true});
})();
