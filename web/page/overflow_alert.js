// SPDX-License-Identifier: MIT
// An error of the conversion (the overflow message) in an alert region of
// the page, where the desktop opens a message box. It is shown once the
// running handlers have all returned, so it never interrupts a conversion,
// and stays until its OK button or the next edit.
class OverflowAlert {
  constructor(region, focus) {
    this.region = region;
    this.focus = focus;
  }

  showWhenIdle(message) {
    queueMicrotask(() => this.show(message));
  }

  show(message) {
    const text = document.createElement('span');
    text.textContent = message;
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => {
      this.hide();
      this.focus.returnToField(ok);
    });
    this.region.replaceChildren(text, ok);
  }

  hide() {
    this.region.replaceChildren();
  }
}
