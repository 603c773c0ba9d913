// SPDX-License-Identifier: MIT
// Makes the installable page, a folder for any static web server:
//   node make_app.mjs --page brevina.html --style brevina.css
//        --manifest manifest.webmanifest.in --worker service_worker.js
//        --register register_service_worker.js
//        --icon 192=brevina-192.png --icon 512=brevina-512.png --out DIR
// DIR gets index.html (the single-file page with a link to its manifest and
// the service worker's registration), manifest.webmanifest (its colours
// the stylesheet's --navy and --page-background), the icons, and
// service-worker.js, whose cache is named by a hash of all these files, so
// that every change of any of them is a new version.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

function parseArguments(argv) {
  const options = { icons: new Map() };
  const single = { '--page': 'page', '--style': 'style', '--manifest': 'manifest', '--worker': 'worker',
    '--register': 'register', '--out': 'out' };
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (flag === '--icon') {
      const [size, file] = value.split('=');
      options.icons.set(Number(size), file);
    } else if (single[flag]) {
      options[single[flag]] = value;
    } else {
      throw new Error(`unknown option ${flag}`);
    }
  }
  for (const required of Object.values(single)) {
    if (!options[required]) throw new Error(`--${required} is missing`);
  }
  return options;
}

// Replaces `from` in `text`, which must hold it exactly once: a template
// changed elsewhere fails the build here rather than giving a page that is
// quietly not installable.
function replaceOnce(text, from, to, what) {
  const at = text.indexOf(from);
  if (at < 0 || text.indexOf(from, at + 1) >= 0) throw new Error(`${what}: "${from}" not found exactly once`);
  return text.slice(0, at) + to + text.slice(at + from.length);
}

function stylesheetColour(style, name) {
  const found = style.match(new RegExp(`--${name}:\\s*(#[0-9a-fA-F]{6})\\s*;`));
  if (!found) throw new Error(`the stylesheet has no colour --${name}`);
  return found[1];
}

function iconFileName(size) {
  return `brevina-${size}.png`;
}

function manifestText(options) {
  const style = readFileSync(options.style, 'utf8');
  const icons = [...options.icons.keys()].map((size) => ({
    src: iconFileName(size), sizes: `${size}x${size}`, type: 'image/png', purpose: 'any',
  }));
  const manifest = JSON.parse(readFileSync(options.manifest, 'utf8'));
  manifest.theme_color = stylesheetColour(style, 'navy');
  manifest.background_color = stylesheetColour(style, 'page-background');
  manifest.icons = icons;
  return `${JSON.stringify(manifest, null, 2)}\n`;
}

function installablePage(options, themeColour) {
  let page = readFileSync(options.page, 'utf8');
  // The page's policy lets it fetch nothing; the installed page fetches its
  // manifest, its icons and its service worker from its own folder.
  page = replaceOnce(page, 'img-src data:;', "img-src data: 'self'; manifest-src 'self';", 'the page\'s policy');
  page = replaceOnce(page, 'worker-src blob:;', "worker-src 'self' blob:;", 'the page\'s policy');
  page = replaceOnce(page, '</head>',
    `<link rel="manifest" href="manifest.webmanifest">\n<meta name="theme-color" content="${themeColour}">\n`
    + `<link rel="apple-touch-icon" href="${iconFileName(Math.min(...options.icons.keys()))}">\n</head>`,
    'the page');
  const register = readFileSync(options.register, 'utf8');
  if (/<\/script/i.test(register)) throw new Error(`${options.register} contains "</script"`);
  return replaceOnce(page, '</body>', `<script>\n${register}</script>\n</body>`, 'the page');
}

const options = parseArguments(process.argv.slice(2));
mkdirSync(options.out, { recursive: true });
const manifest = manifestText(options);
const files = new Map([
  ['index.html', installablePage(options, JSON.parse(manifest).theme_color)],
  ['manifest.webmanifest', manifest],
]);
for (const [size, file] of options.icons) files.set(iconFileName(size), readFileSync(file));

const hash = createHash('sha256');
for (const [name, content] of files) hash.update(name).update('\0').update(content).update('\0');
const version = hash.digest('hex').slice(0, 16);
let worker = readFileSync(options.worker, 'utf8');
worker = replaceOnce(worker, '/* {{appFiles}} */ []', JSON.stringify([...files.keys()]), basename(options.worker));
worker = replaceOnce(worker, "/* {{version}} */ ''", JSON.stringify(version), basename(options.worker));
files.set('service-worker.js', worker);
for (const [name, content] of files) writeFileSync(join(options.out, name), content);
