// SPDX-License-Identifier: MIT
// The pictures of the page in docs/screenshots/, taken in headless Chromium
// at the five sizes the page is laid out for, each with an amount typed,
// and on the 360-pixel phone also with the menu and with the about panel;
// and the price-list panel after a list with problems, on that phone and
// on the 1366-pixel desktop:
//   node screenshots.mjs [FOLDER]
// (BREVINA_PAGE names the page, as for the tests.)
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launchBrowser, openPage } from './page_session.mjs';
import { chooseList, convertList } from './price_list_session.mjs';
import { screens } from './screen_sizes.mjs';

const here = new URL('.', import.meta.url).pathname;
const folder = resolve(process.argv[2] ?? join(here, '../../docs/screenshots'));
mkdirSync(folder, { recursive: true });
// A list as an office keeps it: a title row, a name over two lines, an
// amount with a thousands point, one with a typing error, an empty price.
const listWithProblems = Buffer.from('Tovar;Cena s DPH\n"Chlieb\ntmavý";29,90\nMaslo;1.000\nSyr;12,5O\nVíno;\n' +
  'Káva;1 234,50 Sk\n');

async function panelWithProblems(browser, viewport, file) {
  const { page } = await openPage(browser, { viewport });
  await chooseList(page, 'cennik.csv', listWithProblems);
  await page.$eval('#priceColumn', (control) => { control.value = '2'; });
  await page.$eval('#priceHeader', (control) => { control.checked = true; });
  await convertList(page);
  await (await page.$('#priceLists')).screenshot({ path: file });
  console.log(file);
  await page.close();
}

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
    if (name === 'phone-360x740' || name === 'desktop-1366x768') {
      await panelWithProblems(browser, viewport, join(folder, `web-${name}-price-list.png`));
    }
  }
} finally {
  await browser.close();
}
