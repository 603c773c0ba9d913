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

// Each way of closing the panel, done once the panel was shown from the
// euro field with 1 typed.
// prettier-ignore
const closers = [
  { name: 'Escape in the panel', close: (page) => pressKeys(page, 'Escape') },
  { name: 'a click on its picture', close: (page) => page.click('#Image1') },
  { name: 'Enter on its picture', close: (page) => pressKeys(page, 'Enter') },
  { name: 'Escape after a click back into the field', close: async (page) => {
    await page.click('#edtEURO');
    await pressKeys(page, 'Escape');
  } },
  { name: 'a click on its download link', close: async (page) => {
    // The link would open the download page in a new tab, a request beyond
    // the page: the test lets the click reach the panel and keeps the
    // browser from following it.
    await page.evaluate(() => document.addEventListener('click', (event) => event.preventDefault(), { capture: true }));
    await page.click('#Image2');
    await page.waitForSelector('#frmAbout[hidden]');
  } },
];

describe('about panel', () => {
  for (const { name, close } of closers) {
    it(`closed by ${name}, it gives the focus back to the euro field and opens again`, async () => {
      await onPage(session.browser, async (page) => {
        await pressKeys(page, 'Tab');
        await page.keyboard.type('1');
        await pressKeys(page, 'Alt+Shift+KeyO');
        await close(page);
        assert.deepEqual(await aboutState(page), { shown: false, focused: 'edtEURO', expanded: 'false' });
        await page.click('#imgAbout');
        assert.deepEqual(await aboutState(page), { shown: true, focused: 'Image1', expanded: 'true' });
        await pressKeys(page, 'Escape');
        await pressKeys(page, 'Alt+Shift+KeyO');
        assert.deepEqual(await aboutState(page), { shown: true, focused: 'Image1', expanded: 'true' });
        // The amounts were left alone, and the euro field converts on.
        await pressKeys(page, 'Escape');
        await page.keyboard.type('2');
        const fields = await page.evaluate(() => [edtSK.value, edtEURO.value]);
        assert.deepEqual(fields, ['361,51 Sk', '12']);
      });
    });
  }

  it('pressed again while shown, its button keeps it shown and gives it the focus', async () => {
    await onPage(session.browser, async (page) => {
      await page.click('#imgAbout');
      await page.click('#edtSK');
      await page.click('#imgAbout');
      assert.deepEqual(await aboutState(page), { shown: true, focused: 'Image1', expanded: 'true' });
    });
  });

  it('Escape with the panel closed leaves the field as it is', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('12');
      await pressKeys(page, 'Escape');
      const fields = await page.evaluate(() => [edtSK.value, edtEURO.value, document.activeElement.id]);
      assert.deepEqual(fields, ['12', '0,40 €', 'edtSK']);
    });
  });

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
      assert.equal(about.link, 'https://www.example.com/download');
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
      assert.deepEqual(banner, ['https://www.example.com/', 'www.example.com', '_blank', 'noopener noreferrer']);
    });
  });
});
