// SPDX-License-Identifier: MIT
// Which amount field the window's focus is in. On the desktop the picture
// buttons and the menu never take the focus; here they do, for the keyboard,
// so the window's field is the one last entered: the rounding menu converts
// it again, and its exit handler runs only when the other field is entered,
// before anything happens there.
class WindowFocus {
  constructor() {
    this.field = null;
    this.onExit = () => {};
  }

  track(fields, onExit) {
    this.onExit = onExit;
    for (const field of fields) {
      field.input.addEventListener('focusin', () => this.enter(field));
    }
  }

  enter(field) {
    const left = this.field;
    this.field = field;
    if (left && left !== field) this.onExit(left);
  }

  fieldOfWindow() {
    return this.field;
  }

  // Gives the focus back to the window's field, if there is one.
  returnToField(otherwise) {
    (this.field ? this.field.input : otherwise).focus();
  }
}
