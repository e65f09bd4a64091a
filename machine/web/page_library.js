// The page's side of the web host: the canvas, the start-up text area, the
// keyboard, on-screen buttons and gamepads, the clock, the beep and the
// program's sleeps. The page itself (page.js) hands over its elements and
// settings in Module.quorvanePage.
mergeInto(LibraryManager.library, {
  $QuorvanePage: {
    screen: 0,       // address of the 64 KiB screen memory
    palette: 0,      // address of the 256 x 3 palette components (0 to 63)
    graphics: false,
    dirty: false,    // the canvas does not show the screen as the program left it
    renderer: null,  // draws the 320 x 200 picture onto the canvas (makeGlRenderer, make2dRenderer)
    filter: 'sharp', // 'sharp' (area means) or 'nearest'
    pixels: null,    // the picture's pixels as 32-bit RGBA words
    bytes: null,     // the same pixels as bytes, R G B A
    levels: null,    // 6-bit component -> 8-bit level, v * 255 / 63 rounded
    colours: null,
    keys: [],        // keys pressed and not yet polled, as character + 256 x scan code
    capacity: 0,
    keyWaiter: null,
    running: true,
    audio: null,
    wakeUps: [],
    channel: null,
    held: null,      // the on-screen button that repeats: {stroke, next}
    pads: {},        // per gamepad index: {id, held: {control: true}}
    padRepeat: null, // the gamepad direction that repeats: {pad, direction, next}

    // Held keys repeat as the PC keyboard repeats them: first after half a
    // second, then 30 times a second.
    kRepeatDelayMs: 500,
    kRepeatIntervalMs: 1000 / 30,

    // What the page shows about the run, for a reader of the page (and its tests).
    // frameTimes: when each keyboard poll (each frame of play) began, in ms;
    // screenShown: the canvas shows the screen as the program left it;
    // beeps: beeps asked for; tones: those that sounded; strokes: the last
    // keys queued for the program (character + 256 x scan code); renderer:
    // 'webgl' or '2d'; gamepads: the names of the gamepads connected.
    state: {frameTimes: [], keysTaken: 0, waitingForKey: false, screenShown: false, beeps: 0,
            tones: 0, ended: false, exitStatus: null, strokes: [], renderer: null,
            filter: 'sharp', gamepads: []},

    elements: function() { return Module['quorvanePage']; },

    // Wakes the program as soon as the browser has had its turn, without the
    // clamping that chained zero-delay timers get.
    wakeSoon: function(wakeUp) {
      QuorvanePage.wakeUps.push(wakeUp);
      QuorvanePage.channel.port2.postMessage(0);
    },

    // Once per animation frame: the gamepads and held buttons are read, and
    // the canvas is redrawn if the program has run since.
    frame: function(now) {
      requestAnimationFrame(QuorvanePage.frame);
      QuorvanePage.pollGamepads(now);
      QuorvanePage.repeatHeld(now);
      if (QuorvanePage.graphics && QuorvanePage.dirty) QuorvanePage.present();
    },

    present: function() {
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
      QuorvanePage.renderer.draw(QuorvanePage.bytes, QuorvanePage.filter === 'sharp');
      QuorvanePage.state.screenShown = true;
    },

    // The program has run and may have drawn: the next animation frame shows it.
    markDirty: function() {
      QuorvanePage.dirty = true;
      QuorvanePage.state.screenShown = false;
    },

    // The canvas holds one pixel per device pixel of its place on the page, so
    // that the scaling is the page's own and the browser shows it unchanged.
    // The browser's count of the device pixels is taken where it agrees with
    // the CSS size times the device pixel ratio (a screen emulated for
    // testing may count CSS pixels there).
    fitCanvas: function(entries) {
      var entry = entries[entries.length - 1];
      var canvas = QuorvanePage.elements().canvas;
      var ratio = window.devicePixelRatio || 1;
      var width = Math.round(entry.contentRect.width * ratio);
      var height = Math.round(entry.contentRect.height * ratio);
      var counted = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      if (counted && Math.abs(counted.inlineSize - width) <= 1 &&
          Math.abs(counted.blockSize - height) <= 1) {
        width = counted.inlineSize;
        height = counted.blockSize;
      }
      if (width < 1 || height < 1 || (width === canvas.width && height === canvas.height)) return;
      canvas.width = width;
      canvas.height = height;
      QuorvanePage.markDirty();
    },

    // Sharp scaling with the graphics processor. Each canvas pixel is the mean
    // of the picture pixels under it, weighted by the area each covers: per
    // axis a canvas pixel spans at most two picture pixels (the canvas is at
    // least as large as the picture), so one linear texture fetch, placed so
    // that its weights are the covered fractions, gives that mean. Nearest
    // takes the picture pixel under the canvas pixel's centre.
    makeGlRenderer: function(canvas) {
      var gl = canvas.getContext('webgl', {alpha: false, antialias: false, depth: false,
                                           stencil: false, premultipliedAlpha: false});
      if (!gl) return null;
      var vertexSource =
          'attribute vec2 corner;\n' +
          'void main() { gl_Position = vec4(corner, 0.0, 1.0); }\n';
      var fragmentSource =
          '#ifdef GL_FRAGMENT_PRECISION_HIGH\n' +
          'precision highp float;\n' +
          '#else\n' +
          'precision mediump float;\n' +
          '#endif\n' +
          'uniform sampler2D picture;\n' +
          'uniform vec2 size;\n' +    // the canvas in pixels
          'uniform float sharp;\n' +
          'const vec2 kPicture = vec2(320.0, 200.0);\n' +
          'void main() {\n' +
          // The canvas pixel, counted from the top left; it spans
          // [pixel, pixel + 1) of the canvas, [start, end) of the picture.
          '  vec2 pixel = vec2(floor(gl_FragCoord.x), size.y - 1.0 - floor(gl_FragCoord.y));\n' +
          '  vec2 at;\n' +
          '  if (sharp > 0.5) {\n' +
          '    vec2 start = pixel * kPicture / size;\n' +
          '    vec2 edge = floor((pixel + 1.0) * kPicture / size);\n' +
          // The share of the canvas pixel left of (above) the picture pixel
          // edge inside it, 0 when no edge falls inside.
          '    vec2 before = clamp((edge - start) * size / kPicture, 0.0, 1.0);\n' +
          '    at = edge + 0.5 - before;\n' +
          '  } else {\n' +
          '    at = floor((pixel + 0.5) * kPicture / size) + 0.5;\n' +
          '  }\n' +
          '  gl_FragColor = texture2D(picture, at / kPicture);\n' +
          '}\n';
      function compile(type, source) {
        var shader = gl.createShader(type);
        gl.shaderSource(shader, source);
        gl.compileShader(shader);
        return gl.getShaderParameter(shader, gl.COMPILE_STATUS) ? shader : null;
      }
      var vertex = compile(gl.VERTEX_SHADER, vertexSource);
      var fragment = compile(gl.FRAGMENT_SHADER, fragmentSource);
      if (!vertex || !fragment) return null;
      var program = gl.createProgram();
      gl.attachShader(program, vertex);
      gl.attachShader(program, fragment);
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) return null;
      gl.useProgram(program);
      gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]),
                    gl.STATIC_DRAW);
      var corner = gl.getAttribLocation(program, 'corner');
      gl.enableVertexAttribArray(corner);
      gl.vertexAttribPointer(corner, 2, gl.FLOAT, false, 0, 0);
      gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 320, 200, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      gl.uniform1i(gl.getUniformLocation(program, 'picture'), 0);
      var size = gl.getUniformLocation(program, 'size');
      var sharp = gl.getUniformLocation(program, 'sharp');
      return {
        name: 'webgl',
        draw: function(bytes, sharpOn) {
          gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, 320, 200, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
          gl.viewport(0, 0, canvas.width, canvas.height);
          gl.uniform2f(size, canvas.width, canvas.height);
          gl.uniform1f(sharp, sharpOn ? 1 : 0);
          gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
        },
      };
    },

    // Without WebGL the canvas's own drawing scales the picture: nearest
    // without smoothing, sharp as a whole-number enlargement that the browser
    // smooths down to the canvas. That blends more than the area means do.
    make2dRenderer: function(canvas) {
      var context = canvas.getContext('2d', {alpha: false});
      var picture = document.createElement('canvas');
      picture.width = 320;
      picture.height = 200;
      var pictureContext = picture.getContext('2d');
      var image = pictureContext.createImageData(320, 200);
      var enlarged = document.createElement('canvas');
      var enlargedContext = enlarged.getContext('2d');
      return {
        name: '2d',
        draw: function(bytes, sharpOn) {
          image.data.set(bytes);
          pictureContext.putImageData(image, 0, 0);
          var source = picture;
          if (sharpOn) {
            var across = Math.max(1, Math.ceil(canvas.width / 320));
            var down = Math.max(1, Math.ceil(canvas.height / 200));
            if (enlarged.width !== 320 * across || enlarged.height !== 200 * down) {
              enlarged.width = 320 * across;
              enlarged.height = 200 * down;
            }
            enlargedContext.imageSmoothingEnabled = false;
            enlargedContext.drawImage(picture, 0, 0, enlarged.width, enlarged.height);
            source = enlarged;
          }
          context.imageSmoothingEnabled = sharpOn;
          context.imageSmoothingQuality = 'high';
          context.drawImage(source, 0, 0, canvas.width, canvas.height);
        },
      };
    },

    setFilter: function(name) {
      QuorvanePage.filter = name === 'nearest' ? 'nearest' : 'sharp';
      QuorvanePage.state.filter = QuorvanePage.filter;
      QuorvanePage.markDirty();
    },

    // A key for the program, from the keyboard, a button or a gamepad. One
    // more than the page holds between polls beeps instead.
    queue: function(stroke) {
      if (!QuorvanePage.running) return;
      var strokes = QuorvanePage.state.strokes;
      strokes.push(stroke);
      if (strokes.length > 256) strokes.splice(0, 128);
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

    // A keydown on the page: a PC key is kept from the browser and queued for
    // the program; anything else is left to the browser, and so is typing in
    // a text field of the page, which hands its text over itself.
    keyDown: function(event) {
      if (!QuorvanePage.running || event.metaKey || event.isComposing) return;
      var target = event.target;
      if (target && (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA')) return;
      QuorvanePage.startAudio();
      var altGraph = event.getModifierState && event.getModifierState('AltGraph');
      var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey && !altGraph ? 2 : 0) |
                      (event.altKey && !altGraph ? 4 : 0);
      var stroke = QuorvanePage.translate(event.key, event.code, modifiers);
      if (stroke < 0) return;
      event.preventDefault();
      QuorvanePage.queue(stroke);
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

    // A key typed once, named as the browser names keys; false if it is none.
    press: function(key, code) {
      var stroke = QuorvanePage.translate(key, code, 0);
      if (stroke < 0) return false;
      QuorvanePage.startAudio();
      QuorvanePage.queue(stroke);
      return true;
    },

    // An on-screen button held down: its key now, then repeated as a held key
    // repeats. The button pressed last repeats, as on the keyboard.
    hold: function(key, code) {
      var stroke = QuorvanePage.translate(key, code, 0);
      if (stroke < 0) return false;
      QuorvanePage.startAudio();
      QuorvanePage.queue(stroke);
      QuorvanePage.held = {stroke: stroke, next: performance.now() + QuorvanePage.kRepeatDelayMs};
      return true;
    },

    release: function(key, code) {
      var held = QuorvanePage.held;
      if (held && held.stroke === QuorvanePage.translate(key, code, 0)) QuorvanePage.held = null;
    },

    releaseAll: function() {
      QuorvanePage.held = null;
      QuorvanePage.padRepeat = null;
    },

    repeatHeld: function(now) {
      var held = QuorvanePage.held;
      if (held && now >= held.next) {
        QuorvanePage.queue(held.stroke);
        held.next = QuorvanePage.nextRepeat(held.next, now);
      }
      var pad = QuorvanePage.padRepeat;
      if (pad && now >= pad.next) {
        QuorvanePage.pressPadKey(pad.direction === 'up' ? 12 : 13);
        pad.next = QuorvanePage.nextRepeat(pad.next, now);
      }
    },

    // One repeat a frame at most; after a stall (a hidden page has no
    // animation frames) the rhythm starts again rather than catching up.
    nextRepeat: function(due, now) {
      var next = due + QuorvanePage.kRepeatIntervalMs;
      return next <= now ? now + QuorvanePage.kRepeatIntervalMs : next;
    },

    // The keys of a standard gamepad's buttons, by the Gamepad API's numbers:
    // the game's letters on the face buttons (South x, East n, West y, North
    // r), q on Back, Enter on Start, a and z on the d-pad's up and down, the
    // arrows on its left and right, and a space on every other button, so that
    // any button ends a wait for a key as any key does.
    kPadKeys: {0: ['x', 'KeyX'], 1: ['n', 'KeyN'], 2: ['y', 'KeyY'], 3: ['r', 'KeyR'],
               8: ['q', 'KeyQ'], 9: ['Enter', 'Enter'], 12: ['a', 'KeyA'], 13: ['z', 'KeyZ'],
               14: ['ArrowLeft', 'ArrowLeft'], 15: ['ArrowRight', 'ArrowRight']},
    // The left stick counts as pushed up or down once it is half way out, and
    // as let go once it is back inside three eighths, so that a stick resting
    // near half way does not flicker between the two; the triggers likewise.
    kStickPressed: 0.5,
    kStickReleased: 0.375,

    pressPadKey: function(button) {
      var key = QuorvanePage.kPadKeys[button] || [' ', 'Space'];
      var stroke = QuorvanePage.translate(key[0], key[1], 0);
      if (stroke >= 0) QuorvanePage.queue(stroke);
    },

    directionHeld: function(held, direction) {
      return direction === 'up' ? !!(held.b12 || held.stickUp) : !!(held.b13 || held.stickDown);
    },

    // Every button press gives its key once. Up and down (the d-pad, or the
    // left stick) are held like a held key: the direction pressed last
    // repeats while it is held. Several pads act at once; a pad that is gone
    // releases what it held.
    pollGamepads: function(now) {
      var found = navigator.getGamepads ? navigator.getGamepads() : [];
      var seen = {};
      for (var i = 0; i < found.length; i++) {
        var pad = found[i];
        if (!pad || pad.connected === false) continue;
        seen[pad.index] = true;
        var known = QuorvanePage.pads[pad.index];
        if (!known || known.id !== pad.id) {
          known = QuorvanePage.pads[pad.index] = {id: pad.id, held: {}};
          QuorvanePage.padsChanged();
        }
        QuorvanePage.readPad(pad, known.held, now);
      }
      for (var index in QuorvanePage.pads) {
        if (seen[index]) continue;
        delete QuorvanePage.pads[index];
        var repeat = QuorvanePage.padRepeat;
        if (repeat && String(repeat.pad) === index) QuorvanePage.padRepeat = null;
        QuorvanePage.padsChanged();
      }
    },

    readPad: function(pad, held, now) {
      var controls = [];
      var limit = QuorvanePage.kStickPressed;
      var back = QuorvanePage.kStickReleased;
      for (var b = 0; b < pad.buttons.length; b++) {
        var button = pad.buttons[b];
        var value = typeof button === 'object' ? button.value : button;
        var pressed = typeof button === 'object' ? button.pressed : button > limit;
        // The triggers (6 and 7) press at half way, as the stick does.
        if ((b === 6 || b === 7) && typeof value === 'number') {
          pressed = held['b' + b] ? value >= back : value >= limit;
        }
        controls.push(['b' + b, b, pressed]);
      }
      var y = pad.axes.length > 1 ? pad.axes[1] : 0;
      controls.push(['stickUp', 12, held.stickUp ? y < -back : y <= -limit]);
      controls.push(['stickDown', 13, held.stickDown ? y > back : y >= limit]);
      for (var c = 0; c < controls.length; c++) {
        var name = controls[c][0];
        var number = controls[c][1];
        var down = controls[c][2];
        if (down === !!held[name]) continue;
        var direction = number === 12 ? 'up' : number === 13 ? 'down' : null;
        if (down) {
          // The d-pad and the stick pointing the same way are one direction.
          var already = direction && QuorvanePage.directionHeld(held, direction);
          held[name] = true;
          if (already) continue;
          QuorvanePage.startAudio();
          QuorvanePage.pressPadKey(number);
          if (direction) {
            QuorvanePage.padRepeat = {pad: pad.index, direction: direction,
                                      next: now + QuorvanePage.kRepeatDelayMs};
          }
        } else {
          delete held[name];
          var repeat = QuorvanePage.padRepeat;
          if (direction && repeat && repeat.pad === pad.index && repeat.direction === direction &&
              !QuorvanePage.directionHeld(held, direction)) {
            QuorvanePage.padRepeat = null;
          }
        }
      }
    },

    padsChanged: function() {
      var names = [];
      for (var index in QuorvanePage.pads) names.push(QuorvanePage.pads[index].id);
      QuorvanePage.state.gamepads = names;
      if (Module['quorvaneGamepads']) Module['quorvaneGamepads'](names);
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
      QuorvanePage.releaseAll();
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
    QuorvanePage.renderer = QuorvanePage.makeGlRenderer(page.canvas) ||
                            QuorvanePage.make2dRenderer(page.canvas);
    QuorvanePage.state.renderer = QuorvanePage.renderer.name;
    // A graphics processor that was reset gives the canvas back empty: the
    // renderer is made anew and the screen drawn again.
    page.canvas.addEventListener('webglcontextlost', function(event) { event.preventDefault(); });
    page.canvas.addEventListener('webglcontextrestored', function() {
      QuorvanePage.renderer = QuorvanePage.makeGlRenderer(page.canvas) || QuorvanePage.renderer;
      QuorvanePage.markDirty();
    });
    QuorvanePage.setFilter(page.filter);
    QuorvanePage.pixels = new Uint32Array(64000);
    QuorvanePage.bytes = new Uint8Array(QuorvanePage.pixels.buffer);
    QuorvanePage.colours = new Uint32Array(256);
    QuorvanePage.levels = new Uint8Array(64);
    for (var v = 0; v < 64; v++) QuorvanePage.levels[v] = Math.round(v * 255 / 63);
    QuorvanePage.channel = new MessageChannel();
    QuorvanePage.channel.port1.onmessage = function() { QuorvanePage.wakeUps.shift()(); };
    Module['quorvaneHost'] = QuorvanePage.state;
    Module['quorvaneInput'] = {
      press: QuorvanePage.press,
      hold: QuorvanePage.hold,
      release: QuorvanePage.release,
      setFilter: QuorvanePage.setFilter,
    };
    window.addEventListener('keydown', QuorvanePage.keyDown);
    window.addEventListener('blur', QuorvanePage.releaseAll);
    var observer = new ResizeObserver(QuorvanePage.fitCanvas);
    try {
      observer.observe(page.canvas, {box: 'device-pixel-content-box'});
    } catch (error) {
      observer.observe(page.canvas);
    }
    requestAnimationFrame(QuorvanePage.frame);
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

  // The text screen is cleared, as the switch back to it clears it, but the
  // page keeps the last picture on show: the game's closing screen stays
  // behind the page's offer to play again. Before the first picture the text
  // screen is still showing and keeps what it says.
  quorvane_page_restore_startup__deps: ['$QuorvanePage'],
  quorvane_page_restore_startup: function() {
    if (!QuorvanePage.graphics) return;
    QuorvanePage.elements().startupText.textContent = '';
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
