// The page offline: after one visit its service worker serves every file
// of the page, so the game loads and plays with the network off and the
// server gone; and a new build's worker replaces the cache in one step.
// Both tests serve a copy of the page, which the second one rebuilds.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import {
  atRest,
  brokenCopy,
  centreOf,
  chromiumArgs,
  dragAlong,
  findChromium,
  findDrag,
  openPage,
  phone,
  query,
  requireEnv,
  startServer,
  tap,
  tapAt,
  until,
} from './support.mjs';

const pageDir = requireEnv('GLIMMET_PAGE_DIR');
const outDir = requireEnv('GLIMMET_OUT_DIR');
const cmake = requireEnv('GLIMMET_CMAKE');

let browser;
before(async () => {
  browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs, headless: true });
});
after(async () => {
  await browser?.close();
});

// Until the page's worker is active; its cache names and the paths each holds.
async function offlineCopy(page) {
  await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated',
    null, { timeout: 30000, polling: 100 });
  return page.evaluate(async () => {
    const copies = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      copies[name] = (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
    }
    return copies;
  });
}

const servedFiles = (dir, prefix = '') =>
  readdirSync(join(dir, prefix), { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? servedFiles(dir, join(prefix, entry.name)) : [join(prefix, entry.name)]))
    .filter((file) => file !== 'service-worker.js');

test('after one visit the game loads and plays with the network off and the server gone', async () => {
  const copy = brokenCopy(pageDir, join(outDir, 'offline-page'), () => {});
  const server = await startServer(copy);
  const problems = [];
  try {
    const { context, page } = await openPage(browser, server.url, { contextOptions: phone, errors: problems });
    const copies = await offlineCopy(page);
    const names = Object.keys(copies);
    assert.equal(names.length, 1, JSON.stringify(copies));
    assert.deepEqual(copies[names[0]], servedFiles(copy).map((file) => `/${file}`).sort());

    server.stop();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const failed = [];
    page.on('requestfailed', (request) => failed.push(request.url()));

    // A shared link's query reaches the same page.
    await page.goto(`${server.url}?scramble=offline`);
    await page.waitForFunction(() => window.glimmet?.splashFinished() === true, null, { timeout: 30000 });
    await page.waitForFunction(() => window.glimmet.query('uiRect', 'SplashBlocker') === null, null, { timeout: 30000 });
    await until(page, async (p) => (await query(p, 'state')) === 'title', 'the title state');

    // A game: the 2×2×2 shuffled once, turned back.
    await tap(page, cdp, 'SizeButton2');
    const slider = await centreOf(page, 'ShuffleSlider');
    await tapAt(page, cdp, { x: slider.rect.page.x + 0.5, y: slider.y });
    await tap(page, cdp, 'StartButton');
    await until(page, async (p) => (await query(p, 'state')) === 'game', 'the game state');
    await atRest(page);
    const [[axis, position]] = await query(page, 'scramble');
    const drag = await findDrag(page, 2, `${Number(axis) ^ 1}${position}`);
    assert.ok(drag, 'a sticker in view turns the scramble back');
    await dragAlong(page, cdp, drag);
    await until(page, async (p) => (await query(p, 'label', 'ResultCounts')) === 'SHUFFLE:001 MOVE:0001', 'the result');
    assert.deepEqual(failed, [], 'nothing went to the network');
    assert.deepEqual(problems, []);
  } finally {
    server.stop();
  }
});

test('a new build replaces the offline copy in one step, once no page of the old build is open', async () => {
  const copy = brokenCopy(pageDir, join(outDir, 'offline-rebuilt'), () => {});
  const server = await startServer(copy);
  const problems = [];
  try {
    const { context, page } = await openPage(browser, server.url, { contextOptions: phone, errors: problems });
    const [oldName] = Object.keys(await offlineCopy(page));
    // The first visit only made the copy; from the next load on it serves.
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });

    // The next build: one file changed, the worker written again by the build's own step.
    appendFileSync(join(copy, 'page.js'), '\n// the next build\n');
    execFileSync(cmake, [`-DPAGE_DIR=${copy}`, '-DTEMPLATE=web/service-worker.js', `-DOUTPUT=${join(copy, 'service-worker.js')}`,
      `-DFILES=${servedFiles(copy).join(';')}`, '-P', 'web/cmake/ServiceWorker.cmake']);

    // Found and installed while the old page is open: both copies exist,
    // the old one still serves.
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state === 'installed',
      null, { timeout: 30000, polling: 100 });
    const both = await page.evaluate(() => caches.keys());
    assert.equal(both.length, 2, JSON.stringify(both));
    const newName = both.find((name) => name !== oldName);
    assert.notEqual(newName, oldName);
    const servedNow = await page.evaluate(() => fetch('page.js').then((response) => response.text()));
    assert.ok(!servedNow.includes('the next build'), 'the old build serves its own files');

    // The old build's last page closes: the new one takes over and the old copy is gone.
    await page.close();
    const next = await context.newPage();
    next.on('pageerror', (error) => problems.push(String(error)));
    await next.goto(server.url);
    await next.waitForFunction(async (name) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === name;
    }, newName, { timeout: 30000, polling: 100 });
    await next.reload();
    await next.waitForFunction(() => window.glimmet?.splashFinished() === true, null, { timeout: 30000 });
    const servedAfter = await next.evaluate(() => fetch('page.js').then((response) => response.text()));
    assert.ok(servedAfter.includes('the next build'), 'the new build serves its files');
    assert.deepEqual(problems, []);
  } finally {
    server.stop();
  }
});
