// SPDX-License-Identifier: MIT
// The short notice under the fields that says why an edit was refused. It
// is a live region of its own (role status), so a screen reader reads it
// politely, and it goes at the next edit that is let in.
class EditNotice {
  constructor(region) {
    this.region = region;
  }

  show(text) {
    this.region.textContent = text;
  }

  hide() {
    this.region.textContent = '';
  }
}
