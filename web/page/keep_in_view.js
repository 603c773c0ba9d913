// SPDX-License-Identifier: MIT
// Where a popup opened at a point goes: at the point, moved back just as far
// as it takes to keep the whole of it inside the viewport, so that a right
// click or a long press near an edge never makes the page wider.
function placeInView(size, point, viewport, margin = 4) {
  const along = (start, length, room) => Math.max(margin, Math.min(start, room - length - margin));
  return { x: along(point.x, size.width, viewport.width), y: along(point.y, size.height, viewport.height) };
}

// Puts `element` (positioned in its offset parent) with its top left corner
// at the viewport point `point`, as far inside the viewport as it fits.
function showInView(element, point) {
  const box = element.getBoundingClientRect();
  const viewport = { width: document.documentElement.clientWidth, height: window.innerHeight };
  const place = placeInView({ width: box.width, height: box.height }, point, viewport);
  const parent = element.offsetParent.getBoundingClientRect();
  element.style.left = `${place.x - parent.left}px`;
  element.style.top = `${place.y - parent.top}px`;
  element.style.right = 'auto';
}
