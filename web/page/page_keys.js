// SPDX-License-Identifier: MIT
// The page's keys, listed on the about panel. Browsers keep Ctrl+digits
// (and on Linux Alt+digits) for their tabs and F1, F10, Ctrl+M and Ctrl+Q
// for themselves, so the desktop's keys become Alt+Shift with a letter or
// digit, which no common browser takes. Keys are matched by their place on
// the keyboard (event.code), so that they work with any layout.
const pageKeys = [
  { code: 'KeyR', label: 'Alt+Shift+R', action: 'openRoundingMenu', text: 'otvorí ponuku Zaokrúhliť na: (šípky a Enter alebo 2, 3, 4 vyberú)' },
  { code: 'Digit2', label: 'Alt+Shift+2', action: 'round2', text: 'zaokrúhli na 2 desatinné miesta' },
  { code: 'Digit3', label: 'Alt+Shift+3', action: 'round3', text: 'zaokrúhli na 3 desatinné miesta' },
  { code: 'Digit4', label: 'Alt+Shift+4', action: 'round4', text: 'zaokrúhli na 4 desatinné miesta' },
  { code: 'KeyO', label: 'Alt+Shift+O', action: 'showAbout', text: 'zobrazí informácie o programe' },
  { code: 'Escape', label: 'Escape', action: 'closePopup', text: 'skryje informácie o programe alebo zavrie ponuku' },
  { code: 'Tab', label: 'Tab, Shift+Tab', text: 'prejde medzi poľami Sk a Euro a tlačidlami' },
];

function isPageKey(event, key) {
  if (key.code === 'Escape') return event.key === 'Escape' && !event.altKey && !event.ctrlKey && !event.metaKey;
  return event.code === key.code && event.altKey && event.shiftKey && !event.ctrlKey && !event.metaKey;
}

// Runs `actions[key.action]` for a page key pressed anywhere in the page.
function bindPageKeys(actions) {
  document.addEventListener('keydown', (event) => {
    const key = pageKeys.find((candidate) => candidate.action && isPageKey(event, candidate));
    if (!key || event.defaultPrevented) return;
    if (actions[key.action]()) event.preventDefault();
  });
}

function listPageKeys(table) {
  for (const key of pageKeys) {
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
