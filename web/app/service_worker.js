// SPDX-License-Identifier: MIT
// Keeps the installed page for use offline. On install it stores every file
// of the app in a cache whose name holds the build's version; once the new
// version takes over, the caches of earlier versions of this app (same
// scope) are deleted. Every request is answered from the cache, so the page
// loads and converts without a network; what is not in the cache goes to the
// network as usual. Every address is relative to this file, so the app works
// from any folder of any static web server. make_app.mjs fills in the two
// constants.
const appFiles = /* {{appFiles}} */ [];
const version = /* {{version}} */ '';

const cachePrefix = `brevina ${self.registration.scope} `;
const cacheName = cachePrefix + version;
// The page is the app's only document: every navigation inside the scope
// gets it, whether it names the folder or index.html.
const pageFile = 'index.html';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(appFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

async function cachedOrFetched(request) {
  const cache = await caches.open(cacheName);
  const kept = request.mode === 'navigate'
    ? await cache.match(pageFile)
    : await cache.match(request, { ignoreSearch: true });
  return kept ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET') event.respondWith(cachedOrFetched(event.request));
});
