// The game page's loading screen in Debian's headless chromium: it stays
// until the first frame is drawn, and the game's splash finishes only once
// it is gone; on a slow link the bar follows the download the whole time,
// and sweeps when the server gives no length it can use; every broken
// download and every failure of the running game shows its message and a
// reload button on a screen the player sees.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  brokenCopy,
  notOnScreen,
  openPage,
  phone,
  requireEnv,
  slowLink,
  startBrowser,
  startLengthlessServer,
  startServer,
} from './support.mjs';

const pageDir = requireEnv('GLIMMET_PAGE_DIR');
const outDir = requireEnv('GLIMMET_OUT_DIR');

// What the player reads for each kind of failure.
const messages = {
  download: /^The game could not be downloaded\. Check your connection and reload the page\.$/,
  damaged: /^The game's files arrived damaged\. Reload the page to download them again\.$/,
  start: /^The game could not start\. Reload the page to try again\.$/,
  stopped: /^Something went wrong and the game stopped\. Reload the page to play again\.$/,
};

let session; // the server of the real page and the browser

before(async () => {
  session = await startBrowser(pageDir);
});

after(async () => {
  await session?.close();
});

// Every animation frame from the start, what the loading screen shows and
// what the game reports, in window.loadingSamples.
const recordLoading = () => {
  window.loadingSamples = [];
  // Heard before the page's own listener.
  addEventListener('transitionend', (event) => {
    if (event.target.id === 'loading' && event.propertyName === 'opacity') window.fadeEnded = true;
  }, true);
  document.addEventListener('DOMContentLoaded', () => {
    const loading = document.getElementById('loading');
    const bar = document.getElementById('bar');
    const sample = () => {
      const screen = getComputedStyle(loading);
      window.loadingSamples.push({
        firstFrame: window.glimmet.firstFrameMs !== null,
        splash: window.glimmet.splashFinished(),
        shown: screen.display !== 'none' && screen.opacity === '1',
        gone: screen.display === 'none',
        fadeEnded: window.fadeEnded === true,
        barShown: getComputedStyle(bar).display !== 'none' && !bar.hidden,
        width: parseFloat(document.getElementById('progress').style.width) || 0,
        value: bar.getAttribute('aria-valuenow'),
        sweeping: getComputedStyle(document.getElementById('progress')).animationName === 'sweep',
      });
      requestAnimationFrame(sample);
    };
    sample();
  });
};

// Waits for the failure screen and checks it: the message of `kind`, the
// message and the reload button on top and fully shown, the splash not
// finished when `splashUnfinished`.
async function expectFailure(page, kind, { splashUnfinished = true } = {}) {
  await page.waitForFunction(() => !document.getElementById('reload').hidden, null, { timeout: 20000 });
  const text = await page.evaluate(() => document.getElementById('status').textContent);
  assert.match(text, messages[kind]);
  assert.equal(await notOnScreen(page, '#status'), null);
  assert.equal(await notOnScreen(page, '#reload'), null);
  if (splashUnfinished) assert.notEqual(await page.evaluate(() => window.glimmet.splashFinished()), true);
}

test('a normal load ends with the loading screen gone and the splash finished, with or without motion', async () => {
  for (const reducedMotion of ['no-preference', 'reduce']) {
    const errors = [];
    const { context, page } = await openPage(session.browser, session.server.url, {
      contextOptions: { ...phone, reducedMotion },
      errors,
      prepare: (p) => p.addInitScript(recordLoading),
    });
    const state = await page.evaluate(() => ({
      display: getComputedStyle(document.getElementById('loading')).display,
      reloadHidden: document.getElementById('reload').hidden,
      status: document.getElementById('status').textContent,
      samples: window.loadingSamples,
    }));
    assert.equal(state.display, 'none', reducedMotion);
    assert.ok(state.reloadHidden && state.status === '', `${reducedMotion}: no failure shown`);
    assert.ok(state.samples.every((s) => s.splash !== true || s.gone), `${reducedMotion}: the splash ends only once the screen is gone`);
    if (reducedMotion === 'no-preference') {
      assert.ok(state.samples.find((s) => s.gone).fadeEnded, 'the screen goes once its fade has ended, not before');
    }
    assert.deepEqual(errors, [], reducedMotion);
    await context.close();
  }
});

// Opens the page over a slow mobile link, its loading screen sampled every
// frame (recordLoading) until the first frame.
const openSlowly = (url) =>
  openPage(session.browser, url, {
    contextOptions: phone,
    errors: [],
    timeout: 60000,
    prepare: async (p, c) => {
      await slowLink(c, p);
      await p.addInitScript(recordLoading);
    },
  });

test('on a slow link the bar shows the download rising until the first frame; the splash waits for it', async () => {
  const { context, page } = await openSlowly(session.server.url);
  const samples = await page.evaluate(() => window.loadingSamples);
  const firstFrame = samples.findIndex((s) => s.firstFrame);
  assert.ok(firstFrame > 0, 'frames were sampled before the first frame');
  const loading = samples.slice(0, firstFrame);
  const hidden = loading.find((s) => !s.shown || !s.barShown);
  assert.equal(hidden, undefined, `the screen and its bar stay until the first frame: ${JSON.stringify(hidden)}`);
  assert.ok(loading.every((s) => s.splash !== true), 'no splash report before the first frame');
  assert.ok(samples.every((s) => s.splash !== true || s.gone), 'the splash ends only once the screen is gone');
  const widths = samples.map((s) => s.width);
  assert.ok(widths.every((w, i) => i === 0 || w >= widths[i - 1]), `never back: ${widths}`);
  const during = new Set(widths.filter((w) => w > 5 && w < 85));
  assert.ok(during.size >= 5, `the bar rises step by step with the download: ${[...during]}`);
  assert.ok(loading.every((s) => s.value !== null), 'with a known length the bar shows how far it is');
  assert.equal(samples[firstFrame].width, 100);
  await context.close();
});

