// SPDX-License-Identifier: MIT
// The about panel frmAbout, shown by the about button below the window: the
// desktop's about texts, a close button (Image1) and the download link
// (Image2), which closes the panel once it has opened its page. Escape or a
// click outside close it too (the page's one open popup, `popups`, which
// also closes it when the rounding menu opens); closing gives the focus
// back to the window's field.
class AboutPanel {
  constructor(panel, button, focus, popups) {
    this.panel = panel;
    this.button = button;
    this.focus = focus;
    this.popups = popups;
    popups.add(this);
    button.addEventListener('click', () => this.show());
    panel.querySelector('#Image1').addEventListener('click', () => this.hide());
    // The link opens its page itself; the panel closes once it has.
    panel.querySelector('#Image2').addEventListener('click', () => setTimeout(() => this.hide()));
  }

  isShown() {
    return !this.panel.hidden;
  }

  contains(node) {
    return this.panel.contains(node) || this.button.contains(node);
  }

  // Only a press of the main button opens the panel, with its click.
  opensOn(event) {
    return this.button.contains(event.target) && event.button === 0;
  }

  close() {
    this.hide();
  }

  // Shows the panel with the focus on its close button, in view; shown
  // already, it only takes the focus and comes into view.
  show() {
    this.popups.opened(this);
    this.panel.hidden = false;
    this.button.setAttribute('aria-expanded', 'true');
    this.panel.querySelector('#Image1').focus({ preventScroll: true });
    this.panel.scrollIntoView({ block: 'nearest' });
  }

  hide() {
    if (!this.isShown()) return;
    this.panel.hidden = true;
    this.popups.closed(this);
    this.button.setAttribute('aria-expanded', 'false');
    this.focus.returnToField(this.button);
  }
}
