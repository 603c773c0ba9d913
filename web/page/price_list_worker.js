// SPDX-License-Identifier: MIT
// The price-list worker: brevina-convert's own program, compiled into the
// page's module, run on a chosen file away from the page's thread. It runs
// after emscripten's loader (createBrevinaCore) in the worker's script.
//
// The page first posts { module }, the compiled WebAssembly, which the worker
// instantiates once, ahead of any list; then { file, arguments } for each
// list: the File and brevina-convert's arguments. The worker answers with
// { progress } now and then and at the end with { output, status, report }:
// the converted file as a Blob, the exit status, and the program's records
// of the run (ListReport), which the page words itself; the program's
// messages, written for a terminal, are not kept.
// Each read of the file is a round trip to the browser that costs about as
// much as reading half a megabyte more: in chunks of 16 megabytes, a list of
// a few million lines takes one or two of them.
const readChunkSize = 16 * 1024 * 1024;
// The problems the page shows; the program hands over no more, and counts
// them all.
const problemsKept = 100;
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

// What the program reports of a list as data: the first problems, the
// counts, the totals, the rule and a wrong option. Texts arrive as UTF-8 in
// the module's memory.
class ListReport {
  constructor(memory) {
    this.memory = memory;
    this.decoder = new TextDecoder();
    this.records = { problems: [], summary: null, usage: null };
  }

  text(at, size) {
    return this.decoder.decode(this.memory().subarray(at >>> 0, (at >>> 0) + (size >>> 0)));
  }

  // A text that may be missing (null where the program has none).
  optionalText(at, size) {
    return at === 0 ? null : this.text(at, size);
  }

  problem(kind, kindSize, record, firstLine, field, title, titleSize, text, textSize,
    remedyOption, remedyOptionSize, remedyValue, remedyValueSize) {
    this.records.problems.push({
      kind: this.text(kind, kindSize), record: record >>> 0, firstLine: firstLine >>> 0, field: field >>> 0,
      title: this.text(title, titleSize), text: this.text(text, textSize),
      remedy: { option: this.text(remedyOption, remedyOptionSize), value: this.text(remedyValue, remedyValueSize) },
    });
  }

  summary(read, converted, empty) {
    this.records.summary = { read: read >>> 0, converted: converted >>> 0, empty: empty >>> 0, notConverted: {},
      totals: null, rule: null };
  }

  notConverted(kind, kindSize, count) {
    this.records.summary.notConverted[this.text(kind, kindSize)] = count >>> 0;
  }

  totals(amounts, sourceSum, sourceSumSize, convertedOnce, convertedOnceSize, convertedSum, convertedSumSize,
    difference, differenceSize) {
    this.records.summary.totals = {
      amounts: amounts >>> 0, sourceSum: this.text(sourceSum, sourceSumSize),
      convertedOnce: this.optionalText(convertedOnce, convertedOnceSize),
      convertedSum: this.text(convertedSum, convertedSumSize),
      difference: this.optionalText(difference, differenceSize),
    };
  }

  rule(fromEuros, decimals) {
    this.records.summary.rule = { from: fromEuros ? 'eur' : 'sk', decimals };
  }

  usageProblem(option, optionSize, reason, reasonSize, fields) {
    this.records.usage = { option: this.text(option, optionSize), reason: this.text(reason, reasonSize), fields: fields >>> 0 };
  }

  // The records alone, as the page gets them.
  data() {
    return this.records;
  }
}

// The module's streams for the list being converted.
const streams = { input: null, output: null, report: null };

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
        if (stream === 1) streams.output.add(core.HEAPU8.subarray(at, at + size));
        return 0;
      },
      singleByteCharacters: (nameAt, size, charactersAt) =>
        fillSingleByteCharacters(core.HEAPU8, nameAt, size, charactersAt),
    },
    // The records of the list being converted, handed on as they come.
    problems: {
      problem: (...values) => streams.report.problem(...values),
      summary: (...values) => streams.report.summary(...values),
      notConverted: (...values) => streams.report.notConverted(...values),
      totals: (...values) => streams.report.totals(...values),
      rule: (...values) => streams.report.rule(...values),
      usageProblem: (...values) => streams.report.usageProblem(...values),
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
  streams.report = new ListReport(() => core.HEAPU8);
  const joined = new TextEncoder().encode(programArguments.map((argument) => `${argument}\0`).join(''));
  const at = core._brevina_reserve_text(joined.length);
  core.HEAPU8.set(joined, at);
  const status = core._brevina_convert(at, joined.length, problemsKept);
  const converted = streams.output.finish();
  const report = streams.report.data();
  streams.input = null;
  streams.report = null;
  return { output: converted, status, report };
}

let core = null;
self.onmessage = ({ data }) => {
  if (data.module) core = instantiate(data.module);
  else self.postMessage(convertPriceList(core, data));
};
