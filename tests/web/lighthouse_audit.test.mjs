// SPDX-License-Identifier: MIT
// The installable page (build-web/app/) served from localhost under
// Lighthouse in Debian's chromium, as a phone on a slow 4G line (its
// defaults): accessibility and best practices 100, performance at least 95.
// A category that known_shortfalls.mjs lists may stay under its target but
// not under the floor given there; the scores and every audit that lost
// points are reported.
import { describe, it, after, before } from 'node:test';
import assert from 'node:assert/strict';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { inFirefox } from './page_session.mjs';
import { serveFolder } from './static_server.mjs';
import { knownLighthouseShortfalls } from './known_shortfalls.mjs';

const targets = new Map([['accessibility', 1], ['best-practices', 1], ['performance', 0.95]]);
const runAsRoot = process.getuid?.() === 0;

describe('Lighthouse on the installable page', { skip: inFirefox && 'Lighthouse drives Chromium only' }, () => {
  let report;
  before(async () => {
    const server = await serveFolder();
    // As root, as CI runs, Chromium starts only without its sandbox.
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
      chromeFlags: ['--headless=new', '--disable-gpu', ...(runAsRoot ? ['--no-sandbox'] : [])],
    });
    try {
      const result = await lighthouse(server.url, {
        port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: [...targets.keys()],
      });
      report = result.lhr;
    } finally {
      await chrome.kill();
      await server.stop();
    }
  });

  it('ran without a warning', () => {
    assert.equal(report.runtimeError, undefined);
    assert.deepEqual(report.runWarnings, []);
  });

  for (const [category, target] of targets) {
    it(`scores ${category} ${target * 100}${target < 1 ? ' or more' : ''}`, (t) => {
      const { score, auditRefs } = report.categories[category];
      const known = knownLighthouseShortfalls.get(category);
      t.diagnostic(`${category}: ${Math.round(score * 100)} (target ${target * 100}${
        known ? `, known shortfall, floor ${known.floor * 100}: ${known.reason}` : ''})`);
      for (const { id, weight } of auditRefs) {
        const audit = report.audits[id];
        if (weight > 0 && audit.score !== null && audit.score < 1) {
          t.diagnostic(`  ${id}: ${audit.score}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
        }
      }
      if (!known) return assert.ok(score >= target, `${category} ${score} under ${target}`);
      assert.ok(score >= known.floor, `${category} ${score} under today's floor ${known.floor}`);
      assert.ok(score < target, `${category} reaches its target: take it out of knownLighthouseShortfalls`);
    });
  }
});
