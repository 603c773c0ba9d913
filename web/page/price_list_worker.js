// SPDX-License-Identifier: MIT
// The price-list worker: brevina-convert's own program, compiled into the
// page's module, run on a chosen file away from the page's thread. It runs
// after emscripten's loader (createBrevinaCore) in the worker's script.
//
// The page first posts { module }, the compiled WebAssembly, which the worker
// instantiates once, ahead of any list; then { file, arguments } for each
// list: the File and brevina-convert's arguments. The worker answers with
// { progress } now and then and at the end with { output, messages,
// messageCount, status }: the converted file as a Blob, the first messages
// as the program writes them, how many there were, and the exit status.
// Each read of the file is a round trip to the browser that costs about as
// much as reading half a megabyte more: in chunks of 16 megabytes, a list of
// a few million lines takes one or two of them.
const readChunkSize = 16 * 1024 * 1024;
const messagesKept = 10;
const outputPieceSize = 4 * 1024 * 1024;

// The file read in chunks, handed out as the program asks; the share
// handed out so far is the progress.
class ChosenFile {
  constructor(file, onProgress) {
    this.file = file;
    this.onProgress = onProgress;
    this.reader = new FileReaderSync();
    this.offset = 0;
    this.chunk = new Uint8Array(0);
    this.position = 0;
  }

  // Up to `size` bytes, or null when the browser cannot read the file.
  next(size) {
    if (this.position === this.chunk.length) {
      if (this.offset >= this.file.size) return new Uint8Array(0);
      const end = Math.min(this.file.size, this.offset + readChunkSize);
      try {
        this.chunk = new Uint8Array(this.reader.readAsArrayBuffer(this.file.slice(this.offset, end)));
      } catch {
        return null;
      }
      this.position = 0;
      this.offset = end;
    }
    const bytes = this.chunk.subarray(this.position, Math.min(this.chunk.length, this.position + size));
    this.position += bytes.length;
    this.onProgress((this.offset - this.chunk.length + this.position) / this.file.size);
    return bytes;
  }
}

// The converted file, gathered in a buffer of 4 megabytes whose every full
// piece becomes a Blob; the file is the Blob of those pieces. Copying into
// memory never touched before costs many times the copy itself, so the
// bytes go into fresh memory only once, into the Blobs: the buffer serves
// every list of the worker.
class ConvertedFile {
  constructor() {
    this.buffer = new Uint8Array(outputPieceSize);
    this.start();
  }

  // Empties the file for a new list, also after a list whose conversion
  // failed halfway and never finished.
  start() {
    this.length = 0;
    this.pieces = [];
  }

  add(bytes) {
    if (this.length + bytes.length > this.buffer.length) this.keepPiece();
    if (bytes.length > this.buffer.length) {
      this.pieces.push(new Blob([bytes]));
      return;
    }
    this.buffer.set(bytes, this.length);
    this.length += bytes.length;
  }

  keepPiece() {
    if (this.length === 0) return;
    this.pieces.push(new Blob([this.buffer.subarray(0, this.length)]));
    this.length = 0;
  }

  // Bytes as they are: a browser then adds no extension of its own to a
  // name that has none.
  finish() {
    this.keepPiece();
    const file = new Blob(this.pieces, { type: 'application/octet-stream' });
    this.start();  // the pieces live on in the file alone
    return file;
  }
}

// The first lines the program writes to its standard error, and a count of
// them all.
class FirstMessages {
  constructor() {
    this.text = '';
    this.count = 0;
    this.decoder = new TextDecoder();
  }

  add(bytes) {
    for (const line of this.decoder.decode(bytes, { stream: true }).split(/(?<=\n)/)) {
      if (this.count < messagesKept) this.text += line;
      if (line.endsWith('\n')) this.count++;
    }
  }
}

// The browser's single-byte encodings, which the converter's iconv reads
// (page_iconv.cpp); others, such as UTF-8 or Shift_JIS, are not among them.
const singleByteEncodings = new Set(['ibm866', 'iso-8859-2', 'iso-8859-3', 'iso-8859-4', 'iso-8859-5', 'iso-8859-6',
  'iso-8859-7', 'iso-8859-8', 'iso-8859-8-i', 'iso-8859-10', 'iso-8859-13', 'iso-8859-14', 'iso-8859-15',
  'iso-8859-16', 'koi8-r', 'koi8-u', 'macintosh', 'windows-874', 'windows-1250', 'windows-1251', 'windows-1252',
  'windows-1253', 'windows-1254', 'windows-1255', 'windows-1256', 'windows-1257', 'windows-1258', 'x-mac-cyrillic']);
const noCharacter = 0xffffffff;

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
      return text.length === 1 ? text.charCodeAt(0) : noCharacter;
    } catch {
      return noCharacter;
    }
  });
}

// The module's streams for the list being converted.
const streams = { input: null, output: null, messages: null };

function instantiate(module) {
  const core = {
    page: {},
    files: {
      read(at, size) {
        const bytes = streams.input.next(size);
        if (bytes === null) return -1;
        core.HEAPU8.set(bytes, at);
        return bytes.length;
      },
      write(stream, at, size) {
        const bytes = core.HEAPU8.subarray(at, at + size);
        if (stream === 1) streams.output.add(bytes);
        else streams.messages.add(bytes);
        return 0;
      },
      singleByteCharacters(nameAt, size, charactersAt) {
        const characters = charactersOfBytes(new TextDecoder().decode(core.HEAPU8.subarray(nameAt, nameAt + size)));
        if (characters === null) return 0;
        new Uint32Array(core.HEAPU8.buffer, charactersAt, 256).set(characters);
        return 1;
      },
    },
    instantiateWasm(imports, receiveInstance) {
      const instance = new WebAssembly.Instance(module, imports);
      receiveInstance(instance, module);
      return instance.exports;
    },
  };
  createBrevinaCore(core);
  return core;
}

function convertPriceList(core, { file, arguments: programArguments }) {
  let lastReported = 0;
  streams.input = new ChosenFile(file, (share) => {
    if (share - lastReported < 0.01 && share < 1) return;
    lastReported = share;
    self.postMessage({ progress: share });
  });
  streams.output ??= new ConvertedFile();
  streams.output.start();
  streams.messages = new FirstMessages();
  const joined = new TextEncoder().encode(programArguments.map((argument) => `${argument}\0`).join(''));
  const at = core._brevina_reserve_text(joined.length);
  core.HEAPU8.set(joined, at);
  const status = core._brevina_convert(at, joined.length);
  const converted = streams.output.finish();
  const { text, count } = streams.messages;
  streams.input = null;
  return { output: converted, messages: text, messageCount: count, status };
}

let core = null;
self.onmessage = ({ data }) => {
  if (data.module) core = instantiate(data.module);
  else self.postMessage(convertPriceList(core, data));
};
