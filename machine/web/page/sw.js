// The page's service worker: keeps one build of the page (its files are
// listed here, tools/build-web.sh writes the build's name) in a cache of that
// name and answers the page's requests from it, so that the page plays
// without the network. A new build has a new name: the browser notices the
// changed worker on the next visit, the new worker stores the new build and
// takes over, and the caches of older builds are deleted.
'use strict';

const kBuild = '@BUILD@';
const kCache = 'quorvane-' + kBuild;
const kFiles = [
  './',
  'index.html',
  'page.js',
  'runs.js',
  'finish.js',
  'video.js',
  'video_worker.js',
  'webm-muxer.js',
  'quorvane.css',
  'quorvane.js',
  'quorvane.wasm',
  'quorvane.data',
  'manifest.webmanifest',
  'icon-32.png',
  'icon-192.png',
  'icon-512.png',
];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(kCache).then(function(cache) {
    // Past the browser's own cache, so that the files are this build's.
    return cache.addAll(kFiles.map(function(file) {
      return new Request(file, {cache: 'reload'});
    }));
  }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.startsWith('quorvane-') && name !== kCache;
    }).map(function(name) {
      return caches.delete(name);
    }));
  }).then(function() {
    return self.clients.claim();
  }));
});

self.addEventListener('fetch', function(event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then(function(cache) {
    return cache.match(request, {ignoreSearch: true});
  }).then(function(stored) {
    return stored || fetch(request);
  }));
});
