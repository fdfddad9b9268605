// The page's offline copy. Every file of one build sits in one cache named
// after the build. A new build's worker fills its own cache while the old
// one still serves; it takes over only once no page of the old build is
// open, and then deletes the old cache: a page never gets files of two
// builds. The build's name and its files are written in by the build
// (web/cmake/ServiceWorker.cmake). Requests for anything else, or to any
// other place, are not touched: they go to the network as without a worker.
'use strict';

const build = '@GLIMMET_BUILD@';
const files = [@GLIMMET_FILES@];
const scope = self.registration.scope;
const prefix = `glimmet ${scope} `;
const cacheName = prefix + build;

// Asked again of the server (no-cache: a 304 costs nothing), so a file the
// browser keeps from an older build never enters this build's cache.
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(cacheName).then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })))),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((name) => name.startsWith(prefix) && name !== cacheName).map((name) => caches.delete(name))),
    ),
  );
});

// The page's own files from the cache, the page itself whatever its query
// (a shared scramble's link); the network only for a file the cache lacks.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  const path = new URL(request.url).pathname.slice(new URL(scope).pathname.length);
  const file = request.mode === 'navigate' && path === '' ? 'index.html' : path;
  if (!files.includes(file)) return;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(file))
      .then((cached) => cached || fetch(request)),
  );
});
