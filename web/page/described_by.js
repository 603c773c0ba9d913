// SPDX-License-Identifier: MIT
// A control's aria-describedby as a list of ids that notes beside it join
// and leave: a proposal's note, a wrong option's reason.

function describedByIds(control) {
  return (control.getAttribute('aria-describedby') ?? '').split(' ').filter((id) => id !== '');
}

function addDescribedBy(control, id) {
  control.setAttribute('aria-describedby', [...describedByIds(control), id].join(' '));
}

function removeDescribedBy(control, id) {
  const left = describedByIds(control).filter((other) => other !== id);
  if (left.length > 0) control.setAttribute('aria-describedby', left.join(' '));
  else control.removeAttribute('aria-describedby');
}
