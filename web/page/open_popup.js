// SPDX-License-Identifier: MIT
// The one popup of the page that is open (the rounding menu or the about
// panel): opening one closes the other, so that nothing stays open under
// another; Escape closes the one that is open, and so does a click or tap
// anywhere outside it and its button. A press that opens the other popup
// leaves the closing to that popup's opening: closed at the press, the
// about panel would shorten the page and scroll it back, and the press
// would end (its click, its context menu) on whatever then lay under it.
class OpenPopup {
  constructor() {
    this.current = null;
    this.popups = [];
    document.addEventListener('pointerdown', (event) => {
      if (!this.current || this.current.contains(event.target)) return;
      if (!this.popups.some((popup) => popup.opensOn(event))) this.current.close();
    });
  }

  // `popup` has contains(node), opensOn(pointerdown event) and close(); it
  // calls opened() when it opens and closed() when it closes.
  add(popup) {
    this.popups.push(popup);
  }

  opened(popup) {
    if (this.current && this.current !== popup) this.current.close();
    this.current = popup;
  }

  closed(popup) {
    if (this.current === popup) this.current = null;
  }

  // Escape pressed anywhere: true when it closed a popup.
  escape() {
    if (!this.current) return false;
    this.current.close();
    return true;
  }
}
