// SPDX-License-Identifier: MIT
// What the page's scripts are given when the page runs, for the scripts
// loaded into node: `sharedTexts` as the page's build fills it from
// assets/shared_texts.json (by the build's own reader), and the core's
// precisions as core_bridge.js gives them.
import { readSharedTexts } from '../../../web/page/build/shared_texts.mjs';

// The build setting BREVINA_HOME_PAGE's default (cmake/BrevinaSettings.cmake).
const homePage = 'www.example.com';

export const sharedTexts = readSharedTexts(new URL('../../../assets/shared_texts.json', import.meta.url),
  new Map([['homePage', homePage]]));

// The core's precisions in the order of the rounding menu (core/amount_text/precision.h).
export const precisions = [
  { decimals: 2, places: '2 desatinné miesta' },
  { decimals: 3, places: '3 desatinné miesta' },
  { decimals: 4, places: '4 desatinné miesta' },
];
