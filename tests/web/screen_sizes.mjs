// SPDX-License-Identifier: MIT
// The five screens the page is laid out for, as the tests and the pictures
// in docs/screenshots/ take them: phones and the tablet are touch screens
// (a coarse pointer) at two device pixels per CSS pixel, the desktops mice
// at one.
const touch = { deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export const screens = [
  { name: 'phone-320x568', coarse: true, viewport: { width: 320, height: 568, ...touch } },
  { name: 'phone-360x740', coarse: true, viewport: { width: 360, height: 740, ...touch } },
  { name: 'tablet-768x1024', coarse: true, viewport: { width: 768, height: 1024, ...touch } },
  { name: 'desktop-1366x768', coarse: false, viewport: { width: 1366, height: 768 } },
  { name: 'desktop-1920x1080', coarse: false, viewport: { width: 1920, height: 1080 } },
];
