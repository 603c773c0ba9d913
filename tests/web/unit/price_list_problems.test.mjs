// SPDX-License-Identifier: MIT
// The program's records in the panel's words: the table's rows (the row as
// a spreadsheet numbers it, the column by title or number, the cell's text,
// what to do for each kind), the remedies a button applies (once each, and
// only those the form offers), the problems beyond the table, and a wrong
// option at its field with its reason.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';

const { problemRows, formRemedies, problemsBeyond, usageNotice } = loadPageScript(
  ['price_list_options.js', 'price_list_wording.js', 'price_list_problems.js'],
  ['problemRows', 'formRemedies', 'problemsBeyond', 'usageNotice']);

const noRemedy = { option: '', value: '' };
const decimalComma = { option: '--decimal-mark', value: ',' };
const windows1250 = { option: '--encoding', value: 'windows-1250' };

// A problem as the worker posts it.
const problem = (kind, record, { field = 2, title = 'Cena', text = 'x', remedy = noRemedy } = {}) =>
  ({ kind, record, firstLine: record + 3, field, title, text, remedy });

const markLabel = '„Desatinná značka (druhá oddeľuje tisíce)“';

describe('price-list problems', () => {
  // prettier-ignore
  const rows = [
    ['the row as a spreadsheet numbers it, not the file\'s line; the title', problem('notAnAmount', 32, { text: 'abc' }),
      { row: '32', column: 'Cena', text: 'abc',
        todo: 'Prepíšte bunku na sumu, napríklad 1\u00a0234,50, alebo skontrolujte pole „Stĺpec so sumou (prázdne: jedna suma na riadok)“.' }],
    ['a column without a title by its number', problem('beyondRange', 3, { title: '', text: '9'.repeat(30) }),
      { row: '3', column: '2. stĺpec', text: '9'.repeat(30), todo: 'Suma je väčšia, než sa dá previesť; skontrolujte ju.' }],
    ['plain lines have no column', problem('notAnAmount', 4, { field: 0, title: '' }),
      { row: '4', column: '–', text: 'x',
        todo: 'Prepíšte bunku na sumu, napríklad 1\u00a0234,50, alebo skontrolujte pole „Stĺpec so sumou (prázdne: jedna suma na riadok)“.' }],
    ['an ambiguous amount names the field and the choice', problem('ambiguous', 7, { text: '1.000', remedy: decimalComma }),
      { row: '7', column: 'Cena', text: '1.000',
        todo: `Nie je zrejmé, či bodka oddeľuje tisíce. Ak áno, v poli ${markLabel} zvoľte „iba čiarka“.` }],
    ['a missing field points at the delimiter', problem('missingField', 2, { text: 'Syr' }),
      { row: '2', column: 'Cena', text: 'Syr',
        todo: 'Riadok nemá stĺpec so sumou; skontrolujte pole „Oddeľovač stĺpcov (jeden znak alebo tab)“.' }],
    ['a list not UTF-8 names the encoding', problem('notUtf8', 1, { field: 0, title: '', text: 'Čaj', remedy: windows1250 }),
      { row: '1', column: '–', text: 'Čaj',
        todo: 'Súbor nie je v kódovaní UTF-8. V poli „Kódovanie súboru“ zvoľte „windows-1250“.' }],
    ['markup stays text', problem('notAnAmount', 5, { text: '<b>1</b>' }),
      { row: '5', column: 'Cena', text: '<b>1</b>',
        todo: 'Prepíšte bunku na sumu, napríklad 1\u00a0234,50, alebo skontrolujte pole „Stĺpec so sumou (prázdne: jedna suma na riadok)“.' }],
  ];
  for (const [name, record, expected] of rows) {
    it(`gives the table's row: ${name}`, () => {
      assert.deepEqual(problemRows([record]), [expected]);
    });
  }

  it('offers each remedy the form can apply once, in the order the problems bring them', () => {
    const problems = [
      problem('notAnAmount', 2),
      problem('notUtf8', 3, { remedy: windows1250 }),
      problem('ambiguous', 4, { remedy: decimalComma }),
      problem('ambiguous', 5, { remedy: decimalComma }),
      // A remedy the form has no choice for, and one of an option it lacks.
      problem('ambiguous', 6, { remedy: { option: '--decimal-mark', value: ';' } }),
      problem('notAnAmount', 7, { remedy: { option: '--input', value: 'cennik.csv' } }),
    ];
    assert.deepEqual(formRemedies(problems), [
      { id: 'priceEncoding', value: 'windows-1250', button: 'Kódovanie súboru: zvoliť „windows-1250“ a previesť znova' },
      { id: 'priceDecimalMark', value: ',',
        button: 'Desatinná značka (druhá oddeľuje tisíce): zvoliť „iba čiarka“ a previesť znova' },
    ]);
    assert.deepEqual(formRemedies([problem('notAnAmount', 2)]), []);
  });

  it('counts the records not converted beyond the table, a list not UTF-8 not among them', () => {
    const summary = { notConverted: { notAnAmount: 150, ambiguous: 3, beyondRange: 0, missingField: 0, notUtf8: 0 } };
    const shown = Array.from({ length: 100 }, (_, i) => problem('notAnAmount', i + 2));
    assert.equal(problemsBeyond(shown, summary), 53);
    assert.equal(problemsBeyond([problem('notUtf8', 1), ...shown.slice(0, 99)], summary), 54);
    assert.equal(problemsBeyond(shown.slice(0, 3), { notConverted: { notAnAmount: 3 } }), 0);
  });

  // prettier-ignore
  const notices = [
    ['a column not a number', { option: '--column', reason: 'badValue', fields: 0 },
      { id: 'priceColumn', reason: 'Zadajte číslo stĺpca od 1.' }],
    ['a delimiter of two characters', { option: '--delimiter', reason: 'badValue', fields: 0 },
      { id: 'priceDelimiter', reason: 'Zadajte jeden znak (nie úvodzovky) alebo slovo tab.' }],
    ['a column beyond a first record of one field', { option: '--column', reason: 'beyondFirstRecord', fields: 1 },
      { id: 'priceColumn', reason: 'Prvý riadok má len 1 stĺpec; skontrolujte aj pole „Oddeľovač stĺpcov (jeden znak alebo tab)“.' }],
    ['… of three fields', { option: '--column', reason: 'beyondFirstRecord', fields: 3 },
      { id: 'priceColumn', reason: 'Prvý riadok má len 3 stĺpce; skontrolujte aj pole „Oddeľovač stĺpcov (jeden znak alebo tab)“.' }],
    ['… of five fields', { option: '--column', reason: 'beyondFirstRecord', fields: 5 },
      { id: 'priceColumn', reason: 'Prvý riadok má len 5 stĺpcov; skontrolujte aj pole „Oddeľovač stĺpcov (jeden znak alebo tab)“.' }],
    ['a value the form never gives', { option: '--decimals', reason: 'badValue', fields: 0 },
      { id: 'priceDecimals', reason: 'Táto hodnota sa nedá použiť.' }],
    ['another reason at a field', { option: '--header', reason: 'needsColumn', fields: 0 },
      { id: 'priceHeader', reason: 'Táto hodnota sa nedá použiť.' }],
    ['an option without a field', { option: '--output', reason: 'needsValue', fields: 0 },
      { id: null, reason: 'Táto hodnota sa nedá použiť.' }],
  ];
  for (const [name, usage, expected] of notices) {
    it(`tells a wrong option at its field: ${name}`, () => {
      assert.deepEqual(usageNotice(usage), expected);
    });
  }
});
