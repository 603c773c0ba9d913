// SPDX-License-Identifier: MIT
// The texts the page and the desktop windows both show are written once, in
// assets/shared_texts.json; the page must show them as the file has them
// (tests/ui/test_shared_texts.cpp holds the windows to the same file): the
// controls' names and descriptions, the about panel's title and texts, the
// precision sentence.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { browserForFile, onPage } from './page_session.mjs';

const session = browserForFile();
const sharedTextsFile = new URL('../../assets/shared_texts.json', import.meta.url);

// The file as both editions read it, with the page's home page.
function sharedTexts(homePage) {
  let text = readFileSync(sharedTextsFile, 'utf8');
  text = text.replaceAll('{{downloadPage}}', JSON.parse(text).downloadPage).replaceAll('{{homePage}}', homePage);
  return JSON.parse(text);
}

function pageTexts(page) {
  return page.evaluate(() => {
    const banner = new URL(document.getElementById('imgBanner').href);
    const controls = {};
    for (const element of document.querySelectorAll('[aria-describedby]')) {
      controls[element.id] = {
        name: element.getAttribute('aria-label'),
        description: document.getElementById(element.getAttribute('aria-describedby')).textContent,
      };
    }
    const about = document.getElementById('frmAbout');
    return {
      homePage: banner.host,
      controls,
      aboutTitle: about.getAttribute('aria-label'),
      aboutText: about.querySelector('.screen-reader-only').textContent.replace(/\s+/g, ' '),
    };
  });
}

describe('texts shared with the desktop', () => {
  it('every control has the name and the description of the shared texts', async () => {
    await onPage(session.browser, async (page) => {
      const shown = await pageTexts(page);
      const texts = sharedTexts(shown.homePage);
      const precision = texts.precisionSentence.replace('%1', '2');
      for (const [id, { name, description }] of Object.entries(texts.controls)) {
        assert.ok(shown.controls[id], `${id} is on the page`);
        assert.equal(shown.controls[id].name, name, id);
        assert.ok([description, `${description} ${precision}`].includes(shown.controls[id].description),
          `${id}: ${shown.controls[id].description}`);
      }
    });
  });

  it('the about panel has the title and every text of the shared texts', async () => {
    await onPage(session.browser, async (page) => {
      const shown = await pageTexts(page);
      const { title, ...blocks } = sharedTexts(shown.homePage).about;
      assert.equal(shown.aboutTitle, title);
      for (const [block, lines] of Object.entries(blocks)) {
        const text = Array.isArray(lines) ? lines.join(' ') : lines;
        assert.ok(shown.aboutText.includes(text), `${block}: ${text}`);
      }
    });
  });
});
