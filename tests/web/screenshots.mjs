// SPDX-License-Identifier: MIT
// The pictures of the page in docs/screenshots/, taken in headless Chromium
// at the five sizes the page is laid out for, each with an amount typed,
// and on the 360-pixel phone also with the menu and with the about panel:
//   node screenshots.mjs [FOLDER]
// (BREVINA_PAGE names the page, as for the tests.)
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launchBrowser, openPage } from './page_session.mjs';
import { screens } from './screen_sizes.mjs';

const here = new URL('.', import.meta.url).pathname;
const folder = resolve(process.argv[2] ?? join(here, '../../docs/screenshots'));
mkdirSync(folder, { recursive: true });
const browser = await launchBrowser();
try {
  for (const { name, viewport } of screens) {
    const { page } = await openPage(browser, { viewport });
    await page.keyboard.type('1234.5');
    // The caret blinks; the picture is taken without it.
    await page.$eval('#edtSK', (input) => input.blur());
    const file = join(folder, `web-${name}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    if (name === 'phone-360x740') {
      await page.tap('#imgOptions');
      await page.screenshot({ path: join(folder, `web-${name}-menu.png`) });
      await page.tap('#imgAbout');
      await page.screenshot({ path: join(folder, `web-${name}-about.png`) });
    }
    await page.close();
  }
} finally {
  await browser.close();
}
