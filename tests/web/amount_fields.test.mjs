// SPDX-License-Identifier: MIT
// The two amount fields of the page, driven by the keyboard as a user
// drives them: the page's rules for edits, the core's digits.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, onPage, pressKeys, setClipboard, windowState } from './page_session.mjs';

const session = browserForFile();

// Keys pressed on a freshly loaded page, and the fields afterwards. Each
// key is typed as a character unless it names a key ("Tab", "Backspace",
// "Shift+ArrowLeft", ...); "paste:TEXT" puts TEXT on the clipboard and
// presses Control+V. `selection` is the focused field's selection at the
// end, `notice` the refusal notice ('' when none shows).
const refused = 'Len číslice, čiarka a znamienko';
const ambiguous = 'V „1.000“ môže bodka oddeľovať tisíce aj desatiny: napíšte sumu s desatinnou čiarkou.';
// prettier-ignore
const typingCases = [
  // As people type amounts.
  { name: '"1234.5" gives 1234,5', keys: [...'1234.5'], sk: '1234,5', euro: '40,98 €', selection: [6, 6], notice: '' },
  { name: '"-5" gives -5', keys: ['-', '5'], sk: '-5', euro: '-0,17 €', notice: '' },
  { name: '"12a3" gives 123: the letter refused, its notice gone at the 3', keys: [...'12a3'], sk: '123', euro: '4,08 €', notice: '' },
  { name: '"1 000" gives 1000: a blank after digits refused, its notice gone at the 0', keys: [...'1 000'], sk: '1000', euro: '33,19 €', notice: '' },
  { name: '"10" in euros gives 10', keys: ['Tab', '1', '0'], sk: '301,26 Sk', euro: '10', notice: '' },
  { name: 'conversion at every keystroke', keys: [...'1000,50'], sk: '1000,50', euro: '33,21 €' },
  { name: 'a "." typed alone is a comma, which is 0', keys: ['.'], sk: ',', euro: '0,00 €' },
  { name: '"." typed in euros becomes ","', keys: ['Tab', '1', '.', '5'], sk: '45,19 Sk', euro: '1,5' },
  { name: 'a blank typed before the digits converts', keys: ['5', 'Home', ' '], sk: ' 5', euro: '0,17 €' },
  // A lone sign: an amount being typed, the other field empty.
  { name: 'a lone minus is kept and empties the other field', keys: ['1', '2', 'Control+KeyA', '-'], sk: '-', euro: '', selection: [1, 1] },
  { name: 'a lone plus too, in euros', keys: ['Tab', '4', 'Control+KeyA', '+'], sk: '', euro: '+' },
  { name: 'a digit after the lone sign converts', keys: ['-', '5'], sk: '-5', euro: '-0,17 €' },
  { name: 'a digit deleted back to the lone sign empties the other field', keys: ['-', '5', 'Backspace'], sk: '-', euro: '' },
  { name: 'the lone sign deleted empties both', keys: ['-', 'Backspace'], sk: '', euro: '' },
  { name: 'a precision chosen with a lone sign changes the precision only', keys: ['1', '2', 'Control+KeyA', '-', 'Alt+Shift+Digit3'], sk: '-', euro: '', selection: [1, 1] },
  { name: 'the precision chosen with a lone sign is that of the next amount', keys: ['-', 'Alt+Shift+Digit3', '5'], sk: '-5', euro: '-0,166 €' },
  { name: 'a minus after digits is refused', keys: ['1', '-'], sk: '1', euro: '0,03 €', selection: [1, 1], notice: refused },
  { name: 'a second sign is refused', keys: ['-', '-'], sk: '-', euro: '', notice: refused },
  // Refused edits: nothing changes, caret and selection included.
  { name: 'a letter alone is refused', keys: ['x'], sk: '', euro: '', selection: [0, 0], notice: refused },
  { name: 'e alone is refused in crowns: nothing would be left', keys: ['e'], sk: '', euro: '', notice: refused },
  { name: 'a letter over a selection keeps the selection', keys: [...'123', 'ArrowLeft', 'Shift+ArrowLeft', 'x'], sk: '123', euro: '4,08 €', selection: [1, 2], notice: refused },
  { name: 'a character beyond the BMP is refused, the caret kept', keys: ['1', '2', 'ArrowLeft', '😀'], sk: '12', euro: '0,40 €', selection: [1, 1], notice: refused },
  { name: 'half of a computed suffix deleted is refused', keys: ['Tab', '1', 'Shift+Tab', 'End', 'Backspace'], sk: '30,13 Sk', euro: '1', selection: [8, 8], notice: refused },
  { name: 'a cut leaving half a suffix is refused, the selection kept', keys: ['Tab', '1', 'Shift+Tab', 'End', 'Shift+ArrowLeft', 'Control+KeyX'], sk: '30,13 Sk', euro: '1', selection: [7, 8], notice: refused },
  { name: 'a word deleted by Control+Backspace leaving half a suffix is taken back', keys: ['Tab', '1', 'Shift+Tab', 'End', 'Control+Backspace'], sk: '30,13 Sk', euro: '1', selection: [8, 8], notice: refused },
  { name: 'the notice goes at the next edit let in', keys: ['1', 'x', '2'], sk: '12', euro: '0,40 €', notice: '' },
  { name: 'the notice stays while edits are refused', keys: ['1', 'x', 'Home', 'y'], sk: '1', euro: '0,03 €', selection: [0, 0], notice: refused },
  // The core's cleaning, and where the caret goes.
  { name: 'e is removed in crowns, the caret at the end', keys: ['1', '2', 'Home', 'e'], sk: '12', euro: '0,40 €', selection: [2, 2] },
  { name: 'e becomes "," in euros, the caret at the end', keys: ['Tab', '1', '2', 'Home', 'e'], sk: '3,62 Sk', euro: ',12', selection: [3, 3] },
  { name: 'E becomes "," in euros', keys: ['Tab', '2', 'E'], sk: '60,25 Sk', euro: '2,' },
  { name: 'a "." typed in the middle is "," with the caret after it', keys: ['1', '2', 'ArrowLeft', '.'], sk: '1,2', euro: '0,04 €', selection: [2, 2] },
  { name: 'a digit typed in the middle keeps the caret after it', keys: ['1', '2', 'ArrowLeft', '5'], sk: '152', euro: '5,05 €', selection: [2, 2] },
  { name: 'a computed text keeps its suffix when a digit is added', keys: ['Tab', '1', 'Shift+Tab', 'End', '5'], sk: '30,13 Sk5', euro: '1,00 €' },
  // Deleting, selecting, cutting.
  { name: 'backspace converts again', keys: ['1', '2', 'Backspace'], sk: '1', euro: '0,03 €' },
  { name: 'emptying one field empties the other', keys: ['1', '2', 'Backspace', 'Backspace'], sk: '', euro: '' },
  { name: 'a selection is replaced', keys: [...'123', 'Shift+ArrowLeft', 'Shift+ArrowLeft', '9'], sk: '19', euro: '0,63 €' },
  { name: 'delete after the caret', keys: ['1', '2', 'Home', 'Delete'], sk: '2', euro: '0,07 €', selection: [0, 0] },
  { name: 'backspace in the middle removes the digit before the caret', keys: [...'123', 'ArrowLeft', 'Backspace'], sk: '13', euro: '0,43 €', selection: [1, 1] },
  { name: 'backspace at the start changes nothing', keys: ['1', '2', 'Home', 'Backspace'], sk: '12', euro: '0,40 €', selection: [0, 0] },
  { name: 'delete in the middle removes the digit after the caret', keys: [...'123', 'Home', 'ArrowRight', 'Delete'], sk: '13', euro: '0,43 €' },
  { name: 'delete at the end changes nothing', keys: ['1', '2', 'Delete'], sk: '12', euro: '0,40 €' },
  { name: 'a selection to the start is typed over', keys: ['1', '2', 'Shift+Home', '7'], sk: '7', euro: '0,23 €' },
  { name: 'a selection is deleted by backspace', keys: [...'123', 'Shift+ArrowLeft', 'Shift+ArrowLeft', 'Backspace'], sk: '1', euro: '0,03 €' },
  { name: 'Control+A selects the whole text, typed over', keys: ['1', '2', 'Control+KeyA', '5'], sk: '5', euro: '0,17 €' },
  { name: 'cutting the whole text empties both fields', keys: ['1', '2', 'Control+KeyA', 'Control+KeyX'], sk: '', euro: '' },
  { name: 'the euro field converts into crowns', keys: ['Tab', '1'], sk: '30,13 Sk', euro: '1' },
  // Pasted texts.
  { name: 'a pasted "1.5" is 1,5, the caret at the end', keys: ['paste:1.5'], sk: '1,5', euro: '0,05 €', selection: [3, 3] },
  { name: 'a pasted "3.4" in the middle is cleaned, the caret at the end', keys: ['1', '2', 'Home', 'paste:3.4'], sk: '3,412', euro: '0,11 €', selection: [5, 5] },
  { name: 'a pasted "1.000" is refused as ambiguous', keys: ['5', 'paste:1.000'], sk: '5', euro: '0,17 €', selection: [1, 1], notice: ambiguous },
  { name: 'a pasted amount with groups and unit replaces the text', keys: ['5', 'paste:1 234,56 Sk'], sk: '1234,56', euro: '40,98 €', selection: [7, 7], notice: '' },
  { name: 'a pasted amount with EUR in euros', keys: ['Tab', 'paste:12,50 EUR'], sk: '376,58 Sk', euro: '12,50' },
  { name: 'a pasted amount with blanks and a line end is trimmed', keys: ['paste:  7\n'], sk: '7', euro: '0,23 €' },
  { name: 'a pasted amount of the other currency is refused', keys: ['Tab', 'paste:12 Sk'], sk: '', euro: '', notice: refused },
  { name: 'a pasted word is refused', keys: ['5', 'paste:cena'], sk: '5', euro: '0,17 €', selection: [1, 1], notice: refused },
];

