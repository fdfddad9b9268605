// The page in Debian's headless chromium: it loads and draws, sizes its
// canvas to the screen's pixels, turns CDP touches and mouse drags into the
// game's touches at the right pixels, starts its audio on a tap and keeps it
// fed, shows its downloads on the loading bar, says so when a font does not
// arrive, copes with no Web Audio, and leaves a screenshot in the build tree. Also prints the
// page's compressed size and the time to its first frame (measured, never
// asserted).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { frames, notOnScreen, openPage, pixelsAt, requireEnv, startBrowser, tapAt, touch, writePageSize } from './support.mjs';

const pageDir = requireEnv('GLIMMET_PAGE_DIR');
const outDir = requireEnv('GLIMMET_OUT_DIR');
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

let session; // the server and the browser
const problems = []; // console errors and uncaught page errors, from every page
const fetched = new Set(); // the page's files the browser asked the server for

before(async () => {
  session = await startBrowser(pageDir);
});

after(async () => {
  await session?.close();
});

// Opens the page in a new context (see openPage), noting the files it
// fetches.
function open(contextOptions, { prepare = async () => {}, errors = problems } = {}) {
  const { server, browser } = session;
  return openPage(browser, server.url, {
    contextOptions,
    errors,
    timeout: 20000,
    prepare: async (page, context) => {
      page.on('requestfinished', (request) => {
        if (!request.url().startsWith(server.url)) return;
        const path = new URL(request.url()).pathname;
        fetched.add(path === '/' ? '/index.html' : path);
      });
      await prepare(page, context);
    },
  });
}

test('loads, hides its loading screen and draws the box on the dark background', async (t) => {
  const { context, page } = await open(phone);
  await frames(page, 5);
  const state = await page.evaluate(() => ({
    firstFrameMs: window.glimmet.firstFrameMs,
    loadingShown: getComputedStyle(document.getElementById('loading')).display !== 'none',
    screen: window.glimmet.screen(),
    canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
  }));
  assert.equal(state.loadingShown, false);
  assert.ok(state.firstFrameMs > 0);
  // CSS size × device pixel ratio, and the engine's screen is the canvas.
  assert.deepEqual(state.canvas, [720, 1280]);
  assert.deepEqual(state.screen, { width: 720, height: 1280 });

  const png = await page.screenshot({ path: join(outDir, 'page.png') });
  const box = await page.evaluate(() => window.glimmet.objectPoint('Box').page);
  const [centre, corner] = await pixelsAt(page, png, [
    [Math.round(box.x * phone.deviceScaleFactor), Math.round(box.y * phone.deviceScaleFactor)],
    [4, 4],
  ]);
  assert.ok(centre[0] > centre[1] + 25 && centre[1] > centre[2] + 10, `the box's orange, not ${centre}`);
  assert.ok(corner.every((channel) => channel < 40), `the dark background, not ${corner}`);
  t.diagnostic(`first frame drawn ${state.firstFrameMs.toFixed(0)} ms after navigation`);
  await context.close();
});

test('follows the page when it is resized', async () => {
  const { context, page } = await open(phone);
  await page.setViewportSize({ width: 400, height: 800 });
  await frames(page, 3);
  const size = await page.evaluate(() => window.glimmet.screen());
  assert.deepEqual(size, { width: 800, height: 1600 });
  await context.close();
});

test('a CDP touch drag arrives as began, moved, ended at the pixels touched', async () => {
  const { context, page } = await open(phone);
  const cdp = await context.newCDPSession(page);
  const path = [
    [100, 300],
    [140, 280],
    [180, 260],
    [220, 240],
  ];
  const finger = (type, [x, y]) => touch(cdp, type, { x, y }, 7);
  await finger('touchStart', path[0]);
  await frames(page, 2);
  for (const point of path.slice(1)) {
    await finger('touchMove', point);
    await frames(page, 2);
  }
  await finger('touchEnd', path.at(-1));
  await frames(page, 2);

  const touches = await page.evaluate(() => window.glimmet.touches());
  const ratio = phone.deviceScaleFactor;
  const height = phone.viewport.height * ratio;
  const expected = ([x, y]) => ({ x: x * ratio, y: height - y * ratio }); // engine pixels, y up
  assert.deepEqual(touches.map((entry) => entry.phase), ['began', 'moved', 'moved', 'moved', 'ended']);
  assert.equal(new Set(touches.map((entry) => entry.id)).size, 1, 'one finger, no stand-in mouse');
  assert.ok(touches.every((entry) => entry.id !== -1), 'GLFW mouse events from touches are dropped');
  const seen = touches.map(({ x, y }) => ({ x, y }));
  const wanted = [path[0], ...path.slice(1), path.at(-1)].map(expected);
  for (let i = 0; i < wanted.length; ++i) {
    assert.ok(Math.abs(seen[i].x - wanted[i].x) <= 1 && Math.abs(seen[i].y - wanted[i].y) <= 1,
      `touch ${i} at ${JSON.stringify(seen[i])}, expected ${JSON.stringify(wanted[i])}`);
  }
  await context.close();
});

