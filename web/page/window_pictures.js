// SPDX-License-Identifier: MIT
// The window's pictures, given to their images right after the window's
// script: the page holds each one's candidates at every scale in
// #windowPictureSets, just before this script, so that the window is bound
// and converts before the browser reads or decodes any picture. The page's
// first frame waits for this script (the head's rel="expect" link), so
// that it shows them all.
(() => {
  'use strict';
  const pictures = JSON.parse(document.getElementById('windowPictureSets').textContent);
  for (const image of document.querySelectorAll('img[data-pictures]')) image.srcset = pictures[image.dataset.pictures];
})();
