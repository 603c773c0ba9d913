// SPDX-License-Identifier: MIT
// The rounding menu and the about panel together: only one of them open at
// a time, whichever way it was opened; Escape closes the one open and gives
// the focus back to the field it came from; a click or tap outside closes
// it; and each result and each change of precision is told in a polite
// live region.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, onPage, pressKeys } from './page_session.mjs';
import { screens } from './screen_sizes.mjs';

const session = browserForFile();

function openState(page) {
  return page.evaluate(() => ({
    menu: !document.getElementById('PopupMenu1').hidden,
    about: !document.getElementById('frmAbout').hidden,
    focused: document.activeElement.id,
  }));
}

const openers = {
  menuByKey: (page) => pressKeys(page, 'Alt+Shift+KeyR'),
  menuByClick: (page) => page.click('#imgOptions'),
  menuByRightClick: async (page) => {
    const button = await (await page.$('#imgOptions')).boundingBox();
    await page.mouse.click(button.x + 2, button.y + 2, { button: 'right' });
  },
  aboutByKey: (page) => pressKeys(page, 'Alt+Shift+KeyO'),
  aboutByClick: (page) => page.click('#imgAbout'),
};

// prettier-ignore
const sequences = [
  { first: 'menuByKey', then: 'aboutByKey', open: { menu: false, about: true } },
  { first: 'menuByClick', then: 'aboutByClick', open: { menu: false, about: true } },
  { first: 'menuByRightClick', then: 'aboutByKey', open: { menu: false, about: true } },
  { first: 'aboutByKey', then: 'menuByKey', open: { menu: true, about: false } },
  { first: 'aboutByClick', then: 'menuByClick', open: { menu: true, about: false } },
];

describe('one popup at a time', () => {
  for (const { first, then, open } of sequences) {
    it(`${first}, then ${then}: only the second is open; Escape closes it and the focus is back in the euro field`, async () => {
      await onPage(session.browser, async (page) => {
        await pressKeys(page, 'Tab');
        await page.keyboard.type('5');
        await openers[first](page);
        await openers[then](page);
        const { menu, about } = await openState(page);
        assert.deepEqual({ menu, about }, open);
        await pressKeys(page, 'Escape');
        assert.deepEqual(await openState(page), { menu: false, about: false, focused: 'edtEURO' });
        // Typing goes on in the field, over nothing.
        await page.keyboard.type('0');
        assert.equal(await page.$eval('#edtSK', (input) => input.value), '1506,30 Sk');
      });
    });
  }
});

describe('a click or tap outside closes the popup', () => {
  for (const { name, coarse, viewport } of [screens[1], screens[3]]) {
    for (const opener of ['menuByClick', 'aboutByClick']) {
      it(`${name}: ${opener}, then a ${coarse ? 'tap' : 'click'} on the price lists`, async () => {
        await onPage(session.browser, async (page) => {
          await openers[opener](page);
          assert.equal(Object.values(await openState(page)).includes(true), true);
          // The price lists' top left corner, outside the menu and the panel,
          // scrolled into view as a person scrolls to it.
          const prices = await page.$('#priceLists');
          await prices.scrollIntoView();
          const corner = await prices.boundingBox();
          const [x, y] = [corner.x + 4, corner.y + 4];
          if (coarse) await page.touchscreen.tap(x, y);
          else await page.mouse.click(x, y);
          // The focus goes where a click on the background takes it.
          const { menu, about } = await openState(page);
          assert.deepEqual({ menu, about }, { menu: false, about: false });
        }, { viewport });
      });
    }
  }
});

describe('results told to a screen reader', () => {
  it('each result and each change of precision is told politely', async () => {
    await onPage(session.browser, async (page) => {
      const told = () => page.evaluate(() => ({
        result: document.getElementById('resultStatus').textContent,
        precision: document.getElementById('precisionStatus').textContent,
      }));
      assert.equal(await page.$eval('#resultStatus', (region) => region.getAttribute('aria-live')), 'polite');
      await page.keyboard.type('100');
      assert.equal((await told()).result, '3,32 €');
      await pressKeys(page, 'Alt+Shift+Digit3');
      assert.deepEqual(await told(), { result: '3,319 €', precision: 'Zaokrúhľuje sa na 3 desatinné miesta.' });
      await pressKeys(page, 'Tab');
      await page.keyboard.type('2');
      assert.equal((await told()).result, '60,252 Sk');
    });
  });

  it('the amount fields have labels, and "Sk" and "€" as placeholders', async () => {
    await onPage(session.browser, async (page) => {
      const fields = await page.$$eval('.amount', (inputs) => inputs.map((input) => [
        input.getAttribute('aria-label'), input.placeholder]));
      assert.deepEqual(fields, [['Sk', 'Sk'], ['Euro', '€']]);
    });
  });
});