test('the mouse of a desktop browser is the single finger', async () => {
  const { context, page } = await open({ viewport: { width: 540, height: 960 } });
  await page.mouse.move(100, 500);
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.move(160, 420, { steps: 3 });
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 2);
  const touches = await page.evaluate(() => window.glimmet.touches());
  const phases = touches.map((entry) => entry.phase);
  assert.equal(phases[0], 'began');
  assert.equal(phases.at(-1), 'ended');
  assert.ok(phases.includes('moved'));
  assert.ok(touches.every((entry) => entry.id === -1));
  // The canvas is a 540x960 column at x 0 (the window is exactly 9:16).
  assert.deepEqual({ x: touches[0].x, y: touches[0].y }, { x: 100, y: 960 - 500 });
  assert.deepEqual({ x: touches.at(-1).x, y: touches.at(-1).y }, { x: 160, y: 960 - 420 });
  await context.close();
});

test('a mouse drag that leaves the canvas still ends; a press beside the canvas is no touch', async () => {
  // A landscape window: the canvas is a 9:16 column in the middle.
  const { context, page } = await open({ viewport: { width: 960, height: 540 } });
  const canvas = await page.evaluate(() => {
    const rect = document.getElementById('canvas').getBoundingClientRect();
    return { left: rect.left, right: rect.right };
  });
  assert.ok(canvas.left > 200, `a column with room beside it: ${JSON.stringify(canvas)}`);
  await page.mouse.move(canvas.left - 100, 270);
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 2);
  assert.deepEqual(await page.evaluate(() => window.glimmet.touches()), []);

  await page.mouse.move((canvas.left + canvas.right) / 2, 270);
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.move(canvas.left - 100, 300, { steps: 3 });
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 2);
  const touches = await page.evaluate(() => window.glimmet.touches());
  assert.equal(touches[0].phase, 'began');
  assert.equal(touches.at(-1).phase, 'ended');
  assert.ok(touches.at(-1).x < 0, `released left of the canvas: ${JSON.stringify(touches.at(-1))}`);
  await context.close();
});

test('the audio context runs after a tap', async (t) => {
  const { context, page } = await open(phone);
  const cdp = await context.newCDPSession(page);
  t.diagnostic(`audio before any tap: ${await page.evaluate(() => window.glimmet.audioState())}`);
  await touch(cdp, 'touchStart', { x: 180, y: 320 });
  await touch(cdp, 'touchEnd', { x: 180, y: 320 });
  await page.waitForFunction(() => window.glimmet.audioState() === 'running', null, { timeout: 5000 });
  await context.close();
});

test('a tap on the labelled button clicks it once; a tap beside it does not', async () => {
  const { context, page } = await open(phone);
  const cdp = await context.newCDPSession(page);
  const tap = (point) => tapAt(page, cdp, point, 3);
  const button = (await page.evaluate(() => window.glimmet.uiRect('Sample Button'))).page;
  assert.ok(button.width > 100 && button.height > 30, `a real button, not ${JSON.stringify(button)}`);
  await tap({ x: button.x + button.width / 2, y: button.y + button.height / 2 });
  assert.equal(await page.evaluate(() => window.glimmet.query('sampleClicks')), 1);
  await tap({ x: button.x + button.width / 2, y: button.y - 40 });
  assert.equal(await page.evaluate(() => window.glimmet.query('sampleClicks')), 1);

  // The label is drawn: dark text pixels inside the button's teal.
  const png = await page.screenshot({ path: join(outDir, 'page-button.png') });
  const ratio = phone.deviceScaleFactor;
  const row = Math.round((button.y + button.height / 2) * ratio);
  const samples = [];
  for (let x = Math.round(button.x * ratio) + 30; x < Math.round((button.x + button.width) * ratio) - 30; x += 2) {
    samples.push([x, row]);
  }
  const pixels = await pixelsAt(page, png, samples);
  const teal = pixels.filter(([r, g, b]) => g > 150 && b > 120 && r < 110).length;
  const dark = pixels.filter(([r, g, b]) => r < 60 && g < 60 && b < 60).length;
  assert.ok(teal > samples.length / 3, `the button's colour around the label (${teal} of ${samples.length})`);
  assert.ok(dark > 3, `the label's dark text across the middle row (${dark} pixels)`);
  await context.close();
});

