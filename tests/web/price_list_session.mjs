// SPDX-License-Identifier: MIT
// What the price-list tests share: a list dropped on the page's panel and
// converted, what the panel then shows, and the native brevina-convert run
// on the same bytes with the same options.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { saveDownload } from './page_session.mjs';

const here = new URL('.', import.meta.url).pathname;
export const nativeConverter = process.env.BREVINA_CONVERT ?? resolve(here, '../../build/cli/brevina-convert');

// The native program's output, messages and exit status.
export function nativeRun(programArguments, input) {
  // Messages in English, which nativeProblems reads.
  const env = { ...process.env, LC_ALL: 'C.UTF-8', LANGUAGE: '' };
  const run = spawnSync(nativeConverter, programArguments, { input, maxBuffer: 1 << 30, env });
  if (run.error) throw run.error;
  return { output: run.stdout, messages: run.stderr.toString(), status: run.status };
}

export function nativeOutput(programArguments, input) {
  return nativeRun(programArguments, input).output;
}

// Drops a file of `bytes` named `fileName` on the panel; resolves once the
// panel shows it, ready to convert (after what the page proposes from it,
// so that the form set afterwards is the form converted). A file dragged
// from the file manager is beyond what puppeteer can make in both browsers,
// so the page gets the drop event such a drag ends with; choosing a file
// with the panel's button is tested as a person does it.
export async function chooseList(page, fileName, bytes) {
  await page.evaluate((name, base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([data], name));
    const panel = document.getElementById('priceLists');
    panel.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, fileName, bytes.toString('base64'));
  await page.waitForSelector('#priceLists[data-run="chosen"]');
}

// Taps "Previesť" and waits for the end of the conversion; resolves to the
// download link, or null when the panel offers none.
export async function convertList(page) {
  await page.click('#priceConvert');
  await page.waitForSelector('#priceLists:is([data-run="done"], [data-run="refused"])', { timeout: 120000 });
  return page.$('#priceDownload');
}

// A list dropped and converted with the form as it stands.
export async function drop(page, fileName, bytes) {
  await chooseList(page, fileName, bytes);
  return convertList(page);
}

// What the panel shows after a run: the sentence, the download's name, the
// totals as "term: value", the remedies' buttons, the problems' table (its
// caption and its rows' cells) and the line on the problems beyond it.
export function shownResult(page) {
  return page.$eval('#priceLists', (panel) => {
    const texts = (selector) => [...panel.querySelectorAll(selector)].map((node) => node.textContent);
    return {
      sentence: panel.querySelector('#priceStatus').textContent,
      name: panel.querySelector('#priceDownload')?.download ?? null,
      totals: [...panel.querySelectorAll('#priceTotals div')].map((row) => `${row.children[0].textContent}: ${row.children[1].textContent}`),
      remedies: texts('.price-remedy'),
      caption: panel.querySelector('#priceProblems caption')?.textContent ?? null,
      rows: [...panel.querySelectorAll('#priceProblems tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
      beyond: panel.querySelector('#priceProblemsBeyond')?.textContent ?? null,
    };
  });
}

// The rows the native program's messages name, and its count of records
// not converted: for lists whose records are one line each, where the
// file's line is the row.
export function nativeProblems(messages) {
  // A record by its row, an amount of plain lines by its line.
  const rows = [...messages.matchAll(/^brevina-convert: (?:row|line) (\d+)/gm)].map((match) => match[1]);
  const count = /(\d+) of \d+ \w+ (?:was|were) not converted/.exec(messages);
  return { rows, notConverted: count ? Number(count[1]) : 0 };
}

// The bytes a click on the download link saves (Chromium only: see
// saveDownload), in a folder of their own that is removed afterwards.
export async function downloadedBytes(page, link) {
  const folder = mkdtempSync(join(tmpdir(), 'brevina-page-'));
  try {
    return await saveDownload(page, link, folder);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
