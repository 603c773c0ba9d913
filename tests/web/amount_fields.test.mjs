// SPDX-License-Identifier: MIT
// The two amount fields of the page, driven by the keyboard as a user
// drives them: the core's own rules through the page's inputs.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, onPage, pressKeys, setClipboard, windowState } from './page_session.mjs';

const session = browserForFile();

// Keys pressed on a freshly loaded page, and the fields afterwards. Each
// key is typed as a character unless it names a key ("Tab", "Backspace",
// "Shift+ArrowLeft", ...).
// prettier-ignore
const typingCases = [
  { name: 'the first key replaces the placeholder', keys: ['1'], sk: '1', euro: '0,03 €' },
  { name: 'conversion at every keystroke', keys: ['1', '0', '0', '0', ',', '5', '0'], sk: '1000,50', euro: '33,21 €' },
  { name: '"." typed as ","', keys: ['1', '.', '5'], sk: '1,5', euro: '0,05 €' },
  { name: 'a letter restores the last amount', keys: ['1', '0', 'x'], sk: '10', euro: '0,33 €' },
  { name: 'e is removed in crowns', keys: ['1', 'e'], sk: '1', euro: '0,03 €' },
  { name: 'the euro field converts into crowns', keys: ['Tab', '1'], sk: '30,13 Sk', euro: '1' },
  { name: 'e becomes "," in euros', keys: ['Tab', '1', 'e'], sk: '30,13 Sk', euro: '1,' },
  { name: 'backspace converts again', keys: ['1', '2', 'Backspace'], sk: '1', euro: '0,03 €' },
  { name: 'emptying one field empties the other', keys: ['1', '2', 'Backspace', 'Backspace'], sk: '', euro: '' },
  { name: 'a selection is replaced', keys: ['1', '2', '3', 'Shift+ArrowLeft', 'Shift+ArrowLeft', '9'], sk: '19', euro: '0,63 €' },
  { name: 'delete after the caret', keys: ['1', '2', 'Home', 'Delete'], sk: '2', euro: '0,07 €' },
  { name: 'a minus typed first is removed', keys: ['-'], sk: '', euro: '' },
  { name: 'a minus before digits converts', keys: ['5', 'Home', '-'], sk: '-5', euro: '-0,17 €' },
  { name: 'the placeholder kept and a digit after it', keys: ['End', '5'], sk: '', euro: '' },
  { name: 'leaving a field forgets the last amount', keys: ['1', 'Tab', 'Shift+Tab', 'x'], sk: '', euro: '' },
  { name: 'backspace in the middle removes the digit before the caret', keys: ['1', '2', '3', 'ArrowLeft', 'Backspace'], sk: '13', euro: '0,43 €' },
  { name: 'backspace at the start changes nothing', keys: ['1', '2', 'Home', 'Backspace'], sk: '12', euro: '0,40 €' },
  { name: 'delete in the middle removes the digit after the caret', keys: ['1', '2', '3', 'Home', 'ArrowRight', 'Delete'], sk: '13', euro: '0,43 €' },
  { name: 'delete at the end changes nothing', keys: ['1', '2', 'Delete'], sk: '12', euro: '0,40 €' },
  { name: 'a selection to the start is typed over', keys: ['1', '2', 'Shift+Home', '7'], sk: '7', euro: '0,23 €' },
  { name: 'a selection is deleted by backspace', keys: ['1', '2', '3', 'Shift+ArrowLeft', 'Shift+ArrowLeft', 'Backspace'], sk: '1', euro: '0,03 €' },
  { name: 'Control+A selects the whole text, typed over', keys: ['1', '2', 'Control+KeyA', '5'], sk: '5', euro: '0,17 €' },
  { name: 'cutting the whole text empties both fields', keys: ['1', '2', 'Control+KeyA', 'Control+KeyX'], sk: '', euro: '' },
  { name: 'a "." typed alone is a comma, which is 0', keys: ['.'], sk: ',', euro: '0,00 €' },
  { name: 'a blank typed before the digits converts', keys: ['5', 'Home', ' '], sk: ' 5', euro: '0,17 €' },
  { name: '"." typed in euros becomes ","', keys: ['Tab', '1', '.', '5'], sk: '45,19 Sk', euro: '1,5' },
  { name: 'E becomes "," in euros', keys: ['Tab', '2', 'E'], sk: '60,25 Sk', euro: '2,' },
  { name: 'a computed text keeps its suffix when a digit is added', keys: ['Tab', '1', 'Shift+Tab', 'End', '5'], sk: '30,13 Sk5', euro: '1,00 €' },
  { name: 'a computed text without its k right after entering empties both', keys: ['Tab', '1', 'Shift+Tab', 'End', 'Backspace'], sk: '', euro: '' },
];

