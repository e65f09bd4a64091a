// The page as a home for runs. The program records every game in the script
// format of the desktop's --record; this saves the run as a file, puts it on
// the clipboard as a link, and opens a run (a file chosen or dropped on the
// page, or a #run= link) for the program to play before the player goes on.
// A run is handed to the program as the file /opened-run.script before it
// starts; opening a run while a game goes on starts the page anew with it.
'use strict';

const runs = (function() {
  // A link holds the script compressed with raw deflate, in base64url without
  // padding, after #run=. Links of at most this many characters are made:
  // every browser opens them, and they hold about three minutes of play.
  const kLinkBound = 65536;
  // The most that an opened run may hold, also once a link is inflated.
  const kRunBound = 16 * 1024 * 1024;
  const kOpenedRun = 'quorvane.opened-run';
  const kOpenedName = 'quorvane.opened-name';

  const started = new Date();
  const message = document.getElementById('run-message');

  function say(text) {
    message.textContent = text;
    message.hidden = !text;
  }

  // The run so far as the program recorded it; empty before it runs.
  function runText() {
    const text = Module._quorvane_run_text ? Module.UTF8ToString(Module._quorvane_run_text()) : '';
    return /^(wait|key|readings)/m.test(text) ? text : '';
  }

  const pad = (n) => String(n).padStart(2, '0');
  // The run's files are named after the moment the page started it.
  function fileName(extension) {
    const date = started;
    return 'quorvane-run-' + date.getFullYear() + pad(date.getMonth() + 1) + pad(date.getDate()) +
           '-' + pad(date.getHours()) + pad(date.getMinutes()) + pad(date.getSeconds()) + extension;
  }

  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
  }

  function saveRun() {
    const text = runText();
    if (!text) {
      say('There is no run to save yet.');
      return;
    }
    download(new Blob([text], {type: 'text/plain'}), fileName('.script'));
    say('');
  }

  // Bytes as a string of one character a byte, and back.
  function bytesToBinary(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return binary;
  }
  function binaryToBytes(binary) {
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // All of a stream's bytes, or null once there are more than `bound`.
  async function readAll(stream, bound) {
    const reader = stream.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      length += value.length;
      if (length > bound) {
        reader.cancel().catch(function() {});
        return null;
      }
      parts.push(value);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  async function linkData(text) {
    const stream = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    const packed = await readAll(stream, Infinity);
    return btoa(bytesToBinary(packed)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The script in a link's data, or null when the data is none.
  async function unpackLink(data) {
    if (!/^[A-Za-z0-9_-]+$/.test(data) || data.length % 4 === 1) return null;
    const packed = binaryToBytes(atob(data.replace(/-/g, '+').replace(/_/g, '/')));
    try {
      const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return await readAll(stream, kRunBound);
    } catch (error) {
      return null;  // not deflate data, or cut short
    }
  }

  function pageAddress() {
    return location.href.replace(/#.*$/, '');
  }

  async function copyLink() {
    const text = runText();
    if (!text) {
      say('There is no run to link to yet.');
      return;
    }
    const link = pageAddress() + '#run=' + await linkData(text);
    if (link.length > kLinkBound) {
      say('This run is too long for a link (' + link.length + ' characters; a link holds at most ' +
          kLinkBound + '). Save it as a file instead.');
      return;
    }
    try {
      await navigator.clipboard.writeText(link);
      say('A link to this run is on the clipboard.');
    } catch (error) {
      say('The browser did not let the page use the clipboard.');
    }
    Module.quorvaneRuns.lastLink = link;
  }

  // Opens a run from a file: the page starts anew to play it. The run waits
  // in the tab's session storage; where the page may keep none, a run that
  // fits into a link goes there instead.
  async function openFile(file) {
    if (!file) return;
    if (file.size > kRunBound) {
      say(file.name + ' is not a run: it is larger than ' + kRunBound / 1024 / 1024 + ' MiB.');
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    try {
      sessionStorage.setItem(kOpenedRun, bytesToBinary(bytes));
      sessionStorage.setItem(kOpenedName, file.name);
      location.reload();
      return;
    } catch (error) {
      // no session storage for this page
    }
    const link = pageAddress() + '#run=' + await linkData(new TextDecoder().decode(bytes));
    if (link.length > kLinkBound) {
      say(file.name + ' is too long to open on this page, which may keep no data in this browser.');
      return;
    }
    location.href = link;  // the page starts anew on the link's hash change
  }

  // The run that the page was opened with, and what to call it: a link's, or
  // one that a file left in the session storage.
  async function openedRun() {
    const hash = location.hash;
    if (hash.startsWith('#run=')) {
      // The link is used up: starting again plays a game of one's own.
      history.replaceState(null, '', pageAddress());
      const bytes = await unpackLink(hash.slice(5));
      if (!bytes) {
        say('The link holds no run: it is damaged or cut short.');
        return null;
      }
      return {bytes: bytes, name: 'The link'};
    }
    let binary = null;
    let name = null;
    try {
      binary = sessionStorage.getItem(kOpenedRun);
      name = sessionStorage.getItem(kOpenedName);
      sessionStorage.removeItem(kOpenedRun);
      sessionStorage.removeItem(kOpenedName);
    } catch (error) {
      return null;
    }
    return binary === null ? null : {bytes: binaryToBytes(binary), name: name || 'The file'};
  }

  // ?trace in the address: the program keeps the run's trace as --trace
  // writes it (Module.quorvaneRuns.trace()), to hold against the desktop's.
  if (/(^\?|&)trace(=|&|$)/.test(location.search)) Module.arguments = ['--trace'];

  let openedName = null;
  Module.preRun = [].concat(Module.preRun || [], function() {
    Module.addRunDependency('opened-run');
    openedRun().then(function(run) {
      if (run) {
        openedName = run.name;
        Module.FS_createDataFile('/', 'opened-run.script', run.bytes, true, false);
        say(run.name + ': its run plays first, then the game is yours from where it ends.');
      }
    }).catch(function(error) {
      say('The run could not be opened: ' + error.message);
    }).finally(function() {
      Module.removeRunDependency('opened-run');
    });
  });

  Module.quorvaneRuns = {
    linkBound: kLinkBound,
    lastLink: null,
    trace: function() { return Module.UTF8ToString(Module._quorvane_trace_text()); },
    refused: function(reason) {
      say((openedName || 'The run') + ' is not a run (' + reason + '); here is a game of your own.');
    },
  };

  document.getElementById('save-run').addEventListener('click', function(event) {
    saveRun();
    event.currentTarget.blur();
  });
  document.getElementById('copy-link').addEventListener('click', function(event) {
    copyLink();
    event.currentTarget.blur();
  });
  const fileInput = document.getElementById('run-file');
  fileInput.addEventListener('change', function() {
    openFile(fileInput.files[0]);
    fileInput.value = '';
    fileInput.blur();
  });
  // A link to a run followed from the page itself only changes the address:
  // the page starts anew to play it.
  window.addEventListener('hashchange', function() {
    if (location.hash.startsWith('#run=')) location.reload();
  });
  // A file dropped anywhere on the page is opened as a run.
  window.addEventListener('dragover', function(event) {
    if (event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files')) {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    }
  });
  window.addEventListener('drop', function(event) {
    if (!event.dataTransfer || event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    openFile(event.dataTransfer.files[0]);
  });

  return {say: say, runText: runText, fileName: fileName, download: download};
})();
