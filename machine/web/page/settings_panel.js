// The page's settings panel: the key preset, keys chosen for play's actions
// by pressing them, the beep's volume and its mute. They are kept in the
// browser's storage under the names of the window's settings file
// ("quorvane.keys", "quorvane.up", "quorvane.volume", ...) and handed to the
// program, which decides what they mean; the footer's line about the keys
// comes from the program too.
'use strict';

(function() {
  const kActions = ['up', 'down', 'fire', 'quit', 'wobble'];
  const kStored = ['keys', 'volume'].concat(kActions);
  const kMuteSetting = 'quorvane.mute';

  function stored(name) {
    try {
      return window.localStorage.getItem(name);
    } catch (error) {
      return null;  // storage refused, as in some private windows
    }
  }
  function store(name, value) {
    try {
      if (value === null) {
        window.localStorage.removeItem(name);
      } else {
        window.localStorage.setItem(name, value);
      }
    } catch (error) {
      // not remembered, still used
    }
  }

  const host = () => Module.quorvaneInput || null;
  const settings = {};
  for (const name of kStored) {
    const value = stored('quorvane.' + name);
    if (value !== null) settings[name] = value;
  }
  Module.quorvanePage.settings = settings;
  Module.quorvanePage.muted = stored(kMuteSetting) === 'yes';

  const panel = document.createElement('details');
  panel.id = 'controls-panel';
  panel.innerHTML =
      '<summary>Controls</summary>' +
      '<label>Keys <select id="keys-preset">' +
      '<option value="letters">letters</option>' +
      '<option value="positions">positions (US places)</option>' +
      '<option value="arrows">arrows</option></select></label> ' +
      kActions.map((action) => '<button type="button" class="remap" data-action="' + action +
                                  '">' + action + '</button>').join(' ') +
      ' <label>Volume <input type="range" id="volume" min="0" max="100" step="5"></label>' +
      ' <button type="button" id="mute" aria-pressed="false">Mute (F9)</button>';
  const place = document.getElementById('settings');
  place.insertBefore(panel, place.firstChild);

  const preset = document.getElementById('keys-preset');
  const volume = document.getElementById('volume');
  const mute = document.getElementById('mute');
  preset.value = settings.keys || 'letters';
  volume.value = settings.volume || '100';

  function showKeys() {
    if (host()) Module.quorvaneKeysLine = host().keysLine();
    if (host() && Module.quorvaneShowKeys) Module.quorvaneShowKeys();
    for (const button of panel.querySelectorAll('.remap')) {
      const chosen = settings[button.dataset.action];
      button.textContent = button.dataset.action + (chosen ? ': ' + chosen : '');
    }
  }
  function choose(name, value) {
    if (value === null) {
      delete settings[name];
    } else {
      settings[name] = value;
    }
    store('quorvane.' + name, value);
    if (host()) host().setting(name, value === null ? '' : value);
    showKeys();
  }
  function showMuted(muted) {
    mute.setAttribute('aria-pressed', muted ? 'true' : 'false');
    mute.textContent = muted ? 'Sound (F9)' : 'Mute (F9)';
    store(kMuteSetting, muted ? 'yes' : null);
  }

  preset.addEventListener('change', function() {
    choose('keys', preset.value);
    preset.blur();  // the keys go to the game again
  });
  volume.addEventListener('change', function() {
    choose('volume', volume.value);
    volume.blur();
  });
  mute.addEventListener('click', function() {
    if (host()) host().toggleMute();
    mute.blur();
  });
  // A remap: the next key pressed is the action's (Escape takes it back to
  // the preset's), by its place.
  for (const button of panel.querySelectorAll('.remap')) {
    button.addEventListener('click', function() {
      button.textContent = button.dataset.action + ': press a key';
      const take = function(event) {
        event.preventDefault();
        event.stopImmediatePropagation();
        window.removeEventListener('keydown', take, true);
        const name = event.key === 'Escape' || !host() ? '' : host().placeName(event.code);
        choose(button.dataset.action, name === '' ? null : name);
        button.blur();
      };
      window.addEventListener('keydown', take, true);
    });
  }

  Module.quorvaneMuted = showMuted;
  Module.quorvaneStarted = function() {
    showKeys();
    showMuted(host().setting && Module.quorvaneHost.muted);
  };
})();
