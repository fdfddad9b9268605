// Shared by the browser tests: the static server of ./play, Debian's
// chromium found on PATH (never a downloaded browser), and the helpers that
// drive a page through its inspection hook (window.glimmet): frames, CDP
// touches, pixels of screenshots; broken copies of a page, a server that
// sends no lengths, a slow link, and whether an element is on screen; the
// game page's cube at rest, its UI elements and the drags that turn a layer.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { accessSync, constants, cpSync, createReadStream, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { delimiter, extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

// Flags for headless chromium on this kind of machine: WebGL2 through
// SwiftShader, and nothing that reaches out to the network.
// The phone the game's page is tried on: 390×844 CSS pixels at ratio 3.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export const chromiumArgs = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

export function findChromium() {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('chromium is not on PATH: run scripts/setup');
}

export function requireEnv(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the browser tests through ctest`);
  return value;
}

// Starts scripts/serve.py on a free port; resolves to { url, stop }.
export function startServer(root, extraArgs = []) {
  const python = process.env.GLIMMET_PYTHON ?? 'python3';
  const script = requireEnv('GLIMMET_SERVER');
  const child = spawn(python, [script, root, '--port', '0', '--quiet', ...extraArgs], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let output = '';
    const timer = setTimeout(() => reject(new Error(`the server did not start: ${output}`)), 10000);
    child.on('exit', (code) => reject(new Error(`the server exited with ${code}: ${output}`)));
    child.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /serving (http:\/\/\S+)/.exec(output);
      if (match) {
        clearTimeout(timer);
        child.removeAllListeners('exit');
        resolve({ url: match[1], host: new URL(match[1]).hostname, stop: () => child.kill() });
      }
    });
  });
}

// The server for a page folder and a headless chromium; resolves to
// { server, browser, close }.
export async function startBrowser(pageDir) {
  const server = await startServer(pageDir);
  const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs, headless: true });
  return {
    server,
    browser,
    close: async () => {
      await browser.close();
      server.stop();
    },
  };
}

// Opens `url` in a new context and waits until the game runs, its
// loading screen is gone and the splash blocker after it too, so the
// screens take touches. `prepare(page, context)` may set the page up
// before it loads; console errors and uncaught page errors go to `errors`.
export async function openPage(browser, url, { contextOptions = {}, prepare = async () => {}, errors, timeout = 30000 }) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await prepare(page, context);
  await page.goto(url);
  await page.waitForFunction(() => window.glimmet?.splashFinished() === true, null, { timeout });
  await page.waitForFunction(() => window.glimmet.query('uiRect', 'SplashBlocker') === null, null, { timeout });
  return { context, page };
}

// The parsed answer of an inspection query.
export const query = (page, name, argument = '') =>
  page.evaluate(([n, a]) => window.glimmet.query(n, a), [name, argument]);

// Waits until the game has run `count` more frames.
export async function frames(page, count, timeout = 20000) {
  const start = await page.evaluate(() => window.glimmet.frameCount());
  await page.waitForFunction((target) => window.glimmet.frameCount() >= target, start + count, { timeout });
}

// Waits, a frame at a time, until check(page) holds.
export async function until(page, check, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await check(page)) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await frames(page, 1);
  }
}

// One finger through CDP at a point in CSS pixels of the page (an end or a
// cancel lifts every finger; the point is not used).
export const touch = (cdp, type, { x, y }, id = 1) =>
  cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [{ x, y, id }],
  });

// Down, two frames, up, two frames.
// A finger down at drag.from, three steps to drag.to two frames apart, and
// up there.
export async function dragAlong(page, cdp, drag) {
  await touch(cdp, 'touchStart', drag.from);
  await frames(page, 2);
  for (let i = 1; i <= 3; ++i) {
    await touch(cdp, 'touchMove', {
      x: drag.from.x + ((drag.to.x - drag.from.x) * i) / 3,
      y: drag.from.y + ((drag.to.y - drag.from.y) * i) / 3,
    });
    await frames(page, 2);
  }
  await touch(cdp, 'touchEnd', drag.to);
}

export async function tapAt(page, cdp, point, id = 1) {
  await touch(cdp, 'touchStart', point, id);
  await frames(page, 2);
  await touch(cdp, 'touchEnd', point, id);
  await frames(page, 2);
}

// The RGB of a screenshot at pixel points, decoded by the browser itself:
// from the image's top left, or with yUp from its bottom left (the engine's
// pixels, when the screenshot is the whole canvas).
export async function pixelsAt(page, png, points, { yUp = false } = {}) {
  return page.evaluate(
    async ({ data, points, yUp }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => {
        const row = yUp ? image.height - 1 - Math.round(y) : Math.round(y);
        return Array.from(context.getImageData(Math.round(x), row, 1, 1).data.slice(0, 3));
      });
    },
    { data: png.toString('base64'), points, yUp },
  );
}

// What the game's page may weigh: every file of it, gzip -9, in bytes, as
// writePageSize totals it. A phone on a slow link pays for every byte before
// the first frame. The budget is 150 kB; the page still weighs more, so the
// test holds it under a ceiling that only comes down: lower it with every
// saving, until it meets the budget.
export const pageBudgetBytes = 150000;
export const pageCeilingBytes = 152000;

// Every file of a page's folder (what gets deployed), raw and gzip -9, each
// marked when the browser did not fetch it (`fetched`: the paths it asked
// for; headless chromium leaves the manifest alone), and the total; written
// to `outFile`. Returns the rows and the total.
export function writePageSize(pageDir, outFile, fetched) {
  const files = (prefix = '') =>
    readdirSync(join(pageDir, prefix), { withFileTypes: true }).flatMap((entry) =>
      entry.isDirectory() ? files(join(prefix, entry.name)) : [join(prefix, entry.name)],
    );
  let total = 0;
  const rows = [];
  for (const file of files().sort()) {
    const bytes = readFileSync(join(pageDir, file));
    const compressed = gzipSync(bytes, { level: 9 }).length;
    total += compressed;
    rows.push(`${file} ${bytes.length} B, ${compressed} B gzip${fetched.has(`/${file}`) ? '' : ' (not fetched)'}`);
  }
  rows.push(`total ${total} B gzip (${(total / 1024).toFixed(1)} KiB)`);
  writeFileSync(outFile, `${rows.join('\n')}\n`);
  return { rows, total };
}

// A copy of a page's folder at `dir` (made anew), changed by `breakIt(dir)`:
// a page with one kind of broken download.
export function brokenCopy(pageDir, dir, breakIt) {
  rmSync(dir, { recursive: true, force: true });
  cpSync(pageDir, dir, { recursive: true });
  breakIt(dir);
  return dir;
}

// Serves a folder with no length the page can use: every file sent in
// chunks without a Content-Length, as a server that compresses on the fly
// may, or with `gzip` compressed, its Content-Length the compressed one's;
// `wasmType` is the type it gives the code. Resolves to { url, stop }.
export function startLengthlessServer(root, { gzip = false, wasmType = 'application/wasm' } = {}) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': wasmType, '.svg': 'image/svg+xml' };
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://page').pathname)).replace(/^[/\\]+/, '');
    const file = join(root, path || 'index.html');
    if (path.startsWith('..') || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (gzip) {
      const body = gzipSync(readFileSync(file));
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length }).end(body);
      return;
    }
    response.writeHead(200, headers);
    createReadStream(file, { highWaterMark: 16 * 1024 }).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () =>
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, stop: () => server.close() }));
  });
}

// Slows the page's network down to a slow mobile link.
export async function slowLink(context, page, { kbitPerSecond = 1600, latency = 150 } = {}) {
  const cdp = await context.newCDPSession(page);
  const bytesPerSecond = (kbitPerSecond * 1000) / 8;
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false,
    latency,
    downloadThroughput: bytesPerSecond,
    uploadThroughput: bytesPerSecond,
  });
}

// Why the element `selector` is not there for the player to see, or null
// when it is: displayed, not hidden, fully opaque along with every element
// around it, inside the window with a size, and on top at its middle.
export function notOnScreen(page, selector) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    if (!element) return `no ${selector}`;
    if (element.hidden) return `${selector} is hidden`;
    for (let node = element; node; node = node.parentElement) {
      const style = getComputedStyle(node);
      if (style.display === 'none') return `${node.id || node.tagName} is not displayed`;
      if (style.visibility !== 'visible') return `${node.id || node.tagName} is ${style.visibility}`;
      if (style.opacity !== '1') return `${node.id || node.tagName} has opacity ${style.opacity}`;
    }
    const rect = element.getBoundingClientRect();
    if (!(rect.width > 0 && rect.height > 0)) return `${selector} has no size`;
    if (rect.left < 0 || rect.top < 0 || rect.right > innerWidth || rect.bottom > innerHeight) {
      return `${selector} is not inside the window`;
    }
    const top = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    return element.contains(top) ? null : `${selector} is covered by ${top?.id || top?.tagName}`;
  }, selector);
}

// The game page's helpers: the cube at rest, UI elements by name, drags
// that turn a layer.

// Until no turn animates and the camera's orbit has settled.
export const atRest = (page) =>
  until(page, async (p) => (await query(p, 'turning')) === false && (await query(p, 'camera')).settled, 'rest');

// The middle of a UI element, in CSS pixels of the page.
export async function centreOf(page, name) {
  const rect = await page.evaluate((n) => window.glimmet.uiRect(n), name);
  assert.ok(rect, `${name} is on the screen`);
  return { x: rect.page.x + rect.page.width / 2, y: rect.page.y + rect.page.height / 2, rect };
}

export async function tap(page, cdp, name) {
  await tapAt(page, cdp, await centreOf(page, name));
}

// Of the selected cube's stickers, one the camera sees whose drag in some
// direction turns the layer `turn` (axis and position, as the scramble
// writes them); with the page points where the drag starts and ends. The
// drag goes 1.3 sticker widths, measured between neighbouring stickers on
// the screen; the longest on the screen wins.
export async function findDrag(page, n, turn) {
  return page.evaluate(
    ({ n, turn }) => {
      const { query, toPage } = window.glimmet;
      const name = (face, x, y) => `Face${face}${x}${y}`;
      const at = (face, x, y) => query('objectPoint', name(face, x, y));
      // Toward growing sticker y (U) or x (R), from neighbours on the screen.
      const step = (face, x, y, dx, dy) => {
        const here = at(face, x, y);
        const inside = (k) => k >= 0 && k < n;
        if (inside(x + dx) && inside(y + dy)) {
          const next = at(face, x + dx, y + dy);
          return { x: next.x - here.x, y: next.y - here.y };
        }
        const previous = at(face, x - dx, y - dy);
        return { x: here.x - previous.x, y: here.y - previous.y };
      };
      let best = null;
      for (let face = 0; face < 6; ++face) {
        for (let x = 0; x < n; ++x) {
          for (let y = 0; y < n; ++y) {
            const start = at(face, x, y);
            if (!start || query('hit', `${start.x},${start.y}`) !== name(face, x, y)) continue; // out of view
            for (const direction of ['U', 'D', 'L', 'R']) {
              if (query('dragTurn', `${name(face, x, y)} ${direction}`) !== turn) continue;
              const up = direction === 'U' || direction === 'D';
              const sign = direction === 'U' || direction === 'R' ? 1 : -1;
              const v = up ? step(face, x, y, 0, 1) : step(face, x, y, 1, 0);
              const length = Math.hypot(v.x, v.y);
              if (!best || length > best.length) {
                const end = { x: start.x + sign * 1.3 * v.x, y: start.y + sign * 1.3 * v.y };
                best = { collider: name(face, x, y), direction, length, from: toPage(start.x, start.y), to: toPage(end.x, end.y) };
              }
            }
          }
        }
      }
      return best;
    },
    { n, turn },
  );
}
