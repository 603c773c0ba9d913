// SPDX-License-Identifier: MIT
// One amount field of the calculator as an <input>: what the core needs of
// it (brevina::AmountField) and the user's edits handed to the core's
// handlers.
//
// The browser edits the text and keeps caret and selection in its UTF-16
// positions. The core never reads a position; its one rule about them is
// that a write that changes the text puts the caret at the start, which is
// position 0 in the browser's count and in the core's (UTF-8) alike. A typed
// character that the key-press handler replaces is inserted where the
// browser would have put it, so the caret ends after it in the browser's
// count, whatever the width of the characters before it.
class AmountField {
  // `number` is the field's number in the core: 0 crowns, 1 euros.
  constructor(input, number, focus) {
    this.input = input;
    this.number = number;
    this.focus = focus;
  }

  // Binds the user's edits to the core's handlers.
  bind(core) {
    this.core = core;
    this.input.addEventListener('beforeinput', (event) => this.beforeInput(event));
    this.input.addEventListener('input', (event) => this.afterInput(event));
    this.input.addEventListener('compositionend', () => this.changed());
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

  focused() {
    return this.focus.fieldOfWindow() === this;
  }

  // A typed text passes the key-press handler before it is inserted; pasted
  // and dropped text does not.
  beforeInput(event) {
    if (event.inputType !== 'insertText' || event.isComposing || !event.data) return;
    const handled = this.core.keyPressed(this.number, event.data);
    if (handled === event.data) return;
    event.preventDefault();
    // As typed, so that the browser keeps its undo step and its length limit;
    // the input event that follows runs the change handler.
    if (!document.execCommand('insertText', false, handled)) this.insertByHand(handled);
  }

  insertByHand(text) {
    const { selectionStart, selectionEnd, value, maxLength } = this.input;
    const room = maxLength - (value.length - (selectionEnd - selectionStart));
    if (room < text.length) return;
    this.input.setRangeText(text, selectionStart, selectionEnd, 'end');
    this.changed();
  }

  afterInput(event) {
    if (event.isComposing) return;
    this.dropHalfCharacter();
    this.changed();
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

  changed() {
    this.core.changed(this.number);
  }
}

function isHighSurrogate(code) {
  return code >= 0xd800 && code <= 0xdbff;
}

function isLowSurrogate(code) {
  return code >= 0xdc00 && code <= 0xdfff;
}
