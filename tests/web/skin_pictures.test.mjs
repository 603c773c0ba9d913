// SPDX-License-Identifier: MIT
// The page shows the desktop's skin pictures unchanged: each picture in the
// page (lossless WebP, and its @2x and @3x twins) decodes to the pixels of its bitmap
// in assets/, and the buttons are clear exactly where the desktop leaves out
// the colour of their bottom-left pixel. Both are decoded by the browser
// without scaling, so the comparison is exact.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { browserForFile, onPage } from './page_session.mjs';

const session = browserForFile();
const assets = resolve(new URL('.', import.meta.url).pathname, '../../assets');

// The picture's element in the page, its bitmap, and whether it is a
// button with clear corners.
// prettier-ignore
const pictures = [
  { selector: '.imgTop img', bitmap: 'title', clear: false },
  { selector: '#imgBanner img', bitmap: 'banner', clear: false },
  { selector: '.imgBottom', bitmap: 'panel', clear: false },
  { selector: '#imgOptions img', bitmap: 'options', clear: true },
  { selector: '#imgAbout img', bitmap: 'about', clear: true },
];

// The two pictures' pixels compared in the browser: how many opaque pixels
// of the page's picture differ from the bitmap, how many are clear, and how
// many clear ones are not of the bitmap's bottom-left colour and the other
// way round.
function comparePixels(page, pagePicture, bitmap) {
  return page.evaluate(async (pictureAddress, bitmapBase64) => {
    const pixelsOf = async (address) => {
      const image = new Image();
      image.src = address;
      await image.decode();
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height);
    };
    const shown = await pixelsOf(pictureAddress);
    const drawn = await pixelsOf(`data:image/bmp;base64,${bitmapBase64}`);
    if (shown.width !== drawn.width || shown.height !== drawn.height) return { sizes: false };
    const corner = (drawn.height - 1) * drawn.width * 4;
    const key = drawn.data.slice(corner, corner + 3).join();
    const counts = { sizes: true, differing: 0, clear: 0, clearNotKey: 0, keyNotClear: 0 };
    for (let i = 0; i < drawn.data.length; i += 4) {
      const isKey = drawn.data.slice(i, i + 3).join() === key;
      const isClear = shown.data[i + 3] === 0;
      counts.clear += isClear ? 1 : 0;
      counts.clearNotKey += isClear && !isKey ? 1 : 0;
      counts.keyNotClear += isKey && !isClear ? 1 : 0;
      if (!isClear && shown.data.slice(i, i + 3).join() !== drawn.data.slice(i, i + 3).join()) counts.differing++;
    }
    return counts;
  }, pagePicture, bitmap.toString('base64'));
}

describe('skin pictures', () => {
  for (const { selector, bitmap, clear } of pictures) {
    it(`${bitmap}.bmp and its @2x and @3x twins are shown unchanged${clear ? ', clear at the corners' : ''}`, async () => {
      await onPage(session.browser, async (page) => {
        // The candidates of the srcset, smallest first ("data:... 294w, ...").
        const addresses = await page.$eval(selector, (image) => image.srcset.split(/\s+\d+w,?\s*/).filter(Boolean));
        const files = [`${bitmap}.bmp`, `${bitmap}@2x.bmp`, `${bitmap}@3x.bmp`];
        assert.equal(addresses.length, files.length);
        for (const [address, file] of addresses.map((candidate, i) => [candidate, files[i]])) {
          const result = await comparePixels(page, address, readFileSync(resolve(assets, file)));
          const { sizes, differing, clearNotKey, keyNotClear } = result;
          if (clear) assert.deepEqual({ sizes, differing, clearNotKey, keyNotClear }, { sizes: true, differing: 0, clearNotKey: 0, keyNotClear: 0 }, file);
          else assert.deepEqual({ sizes, differing, clear: result.clear }, { sizes: true, differing: 0, clear: 0 }, file);
        }
      });
    });
  }
});
