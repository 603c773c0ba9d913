// SPDX-License-Identifier: MIT
// What the page does not meet yet, in one place: the axe-core rules it
// still violates and the Lighthouse scores it still falls short of, each
// with the reason. The audits report these and fail on anything else, and
// say when an entry no longer occurs: then take it out, so that it cannot
// come back unnoticed.

// Rule id, and why the page still breaks it.
export const knownAxeViolations = new Map([]);

// Lighthouse category, the lowest score it may have today (0 to 1), and
// why it falls short of its target. The floor is a little under today's
// score: the performance score counts the main thread's time, which a busy
// machine stretches.
export const knownLighthouseShortfalls = new Map([]);
