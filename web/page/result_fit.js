// SPDX-License-Identifier: MIT
// The whole amount in its field: a text wider than the field shrinks, down
// to a third of the field's size, until it fits; what is longer still
// fades out at the edge where it goes on, as on the desktop, until the
// field has the focus and its text can be scrolled. The value itself, which
// a screen reader reads, is never cut. update() runs when the field's size
// or focus changes, and first when the browser lays the field out for its
// first frame; the page runs it after every change of either field.
const smallestFit = 1 / 3;

// One canvas measures the texts of both fields, made when the first text is
// measured rather than while the page starts.
let textMeasure = null;

function measuredWidth(text, font) {
  textMeasure ??= document.createElement('canvas').getContext('2d');
  textMeasure.font = font;
  return textMeasure.measureText(text).width;
}

// The factor of the font size that makes a text `needed` wide fit `room`.
function fitFactor(needed, room) {
  if (needed <= room) return 1;
  return Math.max(smallestFit, room / needed);
}

class ResultFit {
  constructor(input) {
    this.input = input;
    input.addEventListener('focus', () => this.update());
    input.addEventListener('blur', () => this.update());
    new ResizeObserver(() => this.update()).observe(input);
  }

  update() {
    const style = getComputedStyle(this.input);
    const room = this.input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const fullSize = parseFloat(style.fontSize) / Number(this.input.style.getPropertyValue('--fit') || 1);
    // A pixel of room is kept for the caret.
    const needed = measuredWidth(this.input.value || this.input.placeholder, `${fullSize}px ${style.fontFamily}`) + 1;
    const factor = fitFactor(needed, room);
    this.input.style.setProperty('--fit', String(factor));
    // Beyond the room even at the smallest size; a text shrunk to its room
    // exactly is not, whatever the rounding of room / needed.
    const goesOn = needed * smallestFit > room && document.activeElement !== this.input;
    this.input.classList.toggle('goes-on-right', goesOn);
  }
}
