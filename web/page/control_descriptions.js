// SPDX-License-Identifier: MIT
// What a screen reader says of each control besides its name (the hint,
// which the markup gives as title and aria-label): the desktop's sentences.
// The fields and the options button name the precision in force, so that a
// change is heard; it is also announced in the status line.
const controlDescriptions = [
  { id: 'imgBanner', text: 'Otvorí domovskú stránku v prehliadači.' },
  { id: 'imgOptions', text: 'Otvorí ponuku na výber počtu desatinných miest.', withPrecision: true },
  { id: 'imgAbout', text: 'Zobrazí okno s informáciami o programe.' },
  { id: 'edtSK', text: 'Suma v slovenských korunách, prepočíta sa na eurá.', withPrecision: true },
  { id: 'edtEURO', text: 'Suma v eurách, prepočíta sa na slovenské koruny.', withPrecision: true },
  { id: 'Image1', text: 'Zavrie informácie o programe.' },
  { id: 'Image2', text: 'Otvorí stránku na stiahnutie v prehliadači a zavrie okno.' },
];

function precisionSentence(decimals) {
  return `Zaokrúhľuje sa na ${decimals} desatinné miesta.`;
}

// The controls of the page as far as it is parsed.
function describeControls(decimals) {
  for (const { id, text, withPrecision } of controlDescriptions) {
    const description = withPrecision ? `${text} ${precisionSentence(decimals)}` : text;
    const element = document.getElementById(`${id}Description`);
    if (element && element.textContent !== description) element.textContent = description;
  }
}

function announcePrecision(decimals) {
  describeControls(decimals);
  document.getElementById('precisionStatus').textContent = precisionSentence(decimals);
}
