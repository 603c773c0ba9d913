// SPDX-License-Identifier: MIT
// The about panel: shown by its button or key, closed by a click, Escape or
// its link, with the desktop's texts and link and the page's keys.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, onPage, pressKeys } from './page_session.mjs';

const session = browserForFile();

function aboutState(page) {
  return page.evaluate(() => ({
    shown: !document.getElementById('frmAbout').hidden,
    focused: document.activeElement.id,
    expanded: document.getElementById('imgAbout').getAttribute('aria-expanded'),
  }));
}

describe('about panel', () => {
  it('is shown by its button and hidden by a click on its picture, the focus back in the field', async () => {
    await onPage(session.browser, async (page) => {
      assert.deepEqual(await aboutState(page), { shown: false, focused: 'edtSK', expanded: 'false' });
      await page.click('#imgAbout');
      assert.deepEqual(await aboutState(page), { shown: true, focused: 'Image1', expanded: 'true' });
      await page.click('#Image1');
      assert.deepEqual(await aboutState(page), { shown: false, focused: 'edtSK', expanded: 'false' });
    });
  });

  it('is shown by Alt+Shift+O and hidden by Escape', async () => {
    await onPage(session.browser, async (page) => {
      await pressKeys(page, 'Alt+Shift+KeyO');
      assert.equal((await aboutState(page)).shown, true);
      await pressKeys(page, 'Escape');
      assert.deepEqual(await aboutState(page), { shown: false, focused: 'edtSK', expanded: 'false' });
    });
  });

  it('has the desktop texts, the download link and a hint and description on each picture', async () => {
    await onPage(session.browser, async (page) => {
      await page.click('#imgAbout');
      const about = await page.$eval('#frmAbout', (panel) => ({
        name: panel.getAttribute('aria-label'),
        text: panel.textContent.replace(/\s+/g, ' '),
        link: panel.querySelector('#Image2').href,
        linkName: panel.querySelector('#Image2').getAttribute('aria-label'),
        closeName: panel.querySelector('#Image1').getAttribute('aria-label'),
        descriptions: [...panel.querySelectorAll('.descriptions span')].map((span) => span.textContent),
      }));
      assert.equal(about.name, 'O programe...');
      assert.equal(about.link, 'http://www.example.com/download');
      assert.equal(about.linkName, 'www.example.com/download');
      assert.equal(about.closeName, 'Zavrieť');
      assert.deepEqual(about.descriptions, ['Zavrie okno s informáciami o programe.',
        'Otvorí stránku na stiahnutie v prehliadači a zavrie okno.']);
      for (const text of ['Brevina 1.0 – prevodník korún na eurá od výrobcu Brevina', '30,126 SKK/EUR',
        'Použitie programu:', 'Upozornenie:']) {
        assert.ok(about.text.includes(text), text);
      }
    });
  });

  it('lists the page keys, none of which a browser keeps for itself', async () => {
    await onPage(session.browser, async (page) => {
      await page.click('#imgAbout');
      const keys = await page.$$eval('#keyList th', (cells) => cells.map((cell) => cell.textContent));
      assert.deepEqual(keys, ['Alt+Shift+R', 'Alt+Shift+2', 'Alt+Shift+3', 'Alt+Shift+4', 'Alt+Shift+O', 'Escape',
        'Tab, Shift+Tab']);
      for (const key of keys) assert.doesNotMatch(key, /^(Ctrl\+\d|F1$|F10$|Ctrl\+[MQ]$|Alt\+\d)/);
    });
  });

  it('the banner links to the home page', async () => {
    await onPage(session.browser, async (page) => {
      const banner = await page.$eval('#imgBanner', (link) => [link.href, link.title, link.target, link.rel]);
      assert.deepEqual(banner, ['http://www.example.com/', 'www.example.com', '_blank', 'noopener noreferrer']);
    });
  });
});
