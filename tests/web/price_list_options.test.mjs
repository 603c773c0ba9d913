// SPDX-License-Identifier: MIT
// The price-list panel's options set as a person sets them (a choice by
// its label and the arrow keys, a box by its label, a field typed into):
// each gives the bytes, messages and status of the native brevina-convert
// with the option it stands for; its errors, its file names, the chooser
// button, and a list after another.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browserForFile, inFirefox, onPage, pressKeys } from './page_session.mjs';
import { downloadedBytes, drop, nativeRun } from './price_list_session.mjs';

const session = browserForFile();
const noDownloads = inFirefox && 'downloads are saved through Chromium\'s protocol, which Firefox lacks';

// Windows-1250 and ISO-8859-2 differ in š (0x9A and 0xB9) and agree in Č
// (0xC8); € is 0x80 in Windows-1250 alone.
const windows1250 = (text) => Buffer.from([...text].map((c) => ({ Č: 0xc8, á: 0xe1, š: 0x9a, '€': 0x80 })[c] ?? c.charCodeAt(0)));

// Amounts one a line, some ambiguous without a decimal mark, with units.
const plainList = Buffer.from('1\n1.234,50\n1,234.50\n1.000\n29,90 Sk\n12,5 €\n');
// Delimited text whose second column holds ";" as well as "|".
const delimitedList = Buffer.from('Tovar;Cena|Sk\nČaj;3,90|5\nKáva;12|x\n');
const tabList = Buffer.from('Tovar\tCena\nČaj\t3,90\nKáva\t12 Sk\n');
const list1250 = windows1250('Čaj;3,90 €\nšošovica;1,5\n');
const utf16BigEndian = Buffer.concat([Buffer.from([0xfe, 0xff]), Buffer.from('Čaj;3,90 €\nšošovica;1,5\n', 'utf16le').swap16()]);

// What the person sets in the form (by the control's id: the text of a
// choice, a box ticked or not, a field's text), the list, and the options
// of brevina-convert that mean the same.
// prettier-ignore
const optionCases = [
  { name: 'the form as it starts', form: {}, list: plainList, arguments: [] },
  { name: 'into crowns', form: { priceFrom: 'z € na Sk' }, list: plainList, arguments: ['--from', 'eur'] },
  { name: '3 decimals', form: { priceDecimals: '3' }, list: plainList, arguments: ['--decimals', '3'] },
  { name: '4 decimals', form: { priceDecimals: '4' }, list: plainList, arguments: ['--decimals', '4'] },
  { name: 'only the decimal comma', form: { priceDecimalMark: 'iba čiarka' }, list: plainList, arguments: ['--decimal-mark', ','] },
  { name: 'only the decimal point', form: { priceDecimalMark: 'iba bodka' }, list: plainList, arguments: ['--decimal-mark', '.'] },
  { name: 'no unit', form: { priceNoUnit: true }, list: plainList, arguments: ['--no-unit'] },
  { name: 'a delimiter and a header without a column are left out', form: { priceDelimiter: '|', priceHeader: true }, list: plainList, arguments: [] },
  { name: 'a column with the usual ";"', form: { priceColumn: '2' }, list: delimitedList, arguments: ['--column', '2'] },
  { name: 'a column and a header', form: { priceColumn: '2', priceHeader: true }, list: delimitedList, arguments: ['--column', '2', '--header'] },
  { name: 'a column and "|"', form: { priceColumn: '2', priceDelimiter: '|' }, list: delimitedList, arguments: ['--column', '2', '--delimiter', '|'] },
  { name: 'column 3 and "|", into crowns', form: { priceColumn: '3', priceDelimiter: '|', priceFrom: 'z € na Sk' }, list: delimitedList, arguments: ['--column', '3', '--delimiter', '|', '--from', 'eur'] },
  { name: 'a delimiter typed with a blank after it', form: { priceColumn: '2', priceDelimiter: '| ' }, list: delimitedList, arguments: ['--column', '2', '--delimiter', '|'] },
  { name: 'a column and tab', form: { priceColumn: '2', priceDelimiter: 'tab' }, list: tabList, arguments: ['--column', '2', '--delimiter', 'tab'] },
  { name: 'Windows-1250 in euros', form: { priceColumn: '2', priceEncoding: 'windows-1250', priceFrom: 'z € na Sk' }, list: list1250, arguments: ['--column', '2', '--encoding', 'windows-1250', '--from', 'eur'] },
  { name: 'ISO-8859-2', form: { priceColumn: '2', priceEncoding: 'ISO-8859-2' }, list: list1250, arguments: ['--column', '2', '--encoding', 'iso-8859-2'] },
  { name: 'UTF-16 big-endian by its mark', form: { priceColumn: '2', priceEncoding: 'UTF-16', priceFrom: 'z € na Sk' }, list: utf16BigEndian, arguments: ['--column', '2', '--encoding', 'utf-16', '--from', 'eur'] },
  { name: 'Windows-1250 read as UTF-8', form: { priceColumn: '2' }, list: list1250, arguments: ['--column', '2'] },
];

