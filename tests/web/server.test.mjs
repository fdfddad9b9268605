// The static server behind ./play: the right MIME types for a WebAssembly
// page, and nothing served from outside its folder.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { requireEnv, startServer } from './support.mjs';

// A raw GET: the path goes out exactly as written, dots and escapes included.
function get(base, path) {
  const url = new URL(base);
  return new Promise((resolve, reject) => {
    const req = request({ host: url.hostname, port: url.port, path, method: 'GET' }, (res) => {
      let body = '';
      res.setEncoding('latin1');
      res.on('data', (chunk) => (body += chunk));
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body }));
    });
    req.on('error', reject);
    req.end();
  });
}

let page;
let sandbox;
let jail;

before(async () => {
  page = await startServer(requireEnv('GLIMMET_PAGE_DIR'));
  // A served folder with a secret beside it, a link out of it and a subfolder.
  const outer = mkdtempSync(join(tmpdir(), 'glimmet-serve-'));
  writeFileSync(join(outer, 'secret.txt'), 'not to be served');
  mkdirSync(join(outer, 'root', 'sub'), { recursive: true });
  writeFileSync(join(outer, 'root', 'index.html'), '<p>inside</p>');
  symlinkSync(join(outer, 'secret.txt'), join(outer, 'root', 'link.txt'));
  jail = await startServer(join(outer, 'root'));
  sandbox = outer;
});

after(() => {
  page?.stop();
  jail?.stop();
});

test('serves the page with the types a WebAssembly page needs', async () => {
  const cases = [
    ['/', 'text/html'],
    ['/index.html', 'text/html'],
    ['/glimmet.js', 'text/javascript'],
    ['/page.js', 'text/javascript'],
    ['/glimmet.wasm', 'application/wasm'],
    ['/assets/fonts/Inter.otf', 'font/otf'],
    ['/assets/fonts/MaterialIcons.ttf', 'font/ttf'],
    ['/manifest.webmanifest', 'application/manifest+json'],
    ['/icon.svg', 'image/svg+xml'],
  ];
  for (const [path, type] of cases) {
    const answer = await get(page.url, path);
    assert.equal(answer.status, 200, path);
    assert.ok(answer.type.startsWith(type), `${path}: ${answer.type}`);
  }
});

test('listens on 127.0.0.1 unless told otherwise', () => {
  assert.equal(page.host, '127.0.0.1');
});

test('serves nothing from outside its folder and lists no folder', async () => {
  assert.equal((await get(jail.url, '/index.html')).body, '<p>inside</p>');
  // A path above the folder cannot be read (400); a link out of it, a folder and a missing file are not there (404).
  const cases = [
    ['/../secret.txt', 400],
    ['/%2e%2e/secret.txt', 400],
    ['/sub/../../secret.txt', 400],
    ['/link.txt', 404],
    ['/sub/', 404],
    ['/missing', 404],
  ];
  for (const [path, status] of cases) {
    const answer = await get(jail.url, path);
    assert.equal(answer.status, status, `${path} answered ${answer.status}`);
    assert.ok(!answer.body.includes('not to be served'), path);
  }
  assert.ok(sandbox);
});
