// SPDX-License-Identifier: MIT
// The imports of the compiled core (page_imports.h, converter_imports.h),
// handed on to the objects that the page gives the module when it creates
// it: `page` (core_bridge.js), `files` and `problems` (price_list_worker.js).
mergeInto(LibraryManager.library, {
  brevina_page_read_text: function (field) {
    Module['page'].readText(field);
  },
  brevina_page_write_text: function (field, text, size) {
    return Module['page'].writeText(field, text, size) ? 1 : 0;
  },
  brevina_page_field_focused: function (field) {
    return Module['page'].isFocused(field) ? 1 : 0;
  },
  brevina_page_report_error: function (message, size) {
    Module['page'].reportError(message, size);
  },
  brevina_file_read: function (buffer, size) {
    return Module['files'].read(buffer, size);
  },
  brevina_file_write: function (stream, bytes, size) {
    return Module['files'].write(stream, bytes, size);
  },
  brevina_single_byte_characters: function (name, size, characters) {
    return Module['files'].singleByteCharacters(name, size, characters);
  },
  brevina_problem: function (kind, kindSize, record, firstLine, field, title, titleSize, text, textSize,
    remedyOption, remedyOptionSize, remedyValue, remedyValueSize) {
    Module['problems'].problem(kind, kindSize, record, firstLine, field, title, titleSize, text, textSize,
      remedyOption, remedyOptionSize, remedyValue, remedyValueSize);
  },
  brevina_summary: function (read, converted, empty) {
    Module['problems'].summary(read, converted, empty);
  },
  brevina_not_converted: function (kind, kindSize, count) {
    Module['problems'].notConverted(kind, kindSize, count);
  },
  brevina_totals: function (amounts, sourceSum, sourceSumSize, convertedOnce, convertedOnceSize, convertedSum,
    convertedSumSize, difference, differenceSize) {
    Module['problems'].totals(amounts, sourceSum, sourceSumSize, convertedOnce, convertedOnceSize, convertedSum,
      convertedSumSize, difference, differenceSize);
  },
  brevina_rule: function (fromEuros, decimals) {
    Module['problems'].rule(fromEuros, decimals);
  },
  brevina_usage_problem: function (option, optionSize, reason, reasonSize, fields) {
    Module['problems'].usageProblem(option, optionSize, reason, reasonSize, fields);
  },
});