// Sets the form's controls as a person does. A choice gets the focus by a
// click on its label and moves down with the arrow key until it shows the
// text wanted; a box is ticked by a click on its label; a field's text is
// selected and typed over.
async function fillForm(page, form) {
  for (const [id, wanted] of Object.entries(form)) {
    const kind = await page.$eval(`#${id}`, (control) => (control.tagName === 'SELECT' ? 'choice' : control.type));
    if (kind === 'choice') {
      await page.click(`label[for="${id}"]`);
      const shown = () => page.$eval(`#${id}`, (select) => select.selectedOptions[0].textContent);
      for (let presses = 0; (await shown()) !== wanted; presses++) {
        assert.ok(presses < 3, `${id} offers no "${wanted}"`);
        await pressKeys(page, 'ArrowDown');
      }
    } else if (kind === 'checkbox') {
      if ((await page.$eval(`#${id}`, (box) => box.checked)) !== wanted) await page.click(`label[for="${id}"]`);
    } else {
      await page.click(`#${id}`);
      await pressKeys(page, 'Control+KeyA');
      await pressKeys(page, 'Backspace');
      await page.keyboard.type(wanted);
    }
    assert.equal(await page.evaluate(() => document.activeElement.id), id);
  }
}

function shownResult(page) {
  return page.$eval('#priceResult', (result) => ({
    summary: result.querySelector('#priceSummary')?.textContent ?? null,
    messages: result.querySelector('#priceMessages')?.textContent ?? '',
    more: result.querySelector('#priceMessages + p')?.textContent ?? null,
    name: result.querySelector('#priceDownload')?.download ?? null,
  }));
}

// prettier-ignore
const statusTexts = new Map([
  [0, 'Všetky sumy sú prevedené.'],
  [1, 'Niektoré sumy sa nedali previesť: ich výsledok je prázdny (pozri správy).'],
  [2, 'Voľby prevodu sú nesprávne (pozri správy).'],
]);

