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

// The menu opened after another precision was chosen: the precision set
// first, the keys pressed in the open menu, and the item that has the focus
// then (the highlighted one, which Enter would choose).
// prettier-ignore
const menuMoves = [
  { name: 'after 3 decimals it opens on 3', precision: 'Alt+Shift+Digit3', keys: [], focused: 'Round3' },
  { name: 'after 4 decimals it opens on 4', precision: 'Alt+Shift+Digit4', keys: [], focused: 'Round4' },
  { name: 'after 3 decimals Down goes to 4', precision: 'Alt+Shift+Digit3', keys: ['ArrowDown'], focused: 'Round4' },
  { name: 'after 3 decimals Up goes to 2', precision: 'Alt+Shift+Digit3', keys: ['ArrowUp'], focused: 'Round2' },
  { name: 'after 4 decimals Down wraps to 2', precision: 'Alt+Shift+Digit4', keys: ['ArrowDown'], focused: 'Round2' },
  { name: 'after 3 decimals Home goes to 2', precision: 'Alt+Shift+Digit3', keys: ['Home'], focused: 'Round2' },
  { name: 'after 3 decimals End goes to 4', precision: 'Alt+Shift+Digit3', keys: ['End'], focused: 'Round4' },
  { name: 'after 4 decimals Up twice goes to 2', precision: 'Alt+Shift+Digit4', keys: ['ArrowUp', 'ArrowUp'], focused: 'Round2' },
];

// Choices made in the menu opened after 4 decimals, with "100" typed: the
// euro text and the checked item afterwards.
// prettier-ignore
const choicesAfterFour = [
  { name: 'the key 2 chooses 2 decimals', keys: ['2'], euro: '3,32 €', checked: 'Round2' },
  { name: 'the key 3 chooses 3 decimals', keys: ['3'], euro: '3,319 €', checked: 'Round3' },
  { name: 'Down and Enter choose 2 decimals', keys: ['ArrowDown', 'Enter'], euro: '3,32 €', checked: 'Round2' },
  { name: 'Enter on the marked 4 keeps 4 decimals', keys: ['Enter'], euro: '3,3194 €', checked: 'Round4' },
  { name: 'Tab closes without a choice', keys: ['ArrowDown', 'Tab'], euro: '3,3194 €', checked: 'Round4' },
  { name: 'Escape closes without a choice', keys: ['Home', 'Escape'], euro: '3,3194 €', checked: 'Round4' },
];

