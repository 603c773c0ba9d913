// SPDX-License-Identifier: MIT
// The page's keys, listed on the about panel. Browsers keep Ctrl+digits
// (and on Linux Alt+digits) for their tabs and F1, F10, Ctrl+M and Ctrl+Q
// for themselves, so the desktop's keys become Alt+Shift with a letter or
// digit, which no common browser takes. Keys are matched by their place on
// the keyboard (event.code), so that they work with any layout. Each of the
// core's precisions has its key, Alt+Shift with its digit.
function pageKeysFor(precisions) {
  const digits = precisions.map(({ decimals }) => decimals).join(', ');
  return [
    { code: 'KeyR', label: 'Alt+Shift+R', action: 'openRoundingMenu', text: `otvorí ponuku Zaokrúhliť na: (šípky a Enter alebo ${digits} vyberú)` },
    ...precisions.map(({ decimals, places }) => (
      { code: `Digit${decimals}`, label: `Alt+Shift+${decimals}`, action: 'round', decimals, text: `zaokrúhli na ${places}` })),
    { code: 'KeyO', label: 'Alt+Shift+O', action: 'showAbout', text: 'zobrazí informácie o programe' },
    { code: 'Escape', label: 'Escape', action: 'hideAbout', text: 'skryje informácie o programe alebo zavrie ponuku' },
    { code: 'Tab', label: 'Tab, Shift+Tab', text: 'prejde medzi poľami Sk a Euro a tlačidlami' },
  ];
}

function isPageKey(event, key) {
  if (key.code === 'Escape') return event.key === 'Escape' && !event.altKey && !event.ctrlKey && !event.metaKey;
  return event.code === key.code && event.altKey && event.shiftKey && !event.ctrlKey && !event.metaKey;
}

// Runs `actions[key.action](key)` for one of `keys` pressed anywhere in the page.
function bindPageKeys(keys, actions) {
  document.addEventListener('keydown', (event) => {
    const key = keys.find((candidate) => candidate.action && isPageKey(event, candidate));
    if (!key || event.defaultPrevented) return;
    if (actions[key.action](key)) event.preventDefault();
  });
}

function listPageKeys(table, keys) {
  for (const key of keys) {
    const row = table.insertRow();
    const name = document.createElement('th');
    name.scope = 'row';
    const keys = document.createElement('kbd');
    keys.textContent = key.label;
    name.append(keys);
    row.append(name);
    row.insertCell().textContent = key.text;
  }
}
