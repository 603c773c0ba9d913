// SPDX-License-Identifier: MIT
// The price-list panel as a person uses it: a list chosen shows its name and
// waits for "Previesť"; a new list clears the last result at once; the
// sentence and the table tell the problems by the spreadsheet's rows (a
// record with a quoted line break counts once) and the column's title, the
// cell's text as text; a remedy's button sets its field and converts
// again; "Zastaviť" ends a conversion with nothing to download; the totals
// are shown; one polite live region tells each step; and every control the
// panel adds is large enough to tap.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, inFirefox, onPage } from './page_session.mjs';
import { chooseList, convertList, downloadedBytes, drop, nativeOutput, nativeRun, shownResult } from './price_list_session.mjs';
import { screens } from './screen_sizes.mjs';

const session = browserForFile();

// Windows-1250: Č 0xC8, á 0xE1.
const windows1250 = (text) => Buffer.from([...text].map((c) => ({ Č: 0xc8, á: 0xe1 })[c] ?? c.charCodeAt(0)));

// A list with a title row, a record over two lines and problems after it:
// the spreadsheet's rows are 1 (titles), 2 (two lines), 3, 4 and 5.
const withLineBreak = Buffer.from('Tovar;Cena s DPH\n"Chlieb\ntmavý";29,90\nMaslo;1.000\nSyr;<b>x</b>\nVíno;\n');

function setField(page, id, value) {
  return page.$eval(`#${id}`, (control, wanted) => {
    if (control.type === 'checkbox') control.checked = wanted;
    else control.value = wanted;
  }, value);
}

async function setFields(page, fields) {
  for (const [id, value] of Object.entries(fields)) await setField(page, id, value);
}