describe('rounding menu', () => {
  for (const { name, precision, keys, focused } of menuMoves) {
    it(name, async () => {
      await onPage(session.browser, async (page) => {
        await pressKeys(page, precision);
        await pressKeys(page, 'Alt+Shift+KeyR');
        for (const key of keys) await pressKeys(page, key);
        const state = await menuState(page);
        assert.deepEqual(state, { open: true, focused, checked: [precision.replace('Alt+Shift+Digit', 'Round')] });
      });
    });
  }

  for (const { name, keys, euro, checked } of choicesAfterFour) {
    it(`after 4 decimals ${name}`, async () => {
      await onPage(session.browser, async (page) => {
        await page.keyboard.type('100');
        await pressKeys(page, 'Alt+Shift+Digit4');
        await pressKeys(page, 'Alt+Shift+KeyR');
        for (const key of keys) await pressKeys(page, key);
        const state = await windowState(page);
        assert.deepEqual([state.sk, state.euro, state.focused], ['100', euro, 'edtSK']);
        assert.deepEqual(await menuState(page), { open: false, focused: 'edtSK', checked: [checked] });
      });
    });
  }

  it('reopens after a choice on the new precision, by key and by its button', async () => {
    await onPage(session.browser, async (page) => {
      await pressKeys(page, 'Alt+Shift+KeyR');
      await pressKeys(page, 'ArrowDown');
      await pressKeys(page, 'Enter');
      await pressKeys(page, 'Alt+Shift+KeyR');
      assert.deepEqual(await menuState(page), { open: true, focused: 'Round3', checked: ['Round3'] });
      await pressKeys(page, 'Escape');
      await page.click('#imgOptions');
      assert.deepEqual(await menuState(page), { open: true, focused: 'Round3', checked: ['Round3'] });
    });
  });

  it('a second click on the options button closes the menu, the focus back in the field', async () => {
    await onPage(session.browser, async (page) => {
      await page.click('#imgOptions');
      await page.click('#imgOptions');
      assert.deepEqual(await menuState(page), { open: false, focused: 'edtSK', checked: ['Round2'] });
      assert.equal(await page.$eval('#imgOptions', (button) => button.getAttribute('aria-expanded')), 'false');
    });
  });

  it('the item under the pointer is highlighted, and Enter chooses it', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('100');
      await page.click('#imgOptions');
      await page.hover('#Round4');
      assert.equal((await menuState(page)).focused, 'Round4');
      await pressKeys(page, 'Enter');
      assert.equal((await windowState(page)).euro, '3,3194 €');
    });
  });

  it('closed, the menu opens from the button at its place again after a right click put it at the pointer', async () => {
    await onPage(session.browser, async (page) => {
      const menuPlace = async () => {
        const box = await (await page.$('#PopupMenu1')).boundingBox();
        return [Math.round(box.x), Math.round(box.y)];
      };
      await page.click('#imgOptions');
      const place = await menuPlace();
      await pressKeys(page, 'Escape');
      const button = await (await page.$('#imgOptions')).boundingBox();
      await page.mouse.click(button.x + 5, button.y + 5, { button: 'right' });
      assert.notDeepEqual(await menuPlace(), place);
      await pressKeys(page, 'Escape');
      await page.click('#imgOptions');
      assert.deepEqual(await menuPlace(), place);
    });
  });

  it('returns the focus to the euro field when it was opened from there', async () => {
    await onPage(session.browser, async (page) => {
      await pressKeys(page, 'Tab');
      await pressKeys(page, 'Alt+Shift+KeyR');
      await pressKeys(page, 'Escape');
      assert.equal((await windowState(page)).focused, 'edtEURO');
      await page.click('#imgOptions');
      await page.click('#Round3');
      assert.equal((await windowState(page)).focused, 'edtEURO');
    });
  });

  it('Escape in the menu opened over the about panel closes the menu alone', async () => {
    await onPage(session.browser, async (page) => {
      await pressKeys(page, 'Alt+Shift+KeyO');
      await pressKeys(page, 'Alt+Shift+KeyR');
      assert.equal((await menuState(page)).open, true);
      await pressKeys(page, 'Escape');
      assert.equal((await menuState(page)).open, false);
      assert.equal(await page.$eval('#frmAbout', (panel) => panel.hidden), false);
    });
  });

  it('the keys 2, 3 and 4 typed in a field with the menu closed are digits, not choices', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('34');
      const state = await windowState(page);
      assert.deepEqual([state.sk, state.euro], ['34', '1,13 €']);
      assert.deepEqual((await menuState(page)).checked, ['Round2']);
    });
  });

  it('Alt+Shift is needed: Alt, Control or Shift alone with a digit round nothing', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('100');
      for (const keys of ['Alt+Digit3', 'Control+Shift+Digit3', 'Control+Alt+Shift+Digit3', 'Shift+Digit4']) {
        await pressKeys(page, keys);
        assert.deepEqual((await menuState(page)).checked, ['Round2'], keys);
      }
    });
  });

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

  it('a choice right after start, both fields empty, leaves them empty', async () => {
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

  it('a screen reader finds the menu by its heading and the marked choice checked', {
    skip: inFirefox && 'the accessibility tree is read through Chromium\'s protocol, which Firefox lacks',
  }, async () => {
    await onPage(session.browser, async (page) => {
      await pressKeys(page, 'Alt+Shift+Digit3');
      await pressKeys(page, 'Alt+Shift+KeyR');
      const menu = await page.accessibility.snapshot({ root: await page.$('#PopupMenu1') });
      const items = menu.children.filter((child) => child.role === 'menuitemradio');
      assert.deepEqual([menu.role, menu.name], ['menu', 'Zaokrúhliť na:']);
      assert.deepEqual(items.map((item) => [item.name, item.checked ?? false, item.focused ?? false]), [
        ['2 desatinné miesta', false, false],
        ['3 desatinné miesta', true, true],
        ['4 desatinné miesta', false, false],
      ]);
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
