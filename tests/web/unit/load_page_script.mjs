// SPDX-License-Identifier: MIT
// Loads some of the page's scripts into node, as the page joins them: one
// strict function scope, the scripts in the order given, with `globals` as
// the names the page finds in the browser (document, ...). Gives the
// declarations named in `names`. The page's logic is tested so without a
// browser, fast enough for the mutation tool (make mutation-web); the
// scripts are read from web/page/, which the mutation tool instruments.
import { readFileSync } from 'node:fs';

const pageFolder = new URL('../../../web/page/', import.meta.url);

export function loadPageScript(files, names, globals = {}) {
  const source = files.map((file) => readFileSync(new URL(file, pageFolder), 'utf8')).join('\n');
  const body = `'use strict';\n${source}\nreturn { ${names.join(', ')} };`;
  return new Function(...Object.keys(globals), body)(...Object.values(globals));
}
