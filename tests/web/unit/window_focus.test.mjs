// SPDX-License-Identifier: MIT
// The window's field: the one last entered, whose exit handler runs only
// when the other field is entered, and to which the focus returns.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';

const { WindowFocus } = loadPageScript(['window_focus.js'], ['WindowFocus']);

function fakeField(name, focused) {
  const listeners = {};
  return {
    name,
    input: {
      addEventListener: (type, listener) => { listeners[type] = listener; },
      focus: () => focused.push(name),
    },
    focusIn: () => listeners.focusin(),
  };
}

describe('window focus', () => {
  it('runs the exit handler of the field left, only when the other field is entered', () => {
    const focused = [];
    const [sk, euro] = [fakeField('sk', focused), fakeField('euro', focused)];
    const focus = new WindowFocus();
    const exits = [];
    focus.track([sk, euro], (left) => exits.push(left.name));
    assert.equal(focus.fieldOfWindow(), null);
    sk.focusIn();
    sk.focusIn();
    assert.deepEqual(exits, []);
    euro.focusIn();
    sk.focusIn();
    assert.deepEqual(exits, ['sk', 'euro']);
    assert.equal(focus.fieldOfWindow(), sk);
  });

  it('gives the focus back to the window\'s field, or else to the element given', () => {
    const focused = [];
    const sk = fakeField('sk', focused);
    const focus = new WindowFocus();
    const button = { focus: () => focused.push('button') };
    focus.returnToField(button);
    focus.enter(sk);
    focus.returnToField(button);
    assert.deepEqual(focused, ['button', 'sk']);
  });

  it('has no exit handler to run before it tracks the fields', () => {
    const focused = [];
    const focus = new WindowFocus();
    focus.enter(fakeField('sk', focused));
    assert.doesNotThrow(() => focus.enter(fakeField('euro', focused)));
  });
});