// Ways of leaving the crown field for a control that is no amount field and
// coming back: the last amount is still remembered afterwards, as the exit
// handler runs only when the other field is entered.
// prettier-ignore
const roundTrips = [
  { name: 'the about panel opened and closed by keys', keys: ['Alt+Shift+KeyO', 'Escape'] },
  { name: 'the about panel opened by its button and closed by a click', clicks: ['#imgAbout', '#Image1'] },
  { name: 'the rounding menu opened and closed by keys', keys: ['Alt+Shift+KeyR', 'Escape'] },
  { name: 'the rounding menu opened by its button and closed by Tab', clicks: ['#imgOptions'], keys: ['Tab'] },
];

async function pressAll(page, keys) {
  for (const key of keys) {
    if (key.length === 1) await page.keyboard.type(key);
    else await pressKeys(page, key);
  }
}

describe('amount fields', () => {
  it('start as the window does: the crown field focused with "Sk" selected', async () => {
    await onPage(session.browser, async (page) => {
      assert.deepEqual(await windowState(page), { sk: 'Sk', euro: '€', focused: 'edtSK', selection: [0, 2] });
      const attributes = await page.$$eval('.amount', (inputs) => inputs.map((input) => [input.id, input.inputMode, input.maxLength]));
      assert.deepEqual(attributes, [['edtSK', 'decimal', 16384], ['edtEURO', 'decimal', 16384]]);
    });
  });

  for (const { name, keys, sk, euro } of typingCases) {
    it(name, async () => {
      await onPage(session.browser, async (page) => {
        await pressAll(page, keys);
        const state = await windowState(page);
        assert.deepEqual([state.sk, state.euro], [sk, euro]);
      });
    });
  }

  for (const { name, keys = [], clicks = [] } of roundTrips) {
    it(`the last amount is kept across ${name}`, async () => {
      await onPage(session.browser, async (page) => {
        await page.keyboard.type('12');
        for (const selector of clicks) await page.click(selector);
        for (const key of keys) await pressKeys(page, key);
        assert.equal((await windowState(page)).focused, 'edtSK');
        // Not an amount: the remembered 12 is written back.
        await page.keyboard.type('x');
        const state = await windowState(page);
        assert.deepEqual([state.sk, state.euro], ['12', '0,40 €']);
      });
    });
  }

  it('Tab goes through the fields and the two buttons, Shift+Tab back to the banner', async () => {
    await onPage(session.browser, async (page) => {
      const seen = [];
      for (const key of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
        await pressKeys(page, key);
        seen.push((await windowState(page)).focused);
      }
      assert.deepEqual(seen, ['edtEURO', 'imgOptions', 'imgAbout', 'imgOptions', 'edtEURO', 'edtSK', 'imgBanner']);
    });
  });

  it('a click after the placeholder puts the caret there: 5 gives Sk5, which empties both fields', async () => {
    await onPage(session.browser, async (page) => {
      const field = await (await page.$('#edtSK')).boundingBox();
      await page.mouse.click(field.x + field.width - 2, field.y + field.height / 2);
      assert.deepEqual((await windowState(page)).selection, [2, 2]);
      await page.keyboard.type('5');
      const state = await windowState(page);
      assert.deepEqual([state.sk, state.euro], ['', '']);
    });
  });

  it('Tab goes from the crown field to the euro field and selects its text', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('1');
      await pressKeys(page, 'Tab');
      assert.deepEqual(await windowState(page), { sk: '1', euro: '0,03 €', focused: 'edtEURO', selection: [0, 6] });
      await pressKeys(page, 'Shift+Tab');
      assert.equal((await windowState(page)).focused, 'edtSK');
    });
  });

  it('a "." typed becomes "," with the caret after it', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('12');
      await pressKeys(page, 'ArrowLeft');
      await page.keyboard.type('.');
      assert.deepEqual(await windowState(page), { sk: '1,2', euro: '0,04 €', focused: 'edtSK', selection: [2, 2] });
    });
  });

  it('a text the core rewrites gets the caret at the start', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('12');
      // Not an amount: the last amount comes back, written by the core.
      await page.keyboard.type('😀');
      assert.deepEqual(await windowState(page), { sk: '12', euro: '0,40 €', focused: 'edtSK', selection: [0, 0] });
    });
  });

  it('a pasted "1.5" shows 1,5 with the caret at the start', async () => {
    await onPage(session.browser, async (page) => {
      await setClipboard(page, '1.5');
      await pressKeys(page, 'Control+KeyV');
      assert.deepEqual(await windowState(page), { sk: '1,5', euro: '0,05 €', focused: 'edtSK', selection: [0, 0] });
    });
  });

  it('a 10 MB paste keeps 16 384 characters, and the window answers', async () => {
    await onPage(session.browser, async (page) => {
      await setClipboard(page, '1'.repeat(10 * 1024 * 1024));
      await pressKeys(page, 'Control+KeyV');
      // 16 384 digits are beyond the number range: the overflow is reported
      // and the text stays as pasted.
      await page.waitForSelector('#overflowAlert button');
      const state = await windowState(page);
      assert.equal(state.sk, '1'.repeat(16384));
      assert.equal(state.euro, '€');
      await page.click('#overflowAlert button');
      await pressKeys(page, 'Control+KeyA');
      await page.keyboard.type('2');
      assert.deepEqual((await windowState(page)).euro, '0,07 €');
    });
  });
});
