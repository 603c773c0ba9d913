// SPDX-License-Identifier: MIT
// The rounding menu PopupMenu1: a greyed heading and the core's precisions
// as radio items, opened by the options button (a right click opens it at
// the pointer) or from the keyboard. While it is open the arrows, Home and
// End move, Enter or Space chooses, a precision's digit (2, 3, 4) chooses at
// once, and Escape, Tab or a click elsewhere close it without a choice. The
// marked item is the only display of the precision; choosing it again keeps
// it.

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
  constructor(menu, button, focus, onChoose) {
    this.menu = menu;
    this.button = button;
    this.focus = focus;
    this.onChoose = onChoose;
    this.items = [...menu.querySelectorAll('[role="menuitemradio"]')];
    this.defaultPlace = { left: menu.style.left, top: menu.style.top };
    button.addEventListener('click', () => (this.isOpen() ? this.close() : this.open()));
    button.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      this.open(this.pointInWindow(event));
    });
    menu.addEventListener('keydown', (event) => this.keyDown(event));
    for (const item of this.items) {
      item.addEventListener('click', () => this.choose(item));
      item.addEventListener('pointermove', () => item.focus());
    }
    document.addEventListener('pointerdown', (event) => {
      if (this.isOpen() && !menu.contains(event.target) && !button.contains(event.target)) this.close();
    });
  }

  isOpen() {
    return !this.menu.hidden;
  }

  // At its place below the options button, or at a point of the window.
  open(at) {
    this.menu.style.left = at ? `${at.x}px` : this.defaultPlace.left;
    this.menu.style.top = at ? `${at.y}px` : this.defaultPlace.top;
    this.menu.hidden = false;
    this.button.setAttribute('aria-expanded', 'true');
    (this.items.find((item) => item.getAttribute('aria-checked') === 'true') ?? this.items[0]).focus();
  }

  close() {
    if (!this.isOpen()) return;
    this.menu.hidden = true;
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

  pointInWindow(event) {
    // The window, which places the menu (offsetParent is null while hidden).
    const window = this.menu.parentElement.getBoundingClientRect();
    return { x: event.clientX - window.left, y: event.clientY - window.top };
  }
}
