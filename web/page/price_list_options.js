// SPDX-License-Identifier: MIT
// brevina-convert's options as the price-list form's controls, with the
// program's defaults: each row is one control, the option it stands for
// (where the program's records name it) and the arguments it gives.
// Rows marked withColumn apply to delimited text only (a column is given).
const priceListOptions = [
  {
    id: 'priceFrom', option: '--from', label: 'Prevod', kind: 'choice', initial: 'sk',
    choices: [['sk', 'zo Sk na €'], ['eur', 'z € na Sk']],
    argumentsOf: (value) => ['--from', value],
  },
  {
    id: 'priceDecimals', option: '--decimals', label: 'Desatinné miesta', kind: 'choice', initial: '2',
    choicesOf: (precisions) => precisions.map(({ decimals }) => [String(decimals), String(decimals)]),
    argumentsOf: (value) => ['--decimals', value],
  },
  {
    id: 'priceDecimalMark', option: '--decimal-mark', label: 'Desatinná značka (druhá oddeľuje tisíce)', kind: 'choice', initial: '',
    choices: [['', 'čiarka aj bodka'], [',', 'iba čiarka'], ['.', 'iba bodka']],
    argumentsOf: (value) => (value === '' ? [] : ['--decimal-mark', value]),
  },
  {
    id: 'priceNoUnit', option: '--no-unit', label: 'Výsledok bez jednotky (€ alebo Sk), ako číslo pre tabuľku', kind: 'checkbox', initial: false,
    argumentsOf: (value) => (value ? ['--no-unit'] : []),
  },
  {
    id: 'priceEncoding', option: '--encoding', label: 'Kódovanie súboru', kind: 'choice', initial: '',
    choices: [['', 'UTF-8'], ['utf-16', 'UTF-16'], ['windows-1250', 'windows-1250'], ['iso-8859-2', 'ISO-8859-2']],
    argumentsOf: (value) => (value === '' ? [] : ['--encoding', value]),
  },
  {
    id: 'priceColumn', option: '--column', label: 'Stĺpec so sumou (prázdne: jedna suma na riadok)', kind: 'number', initial: '',
    argumentsOf: (value) => (value === '' ? [] : ['--column', value]),
  },
  {
    id: 'priceDelimiter', option: '--delimiter', label: 'Oddeľovač stĺpcov (jeden znak alebo tab)', kind: 'text', initial: ';', withColumn: true,
    argumentsOf: (value) => ['--delimiter', value],
  },
  {
    id: 'priceHeader', option: '--header', label: 'Prvý riadok sú nadpisy', kind: 'checkbox', initial: false, withColumn: true,
    argumentsOf: (value) => (value ? ['--header'] : []),
  },
];

function createOptionControl(option, precisions) {
  if (option.kind === 'choice') {
    const select = document.createElement('select');
    const choices = option.choicesOf ? option.choicesOf(precisions) : option.choices;
    for (const [value, text] of choices) select.add(new Option(text, value, false, value === option.initial));
    return select;
  }
  const input = document.createElement('input');
  if (option.kind === 'checkbox') {
    input.type = 'checkbox';
    input.checked = option.initial;
  } else if (option.kind === 'number') {
    input.type = 'number';
    input.min = '1';
    input.inputMode = 'numeric';
    input.value = option.initial;
  } else {
    input.type = 'text';
    input.maxLength = 3;
    input.value = option.initial;
  }
  return input;
}

// Fills `form` with a labelled control for each option; the choice of
// decimals offers the core's `precisions`.
function buildPriceListForm(form, precisions) {
  for (const option of priceListOptions) {
    const row = document.createElement('div');
    row.className = `option option-${option.kind}`;
    const control = createOptionControl(option, precisions);
    control.id = option.id;
    const label = document.createElement('label');
    label.htmlFor = option.id;
    label.textContent = option.label;
    row.append(...(option.kind === 'checkbox' ? [control, label] : [label, control]));
    form.append(row);
  }
}

function valueOf(option) {
  const control = document.getElementById(option.id);
  return option.kind === 'checkbox' ? control.checked : control.value.trim();
}

// brevina-convert's arguments for the form as it stands.
function priceListArguments() {
  const column = valueOf(priceListOptions.find((option) => option.id === 'priceColumn'));
  return priceListOptions
    .filter((option) => !option.withColumn || column !== '')
    .flatMap((option) => option.argumentsOf(valueOf(option)));
}

// The converted file's name: the input's with "-eur" (or "-sk", converting
// into crowns) before its extension.
function convertedFileName(inputName, programArguments) {
  const into = programArguments[programArguments.indexOf('--from') + 1] === 'eur' ? '-sk' : '-eur';
  const dot = inputName.lastIndexOf('.');
  return dot > 0 ? `${inputName.slice(0, dot)}${into}${inputName.slice(dot)}` : `${inputName}${into}`;
}
