// SPDX-License-Identifier: MIT
// The controls' descriptions: the desktop's sentences, the fields and the
// options button with the precision in force, which is also announced.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';
import { sharedTexts } from './page_inputs.mjs';

const elements = new Map();
const document = { getElementById: (id) => elements.get(id) };
const { describeControls, announcePrecision } = loadPageScript(
  ['control_descriptions.js'], ['describeControls', 'announcePrecision'], { document, sharedTexts });

// An element that counts how often its text is set, as a screen reader
// hears each change.
function countingElement() {
  let text = '';
  return {
    writes: 0,
    get textContent() { return text; },
    set textContent(value) { text = value; this.writes += 1; },
  };
}

function setUp(ids) {
  elements.clear();
  for (const id of ids) elements.set(id, countingElement());
}

describe('control descriptions', () => {
  it('describes each control, naming the precision where it matters', () => {
    setUp(['imgBannerDescription', 'imgOptionsDescription', 'edtSKDescription', 'Image1Description']);
    describeControls(3);
    assert.deepEqual(Object.fromEntries([...elements].map(([id, element]) => [id, element.textContent])), {
      imgBannerDescription: 'Otvorí domovskú stránku v prehliadači.',
      imgOptionsDescription: 'Otvorí ponuku na výber počtu desatinných miest. Zaokrúhľuje sa na 3 desatinné miesta.',
      edtSKDescription: 'Suma v slovenských korunách, prepočíta sa na eurá. Zaokrúhľuje sa na 3 desatinné miesta.',
      Image1Description: 'Zavrie okno s informáciami o programe.',
    });
  });

  it('gives every control a description of its own', () => {
    const ids = ['imgBanner', 'imgOptions', 'imgAbout', 'edtSK', 'edtEURO', 'Image1', 'Image2'];
    setUp(ids.map((id) => `${id}Description`));
    describeControls(2);
    const texts = [...elements.values()].map((element) => element.textContent);
    assert.ok(texts.every((text) => /^\S.*\.$/.test(text)), texts.join(' | '));
    assert.equal(new Set(texts).size, ids.length);
  });

  it('leaves a description that has not changed as it is, so that it is not read again', () => {
    setUp(['imgAboutDescription', 'edtEURODescription']);
    describeControls(2);
    describeControls(2);
    assert.deepEqual([...elements.values()].map((element) => element.writes), [1, 1]);
    describeControls(4);
    assert.deepEqual([...elements.values()].map((element) => element.writes), [1, 2]);
  });

  it('announces a change of precision in the status line', () => {
    setUp(['precisionStatus', 'edtSKDescription', 'Image2Description']);
    announcePrecision(4);
    assert.equal(elements.get('precisionStatus').textContent, 'Zaokrúhľuje sa na 4 desatinné miesta.');
    assert.match(elements.get('edtSKDescription').textContent, /na 4 desatinné miesta\.$/);
    assert.equal(elements.get('Image2Description').textContent, 'Otvorí stránku na stiahnutie v prehliadači a zavrie okno.');
  });
});
