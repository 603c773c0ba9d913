// SPDX-License-Identifier: MIT
// What the price-list panel says of a run: numbers grouped by a no-break
// space, the Slovak forms after a count, the counts sentence in its cases,
// the progress in whole percent, and the totals with their units.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';

const { groupedNumber, groupedAmount, countsSentence, progressText, totalsLines } = loadPageScript(
  ['price_list_wording.js'], ['groupedNumber', 'groupedAmount', 'countsSentence', 'progressText', 'totalsLines']);

// The no-break space written visibly, so that a table row reads as it shows.
const shown = (text) => text.replaceAll('\u00a0', '_');

const summaryOf = ({ read, converted, empty = 0, notAnAmount = 0, ambiguous = 0 }) => ({
  read, converted, empty,
  notConverted: { notAnAmount, ambiguous, beyondRange: 0, missingField: 0, notUtf8: 0 },
});

describe('price-list wording', () => {
  it('groups whole numbers and amounts in threes', () => {
    // prettier-ignore
    const cases = [
      [groupedNumber(0), '0'], [groupedNumber(999), '999'], [groupedNumber(1000), '1_000'],
      [groupedNumber(20000), '20_000'], [groupedNumber(1234567), '1_234_567'],
      [groupedAmount('1234,50'), '1_234,50'], [groupedAmount('-1234567,891'), '-1_234_567,891'],
      [groupedAmount('999,9999'), '999,9999'], [groupedAmount('-0,02'), '-0,02'], [groupedAmount('100000'), '100_000'],
    ];
    for (const [got, expected] of cases) assert.equal(shown(got), expected);
  });

  // prettier-ignore
  const sentences = [
    ['the example', { read: 20000, converted: 18947, notAnAmount: 1000, ambiguous: 53 }, '1_053 z 20_000 riadkov sa nedalo previesť.'],
    ['one of one', { read: 1, converted: 0, notAnAmount: 1 }, '1 z 1 riadka sa nedal previesť.'],
    ['two', { read: 5, converted: 3, ambiguous: 2 }, '2 z 5 riadkov sa nedali previesť.'],
    ['four', { read: 5, converted: 1, notAnAmount: 4 }, '4 z 5 riadkov sa nedali previesť.'],
    ['five', { read: 5, converted: 0, notAnAmount: 5 }, '5 z 5 riadkov sa nedalo previesť.'],
    ['twenty-one, as five', { read: 30, converted: 9, notAnAmount: 21 }, '21 z 30 riadkov sa nedalo previesť.'],
    ['all converted', { read: 20000, converted: 20000 }, 'Všetky sumy sa previedli: 20_000 z 20_000 riadkov.'],
    ['all of one', { read: 1, converted: 1 }, 'Všetky sumy sa previedli: 1 z 1 riadka.'],
    ['empty cells beside converted ones', { read: 4, converted: 3, empty: 1 },
      'Všetky sumy sa previedli: 3 z 4 riadkov. Prázdne bunky so sumou: 1; vo výsledku ostali prázdne.'],
    ['empty cells beside problems', { read: 1004, converted: 1, empty: 1000, notAnAmount: 3 },
      '3 z 1_004 riadkov sa nedali previesť. Prázdne bunky so sumou: 1_000; vo výsledku ostali prázdne.'],
    ['nothing to convert', { read: 0, converted: 0 }, 'V cenníku nie je žiadna suma na prevod.'],
    ['only empty cells', { read: 2, converted: 0, empty: 2 },
      'V cenníku nie je žiadna suma na prevod. Prázdne bunky so sumou: 2; vo výsledku ostali prázdne.'],
  ];
  for (const [name, counts, expected] of sentences) {
    it(`tells the counts: ${name}`, () => {
      assert.equal(shown(countsSentence(summaryOf(counts), [])), expected);
    });
  }

  it('adds that a list is not UTF-8 when a problem says so, and only then', () => {
    const summary = summaryOf({ read: 2, converted: 2 });
    const notUtf8 = { kind: 'notUtf8' };
    assert.equal(shown(countsSentence(summary, [notUtf8])),
      'Všetky sumy sa previedli: 2 z 2 riadkov. Súbor však nie je v kódovaní UTF-8: texty vo výsledku môžu byť pokazené.');
    assert.equal(shown(countsSentence(summary, [{ kind: 'notAnAmount' }])), 'Všetky sumy sa previedli: 2 z 2 riadkov.');
  });

  it('shows the progress by the file\'s name in whole percent', () => {
    // prettier-ignore
    const cases = [[0, 'cennik.csv: 0_%'], [0.4299, 'cennik.csv: 42_%'], [0.999, 'cennik.csv: 99_%'], [1, 'cennik.csv: 100_%']];
    for (const [share, expected] of cases) assert.equal(shown(progressText('cennik.csv', share)), expected);
  });

  it('lists the totals with the units of each direction, and "mimo rozsahu" for a sum beyond the range', () => {
    const totals = { amounts: 1234, sourceSum: '12345,75315', convertedOnce: '409,80', convertedSum: '409,82',
      difference: '-0,02' };
    assert.deepEqual(totalsLines({ totals, rule: { from: 'sk', decimals: 2 } }).map(([term, value]) => shown(`${term}: ${value}`)), [
      'Súčet súm v cenníku (počet: 1_234): 12_345,75315_Sk',
      'Ten súčet prevedený naraz: 409,80_€',
      'Súčet prevedených súm: 409,82_€',
      'Rozdiel (naraz mínus súčet): -0,02_€',
    ]);
    const beyond = { ...totals, convertedOnce: null, difference: null };
    assert.deepEqual(totalsLines({ totals: beyond, rule: { from: 'eur', decimals: 3 } }).map(([, value]) => shown(value)),
      ['12_345,75315_€', 'mimo rozsahu', '409,82_Sk', 'mimo rozsahu']);
  });
});
