// SPDX-License-Identifier: MIT
// The texts both editions show (assets/shared_texts.json) as the page's
// build steps read them: {{downloadPage}} becomes the file's own
// downloadPage and {{homePage}} the build's home page, as the windows'
// header has them (cmake/BrevinaSharedTexts.cmake). Without a home page,
// {{homePage}} stays as it is.
import { readFileSync } from 'node:fs';

export function readSharedTexts(file, homePage) {
  let text = readFileSync(file, 'utf8');
  text = text.replaceAll('{{downloadPage}}', JSON.parse(text).downloadPage);
  if (homePage !== undefined) text = text.replaceAll('{{homePage}}', homePage);
  return JSON.parse(text);
}
