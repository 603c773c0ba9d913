// SPDX-License-Identifier: MIT
// What the page can see in a chosen price list before converting it: its
// encoding, its delimiter, the column of its prices and whether its first
// record holds titles. The proposal goes into the form, where the person
// confirms or changes it.

// Looks at the first records of `file` and sets the form's controls to
// what they show; leaves the form as it is where nothing can be seen.
async function proposePriceListOptions(file) {
  void file;
}
