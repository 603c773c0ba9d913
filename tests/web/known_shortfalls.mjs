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

// Lighthouse category, the lowest score it may have today (0 to 1), and
// why it falls short of its target. The floor is a little under today's
// score: the performance score counts the main thread's time, which a busy
// machine stretches.
export const knownLighthouseShortfalls = new Map([
  ['performance', { floor: 0.9, today: 0.92,
    reason: 'the page is one file of 380 KB with the core and the pictures inlined: its first paint waits for all of it (2.6 s on a slow 4G line)' }],
]);
