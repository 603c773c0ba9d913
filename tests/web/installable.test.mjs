// SPDX-License-Identifier: MIT
// The installable page (build-web/app/) served by a plain static web server
// from a folder of its own: Chromium finds nothing that stops its
// installation, its manifest names the app, its folder and its icons, and
// after one visit its service worker keeps it: with the server stopped it
// loads and converts. The single file brevina.html stays a page that works
// from disk, with neither manifest nor service worker.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, inFirefox, onPage, windowState } from './page_session.mjs';
import { serveFolder } from './static_server.mjs';

const session = browserForFile();

// A fresh tab on the served app, with its console errors kept.
async function openApp(url) {
  const page = await session.browser.newPage();
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
  await page.goto(url);
  await page.waitForSelector('body[data-state="ready"]');
  return { page, consoleErrors };
}

// Waits until the app's service worker has taken over the tab (it claims
// the tab it was installed from, once its cache is complete).
function serviceWorkerInControl(page) {
  return page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', { timeout: 20000 });
}

function cacheContents(page) {
  return page.evaluate(async () => {
    const contents = {};
    for (const name of await caches.keys()) {
      contents[name] = (await (await caches.open(name)).keys()).map((request) => request.url).sort();
    }
    return contents;
  });
}

// The width and height of a PNG file, from its header ("WxH").
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

async function typeAmount(page, text) {
  await page.focus('#edtSK');
  await page.keyboard.type(text);
  return (await windowState(page)).euro;
}

describe('installable page', () => {
  it('is installable from a web server, with the manifest and icons of the app', { skip: inFirefox &&
      'Page.getInstallabilityErrors is a call of Chromium\'s protocol' }, async () => {
    const server = await serveFolder();
    const { page, consoleErrors } = await openApp(server.url);
    try {
      await serviceWorkerInControl(page);
      const client = await page.createCDPSession();
      const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      // The manifest as the browser finds it: the page's link, resolved.
      const address = await page.$eval('link[rel="manifest"]', (link) => link.href);
      const manifest = await (await fetch(address)).json();
      for (const field of ['start_url', 'scope', 'id']) manifest[field] = new URL(manifest[field], address).href;
      const icons = await Promise.all(manifest.icons.map(async (icon) => {
        const response = await fetch(new URL(icon.src, address));
        return [icon.sizes, pngSize(Buffer.from(await response.arrayBuffer())), response.headers.get('content-type'),
          icon.type];
      }));
      assert.deepEqual(
        { name: manifest.name, short_name: manifest.short_name, start_url: manifest.start_url, scope: manifest.scope,
          id: manifest.id, display: manifest.display, theme_color: manifest.theme_color,
          background_color: manifest.background_color, lang: manifest.lang },
        { name: 'Brevina – prevod korún na eurá', short_name: 'Brevina', start_url: server.url, scope: server.url,
          id: server.url, display: 'standalone', theme_color: '#003366', background_color: '#e8eef4', lang: 'sk' });
      // Each icon is the size it claims, and the sizes installation needs are there.
      for (const [claimed, actual, served, type] of icons) {
        assert.deepEqual([actual, served, type], [claimed, 'image/png', 'image/png']);
      }
      assert.deepEqual(icons.map(([claimed]) => claimed), ['192x192', '512x512']);
      assert.deepEqual(consoleErrors, []);
    } finally {
      await page.close();
      await server.stop();
    }
  });

  it('loads and converts with the server stopped after one visit, in a cache of its version alone', async () => {
    const server = await serveFolder();
    const scope = server.url;
    // What an earlier version of the app left, and a cache of another app
    // of the same site, made before the app's first visit.
    const setUp = await session.browser.newPage();
    await setUp.goto(new URL('/elsewhere', scope).href);
    await setUp.evaluate(async (earlier) => {
      await (await caches.open(earlier)).put('index.html', new Response('an earlier page'));
      await caches.open('another app');
    }, `brevina ${scope} 0123456789abcdef`);
    await setUp.close();

    const { page, consoleErrors } = await openApp(scope);
    let stopped = false;
    try {
      await serviceWorkerInControl(page);
      const contents = await cacheContents(page);
      const appCaches = Object.keys(contents).filter((name) => name.startsWith(`brevina ${scope} `));
      assert.equal(appCaches.length, 1, `the app's caches: ${appCaches.join(', ')}`);
      assert.match(appCaches[0], /^brevina \S+ [0-9a-f]{16}$/);
      assert.notEqual(appCaches[0], `brevina ${scope} 0123456789abcdef`);
      assert.ok('another app' in contents, 'another app\'s cache is kept');
      assert.deepEqual(contents[appCaches[0]],
        ['brevina-192.png', 'brevina-512.png', 'index.html', 'manifest.webmanifest'].map((file) => scope + file));

      await server.stop();
      stopped = true;
      await page.reload();
      await page.waitForSelector('body[data-state="ready"]');
      assert.equal(await typeAmount(page, '30.126'), '1,00 €');
      // A new tab on the folder's address, as a home-screen icon opens it.
      const { page: again, consoleErrors: againErrors } = await openApp(scope);
      assert.equal(await typeAmount(again, '60.252'), '2,00 €');
      await again.close();
      assert.deepEqual([...consoleErrors, ...againErrors], []);
    } finally {
      await page.close();
      if (!stopped) await server.stop();
    }
  });

  it('stays a single file from disk, with neither manifest nor service worker', async () => {
    await onPage(session.browser, async (page) => {
      const kept = await page.evaluate(() => ({
        manifest: document.querySelector('link[rel="manifest"]') !== null,
        serviceWorker: navigator.serviceWorker?.controller ?? null,
      }));
      assert.deepEqual(kept, { manifest: false, serviceWorker: null });
      assert.equal(await typeAmount(page, '30.126'), '1,00 €');
    });
  });
});
