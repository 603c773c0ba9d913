// SPDX-License-Identifier: MIT
// The page's rules for an edit of an amount field, the rules people expect
// of a field on the web: an edit (a typed character, a deletion, a cut, a
// paste, a drop) proposes a new text, and the field takes it only when it
// is an amount, or on its way to one; otherwise nothing changes and a
// notice says why. The desktop window keeps its own rules: there the core
// takes any text and puts the last amount back.
//
// Taken: the empty text, a lone "-" or "+" (an amount being typed, which
// empties the other field and is not converted), and every text that the
// core's cleaning leaves an amount ("1.5e" is 1,5). The core's change
// handler then runs; where its cleaning changes the text the caret goes to
// the end, elsewhere it stays where the browser put it.
//
// A paste is read as people paste amounts: a text whose "." may group
// thousands or mark decimals ("1.000") is refused; a text that would be
// refused as an edit but that brevina-convert reads as one amount of the
// field's currency ("1 234,56 Sk") replaces the whole text by its plain form
// ("1234,56").
const refusedEditNotice = 'Len číslice, čiarka a znamienko';

function ambiguousPasteNotice(pasted) {
  return `V „${pasted}“ môže bodka oddeľovať tisíce aj desatiny: napíšte sumu s desatinnou čiarkou.`;
}

function isLoneSign(text) {
  return text === '-' || text === '+';
}

// The edits whose new text follows from the field's text and selection and
// the inserted text alone. Any other (a drop, a word deleted, an undo) is
// left to the browser and its result judged afterwards.
const insertingEdits = new Set(['insertText', 'insertReplacementText', 'insertFromPaste']);
const selectionDeletingEdits = new Set(['deleteByCut', 'deleteContent']);

// The text that an edit of `field` (value, selectionStart, selectionEnd,
// maxLength, as an <input> has them) would leave, or null when it does not
// follow from these. An insertion is cut to the room the length limit
// leaves, as the browser cuts it.
function proposedText(field, inputType, inserted) {
  const { value, selectionStart: start, selectionEnd: end } = field;
  const replaced = (text) => value.slice(0, start) + text + value.slice(end);
  if (insertingEdits.has(inputType)) {
    const room = field.maxLength < 0 ? Infinity : field.maxLength - (value.length - (end - start));
    return replaced(inserted.slice(0, Math.max(room, 0)));
  }
  if (selectionDeletingEdits.has(inputType)) return replaced('');
  if (start !== end && inputType.startsWith('delete')) return replaced('');
  if (inputType === 'deleteContentBackward') {
    const from = start - codeUnitsBefore(value, start);
    return value.slice(0, from) + value.slice(start);
  }
  if (inputType === 'deleteContentForward') return value.slice(0, start) + value.slice(start + codeUnitsAfter(value, start));
  return null;
}

// The width, in UTF-16 code units, of the character before or after `at`.
// (The field adapter's dropHalfCharacter uses the surrogate tests too.)
function codeUnitsBefore(text, at) {
  if (at === 0) return 0;
  return at >= 2 && isLowSurrogate(text.charCodeAt(at - 1)) && isHighSurrogate(text.charCodeAt(at - 2)) ? 2 : 1;
}

function codeUnitsAfter(text, at) {
  return isHighSurrogate(text.charCodeAt(at)) && isLowSurrogate(text.charCodeAt(at + 1)) ? 2 : 1;
}

function isHighSurrogate(code) {
  return code >= 0xd800 && code <= 0xdbff;
}

function isLowSurrogate(code) {
  return code >= 0xdc00 && code <= 0xdfff;
}

// The rules applied to one field's edits. `field` is the AmountField, `other`
// the other one; `core` the CoreBridge; `notice` the EditNotice.
class AmountEdits {
  constructor(field, other, core, notice) {
    this.field = field;
    this.other = other;
    this.core = core;
    this.notice = notice;
    this.before = null;
  }

  // Whether the field takes `text`.
  takes(text) {
    return text === '' || isLoneSign(text) || this.core.cleansIntoAmount(this.field.number, text);
  }

  // beforeinput: a refused edit is prevented, so that text, caret and
  // selection stay as they are.
  beforeInput(event) {
    if (event.isComposing) return;
    this.keepState();
    if (event.inputType === 'insertFromPaste') {
      this.paste(event, event.data ?? event.dataTransfer?.getData('text/plain') ?? '');
      return;
    }
    const typed = event.inputType === 'insertText' ? this.core.keyPressed(this.field.number, event.data ?? '') : '';
    const proposed = proposedText(this.field.input, event.inputType, typed);
    if (proposed !== null && !this.takes(proposed)) {
      this.refuse(event, refusedEditNotice);
      return;
    }
    this.before.taken = proposed;
    if (typed !== (event.data ?? '')) {
      // A "." typed as ",": inserted as typed, so that the browser keeps its
      // undo step.
      event.preventDefault();
      this.field.insert(typed);
    }
  }

  paste(event, pasted) {
    const trimmed = pasted.trim();
    const reading = this.core.readPastedAmount(this.field.number, trimmed);
    const proposed = proposedText(this.field.input, event.inputType, pasted);
    if (reading.ambiguous) {
      this.refuse(event, ambiguousPasteNotice(trimmed));
    } else if (this.takes(proposed)) {
      this.before.taken = proposed;  // the browser pastes it
    } else if (reading.plainForm !== null) {
      event.preventDefault();
      this.field.input.select();
      this.field.insert(reading.plainForm);
    } else {
      this.refuse(event, refusedEditNotice);
    }
  }

  refuse(event, why) {
    event.preventDefault();
    this.notice.show(why);
  }

  // The state an edit that the browser has made is taken back to, and (as
  // taken) the text an edit was let in for.
  keepState() {
    const { value, selectionStart, selectionEnd, selectionDirection } = this.field.input;
    this.before = { value, selectionStart, selectionEnd, selectionDirection, taken: null };
  }

  // input, or the end of a composition: the edit the browser made. One that
  // could not be judged beforehand and is refused is taken back. (A change
  // with no state kept before it, which no edit event announced, goes to the
  // core's handler, which puts the last amount back, as on the desktop.)
  edited() {
    const text = this.field.input.value;
    const before = this.before;
    this.before = null;
    // The text that an edit judged beforehand proposed is not judged again.
    if (before && before.taken !== text && !this.takes(text)) {
      const { value, selectionStart, selectionEnd, selectionDirection } = before;
      this.field.input.value = value;
      this.field.input.setSelectionRange(selectionStart, selectionEnd, selectionDirection);
      this.notice.show(refusedEditNotice);
      return;
    }
    this.notice.hide();
    if (isLoneSign(text)) {
      this.other.write('');
      return;
    }
    this.core.changed(this.field.number);
    if (this.field.input.value !== text) {
      const end = this.field.input.value.length;
      this.field.input.setSelectionRange(end, end);
    }
  }
}
