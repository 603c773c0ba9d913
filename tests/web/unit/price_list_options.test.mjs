// SPDX-License-Identifier: MIT
// The price-list form as brevina-convert's arguments: the program's
// defaults give none but --from, --decimals and --delimiter's, each control
// its own option, the delimited-text options only with a column; and the
// converted file's name.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';
import { precisions } from './page_inputs.mjs';

// A form's controls by id, as getElementById finds them.
const controls = new Map();
const document = {
  getElementById: (id) => controls.get(id),
  createElement: (tag) => ({ tag, options: [], children: [], add(option) { this.options.push(option); },
    append(...nodes) { this.children.push(...nodes); } }),
};
class Option {
  constructor(text, value, defaultSelected, selected) {
    Object.assign(this, { text, value, defaultSelected, selected });
  }
}
const { priceListOptions, priceListArguments, convertedFileName, buildPriceListForm } = loadPageScript(
  ['price_list_options.js'], ['priceListOptions', 'priceListArguments', 'convertedFileName', 'buildPriceListForm'],
  { document, Option });

// A choice's values and texts; the decimals are the core's precisions.
const choicesOf = (option) => option.choicesOf?.(precisions) ?? option.choices;

// Sets each control as the user left it: the initial values, then `changes`.
function setForm(changes = {}) {
  controls.clear();
  for (const option of priceListOptions) {
    const value = option.id in changes ? changes[option.id] : option.initial;
    controls.set(option.id, option.kind === 'checkbox' ? { checked: value } : { value });
  }
}

describe('price-list options', () => {
  const cases = [
    { name: 'the defaults', changes: {}, arguments: ['--from', 'sk', '--decimals', '2'] },
    { name: 'into crowns at 4 decimals', changes: { priceFrom: 'eur', priceDecimals: '4' },
      arguments: ['--from', 'eur', '--decimals', '4'] },
    { name: 'one decimal mark', changes: { priceDecimalMark: '.' }, arguments: ['--from', 'sk', '--decimals', '2', '--decimal-mark', '.'] },
    { name: 'no unit', changes: { priceNoUnit: true }, arguments: ['--from', 'sk', '--decimals', '2', '--no-unit'] },
    { name: 'an encoding', changes: { priceEncoding: 'windows-1250' },
      arguments: ['--from', 'sk', '--decimals', '2', '--encoding', 'windows-1250'] },
    { name: 'UTF-16, in the byte order of its mark', changes: { priceEncoding: 'utf-16' },
      arguments: ['--from', 'sk', '--decimals', '2', '--encoding', 'utf-16'] },
    { name: 'delimited text options without a column', changes: { priceDelimiter: 'tab', priceHeader: true },
      arguments: ['--from', 'sk', '--decimals', '2'] },
    { name: 'a column, with blanks around it', changes: { priceColumn: ' 3 ' },
      arguments: ['--from', 'sk', '--decimals', '2', '--column', '3', '--delimiter', ';'] },
    { name: 'a column with a header and a tab', changes: { priceColumn: '2', priceDelimiter: 'tab', priceHeader: true },
      arguments: ['--from', 'sk', '--decimals', '2', '--column', '2', '--delimiter', 'tab', '--header'] },
  ];
  for (const { name, changes, arguments: expected } of cases) {
    it(`gives brevina-convert's arguments for ${name}`, () => {
      setForm(changes);
      assert.deepEqual(priceListArguments(), expected);
    });
  }

  const names = [
    ['cennik.csv', ['--from', 'sk'], 'cennik-eur.csv'],
    ['cennik.csv', ['--from', 'eur'], 'cennik-sk.csv'],
    ['ceny.2008.txt', ['--decimals', '2', '--from', 'eur'], 'ceny.2008-sk.txt'],
    ['cennik', ['--from', 'sk'], 'cennik-eur'],
    ['.csv', ['--from', 'sk'], '.csv-eur'],
  ];
  for (const [input, programArguments, output] of names) {
    it(`names the converted ${input} (${programArguments.join(' ')}) ${output}`, () => {
      assert.equal(convertedFileName(input, programArguments), output);
    });
  }

  it('offers every precision and decimal mark the converter knows, and the encodings of Slovak lists', () => {
    const values = Object.fromEntries(priceListOptions.filter((option) => option.kind === 'choice')
      .map((option) => [option.id, choicesOf(option).map(([value]) => value)]));
    assert.deepEqual(values, {
      priceFrom: ['sk', 'eur'], priceDecimals: ['2', '3', '4'], priceDecimalMark: ['', ',', '.'],
      priceEncoding: ['', 'utf-16', 'windows-1250', 'iso-8859-2'],
    });
  });

  it('names every control and every choice, each choice differently', () => {
    for (const option of priceListOptions) {
      assert.notEqual(option.label, '', `${option.id} has a label`);
      const texts = (option.kind === 'choice' ? choicesOf(option) : []).map(([, text]) => text);
      assert.ok(texts.every((text) => text !== ''), `${option.id}: every choice has a text`);
      assert.equal(new Set(texts).size, texts.length, `${option.id}: each choice its own text`);
    }
  });

  it('builds a labelled control of each option\'s kind with its initial value', () => {
    const form = { children: [], append(...nodes) { this.children.push(...nodes); } };
    buildPriceListForm(form, precisions);
    const rows = form.children.map((row) => {
      const [first, second] = row.children;
      const [label, control] = first.tag === 'label' ? [first, second] : [second, first];
      return { rowTag: row.tag, className: row.className, labelFirst: first === label, for: label.htmlFor, text: label.textContent,
        id: control.id, tag: control.tag, type: control.type, value: control.value, checked: control.checked,
        choices: control.options.map((option) => [option.value, option.text]),
        selected: control.options.filter((option) => option.selected).map((option) => option.value),
        min: control.min, inputMode: control.inputMode, maxLength: control.maxLength };
    });
    const expected = priceListOptions.map((option) => ({
      rowTag: 'div', className: `option option-${option.kind}`, labelFirst: option.kind !== 'checkbox', for: option.id,
      text: option.label, id: option.id, tag: option.kind === 'choice' ? 'select' : 'input',
      type: { choice: undefined, checkbox: 'checkbox', number: 'number', text: 'text' }[option.kind],
      value: option.kind === 'number' || option.kind === 'text' ? option.initial : undefined,
      checked: option.kind === 'checkbox' ? option.initial : undefined,
      choices: option.kind === 'choice' ? choicesOf(option) : [],
      selected: option.kind === 'choice' ? [option.initial] : [],
      min: option.kind === 'number' ? '1' : undefined, inputMode: option.kind === 'number' ? 'numeric' : undefined,
      maxLength: option.kind === 'text' ? 3 : undefined,
    }));
    assert.deepEqual(rows, expected);
  });
});
