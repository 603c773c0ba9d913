// SPDX-License-Identifier: MIT
// Focus that is seen and text that is read: each control reached by Tab
// changes, when it takes the focus, at least a 2-pixel line around itself
// to a colour of at least 3:1 against what was there before; and the text
// of the menu, the highlighted menu item included, the about panel and the
// fields is at least 4.5:1 against its background.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, onPage, pressKeys } from './page_session.mjs';

const session = browserForFile();
const viewport = { width: 1366, height: 768 };

function luminance([r, g, b]) {
  const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(one, two) {
  const [light, dark] = [luminance(one), luminance(two)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// The pixels of a box and 6 pixels around it, decoded by the browser in a
// blank tab (the page's own policy allows no fetch of a data: address).
async function pixelsAround(page, id) {
  // The clip counts from the page's top left corner, the box from the viewport's.
  const [box, scroll] = await page.$eval(`#${id}`, (element) => [element.getBoundingClientRect().toJSON(),
    { x: scrollX, y: scrollY }]);
  const clip = { x: Math.max(0, box.x + scroll.x - 6), y: Math.max(0, box.y + scroll.y - 6), width: box.width + 12,
    height: box.height + 12 };
  const png = Buffer.from(await page.screenshot({ type: 'png', clip })).toString('base64');
  const blank = await session.browser.newPage();
  try {
    return await decodePng(blank, png);
  } finally {
    await blank.close();
  }
}

function decodePng(blank, png) {
  return blank.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    return [...canvas.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height).data];
  }, png);
}

// How many pixels changed by at least 3:1 between two pictures.
function contrastingChanges(before, after) {
  let count = 0;
  for (let i = 0; i < before.length; i += 4) {
    if (contrast(before.slice(i, i + 3), after.slice(i, i + 3)) >= 3) count++;
  }
  return count;
}

// Each control, the one in focus before it, and the key that moves the
// focus from there to it.
// prettier-ignore
const controls = [
  { id: 'imgBanner', from: 'edtSK', key: 'Shift+Tab' },
  { id: 'edtSK', from: 'imgBanner', key: 'Tab' },
  { id: 'edtEURO', from: 'edtSK', key: 'Tab' },
  { id: 'imgOptions', from: 'edtEURO', key: 'Tab' },
  { id: 'imgAbout', from: 'imgOptions', key: 'Tab' },
  { id: 'Image1', from: 'Image2', key: 'Shift+Tab', about: true },
  { id: 'Image2', from: 'Image1', key: 'Tab', about: true },
];

describe('focus is seen', () => {
  for (const { id, from, key, about } of controls) {
    it(`${id} shows a ring of at least 2 pixels at 3:1 when it takes the focus`, async () => {
      await onPage(session.browser, async (page) => {
        // The caret would blink in the pictures, and the text that Tab
        // selects would change them besides the ring.
        await page.addStyleTag({ content: 'input { caret-color: transparent; } ::selection { background: none; }' });
        if (about) await pressKeys(page, 'Alt+Shift+KeyO');
        // The starting point is set directly; the focus under test comes by a key.
        await page.focus(`#${from}`);
        const blurred = await pixelsAround(page, id);
        await pressKeys(page, key);
        assert.equal(await page.evaluate(() => document.activeElement.id), id, `${key} from ${from}`);
        const focused = await pixelsAround(page, id);
        const box = await (await page.$(`#${id}`)).boundingBox();
        const perimeter = 2 * (box.width + box.height);
        const changed = contrastingChanges(blurred, focused);
        assert.ok(changed >= 2 * perimeter, `${changed} pixels changed by 3:1, a 2-pixel ring is ${2 * perimeter}`);
      }, { viewport });
    });
  }
});

// The text's colour and the colour of the first box under it that has one.
function textContrast(page, selector) {
  return page.$eval(selector, (element) => {
    const rgba = (colour) => colour.match(/[\d.]+/g).map(Number);
    let background = element;
    while (rgba(getComputedStyle(background).backgroundColor)[3] === 0) background = background.parentElement;
    return { text: rgba(getComputedStyle(element).color).slice(0, 3),
      background: rgba(getComputedStyle(background).backgroundColor).slice(0, 3) };
  });
}

describe('text is read', () => {
  // prettier-ignore
  const texts = [
    { name: 'the menu heading', open: 'Alt+Shift+KeyR', selector: '#Zaokrhlina1' },
    { name: 'the highlighted menu item', open: 'Alt+Shift+KeyR', selector: '#Round2' },
    { name: 'a menu item', open: 'Alt+Shift+KeyR', selector: '#Round3' },
    { name: 'the about panel', open: 'Alt+Shift+KeyO', selector: '.about-text p' },
    { name: 'the about panel\'s close button', open: 'Alt+Shift+KeyO', selector: '#Image1' },
    { name: 'the download link', open: 'Alt+Shift+KeyO', selector: '#Image2' },
  ];
  for (const { name, open, selector } of texts) {
    it(`${name} is at least 4.5:1`, async () => {
      await onPage(session.browser, async (page) => {
        await pressKeys(page, open);
        const { text, background } = await textContrast(page, selector);
        const ratio = contrast(text, background);
        assert.ok(ratio >= 4.5, `${ratio.toFixed(2)}:1, ${text} on ${background}`);
      }, { viewport });
    });
  }
});
