// SPDX-License-Identifier: MIT
// Price lists in the page: a dropped file is converted by brevina-convert's
// own program in a worker, and the downloaded bytes equal the native
// brevina-convert's output for the same file and options; the counts and
// the problems are the program's.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browserForFile, inFirefox, onPage, saveDownload } from './page_session.mjs';
import { chooseList, convertList, drop, nativeOutput, shownResult } from './price_list_session.mjs';

const session = browserForFile();

// Windows-1250: Č 0xC8, á 0xE1, š 0x9A, ž 0x9E.
const windows1250 = (text) => Buffer.from([...text].map((c) => ({ Č: 0xc8, á: 0xe1, š: 0x9a, ž: 0x9e })[c] ?? c.charCodeAt(0)));

// A list, the form's settings, the arguments they stand for, and the name
// the download gets.
// prettier-ignore
const priceLists = [
  {
    name: 'UTF-8 delimited text with a byte order mark, a header and a bad amount',
    fileName: 'cennik.csv',
    bytes: Buffer.from('\uFEFFTovar;Cena\r\nChlieb tmavý;29,90 Sk\r\nMaslo "Tatra";1.234,50\r\nSyr;x\r\n"Víno; biele";199,9 SKK\r\n'),
    form: { priceFrom: 'sk', priceDecimals: '2', priceDecimalMark: ',', priceNoUnit: true, priceEncoding: '',
      priceColumn: '2', priceDelimiter: ';', priceHeader: true },
    arguments: ['--from', 'sk', '--decimals', '2', '--decimal-mark', ',', '--no-unit', '--column', '2', '--delimiter', ';', '--header'],
    download: 'cennik-eur.csv',
  },
  {
    name: 'Windows-1250 delimited text in euros, three decimals, another delimiter',
    fileName: 'ceny-2009.txt',
    bytes: windows1250('Čokoláda|1,50 €\nŠpenát mražený|2,99\nŽemľa|0.08 EUR\n'),
    form: { priceFrom: 'eur', priceDecimals: '3', priceDecimalMark: '', priceNoUnit: false, priceEncoding: 'windows-1250',
      priceColumn: '2', priceDelimiter: '|', priceHeader: false },
    arguments: ['--from', 'eur', '--decimals', '3', '--encoding', 'windows-1250', '--column', '2', '--delimiter', '|'],
    download: 'ceny-2009-sk.txt',
  },
  {
    name: 'UTF-16 "Unicode text" with its byte order mark, tab-delimited',
    fileName: 'cennik.txt',
    bytes: Buffer.from('\uFEFFTovar\tCena\r\nČokoláda\t1 234,50\r\nŽemľa\t3,9\r\n', 'utf16le'),
    form: { priceFrom: 'sk', priceDecimals: '2', priceDecimalMark: '', priceNoUnit: false, priceEncoding: '',
      priceColumn: '2', priceDelimiter: 'tab', priceHeader: true },
    arguments: ['--from', 'sk', '--decimals', '2', '--column', '2', '--delimiter', 'tab', '--header'],
    download: 'cennik-eur.txt',
  },
  {
    name: 'a plain list, one amount a line',
    fileName: 'sumy',
    bytes: Buffer.from('1\n1 000,50 Sk\n0,15063\nabc\n'),
    form: { priceFrom: 'sk', priceDecimals: '4', priceDecimalMark: '', priceNoUnit: false, priceEncoding: '',
      priceColumn: '', priceDelimiter: ';', priceHeader: false },
    arguments: ['--from', 'sk', '--decimals', '4'],
    download: 'sumy-eur',
  },
];


// The form's values set directly, all at once: these lists are about the
// conversion of whole files; price_list_options.test.mjs sets each control
// by keys and clicks, as a person does.
async function setForm(page, form) {
  for (const [id, value] of Object.entries(form)) {
    await page.$eval(`#${id}`, (control, wanted) => {
      if (control.type === 'checkbox') control.checked = wanted;
      else control.value = wanted;
    }, value);
  }
}


