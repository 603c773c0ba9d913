// SPDX-License-Identifier: MIT
// The bytes of a base64 text. Uint8Array.fromBase64 decodes natively where
// the browser has it; atob and a loop over its characters, the fallback,
// take a millisecond and more of the page's start for the core's bytes.
function bytesOfBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
