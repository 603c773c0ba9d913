// SPDX-License-Identifier: MIT
// The browser's single-byte encodings for brevina-convert's iconv
// (page_iconv.cpp): the page's proposal from a price list and the worker's
// conversion of it read a list's bytes through the same tables.

// Those the converter may read; others, such as UTF-8 or Shift_JIS, are
// not single-byte.
const singleByteEncodings = new Set(['ibm866', 'iso-8859-2', 'iso-8859-3', 'iso-8859-4', 'iso-8859-5', 'iso-8859-6',
  'iso-8859-7', 'iso-8859-8', 'iso-8859-8-i', 'iso-8859-10', 'iso-8859-13', 'iso-8859-14', 'iso-8859-15',
  'iso-8859-16', 'koi8-r', 'koi8-u', 'macintosh', 'windows-874', 'windows-1250', 'windows-1251', 'windows-1252',
  'windows-1253', 'windows-1254', 'windows-1255', 'windows-1256', 'windows-1257', 'windows-1258', 'x-mac-cyrillic']);

// converter_imports.h's brevina_no_character: a byte with no character.
const noSingleByteCharacter = 0xffffffff;

// Each byte's character in the encoding `name`, or null when the browser
// knows no single-byte encoding of that name.
function charactersOfBytes(name) {
  let decoder;
  try {
    decoder = new TextDecoder(name, { fatal: true });
  } catch {
    return null;
  }
  if (!singleByteEncodings.has(decoder.encoding)) return null;
  return Uint32Array.from({ length: 256 }, (_, byte) => {
    try {
      const text = decoder.decode(Uint8Array.of(byte));
      return text.length === 1 ? text.charCodeAt(0) : noSingleByteCharacter;
    } catch {
      return noSingleByteCharacter;
    }
  });
}

// The module's import brevina_single_byte_characters: fills the module's
// memory `heap` at `charactersAt` with the table of the encoding whose
// name lies at `nameAt`; 0 for a name the browser does not know.
function fillSingleByteCharacters(heap, nameAt, size, charactersAt) {
  const characters = charactersOfBytes(new TextDecoder().decode(heap.subarray(nameAt, nameAt + size)));
  if (characters === null) return 0;
  new Uint32Array(heap.buffer, charactersAt, 256).set(characters);
  return 1;
}
