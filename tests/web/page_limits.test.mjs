// SPDX-License-Identifier: MIT
// What the page must not do, and how it reports what it cannot do: no
// request beyond itself, no cookie or storage, no browser dialog; the
// overflow message in an alert region of the page.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, onPage, pressKeys, setClipboard, windowState } from './page_session.mjs';

const session = browserForFile();

// An amount in euros whose value in crowns is too large, pasted into the
// euro field; resolves once the message is shown.
async function overflowInEuros(page) {
  await pressKeys(page, 'Tab');
  await setClipboard(page, '9'.repeat(4932));
  await pressKeys(page, 'Control+KeyV');
  await page.waitForSelector('#overflowAlert button');
}

describe('page limits', () => {
  it('shows an overflow inside the page once the handlers have returned, and OK hides it', async () => {
    await onPage(session.browser, async (page) => {
      const dialogs = [];
      page.on('dialog', async (dialog) => {
        dialogs.push(dialog.message());
        await dialog.dismiss();
      });
      await pressKeys(page, 'Tab');
      // Close to the largest amount, so that its value in crowns is too large.
      await setClipboard(page, '9'.repeat(4932));
      await pressKeys(page, 'Control+KeyV');
      const alert = await page.waitForSelector('#overflowAlert:not(:empty)');
      assert.deepEqual(await alert.evaluate((region) => [region.getAttribute('role'), region.querySelector('span').textContent]),
        ['alert', 'Suma je príliš veľká.']);
      assert.equal((await windowState(page)).sk, '');
      await page.click('#overflowAlert button');
      assert.equal(await page.$eval('#overflowAlert', (region) => region.childElementCount), 0);
      assert.equal((await windowState(page)).focused, 'edtEURO');
      // Both fields convert again afterwards.
      await pressKeys(page, 'Shift+Tab');
      await page.keyboard.type('1');
      assert.equal((await windowState(page)).euro, '0,03 €');
      assert.deepEqual(dialogs, []);
    });
  });

  it('the next edit hides the overflow message', async () => {
    await onPage(session.browser, async (page) => {
      await overflowInEuros(page);
      await pressKeys(page, 'Control+KeyA');
      await page.keyboard.type('5');
      assert.equal(await page.$eval('#overflowAlert', (region) => region.childElementCount), 0);
      assert.equal((await windowState(page)).sk, '150,63 Sk');
    });
  });

  it('an overflow again before the message was closed shows it once', async () => {
    await onPage(session.browser, async (page) => {
      await overflowInEuros(page);
      // Rounding converts the focused euro field again, without an edit.
      await pressKeys(page, 'Alt+Shift+Digit3');
      const shown = await page.$eval('#overflowAlert', (region) => [...region.children].map((child) => child.textContent));
      assert.deepEqual(shown, ['Suma je príliš veľká.', 'OK']);
    });
  });

  it('its OK button is reached by Tab and pressed by Enter', async () => {
    await onPage(session.browser, async (page) => {
      await overflowInEuros(page);
      for (const expected of ['imgOptions', 'imgAbout', '']) {
        await pressKeys(page, 'Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), expected);
      }
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      await pressKeys(page, 'Enter');
      assert.equal(await page.$eval('#overflowAlert', (region) => region.childElementCount), 0);
      assert.equal((await windowState(page)).focused, 'edtEURO');
    });
  });

  it('makes no request beyond itself and keeps nothing, whatever is used', async () => {
    await onPage(session.browser, async (page) => {
      await page.keyboard.type('1000.5');
      await pressKeys(page, 'Alt+Shift+KeyR');
      await pressKeys(page, 'ArrowDown');
      await pressKeys(page, 'Enter');
      await page.hover('#imgOptions');
      await page.click('#imgAbout');
      await page.hover('#Image2');
      await pressKeys(page, 'Escape');
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
      const kept = await page.evaluate(() => ({ cookie: document.cookie, local: localStorage.length, session: sessionStorage.length }));
      assert.deepEqual(kept, { cookie: '', local: 0, session: 0 });
    });
  });
});
