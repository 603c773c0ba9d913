// SPDX-License-Identifier: MIT
// The text that an edit of an amount field proposes, worked out before the
// browser makes the edit (web/page/amount_edits.js, run here in node). The
// page tests see only whether an edit was let in; a proposal that is wrong
// but let in would still be judged after the browser's edit, so its slips
// are caught here, where each row names the text it must give.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createContext, runInContext } from 'node:vm';

const script = new URL('../../web/page/amount_edits.js', import.meta.url);
const context = createContext({});
runInContext(`${readFileSync(script, 'utf8')}\nthis.proposedText = proposedText;`, context);
const { proposedText } = context;

// The field as value|selection: "12|3" is the caret after 12, "1[23]" 23
// selected. maxLength is the page's unless a row gives one.
function field(marked, maxLength = 16384) {
  const start = marked.search(/[|[]/);
  const collapsed = marked[start] === '|';
  const end = collapsed ? start : marked.indexOf(']') - 1;
  const value = marked.replace(/[|[\]]/g, '');
  return { value, selectionStart: start, selectionEnd: end, maxLength };
}

// prettier-ignore
const proposals = [
  { name: 'a character typed at the caret', field: '12|3', inputType: 'insertText', data: '5', text: '1253' },
  { name: 'a character typed over a selection', field: '1[23]', inputType: 'insertText', data: '9', text: '19' },
  { name: 'a paste at the start', field: '|12', inputType: 'insertFromPaste', data: '3,4', text: '3,412' },
  { name: 'a paste cut to the room left', field: '12|', maxLength: 5, inputType: 'insertFromPaste', data: '34567', text: '12345' },
  { name: 'a paste over a selection has the selection as room', field: '[12]', maxLength: 3, inputType: 'insertFromPaste', data: '34567', text: '345' },
  { name: 'a paste into a full field inserts nothing', field: '123|', maxLength: 3, inputType: 'insertFromPaste', data: '4', text: '123' },
  { name: 'a field written beyond its limit takes no insertion', field: '123|', maxLength: 2, inputType: 'insertText', data: '456', text: '123' },
  { name: 'backspace removes the character before the caret', field: '12|3', inputType: 'deleteContentBackward', text: '13' },
  { name: 'backspace at the start removes nothing', field: '|12', inputType: 'deleteContentBackward', text: '12' },
  { name: 'backspace removes both halves of a character beyond the BMP', field: '1😀|2', inputType: 'deleteContentBackward', text: '12' },
  { name: 'backspace removes the selection', field: '1[23]4', inputType: 'deleteContentBackward', text: '14' },
  { name: 'delete removes the character after the caret', field: '1|23', inputType: 'deleteContentForward', text: '13' },
  { name: 'delete at the end removes nothing', field: '12|', inputType: 'deleteContentForward', text: '12' },
  { name: 'delete removes both halves of a character beyond the BMP', field: '1|😀2', inputType: 'deleteContentForward', text: '12' },
  { name: 'delete removes the selection', field: '[12]3', inputType: 'deleteContentForward', text: '3' },
  { name: 'a cut removes the selection', field: '1[2]3', inputType: 'deleteByCut', text: '13' },
  { name: 'a word deleted over a selection removes the selection', field: '[1]2', inputType: 'deleteWordBackward', text: '2' },
  { name: 'a word deleted at the caret is left to the browser', field: '30,13 Sk|', inputType: 'deleteWordBackward', text: null },
  { name: 'a drop is left to the browser', field: '12|', inputType: 'insertFromDrop', data: '3', text: null },
  { name: 'an undo is left to the browser', field: '12|', inputType: 'historyUndo', text: null },
];

describe('edit proposals', () => {
  for (const { name, field: marked, maxLength, inputType, data = '', text } of proposals) {
    it(name, () => {
      assert.equal(proposedText(field(marked, maxLength), inputType, data), text);
    });
  }
});
