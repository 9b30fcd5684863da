// The service worker that lets the installed game start offline. Each build has a cache of its
// own, filled whole before the worker takes over (the page puts the program's files in it as it
// loads them, the worker fetches the rest); every request of the page is answered from that one
// cache, so a page never gets files of two builds. A new build means a new sw.js, which the
// browser notices on the next visit: it fills its cache, takes over and drops the old one.
'use strict';
// Filled in by the build (tools/web/stamp_bundle.mjs), as in page.js.
const BUNDLE = null;
const CACHE = 'gate-runner-' + BUNDLE.build;
const FILES = [...BUNDLE.page, ...Object.keys(BUNDLE.files)];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => Promise.all(FILES.map(name =>
    cache.match(name).then(hit => hit || cache.add(new Request(name, { cache: 'reload' })))))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('gate-runner-') && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(cache =>
    cache.match(request, { ignoreSearch: true })
      // The page itself under any address of the game's folder.
      .then(hit => hit || (request.mode === 'navigate' ? cache.match('index.html') : undefined))
      .then(hit => hit || fetch(request))));
});
