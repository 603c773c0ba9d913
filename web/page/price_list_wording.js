// SPDX-License-Identifier: MIT
// What the price-list panel says of a run, in Slovak, from the program's
// records: the counts in one sentence, the progress, and the totals. Numbers
// are grouped in threes by a no-break space, as Slovak writes them.
const noBreakSpace = '\u00a0';

// "20 000" for 20000.
function groupedNumber(count) {
  return String(count).replace(/\B(?=(\d{3})+$)/g, noBreakSpace);
}

// An amount as the program writes it ("-1234,50") with its whole part
// grouped ("-1 234,50").
function groupedAmount(text) {
  const [, sign, whole, rest] = /^(-?)(\d*)(.*)$/.exec(text);
  return `${sign}${groupedNumber(whole)}${rest}`;
}

// Slovak's three forms of a word after a count: 1, 2 to 4, and the rest
// (0 and 5 on, 21 and 102 too).
function formFor(count, [one, few, many]) {
  if (count === 1) return one;
  return count >= 2 && count <= 4 ? few : many;
}

// "z 1 riadka", "z 20 000 riadkov".
function ofRows(count) {
  return `z ${groupedNumber(count)} ${count === 1 ? 'riadka' : 'riadkov'}`;
}

function notConvertedInAll(summary) {
  return Object.values(summary.notConverted).reduce((sum, count) => sum + count, 0);
}

// The run in one sentence, such as "1 053 z 20 000 riadkov sa nedalo
// previesť.", with the cells left empty in one more, and one for a list
// that is not UTF-8 among the `problems`.
function countsSentence(summary, problems) {
  const failed = notConvertedInAll(summary);
  let sentence;
  if (failed > 0) {
    sentence = `${groupedNumber(failed)} ${ofRows(summary.read)} sa ${formFor(failed, ['nedal', 'nedali', 'nedalo'])} previesť.`;
  } else if (summary.converted === 0) {
    sentence = 'V cenníku nie je žiadna suma na prevod.';
  } else {
    sentence = `Všetky sumy sa previedli: ${groupedNumber(summary.converted)} ${ofRows(summary.read)}.`;
  }
  if (summary.empty > 0) {
    sentence += ` Prázdne bunky so sumou: ${groupedNumber(summary.empty)}; vo výsledku ostali prázdne.`;
  }
  if (problems.some(({ kind }) => kind === 'notUtf8')) {
    sentence += ' Súbor však nie je v kódovaní UTF-8: texty vo výsledku môžu byť pokazené.';
  }
  return sentence;
}

// "cennik.csv: 42 %": the share read so far, in whole percent, never 100
// before the end.
function progressText(fileName, share) {
  return `${fileName}: ${Math.floor(share * 100)}${noBreakSpace}%`;
}

const currencyUnits = { sk: 'Sk', eur: '€' };

// The totals as label and value, the amounts with their units; the sum
// converted once and the difference are "mimo rozsahu" where the program
// could not convert the sum.
function totalsLines({ totals, rule }) {
  const from = currencyUnits[rule.from];
  const into = currencyUnits[rule.from === 'sk' ? 'eur' : 'sk'];
  const amount = (text, unit) => (text === null ? 'mimo rozsahu' : `${groupedAmount(text)}${noBreakSpace}${unit}`);
  return [
    [`Súčet súm v cenníku (počet: ${groupedNumber(totals.amounts)})`, amount(totals.sourceSum, from)],
    ['Ten súčet prevedený naraz', amount(totals.convertedOnce, into)],
    ['Súčet prevedených súm', amount(totals.convertedSum, into)],
    ['Rozdiel (naraz mínus súčet)', amount(totals.difference, into)],
  ];
}
