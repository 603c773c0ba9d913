// SPDX-License-Identifier: MIT
// The page at each of the five screen sizes: the calculator in the middle,
// filling a phone's width and at least 1.5 times the desktop window's size
// from 768 pixels up, each picture drawn from a bitmap at least as large as
// it is shown (up to the largest the page holds); every control large
// enough to tap (44 x 44 for a finger, 24 x 24 for a mouse), with the menu
// and the about panel open too; a right click anywhere on the options button and
// the about panel never make the page wider than the screen; and a result
// of any amount below 10^12 at 4 decimals is seen whole in its field.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, inFirefox, onPage, pressKeys } from './page_session.mjs';
import { screens } from './screen_sizes.mjs';

const session = browserForFile();
const designWidth = 292;
const designHeight = 120;

function box(page, selector) {
  return page.$eval(selector, (element) => element.getBoundingClientRect().toJSON());
}

// What sticks out of the viewport sideways: the page's own width, and the
// menu's and the panels' edges.
function overflow(page) {
  return page.evaluate(() => ({
    widened: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    beyond: [...document.querySelectorAll('[role="menu"], .about, .alert')]
      .filter((element) => element.getClientRects().length > 0)
      .filter((element) => element.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5)
      .map((element) => element.id || element.className),
  }));
}

// Every visible control of the calculator and the about panel that is
// tapped or clicked, with its box. (The price-list panel's controls are
// laid out by that panel.)
function targets(page) {
  return page.$$eval('input:not([type="file"]), button, a, select, [role="menuitemradio"]', (elements) => elements
    .filter((element) => element.getClientRects().length > 0 && !element.closest('#priceLists'))
    .map((element) => {
      const { width, height } = element.getBoundingClientRect();
      return { id: element.id || element.textContent.trim().slice(0, 20), width, height };
    }));
}

describe('layout at every screen size', () => {
  for (const { name, coarse, viewport } of screens) {
    it(`${name}: the calculator stands in the middle, filling a phone or at least 1.5 times its size`, async () => {
      await onPage(session.browser, async (page) => {
        const window = await box(page, '#frmMain');
        // The width left by a scroll bar (Firefox shows one).
        const width = await page.evaluate(() => document.documentElement.clientWidth);
        const middle = window.x + window.width / 2;
        assert.ok(Math.abs(middle - width / 2) < 1, `middle at ${middle} of ${width}`);
        if (viewport.width < 768) {
          assert.ok(Math.abs(window.width - width) < 0.5, `${window.width} wide of ${width}`);
        } else {
          assert.ok(window.width >= 1.5 * designWidth && window.height >= 1.5 * designHeight,
            `${window.width} x ${window.height}`);
        }
        const prices = await box(page, '#priceLists');
        assert.ok(prices.y >= window.y + window.height, 'the price lists below the window');
        assert.ok(Math.abs(prices.x + prices.width / 2 - middle) < 1, 'the price lists in the same column');
      }, { viewport });
    });

    it(`${name}: each picture is drawn from a bitmap as large as it is shown`, async () => {
      // A context of its own: a browser may show a larger picture it has
      // decoded for another tab instead of the one the page asks for.
      const context = await session.browser.createBrowserContext();
      await onPage(context, async (page) => {
        const pictures = await page.$$eval('.window img', (images) => images.map((image) => {
          // naturalWidth counts in CSS pixels of the chosen candidate; its
          // width in the srcset counts the bitmap's own pixels.
          const candidates = [...image.srcset.matchAll(/(\S+) (\d+)w/g)].map(([, address, width]) => ({
            address, width: Number(width) }));
          return {
            name: image.className || image.parentElement.id || image.parentElement.className,
            natural: candidates.find(({ address }) => address === image.currentSrc).width,
            largest: Math.max(...candidates.map(({ width }) => width)),
            shown: image.getBoundingClientRect().width * devicePixelRatio,
          };
        }));
        for (const { name: picture, natural, largest, shown } of pictures) {
          assert.ok(natural >= Math.min(largest, shown) - 1, `${picture}: ${natural} pixels shown ${shown} wide`);
        }
      }, { viewport }).finally(() => context.close());
    });

    it(`${name}: every control is large enough to tap, with the menu and the about panel open`, async () => {
      await onPage(session.browser, async (page) => {
        const fingers = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
        // Firefox emulates touch events but not a coarse pointer.
        if (!inFirefox) assert.equal(fingers, coarse, 'a coarse pointer on a touch screen');
        const smallest = fingers ? 44 : 24;
        const all = [];
        all.push(...await targets(page));
        await page.click('#imgOptions');
        all.push(...await targets(page));
        await pressKeys(page, 'Escape');
        await page.click('#imgAbout');
        all.push(...await targets(page));
        const small = all.filter(({ width, height }) => width < smallest - 0.01 || height < smallest - 0.01);
        assert.deepEqual(small, [], `controls smaller than ${smallest} x ${smallest}`);
      }, { viewport });
    });

    it(`${name}: a right click anywhere on the options button opens the menu inside the screen`, async () => {
      await onPage(session.browser, async (page) => {
        const button = await box(page, '#imgOptions');
        const points = [[0.5, 0.5], [0.95, 0.05], [0.95, 0.95], [0.05, 0.95]];
        for (const [across, down] of points) {
          const [x, y] = [button.x + across * button.width, button.y + down * button.height];
          await page.mouse.click(x, y, { button: 'right' });
          assert.equal(await page.$eval('#PopupMenu1', (menu) => menu.hidden), false, 'the menu is open');
          const menu = await box(page, '#PopupMenu1');
          const width = await page.evaluate(() => document.documentElement.clientWidth);
          assert.ok(menu.left >= 0 && menu.right <= width, `menu ${menu.left}..${menu.right} at ${x}`);
          assert.deepEqual(await overflow(page), { widened: false, beyond: [] });
          await pressKeys(page, 'Escape');
        }
        await page.click('#imgAbout');
        assert.deepEqual(await overflow(page), { widened: false, beyond: [] });
      }, { viewport });
    });
  }
});

