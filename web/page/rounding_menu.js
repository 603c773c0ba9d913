// SPDX-License-Identifier: MIT
// The rounding menu PopupMenu1: a greyed heading and the core's precisions
// as radio items, opened by the options button (a right click opens it at
// the pointer) or from the keyboard. While it is open the arrows, Home and
// End move, Enter or Space chooses, a precision's digit (2, 3, 4) chooses at
// once, and Escape, Tab or a click elsewhere close it without a choice (the
// page's one open popup, `popups`, closes it when the about panel opens).
// The marked item is the only display of the precision; choosing it again
// keeps it.

// Adds an item Round2, Round3, ... to `menu` for each of the core's
// `precisions`, the one of `decimalsInForce` marked.
function addRoundingItems(menu, precisions, decimalsInForce) {
  for (const { decimals, places } of precisions) {
    const item = document.createElement('div');
    item.id = `Round${decimals}`;
    item.className = 'menu-item';
    item.setAttribute('role', 'menuitemradio');
    item.tabIndex = -1;
    item.setAttribute('aria-checked', String(decimals === decimalsInForce));
    item.dataset.decimals = String(decimals);
    item.setAttribute('aria-keyshortcuts', String(decimals));
    item.textContent = places;
    menu.append(item);
  }
}

class RoundingMenu {
  // `onChoose(decimals)` runs once the menu has closed and the focus is back.
  constructor(menu, button, focus, popups, onChoose) {
    this.menu = menu;
    this.button = button;
    this.focus = focus;
    this.popups = popups;
    this.onChoose = onChoose;
    this.items = [...menu.querySelectorAll('[role="menuitemradio"]')];
    popups.add(this);
    button.addEventListener('click', () => (this.isOpen() ? this.close() : this.open()));
    button.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      this.open({ x: event.clientX, y: event.clientY });
    });
    menu.addEventListener('keydown', (event) => this.keyDown(event));
    for (const item of this.items) {
      item.addEventListener('click', () => this.choose(item));
      item.addEventListener('pointermove', () => item.focus());
    }
  }

  contains(node) {
    return this.menu.contains(node) || this.button.contains(node);
  }

  // A press of the main button opens the menu with its click, and one of
  // the secondary button (or a long press) with its context menu.
  opensOn(event) {
    return this.button.contains(event.target) && (event.button === 0 || event.button === 2);
  }

  isOpen() {
    return !this.menu.hidden;
  }

  // At its place below the options button, or at a point of the viewport.
  open(at) {
    this.popups.opened(this);
    for (const side of ['left', 'top', 'right']) this.menu.style.removeProperty(side);
    this.menu.hidden = false;
    if (at) showInView(this.menu, at);
    this.button.setAttribute('aria-expanded', 'true');
    (this.items.find((item) => item.getAttribute('aria-checked') === 'true') ?? this.items[0]).focus();
  }

  close() {
    if (!this.isOpen()) return;
    this.menu.hidden = true;
    this.popups.closed(this);
    this.button.setAttribute('aria-expanded', 'false');
    this.focus.returnToField(this.button);
  }

  choose(item) {
    for (const other of this.items) other.setAttribute('aria-checked', String(other === item));
    this.close();
    this.onChoose(Number(item.dataset.decimals));
  }

  keyDown(event) {
    const current = this.items.indexOf(document.activeElement);
    const moveTo = (index) => this.items[(index + this.items.length) % this.items.length].focus();
    const byKey = this.items.find((item) => item.getAttribute('aria-keyshortcuts') === event.key);
    if (byKey) this.choose(byKey);
    else if (event.key === 'ArrowDown') moveTo(current + 1);
    else if (event.key === 'ArrowUp') moveTo(current - 1);
    else if (event.key === 'Home') moveTo(0);
    else if (event.key === 'End') moveTo(-1);
    else if ((event.key === 'Enter' || event.key === ' ') && current >= 0) this.choose(this.items[current]);
    else if (event.key === 'Escape' || event.key === 'Tab') this.close();
    else return;
    event.preventDefault();
    event.stopPropagation();
  }
}
