// SPDX-License-Identifier: MIT
// The about panel's text as markup, from the texts the desktop's about
// window shows too (assets/shared_texts.json), so that both editions say
// the same:
//   node about_text.mjs SHARED_TEXTS.json HOME_PAGE OUT.html
// Each block of lines becomes a paragraph, its bold heading (the first line
// of a block that ends with ":") a heading of its own; the page shows its
// own blocks (aboutOnPage: the instructions for touch, where a phone has no
// right mouse button) in place of the desktop's of the same name, and the
// advertisement's last line, an address, as a link.
import { writeFileSync } from 'node:fs';
import { readSharedTexts } from './shared_texts.mjs';

function escapeHtml(text) {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// A line break in the markup keeps the lines apart in the text too.
function block(lines, { joinLines = ' ', className } = {}) {
  const [first, ...rest] = lines;
  const heading = first.endsWith(':') ? `<h3>${escapeHtml(first)}</h3>\n` : '';
  const body = heading ? rest : lines;
  const classAttribute = className ? ` class="${className}"` : '';
  return `${heading}<p${classAttribute}>${body.map(escapeHtml).join(joinLines)}</p>\n`;
}

// The blocks of the about panel: the desktop's, with the page's own in place.
export function aboutBlocks(texts) {
  return { ...texts.about, ...texts.aboutOnPage };
}

export function aboutMarkup(texts) {
  const blocks = aboutBlocks(texts);
  const need = (name) => {
    if (!(name in blocks)) throw new Error(`shared_texts.json has no about text ${name}`);
    return blocks[name];
  };
  const advert = need('advert');
  const address = escapeHtml(advert.at(-1));
  return [
    `<h2 id="aboutHeading">${escapeHtml(need('heading'))}</h2>\n`,
    block(need('introduction')),
    block(need('instructions')),
    block(need('maker'), { joinLines: '<br>\n' }),
    block(need('disclaimer')),
    block(need('slogan'), { className: 'about-slogan' }),
    `<p>${advert.slice(0, -1).map(escapeHtml).join(' ')} <a id="Image2" class="about-link" href="https://${address}" ` +
      `target="_blank" rel="noopener noreferrer" aria-label="${escapeHtml(texts.controls.Image2.name)}" ` +
      `aria-describedby="Image2Description">${address}</a></p>\n`,
  ].join('');
}

if (process.argv[1] === new URL(import.meta.url).pathname) {
  const [textsFile, homePage, out] = process.argv.slice(2);
  writeFileSync(out, aboutMarkup(readSharedTexts(textsFile, new Map([['homePage', homePage]]))));
}
