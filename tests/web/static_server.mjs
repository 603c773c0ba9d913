// SPDX-License-Identifier: MIT
// A plain static web server for the installable page's tests: the files of
// one folder under a path of their own (not the root, so that an address
// the app writes absolute instead of relative fails), on a free port of the
// loopback interface, with the media types any web server gives. Nothing
// else: no compression, no caching headers, no index of folders.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const here = new URL('.', import.meta.url).pathname;
export const appFolder = process.env.BREVINA_APP ?? resolve(here, '../../build-web/app');

const mediaTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

function fileFor(folder, prefix, address) {
  const path = decodeURIComponent(new URL(address, 'http://localhost').pathname);
  if (!path.startsWith(prefix)) return null;
  const relative = normalize(path.slice(prefix.length) || '.');
  const file = resolve(folder, relative.endsWith(sep) || relative === '.' ? join(relative, 'index.html') : relative);
  return file.startsWith(resolve(folder) + sep) ? file : null;
}

// Serves `folder` at http://localhost:PORT/PREFIX; gives the address and
// stop(), which closes the server and every connection it holds, so that
// the browser finds nothing there afterwards.
export async function serveFolder(folder = appFolder, prefix = '/brevina/') {
  const requests = [];
  const server = createServer(async (request, response) => {
    requests.push(request.url);
    const file = fileFor(folder, prefix, request.url);
    try {
      if (!file || request.method !== 'GET') throw new Error('not served');
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': mediaTypes[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found\n');
    }
  });
  await new Promise((resolveListening) => server.listen(0, '127.0.0.1', resolveListening));
  return {
    url: `http://localhost:${server.address().port}${prefix}`,
    requests,
    stop: () => new Promise((resolveClosed) => {
      server.close(resolveClosed);
      server.closeAllConnections();
    }),
  };
}