describe('price lists', () => {
  for (const list of priceLists) {
    it(`${list.name}: the download equals brevina-convert's output`, {
      skip: inFirefox && 'downloads are saved through Chromium\'s protocol, which Firefox lacks',
    }, async () => {
      await onPage(session.browser, async (page) => {
        await chooseList(page, list.fileName, list.bytes);
        await setForm(page, list.form);
        const link = await convertList(page);
        assert.equal(await link.evaluate((a) => a.download), list.download);
        const folder = mkdtempSync(join(tmpdir(), 'brevina-page-'));
        try {
          const saved = await saveDownload(page, link, folder);
          assert.ok(saved.equals(nativeOutput(list.arguments, list.bytes)), saved.toString('latin1'));
        } finally {
          rmSync(folder, { recursive: true, force: true });
        }
      });
    });
  }

  it('tells the counts and shows the problem in its row, by the column\'s title', async () => {
    await onPage(session.browser, async (page) => {
      const [list] = priceLists;
      await chooseList(page, list.fileName, list.bytes);
      await setForm(page, list.form);
      await convertList(page);
      const shown = await shownResult(page);
      assert.equal(shown.sentence, '1 z 4 riadkov sa nedal previesť.');
      assert.deepEqual(shown.rows.map((cells) => cells.slice(0, 3)), [['4', 'Cena', 'x']]);
    });
  });

  it('converts a list of many megabytes twice in one page to brevina-convert\'s bytes', {
    skip: inFirefox && 'downloads are saved through Chromium\'s protocol, which Firefox lacks',
  }, async () => {
    await onPage(session.browser, async (page) => {
      // About 10 MB converted: the worker gathers the file in pieces of
      // 4 MB, and the second list gathers it again in the same buffer.
      const bytes = Buffer.from(Array.from({ length: 700000 }, (_, i) => `${i},${i % 100}\n`).join(''));
      const expected = nativeOutput([], bytes);
      assert.ok(expected.length > 2 * 4 * 1024 * 1024, `${expected.length} bytes`);
      let previous = null;
      for (let round = 0; round < 2; round++) {
        await page.$eval('#priceResult', (result) => result.replaceChildren());
        const link = await drop(page, 'velky.txt', bytes);
        const address = await link.evaluate((a) => a.href);
        assert.notEqual(address, previous);
        previous = address;
        const folder = mkdtempSync(join(tmpdir(), 'brevina-page-'));
        try {
          assert.ok((await saveDownload(page, link, folder)).equals(expected), `list ${round + 1}`);
        } finally {
          rmSync(folder, { recursive: true, force: true });
        }
      }
    });
  });

  it('follows a long list by its name and a percentage that only grow, then hides them', async () => {
    await onPage(session.browser, async (page) => {
      const lines = Array.from({ length: 400000 }, (_, i) => `${i},${i % 100}`).join('\n');
      await chooseList(page, 'dlhy.txt', Buffer.from(lines));
      await page.evaluate(() => {
        const running = document.getElementById('priceRunning');
        const bar = document.getElementById('priceProgress');
        const text = document.getElementById('priceProgressText');
        window.progressSeen = [];
        new MutationObserver(() => window.progressSeen.push(running.hidden ? 'hidden' : [bar.value, text.textContent]))
          .observe(running, { attributes: true, subtree: true, childList: true, characterData: true });
      });
      await convertList(page);
      const seen = await page.evaluate(() => window.progressSeen);
      const values = seen.filter((value) => value !== 'hidden');
      assert.ok(values.some(([value]) => value > 0 && value < 1), JSON.stringify(seen));
      assert.deepEqual(values.map(([value]) => value), values.map(([value]) => value).sort((a, b) => a - b));
      for (const [value, text] of values) assert.equal(text, `dlhy.txt: ${Math.floor(value * 100)}\u00a0%`);
      assert.equal(seen.at(-1), 'hidden');
    });
  });
});
