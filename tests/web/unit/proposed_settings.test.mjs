// SPDX-License-Identifier: MIT
// What a chosen list's first bytes propose for the form: each control
// with the value its row takes, the words that tell it and its note; the
// sentence that tells them; the column's titles as choices.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';

const { proposedSettings, proposalSentence, columnTitleChoices } = loadPageScript(
  ['price_list_options.js', 'proposed_settings.js'], ['proposedSettings', 'proposalSentence', 'columnTitleChoices']);

// The proposal's answer (core_bridge.js's proposeListOptions) where the
// bytes show nothing; each case changes what its list shows.
const nothing = { encoding: null, oneAmountALine: false, delimiter: null, column: 0, header: false, titles: [],
  decimalMark: null };
const note = 'navrhnuté podľa súboru';

// prettier-ignore
const cases = [
  { name: 'nothing seen', shown: {}, settings: [] },
  { name: 'UTF-8', shown: { encoding: 'utf-8' }, settings: [{ id: 'priceEncoding', value: '', words: 'kódovanie UTF-8', note }] },
  { name: 'UTF-16 little-endian, read by its mark', shown: { encoding: 'utf-16le' },
    settings: [{ id: 'priceEncoding', value: 'utf-16', words: 'kódovanie UTF-16', note }] },
  { name: 'UTF-16 big-endian, read by its mark', shown: { encoding: 'utf-16be' },
    settings: [{ id: 'priceEncoding', value: 'utf-16', words: 'kódovanie UTF-16', note }] },
  { name: 'windows-1250 with ";", a header and the price in column 3, decimal comma',
    shown: { encoding: 'windows-1250', delimiter: ';', column: 3, header: true, titles: ['Kód', 'Názov', 'Cena s DPH'], decimalMark: ',' },
    settings: [
      { id: 'priceEncoding', value: 'windows-1250', words: 'kódovanie windows-1250', note },
      { id: 'priceDelimiter', value: ';', words: 'oddeľovač bodkočiarka', note },
      { id: 'priceColumn', value: '3', words: 'stĺpec 3 „Cena s DPH“', note: `${note}: Cena s DPH` },
      { id: 'priceHeader', value: true, words: 'prvý riadok sú nadpisy', note },
      { id: 'priceDecimalMark', value: ',', words: 'desatinná čiarka', note },
    ] },
  { name: 'a tab, column 2 without a header', shown: { delimiter: '\t', column: 2 },
    settings: [
      { id: 'priceDelimiter', value: 'tab', words: 'oddeľovač tabulátor', note },
      { id: 'priceColumn', value: '2', words: 'stĺpec 2', note },
      { id: 'priceHeader', value: false, words: 'prvý riadok nie sú nadpisy', note },
    ] },
  { name: 'a comma and a bar as delimiters', shown: { delimiter: ',' },
    settings: [{ id: 'priceDelimiter', value: ',', words: 'oddeľovač čiarka', note }] },
  { name: 'a bar', shown: { delimiter: '|' }, settings: [{ id: 'priceDelimiter', value: '|', words: 'oddeľovač zvislá čiara', note }] },
  { name: 'one amount a line with the decimal point', shown: { oneAmountALine: true, decimalMark: '.' },
    settings: [
      { id: 'priceColumn', value: '', words: 'jedna suma na riadok', note },
      { id: 'priceDecimalMark', value: '.', words: 'desatinná bodka', note },
    ] },
  { name: 'one column under its title, no delimiter', shown: { column: 1, header: true, titles: ['Cena'] },
    settings: [
      { id: 'priceColumn', value: '1', words: 'stĺpec 1 „Cena“', note: `${note}: Cena` },
      { id: 'priceHeader', value: true, words: 'prvý riadok sú nadpisy', note },
    ] },
  { name: 'a header whose price column has no title', shown: { column: 2, header: true, titles: ['Názov', ''] },
    settings: [
      { id: 'priceColumn', value: '2', words: 'stĺpec 2', note },
      { id: 'priceHeader', value: true, words: 'prvý riadok sú nadpisy', note },
    ] },
];

describe('proposed settings', () => {
  for (const { name, shown, settings } of cases) {
    it(`sets the form's controls for ${name}`, () => {
      assert.deepEqual(proposedSettings({ ...nothing, ...shown }), settings);
    });
  }

  it('tells the proposal in one sentence with the file name, and nothing when nothing is proposed', () => {
    const settings = proposedSettings({ ...nothing, encoding: 'windows-1250', delimiter: ';', column: 3, header: true,
      titles: ['Kód', 'Názov', 'Cena'] });
    assert.equal(proposalSentence('cennik.csv', settings), 'Návrh volieb podľa súboru cennik.csv: kódovanie ' +
      'windows-1250, oddeľovač bodkočiarka, stĺpec 3 „Cena“, prvý riadok sú nadpisy.');
    assert.equal(proposalSentence('cennik.csv', []), '');
  });

  it("offers the header's titles as the column's choices, numbered from 1, and none without a header", () => {
    assert.deepEqual(columnTitleChoices({ ...nothing, column: 3, header: true, titles: ['Kód', 'Názov', 'Cena s DPH'] }),
      [{ value: '1', label: '1: Kód' }, { value: '2', label: '2: Názov' }, { value: '3', label: '3: Cena s DPH' }]);
    assert.deepEqual(columnTitleChoices({ ...nothing, column: 2, titles: [] }), []);
  });
});
