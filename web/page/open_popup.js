// SPDX-License-Identifier: MIT
// The one popup of the page that is open (the rounding menu or the about
// panel): opening one closes the other, so that nothing stays open under
// another; Escape closes the one that is open, and so does a click or tap
// anywhere outside it and its button.
class OpenPopup {
  constructor() {
    this.current = null;
    document.addEventListener('pointerdown', (event) => {
      if (this.current && !this.current.contains(event.target)) this.current.close();
    });
  }

  // `popup` has contains(node) and close(); it calls closed() when it closes.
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
