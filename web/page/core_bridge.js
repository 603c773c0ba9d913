// SPDX-License-Identifier: MIT
// The compiled core (createBrevinaCore, from brevina_core.js) and what passes
// between it and the page. Texts cross as UTF-8 in the core's memory; fields
// are named by number, 0 for crowns and 1 for euros.
class CoreBridge {
  // `fields` are the page's two AmountField adapters; `onError` receives an
  // error of the handlers (the overflow message) while they are running.
  // The core is compiled and started before this returns, so that the page
  // converts from the moment its fields exist.
  static create(fields, onError) {
    const bridge = new CoreBridge(fields, onError);
    const module = { page: bridge, files: bridge, instantiateWasm: instantiateInlinedCore };
    createBrevinaCore(module);
    bridge.core = module;
    bridge.core._brevina_start();
    return bridge;
  }

  constructor(fields, onError) {
    this.fields = fields;
    this.onError = onError;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  // The core's imports (page_imports.h).
  readText(field) {
    this.passText(this.fields[field].text());
  }

  writeText(field, at, size) {
    return this.fields[field].write(this.textAt(at, size));
  }

  isFocused(field) {
    return this.fields[field].focused();
  }

  reportError(at, size) {
    this.onError(this.textAt(at, size));
  }

  // The characters of a single-byte encoding's bytes, for the proposal from
  // a price list here (the worker answers the converter itself).
  singleByteCharacters(nameAt, size, charactersAt) {
    return fillSingleByteCharacters(this.core.HEAPU8, nameAt, size, charactersAt);
  }

  // The core's handlers.
  changed(field) {
    this.core._brevina_field_changed(field);
  }

  // A typed text as the field's key-press handler lets it in, one
  // character (code point) at a time.
  keyPressed(field, typed) {
    let handled = '';
    for (const character of typed) {
      handled += String.fromCodePoint(this.core._brevina_key_press(field, character.codePointAt(0)));
    }
    return handled;
  }

  // Whether the text, cleaned as the field's change handler cleans it, is
  // an amount that the handler reads.
  cleansIntoAmount(field, text) {
    this.passText(text);
    return this.core._brevina_cleans_into_amount(field) !== 0;
  }

  // A pasted text as brevina-convert reads it for the field's currency:
  // ambiguous ("1.000"), or one amount with its plain form ("1234,56"), or
  // neither (plainForm null).
  readPastedAmount(field, text) {
    this.passText(text);
    const size = this.core._brevina_read_pasted_amount(field);
    return {
      ambiguous: size === ambiguousAmount,
      plainForm: size >= 0 ? this.textAt(this.lastPassed, size) : null,
    };
  }

  exit(field) {
    this.core._brevina_field_exit(field);
  }

  // The core's list of precisions, in the order of the rounding menu: each
  // with its decimals and its text ("2 desatinné miesta").
  precisions() {
    const precisions = [];
    for (let i = 0; i < this.core._brevina_precision_count(); i++) {
      precisions.push({
        decimals: this.core._brevina_precision_decimals(i),
        places: this.textAt(this.core._brevina_precision_places(i), this.core._brevina_precision_places_size(i)),
      });
    }
    return precisions;
  }

  // brevina-convert's proposal from a price list's first `bytes` (a
  // Uint8Array), `cut` when more of the file follows, its amounts in euros
  // when `fromEuros`, else in crowns: what they show of the options, each
  // null (or 0, or false) where they show nothing.
  proposeListOptions(bytes, fromEuros, cut) {
    this.passBytes(bytes);
    const core = this.core;
    core._brevina_propose_list_options(fromEuros ? 1 : 0, cut ? 1 : 0);
    const byteOrNull = (value) => (value < 0 ? null : String.fromCharCode(value));
    return {
      encoding: proposedEncodings[core._brevina_proposed_encoding()] ?? null,
      oneAmountALine: core._brevina_proposed_one_amount_a_line() !== 0,
      delimiter: byteOrNull(core._brevina_proposed_delimiter()),
      column: core._brevina_proposed_column(),
      header: core._brevina_proposed_header() !== 0,
      titles: Array.from({ length: core._brevina_proposed_title_count() },
        (_, i) => this.textAt(core._brevina_proposed_title(i), core._brevina_proposed_title_size(i))),
      decimalMark: byteOrNull(core._brevina_proposed_decimal_mark()),
    };
  }

  round(decimals) {
    this.core._brevina_round(decimals);
  }

  decimals() {
    return this.core._brevina_decimals();
  }

  setDecimalSeparator(separator) {
    const size = this.passText(separator);
    this.core._brevina_set_decimal_separator(this.lastPassed, size);
  }

  // Puts a text into the core's buffer for texts handed over.
  passText(text) {
    return this.passBytes(this.encoder.encode(text));
  }

  passBytes(bytes) {
    this.lastPassed = this.core._brevina_reserve_text(bytes.length);
    // Read after reserving: the memory may have grown, with a new view.
    this.core.HEAPU8.set(bytes, this.lastPassed);
    return bytes.length;
  }

  textAt(at, size) {
    return this.decoder.decode(this.core.HEAPU8.subarray(at, at + size));
  }
}

// brevina_proposed_encoding's answers, by number.
const proposedEncodings = ['utf-8', 'utf-16le', 'utf-16be', 'windows-1250'];

// brevina_read_pasted_amount's answer for an amount whose "." may group
// thousands or mark decimals.
const ambiguousAmount = -2;

// emscripten's hook for instantiating the core: at once, from the
// WebAssembly inlined in the page in base64, rather than by its loader,
// which would wait a turn of the event loop and first try to fetch it.
function instantiateInlinedCore(imports, receiveInstance) {
  const bytes = bytesOfBase64(document.getElementById('coreWasm').textContent);
  const module = new WebAssembly.Module(bytes);
  // Kept for the price-list worker, which runs the same code.
  CoreBridge.compiledModule = module;
  const instance = new WebAssembly.Instance(module, imports);
  receiveInstance(instance, module);
  return instance.exports;
}
