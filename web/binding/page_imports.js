// SPDX-License-Identifier: MIT
// The imports of the compiled core (page_imports.h), handed on to the page
// object that the page gives the module as `page` when it creates it
// (core_bridge.js).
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
});