// The longest results of amounts below 10^12 at 4 decimals: from euros the
// crowns, from crowns the euros, and from the smallest negative amounts;
// the precision chosen before typing or after.
const longestResults = [
  { field: 'euro', typed: '999999999999', into: 'edtSK', precisionFirst: true },
  { field: 'euro', typed: '-999999999999', into: 'edtSK', precisionFirst: false },
  { field: 'crowns', typed: '999999999999', into: 'edtEURO', precisionFirst: false },
  { field: 'crowns', typed: '-999999999999', into: 'edtEURO', precisionFirst: true },
];

// How much of a field's text is hidden: the width it needs beyond its room,
// and whether it fades.
function fieldFit(page, id) {
  return page.$eval(`#${id}`, (input) => ({
    value: input.value,
    hidden: input.scrollWidth - input.clientWidth,
    fades: getComputedStyle(input).maskImage !== 'none' || getComputedStyle(input).webkitMaskImage !== 'none',
  }));
}

async function typeInto(page, field, text, precisionFirst = true) {
  if (field === 'euro') await pressKeys(page, 'Tab');
  if (precisionFirst) await pressKeys(page, 'Alt+Shift+Digit4');
  await page.keyboard.type(text);
  if (!precisionFirst) await pressKeys(page, 'Alt+Shift+Digit4');
}

describe('the whole result', () => {
  for (const { name, viewport } of [screens[0], screens[4]]) {
    for (const { field, typed, into, precisionFirst } of longestResults) {
      const when = precisionFirst ? 'at 4 decimals' : 'then 4 decimals chosen';
      it(`${name}: ${typed} typed into the ${field} field, ${when}, is seen whole, with its unit`, async () => {
        await onPage(session.browser, async (page) => {
          await typeInto(page, field, typed, precisionFirst);
          const fit = await fieldFit(page, into);
          assert.match(fit.value, /\d,\d{4} (Sk|€)$/);
          assert.deepEqual({ hidden: fit.hidden <= 0, fades: fit.fades }, { hidden: true, fades: false }, fit.value);
        }, { viewport });
      });
    }
  }

  it('a longer result fades at its right edge, and shows whole, scrollable, once focused', async () => {
    await onPage(session.browser, async (page) => {
      await typeInto(page, 'euro', '9'.repeat(40));
      const unfocused = await fieldFit(page, 'edtSK');
      assert.equal(unfocused.fades, true, 'fades while the other field has the focus');
      assert.match(unfocused.value, /^\d{40,},\d{4} Sk$/, 'the value is whole');
      await pressKeys(page, 'Shift+Tab');
      assert.equal((await fieldFit(page, 'edtSK')).fades, false, 'no fade on focus');
    }, { viewport: screens[1].viewport });
  });
});
