// SPDX-License-Identifier: MIT
// The page in headless Chromium for the tests and the benchmark: one browser
// per test file, a fresh tab per test, and everything the tab did that it
// must not do (a console error, an uncaught exception, a request for
// anything but the page itself) kept for the test to check.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = new URL('.', import.meta.url).pathname;
export const pageUrl = pathToFileURL(process.env.BREVINA_PAGE ?? resolve(here, '../../build-web/brevina.html')).href;
// BREVINA_BROWSER=firefox runs the tests in Debian's firefox-esr (through
// WebDriver BiDi) instead of chromium.
export const browserName = process.env.BREVINA_BROWSER ?? 'chrome';
export const inFirefox = browserName === 'firefox';

export function launchBrowser() {
  if (inFirefox) {
    return puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true });
  }
  // As root, as CI runs, Chromium starts only without its sandbox.
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--lang=sk-SK', '--font-render-hinting=none'],
  });
}

// The browser of a test file, launched before its first test.
export function browserForFile() {
  const holder = {};
  before(async () => {
    holder.browser = await launchBrowser();
  });
  after(async () => {
    await holder.browser?.close();
  });
  return holder;
}

// A tab with the page loaded and ready, and a record of what it must not do.
export async function openPage(browser, { viewport = { width: 800, height: 600 }, url = pageUrl } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const faults = { consoleErrors: [], requests: [] };
  page.on('console', (message) => {
    if (message.type() === 'error') faults.consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => faults.consoleErrors.push(String(error)));
  // The page itself, and what it holds: pictures as data: addresses, and
  // blob: addresses of objects it made in memory (the price-list worker, a
  // converted file).
  page.on('request', (request) => {
    const address = request.url();
    if (address !== url && !address.startsWith('data:') && !address.startsWith('blob:')) faults.requests.push(address);
  });
  await page.goto(url);
  await page.waitForSelector('body[data-state="ready"]');
  await page.waitForFunction(() => document.readyState === 'complete');
  return { page, faults };
}

// What no test may leave behind: a console error or a request.
export function assertNoFaults(faults) {
  assert.deepEqual(faults.consoleErrors, [], 'console errors');
  assert.deepEqual(faults.requests, [], 'requests beyond the page');
}

// Runs `test` on a fresh tab with the page, then checks that the tab did
// nothing it must not; the tab is closed either way.
export async function onPage(browser, test, options) {
  const { page, faults } = await openPage(browser, options);
  try {
    await test(page);
    assertNoFaults(faults);
  } finally {
    await page.close();
  }
}

// Presses a combination such as "Alt+Shift+Digit3" or "Control+KeyV".
export async function pressKeys(page, combination) {
  const keys = combination.split('+');
  for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
  await page.keyboard.press(keys.at(-1));
  for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
}

// Both fields' texts, which element has the focus and its selection.
export function windowState(page) {
  return page.evaluate(() => {
    const active = document.activeElement;
    return {
      sk: document.getElementById('edtSK').value,
      euro: document.getElementById('edtEURO').value,
      focused: active?.id ?? null,
      selection: active && 'selectionStart' in active ? [active.selectionStart, active.selectionEnd] : null,
    };
  });
}

// Puts a text on the browser's clipboard, for Control+V, as a user does:
// selected in a text area of its own and copied with Control+C. The focus
// goes back where it was, with its selection. (The clipboard API would need
// permissions that only Chromium's protocol grants.)
export async function setClipboard(page, text) {
  const returnTo = await page.evaluate((value) => {
    const active = document.activeElement;
    const selection = [active.selectionStart, active.selectionEnd];
    const area = document.createElement('textarea');
    area.id = 'clipboardSource';
    area.value = value;
    document.body.append(area);
    area.focus();
    area.select();
    return { id: active.id, selection };
  }, text);
  await pressKeys(page, 'Control+KeyC');
  await page.evaluate(({ id, selection }) => {
    document.getElementById('clipboardSource').remove();
    const field = document.getElementById(id);
    field.focus();
    field.setSelectionRange(...selection);
  }, returnTo);
}

// Clicks a download link and waits until Chromium has saved the file into
// `folder` (through its protocol: Firefox has no such call here). Gives the
// saved bytes.
export async function saveDownload(page, link, folder) {
  const client = await page.createCDPSession();
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  const done = new Promise((resolveDone, reject) => client.on('Browser.downloadProgress', (event) => {
    if (event.state === 'completed') resolveDone();
    if (event.state === 'canceled') reject(new Error('download canceled'));
  }));
  const name = await link.evaluate((a) => a.download);
  await link.click();
  await done;
  return readFileSync(join(folder, name));
}
