// SPDX-License-Identifier: MIT
// The page stays small enough for a slow phone line: the single file and
// the installable page at most page_budget.mjs's 400 KiB each (make
// bench-web reports the same limit beside the page's time to start).
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { pageUrl } from './page_session.mjs';
import { appFolder } from './static_server.mjs';
import { maximumPageBytes } from './page_budget.mjs';

it('keeps each page at most 400 KiB', (t) => {
  for (const file of [fileURLToPath(pageUrl), join(appFolder, 'index.html')]) {
    const bytes = statSync(file).size;
    t.diagnostic(`${file}: ${(bytes / 1024).toFixed(1)} KiB`);
    assert.ok(bytes <= maximumPageBytes, `${file} is ${bytes} bytes, over ${maximumPageBytes}`);
  }
});