test('on a slow connection the loading bar climbs with the downloads, then the game starts', async () => {
  const { context, page } = await open(phone, {
    prepare: async (page, context) => {
      // About 0.3 s of download per 100 KB: the bar has time to move.
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: 20,
        downloadThroughput: 350 * 1024,
        uploadThroughput: 350 * 1024,
      });
      // Every width the bar takes, from the first one on.
      await page.addInitScript(() => {
        window.progressWidths = [];
        document.addEventListener('DOMContentLoaded', () => {
          const bar = document.getElementById('progress');
          const record = () => window.progressWidths.push(parseFloat(bar.style.width) || 0);
          record();
          new MutationObserver(record).observe(bar, { attributes: true, attributeFilter: ['style'] });
        });
      });
    },
  });
  const widths = await page.evaluate(() => window.progressWidths);
  assert.ok(widths.every((width, i) => i === 0 || width >= widths[i - 1]), `never back: ${widths}`);
  const during = widths.filter((width) => width > 5 && width < 85);
  assert.ok(new Set(during).size >= 3, `steps while downloading: ${widths}`);
  assert.equal(widths.at(-1), 100);
  await context.close();
});

test('the audio output queues no buffers while nothing sounds', async () => {
  const { context, page } = await open(phone, {
    prepare: (page) =>
      page.addInitScript(() => {
        window.audioStarts = 0;
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
          ++window.audioStarts;
          return start.apply(this, args);
        };
      }),
  });
  const cdp = await context.newCDPSession(page);
  await touch(cdp, 'touchStart', { x: 180, y: 100 });
  await touch(cdp, 'touchEnd', { x: 180, y: 100 });
  await page.waitForFunction(() => window.glimmet.audioState() === 'running', null, { timeout: 5000 });
  await page.waitForTimeout(600);
  // The sample scene plays nothing; the game's test hears its sounds queued.
  assert.equal(await page.evaluate(() => window.audioStarts), 0);
  await context.close();
});

test('a font that does not arrive is logged, and the page says so on screen with a reload button', async () => {
  const errors = [];
  const context = await session.browser.newContext(phone);
  const page = await context.newPage();
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await page.route('**/assets/fonts/Inter.otf', (route) => route.fulfill({ status: 404 }));
  await page.goto(session.server.url);
  await page.waitForFunction(() => !document.getElementById('reload').hidden, null, { timeout: 20000 });
  assert.ok(errors.some((text) => text.includes('assets/fonts/Inter.otf')), `errors: ${errors}`);
  assert.match(await page.evaluate(() => document.getElementById('status').textContent), /could not be downloaded/);
  assert.equal(await notOnScreen(page, '#status'), null);
  assert.equal(await notOnScreen(page, '#reload'), null);
  assert.equal(await page.evaluate(() => window.glimmet.ready()), false, 'the game does not start without it');
  await context.close();
});

test('without Web Audio the game runs silently', async () => {
  const errors = [];
  const lines = [];
  const { context, page } = await open(phone, {
    errors,
    prepare: (page) => {
      page.on('console', (message) => lines.push(message.text()));
      return page.addInitScript(() => {
        delete window.AudioContext;
      });
    },
  });
  await frames(page, 3);
  assert.equal(await page.evaluate(() => window.glimmet.audioState()), 'none');
  // One notice, not an error.
  assert.deepEqual(lines.filter((text) => /sound/i.test(text)), ['No sound device found; the game plays silently.']);
  assert.ok(!errors.some((text) => /sound/i.test(text)), `errors: ${errors}`);
  await context.close();
});

test('no page wrote a console error', () => {
  assert.deepEqual(problems, []);
});

test('the sample page\'s size, compressed', (t) => {
  const { rows, total } = writePageSize(pageDir, join(outDir, 'sample-page-size.txt'), fetched);
  for (const row of rows) t.diagnostic(row);
  assert.ok(total > 0);
});
