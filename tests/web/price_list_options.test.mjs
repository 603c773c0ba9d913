// SPDX-License-Identifier: MIT
// The price-list panel's options set as a person sets them (a choice by
// its label and the arrow keys, a box by its label, a field typed into):
// each gives the bytes and the problems of the native brevina-convert with
// the option it stands for; a wrong option marked at its field, the file
// names, the chooser button, and a list after another.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browserForFile, inFirefox, onPage, pressKeys } from './page_session.mjs';
import { chooseList, convertList, downloadedBytes, drop, nativeProblems, nativeRun, shownResult } from './price_list_session.mjs';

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

// The form as the page starts, which a person restores over what the page
// proposed from the list, by the same texts as the cases.
const formAsItStarts = {
  priceFrom: 'zo Sk na €', priceDecimals: '2', priceDecimalMark: 'čiarka aj bodka', priceNoUnit: false,
  priceEncoding: 'UTF-8', priceColumn: '', priceDelimiter: ';', priceHeader: false,
};

// Sets the form's controls as a person does. A choice gets the focus by a
// click on its label, goes to its first choice and moves down with the
// arrow key until it shows the text wanted; a box is ticked by a click on
// its label; a field's text is selected and typed over.
async function fillForm(page, form) {
  for (const [id, wanted] of Object.entries(form)) {
    const kind = await page.$eval(`#${id}`, (control) => (control.tagName === 'SELECT' ? 'choice' : control.type));
    if (kind === 'choice') {
      await page.click(`label[for="${id}"]`);
      const shown = () => page.$eval(`#${id}`, (select) => select.selectedOptions[0].textContent);
      await pressKeys(page, 'Home');
      for (let presses = 0; (await shown()) !== wanted; presses++) {
        assert.ok(presses < 4, `${id} offers no "${wanted}"`);
        await pressKeys(page, 'ArrowDown');
      }
    } else if (kind === 'checkbox') {
      // A box already as wanted is left alone.
      if ((await page.$eval(`#${id}`, (box) => box.checked)) === wanted) continue;
      await page.click(`label[for="${id}"]`);
    } else {
      await page.click(`#${id}`);
      await pressKeys(page, 'Control+KeyA');
      await pressKeys(page, 'Backspace');
      await page.keyboard.type(wanted);
    }
    assert.equal(await page.evaluate(() => document.activeElement.id), id);
  }
}

// The rows of the problems the panel shows and the count in its sentence
// (the first number, 0 when every amount converted).
async function shownProblems(page) {
  const shown = await shownResult(page);
  const failed = /^([\d\u00a0]+) z /.exec(shown.sentence);
  return { rows: shown.rows.map(([row]) => row), notConverted: failed ? Number(failed[1].replaceAll('\u00a0', '')) : 0 };
}

