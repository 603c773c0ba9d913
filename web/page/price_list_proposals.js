// SPDX-License-Identifier: MIT
// What the page can see in a chosen price list before converting it: its
// encoding, its delimiter, the column of its prices and whether its first
// record holds titles, by brevina-convert's own reading in the core. The
// proposal goes into the form, each proposed control with a note beside it,
// and into one sentence that the panel tells; the person confirms or
// changes it, and a control changed by hand loses its note.

// How much of a list the proposal reads: its first records.
const proposalBytes = 65536;

const proposals = { core: null };

// Binds the proposals to the core (a CoreBridge) and to the form, where a
// control changed by hand loses its note.
function bindPriceListProposals(core, form) {
  proposals.core = core;
  const forget = (event) => removeProposedNote(event.target);
  form.addEventListener('input', forget);
  form.addEventListener('change', forget);
}

function noteIdOf(control) {
  return `${control.id}Proposed`;
}

function removeProposedNote(control) {
  document.getElementById(noteIdOf(control))?.remove();
  removeDescribedBy(control, noteIdOf(control));
}

function addProposedNote(control, text) {
  const note = document.createElement('span');
  note.id = noteIdOf(control);
  note.className = 'proposed-note';
  note.textContent = text;
  control.closest('.option').append(note);
  addDescribedBy(control, note.id);
}

// The column's titles as suggestions of its field, where the list has them.
function offerColumnTitles(proposal) {
  const column = document.getElementById('priceColumn');
  document.getElementById('priceColumnTitles')?.remove();
  column.removeAttribute('list');
  const choices = columnTitleChoices(proposal);
  if (choices.length === 0) return;
  const list = document.createElement('datalist');
  list.id = 'priceColumnTitles';
  for (const { value, label } of choices) list.append(new Option(label, value));
  column.after(list);
  column.setAttribute('list', list.id);
}

function applyProposal(proposal) {
  for (const note of document.querySelectorAll('.proposed-note')) {
    removeProposedNote(document.getElementById(note.id.replace(/Proposed$/, '')));
  }
  const settings = proposedSettings(proposal);
  for (const { id, value, note } of settings) {
    const control = document.getElementById(id);
    if (control.type === 'checkbox') control.checked = value;
    else control.value = value;
    addProposedNote(control, note);
  }
  offerColumnTitles(proposal);
  return settings;
}

// Looks at the first records of `file` and sets the form's controls to
// what they show; leaves the form as it is where nothing can be seen (or
// the browser cannot read the file). Resolves to the sentence that tells
// the proposal, empty when there is none.
async function proposePriceListOptions(file) {
  if (proposals.core === null) return '';
  let bytes;
  try {
    bytes = new Uint8Array(await file.slice(0, proposalBytes).arrayBuffer());
  } catch {
    return '';
  }
  const fromEuros = document.getElementById('priceFrom').value === 'eur';
  const proposal = proposals.core.proposeListOptions(bytes, fromEuros, file.size > proposalBytes);
  const settings = applyProposal(proposal);
  return proposalSentence(file.name, settings);
}
