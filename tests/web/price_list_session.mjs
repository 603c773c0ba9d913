// SPDX-License-Identifier: MIT
// What the price-list tests share: a list dropped on the page's panel, and
// the native brevina-convert run on the same bytes with the same options.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { saveDownload } from './page_session.mjs';

const here = new URL('.', import.meta.url).pathname;
export const nativeConverter = process.env.BREVINA_CONVERT ?? resolve(here, '../../build/cli/brevina-convert');

// The native program's output, messages and exit status.
export function nativeRun(programArguments, input) {
  const run = spawnSync(nativeConverter, programArguments, { input, maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  return { output: run.stdout, messages: run.stderr.toString(), status: run.status };
}

export function nativeOutput(programArguments, input) {
  return nativeRun(programArguments, input).output;
}

// Drops a file of `bytes` named `fileName` on the panel; resolves to the
// download link once the list is converted. A file dragged from the file
// manager is beyond what puppeteer can make in both browsers, so the page
// gets the drop event such a drag ends with; choosing a file with the
// panel's button is tested as a person does it.
export async function drop(page, fileName, bytes) {
  await page.evaluate((name, base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([data], name));
    const panel = document.getElementById('priceLists');
    panel.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, fileName, bytes.toString('base64'));
  return page.waitForSelector('#priceDownload');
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
