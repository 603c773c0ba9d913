// SPDX-License-Identifier: MIT
// The skin's bitmaps as PNG, which every browser shows and which keeps the
// page small: an uncompressed BMP (8-bit indexed or 24-bit, BI_RGB, rows
// bottom-up) becomes a PNG with the same pixels. A picture of at most 256
// colours becomes an indexed PNG. With `transparentBottomLeft`, every pixel
// of the bottom-left pixel's colour becomes clear, as the desktop draws the
// skin's buttons.
import { deflateSync } from 'node:zlib';

const BI_RGB = 0;

function readBitmap(bytes) {
  if (bytes.toString('latin1', 0, 2) !== 'BM') throw new Error('not a BMP file');
  const pixelsAt = bytes.readUInt32LE(10);
  const headerSize = bytes.readUInt32LE(14);
  const width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22);
  const bitCount = bytes.readUInt16LE(28);
  const compression = bytes.readUInt32LE(30);
  if (compression !== BI_RGB || height <= 0 || (bitCount !== 8 && bitCount !== 24)) {
    throw new Error(`unsupported BMP: ${bitCount} bits, compression ${compression}, height ${height}`);
  }
  const palette = bitCount === 8 ? bytes.subarray(14 + headerSize, pixelsAt) : null;
  const stride = Math.ceil((width * bitCount) / 32) * 4;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    const row = pixelsAt + (height - 1 - y) * stride;
    for (let x = 0; x < width; x++) {
      // Palette entries and 24-bit pixels are both stored blue, green, red.
      const bgr = palette ? palette.subarray(bytes[row + x] * 4) : bytes.subarray(row + x * 3);
      const at = (y * width + x) * 3;
      rgb[at] = bgr[2];
      rgb[at + 1] = bgr[1];
      rgb[at + 2] = bgr[0];
    }
  }
  return { width, height, rgb };
}

// Each pixel as 0xRRGGBB, or -1 where it is clear.
function pixelsOf({ width, height, rgb }, transparentBottomLeft) {
  const colours = new Int32Array(width * height);
  for (let i = 0; i < colours.length; i++) colours[i] = (rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2];
  if (transparentBottomLeft) {
    const key = colours[(height - 1) * width];
    for (let i = 0; i < colours.length; i++) if (colours[i] === key) colours[i] = -1;
  }
  return colours;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// Rows with the filter that leaves the smallest sum of bytes (as signed
// values), the usual heuristic, among PNG's five filters.
function paeth(left, up, upperLeft) {
  const estimate = left + up - upperLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpperLeft = Math.abs(estimate - upperLeft);
  if (toLeft <= toUp && toLeft <= toUpperLeft) return left;
  return toUp <= toUpperLeft ? up : upperLeft;
}

function predictionOf(filter, left, up, upperLeft) {
  switch (filter) {
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) >> 1;
    case 4: return paeth(left, up, upperLeft);
    default: return 0;
  }
}

function filteredRows(raw, rowBytes, height, bytesPerPixel) {
  const out = Buffer.alloc((rowBytes + 1) * height);
  for (let y = 0; y < height; y++) {
    const row = raw.subarray(y * rowBytes, (y + 1) * rowBytes);
    const above = y > 0 ? raw.subarray((y - 1) * rowBytes, y * rowBytes) : Buffer.alloc(rowBytes);
    const candidates = [0, 1, 2, 3, 4].map((filter) => {
      const line = Buffer.alloc(rowBytes);
      for (let x = 0; x < rowBytes; x++) {
        const left = x >= bytesPerPixel ? row[x - bytesPerPixel] : 0;
        const upperLeft = x >= bytesPerPixel ? above[x - bytesPerPixel] : 0;
        line[x] = (row[x] - predictionOf(filter, left, above[x], upperLeft)) & 0xff;
      }
      let cost = 0;
      for (const byte of line) cost += byte < 128 ? byte : 256 - byte;
      return { filter, line, cost };
    });
    const best = candidates.reduce((a, b) => (b.cost < a.cost ? b : a));
    out[y * (rowBytes + 1)] = best.filter;
    best.line.copy(out, y * (rowBytes + 1) + 1);
  }
  return out;
}

function encodePng(width, height, colours) {
  const distinct = [...new Set(colours)];
  const indexed = distinct.length <= 256;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  const chunks = [];
  let raw;
  let bytesPerPixel;
  if (indexed) {
    header[9] = 3;
    // The clear entry first, so that tRNS holds one byte.
    distinct.sort((a, b) => a - b);
    const indexOf = new Map(distinct.map((colour, index) => [colour, index]));
    const palette = Buffer.alloc(distinct.length * 3);
    distinct.forEach((colour, i) => palette.writeUIntBE(Math.max(colour, 0), i * 3, 3));
    chunks.push(chunk('PLTE', palette));
    if (distinct[0] === -1) chunks.push(chunk('tRNS', Buffer.from([0])));
    raw = Buffer.from(colours.map((colour) => indexOf.get(colour)));
    bytesPerPixel = 1;
  } else {
    const clear = colours.includes(-1);
    header[9] = clear ? 6 : 2;
    bytesPerPixel = clear ? 4 : 3;
    raw = Buffer.alloc(colours.length * bytesPerPixel);
    colours.forEach((colour, i) => {
      raw.writeUIntBE(Math.max(colour, 0), i * bytesPerPixel, 3);
      if (clear) raw[i * 4 + 3] = colour === -1 ? 0 : 255;
    });
  }
  const data = deflateSync(filteredRows(raw, width * bytesPerPixel, height, bytesPerPixel), { level: 9 });
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([signature, chunk('IHDR', header), ...chunks, chunk('IDAT', data), chunk('IEND', Buffer.alloc(0))]);
}

export function bmpToPng(bmpBytes, { transparentBottomLeft = false } = {}) {
  const bitmap = readBitmap(bmpBytes);
  return encodePng(bitmap.width, bitmap.height, pixelsOf(bitmap, transparentBottomLeft));
}
