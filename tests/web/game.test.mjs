// A whole game in Debian's headless chromium, on a phone-sized page (390x844
// CSS pixels at device pixel ratio 3), played with CDP touches only: the
// 2×2×2 with a shuffle of one, the drag that turns the scrambled layer
// back, the completion panel, OK back to the title. The page's inspection
// hook (window.glimmet.query) says where things are, what the labels read,
// when the cube and the camera are at rest, the counts and the events of
// play. Screenshots of the three screens are left in the build tree.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import {
  atRest,
  centreOf,
  dragAlong,
  findDrag,
  frames,
  openPage,
  pageBudgetBytes,
  pageCeilingBytes,
  phone,
  pixelsAt,
  query,
  requireEnv,
  startBrowser,
  tap,
  tapAt,
  until,
  writePageSize,
} from './support.mjs';

const pageDir = requireEnv('GLIMMET_PAGE_DIR');
const outDir = requireEnv('GLIMMET_OUT_DIR');

let session; // the server and the browser
const problems = []; // console errors and uncaught page errors
const fetched = new Set(); // the page's files the browser asked the server for

before(async () => {
  session = await startBrowser(pageDir);
});

after(async () => {
  await session?.close();
});

async function open(search = '', prepare = async () => {}) {
  const { server, browser } = session;
  const noteFetches = async (page, context) => {
    page.on('requestfinished', (request) => {
      if (!request.url().startsWith(server.url)) return;
      const path = new URL(request.url()).pathname;
      fetched.add(path === '/' ? '/index.html' : path);
    });
    await prepare(page, context);
  };
  const { context, page } = await openPage(browser, server.url + search, {
    contextOptions: phone,
    errors: problems,
    prepare: noteFetches,
  });
  return { context, page, cdp: await context.newCDPSession(page) };
}

const isAccent = ([r, g, b]) => r > 200 && g > 130 && g < 200 && b < 110;

// Records every buffer the page's audio output starts: the game's frame it
// was mixed in, its loudest sample, when it plays and for how long, and
// the context's clock then.
const recordAudio = (page) =>
  page.addInitScript(() => {
    window.audioBuffers = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      let peak = 0;
      for (let c = 0; c < this.buffer.numberOfChannels; ++c) {
        for (const sample of this.buffer.getChannelData(c)) peak = Math.max(peak, Math.abs(sample));
      }
      window.audioBuffers.push({
        frame: window.glimmet?.frameCount() ?? -1,
        peak,
        when: args[0],
        duration: this.buffer.duration,
        now: this.context.currentTime,
      });
      return start.apply(this, args);
    };
  });

