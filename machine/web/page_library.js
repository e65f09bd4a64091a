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
    keysWaiting: 0,  // keys that the program's controls keep and the program has not taken
    keyWaiter: null,
    running: true,
    audio: null,
    wakeUps: [],
    channel: null,
    pads: {},        // per gamepad index: its id

    // What the page shows about the run, for a reader of the page (and its tests).
    // frameTimes: when each keyboard poll (each frame of play) began, in ms;
    // screenShown: the canvas shows the screen as the program left it;
    // beeps: beeps asked for; tones: those that sounded; strokes: the last
    // keys kept for the program (character + 256 x scan code); read: the last
    // keys as the program's reader took them (play: the keys chosen); renderer:
    // 'webgl' or '2d'; gamepads: the names of the gamepads connected; muted:
    // the beep is muted (F9).
    state: {frameTimes: [], keysTaken: 0, waitingForKey: false, screenShown: false, beeps: 0,
            tones: 0, ended: false, exitStatus: null, strokes: [], renderer: null,
            read: [], filter: 'sharp', gamepads: [], muted: false},

    elements: function() { return Module['quorvanePage']; },

    // Wakes the program as soon as the browser has had its turn, without the
    // clamping that chained zero-delay timers get.
    wakeSoon: function(wakeUp) {
      QuorvanePage.wakeUps.push(wakeUp);
      QuorvanePage.channel.port2.postMessage(0);
    },

    // Once per animation frame: the gamepads are read, held keys repeat, and
    // the canvas is redrawn if the program has run since.
    frame: function(now) {
      requestAnimationFrame(QuorvanePage.frame);
      QuorvanePage.pollGamepads();
      Module['_quorvane_input_tick']();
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

    // The program's controls kept a key (character + 256 x scan code, -1 for
    // a key that types nothing): it is shown, and wakes a program waiting.
    keyQueued: function(stroke) {
      if (!QuorvanePage.running) return;
      QuorvanePage.startAudio();
      if (stroke >= 0) {
        var strokes = QuorvanePage.state.strokes;
        strokes.push(stroke);
        if (strokes.length > 256) strokes.splice(0, 128);
      }
      QuorvanePage.keysWaiting++;
      var waiter = QuorvanePage.keyWaiter;
      if (waiter) {
        QuorvanePage.keyWaiter = null;
        QuorvanePage.state.waitingForKey = false;
        QuorvanePage.wakeSoon(waiter);
      }
    },

    // Calls the program's function with two texts (a key and its code, a
    // setting's name and value); 0 for texts too long for any of them.
    withTexts: function(call, first, second) {
      if (lengthBytesUTF8(first) > 63 || lengthBytesUTF8(second) > 63) return 0;
      var top = stackSave();
      var firstText = stackAlloc(64);
      var secondText = stackAlloc(64);
      stringToUTF8(first, firstText, 64);
      stringToUTF8(second, secondText, 64);
      var result = call(firstText, secondText);
      stackRestore(top);
      return result;
    },

    // A keydown on the page goes to the program, which takes it from the
    // browser or leaves it there; typing in a text field of the page is left
    // to the field, which hands its text over itself.
    keyDown: function(event) {
      if (!QuorvanePage.running || event.metaKey || event.isComposing) return;
      var target = event.target;
      if (target && (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA' ||
                     target.tagName === 'SELECT')) {
        return;
      }
      QuorvanePage.startAudio();
      var altGraph = event.getModifierState && event.getModifierState('AltGraph');
      var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey && !altGraph ? 2 : 0) |
                      (event.altKey && !altGraph ? 4 : 0);
      var taken = QuorvanePage.withTexts(function(key, code) {
        return Module['_quorvane_key_down'](key, code, modifiers);
      }, event.key, event.code);
      if (taken === 0) return;
      event.preventDefault();
      if (taken >= 2) QuorvanePage.mutedChanged();
    },

    mutedChanged: function() {
      QuorvanePage.state.muted = !!Module['_quorvane_muted']();
      if (Module['quorvaneMuted']) Module['quorvaneMuted'](QuorvanePage.state.muted);
    },

    // A key typed once, named as the browser names keys; false if it is none.
    press: function(key, code) {
      QuorvanePage.startAudio();
      return !!QuorvanePage.withTexts(Module['_quorvane_type_key'], key, code);
    },

    // An on-screen button held down: its key now, then repeated while held.
    hold: function(key, code) {
      QuorvanePage.startAudio();
      return !!QuorvanePage.withTexts(Module['_quorvane_touch_down'], key, code);
    },

    release: function(key, code) {
      QuorvanePage.withTexts(Module['_quorvane_touch_up'], key, code);
    },

    releaseAll: function() {
      Module['_quorvane_release_all']();
    },

    // A setting by its name, as the window's settings file has it; false if
    // the program does not take it.
    setting: function(name, value) {
      return !!QuorvanePage.withTexts(Module['_quorvane_setting'], name, String(value));
    },

    // The settings' name of the key at a place (KeyboardEvent.code), '' for none.
    placeName: function(code) {
      if (lengthBytesUTF8(code) > 63) return '';
      var top = stackSave();
      var codeText = stackAlloc(64);
      stringToUTF8(code, codeText, 64);
      var name = UTF8ToString(Module['_quorvane_place_name'](codeText));
      stackRestore(top);
      return name;
    },

    keysLine: function() { return UTF8ToString(Module['_quorvane_keys_line']()); },

    toggleMute: function() {
      Module['_quorvane_toggle_mute']();
      QuorvanePage.mutedChanged();
    },

    // Hands the program what each standard gamepad reports at this frame:
    // every button (pressed, or -1 where the browser says only how far) and
    // the left stick's vertical axis. A pad that is gone is said to be gone.
    pollGamepads: function() {
      var found = navigator.getGamepads ? navigator.getGamepads() : [];
      var seen = {};
      for (var i = 0; i < found.length; i++) {
        var pad = found[i];
        if (!pad || pad.connected === false) continue;
        seen[pad.index] = true;
        if (QuorvanePage.pads[pad.index] !== pad.id) {
          if (pad.index in QuorvanePage.pads) Module['_quorvane_pad_gone'](pad.index);
          QuorvanePage.pads[pad.index] = pad.id;
          QuorvanePage.padsChanged();
        }
        for (var b = 0; b < pad.buttons.length; b++) {
          var button = pad.buttons[b];
          var reported = typeof button === 'object';
          var pressed = reported ? (button.pressed ? 1 : 0) : -1;
          Module['_quorvane_pad_button'](pad.index, b, pressed, +(reported ? button.value : button) || 0);
        }
        Module['_quorvane_pad_stick'](pad.index, pad.axes.length > 1 ? +pad.axes[1] || 0 : 0);
      }
      for (var index in QuorvanePage.pads) {
        if (seen[index]) continue;
        delete QuorvanePage.pads[index];
        Module['_quorvane_pad_gone'](+index);
        QuorvanePage.padsChanged();
      }
    },

    padsChanged: function() {
      var names = [];
      for (var index in QuorvanePage.pads) names.push(QuorvanePage.pads[index]);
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

    // The beep at the loudness the program gives (0 when muted).
    beep: function(gain) {
      QuorvanePage.state.beeps++;
      var audio = QuorvanePage.audio;
      if (!audio || audio.state !== 'running' || !(gain > 0)) return;
      var tone = audio.createOscillator();
      var volume = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 800;
      volume.gain.value = gain;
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
      QuorvanePage.keysWaiting = 0;
      QuorvanePage.releaseAll();
      QuorvanePage.state.ended = true;
      Module['quorvaneEnded'](message);
    },
  },

  quorvane_page_attach_screen__deps: ['$QuorvanePage'],
  quorvane_page_attach_screen: function(memory, palette) {
    var page = QuorvanePage.elements();
    QuorvanePage.screen = memory;
    QuorvanePage.palette = palette;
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
      setting: QuorvanePage.setting,
      toggleMute: QuorvanePage.toggleMute,
      placeName: QuorvanePage.placeName,
      keysLine: QuorvanePage.keysLine,
    };
    // The settings the page keeps, given before the program reads a key.
    var settings = page.settings || {};
    for (var name in settings) QuorvanePage.setting(name, settings[name]);
    if (page.muted) QuorvanePage.toggleMute();
    if (Module['quorvaneStarted']) Module['quorvaneStarted']();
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

  quorvane_page_key_queued__deps: ['$QuorvanePage'],
  quorvane_page_key_queued: function(stroke) { QuorvanePage.keyQueued(stroke); },

  quorvane_page_keys_taken__deps: ['$QuorvanePage'],
  quorvane_page_keys_taken: function(typed) {
    QuorvanePage.keysWaiting = 0;
    QuorvanePage.state.keysTaken += typed;
  },

  quorvane_page_key_read__deps: ['$QuorvanePage'],
  quorvane_page_key_read: function(stroke) {
    var read = QuorvanePage.state.read;
    read.push(stroke);
    if (read.length > 256) read.splice(0, 128);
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
      if (QuorvanePage.keysWaiting > 0) {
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
  quorvane_page_beep: function(gain) { QuorvanePage.beep(gain); },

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
