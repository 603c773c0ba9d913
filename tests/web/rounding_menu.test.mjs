// SPDX-License-Identifier: MIT
// The rounding menu by keyboard and by pointer, and what a screen reader
// hears of a precision change.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, inFirefox, onPage, pressKeys, windowState } from './page_session.mjs';

const session = browserForFile();

function menuState(page) {
  return page.evaluate(() => ({
    open: !document.getElementById('PopupMenu1').hidden,
    focused: document.activeElement.id,
    checked: [...document.querySelectorAll('[role="menuitemradio"]')]
      .filter((item) => item.getAttribute('aria-checked') === 'true')
      .map((item) => item.id),
  }));
}

// Keys after typing "100" into the crown field, and the euro text then.
// prettier-ignore
const keyboardChoices = [
  { name: 'Alt+Shift+R, Down, Enter chooses 3 decimals', keys: ['Alt+Shift+KeyR', 'ArrowDown', 'Enter'], euro: '3,319 €', checked: 'Round3' },
  { name: 'the key 4 in the open menu chooses 4 decimals', keys: ['Alt+Shift+KeyR', '4'], euro: '3,3194 €', checked: 'Round4' },
  { name: 'Up from the first choice wraps to 4 decimals', keys: ['Alt+Shift+KeyR', 'ArrowUp', ' '], euro: '3,3194 €', checked: 'Round4' },
  { name: 'Escape closes without a choice', keys: ['Alt+Shift+KeyR', 'ArrowDown', 'Escape'], euro: '3,32 €', checked: 'Round2' },
  { name: 'Alt+Shift+3 rounds at once', keys: ['Alt+Shift+Digit3'], euro: '3,319 €', checked: 'Round3' },
  { name: 'Alt+Shift+4 then Alt+Shift+2 rounds back', keys: ['Alt+Shift+Digit4', 'Alt+Shift+Digit2'], euro: '3,32 €', checked: 'Round2' },
];

describe('rounding menu', () => {
  it('opens from the keyboard on the marked choice, and the focus stays with the field', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('100');
      await pressKeys(page, 'Alt+Shift+KeyR');
      assert.deepEqual(await menuState(page), { open: true, focused: 'Round2', checked: ['Round2'] });
      assert.equal(await page.$eval('#imgOptions', (button) => button.getAttribute('aria-expanded')), 'true');
      await pressKeys(page, 'Escape');
      assert.deepEqual(await menuState(page), { open: false, focused: 'edtSK', checked: ['Round2'] });
    });
  });

  for (const { name, keys, euro, checked } of keyboardChoices) {
    it(name, async () => {
      await onPage(session.browser, async (page) => {
        await page.keyboard.type('100');
        for (const key of keys) await pressKeys(page, key);
        const state = await windowState(page);
        assert.deepEqual([state.sk, state.euro, state.focused], ['100', euro, 'edtSK']);
        assert.deepEqual((await menuState(page)).checked, [checked]);
      });
    });
  }

  it('converts the euro field again when it has the focus', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('1');
      await pressKeys(page, 'Tab');
      await pressKeys(page, 'Alt+Shift+Digit3');
      const state = await windowState(page);
      assert.deepEqual([state.sk, state.euro, state.focused], ['0,904 Sk', '0,03 €', 'edtEURO']);
    });
  });

  it('right after start parses the placeholder, which empties both fields', async () => {
    await onPage(session.browser, async (page) => {
      await pressKeys(page, 'Alt+Shift+Digit4');
      const state = await windowState(page);
      assert.deepEqual([state.sk, state.euro], ['', '']);
    });
  });

  it('opens with the options button and chooses with a click; a right click opens it at the pointer', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('100');
      await page.click('#imgOptions');
      assert.equal((await menuState(page)).open, true);
      await page.click('#Round4');
      assert.deepEqual((await windowState(page)).euro, '3,3194 €');
      assert.equal((await menuState(page)).open, false);
      const button = await (await page.$('#imgOptions')).boundingBox();
      await page.mouse.click(button.x + 5, button.y + 5, { button: 'right' });
      const menu = await (await page.$('#PopupMenu1')).boundingBox();
      assert.deepEqual([Math.round(menu.x), Math.round(menu.y)], [Math.round(button.x + 5), Math.round(button.y + 5)]);
      await page.mouse.click(5, 590);
      assert.equal((await menuState(page)).open, false);
    });
  });

  it('a precision change is announced and named in the descriptions', async () => {
    await onPage(session.browser, async (page) => {
      const descriptionOf = (id) =>
        page.$eval(`#${id}`, (control) => document.getElementById(control.getAttribute('aria-describedby')).textContent);
      assert.equal(await descriptionOf('edtSK'),
        'Suma v slovenských korunách, prepočíta sa na eurá. Zaokrúhľuje sa na 2 desatinné miesta.');
      await pressKeys(page, 'Alt+Shift+Digit3');
      assert.equal(await page.$eval('#precisionStatus', (status) => [status.getAttribute('role'), status.textContent].join(': ')),
        'status: Zaokrúhľuje sa na 3 desatinné miesta.');
      assert.equal(await descriptionOf('edtEURO'),
        'Suma v eurách, prepočíta sa na slovenské koruny. Zaokrúhľuje sa na 3 desatinné miesta.');
      assert.equal(await descriptionOf('imgOptions'),
        'Otvorí ponuku na výber počtu desatinných miest. Zaokrúhľuje sa na 3 desatinné miesta.');
    });
  });

  it('a screen reader finds the fields and buttons by the desktop names', {
    skip: inFirefox && 'the accessibility tree is read through Chromium\'s protocol, which Firefox lacks',
  }, async () => {
    await onPage(session.browser, async (page) => {
      await pressKeys(page, 'Alt+Shift+Digit4');
      const seen = [];
      for (const id of ['edtSK', 'edtEURO', 'imgOptions', 'imgAbout', 'imgBanner']) {
        const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`) });
        seen.push([node.role, node.name, node.description]);
      }
      assert.deepEqual(seen, [
        ['textbox', 'Sk', 'Suma v slovenských korunách, prepočíta sa na eurá. Zaokrúhľuje sa na 4 desatinné miesta.'],
        ['textbox', 'Euro', 'Suma v eurách, prepočíta sa na slovenské koruny. Zaokrúhľuje sa na 4 desatinné miesta.'],
        ['button', 'Zaokrúhliť na...', 'Otvorí ponuku na výber počtu desatinných miest. Zaokrúhľuje sa na 4 desatinné miesta.'],
        ['button', 'O programe...', 'Zobrazí okno s informáciami o programe.'],
        ['link', 'www.example.com', 'Otvorí domovskú stránku v prehliadači.'],
      ]);
    });
  });
});
