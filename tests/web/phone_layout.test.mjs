// SPDX-License-Identifier: MIT
// The page on a 360 x 640 phone screen at two device pixels per CSS pixel
// (so the @3x pictures are shown): the window fills the width, every
// control is large enough to tap and answers a tap, and the screen looks as
// the reference picture does.
//
// The picture is compared with a tolerance, as fonts and their smoothing
// differ between machines: a pixel counts as different when one of its
// channels differs by more than 48 of 255, and at most 2 % of the pixels
// may differ (the amount texts cover less than 1 %, the skin pictures the
// rest). BREVINA_UPDATE_SCREENSHOTS=1 writes a new reference.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { browserForFile, browserName, onPage, windowState } from './page_session.mjs';

const session = browserForFile();
const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// One reference for each browser: their form controls differ by design.
const reference = new URL(`phone_360x640-${browserName}.png`, import.meta.url).pathname;
const channelTolerance = 48;
const differingShare = 0.02;
const smallestTarget = 24;

// The share of pixels that differ between two PNG pictures of one size,
// counted by the browser's own decoder.
async function differingPixels(browser, first, second) {
  const tab = await browser.newPage();
  const share = await tab.evaluate(async (a, b, tolerance) => {
    const pixelsOf = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [one, two] = [await pixelsOf(a), await pixelsOf(b)];
    if (one.width !== two.width || one.height !== two.height) return 1;
    let differing = 0;
    for (let i = 0; i < one.data.length; i += 4) {
      for (let channel = 0; channel < 3; channel++) {
        if (Math.abs(one.data[i + channel] - two.data[i + channel]) > tolerance) {
          differing++;
          break;
        }
      }
    }
    return differing / (one.width * one.height);
  }, first.toString('base64'), second.toString('base64'), channelTolerance);
  await tab.close();
  return share;
}

function boxesOf(page, selector) {
  return page.$$eval(selector, (elements) => elements.map((element) => {
    const box = element.getBoundingClientRect();
    return { id: element.id, width: box.width, height: box.height, left: box.left, right: box.right };
  }));
}

describe('phone layout', () => {
  it('fills the width of a 360 pixel screen without scrolling sideways', async () => {
    await onPage(session.browser, async (page) => {
      const [frame] = await boxesOf(page, '#frmMain');
      assert.ok(Math.abs(frame.width - 360) < 0.5 && Math.abs(frame.left) < 0.5, JSON.stringify(frame));
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360));
    }, { viewport: phone });
  });

  it('gives every control at least 24 x 24 pixels to tap', async () => {
    await onPage(session.browser, async (page) => {
      await page.tap('#imgAbout');
      await page.tap('#imgOptions');
      const boxes = await boxesOf(page, 'input, button, a, [role="menuitemradio"]');
      for (const box of boxes.filter((candidate) => candidate.id && candidate.width > 0)) {
        assert.ok(box.width >= smallestTarget && box.height >= smallestTarget, JSON.stringify(box));
      }
    }, { viewport: phone });
  });

  it('answers taps: the menu chooses, the about panel opens and closes', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('100');
      await page.tap('#imgOptions');
      await page.tap('#Round3');
      assert.equal((await windowState(page)).euro, '3,319 €');
      await page.tap('#imgAbout');
      assert.equal(await page.$eval('#frmAbout', (panel) => panel.hidden), false);
      await page.tap('#Image1');
      assert.equal(await page.$eval('#frmAbout', (panel) => panel.hidden), true);
    }, { viewport: phone });
  });

  it('looks as the reference picture does', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('1000.5');
      // The caret blinks; the picture is taken without it.
      await page.$eval('#edtSK', (input) => input.blur());
      const picture = Buffer.from(await page.screenshot({ type: 'png' }));
      if (process.env.BREVINA_UPDATE_SCREENSHOTS === '1' || !existsSync(reference)) {
        writeFileSync(reference, picture);
      }
      const share = await differingPixels(session.browser, picture, readFileSync(reference));
      assert.ok(share <= differingShare, `${(share * 100).toFixed(2)} % of the pixels differ`);
    }, { viewport: phone });
  });
});
