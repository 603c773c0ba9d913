// SPDX-License-Identifier: MIT
// What brevina-convert proposes from a price list's first bytes
// (CoreBridge's proposeListOptions) as the form's settings: each control it sets, with its
// value as the form's row for it takes it and the words that tell it; and
// the sentence that tells them all. The form's rows are
// price_list_options.js's.

// The encoding choice's value for each encoding the proposal sees:
// UTF-16 in either byte order is read by its byte order mark.
const proposedEncodingValues = new Map([
  ['utf-8', ''], ['utf-16le', 'utf-16'], ['utf-16be', 'utf-16'], ['windows-1250', 'windows-1250'],
]);

const delimiterWords = new Map([[';', 'bodkočiarka'], [',', 'čiarka'], ['\t', 'tabulátor'], ['|', 'zvislá čiara']]);

// The controls that `proposal` sets, in the order the sentence tells them:
// [{ id, value, words, note }], `note` the short text shown beside the
// control.
function proposedSettings(proposal) {
  const settings = [];
  const add = (id, value, words, note = 'navrhnuté podľa súboru') => settings.push({ id, value, words, note });
  if (proposal.encoding !== null) {
    const value = proposedEncodingValues.get(proposal.encoding);
    const encodings = priceListOptions.find(({ id }) => id === 'priceEncoding').choices;
    add('priceEncoding', value, `kódovanie ${encodings.find(([choice]) => choice === value)[1]}`);
  }
  if (proposal.delimiter !== null) {
    add('priceDelimiter', proposal.delimiter === '\t' ? 'tab' : proposal.delimiter,
      `oddeľovač ${delimiterWords.get(proposal.delimiter)}`);
  }
  if (proposal.oneAmountALine) add('priceColumn', '', 'jedna suma na riadok');
  if (proposal.column > 0) {
    const title = proposal.header ? proposal.titles[proposal.column - 1] : undefined;
    add('priceColumn', String(proposal.column), `stĺpec ${proposal.column}${title ? ` „${title}“` : ''}`,
      `navrhnuté podľa súboru${title ? `: ${title}` : ''}`);
    add('priceHeader', proposal.header, proposal.header ? 'prvý riadok sú nadpisy' : 'prvý riadok nie sú nadpisy');
  }
  if (proposal.decimalMark !== null) {
    add('priceDecimalMark', proposal.decimalMark, proposal.decimalMark === ',' ? 'desatinná čiarka' : 'desatinná bodka');
  }
  return settings;
}

// The sentence that tells what is proposed for the list `fileName`, or ''
// when nothing is.
function proposalSentence(fileName, settings) {
  if (settings.length === 0) return '';
  return `Návrh volieb podľa súboru ${fileName}: ${settings.map(({ words }) => words).join(', ')}.`;
}

// The column's choices where the list has titles: "3: Cena s DPH".
function columnTitleChoices(proposal) {
  if (!proposal.header) return [];
  return proposal.titles.map((title, index) => ({ value: String(index + 1), label: `${index + 1}: ${title}` }));
}