describe('price-list panel', () => {
  it('tells the rows as a spreadsheet numbers them, the column by its title and the cell\'s text as text', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv', withLineBreak);
      await setFields(page, { priceColumn: '2', priceHeader: true });
      await convertList(page);
      const shown = await shownResult(page);
      assert.equal(shown.sentence, '2 z 4 riadkov sa nedali previesť. Prázdne bunky so sumou: 1; vo výsledku ostali prázdne.');
      assert.equal(shown.caption, 'Riadky, ktoré sa nedali previesť');
      assert.deepEqual(shown.rows.map((cells) => cells.slice(0, 3)), [['3', 'Cena s DPH', '1.000'], ['4', 'Cena s DPH', '<b>x</b>']]);
      assert.equal(await page.$('#priceProblems b'), null, 'the cell\'s text is no markup');
      const headers = await page.$$eval('#priceProblems th', (cells) => cells.map((cell) => `${cell.scope}:${cell.textContent}`));
      assert.deepEqual(headers, ['col:Riadok', 'col:Stĺpec', 'col:Text bunky', 'col:Čo urobiť', 'row:3', 'row:4']);
    });
  });

  it('names a column without a title by its number', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv', Buffer.from('Chlieb;29,90\nSyr;x\n'));
      await setFields(page, { priceColumn: '2' });
      await convertList(page);
      assert.deepEqual((await shownResult(page)).rows.map((cells) => cells.slice(0, 2)), [['2', '2. stĺpec']]);
    });
  });

  it('a remedy\'s button sets the decimal mark and converts again', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv', withLineBreak);
      await setFields(page, { priceColumn: '2', priceHeader: true });
      await convertList(page);
      const { remedies } = await shownResult(page);
      assert.deepEqual(remedies, ['Desatinná značka (druhá oddeľuje tisíce): zvoliť „iba čiarka“ a previesť znova']);
      await page.click('.price-remedy');
      await page.waitForSelector('#priceLists[data-run="done"]');
      assert.equal(await page.$eval('#priceDecimalMark', (select) => select.value), ',');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'priceConvert', 'the focus stays in the panel');
      const shown = await shownResult(page);
      assert.deepEqual(shown.rows.map(([row]) => row), ['4']);
      const native = nativeRun(['--decimal-mark', ',', '--column', '2', '--delimiter', ';', '--header'], withLineBreak);
      if (!inFirefox) assert.ok((await downloadedBytes(page, await page.$('#priceDownload'))).equals(native.output));
    });
  });

  it('a list in Windows-1250 read as UTF-8 says so, and its button reads it as Windows-1250', async () => {
    await onPage(session.browser, async (page) => {
      const list = windows1250('Čaj;3,90\nKáva;12\n');
      await chooseList(page, 'cennik.csv', list);
      // The page proposes Windows-1250 for such a list: set back by hand.
      await setFields(page, { priceColumn: '2', priceEncoding: '' });
      await convertList(page);
      const before = await shownResult(page);
      assert.match(before.sentence, /Súbor však nie je v kódovaní UTF-8/);
      assert.deepEqual(before.rows.map(([row, column]) => [row, column]), [['1', '–']]);
      await page.click('.price-remedy');
      await page.waitForSelector('#priceLists[data-run="done"]');
      assert.equal(await page.$eval('#priceEncoding', (select) => select.value), 'windows-1250');
      const after = await shownResult(page);
      assert.deepEqual([after.sentence, after.rows], ['Všetky sumy sa previedli: 2 z 2 riadkov.', []]);
    });
  });

  it('shows the totals under the sentence, and the rule once a list is chosen', async () => {
    await onPage(session.browser, async (page) => {
      const rule = () => page.$eval('#priceRule', (help) => (help.getClientRects().length > 0 ? help.textContent : null));
      assert.equal(await rule(), null, 'the page as it starts stays short');
      await drop(page, 'sumy.txt', Buffer.from('0,15063\n0,15063\n0,15063\n0,15063\n0,15063\n'));
      // The rate as the converter itself writes one euro at four decimals.
      const oneEuro = nativeOutput(['--from', 'eur', '--decimals', '4', '1'], '').toString().trim();
      assert.ok((await rule()).startsWith(`Pravidlo: 1 € = ${oneEuro};`), 'the rule names the converter\'s rate');
      assert.match((await rule()).replace(/\s+/g, ' '), /^Pravidlo: 1 € = 30,1260 Sk; koruny sa týmto kurzom delia, eurá násobia, nikdy nie obráteným kurzom; zaokrúhľuje sa raz, na konci, na zvolený počet desatinných miest, polovica smerom od nuly\./);
      assert.deepEqual((await shownResult(page)).totals.map((line) => line.replaceAll('\u00a0', ' ')), [
        'Súčet súm v cenníku (počet: 5): 0,75315 Sk',
        'Ten súčet prevedený naraz: 0,03 €',
        'Súčet prevedených súm: 0,05 €',
        'Rozdiel (naraz mínus súčet): -0,02 €',
      ]);
    });
  });

  it('a new list clears the last result before anything else, and converts only at "Previesť"', async () => {
    await onPage(session.browser, async (page) => {
      await drop(page, 'prvy.txt', Buffer.from('1\nx\n'));
      assert.notEqual(await page.$('#priceDownload'), null);
      // Seen in the same task as the drop: nothing of the last list is left.
      const left = await page.evaluate(() => {
        const transfer = new DataTransfer();
        transfer.items.add(new File(['2\n'], 'druhy.txt'));
        const panel = document.getElementById('priceLists');
        panel.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
        return [panel.querySelector('#priceDownload'), panel.querySelector('#priceProblems'),
          panel.querySelector('#priceStatus').textContent];
      });
      assert.deepEqual(left, [null, null, '']);
      await page.waitForSelector('#priceLists[data-run="chosen"]');
      assert.equal(await page.$eval('#priceFileName', (name) => name.textContent), 'Cenník: druhy.txt');
      assert.equal(await page.$('#priceDownload'), null, 'not converted before "Previesť"');
      assert.equal((await (await convertList(page)).evaluate((link) => link.download)), 'druhy-eur.txt');
    });
  });

  it('"Zastaviť" ends a conversion at once: it says so, offers no download, and the next one converts', async () => {
    await onPage(session.browser, async (page) => {
      const long = Buffer.from(Array.from({ length: 2000000 }, (_, i) => `${i % 1000},${i % 100}`).join('\n'));
      await chooseList(page, 'dlhy.txt', long);
      await page.click('#priceConvert');
      await page.waitForSelector('#priceLists[data-run="converting"]');
      assert.match(await page.$eval('#priceProgressText', (text) => text.textContent), /^dlhy\.txt: \d+\u00a0%$/);
      await page.click('#priceStop');
      const stopped = () => page.$eval('#priceLists', (panel) => ({
        run: panel.dataset.run, running: !panel.querySelector('#priceRunning').hidden,
        status: panel.querySelector('#priceStatus').textContent, download: panel.querySelector('#priceDownload') !== null,
      }));
      const expected = { run: 'stopped', running: false, status: 'Prevod cenníka dlhy.txt sa zastavil; nič sa neuložilo.', download: false };
      assert.deepEqual(await stopped(), expected);
      // Long enough for the list to have been converted, had it gone on.
      await new Promise((resolve) => setTimeout(resolve, 3000));
      assert.deepEqual(await stopped(), expected);
      await chooseList(page, 'kratky.txt', Buffer.from('1\n'));
      assert.equal(await (await convertList(page)).evaluate((link) => link.download), 'kratky-eur.txt');
    });
  });

  it('tells each step in one polite live region', async () => {
    await onPage(session.browser, async (page) => {
      const regions = await page.$$eval('#priceLists [aria-live], #priceLists [role="status"], #priceLists [role="alert"]',
        (nodes) => nodes.map((node) => node.id));
      assert.deepEqual(regions, ['priceStatus']);
      await page.evaluate(() => {
        const status = document.getElementById('priceStatus');
        window.told = [];
        new MutationObserver(() => window.told.push(status.textContent))
          .observe(status, { childList: true, characterData: true, subtree: true });
      });
      await drop(page, 'cennik.txt', Buffer.from('1\nx\n'));
      const told = (await page.evaluate(() => window.told)).filter((text) => text !== '');
      assert.deepEqual(told, ['Návrh volieb podľa súboru cennik.txt: kódovanie UTF-8. Skontrolujte voľby a stlačte Previesť.',
        'Cenník cennik.txt sa prevádza.', '1 z 2 riadkov sa nedal previesť.']);
    });
  });

  // The panel's own controls in each of its states: the chosen list's
  // button, the progress's, the result's link and remedy.
  for (const { name, coarse, viewport } of screens) {
    it(`${name}: every control the panel adds is at least ${coarse ? 44 : 24} pixels each way`, async () => {
      await onPage(session.browser, async (page) => {
        const sizes = () => page.$$eval('#priceChosen button, #priceRunning button, #priceResult a, #priceResult button',
          (elements) => elements.filter((element) => element.getClientRects().length > 0).map((element) => {
            const { width, height } = element.getBoundingClientRect();
            return { id: element.id || element.className, width, height };
          }));
        const seen = [];
        await chooseList(page, 'cennik.csv', Buffer.from('1.000\n'));
        seen.push(...await sizes());
        // The conversion held at its start: the worker never gets the list.
        await page.evaluate(() => {
          const post = Worker.prototype.postMessage;
          window.passAll = () => { Worker.prototype.postMessage = post; };
          Worker.prototype.postMessage = function hold(message) {
            if (!message.file) post.call(this, message);
          };
        });
        await page.click('#priceConvert');
        seen.push(...await sizes());
        assert.deepEqual(seen.map(({ id }) => id), ['priceConvert', 'priceConvert', 'priceStop']);
        await page.click('#priceStop');
        await page.evaluate(() => window.passAll());
        await convertList(page);
        seen.push(...await sizes());
        // Firefox emulates touch but not a coarse pointer: there the
        // 24-pixel minimum holds.
        const fingers = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
        if (!inFirefox) assert.equal(fingers, coarse, 'a coarse pointer on a touch screen');
        const least = fingers ? 44 : 24;
        assert.deepEqual(seen.filter(({ width, height }) => width < least - 0.01 || height < least - 0.01), []);
        assert.ok(seen.length >= 4, JSON.stringify(seen));
      }, { viewport });
    });
  }
});