describe('price-list options', () => {
  for (const { name, form, list, arguments: programArguments } of optionCases) {
    it(`${name}: the messages and status of brevina-convert ${programArguments.join(' ')}`, async () => {
      await onPage(session.browser, async (page) => {
        await fillForm(page, form);
        await drop(page, 'cennik.csv', list);
        const native = nativeRun(programArguments, list);
        const shown = await shownResult(page);
        assert.equal(shown.messages, native.messages);
        assert.equal(shown.summary, statusTexts.get(native.status));
      });
    });

    it(`${name}: the download equals brevina-convert ${programArguments.join(' ')}`, { skip: noDownloads }, async () => {
      await onPage(session.browser, async (page) => {
        await fillForm(page, form);
        const link = await drop(page, 'cennik.csv', list);
        const saved = await downloadedBytes(page, link);
        const expected = nativeRun(programArguments, list).output;
        assert.ok(saved.equals(expected), `${JSON.stringify(saved.toString('latin1'))} instead of ${JSON.stringify(expected.toString('latin1'))}`);
      });
    });
  }

  it('wrong options are reported with brevina-convert\'s message, and the next list converts', async () => {
    await onPage(session.browser, async (page) => {
      await fillForm(page, { priceColumn: '2', priceDelimiter: 'ab' });
      await drop(page, 'cennik.csv', delimitedList);
      const failed = nativeRun(['--column', '2', '--delimiter', 'ab'], delimitedList);
      assert.equal(failed.status, 2);
      assert.deepEqual(await shownResult(page), {
        summary: statusTexts.get(2), messages: failed.messages, more: null, name: 'cennik-eur.csv' });
      await fillForm(page, { priceDelimiter: '|' });
      await page.$eval('#priceResult', (result) => result.replaceChildren());
      const link = await drop(page, 'cennik.csv', delimitedList);
      const converted = nativeRun(['--column', '2', '--delimiter', '|'], delimitedList);
      assert.equal((await shownResult(page)).messages, converted.messages);
      if (!inFirefox) assert.ok((await downloadedBytes(page, link)).equals(converted.output));
    });
  });

  it('a list that converts whole says so and shows no messages', async () => {
    await onPage(session.browser, async (page) => {
      await drop(page, 'cennik.txt', Buffer.from('1\n2,5\n'));
      assert.deepEqual(await shownResult(page), { summary: statusTexts.get(0), messages: '', more: null, name: 'cennik-eur.txt' });
    });
  });

  it('shows the first 10 messages and the count of them all', async () => {
    await onPage(session.browser, async (page) => {
      const list = Buffer.from(Array.from({ length: 12 }, (_, i) => `x${i}\n`).join(''));
      await drop(page, 'zle.txt', list);
      const native = nativeRun([], list).messages.split(/(?<=\n)/);
      assert.equal(native.length, 13);
      const shown = await shownResult(page);
      assert.equal(shown.messages, native.slice(0, 10).join(''));
      assert.equal(shown.more, '… a ďalšie správy (spolu 13).');
    });
  });

  it('shows all of 10 messages and no count', async () => {
    await onPage(session.browser, async (page) => {
      const list = Buffer.from(Array.from({ length: 9 }, (_, i) => `x${i}\n`).join(''));
      await drop(page, 'zle.txt', list);
      const shown = await shownResult(page);
      assert.equal(shown.messages, nativeRun([], list).messages);
      assert.equal(shown.more, null);
    });
  });

  it('names the download after the list, with -eur or -sk before its extension', async () => {
    // prettier-ignore
    const names = [
      ['cennik.csv', 'zo Sk na €', 'cennik-eur.csv'],
      ['ceny.2009.txt', 'zo Sk na €', 'ceny.2009-eur.txt'],
      ['sumy', 'zo Sk na €', 'sumy-eur'],
      ['.sumy', 'zo Sk na €', '.sumy-eur'],
      ['cennik.csv', 'z € na Sk', 'cennik-sk.csv'],
      ['sumy', 'z € na Sk', 'sumy-sk'],
    ];
    await onPage(session.browser, async (page) => {
      for (const [fileName, from, expected] of names) {
        await fillForm(page, { priceFrom: from });
        await page.$eval('#priceResult', (result) => result.replaceChildren());
        await drop(page, fileName, Buffer.from('1\n'));
        assert.equal((await shownResult(page)).name, expected, fileName);
      }
    });
  });

  it('the button chooses a list, and the same file chosen again converts again', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'brevina-page-'));
    try {
      const path = join(folder, 'cennik.txt');
      writeFileSync(path, '1\nx\n');
      await onPage(session.browser, async (page) => {
        for (let round = 0; round < 2; round++) {
          await page.$eval('#priceResult', (result) => result.replaceChildren());
          const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#priceChoose')]);
          await chooser.accept([path]);
          await page.waitForSelector('#priceDownload');
          const shown = await shownResult(page);
          assert.deepEqual([shown.name, shown.messages], ['cennik-eur.txt', nativeRun([], Buffer.from('1\nx\n')).messages], `list ${round + 1}`);
        }
      });
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  it("a list dropped while another converts replaces it, and the first list's result is never shown", async () => {
    await onPage(session.browser, async (page) => {
      const long = Buffer.from(Array.from({ length: 300000 }, (_, i) => `${i}`).join('\n'));
      const short = Buffer.from('1\nx\n');
      await page.evaluate((lists) => {
        const result = document.getElementById('priceResult');
        window.summariesShown = [];
        new MutationObserver(() => {
          const summary = result.querySelector('#priceSummary');
          if (summary) window.summariesShown.push(summary.textContent);
        }).observe(result, { childList: true });
        // Both dropped at once: the first is still converting when the second comes.
        const panel = document.getElementById('priceLists');
        for (const [name, text] of lists) {
          const transfer = new DataTransfer();
          transfer.items.add(new File([text], name));
          panel.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
        }
      }, [['dlhy.txt', long.toString()], ['kratky.txt', short.toString()]]);
      // The short list has a line that is no amount, the long one none.
      await page.waitForFunction((text) => window.summariesShown.includes(text), {}, statusTexts.get(1));
      assert.deepEqual(await page.evaluate(() => window.summariesShown), [statusTexts.get(1)]);
      const native = nativeRun([], short);
      const shown = await shownResult(page);
      assert.deepEqual([shown.name, shown.messages], ['kratky-eur.txt', native.messages]);
      if (!inFirefox) assert.ok((await downloadedBytes(page, await page.$('#priceDownload'))).equals(native.output));
    });
  });

  it('names each option by its label for a screen reader, in a group of its own', {
    skip: inFirefox && 'the accessibility tree is read through Chromium\'s protocol, which Firefox lacks',
  }, async () => {
    await onPage(session.browser, async (page) => {
      const seen = [];
      for (const id of ['priceFrom', 'priceDecimals', 'priceDecimalMark', 'priceNoUnit', 'priceEncoding', 'priceColumn',
        'priceDelimiter', 'priceHeader', 'priceChoose']) {
        const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`) });
        seen.push(node.name);
      }
      assert.deepEqual(seen, ['Prevod', 'Desatinné miesta', 'Desatinná značka (druhá oddeľuje tisíce)',
        'Výsledok bez jednotky (€ alebo Sk), ako číslo pre tabuľku', 'Kódovanie súboru',
        'Stĺpec so sumou (prázdne: jedna suma na riadok)', 'Oddeľovač stĺpcov (jeden znak alebo tab)',
        'Prvý riadok sú nadpisy', 'Vybrať cenník…']);
      const group = await page.accessibility.snapshot({ root: await page.$('#priceOptions'), interestingOnly: false });
      assert.deepEqual([group.role, group.name], ['group', 'Voľby prevodu']);
    });
  });
});
