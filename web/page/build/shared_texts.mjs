// SPDX-License-Identifier: MIT
// The texts the desktop windows show too (assets/shared_texts.json), filled
// as the windows' build fills them: {{downloadPage}} with the file's own
// downloadPage, then {{homePage}} with `texts`' homePage if it has one.
// Shared by the page's build and the tests that load the page's scripts.
import { readFileSync } from 'node:fs';

export function readSharedTexts(file, texts) {
  let text = readFileSync(file, 'utf8');
  text = text.replaceAll('{{downloadPage}}', JSON.parse(text).downloadPage);
  if (texts.has('homePage')) text = text.replaceAll('{{homePage}}', texts.get('homePage'));
  return JSON.parse(text);
}
