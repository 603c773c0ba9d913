// SPDX-License-Identifier: MIT
// node convert_picture.mjs IN.bmp OUT.png [--transparent-bottom-left]
// One skin bitmap as a PNG with the same pixels (see bmp_to_png.mjs); the
// build then packs it as lossless WebP for the page.
import { readFileSync, writeFileSync } from 'node:fs';
import { bmpToPng } from './bmp_to_png.mjs';

const [input, output, ...flags] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node convert_picture.mjs IN.bmp OUT.png [--transparent-bottom-left]');
  process.exit(2);
}
const png = bmpToPng(readFileSync(input), { transparentBottomLeft: flags.includes('--transparent-bottom-left') });
writeFileSync(output, png);
