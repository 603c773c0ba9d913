// SPDX-License-Identifier: MIT
// The about panel as text: the headings and paragraphs of the desktop's
// about window (assets/shared_texts.json, read here as the page's own build
// step reads it), the page's instructions for touch (aboutOnPage) instead
// of the right mouse button, at least 16 pixels on a phone, a close button
// that is seen and the download address as a link.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, onPage } from './page_session.mjs';
import { readSharedTexts } from '../../web/page/build/shared_texts.mjs';
import { screens } from './screen_sizes.mjs';

const session = browserForFile();
const textsFile = new URL('../../assets/shared_texts.json', import.meta.url).pathname;

// The about panel's blocks as the page's build reads them, with the home
// page the page was built with (its banner's).
async function aboutBlocks(page) {
  const homePage = await page.$eval('#imgBanner', (banner) => new URL(banner.href).host);
  const texts = readSharedTexts(textsFile, new Map([['homePage', homePage]]));
  return new Map(Object.entries({ ...texts.about, ...texts.aboutOnPage }));
}
const phone = screens[0].viewport;

function panelText(page) {
  return page.$eval('#frmAbout', (panel) => ({
    headings: [...panel.querySelectorAll('h2, h3')].map((heading) => heading.textContent),
    paragraphs: [...panel.querySelectorAll('p')].map((paragraph) => paragraph.innerText.replace(/\s+/g, ' ')),
    smallest: Math.min(...[...panel.querySelectorAll('h2, h3, p, a, button, td, th')]
      .map((element) => parseFloat(getComputedStyle(element).fontSize))),
  }));
}

describe('about panel as text', () => {
  it('has the headings and paragraphs of shared_texts.json, with the page\'s instructions', async () => {
    await onPage(session.browser, async (page) => {
      const blocks = await aboutBlocks(page);
      await page.tap('#imgAbout');
      const { headings, paragraphs, smallest } = await panelText(page);
      const words = (lines) => lines.join(' ');
      assert.deepEqual(headings, [blocks.get('heading'), blocks.get('instructions')[0], blocks.get('maker')[0],
        blocks.get('disclaimer')[0], 'Klávesy']);
      assert.deepEqual(paragraphs, [
        words(blocks.get('introduction')),
        words(blocks.get('instructions').slice(1)),
        words(blocks.get('maker').slice(1)),
        words(blocks.get('disclaimer').slice(1)),
        words(blocks.get('slogan')),
        words(blocks.get('advert')),
      ]);
      const instructions = paragraphs[1];
      assert.match(instructions, /dlhým podržaním prsta/);
      assert.match(instructions, /Ťuknutím/);
      assert.doesNotMatch(instructions, /pravého tlačidla myši/);
      assert.ok(smallest >= 16, `text of ${smallest} pixels`);
    }, { viewport: phone });
  });

  it('has a close button that is seen and the download address as a link', async () => {
    await onPage(session.browser, async (page) => {
      const blocks = await aboutBlocks(page);
      await page.tap('#imgAbout');
      const controls = await page.evaluate(() => {
        const close = document.getElementById('Image1');
        const link = document.getElementById('Image2');
        const box = close.getBoundingClientRect();
        const inView = box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
        return { close: [close.tagName, close.textContent, inView], link: [link.tagName, link.href, link.textContent] };
      });
      const download = blocks.get('advert').at(-1);
      assert.deepEqual(controls, {
        close: ['BUTTON', 'Zavrieť', true],
        link: ['A', `https://${download}`, download],
      });
    }, { viewport: phone });
  });
});
