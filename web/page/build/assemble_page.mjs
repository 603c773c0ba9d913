// SPDX-License-Identifier: MIT
// Puts the page together into one self-contained file:
//   node assemble_page.mjs --template T --style S --core CORE.js
//        --wasm CORE.wasm [--script S.js ...] [--picture NAME=FILE ...] [--text NAME=VALUE ...]
//        [--script-text NAME=FILE ...] [--html NAME=FILE ...] [--texts TEXTS.json]
//        --out PAGE.html
// In the template and the style, {{picture:NAME}} becomes the picture as a
// data: address and {{NAME}} the text, escaped for HTML; {{style}} takes the
// style, {{core}} the compiled core's loader, {{coreWasm}} the core's
// WebAssembly in base64 and {{scripts}} the scripts,
// joined in the order given into one strict function scope; {{NAME}} of a
// --script-text takes that file's text as it is, for a script element that
// the page does not run itself, and {{NAME}} of an --html the markup that
// file holds. The texts of --texts (assets/shared_texts.json, which the
// desktop windows show too) are filled as the windows' build fills them
// ({{downloadPage}}, then {{homePage}} of --text; shared_texts.mjs), given
// to the scripts as `sharedTexts`, and each string as {{PATH}}
// ("about.title", "controls.edtSK.name"), a list of lines joined by blanks
// as the windows read it out.
import { readFileSync, writeFileSync } from 'node:fs';
import { extname } from 'node:path';
import { readSharedTexts } from './shared_texts.mjs';

const mediaTypes = { '.webp': 'image/webp', '.png': 'image/png' };

function parseArguments(argv) {
  const options = { scripts: [], pictures: new Map(), texts: new Map(), scriptTexts: new Map() };
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    const [name, ...rest] = value.split('=');
    switch (flag) {
      case '--template': options.template = value; break;
      case '--style': options.style = value; break;
      case '--core': options.core = value; break;
      case '--wasm': options.wasm = value; break;
      case '--out': options.out = value; break;
      case '--script': options.scripts.push(value); break;
      case '--picture': options.pictures.set(name, rest.join('=')); break;
      case '--text': options.texts.set(name, rest.join('=')); break;
      case '--script-text': options.scriptTexts.set(name, rest.join('=')); break;
      case '--html': options.scriptTexts.set(name, rest.join('=')); break;
      case '--texts': options.sharedTexts = value; break;
      default: throw new Error(`unknown option ${flag}`);
    }
  }
  for (const required of ['template', 'style', 'core', 'wasm', 'out']) {
    if (!options[required]) throw new Error(`--${required} is missing`);
  }
  return options;
}

function addTextPaths(texts, value, path) {
  if (typeof value === 'string' || Array.isArray(value)) {
    texts.set(path, Array.isArray(value) ? value.join(' ') : value);
    return;
  }
  for (const [key, inner] of Object.entries(value)) addTextPaths(texts, inner, path ? `${path}.${key}` : key);
}

function escapeHtml(text) {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

function dataAddress(file) {
  const type = mediaTypes[extname(file)];
  if (!type) throw new Error(`no media type for ${file}`);
  return `data:${type};base64,${readFileSync(file).toString('base64')}`;
}

function fillPlaceholders(text, options) {
  return text.replace(/\{\{(picture:)?([A-Za-z0-9_@.-]+)\}\}/g, (whole, picture, name) => {
    if (picture) {
      if (!options.pictures.has(name)) throw new Error(`no picture ${name}`);
      return dataAddress(options.pictures.get(name));
    }
    if (options.texts.has(name)) return escapeHtml(options.texts.get(name));
    return whole;
  });
}

// Inline script text must not close its own element early.
function scriptText(text, file) {
  if (/<\/script/i.test(text)) throw new Error(`${file} contains "</script"`);
  return text;
}

const options = parseArguments(process.argv.slice(2));
const sharedTexts = options.sharedTexts ? readSharedTexts(options.sharedTexts, options.texts) : {};
addTextPaths(options.texts, sharedTexts, '');
const style = fillPlaceholders(readFileSync(options.style, 'utf8'), options);
const core = scriptText(readFileSync(options.core, 'utf8'), options.core);
const scripts = [
  `const sharedTexts = ${JSON.stringify(sharedTexts).replaceAll('<', '\\u003c')};`,
  ...options.scripts.map((file) => scriptText(readFileSync(file, 'utf8'), file)),
];
const filled = fillPlaceholders(readFileSync(options.template, 'utf8'), options);
const late = ['style', 'core', 'coreWasm', 'scripts', ...options.scriptTexts.keys()];
const unfilled = [style, filled.replace(new RegExp(`\\{\\{(${late.join('|')})\\}\\}`, 'g'), '')].join('').match(/\{\{[^}]*\}\}/);
if (unfilled) throw new Error(`placeholder ${unfilled[0]} left unfilled`);
let page = filled
  .replace('{{style}}', () => style)
  .replace('{{core}}', () => core)
  .replace('{{coreWasm}}', () => readFileSync(options.wasm).toString('base64'))
  .replace('{{scripts}}', () => `(() => {\n'use strict';\n${scripts.join('\n')}\n})();`);
for (const [name, file] of options.scriptTexts) {
  page = page.replace(`{{${name}}}`, () => scriptText(readFileSync(file, 'utf8'), file));
}
writeFileSync(options.out, page);
