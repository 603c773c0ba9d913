// SPDX-License-Identifier: MIT
// make mutation-web: Stryker mutates the page's scripts whose logic loads in
// node without a browser and runs their tests (tests/web/unit, node's test
// runner, through Stryker's TAP runner) against each mutant. Run from the
// repository's root, so that the sandbox keeps the tests' relative paths to
// web/page/; only those two folders are copied into it, with the texts the
// page's build fills in (assets/shared_texts.json). The report goes to
// build-web/mutation/.
const unitTested = ['base64_bytes.js', 'page_keys.js', 'window_focus.js', 'price_list_options.js', 'control_descriptions.js',
  'proposed_settings.js', 'price_list_wording.js', 'price_list_problems.js'];

export default {
  mutate: unitTested.map((script) => `web/page/${script}`),
  testRunner: 'tap',
  tap: { testFiles: ['tests/web/unit/*.test.mjs'], nodeArgs: ['--test-reporter=tap'] },
  coverageAnalysis: 'perTest',
  ignorePatterns: ['/*', '!/web', '/web/*', '!/web/page', '!/tests', '/tests/*', '!/tests/web', '/tests/web/*',
    '!/tests/web/unit', '!/assets', '/assets/*', '!/assets/shared_texts.json'],
  plugins: [new URL('node_modules/@stryker-mutator/tap-runner/dist/src/index.js', import.meta.url).pathname],
  tempDirName: 'build-web/stryker-tmp',
  cleanTempDir: 'always',
  reporters: ['clear-text', 'progress', 'html'],
  htmlReporter: { fileName: 'build-web/mutation/index.html' },
  thresholds: { high: 90, low: 85, break: null },
};