describe('price-list options', () => {
  for (const { name, form, list, arguments: programArguments } of optionCases) {
    it(`${name}: the problems of brevina-convert ${programArguments.join(' ')}`, async () => {
      await onPage(session.browser, async (page) => {
        await chooseList(page, 'cennik.csv', list);
        await fillForm(page, { ...formAsItStarts, ...form });
        await convertList(page);
        assert.deepEqual(await shownProblems(page), nativeProblems(nativeRun(programArguments, list).messages));
      });
    });

    it(`${name}: the download equals brevina-convert ${programArguments.join(' ')}`, { skip: noDownloads }, async () => {
      await onPage(session.browser, async (page) => {
        await chooseList(page, 'cennik.csv', list);
        await fillForm(page, { ...formAsItStarts, ...form });
        const link = await convertList(page);
        const { output: expected, status } = nativeRun(programArguments, list);
        // A wrong command line writes nothing: no download.
        if (status === 2) {
          assert.equal(link, null);
          return;
        }
        const saved = await downloadedBytes(page, link);
        assert.ok(saved.equals(expected), `${JSON.stringify(saved.toString('latin1'))} instead of ${JSON.stringify(expected.toString('latin1'))}`);
      });
    });
  }

  it('a wrong option is marked at its field with the reason beside it, offers no download, and the next run clears it', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv', delimitedList);
      await fillForm(page, { priceColumn: '2', priceDelimiter: 'ab' });
      assert.equal(await convertList(page), null);
      assert.equal(nativeRun(['--column', '2', '--delimiter', 'ab'], delimitedList).status, 2);
      const marked = () => page.$eval('#priceDelimiter', (control) => ({
        invalid: control.getAttribute('aria-invalid'),
        reason: (control.getAttribute('aria-describedby') ?? '').split(' ').filter(Boolean)
          .map((id) => document.getElementById(id).textContent).join(' '),
        invalidInForm: document.querySelectorAll('[aria-invalid]').length,
      }));
      assert.deepEqual(await marked(), { invalid: 'true', reason: 'Zadajte jeden znak (nie úvodzovky) alebo slovo tab.', invalidInForm: 1 });
      await fillForm(page, { priceDelimiter: '|' });
      const link = await convertList(page);
      assert.deepEqual(await marked(), { invalid: null, reason: '', invalidInForm: 0 });
      const converted = nativeRun(['--column', '2', '--delimiter', '|'], delimitedList);
      assert.deepEqual(await shownProblems(page), nativeProblems(converted.messages));
      if (!inFirefox) assert.ok((await downloadedBytes(page, link)).equals(converted.output));
    });
  });

  it('a column beyond the first record is marked at its field, with the fields it has', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv', delimitedList);
      await fillForm(page, { priceColumn: '4' });
      assert.equal(await convertList(page), null);
      const reason = await page.$eval('#priceColumn[aria-invalid="true"]', (control) =>
        document.getElementById(control.getAttribute('aria-describedby')).textContent);
      assert.match(reason, /^Prvý riadok má len 2 stĺpce;/);
    });
  });

  it('a list that converts whole says so and shows no table', async () => {
    await onPage(session.browser, async (page) => {
      await drop(page, 'cennik.txt', Buffer.from('1\n2,5\n'));
      const shown = await shownResult(page);
      assert.deepEqual([shown.sentence, shown.caption, shown.name], ['Všetky sumy sa previedli: 2 z 2 riadkov.', null, 'cennik-eur.txt']);
    });
  });

  // The worker keeps the first 100 problems; the sentence counts them all.
  for (const [count, beyond] of [[100, null], [103, 'Ďalšie riadky, ktoré sa nedali previesť a tabuľka ich neukazuje: 3.']]) {
    it(`${count} problems: the table shows the first 100, and says how many more there are`, async () => {
      await onPage(session.browser, async (page) => {
        const list = Buffer.from(Array.from({ length: count }, (_, i) => `x${i}\n`).join(''));
        await drop(page, 'zle.txt', list);
        const shown = await shownResult(page);
        assert.equal(shown.sentence, `${count} z ${count} riadkov sa nedalo previesť.`);
        assert.deepEqual(shown.rows.map(([row]) => row), nativeProblems(nativeRun([], list).messages).rows.slice(0, 100));
        assert.equal(shown.beyond, beyond);
      });
    });
  }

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
        await chooseList(page, fileName, Buffer.from('1\n'));
        await fillForm(page, { priceFrom: from });
        await convertList(page);
        assert.equal((await shownResult(page)).name, expected, fileName);
      }
    });
  });

  it('the button chooses a list, which shows its name and converts at "Previesť"; the same file chosen again too', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'brevina-page-'));
    try {
      const path = join(folder, 'cennik.txt');
      writeFileSync(path, '1\nx\n');
      await onPage(session.browser, async (page) => {
        for (let round = 0; round < 2; round++) {
          const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#priceChoose')]);
          await chooser.accept([path]);
          await page.waitForSelector('#priceLists[data-run="chosen"]');
          assert.equal(await page.$('#priceDownload'), null, `list ${round + 1}: the last result is gone`);
          assert.equal(await page.$eval('#priceFileName', (name) => name.textContent), 'Cenník: cennik.txt');
          await convertList(page);
          const shown = await shownResult(page);
          assert.deepEqual([shown.name, shown.rows.map(([row]) => row)], ['cennik-eur.txt', ['2']], `list ${round + 1}`);
        }
      });
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  it("a list dropped while another converts ends that conversion, and the first list's result is never shown", async () => {
    await onPage(session.browser, async (page) => {
      const long = Buffer.from(Array.from({ length: 300000 }, (_, i) => `${i}`).join('\n'));
      const short = Buffer.from('1\nx\n');
      await chooseList(page, 'dlhy.txt', long);
      await page.evaluate(() => {
        const status = document.getElementById('priceStatus');
        window.sentencesShown = [];
        new MutationObserver(() => window.sentencesShown.push(status.textContent))
          .observe(status, { childList: true, characterData: true, subtree: true });
        document.getElementById('priceConvert').click();
      });
      await chooseList(page, 'kratky.txt', short);
      const link = await convertList(page);
      const sentences = await page.evaluate(() => window.sentencesShown.filter((text) => / z | previedli/.test(text)));
      assert.deepEqual(sentences, ['1 z 2 riadkov sa nedal previesť.']);
      const native = nativeRun([], short);
      const shown = await shownResult(page);
      assert.deepEqual([shown.name, shown.rows.map(([row]) => row)], ['kratky-eur.txt', nativeProblems(native.messages).rows]);
      if (!inFirefox) assert.ok((await downloadedBytes(page, link)).equals(native.output));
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
