// SPDX-License-Identifier: MIT
// The page under axe-core with the WCAG 2.2 A and AA rules and target-size,
// at the five screen sizes and at 200 % zoom, in each state a user sees:
// at the start, with a result, with the rounding menu open, with the about
// panel open, with the price-list form showing a proposal, and with a price
// list's problems, a field refused and the progress. A violation of a rule
// that known_shortfalls.mjs does not list fails; the listed ones are
// reported, each with where it occurs.
import { after, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createRequire } from 'node:module';
import { browserForFile, onPage } from './page_session.mjs';
import { knownAxeViolations } from './known_shortfalls.mjs';

const session = browserForFile();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export const screens = [
  { name: '320 × 568', viewport: { width: 320, height: 568 } },
  { name: '360 × 740', viewport: { width: 360, height: 740 } },
  { name: '768 × 1024', viewport: { width: 768, height: 1024 } },
  { name: '1366 × 768', viewport: { width: 1366, height: 768 } },
  { name: '1920 × 1080', viewport: { width: 1920, height: 1080 } },
  // A 1366 × 768 desktop zoomed to 200 %: half the CSS pixels, each two
  // device pixels wide.
  { name: '1366 × 768 at 200 %', viewport: { width: 683, height: 384, deviceScaleFactor: 2 } },
];

// A list with ";", a header and its price in column 3, chosen with the
// panel's button: the form then shows what the page proposes, with notes.
const proposedList = join(mkdtempSync(join(tmpdir(), 'brevina-page-')), 'cennik.csv');
writeFileSync(proposedList, 'Kód;Názov;Cena\n1;Syr;12,50\n2;Mlieko;0,90\n');
after(() => rmSync(dirname(proposedList), { recursive: true, force: true }));

async function proposeFromList(page) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#priceChoose')]);
  await chooser.accept([proposedList]);
  await page.waitForSelector('#priceLists[data-run="chosen"] .proposed-note');
}

// A price list with problems of each kind the form has a remedy for, a
// field refused, and the totals.
const listWithProblems = 'Tovar;Cena\n"Chlieb\ntmavý";29,90\nMaslo;1.000\nSyr;x\n';

async function chooseListOfText(page, name, text) {
  await page.evaluate((fileName, content) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([content], fileName));
    const panel = document.getElementById('priceLists');
    panel.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, name, text);
  await page.waitForSelector('#priceLists[data-run="chosen"]');
}

async function convertWithColumn(page, column) {
  await page.$eval('#priceColumn', (control, value) => { control.value = value; }, column);
  await page.click('#priceConvert');
  await page.waitForSelector('#priceLists:is([data-run="done"], [data-run="refused"])');
}

// Each state is reached from the page as it starts, as a user reaches it.
const states = [
  { name: 'start', reach: async () => {} },
  { name: 'a result', reach: (page) => page.keyboard.type('1000') },
  { name: 'the menu open', reach: (page) => page.click('#imgOptions') },
  { name: 'the about panel open', reach: (page) => page.click('#imgAbout') },
  { name: 'the form with a proposal', reach: proposeFromList },
  { name: 'a price list with a table of problems', reach: async (page) => {
    await chooseListOfText(page, 'cennik.csv', listWithProblems);
    await convertWithColumn(page, '2');
  } },
  { name: 'a price list\'s column refused', reach: async (page) => {
    await chooseListOfText(page, 'cennik.csv', listWithProblems);
    await convertWithColumn(page, '9');
  } },
  // The worker never gets the list: the progress stays as it starts.
  { name: 'a price list converting', reach: async (page) => {
    await chooseListOfText(page, 'cennik.csv', listWithProblems);
    await page.evaluate(() => {
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function hold(message) {
        if (!message.file) post.call(this, message);
      };
    });
    await page.click('#priceConvert');
  } },
];

const axeOptions = {
  runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'] },
  rules: { 'target-size': { enabled: true } },
  resultTypes: ['violations'],
};

async function violationsIn(page) {
  // Evaluated through the browser's protocol, which the page's policy
  // against scripts from elsewhere does not stop.
  await page.evaluate(axeSource);
  return page.evaluate(async (options) => {
    const results = await window.axe.run(document, options);
    return results.violations.map((violation) => ({
      rule: violation.id,
      impact: violation.impact,
      targets: violation.nodes.map((node) => node.target.join(' ')),
    }));
  }, axeOptions);
}

describe('axe-core: WCAG 2.2 A and AA, target-size', () => {
  const rulesFound = new Set();
  let screensAudited = 0;
  for (const screen of screens) {
    it(`at ${screen.name}`, async (t) => {
      const found = [];
      for (const state of states) {
        await onPage(session.browser, async (page) => {
          await state.reach(page);
          for (const violation of await violationsIn(page)) found.push({ ...violation, state: state.name });
        }, { viewport: screen.viewport });
      }
      screensAudited += 1;
      for (const { rule, impact, state, targets } of found) {
        rulesFound.add(rule);
        const known = knownAxeViolations.has(rule) ? 'known' : 'NEW';
        t.diagnostic(`${known} ${rule} (${impact}), ${state}: ${targets.join(', ')}`);
      }
      const unknown = found.filter(({ rule }) => !knownAxeViolations.has(rule));
      assert.deepEqual(unknown.map(({ rule, state, targets }) => `${rule}, ${state}: ${targets.join(', ')}`), []);
    });
  }

  it('lists as known only violations that still occur', (t) => {
    if (screensAudited < screens.length) return t.skip('only some of the screens were audited');
    const fixed = [...knownAxeViolations.keys()].filter((rule) => !rulesFound.has(rule));
    assert.deepEqual(fixed, [], 'fixed: take these out of knownAxeViolations in known_shortfalls.mjs');
  });
});
