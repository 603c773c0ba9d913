// SPDX-License-Identifier: MIT
// make bench-web: the page's time from navigation to the first conversion
// possible (its 'brevina-ready' mark: the fields bound to the compiled core)
// beside a bare page with two inputs that divide by 30.126 in JavaScript,
// ready when its script has run. Loads alternate between the two in one
// headless Chromium, 21 of each, so that the machine's drift falls on both;
// the medians are compared. The page's size is checked too.
import { statSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchBrowser, pageUrl } from '../../tests/web/page_session.mjs';
import { maximumPageBytes as maximumBytes } from '../../tests/web/page_budget.mjs';

const loads = 21;
const maximumRatio = 1.5;
const barePageUrl = pathToFileURL(fileURLToPath(new URL('bare_page.html', import.meta.url))).href;

async function timeToReady(tab, url) {
  await tab.goto(url);
  await tab.waitForSelector('body[data-state="ready"]');
  return tab.evaluate(() => performance.getEntriesByName('brevina-ready')[0].startTime);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[(sorted.length - 1) / 2];
}

const browser = await launchBrowser();
const tab = await browser.newPage();
// One load of each first, unmeasured, so that neither pays for the
// browser's own start.
await timeToReady(tab, pageUrl);
await timeToReady(tab, barePageUrl);
const times = { page: [], bare: [] };
for (let round = 0; round < loads; round++) {
  times.page.push(await timeToReady(tab, pageUrl));
  times.bare.push(await timeToReady(tab, barePageUrl));
}
await browser.close();

const page = median(times.page);
const bare = median(times.bare);
const bytes = statSync(fileURLToPath(pageUrl)).size;
const rows = [
  ['navigation to first conversion', `${page.toFixed(1)} ms`, `bare page ${bare.toFixed(1)} ms`,
    `${(page / bare).toFixed(2)}x`, `<= ${maximumRatio}x`, page <= maximumRatio * bare],
  ['size of brevina.html', `${(bytes / 1024).toFixed(1)} KiB`, '-', '-', `<= ${maximumBytes / 1024} KiB`,
    bytes <= maximumBytes],
];
console.log(`Medians of ${loads} loads each, interleaved, headless Chromium`);
console.log('| measurement | Brevina page | reference | ratio | target | holds |');
console.log('|---|---|---|---|---|---|');
for (const [name, value, reference, ratio, target, holds] of rows) {
  console.log(`| ${name} | ${value} | ${reference} | ${ratio} | ${target} | ${holds ? 'yes' : 'NO'} |`);
}
