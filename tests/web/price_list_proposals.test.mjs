// SPDX-License-Identifier: MIT
// What the page proposes from a chosen price list, as a person sees it: a
// list chosen with the button sets the form's encoding, delimiter, column,
// header and decimal mark to what its first records show, each with a note
// beside it and the whole told in one polite sentence; a control changed by
// hand loses its note; a list that shows nothing leaves the form as it is;
// and the form's controls are large enough to tap and inside the panel at
// every screen size, with each note on a line of its own under its control.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browserForFile, inFirefox, onPage, pressKeys } from './page_session.mjs';
import { screens } from './screen_sizes.mjs';

const session = browserForFile();

// Windows-1250's bytes of the Slovak letters used here (č and š are other
// letters in ISO-8859-1).
const windows1250 = (text) => Buffer.from([...text].map((c) => ({ ó: 0xf3, á: 0xe1, č: 0xe8, š: 0x9a, ý: 0xfd })[c] ??
  c.charCodeAt(0)));

// A UTF-8 list longer than the proposal reads, whose 65 536th byte is
// the first of the two of "Š": the bytes read end inside a letter.
function longUtf8List() {
  const readForProposal = 65536;
  let text = 'Názov;Cena\n';
  while (Buffer.byteLength(text) < readForProposal - 40) text += 'Syr;1,50\n';
  text += `${'a'.repeat(readForProposal - 1 - Buffer.byteLength(text) - ';1,50\n'.length)};1,50\n`;
  return Buffer.from(`${text}Šošovica;2,10\nMaslo;1,20\n`);
}

const lists = {
  'dlhy.csv': longUtf8List(),
  'eura.csv': Buffer.from('Tovar;Cena\nSyr;12,50 €\nMaslo;2,10 €\n'),
  'cennik.csv': windows1250('Kód;Značka;Cena\r\n1;Syr šunkový;12,50\r\n2;Mlieko;0,90\r\n'),
  'sumy.txt': Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('12,50\n0,90\n', 'utf16le')]),
  'prazdny.csv': Buffer.alloc(0),
};
let folder;
before(() => {
  folder = mkdtempSync(join(tmpdir(), 'brevina-page-'));
  for (const [name, bytes] of Object.entries(lists)) writeFileSync(join(folder, name), bytes);
});
after(() => rmSync(folder, { recursive: true, force: true }));

async function chooseList(page, name) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#priceChoose')]);
  await chooser.accept([join(folder, name)]);
}

const nextStep = ' Skontrolujte voľby a stlačte Previesť.';

// What the panel's live region tells once the list `name` is ready to
// convert: the proposal's sentence, followed by what to do next.
async function toldOnceChosen(page, name) {
  await page.waitForFunction((fileName) => document.querySelector('#priceLists[data-run="chosen"]') &&
    document.getElementById('priceStatus').textContent.includes(fileName), {}, name);
  return page.$eval('#priceStatus', (status) => status.textContent);
}

// The form's values, and each control's note as a person sees it and a
// screen reader is given it (the note's text through aria-describedby).
function formState(page) {
  return page.$$eval('#priceOptions input, #priceOptions select', (controls) => Object.fromEntries(controls
    .map((control) => {
      const described = (control.getAttribute('aria-describedby') ?? '').split(' ').filter((id) => id !== '')
        .map((id) => document.getElementById(id)?.textContent);
      const note = control.closest('.option').querySelector('.proposed-note');
      const seen = note !== null && note.getClientRects().length > 0 ? note.textContent : null;
      return [control.id, { value: control.type === 'checkbox' ? control.checked : control.value, seen, described }];
    })));
}

// The form as it starts, with `changes`: { id: [value, note] }.
function formWith(changes) {
  const initial = { priceFrom: 'sk', priceDecimals: '2', priceDecimalMark: '', priceNoUnit: false, priceEncoding: '',
    priceColumn: '', priceDelimiter: ';', priceHeader: false };
  return Object.fromEntries(Object.entries(initial).map(([id, value]) => {
    const [changed, note] = changes[id] ?? [value, null];
    return [id, { value: changed, seen: note, described: note === null ? [] : [note] }];
  }));
}

const note = 'navrhnuté podľa súboru';
const proposedFor1250 = {
  priceEncoding: ['windows-1250', note], priceDelimiter: [';', note], priceColumn: ['3', `${note}: Cena`],
  priceHeader: [true, note], priceDecimalMark: [',', note],
};

