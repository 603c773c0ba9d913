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

// A press on the options button while the about panel is open, the page
// scrolled a little: the panel's closing shortens the page and scrolls it
// back, so a press that closes the panel at once would end on whatever then
// lies under the pointer. Headless Chromium fires no contextmenu for a held
// touch; the long press holds the touch and fires the one a phone fires
// after it, at the same point.
const pressesOnOptions = {
  click: (page, { x, y }) => page.mouse.click(x, y),
  'right click': (page, { x, y }) => page.mouse.click(x, y, { button: 'right' }),
  'long press': async (page, { x, y }) => {
    await page.touchscreen.touchStart(x, y);
    await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).dispatchEvent(new MouseEvent('contextmenu', {
      bubbles: true, cancelable: true, clientX: x, clientY: y, button: 2,
    })), { x, y });
    await page.touchscreen.touchEnd();
  },
};

// Waits until the page's scrolling has stopped: the same position two
// frames apart.
function scrollSettled(page) {
  return page.waitForFunction(() => new Promise((resolve) => {
    const before = scrollY;
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(scrollY === before)));
  }));
}

describe('the options button pressed with the about panel open and the page scrolled', () => {
  for (const { name, coarse, viewport } of screens) {
    for (const press of Object.keys(pressesOnOptions).filter((way) => coarse || way !== 'long press')) {
      it(`${name}: a ${press} closes the panel and opens the menu inside the viewport`, async () => {
        await onPage(session.browser, async (page) => {
          await openers.aboutByClick(page);
          // Scrolled back up with the wheel, as a person scrolls (Firefox
          // undoes a scroll by script here), until about a quarter of the
          // button is above the top.
          await scrollSettled(page);
          const opened = await (await page.$('#imgOptions')).boundingBox();
          await page.mouse.move(Math.round(viewport.width / 2), Math.round(viewport.height / 2));
          await page.mouse.wheel({ deltaY: Math.round(opened.y + opened.height / 4) });
          await scrollSettled(page);
          const button = await (await page.$('#imgOptions')).boundingBox();
          const scrolled = await page.evaluate(() => scrollY);
          assert.ok(scrolled > 0 && button.y < 0 && button.y + button.height / 2 > 0,
            `the page scrolled by ${scrolled}, the button's top at ${button.y}`);
          await pressesOnOptions[press](page, { x: button.x + button.width / 2, y: button.y + button.height / 2 });
          const { menu, about } = await openState(page);
          assert.deepEqual({ menu, about }, { menu: true, about: false });
          const box = await page.$eval('#PopupMenu1', (element) => element.getBoundingClientRect().toJSON());
          const view = await page.evaluate(() => ({ width: document.documentElement.clientWidth, height: innerHeight }));
          assert.ok(box.left >= 0 && box.top >= 0 && box.right <= view.width && box.bottom <= view.height,
            `menu ${box.left}..${box.right} x ${box.top}..${box.bottom} in ${view.width} x ${view.height}`);
        }, { viewport });
      });
    }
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

describe('a press that opens nothing closes the popup', () => {
  it('a right click on the about button, which opens the panel by its click only, closes the menu', async () => {
    await onPage(session.browser, async (page) => {
      await openers.menuByClick(page);
      const about = await (await page.$('#imgAbout')).boundingBox();
      await page.mouse.click(about.x + about.width / 2, about.y + about.height / 2, { button: 'right' });
      const { menu } = await openState(page);
      assert.equal(menu, false);
    });
  });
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
