// The game page through what a phone's browser does to it behind the
// game's back, in Debian's headless chromium on a phone-sized page with CDP
// touches: the WebGL context taken away while a layer turns and given back
// (WEBGL_lose_context), the page hidden and shown again, a touch the
// browser cancels. The game runs on through each, and the page says
// nothing about any of them on its console.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  atRest,
  dragAlong,
  findDrag,
  frames,
  openPage,
  phone,
  pixelsAt,
  query,
  requireEnv,
  startBrowser,
  tap,
  tapAt,
  touch,
  until,
} from './support.mjs';

const pageDir = requireEnv('GLIMMET_PAGE_DIR');
const outDir = requireEnv('GLIMMET_OUT_DIR');

let session; // the server and the browser

before(async () => {
  session = await startBrowser(pageDir);
});

after(async () => {
  await session?.close();
});

// Counts the WebGL calls that draw or upload made while the context is lost
// (the browser ignores them without a word).
function countCallsWhileLost() {
  window.glCallsWhileLost = 0;
  const prototype = WebGL2RenderingContext.prototype;
  for (const name of ['clear', 'drawElements', 'drawArrays', 'useProgram', 'bufferData', 'bufferSubData', 'texImage2D', 'viewport']) {
    const original = prototype[name];
    prototype[name] = function (...args) {
      if (this.isContextLost()) window.glCallsWhileLost += 1;
      return original.apply(this, args);
    };
  }
}

// Opens the game on its title. `messages` gathers every error and warning
// the page writes, the browser's own interventions among them (CDP's Log
// domain), each as "level: text".
async function open() {
  const messages = [];
  const errors = [];
  const { context, page } = await openPage(session.browser, session.server.url, {
    contextOptions: phone,
    errors,
    prepare: async (p) => {
      await p.addInitScript(countCallsWhileLost);
      p.on('console', (message) => {
        if (message.type() === 'warning' || message.type() === 'error') messages.push(`${message.type()}: ${message.text()}`);
      });
      p.on('pageerror', (error) => messages.push(`error: ${error}`));
    },
  });
  const cdp = await context.newCDPSession(page);
  cdp.on('Log.entryAdded', ({ entry }) => {
    if (entry.level === 'warning' || entry.level === 'error') messages.push(`${entry.level}: ${entry.text}`);
  });
  await cdp.send('Log.enable');
  await until(page, async (p) => (await query(p, 'state')) === 'title', 'the title state');
  return { context, page, cdp, messages };
}

// A grid of points over the screenshot, in its pixels from the top left.
function grid(columns, rows) {
  const points = [];
  for (let row = 0; row < rows; ++row) {
    for (let column = 0; column < columns; ++column) {
      points.push([((column + 0.5) * phone.viewport.width * 3) / columns, ((row + 0.5) * phone.viewport.height * 3) / rows]);
    }
  }
  return points;
}

// Until the cube and the camera have been at rest for ten frames with no
// event of play among them: the scramble's turns start in the frames after
// the game does.
async function settle(page) {
  const end = Date.now() + 30000;
  for (;;) {
    await atRest(page);
    const since = await query(page, 'frameCount');
    await frames(page, 10);
    if ((await query(page, 'events', since)).length === 0 && (await query(page, 'turning')) === false) return;
    if (Date.now() > end) throw new Error('timed out waiting for the cube to settle');
  }
}

const same = (a, b) => a.every((channel, i) => Math.abs(channel - b[i]) <= 8);