// Ways of leaving the crown field for a control that is no amount field and
// coming back: the text and the caret are still there, and the next digit
// goes after the last.
// prettier-ignore
const roundTrips = [
  { name: 'the about panel opened and closed by keys', keys: ['Alt+Shift+KeyO', 'Escape'] },
  { name: 'the about panel opened by its button and closed by a click', clicks: ['#imgAbout', '#Image1'] },
  { name: 'the rounding menu opened and closed by keys', keys: ['Alt+Shift+KeyR', 'Escape'] },
  { name: 'the rounding menu opened by its button and closed by Tab', clicks: ['#imgOptions'], keys: ['Tab'] },
];

async function pressAll(page, keys) {
  for (const key of keys) {
    if (key.startsWith('paste:')) {
      await setClipboard(page, key.slice('paste:'.length));
      await pressKeys(page, 'Control+KeyV');
    } else if ([...key].length === 1) {
      await page.keyboard.type(key);
    } else {
      await pressKeys(page, key);
    }
  }
}

function noticeText(page) {
  return page.$eval('#editNotice', (notice) => notice.textContent);
}

describe('amount fields', () => {
  it('start empty, with the placeholders "Sk" and "€", the crown field focused', async () => {
    await onPage(session.browser, async (page) => {
      assert.deepEqual(await windowState(page), { sk: '', euro: '', focused: 'edtSK', selection: [0, 0] });
      const attributes = await page.$$eval('.amount',
        (inputs) => inputs.map((input) => [input.id, input.placeholder, input.inputMode, input.maxLength]));
      assert.deepEqual(attributes, [['edtSK', 'Sk', 'decimal', 16384], ['edtEURO', '€', 'decimal', 16384]]);
      assert.equal(await page.$eval('#editNotice', (notice) => notice.getAttribute('role')), 'status');
    });
  });

  for (const { name, keys, sk, euro, selection, notice } of typingCases) {
    it(name, async () => {
      await onPage(session.browser, async (page) => {
        await pressAll(page, keys);
        const state = await windowState(page);
        assert.deepEqual([state.sk, state.euro], [sk, euro]);
        if (selection) assert.deepEqual(state.selection, selection, 'selection');
        if (notice !== undefined) assert.equal(await noticeText(page), notice, 'notice');
      });
    });
  }

  it('a refused edit is prevented: the field sees no input event', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('12');
      // Counted by the page's own listener, as any other script of the page
      // would see the edits.
      await page.$eval('#edtSK', (input) => {
        window.inputEvents = 0;
        input.addEventListener('input', () => window.inputEvents++);
      });
      await pressAll(page, ['x', ' ', 'Home', 'a', 'End', '-']);
      assert.equal(await page.evaluate(() => window.inputEvents), 0);
      assert.equal(await noticeText(page), refused);
    });
  });

  it('a click into the empty crown field and "1234.5" typed gives 1234,5', async () => {
    await onPage(session.browser, async (page) => {
      await page.click('#edtSK');
      await page.keyboard.type('1234.5');
      const state = await windowState(page);
      assert.deepEqual([state.sk, state.euro], ['1234,5', '40,98 €']);
    });
  });

  for (const { name, keys = [], clicks = [] } of roundTrips) {
    it(`the text and caret are kept across ${name}`, async () => {
      await onPage(session.browser, async (page) => {
        await page.keyboard.type('12');
        for (const selector of clicks) await page.click(selector);
        for (const key of keys) await pressKeys(page, key);
        assert.equal((await windowState(page)).focused, 'edtSK');
        await page.keyboard.type('3');
        const state = await windowState(page);
        assert.deepEqual([state.sk, state.euro, state.selection], ['123', '4,08 €', [3, 3]]);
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

  it('Tab goes from the crown field to the euro field and selects its text', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('1');
      await pressKeys(page, 'Tab');
      assert.deepEqual(await windowState(page), { sk: '1', euro: '0,03 €', focused: 'edtEURO', selection: [0, 6] });
      await pressKeys(page, 'Shift+Tab');
      assert.equal((await windowState(page)).focused, 'edtSK');
    });
  });

  it('a 10 MB paste keeps 16 384 characters, and the window answers', async () => {
    await onPage(session.browser, async (page) => {
      await setClipboard(page, '1'.repeat(10 * 1024 * 1024));
      await pressKeys(page, 'Control+KeyV');
      // 16 384 digits are beyond the number range, still an amount: the
      // overflow is reported and the text stays as pasted.
      await page.waitForSelector('#overflowAlert button');
      const state = await windowState(page);
      assert.equal(state.sk, '1'.repeat(16384));
      assert.equal(state.euro, '');
      await page.click('#overflowAlert button');
      await pressKeys(page, 'Control+KeyA');
      await page.keyboard.type('2');
      assert.deepEqual((await windowState(page)).euro, '0,07 €');
    });
  });
});
