// SPDX-License-Identifier: MIT
// What a screen reader says of each control besides its name (the hint,
// which the markup gives as title and aria-label): the desktop's sentences,
// from the texts both share (sharedTexts, assets/shared_texts.json). The
// fields and the options button name the precision in force, so that a
// change is heard; it is also announced in the status line.
const controlsWithPrecision = new Set(['imgOptions', 'edtSK', 'edtEURO']);

function precisionSentence(decimals) {
  return sharedTexts.precisionSentence.replace('%1', decimals);
}

// The controls of the page as far as it is parsed.
function describeControls(decimals) {
  for (const [id, { description: text }] of Object.entries(sharedTexts.controls)) {
    const description = controlsWithPrecision.has(id) ? `${text} ${precisionSentence(decimals)}` : text;
    const element = document.getElementById(`${id}Description`);
    if (element && element.textContent !== description) element.textContent = description;
  }
}

function announcePrecision(decimals) {
  describeControls(decimals);
  document.getElementById('precisionStatus').textContent = precisionSentence(decimals);
}
