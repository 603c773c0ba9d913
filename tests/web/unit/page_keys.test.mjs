// SPDX-License-Identifier: MIT
// The page's keys: which key presses are the page's (Alt+Shift with the key
// at its place on the keyboard, Escape alone), and that only those run an
// action and lose their default.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';
import { precisions } from './page_inputs.mjs';

function fakeDocument() {
  const listeners = [];
  return {
    listeners,
    addEventListener: (type, listener) => listeners.push({ type, listener }),
    createElement: (tag) => ({ tag, children: [], append(...nodes) { this.children.push(...nodes); } }),
  };
}

const document = fakeDocument();
const { pageKeysFor, isPageKey, bindPageKeys, listPageKeys } =
  loadPageScript(['page_keys.js'], ['pageKeysFor', 'isPageKey', 'bindPageKeys', 'listPageKeys'], { document });
const pageKeys = pageKeysFor(precisions);

function press(fields) {
  return { key: '', code: '', altKey: false, shiftKey: false, ctrlKey: false, metaKey: false,
    defaultPrevented: false, ...fields };
}

// An action as the tests name it: round3 is the action round with 3 decimals.
const keyOf = (name) => pageKeys.find((key) => `${key.action}${key.decimals ?? ''}` === name);

describe('page keys', () => {
  const cases = [
    { name: 'Alt+Shift+R', action: 'openRoundingMenu', event: { code: 'KeyR', key: 'R', altKey: true, shiftKey: true }, is: true },
    { name: 'Alt+Shift+R on another layout', action: 'openRoundingMenu', event: { code: 'KeyR', key: 'Ŕ', altKey: true, shiftKey: true }, is: true },
    { name: 'Alt+R', action: 'openRoundingMenu', event: { code: 'KeyR', key: 'r', altKey: true }, is: false },
    { name: 'Shift+R', action: 'openRoundingMenu', event: { code: 'KeyR', key: 'R', shiftKey: true }, is: false },
    { name: 'Ctrl+Alt+Shift+R', action: 'openRoundingMenu', event: { code: 'KeyR', altKey: true, shiftKey: true, ctrlKey: true }, is: false },
    { name: 'Meta+Alt+Shift+R', action: 'openRoundingMenu', event: { code: 'KeyR', altKey: true, shiftKey: true, metaKey: true }, is: false },
    { name: 'Alt+Shift+3', action: 'round3', event: { code: 'Digit3', key: '#', altKey: true, shiftKey: true }, is: true },
    { name: 'Alt+Shift+3 for round 2', action: 'round2', event: { code: 'Digit3', altKey: true, shiftKey: true }, is: false },
    { name: 'Escape', action: 'hideAbout', event: { key: 'Escape', code: 'Escape' }, is: true },
    { name: 'Shift+Escape', action: 'hideAbout', event: { key: 'Escape', code: 'Escape', shiftKey: true }, is: true },
    { name: 'Alt+Escape', action: 'hideAbout', event: { key: 'Escape', code: 'Escape', altKey: true }, is: false },
    { name: 'Ctrl+Escape', action: 'hideAbout', event: { key: 'Escape', code: 'Escape', ctrlKey: true }, is: false },
    { name: 'Meta+Escape', action: 'hideAbout', event: { key: 'Escape', code: 'Escape', metaKey: true }, is: false },
  ];
  for (const { name, action, event, is } of cases) {
    it(`${name} ${is ? 'is' : 'is not'} the key of ${action}`, () => {
      assert.equal(isPageKey(press(event), keyOf(action)), is);
    });
  }

  // The keys as the about panel and the README name them, and what each
  // does: a key pressed as its label says runs its action.
  const labelledActions = [
    ['Alt+Shift+R', 'openRoundingMenu'], ['Alt+Shift+2', 'round2'], ['Alt+Shift+3', 'round3'],
    ['Alt+Shift+4', 'round4'], ['Alt+Shift+O', 'showAbout'], ['Escape', 'hideAbout'],
  ];
  for (const [label, action] of labelledActions) {
    it(`${label}, pressed as its label says, is the key of ${action}`, () => {
      const key = pageKeys.find((candidate) => candidate.label === label);
      const last = label.split('+').at(-1);
      const event = label === 'Escape' ? { key: 'Escape', code: 'Escape' }
        : { code: /\d/.test(last) ? `Digit${last}` : `Key${last}`, altKey: true, shiftKey: true };
      assert.equal(key, keyOf(action));
      assert.equal(isPageKey(press(event), key), true);
    });
  }

  it('says on the about panel what each key does', () => {
    for (const key of pageKeys) assert.ok(key.label !== '' && key.text !== '', `${key.code}: a label and a text`);
    assert.equal(new Set(pageKeys.map((key) => key.text)).size, pageKeys.length, 'each key its own text');
  });

  it('gives each of the core\'s precisions its key, named by the core\'s text', () => {
    const rounding = (keys) => keys.filter((key) => key.code === 'KeyR' || key.action === 'round')
      .map(({ label, text }) => [label, text]);
    assert.deepEqual(rounding(pageKeys), [
      ['Alt+Shift+R', 'otvorí ponuku Zaokrúhliť na: (šípky a Enter alebo 2, 3, 4 vyberú)'],
      ['Alt+Shift+2', 'zaokrúhli na 2 desatinné miesta'],
      ['Alt+Shift+3', 'zaokrúhli na 3 desatinné miesta'],
      ['Alt+Shift+4', 'zaokrúhli na 4 desatinné miesta'],
    ]);
    assert.deepEqual(rounding(pageKeysFor([precisions[0], precisions[2]])), [
      ['Alt+Shift+R', 'otvorí ponuku Zaokrúhliť na: (šípky a Enter alebo 2, 4 vyberú)'],
      ['Alt+Shift+2', 'zaokrúhli na 2 desatinné miesta'],
      ['Alt+Shift+4', 'zaokrúhli na 4 desatinné miesta'],
    ]);
  });

  it('runs the action of a page key pressed anywhere, and keeps the default of others', () => {
    const ran = [];
    // Each action is given the key pressed; round is one action for every precision.
    const actions = Object.fromEntries(pageKeys.filter((key) => key.action).map((key) => [key.action, (pressed) => {
      ran.push(`${pressed.action}${pressed.decimals ?? ''}`);
      return pressed.action !== 'hideAbout';
    }]));
    bindPageKeys(pageKeys, actions);
    const { type, listener } = document.listeners.at(-1);
    assert.equal(type, 'keydown');
    const dispatch = (fields) => {
      const event = press(fields);
      event.preventDefault = () => { event.defaultPrevented = true; };
      listener(event);
      return event.defaultPrevented;
    };
    assert.equal(dispatch({ code: 'Digit4', altKey: true, shiftKey: true }), true);
    // An action that did nothing (Escape with the about panel hidden) keeps the default.
    assert.equal(dispatch({ key: 'Escape', code: 'Escape' }), false);
    assert.equal(dispatch({ code: 'Digit4', key: '4' }), false);
    // Tab is listed, but it is the browser's.
    assert.equal(dispatch({ code: 'Tab', key: 'Tab', altKey: true, shiftKey: true }), false);
    // A key another handler took already is left alone.
    assert.equal(dispatch({ code: 'KeyO', altKey: true, shiftKey: true, defaultPrevented: true }), true);
    assert.equal(dispatch({ code: 'Digit2', altKey: true, shiftKey: true }), true);
    assert.deepEqual(ran, ['round4', 'hideAbout', 'round2']);
  });

  it('lists every key with its label and text on the about panel', () => {
    const rows = [];
    const table = {
      insertRow: () => {
        const row = { cells: [], append(...cells) { this.cells.push(...cells); },
          insertCell() { const cell = { textContent: '' }; this.cells.push(cell); return cell; } };
        rows.push(row);
        return row;
      },
    };
    listPageKeys(table, pageKeys);
    const listed = rows.map(({ cells: [name, text] }) => [name.tag, name.scope, name.children[0].tag,
      name.children[0].textContent, text.textContent]);
    assert.deepEqual(listed, pageKeys.map((key) => ['th', 'row', 'kbd', key.label, key.text]));
    assert.deepEqual(pageKeys.map((key) => key.label), ['Alt+Shift+R', 'Alt+Shift+2', 'Alt+Shift+3', 'Alt+Shift+4',
      'Alt+Shift+O', 'Escape', 'Tab, Shift+Tab']);
  });
});
