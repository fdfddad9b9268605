// The ad placements in the page: without an operator's window.glimmetAds
// the page asks nothing of anyone but its own server; with one, every game
// exit asks it whether its interstitial is ready and shows it only on a
// true answer; an object that throws never stops the game.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, openPage, phone, query, requireEnv, startBrowser, tapAt, until } from './support.mjs';

const pageDir = requireEnv('GLIMMET_PAGE_DIR');

let session;

before(async () => {
  session = await startBrowser(pageDir);
});

after(async () => {
  await session?.close();
});

// Opens the page with `stub` (a function run before the page's scripts, or
// none); records every request and every console or page error.
async function open(stub) {
  const requests = [];
  const errors = [];
  const { context, page } = await openPage(session.browser, session.server.url, {
    contextOptions: phone,
    errors,
    prepare: async (p) => {
      p.on('request', (request) => requests.push(request.url()));
      if (stub) await p.addInitScript(stub);
    },
  });
  return { context, page, cdp: await context.newCDPSession(page), requests, errors };
}

async function tap(page, cdp, name) {
  const rect = await page.evaluate((n) => window.glimmet.uiRect(n), name);
  assert.ok(rect, `${name} is on the screen`);
  await tapAt(page, cdp, { x: rect.page.x + rect.page.width / 2, y: rect.page.y + rect.page.height / 2 });
  await frames(page, 20);
}

const inState = (page, state) => until(page, async (p) => (await query(p, 'state')) === state, `the ${state} state`);

// From the title: start a game and leave it by the pause panel's dialog.
async function playAndLeave({ page, cdp }) {
  await inState(page, 'title');
  await tap(page, cdp, 'StartButton');
  await inState(page, 'game');
  await tap(page, cdp, 'PauseButton');
  await tap(page, cdp, 'TitleButton');
  await tap(page, cdp, 'DialogOkButton');
  await inState(page, 'title');
}

const ownFilesOnly = (requests) => {
  const origin = new URL(session.server.url).origin;
  return requests.filter((url) => !/^(data|blob):/.test(url) && new URL(url).origin !== origin);
};

test('without window.glimmetAds the page requests only its own files and writes no error', async () => {
  const opened = await open();
  await playAndLeave(opened);
  await playAndLeave(opened);
  assert.deepEqual(ownFilesOnly(opened.requests), []);
  assert.deepEqual(opened.errors, []);
  await opened.context.close();
});

test('an operator\'s window.glimmetAds: asked on every exit, shown only on a true answer', async () => {
  const opened = await open(() => {
    const answers = ['yes', true]; // a truthy answer that is not true is no
    const calls = (window.adCalls = []);
    window.glimmetAds = {
      createBanner: (...args) => (calls.push(['createBanner', ...args]), { banner: 'made' }),
      loadBanner: (banner) => calls.push(['loadBanner', banner?.banner]),
      isInterstitialReady: () => (calls.push(['isInterstitialReady']), answers.shift()),
      showInterstitial: (...args) => calls.push(['showInterstitial', ...args]),
    };
  });
  const { page } = opened;
  const calls = () => page.evaluate(() => window.adCalls);
  const interstitial = async () => (await calls()).filter(([name]) => !name.endsWith('Banner'));
  assert.deepEqual(await interstitial(), [], 'nothing before the first exit');

  await playAndLeave(opened);
  assert.deepEqual(await interstitial(), [['isInterstitialReady']]);
  await playAndLeave(opened);
  assert.deepEqual(await interstitial(), [['isInterstitialReady'], ['isInterstitialReady'], ['showInterstitial']]);

  // The banner: none in a build without a unit, else one, loaded once.
  const banner = (await calls()).filter(([name]) => name.endsWith('Banner'));
  if (banner.length > 0) {
    assert.equal(banner.length, 2, JSON.stringify(banner));
    assert.deepEqual(banner[0].slice(2), ['smart', 'bottom']);
    assert.deepEqual(banner[1], ['loadBanner', 'made']);
  }
  assert.deepEqual(ownFilesOnly(opened.requests), []);
  assert.deepEqual(opened.errors, []);
  await opened.context.close();
});

test('a window.glimmetAds that throws everywhere never stops the game', async () => {
  const opened = await open(() => {
    const fail = () => {
      throw new Error('the ad network is down');
    };
    window.glimmetAds = { createBanner: fail, loadBanner: fail, isInterstitialReady: fail, showInterstitial: fail };
  });
  await playAndLeave(opened);
  await playAndLeave(opened);
  const before = await query(opened.page, 'frameCount');
  await frames(opened.page, 5);
  assert.ok((await query(opened.page, 'frameCount')) > before, 'the game runs on');
  assert.deepEqual(opened.errors, []);
  await opened.context.close();
});