test('a context lost while a layer turns: the game runs on unseen, the picture comes back, the turn counted once', async (t) => {
  const { context, page, cdp, messages } = await open();
  await tap(page, cdp, 'StartButton');
  await until(page, async (p) => (await query(p, 'state')) === 'game', 'the game state');
  await settle(page);
  const points = grid(12, 26);
  const beforePng = await page.screenshot({ path: join(outDir, 'lifecycle-before.png') });
  const before = await pixelsAt(page, beforePng, points);
  const background = before[0];

  // Any drag in view that turns a layer.
  let drag = null;
  for (let axis = 0; axis < 6 && !drag; ++axis) {
    for (let position = 0; position < 3 && !drag; ++position) drag = await findDrag(page, 3, `${axis}${position}`);
  }
  assert.ok(drag, 'a sticker in view turns a layer');
  const { moves } = await query(page, 'settings');
  const sinceFrame = await query(page, 'frameCount');
  const warningsBefore = messages.length;

  // The context goes in the first frame in which the layer turns.
  const lost = page.evaluate(
    () =>
      new Promise((resolve) => {
        const poll = () => {
          if (window.glimmet.query('turning') !== true) {
            requestAnimationFrame(poll);
            return;
          }
          window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
          window.loseContext.loseContext();
          resolve(window.glimmet.query('frameCount'));
        };
        poll();
      }),
  );
  await dragAlong(page, cdp, drag);
  const noTurn = new Promise((_, reject) => setTimeout(() => reject(new Error('the drag turned no layer')), 15000));
  const lostFrame = await Promise.race([lost, noTurn]);
  await until(page, async (p) => (await query(p, 'glContext')).lost === true, 'the loss reported');

  // Unseen, the turn runs to its end and is counted.
  await until(page, async (p) => (await query(p, 'turning')) === false, 'the turn to end');
  await frames(page, 10);
  assert.deepEqual(await query(page, 'glContext'), { lost: true, restored: 0 });
  const played = await query(page, 'events', sinceFrame);
  const events = played.filter((e) => e.event === 'turnStart' || e.event === 'turnEnd');
  assert.deepEqual(events.map((e) => e.event), ['turnStart', 'turnEnd'], JSON.stringify({ played, drag, sinceFrame }));
  assert.ok(events[0].frame <= lostFrame && events[1].frame > lostFrame, `the turn ended after the loss: ${JSON.stringify(events)}`);
  assert.equal((await query(page, 'settings')).moves, moves + 1);
  assert.equal(await page.evaluate(() => window.glCallsWhileLost), 0, 'nothing drawn while lost');

  await page.evaluate(() => window.loseContext.restoreContext());
  await until(page, async (p) => (await query(p, 'glContext')).restored === 1, 'the restore reported');
  await frames(page, 5);
  assert.deepEqual(await query(page, 'glContext'), { lost: false, restored: 1 });
  assert.equal(await query(page, 'label', 'RotationCounter'), `MOVE:${String(moves + 1).padStart(4, '0')}`);

  // (The pixel checks below read back through a 2-D canvas, which warns.)
  assert.deepEqual(messages.slice(warningsBefore), [], 'nothing on the console');

  // The same screen as before the turn: the cube (one layer turned), the
  // buttons and the counters drawn again, far from a blank canvas.
  const afterPng = await page.screenshot({ path: join(outDir, 'lifecycle-restored.png') });
  const after = await pixelsAt(page, afterPng, points);
  const drawn = (picture) => picture.filter((pixel) => !same(pixel, background)).length;
  const kept = after.filter((pixel, i) => same(pixel, before[i])).length;
  assert.ok(drawn(before) > points.length / 10, `a picture to compare: ${drawn(before)} points not background`);
  assert.ok(drawn(after) > drawn(before) * 0.8, `drawn again: ${drawn(after)} of ${drawn(before)} points not background`);
  t.diagnostic(`${kept} of ${points.length} points as before, ${drawn(after)} not background (${drawn(before)} before)`);
  assert.ok(kept > points.length * 0.85, `${kept} of ${points.length} points as before`);
  for (const name of ['PauseButton', 'HintButton', 'HelpButton']) {
    const rect = await page.evaluate((n) => window.glimmet.uiRect(n), name);
    const centre = [(rect.page.x + rect.page.width / 2) * 3, (rect.page.y + rect.page.height / 2) * 3];
    const [[was], [is]] = [await pixelsAt(page, beforePng, [centre]), await pixelsAt(page, afterPng, [centre])];
    assert.ok(!same(was, background) && same(is, was), `${name} drawn again: ${is}, before ${was}`);
  }
  await context.close();
});

// Makes the page read as hidden or shown and tells it so.
const setHidden = (page, hidden) =>
  page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

const audioState = (page) => page.evaluate(() => window.glimmet.audioState());

test('a hidden page suspends its sound and resumes it when shown; the game runs on', async () => {
  const { context, page, cdp, messages } = await open();
  // Before any gesture the sound waits for one, hidden or not.
  assert.equal(await audioState(page), 'suspended');
  await setHidden(page, true);
  await setHidden(page, false);
  await frames(page, 5);
  assert.equal(await audioState(page), 'suspended', 'no gesture yet: nothing to resume');

  const name = await page.evaluate(() => window.glimmet.uiRect('GameName'));
  await tapAt(page, cdp, { x: name.page.x + name.page.width / 2, y: name.page.y + name.page.height / 2 });
  await until(page, async (p) => (await audioState(p)) === 'running', 'the sound to start');
  const warningsBefore = messages.length;

  await setHidden(page, true);
  await until(page, async (p) => (await audioState(p)) === 'suspended', 'the sound suspended');
  await frames(page, 10);
  assert.equal(await query(page, 'state'), 'title');
  assert.equal(await audioState(page), 'suspended', 'it stays suspended while hidden');

  await setHidden(page, false);
  await until(page, async (p) => (await audioState(p)) === 'running', 'the sound resumed');
  assert.deepEqual(messages.slice(warningsBefore), [], 'nothing on the console');
  await context.close();
});

test('a touch the browser cancels ends the finger and writes nothing on the console', async () => {
  const { context, page, cdp, messages } = await open();
  const warningsBefore = messages.length;
  const point = { x: phone.viewport.width / 2, y: phone.viewport.height / 3 };
  await touch(cdp, 'touchStart', point, 7);
  await frames(page, 2);
  await touch(cdp, 'touchCancel', point, 7);
  await frames(page, 5);
  const phases = (await query(page, 'touches')).map((t) => t.phase);
  assert.equal(phases.at(-1), 'canceled', JSON.stringify(phases));
  assert.deepEqual(messages.slice(warningsBefore), []);
  await context.close();
});