test('a whole game on a phone: shuffle one, turn it back, the result, OK to the title', async (t) => {
  const { context, page, cdp } = await open('', recordAudio);
  await until(page, async (p) => (await query(p, 'state')) === 'title', 'the title state');
  const screen = await page.evaluate(() => window.glimmet.screen());
  assert.deepEqual(screen, { width: 1170, height: 2532 });

  // The title screen: the game's name, the launch settings.
  assert.equal(await query(page, 'label', 'GameName'), 'Glimmet Cube');
  assert.equal(await query(page, 'label', 'ShuffleCount'), '100');
  assert.equal(await query(page, 'labelShown', 'GameName'), true);
  assert.equal(await query(page, 'labelShown', 'RotationCounter'), false);
  assert.deepEqual(await query(page, 'settings'), { cubeSize: 3, shuffleCount: 100, soundOn: true, moves: 0, clearTime: 0 });
  const titlePng = await page.screenshot({ path: join(outDir, 'game-title.png') });
  const start = await centreOf(page, 'StartButton');
  const ratio = phone.deviceScaleFactor;
  const startPixel = [start.rect.x + start.rect.width * 0.85, start.rect.y + start.rect.height / 2];
  const [startColour] = await pixelsAt(page, titlePng, [startPixel], { yUp: true });
  assert.ok(isAccent(startColour), `the start button's accent, not ${startColour}`);

  // The 2×2×2, the slider's left end for a shuffle of one, start.
  await tap(page, cdp, 'SizeButton2');
  const slider = await centreOf(page, 'ShuffleSlider');
  await tapAt(page, cdp, { x: slider.rect.page.x + 0.5, y: slider.y });
  assert.equal(await query(page, 'label', 'ShuffleCount'), '001');
  assert.deepEqual(await query(page, 'settings'), { cubeSize: 2, shuffleCount: 1, soundOn: true, moves: 0, clearTime: 0 });
  await tap(page, cdp, 'StartButton');
  await until(page, async (p) => (await query(p, 'state')) === 'game', 'the game state');
  assert.equal(await query(page, 'label', 'ShuffleCounter'), 'SHUFFLE:001');
  assert.equal(await query(page, 'label', 'RotationCounter'), 'MOVE:0000');
  assert.equal(await query(page, 'labelShown', 'GameName'), false);
  await atRest(page);
  const playPng = await page.screenshot({ path: join(outDir, 'game-play.png') });

  // The one scramble move, and a drag in view that turns it back.
  const scramble = await query(page, 'scramble');
  assert.equal(scramble.length, 1);
  const [axis, position] = scramble[0];
  const undo = `${Number(axis) ^ 1}${position}`;
  const drag = await findDrag(page, 2, undo);
  assert.ok(drag, `a sticker in view turns ${undo}`);
  t.diagnostic(`scramble ${scramble[0]}, undone by ${drag.collider} ${drag.direction}`);
  const [stickerColour] = await pixelsAt(page, playPng, [[drag.from.x * ratio, drag.from.y * ratio]]);
  assert.ok(Math.max(...stickerColour) > 70, `a sticker's colour under the finger, not ${stickerColour}`);

  const beforeDrag = await query(page, 'frameCount');
  await dragAlong(page, cdp, drag);

  // The drag, its turn and the completion, as the game heard them: what a
  // receiver sends while it handles an event comes first, in the same frame.
  await until(page, async (p) => (await query(p, 'events', beforeDrag)).some((e) => e.event === 'complete'),
    'the completion');
  const events = await query(page, 'events', beforeDrag);
  assert.deepEqual(events.map((e) => e.event), ['turnStart', 'drag', 'complete', 'turnEnd'], JSON.stringify(events));
  assert.equal(events[0].axis, Number(undo[0]));
  assert.deepEqual([events[1].collider, events[1].direction], [drag.collider, drag.direction]);
  assert.equal(events[0].frame, events[1].frame);
  assert.ok(events[3].frame > events[1].frame && events[3].frame === events[2].frame, JSON.stringify(events));
  assert.equal((await query(page, 'settings')).moves, 1);

  // The turn's click reached Web Audio: the audio runs since the first tap,
  // and a buffer mixed while the layer turned, before the solve chord, is
  // loud. The turn lasts 0.3 s, its click about a third of that.
  assert.equal(await page.evaluate(() => window.glimmet.audioState()), 'running');
  const buffers = await page.evaluate(() => window.audioBuffers);
  const duringTurn = buffers.filter((b) => b.frame >= events[0].frame && b.frame < events[2].frame - 1);
  assert.ok(duringTurn.length > 0, `buffers mixed while the layer turned: ${JSON.stringify(buffers.slice(-40))}`);
  const turnPeak = Math.max(...duringTurn.map((b) => b.peak));
  assert.ok(turnPeak > 0.05, `the turn's click is heard, peak ${turnPeak}`);
  t.diagnostic(`the turn's click peaks at ${turnPeak.toFixed(3)} in Web Audio`);
  // Each buffer plays ahead of the clock, right where the one before ends
  // while a sound goes on, or later, after a silence in which nothing was
  // queued: never over another one.
  for (let i = 0; i < buffers.length; ++i) {
    assert.ok(buffers[i].when >= buffers[i].now, `buffer ${i} started in the past: ${JSON.stringify(buffers[i])}`);
    if (i === 0) continue;
    const end = buffers[i - 1].when + buffers[i - 1].duration;
    assert.ok(buffers[i].when > end - 1e-6, `buffer ${i} at ${buffers[i].when}, the one before ends at ${end}`);
  }

  // The completion panel, once its OK button has landed.
  await until(page, async (p) => (await query(p, 'label', 'ResultCounts')) === 'SHUFFLE:001 MOVE:0001',
    'the result');
  let landed = null;
  await until(page, async (p) => {
    const ok = await p.evaluate(() => window.glimmet.uiRect('OkButton'));
    const settled = ok && landed && ok.y === landed.y && ok.y > 0;
    landed = ok;
    return settled;
  }, 'the OK button to land');
  const { clearTime: seconds } = await query(page, 'settings');
  await frames(page, 5);
  assert.ok(seconds > 0, `a clear time, not ${seconds}`);
  assert.equal((await query(page, 'settings')).clearTime, seconds, 'the clock stopped');
  const clearTime = await query(page, 'label', 'ResultClearTime');
  assert.match(clearTime, /^\d\d:\d\d:\d\d$/);
  const [h, m, s] = clearTime.split(':').map(Number);
  assert.equal(h * 3600 + m * 60 + s, Math.floor(seconds), `the panel shows the clear time ${seconds} s`);
  assert.equal(await query(page, 'label', 'TimeCounter'), clearTime, 'the clock stopped at the clear time');
  assert.equal(await query(page, 'label', 'Congratulations'), 'Congratulations!');
  const completePng = await page.screenshot({ path: join(outDir, 'game-complete.png') });
  const ok = await centreOf(page, 'OkButton');
  const okPixel = [ok.rect.x + ok.rect.width * 0.2, ok.rect.y + ok.rect.height / 2];
  const [okColour] = await pixelsAt(page, completePng, [okPixel], { yUp: true });
  assert.ok(isAccent(okColour), `the OK button's accent, not ${okColour}`);
  t.diagnostic(`cleared in ${clearTime}`);

  // OK: back to the title, the cube solved and at rest.
  await tapAt(page, cdp, ok);
  await until(page, async (p) => (await query(p, 'state')) === 'title', 'the title state');
  assert.equal(await query(page, 'stickers'), 'WWWWOOOOYYYYRRRRBBBBGGGG');
  assert.equal(await page.evaluate(() => window.glimmet.uiRect('CompletePanel')), null);
  await context.close();
});

