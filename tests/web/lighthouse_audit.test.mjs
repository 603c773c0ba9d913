// SPDX-License-Identifier: MIT
// The installable page (build-web/app/) served from localhost under
// Lighthouse in Debian's chromium, as a phone on a slow 4G line (its
// defaults): accessibility and best practices 100, performance at least 95.
// A category that known_shortfalls.mjs lists may stay under its target but
// not under the floor given there; the scores and every audit that lost
// points are reported. Lighthouse's performance score varies from run to
// run with what else the machine does, so the page is measured three times
// and judged by the run of the median performance score, as Lighthouse's
// own advice on variability has it.
import { describe, it, after, before } from 'node:test';
import assert from 'node:assert/strict';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { inFirefox } from './page_session.mjs';
import { serveFolder } from './static_server.mjs';
import { knownLighthouseShortfalls } from './known_shortfalls.mjs';

const targets = new Map([['accessibility', 1], ['best-practices', 1], ['performance', 0.95]]);
const runAsRoot = process.getuid?.() === 0;
const runs = 3;

// The report of the run whose performance score is the median of `reports`.
function medianRun(reports) {
  const byPerformance = [...reports].sort((a, b) => a.categories.performance.score - b.categories.performance.score);
  return byPerformance[Math.floor(byPerformance.length / 2)];
}

describe('Lighthouse on the installable page', { skip: inFirefox && 'Lighthouse drives Chromium only' }, () => {
  let report;
  let performanceScores;
  before(async () => {
    const server = await serveFolder();
    // As root, as CI runs, Chromium starts only without its sandbox.
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
      chromeFlags: ['--headless=new', '--disable-gpu', ...(runAsRoot ? ['--no-sandbox'] : [])],
    });
    try {
      const reports = [];
      for (let run = 0; run < runs; run += 1) {
        const result = await lighthouse(server.url, {
          port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: [...targets.keys()],
        });
        reports.push(result.lhr);
      }
      performanceScores = reports.map((run) => Math.round(run.categories.performance.score * 100));
      report = medianRun(reports);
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
      if (category === 'performance') t.diagnostic(`  the ${runs} runs: ${performanceScores.join(', ')}`);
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
