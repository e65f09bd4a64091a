// Serves a folder on 127.0.0.1, as any static file server would; a route in
// replacements is answered with the bytes given for it instead of the file
// (the object may change while the server runs). The server keeps the routes
// it was asked for (asked) and those it had no file for (missing); while
// refusing is set it answers nothing and cuts the connection, as a network
// that is down would.
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export function serveFolder(folder, replacements = {}) {
  const root = path.resolve(folder);
  const served = { asked: [], missing: [], refusing: false, refused: [] };
  const server = http.createServer(async (request, response) => {
    const route = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (served.refusing) {
      served.refused.push(route);
      request.socket.destroy();
      return;
    }
    served.asked.push(route);
    const file = path.resolve(root, '.' + (route.endsWith('/') ? route + 'index.html' : route));
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = replacements[route] || (await readFile(file));
      const type = kTypes[path.extname(file)] || 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type }).end(body);
    } catch {
      served.missing.push(route);
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      served.url = `http://127.0.0.1:${server.address().port}/`;
      served.close = () => {
        server.closeAllConnections();
        server.close();
      };
      resolve(served);
    });
  });
}