describe('proposals from a chosen list', () => {
  it('a Windows-1250 list with ";" and "Cena" in column 3 proposes them, each noted, told once', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv');
      assert.equal(await toldOnceChosen(page, 'cennik.csv'), 'Návrh volieb podľa súboru cennik.csv: kódovanie ' +
        `windows-1250, oddeľovač bodkočiarka, stĺpec 3 „Cena“, prvý riadok sú nadpisy, desatinná čiarka.${nextStep}`);
      assert.deepEqual(await formState(page), formWith(proposedFor1250));
      const titles = await page.$eval('#priceColumn', (column) => [...column.list.options].map(({ value, label }) =>
        `${value} ${label}`));
      assert.deepEqual(titles, ['1 1: Kód', '2 2: Značka', '3 3: Cena']);
    });
  });

  it('a control changed by hand loses its note, the others keep theirs', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv');
      await toldOnceChosen(page, 'cennik.csv');
      // The delimiter typed over, the encoding chosen by keys, the header by its label.
      await page.click('#priceDelimiter');
      await pressKeys(page, 'Control+KeyA');
      await page.keyboard.type('|');
      assert.equal((await formState(page)).priceDelimiter.seen, null, 'the note gone as the person types');
      await page.click('label[for="priceEncoding"]');
      await pressKeys(page, 'ArrowDown');
      await page.click('label[for="priceHeader"]');
      assert.deepEqual(await formState(page), formWith({
        priceEncoding: ['iso-8859-2', null], priceDelimiter: ['|', null], priceColumn: ['3', `${note}: Cena`],
        priceHeader: [false, null], priceDecimalMark: [',', note],
      }));
    });
  });

  it('a UTF-16 list of one amount a line, after a delimited one, replaces its proposal', async () => {
    await onPage(session.browser, async (page) => {
      await chooseList(page, 'cennik.csv');
      await toldOnceChosen(page, 'cennik.csv');
      await chooseList(page, 'sumy.txt');
      assert.equal(await toldOnceChosen(page, 'sumy.txt'),
        `Návrh volieb podľa súboru sumy.txt: kódovanie UTF-16, jedna suma na riadok, desatinná čiarka.${nextStep}`);
      // The header stays as the last list left it, without its note.
      assert.deepEqual(await formState(page), formWith({
        priceEncoding: ['utf-16', note], priceColumn: ['', note], priceDelimiter: [';', null],
        priceHeader: [true, null], priceDecimalMark: [',', note],
      }));
      assert.equal(await page.$eval('#priceColumn', (column) => column.list), null, 'no titles to offer');
    });
  });

  it('a UTF-8 list read in part, up to the middle of a letter, is proposed as UTF-8', async () => {
    await onPage(session.browser, async (page) => {
      assert.equal(lists['dlhy.csv'][65535], 0xc5, 'the first byte of "Š" is the last read');
      await chooseList(page, 'dlhy.csv');
      await toldOnceChosen(page, 'dlhy.csv');
      assert.deepEqual(await formState(page), formWith({
        priceEncoding: ['', note], priceDelimiter: [';', note], priceColumn: ['2', `${note}: Cena`],
        priceHeader: [true, note], priceDecimalMark: [',', note],
      }));
    });
  });

  it('amounts with "€" make a price column when converting from euros', async () => {
    await onPage(session.browser, async (page) => {
      await page.click('label[for="priceFrom"]');
      await pressKeys(page, 'ArrowDown');
      await chooseList(page, 'eura.csv');
      await toldOnceChosen(page, 'eura.csv');
      assert.deepEqual(await formState(page), formWith({
        priceFrom: ['eur', null], priceEncoding: ['', note], priceDelimiter: [';', note],
        priceColumn: ['2', `${note}: Cena`], priceHeader: [true, note], priceDecimalMark: [',', note],
      }));
    });
  });

  it('an empty list leaves the form as the person set it', async () => {
    await onPage(session.browser, async (page) => {
      await page.click('#priceDelimiter');
      await pressKeys(page, 'Control+KeyA');
      await page.keyboard.type('|');
      await chooseList(page, 'prazdny.csv');
      assert.equal(await toldOnceChosen(page, 'prazdny.csv'),
        'Vybraný cenník prazdny.csv: skontrolujte voľby a stlačte Previesť.');
      assert.deepEqual(await formState(page), formWith({ priceDelimiter: ['|', null] }));
    });
  });
});

describe("the form's size", () => {
  for (const { name, coarse, viewport } of screens) {
    it(`${name}: every control of the form and the chooser is large enough to tap and inside the panel`, async () => {
      await onPage(session.browser, async (page) => {
        await chooseList(page, 'cennik.csv');
        await toldOnceChosen(page, 'cennik.csv');
        const fingers = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
        // Firefox emulates touch events but not a coarse pointer.
        if (!inFirefox) assert.equal(fingers, coarse, 'a coarse pointer on a touch screen');
        const smallest = fingers ? 44 : 24;
        const boxes = await page.$$eval('#priceOptions input, #priceOptions select, #priceChoose, .proposed-note',
          (elements) => {
            const panel = document.getElementById('priceLists').getBoundingClientRect();
            return elements.map((element) => {
              const { left, right, width, height } = element.getBoundingClientRect();
              const tapped = !element.classList.contains('proposed-note');
              return { id: element.id, tapped, width, height, inside: left >= panel.left && right <= panel.right };
            });
          });
        const small = boxes.filter(({ tapped, width, height }) => tapped && (width < smallest - 0.01 ||
          height < smallest - 0.01));
        assert.deepEqual(small, [], `controls smaller than ${smallest} x ${smallest}`);
        assert.deepEqual(boxes.filter(({ inside }) => !inside), [], 'beyond the panel');
        const notesBeside = await page.$$eval('.proposed-note', (notes) => notes.filter((note) => {
          const control = document.getElementById(note.id.replace(/Proposed$/, '')).getBoundingClientRect();
          return note.getBoundingClientRect().top < control.bottom - 0.5;
        }).map((note) => note.id));
        assert.deepEqual(notesBeside, [], 'notes not on a line of their own under their controls');
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <=
          document.documentElement.clientWidth), true, 'the page no wider than the screen');
      }, { viewport });
    });
  }
});
