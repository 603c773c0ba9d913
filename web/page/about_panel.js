// SPDX-License-Identifier: MIT
// The about panel frmAbout, shown by the about button below the window. Its
// top picture (Image2) opens the download page and closes the panel, a click
// on the rest (Image1) closes it, and so does Escape; closing gives the
// focus back to the window's field.
class AboutPanel {
  constructor(panel, button, focus) {
    this.panel = panel;
    this.button = button;
    this.focus = focus;
    button.addEventListener('click', () => this.show());
    panel.querySelector('#Image1').addEventListener('click', () => this.hide());
    // The link opens its page itself; the panel closes once it has.
    panel.querySelector('#Image2').addEventListener('click', () => setTimeout(() => this.hide()));
    panel.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      this.hide();
    });
  }

  isShown() {
    return !this.panel.hidden;
  }

  // Shows the panel with the focus on it; shown already, it only takes the
  // focus and comes into view.
  show() {
    this.panel.hidden = false;
    this.button.setAttribute('aria-expanded', 'true');
    const close = this.panel.querySelector('#Image1');
    close.focus({ preventScroll: true });
    this.panel.scrollIntoView({ block: 'nearest' });
  }

  hide() {
    if (!this.isShown()) return;
    this.panel.hidden = true;
    this.button.setAttribute('aria-expanded', 'false');
    this.focus.returnToField(this.button);
  }
}
