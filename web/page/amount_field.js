// SPDX-License-Identifier: MIT
// One amount field of the calculator as an <input>: what the core needs of
// it (brevina::AmountField), and the browser's edit events handed to the
// page's rules for edits (amount_edits.js), which run the core's handlers.
//
// The browser edits the text and keeps caret and selection in its UTF-16
// positions. The core never reads a position; its one rule about them is
// that a write that changes the text puts the caret at the start, which is
// position 0 in the browser's count and in the core's (UTF-8) alike.
class AmountField {
  // `number` is the field's number in the core: 0 crowns, 1 euros.
  constructor(input, number, focus) {
    this.input = input;
    this.number = number;
    this.focus = focus;
  }

  // Binds the browser's edits to the rules in `edits` (an AmountEdits).
  bind(edits) {
    this.edits = edits;
    this.input.addEventListener('beforeinput', (event) => edits.beforeInput(event));
    this.input.addEventListener('input', (event) => this.afterInput(event));
    this.input.addEventListener('compositionstart', () => edits.keepState());
    this.input.addEventListener('compositionend', () => edits.edited());
  }

  text() {
    return this.input.value;
  }

  // An equal text does nothing at all; another replaces the whole text and
  // puts the caret at the start. The core runs the change handler itself
  // when this returns true.
  write(text) {
    if (text === this.input.value) return false;
    this.input.value = text;
    this.input.setSelectionRange(0, 0);
    return true;
  }

  // A field holding a lone sign is an amount being typed, which a change of
  // precision leaves as it is: to the core's rounding choices, which convert
  // the focused field again, it is not the focused field.
  focused() {
    return this.focus.fieldOfWindow() === this && !isLoneSign(this.input.value);
  }

  // Inserts `text` over the selection as if typed, so that the browser keeps
  // its undo step and its length limit; the input event that follows runs the
  // rules.
  insert(text) {
    if (document.execCommand('insertText', false, text)) return;
    const { selectionStart, selectionEnd, value, maxLength } = this.input;
    const room = maxLength - (value.length - (selectionEnd - selectionStart));
    if (room < text.length) return;
    this.input.setRangeText(text, selectionStart, selectionEnd, 'end');
    this.edits.edited();
  }

  afterInput(event) {
    if (event.isComposing) return;
    this.dropHalfCharacter();
    this.edits.edited();
  }

  // A text cut at the length limit may end in the first half of a character
  // beyond the Basic Multilingual Plane; that half is no character and is
  // dropped, as the desktop fields drop it.
  dropHalfCharacter() {
    const { value, selectionStart } = this.input;
    const before = selectionStart - 1;
    if (before < 0 || !isHighSurrogate(value.charCodeAt(before))) return;
    if (before + 1 < value.length && isLowSurrogate(value.charCodeAt(before + 1))) return;
    this.input.value = value.slice(0, before) + value.slice(before + 1);
    this.input.setSelectionRange(before, before);
  }
}
