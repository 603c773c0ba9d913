// SPDX-License-Identifier: MIT
// The installed page registers its service worker (service-worker.js beside
// it), which keeps it for use offline. Served over http(s) only: opened from
// disk there is nothing to keep.
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js')
      .catch((error) => console.warn(`Brevina: no service worker, so no use offline (${error})`));
  });
}
