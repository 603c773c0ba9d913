// SPDX-License-Identifier: MIT
// What the page does not meet yet, in one place: the axe-core rules it
// still violates and the Lighthouse scores it still falls short of, each
// with the reason. The audits report these and fail on anything else, and
// say when an entry no longer occurs: then take it out, so that it cannot
// come back unnoticed.

// Rule id, and why the page still breaks it.
export const knownAxeViolations = new Map([
  ['target-size', 'the spanner and "?" buttons, 16 × 16 design pixels side by side, at most sizes too small'],
  ['color-contrast', 'the highlighted menu item is white on #0099ff, 2.99:1'],
]);