test('without a length it can use the bar sweeps while downloading, then the game starts', async () => {
  for (const [name, options] of [['no Content-Length', {}], ['compressed', { gzip: true }]]) {
    const server = await startLengthlessServer(pageDir, options);
    try {
      const { context, page } = await openSlowly(server.url);
      const samples = await page.evaluate(() => window.loadingSamples);
      const sweeping = samples.filter((s) => s.value === null);
      assert.ok(sweeping.length > 5, `${name}: the bar had no end to show for a while: ${JSON.stringify(samples.slice(0, 5))}`);
      assert.ok(sweeping.every((s) => s.sweeping && s.shown && s.barShown), `${name}: and it swept, in view`);
      assert.equal(samples.find((s) => s.firstFrame).value, '100', name);
      await context.close();
    } finally {
      server.stop();
    }
  }
});

test('code the server sends under another type than WebAssembly\'s still starts the game', async () => {
  const server = await startLengthlessServer(pageDir, { wasmType: 'application/octet-stream' });
  try {
    const errors = [];
    const { context, page } = await openPage(session.browser, server.url, { contextOptions: phone, errors });
    assert.equal(await page.evaluate(() => document.getElementById('reload').hidden), true, 'no failure shown');
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    server.stop();
  }
});

// A copy of the page for each kind of broken download, and the message it
// must show.
const wasm = (dir) => join(dir, 'glimmet.wasm');
const script = (dir) => join(dir, 'glimmet.js');
const halve = (file) => {
  const bytes = readFileSync(file);
  writeFileSync(file, bytes.subarray(0, bytes.length >> 1));
};
const breakages = [
  ['glimmet.wasm missing', (dir) => rmSync(wasm(dir)), 'download'],
  ['glimmet.wasm empty', (dir) => writeFileSync(wasm(dir), ''), 'damaged'],
  ['glimmet.wasm cut in half', (dir) => halve(wasm(dir)), 'damaged'],
  ['glimmet.wasm not code', (dir) => writeFileSync(wasm(dir), '<html><p>Moved</p></html>'), 'damaged'],
  ['glimmet.js missing', (dir) => rmSync(script(dir)), 'download'],
  ['glimmet.js throws', (dir) => writeFileSync(script(dir), 'throw new Error("a broken build");'), 'start'],
  ['glimmet.js cut in half', (dir) => halve(script(dir)), 'start'],
  ['a font missing', (dir) => rmSync(join(dir, 'assets', 'fonts', 'Inter.otf')), 'download'],
];

test('each broken download shows its message and a reload button that reloads', async () => {
  const root = join(outDir, 'broken-pages');
  rmSync(root, { recursive: true, force: true });
  breakages.forEach(([, breakIt], i) => brokenCopy(pageDir, join(root, `page${i}`), breakIt));
  const server = await startServer(root);
  try {
    for (const [i, [name, , kind]] of breakages.entries()) {
      const context = await session.browser.newContext(phone);
      const page = await context.newPage();
      await page.goto(`${server.url}page${i}/`);
      await assert.doesNotReject(expectFailure(page, kind), name);
      await page.evaluate(() => (window.beforeReload = true));
      await Promise.all([page.waitForEvent('load'), page.tap('#reload')]);
      assert.equal(await page.evaluate(() => window.beforeReload), undefined, `${name}: reloaded`);
      await assert.doesNotReject(expectFailure(page, kind), `${name}, reloaded`);
      await context.close();
    }
  } finally {
    server.stop();
  }
});

// Failures of the game once it runs: an exception out of a frame (the GL
// layer's clear is gone) and a trap in the code (a callback given a wild
// pointer), while the screen fades and after it is gone.
const breakFrames = () => {
  delete WebGL2RenderingContext.prototype.clear;
};
const trap = () => setTimeout(() => window.Module.glimmetMouse(0x7ffffff0, 1, 0, 0));

test('a failure of the running game brings the screen back with its message, even while it fades', async () => {
  const cases = [
    ['an exception out of a frame while the screen fades', 'fading', breakFrames],
    ['an exception out of a frame after the screen is gone', 'gone', breakFrames],
    ['a trap in the code after the screen is gone', 'gone', trap],
  ];
  for (const [name, when, breakIt] of cases) {
    const context = await session.browser.newContext(phone);
    const page = await context.newPage();
    if (when === 'fading') {
      // Breaks the game in the first animation frame of the fade.
      await page.addInitScript((breakSource) => {
        const watch = () => {
          const loading = document.getElementById('loading');
          if (loading?.className !== 'gone') {
            requestAnimationFrame(watch);
            return;
          }
          window.brokeWhile = getComputedStyle(loading).display;
          (0, eval)(`(${breakSource})`)();
        };
        requestAnimationFrame(watch);
      }, breakIt.toString());
      await page.goto(session.server.url);
    } else {
      await page.goto(session.server.url);
      await page.waitForFunction(() => window.glimmet.splashFinished() === true, null, { timeout: 20000 });
      await page.evaluate(breakIt);
    }
    await assert.doesNotReject(expectFailure(page, 'stopped', { splashUnfinished: when === 'fading' }), name);
    if (when === 'fading') assert.equal(await page.evaluate(() => window.brokeWhile), 'flex', `${name}: broken mid-fade`);
    await context.close();
  }
});
