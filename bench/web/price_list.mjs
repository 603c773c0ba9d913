// SPDX-License-Identifier: MIT
// make bench-web, price lists: a generated list of 2 000 000 prices (0,01
// to 10 000 000 with 0 to 4 decimals) converted by the page, chosen with its
// button and converted at "Previesť" (with the totals, as the page always
// converts), and by the native brevina-convert, without options and with
// --total, in turn, five times each; the medians of the wall times give the
// rates. The page's result is first downloaded once and compared with the
// native output: a path that gives other bytes is not timed.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, openSync, readFileSync, rmSync, writeFileSync, closeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, pageUrl, saveDownload } from '../../tests/web/page_session.mjs';

const lines = 2_000_000;
const rounds = 5;
// Of the native rate for the same work: the page always converts with the
// totals, so its target is against the native --total; the native run
// without options is shown beside it.
const minimumShare = 0.5;
const here = fileURLToPath(new URL('.', import.meta.url));
const nativeConverter = process.env.BREVINA_CONVERT ?? resolve(here, '../../build/cli/brevina-convert');

// Deterministic prices, as a price list has them.
function generatedList() {
  let state = 12345;
  const next = () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state;
  };
  const prices = new Array(lines);
  for (let i = 0; i < lines; i++) {
    const decimals = next() % 5;
    const cents = 1 + (next() % 1000000000);
    const value = (cents / 100).toFixed(decimals).replace('.', ',');
    prices[i] = value;
  }
  return `${prices.join('\n')}\n`;
}

// The native program's time, with `programArguments`: none, or the
// --total the page always converts with (its standard error, the totals,
// discarded).
function timeNative(listFile, programArguments) {
  const input = openSync(listFile, 'r');
  const start = process.hrtime.bigint();
  const run = spawnSync(nativeConverter, programArguments, { stdio: [input, 'ignore', programArguments.length ? 'ignore' : 'inherit'] });
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  closeSync(input);
  if (run.status !== 0) throw new Error(`brevina-convert exited with ${run.status}`);
  return seconds;
}

async function convertInPage(tab, listFile) {
  await tab.goto(pageUrl);
  await tab.waitForFunction(() => document.readyState === 'complete');
  const chooser = await tab.$('#priceFile');
  await chooser.uploadFile(listFile);
  // Timed from "Previesť": choosing the list only shows it.
  await tab.waitForSelector('#priceLists[data-run="chosen"]');
  const start = process.hrtime.bigint();
  await tab.click('#priceConvert');
  const link = await tab.waitForSelector('#priceDownload', { timeout: 600000 });
  return { seconds: Number(process.hrtime.bigint() - start) / 1e9, link };
}

function median(values) {
  return [...values].sort((a, b) => a - b)[(values.length - 1) / 2];
}

const folder = mkdtempSync(join(tmpdir(), 'brevina-bench-'));
const listFile = join(folder, 'cennik.txt');
writeFileSync(listFile, generatedList());
const browser = await launchBrowser();
try {
  const tab = await browser.newPage();
  const first = await convertInPage(tab, listFile);
  const expected = execFileSync(nativeConverter, [], { input: readFileSync(listFile), maxBuffer: 1 << 30 });
  if (!(await saveDownload(tab, first.link, folder)).equals(expected)) {
    throw new Error('the page converts the list to other bytes than brevina-convert: not timed');
  }
  const times = { page: [], native: [], nativeTotal: [] };
  for (let round = 0; round < rounds; round++) {
    times.page.push((await convertInPage(tab, listFile)).seconds);
    times.native.push(timeNative(listFile, []));
    times.nativeTotal.push(timeNative(listFile, ['--total']));
  }
  const rate = (seconds) => lines / median(seconds) / 1e6;
  const pageRate = rate(times.page);
  console.log(`Price list of ${lines} lines, medians of ${rounds} runs each, interleaved`);
  console.log('| measurement | Brevina page | reference | ratio | target | holds |');
  console.log('|---|---|---|---|---|---|');
  for (const [reference, seconds, judged] of [['native brevina-convert --total', times.nativeTotal, true],
    ['native brevina-convert', times.native, false]]) {
    const share = pageRate / rate(seconds);
    const [target, holds] = judged ? [`>= ${minimumShare}x`, share >= minimumShare ? 'yes' : 'NO'] : ['-', '-'];
    console.log(`| price list, ${lines} lines | ${pageRate.toFixed(2)} M lines/s | ${reference} ` +
      `${rate(seconds).toFixed(2)} M lines/s | ${share.toFixed(2)}x | ${target} | ${holds} |`);
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
