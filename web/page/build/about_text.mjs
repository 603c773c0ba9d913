// SPDX-License-Identifier: MIT
// The about panel's text as markup, from the texts of the desktop's about
// window (assets/about_texts.h), so that both editions say the same:
//   node about_text.mjs ABOUT_TEXTS.h OUT.html
// Each block of lines becomes a paragraph, its bold heading (the first line
// of a block that ends with ":") a heading of its own; the page shows its
// own instructions (instructionsOnPage) in place of the desktop's, and the
// advertisement's last line, an address, as a link.
import { readFileSync, writeFileSync } from 'node:fs';

// Every `inline ... name() { ... }` of the header, with its string literals.
export function readBlocks(header) {
  const blocks = new Map();
  const functionPattern = /inline\s+QString(?:List)?\s+(\w+)\(\)\s*\{([\s\S]*?)\n?\}/g;
  for (const [, name, body] of header.matchAll(functionPattern)) {
    blocks.set(name, [...body.matchAll(/QStringLiteral\("((?:[^"\\]|\\.)*)"\)/g)].map(([, text]) => text));
  }
  return blocks;
}

function escapeHtml(text) {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

function block(lines, { joinLines = ' ' } = {}) {
  const [first, ...rest] = lines;
  const heading = first.endsWith(':') ? `<h3>${escapeHtml(first)}</h3>\n` : '';
  const body = heading ? rest : lines;
  return `${heading}<p>${body.map(escapeHtml).join(joinLines)}</p>\n`;
}

export function aboutMarkup(blocks) {
  const need = (name) => {
    if (!blocks.has(name)) throw new Error(`about_texts.h has no ${name}()`);
    return blocks.get(name);
  };
  const advert = need('advert');
  const address = advert.at(-1);
  return [
    `<h2 id="aboutHeading">${escapeHtml(need('heading')[0])}</h2>\n`,
    block(need('introduction')),
    block(need('instructionsOnPage')),
    block(need('maker'), { joinLines: '<br>' }),
    block(need('disclaimer')),
    `<p>${advert.slice(0, -1).map(escapeHtml).join(' ')} <a id="Image2" class="about-link" href="http://${
      escapeHtml(address)}" target="_blank" rel="noopener noreferrer" aria-describedby="Image2Description">${
      escapeHtml(address)}</a></p>\n`,
  ].join('');
}

if (process.argv[1] === new URL(import.meta.url).pathname) {
  const [headerFile, out] = process.argv.slice(2);
  writeFileSync(out, aboutMarkup(readBlocks(readFileSync(headerFile, 'utf8'))));
}
