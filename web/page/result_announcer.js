// SPDX-License-Identifier: MIT
// Tells a screen reader each result ("3,32 €") in a polite live region: the
// text of the field the user is not in, after each edit of the other and
// each change of precision. A result equal to the last one told, or empty,
// is not told again.
class ResultAnnouncer {
  constructor(region, fields, focus) {
    this.region = region;
    this.fields = fields;
    this.focus = focus;
    // After the field's own handler, which converted.
    for (const field of fields) field.input.addEventListener('input', () => this.announce());
  }

  announce() {
    const edited = this.focus.fieldOfWindow();
    const result = this.fields.find((field) => field !== edited);
    if (!edited || !result) return;
    const text = result.text();
    if (text === '' || text === this.region.textContent) return;
    this.region.textContent = text;
  }
}
