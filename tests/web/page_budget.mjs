// SPDX-License-Identifier: MIT
// The most the page may weigh, for a slow phone line: the single file and
// the installable page each (page_size.test.mjs and make bench-web).
export const maximumPageBytes = 400 * 1024;