test('?debug=1 shows the touch controller\'s mode and direction; without it they stay hidden', async () => {
  const onTitle = (p) => until(p, async (page) => (await query(page, 'state')) === 'title', 'the title state');
  const plain = await open();
  await onTitle(plain.page);
  assert.equal(await plain.page.evaluate(() => window.glimmet.uiRect('TextRotateMode')), null);
  assert.equal(await query(plain.page, 'labelShown', 'TextRotateMode'), false);
  await plain.context.close();

  const debug = await open('?debug=1');
  await onTitle(debug.page);
  const rect = await debug.page.evaluate(() => window.glimmet.uiRect('TextRotateMode'));
  assert.ok(rect && rect.width > 0, `the mode label is on screen, not ${JSON.stringify(rect)}`);
  assert.equal(await query(debug.page, 'labelShown', 'TextRotateMode'), true);
  const shownMode = await query(debug.page, 'label', 'TextRotateMode');
  assert.match(shownMode, /^(None|Idle|SelectDirection|RotateBlock|Lock)$/);
  assert.equal(shownMode, (await query(debug.page, 'touchMode')).mode, 'the controller\'s own mode');
  await debug.context.close();
});

test('the panels on a phone: pause and its dialog, the hint book, a pinned step, help, Escape, leaving by the dialog', async () => {
  const { context, page, cdp } = await open();
  await until(page, async (p) => (await query(p, 'state')) === 'title', 'the title state');
  await tap(page, cdp, 'StartButton');
  await until(page, async (p) => (await query(p, 'state')) === 'game', 'the game state');
  await atRest(page);
  const shown = (name) => page.evaluate((n) => window.glimmet.uiRect(n) !== null, name);
  const shoot = (name) => page.screenshot({ path: join(outDir, `game-${name}.png`) });
  const settle = () => frames(page, 20);

  // Pause, ask, cancel: the panel stays; close it.
  await tap(page, cdp, 'PauseButton');
  await settle();
  assert.ok(await shown('PauseCard'));
  await shoot('pause');
  await tap(page, cdp, 'TitleButton');
  await settle();
  assert.equal(await query(page, 'label', 'Message'), 'BACK TO TITLE, OK?');
  await shoot('dialog');
  await tap(page, cdp, 'DialogCancelButton');
  await settle();
  assert.ok(!(await shown('Dialog')) && (await shown('PauseCard')), 'cancel keeps the pause panel');
  await tap(page, cdp, 'PauseCloseButton');
  await settle();
  assert.ok(!(await shown('PauseCard')));

  // The hint book: contents, a step by its button, the next page, pin it.
  await tap(page, cdp, 'HintButton');
  await settle();
  assert.ok(await shown('HintPage0'));
  await shoot('hint');
  await tap(page, cdp, 'PageButton3');
  await settle();
  assert.ok(await shown('HintPage3'));
  await tap(page, cdp, 'NextButton');
  await settle();
  assert.ok(await shown('HintPage4') && !(await shown('HintPage3')));
  await shoot('hint-step');
  await tap(page, cdp, 'PinButton');
  await tap(page, cdp, 'HintCloseButton');
  await settle();
  assert.ok(!(await shown('HintPanel')));
  assert.ok(await shown('Hint3'), 'step 4 pinned on the bar');
  await shoot('hint-pinned');

  // Help, closed by a tap beside its card.
  await tap(page, cdp, 'HelpButton');
  await settle();
  assert.ok(await shown('HelpCard'));
  await shoot('help');
  const card = await centreOf(page, 'HelpCard');
  await tapAt(page, cdp, { x: card.x, y: card.rect.page.y + card.rect.page.height + 12 });
  await settle();
  assert.ok(!(await shown('HelpPanel')), 'a tap beside the card closes it');

  // Escape pauses, and closes the topmost: the dialog, then the panel.
  await page.keyboard.press('Escape');
  await settle();
  assert.ok(await shown('PauseCard'), 'Escape pauses the game');
  await tap(page, cdp, 'TitleButton');
  await settle();
  await page.keyboard.press('Escape');
  await settle();
  assert.ok(!(await shown('Dialog')) && (await shown('PauseCard')));

  // Leave by the dialog: the title, with nothing left open.
  await tap(page, cdp, 'TitleButton');
  await settle();
  await tap(page, cdp, 'DialogOkButton');
  await until(page, async (p) => (await query(p, 'state')) === 'title', 'the title state');
  await settle();
  assert.ok(!(await shown('PauseCard')) && !(await shown('Dialog')));
  await context.close();
});

test('no page wrote a console error', () => {
  assert.deepEqual(problems, []);
});

// What ./play serves, as a phone downloads it, within its budget.
test('the game page\'s size, compressed, is within its budget', (t) => {
  const served = dirname(readFileSync(requireEnv('GLIMMET_PLAY_PROGRAM'), 'utf8').trim());
  assert.equal(resolve(pageDir), resolve(served), 'the page measured is the one ./play serves');
  const { rows, total } = writePageSize(pageDir, join(outDir, 'page-size.txt'), fetched);
  for (const row of rows) t.diagnostic(row);
  assert.ok(total > 0);
  const limit = Math.max(pageBudgetBytes, pageCeilingBytes);
  if (total > pageBudgetBytes) t.diagnostic(`${total - pageBudgetBytes} B over the budget of ${pageBudgetBytes} B`);
  assert.ok(
    total <= limit,
    `the page ./play serves weighs ${total} B gzip, ${total - limit} B over its limit of ${limit} B ` +
      `(pageBudgetBytes, pageCeilingBytes in tests/web/support.mjs); the list is in page-size.txt`,
  );
});
