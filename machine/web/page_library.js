// The page's side of the web host: the canvas, the start-up text area, the
// keyboard, the clock, the beep and the program's sleeps. The page itself
// (page.js) hands over its elements in Module.quorvanePage.
mergeInto(LibraryManager.library, {
  $QuorvanePage: {
    screen: 0,       // address of the 64 KiB screen memory
    palette: 0,      // address of the 256 x 3 palette components (0 to 63)
    graphics: false,
    dirty: false,    // the program has run since the canvas was last drawn
    context: null,
    image: null,
    pixels: null,    // the image's pixels as 32-bit RGBA words
    levels: null,    // 6-bit component -> 8-bit level, v * 255 / 63 rounded
    colours: null,
    keys: [],        // keys pressed and not yet polled, as character + 256 x scan code
    capacity: 0,
    keyWaiter: null,
    running: true,
    audio: null,
    wakeUps: [],
    channel: null,

    // What the page shows about the run, for a reader of the page (and its tests).
    // frameTimes: when each keyboard poll (each frame of play) began, in ms;
    // screenShown: the canvas shows the screen as the program left it;
    // beeps: beeps asked for; tones: those that sounded.
    state: {frameTimes: [], keysTaken: 0, waitingForKey: false, screenShown: false, beeps: 0,
            tones: 0, ended: false, exitStatus: null},

    elements: function() { return Module['quorvanePage']; },

    // Wakes the program as soon as the browser has had its turn, without the
    // clamping that chained zero-delay timers get.
    wakeSoon: function(wakeUp) {
      QuorvanePage.wakeUps.push(wakeUp);
      QuorvanePage.channel.port2.postMessage(0);
    },

    present: function() {
      requestAnimationFrame(QuorvanePage.present);
      if (!QuorvanePage.graphics || !QuorvanePage.dirty) return;
      QuorvanePage.dirty = false;
      var levels = QuorvanePage.levels;
      var colours = QuorvanePage.colours;
      var palette = QuorvanePage.palette;
      for (var i = 0; i < 256; i++) {
        var red = levels[HEAPU8[palette + 3 * i] & 63];
        var green = levels[HEAPU8[palette + 3 * i + 1] & 63];
        var blue = levels[HEAPU8[palette + 3 * i + 2] & 63];
        colours[i] = (0xFF000000 | (blue << 16) | (green << 8) | red) >>> 0;
      }
      var pixels = QuorvanePage.pixels;
      var screen = QuorvanePage.screen;
      for (var p = 0; p < 64000; p++) pixels[p] = colours[HEAPU8[screen + p]];
      QuorvanePage.context.putImageData(QuorvanePage.image, 0, 0);
      QuorvanePage.state.screenShown = true;
    },

    // The program has run and may have drawn: the next animation frame shows it.
    markDirty: function() {
      QuorvanePage.dirty = true;
      QuorvanePage.state.screenShown = false;
    },

    // A keydown on the page: a PC key is kept from the browser and queued for
    // the program; anything else is left to the browser.
    keyDown: function(event) {
      if (!QuorvanePage.running || event.metaKey || event.isComposing) return;
      QuorvanePage.startAudio();
      var altGraph = event.getModifierState && event.getModifierState('AltGraph');
      var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey && !altGraph ? 2 : 0) |
                      (event.altKey && !altGraph ? 4 : 0);
      var stroke = QuorvanePage.translate(event.key, event.code, modifiers);
      if (stroke < 0) return;
      event.preventDefault();
      if (QuorvanePage.keys.length >= QuorvanePage.capacity) {
        QuorvanePage.beep();
        return;
      }
      QuorvanePage.keys.push(stroke);
      var waiter = QuorvanePage.keyWaiter;
      if (waiter) {
        QuorvanePage.keyWaiter = null;
        QuorvanePage.state.waitingForKey = false;
        QuorvanePage.wakeSoon(waiter);
      }
    },

    translate: function(key, code, modifiers) {
      if (lengthBytesUTF8(key) > 31 || lengthBytesUTF8(code) > 31) return -1;
      var top = stackSave();
      var keyText = stackAlloc(32);
      var codeText = stackAlloc(32);
      stringToUTF8(key, keyText, 32);
      stringToUTF8(code, codeText, 32);
      var stroke = Module['_quorvane_key_stroke'](keyText, codeText, modifiers);
      stackRestore(top);
      return stroke;
    },

    // Browsers let a page make sound only after the user has done something.
    startAudio: function() {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!QuorvanePage.audio && Context) QuorvanePage.audio = new Context();
      if (QuorvanePage.audio && QuorvanePage.audio.state === 'suspended') {
        QuorvanePage.audio.resume();
      }
    },

    beep: function() {
      QuorvanePage.state.beeps++;
      var audio = QuorvanePage.audio;
      if (!audio || audio.state !== 'running') return;
      var tone = audio.createOscillator();
      var volume = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 800;
      volume.gain.value = 0.08;
      tone.connect(volume);
      volume.connect(audio.destination);
      tone.start(audio.currentTime);
      tone.stop(audio.currentTime + 0.25);
      QuorvanePage.state.tones++;
    },

    showGraphics: function(on) {
      var page = QuorvanePage.elements();
      page.canvas.hidden = !on;
      page.startupText.hidden = on;
    },

    end: function(message) {
      QuorvanePage.running = false;
      QuorvanePage.keys = [];
      QuorvanePage.state.ended = true;
      Module['quorvaneEnded'](message);
    },
  },

  quorvane_page_attach_screen__deps: ['$QuorvanePage'],
  quorvane_page_attach_screen: function(memory, palette, typeAheadCapacity) {
    var page = QuorvanePage.elements();
    QuorvanePage.screen = memory;
    QuorvanePage.palette = palette;
    QuorvanePage.capacity = typeAheadCapacity;
    QuorvanePage.context = page.canvas.getContext('2d');
    QuorvanePage.image = QuorvanePage.context.createImageData(320, 200);
    QuorvanePage.pixels = new Uint32Array(QuorvanePage.image.data.buffer);
    QuorvanePage.colours = new Uint32Array(256);
    QuorvanePage.levels = new Uint8Array(64);
    for (var v = 0; v < 64; v++) QuorvanePage.levels[v] = Math.round(v * 255 / 63);
    QuorvanePage.channel = new MessageChannel();
    QuorvanePage.channel.port1.onmessage = function() { QuorvanePage.wakeUps.shift()(); };
    Module['quorvaneHost'] = QuorvanePage.state;
    window.addEventListener('keydown', QuorvanePage.keyDown);
    requestAnimationFrame(QuorvanePage.present);
  },

  quorvane_page_write_text__deps: ['$QuorvanePage'],
  quorvane_page_write_text: function(text, length) {
    var shown = '';
    for (var i = 0; i < length; i++) {
      var c = HEAPU8[text + i];
      shown += c === 10 || (c >= 32 && c < 127) ? String.fromCharCode(c) : '\uFFFD';
    }
    var area = QuorvanePage.elements().startupText;
    area.textContent += shown;
    area.scrollTop = area.scrollHeight;
  },

  quorvane_page_enter_graphics__deps: ['$QuorvanePage'],
  quorvane_page_enter_graphics: function() {
    QuorvanePage.graphics = true;
    QuorvanePage.markDirty();
    QuorvanePage.showGraphics(true);
  },

  // Back to the start-up text screen, which the switch clears. Before the first
  // picture the text screen is still showing and keeps what it says.
  quorvane_page_restore_startup__deps: ['$QuorvanePage'],
  quorvane_page_restore_startup: function() {
    if (!QuorvanePage.graphics) return;
    QuorvanePage.graphics = false;
    QuorvanePage.elements().startupText.textContent = '';
    QuorvanePage.showGraphics(false);
  },

  quorvane_page_take_key__deps: ['$QuorvanePage'],
  quorvane_page_take_key: function() {
    if (QuorvanePage.keys.length === 0) return -1;
    QuorvanePage.state.keysTaken++;
    return QuorvanePage.keys.shift();
  },

  quorvane_page_count_frame__deps: ['$QuorvanePage'],
  quorvane_page_count_frame: function() {
    var times = QuorvanePage.state.frameTimes;
    times.push(performance.now());
    if (times.length > 8192) times.splice(0, 4096);
  },

  quorvane_page_sleep__deps: ['$QuorvanePage'],
  quorvane_page_sleep: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      QuorvanePage.markDirty();
      if (milliseconds >= 1) {
        setTimeout(wakeUp, milliseconds);
      } else {
        QuorvanePage.wakeSoon(wakeUp);
      }
    });
  },

  quorvane_page_await_key__deps: ['$QuorvanePage'],
  quorvane_page_await_key: function() {
    // Every call goes through handleSleep, also when it resumes the program.
    return Asyncify.handleSleep(function(wakeUp) {
      if (QuorvanePage.keys.length > 0) {
        wakeUp();
        return;
      }
      QuorvanePage.markDirty();
      QuorvanePage.state.waitingForKey = true;
      QuorvanePage.keyWaiter = wakeUp;
    });
  },

  quorvane_page_time_of_day: function(fields) {
    var now = new Date();
    HEAP32[fields >> 2] = now.getHours();
    HEAP32[(fields >> 2) + 1] = now.getMinutes();
    HEAP32[(fields >> 2) + 2] = now.getSeconds();
    HEAP32[(fields >> 2) + 3] = Math.floor(now.getMilliseconds() / 10);
  },

  quorvane_page_beep__deps: ['$QuorvanePage'],
  quorvane_page_beep: function() { QuorvanePage.beep(); },

  quorvane_page_program_ended__deps: ['$QuorvanePage'],
  quorvane_page_program_ended: function(exitStatus) {
    QuorvanePage.state.exitStatus = exitStatus;
    QuorvanePage.end('Quorvane has ended.');
  },

  quorvane_page_program_failed__deps: ['$QuorvanePage'],
  quorvane_page_program_failed: function(reason) {
    QuorvanePage.end('Quorvane stopped: ' + UTF8ToString(reason));
  },
});
