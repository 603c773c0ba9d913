// SPDX-License-Identifier: MIT
// The program's records of a price list in the panel's words: the rows of
// the problems' table, the remedies a button applies, and a wrong option
// told at its form field. The form's rows (price_list_options.js) name the
// fields and their choices, so that a text names a field as the form shows
// it.

function optionRow(option) {
  return priceListOptions.find((row) => row.option === option) ?? null;
}

// The text the form shows for `value` of the choice `row`, or null when
// the form offers no such choice.
function choiceText(row, value) {
  const choice = (row.choices ?? []).find(([choiceValue]) => choiceValue === value);
  return choice ? choice[1] : null;
}

// A remedy the form can apply: the control to set, the value, and the
// button's text; null when the form has no such choice, or there is no
// remedy (its option empty).
function formRemedy(remedy) {
  const row = optionRow(remedy.option);
  const shown = row && choiceText(row, remedy.value);
  if (!shown) return null;
  return { id: row.id, value: remedy.value, button: `${row.label}: zvoliť „${shown}“ a previesť znova` };
}

function labelOf(option) {
  return `„${optionRow(option).label}“`;
}

// What to do about a problem, one wording for each kind; a remedy the form
// can apply is named by its field and choice.
const whatToDo = {
  notAnAmount: () => `Prepíšte bunku na sumu, napríklad 1\u00a0234,50, alebo skontrolujte pole ${labelOf('--column')}.`,
  ambiguous: (remedy) => `Nie je zrejmé, či bodka oddeľuje tisíce. Ak áno, v poli ${labelOf(remedy.option)} zvoľte „${
    choiceText(optionRow(remedy.option), remedy.value)}“.`,
  beyondRange: () => 'Suma je väčšia, než sa dá previesť; skontrolujte ju.',
  missingField: () => `Riadok nemá stĺpec so sumou; skontrolujte pole ${labelOf('--delimiter')}.`,
  notUtf8: (remedy) => `Súbor nie je v kódovaní UTF-8. V poli ${labelOf(remedy.option)} zvoľte „${
    choiceText(optionRow(remedy.option), remedy.value)}“.`,
};

// The column as the list names it: its title, else its number; plain lines
// have none.
function columnName(problem) {
  if (problem.title !== '') return problem.title;
  return problem.field === 0 ? '–' : `${problem.field}. stĺpec`;
}

// The table's rows: the row as a spreadsheet numbers it, the column, the
// cell's text and what to do.
function problemRows(problems) {
  return problems.map((problem) => ({
    row: String(problem.record),
    column: columnName(problem),
    text: problem.text,
    todo: whatToDo[problem.kind](problem.remedy),
  }));
}

// The records not converted beyond those in the table. A list that is not
// UTF-8 is told once, as a problem of its own, and converted all the same.
function problemsBeyond(problems, summary) {
  return notConvertedInAll(summary) - problems.filter(({ kind }) => kind !== 'notUtf8').length;
}

// One of each remedy the form can apply, in the order the problems bring
// them.
function formRemedies(problems) {
  const remedies = new Map();
  for (const { remedy } of problems) {
    const applied = formRemedy(remedy);
    if (applied) remedies.set(applied.id, applied);
  }
  return [...remedies.values()];
}

// Why the form's value was refused, for each reason the form can give;
// the rest only a command line typed by hand gives.
const usageReasons = {
  badValue: {
    '--column': 'Zadajte číslo stĺpca od 1.',
    '--delimiter': 'Zadajte jeden znak (nie úvodzovky) alebo slovo tab.',
  },
  beyondFirstRecord: (fields) => `Prvý riadok má len ${fields} ${formFor(fields, ['stĺpec', 'stĺpce', 'stĺpcov'])}; ` +
    `skontrolujte aj pole ${labelOf('--delimiter')}.`,
};

// A wrong option at its field: the control's id and the reason; the id is
// null when no field of the form stands for the option.
function usageNotice(usage) {
  const row = optionRow(usage.option);
  const reasons = usageReasons[usage.reason];
  let reason = 'Táto hodnota sa nedá použiť.';
  if (typeof reasons === 'function') reason = reasons(usage.fields);
  else if (reasons && reasons[usage.option]) reason = reasons[usage.option];
  return { id: row ? row.id : null, reason };
}
