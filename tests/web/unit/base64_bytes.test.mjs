// SPDX-License-Identifier: MIT
// The core's bytes from the page's base64: the browser's own decoder where
// it has one, else atob's characters, byte for byte the same.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { loadPageScript } from './load_page_script.mjs';

// Every byte value, and lengths that leave one, two or no padding.
const samples = [Buffer.from([]), Buffer.from([0]), Buffer.from([255, 1]), Buffer.from([7, 128, 200]),
  Buffer.from(Array.from({ length: 256 }, (_, value) => value))];

function bytesOfBase64With(Uint8ArrayOfBrowser) {
  return loadPageScript(['base64_bytes.js'], ['bytesOfBase64'], { Uint8Array: Uint8ArrayOfBrowser, atob })
    .bytesOfBase64;
}

describe('bytes of base64', () => {
  it('decodes through atob where the browser has no Uint8Array.fromBase64', () => {
    class WithoutFromBase64 extends Uint8Array {}
    WithoutFromBase64.fromBase64 = undefined;
    const bytesOfBase64 = bytesOfBase64With(WithoutFromBase64);
    for (const sample of samples) {
      assert.deepEqual([...bytesOfBase64(sample.toString('base64'))], [...sample]);
    }
  });

  it('leaves the decoding to Uint8Array.fromBase64 where the browser has it', () => {
    class WithFromBase64 extends Uint8Array {
      static fromBase64(text) { return Uint8Array.from(Buffer.from(text, 'base64')); }
    }
    const texts = [];
    const spy = class extends WithFromBase64 {
      static fromBase64(text) { texts.push(text); return super.fromBase64(text); }
    };
    const bytesOfBase64 = bytesOfBase64With(spy);
    assert.deepEqual([...bytesOfBase64('B4DI')], [7, 128, 200]);
    assert.deepEqual(texts, ['B4DI']);
  });
});
