// Our game page against a peer page, side by side in headless chromium as a
// phone (390×844 CSS pixels at ratio 3): run through scripts/compare-page,
// which says how to call it. Each run opens a page in a fresh browser
// context (nothing cached), the runs of the two pages alternate, and every
// figure is printed per run with the medians and their ratio (ours / peer).
//
// Both pages are measured the same way, by an init script in the page and
// by CDP, and both are driven like a player would: ours by CDP touches at
// points its inspection hook (window.glimmet) names, the peer by the mouse
// at points on its screen. Nothing reads the pages' code.
import { existsSync, mkdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { atRest, centreOf, chromiumArgs, findChromium, findDrag, phone, query, startServer, touch, until } from '../tests/web/support.mjs';

const usage = `usage: scripts/compare-page PEER_DIR [--ours DIR] [--runs N] [--seconds S] [--shots DIR]
  PEER_DIR      the peer's built page folder (index.html at its top)
  --ours DIR    our page folder (default: the one ./play serves, from build/web)
  --runs N      runs of each page, alternating (default 3, at least 1)
  --seconds S   length of each script-time window (default 6)
  --shots DIR   leave a screenshot of each page's title and game in DIR
`;

function parse(argv) {
  const options = { peer: null, ours: null, runs: 3, seconds: 6, shots: null };
  const args = [...argv];
  while (args.length) {
    const arg = args.shift();
    const value = () => {
      if (!args.length) throw new Error(`${arg} needs a value`);
      return args.shift();
    };
    if (arg === '-h' || arg === '--help') {
      process.stdout.write(usage);
      process.exit(0);
    } else if (arg === '--ours') options.ours = value();
    else if (arg === '--runs') options.runs = Number(value());
    else if (arg === '--seconds') options.seconds = Number(value());
    else if (arg === '--shots') options.shots = value();
    else if (arg.startsWith('-')) throw new Error(`unknown option ${arg}`);
    else if (options.peer === null) options.peer = arg;
    else throw new Error(`one peer folder only, not also ${arg}`);
  }
  if (!options.peer) throw new Error('which peer folder?');
  if (!Number.isInteger(options.runs) || options.runs < 1) throw new Error('--runs needs a whole number from 1');
  if (!(options.seconds > 0 && options.seconds <= 60)) throw new Error('--seconds needs a number above 0, up to 60');
  if (!options.ours) {
    const root = process.env.GLIMMET_ROOT ?? process.cwd();
    const programPath = join(root, 'build/web/program-path.txt');
    options.ours = existsSync(programPath)
      ? dirname(readFileSync(programPath, 'utf8').trim())
      : join(root, 'build/web/pages/glimmet');
  }
  for (const key of ['peer', 'ours']) {
    options[key] = resolve(options[key]);
    if (!existsSync(join(options[key], 'index.html')) || !statSync(options[key]).isDirectory()) {
      throw new Error(`${options[key]} has no index.html (build the page first: cmake --preset web && cmake --build --preset web)`);
    }
  }
  if (options.shots) mkdirSync(options.shots, { recursive: true });
  return options;
}

// In every page before its own scripts: counts WebGL draw calls and the
// animation frames that ran a callback, and notes when the first callback
// that drew anything returned (performance.now(), from the navigation).
const instrument = () => {
  const stats = { firstDrawMs: null, frames: 0, draws: 0 };
  Object.defineProperty(window, '__comparePage', { value: stats });
  const count = (proto) => {
    for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced', 'drawRangeElements']) {
      const original = proto?.[name];
      if (!original) continue;
      proto[name] = function (...args) {
        stats.draws += 1;
        return original.apply(this, args);
      };
    }
  };
  count(window.WebGLRenderingContext?.prototype);
  count(window.WebGL2RenderingContext?.prototype);
  const request = window.requestAnimationFrame.bind(window);
  let lastFrame = null;
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      if (time !== lastFrame) {
        lastFrame = time;
        stats.frames += 1;
      }
      const before = stats.draws;
      try {
        return callback(time);
      } finally {
        if (stats.firstDrawMs === null && stats.draws > before) stats.firstDrawMs = performance.now();
      }
    });
};

const stats = (page) => page.evaluate(() => ({ ...window.__comparePage }));
// A drag's five steps are this far apart; a layer is dragged every TURN_MS
// (our game takes a new drag about a second after the last turn began).
const STEP_MS = 100;
const TURN_MS = 2000;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A player's drag as CDP touches (ours) or mouse moves (the peer), timed by
// the clock here so that nothing runs in the page meanwhile.
async function touchDrag(cdp, from, to) {
  await touch(cdp, 'touchStart', from);
  for (let i = 1; i <= 4; ++i) {
    await sleep(STEP_MS);
    await touch(cdp, 'touchMove', { x: from.x + ((to.x - from.x) * i) / 4, y: from.y + ((to.y - from.y) * i) / 4 });
  }
  await sleep(STEP_MS);
  await touch(cdp, 'touchEnd', to);
}

async function mouseDrag(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 4; ++i) {
    await sleep(STEP_MS);
    await page.mouse.move(from.x + ((to.x - from.x) * i) / 4, from.y + ((to.y - from.y) * i) / 4);
  }
  await sleep(STEP_MS);
  await page.mouse.up();
}

// How each page is brought to its title screen and into a game, and how a
// layer is turned there. `turn()` is called once per turn in the window.
const drivers = {
  ours: {
    async title(page) {
      await page.waitForFunction(() => window.glimmet?.splashFinished() === true, null, { timeout: 60000 });
      await page.waitForFunction(() => window.glimmet.query('uiRect', 'SplashBlocker') === null, null, { timeout: 30000 });
      await until(page, async (p) => (await query(p, 'state')) === 'title', 'the title screen');
      await sleep(1000);
    },
    async game(page, cdp) {
      const start = await centreOf(page, 'StartButton');
      await touch(cdp, 'touchStart', start);
      await sleep(100);
      await touch(cdp, 'touchEnd', start);
      await until(page, async (p) => (await query(p, 'state')) === 'game', 'the game screen');
      await until(page, async (p) => (await query(p, 'turning')) === false, 'the scramble', 120000);
      await atRest(page);
      // A sticker in view and a drag across it that turns a layer; the
      // same drag turns the same layer again once that has settled.
      const n = (await query(page, 'settings')).cubeSize;
      let drag = null;
      for (let axis = 0; axis < 6 && !drag; ++axis) {
        for (let position = 0; position < n && !drag; ++position) drag = await findDrag(page, n, `${axis}${position}`);
      }
      if (!drag) throw new Error('no sticker in view turns a layer');
      const movesBefore = (await query(page, 'settings')).moves;
      return {
        turn: () => touchDrag(cdp, drag.from, drag.to),
        turns: async () => (await query(page, 'settings')).moves - movesBefore,
      };
    },
  },
  peer: {
    async title() {
      // Its intro (the cube dropping in) runs a few seconds.
      await sleep(3000);
    },
    async game(page) {
      // A double tap (as its title screen asks; it answers the mouse) starts
      // a game, which scrambles the cube for about five seconds.
      const { width, height } = phone.viewport;
      await page.mouse.dblclick(width / 2, height * 0.55);
      await sleep(7000);
      // Across the middle row of the cube's left face, as a player drags.
      const from = { x: width * 0.22, y: height * 0.56 };
      const to = { x: width * 0.42, y: height * 0.62 };
      return { turn: () => mouseDrag(page, from, to), turns: async () => null };
    },
  },
};

// Main-thread script time per animation frame over `seconds`, with the draw
// calls per frame; `act` runs meanwhile, driven from here.
async function scriptWindow(page, cdp, seconds, act = null) {
  const read = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const script = metrics.find((m) => m.name === 'ScriptDuration').value;
    return { script, ...(await stats(page)) };
  };
  const before = await read();
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (act) {
      const began = Date.now();
      await act();
      await sleep(Math.max(0, TURN_MS - (Date.now() - began)));
    } else {
      await sleep(Math.min(250, end - Date.now()));
    }
  }
  const after = await read();
  const frames = after.frames - before.frames;
  return {
    scriptMs: frames > 0 ? ((after.script - before.script) * 1000) / frames : NaN,
    draws: frames > 0 ? (after.draws - before.draws) / frames : NaN,
    frames,
    seconds,
  };
}

async function newPage(browser, server) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(instrument);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, url: server.url };
}

// One run of one page: the download and its first frame, the title screen,
// a game; then the first frame again on a slow link.
async function run(browser, server, shape, options, index) {
  const figures = {};
  {
    const { context, page, cdp } = await newPage(browser, server);
    // Each file once (the browser fetches the tab's icon again when it
    // pleases), and only what the server had.
    const bodies = new Map();
    page.on('response', (response) => {
      const url = response.url();
      if (url.startsWith(server.url) && response.ok() && !bodies.has(url)) {
        bodies.set(url, response.body().catch(() => Buffer.alloc(0)));
      }
    });
    await cdp.send('Performance.enable');
    await page.goto(server.url);
    await page.waitForFunction(() => window.__comparePage.firstDrawMs !== null, null, { timeout: 60000 });
    figures.firstFrameMs = (await stats(page)).firstDrawMs;
    const driver = drivers[shape];
    await driver.title(page, cdp);
    if (options.shots) await page.screenshot({ path: join(options.shots, `${shape}-title-${index}.png`), scale: 'css' });
    const title = await scriptWindow(page, cdp, options.seconds);
    const game = await driver.game(page, cdp);
    if (options.shots) await page.screenshot({ path: join(options.shots, `${shape}-game-start-${index}.png`), scale: 'css' });
    const playing = await scriptWindow(page, cdp, options.seconds, game.turn);
    await sleep(1000);
    if (options.shots) await page.screenshot({ path: join(options.shots, `${shape}-game-${index}.png`), scale: 'css' });
    figures.titleScriptMs = title.scriptMs;
    figures.titleDraws = title.draws;
    figures.titleFps = title.frames / title.seconds;
    figures.gameScriptMs = playing.scriptMs;
    figures.gameDraws = playing.draws;
    figures.gameFps = playing.frames / playing.seconds;
    figures.turns = await game.turns();
    const all = await Promise.all(bodies.values());
    figures.files = all.length;
    figures.rawBytes = all.reduce((sum, body) => sum + body.length, 0);
    figures.gzipBytes = all.reduce((sum, body) => sum + gzipSync(body, { level: 9 }).length, 0);
    await context.close();
  }
  {
    const { context, page, cdp } = await newPage(browser, server);
    const bytesPerSecond = (1600 * 1000) / 8;
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: 150,
      downloadThroughput: bytesPerSecond,
      uploadThroughput: bytesPerSecond,
    });
    await page.goto(server.url);
    await page.waitForFunction(() => window.__comparePage.firstDrawMs !== null, null, { timeout: 120000 });
    figures.slowFirstFrameMs = (await stats(page)).firstDrawMs;
    await context.close();
  }
  return figures;
}

const median = (values) => {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const rows = [
  ['transfer, gzip -9 of every response body (KB)', 'gzipBytes', (v) => (v / 1000).toFixed(1)],
  ['  the same, uncompressed (KB)', 'rawBytes', (v) => (v / 1000).toFixed(1)],
  ['  files', 'files', (v) => String(v)],
  ['navigation to first drawn frame (ms)', 'firstFrameMs', (v) => v.toFixed(0)],
  ['  on 1.6 Mbit/s, 150 ms latency (ms)', 'slowFirstFrameMs', (v) => v.toFixed(0)],
  ['title screen: script ms per frame', 'titleScriptMs', (v) => v.toFixed(2)],
  ['  draw calls per frame', 'titleDraws', (v) => v.toFixed(1)],
  ['  frames per second', 'titleFps', (v) => v.toFixed(1)],
  ['game, layers turning: script ms per frame', 'gameScriptMs', (v) => v.toFixed(2)],
  ['  draw calls per frame', 'gameDraws', (v) => v.toFixed(1)],
  ['  frames per second', 'gameFps', (v) => v.toFixed(1)],
  ['  layer turns counted (ours only)', 'turns', (v) => String(v)],
];

function report(results, options) {
  const line = (cells, widths) => cells.map((c, i) => (i === 0 ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
  const out = [];
  out.push(`ours: ${options.ours}`);
  out.push(`peer: ${options.peer}`);
  out.push(`${options.runs} runs of each, alternating, in headless ${results.version} (SwiftShader WebGL), ` +
    `${phone.viewport.width}x${phone.viewport.height} at ratio ${phone.deviceScaleFactor}, a fresh context per run ` +
    '(after one unmeasured load of each), ' +
    'served by scripts/serve.py on 127.0.0.1; service workers blocked, other hosts unreachable.');
  out.push('transfer: every file the page received from its server (each URL once, answered 200), each body gzipped at level 9 here ' +
    '(serve.py sends them uncompressed, so the slow link carries the uncompressed bytes).');
  out.push('first drawn frame: performance.now() when the first requestAnimationFrame callback that made a WebGL draw call returned.');
  out.push(`script time: CDP Performance.getMetrics ScriptDuration over ${options.seconds} s, divided by the animation frames ` +
    `that ran a callback; draw calls are counted on the WebGL contexts. In a game the same drag turns a layer every ${TURN_MS / 1000} s.`);
  out.push('');
  const fmt = (format, v) => (v === null || v === undefined || Number.isNaN(v) ? '-' : format(v));
  const table = [['figure', 'ours (each run)', 'peer (each run)', 'ours med', 'peer med', 'ours/peer']];
  for (const [label, key, format] of rows) {
    const ours = results.ours.map((r) => r[key]);
    const peer = results.peer.map((r) => r[key]);
    const mo = median(ours.filter((v) => v !== null));
    const mp = median(peer.filter((v) => v !== null));
    table.push([
      label,
      ours.map((v) => fmt(format, v)).join(' '),
      peer.map((v) => fmt(format, v)).join(' '),
      fmt(format, mo),
      fmt(format, mp),
      Number.isFinite(mo / mp) && key !== 'turns' ? (mo / mp).toFixed(2) : '-',
    ]);
  }
  const widths = table[0].map((_, i) => Math.max(...table.map((r) => r[i].length)));
  for (const row of table) out.push(line(row, widths));
  return out.join('\n');
}

async function main() {
  let options;
  try {
    options = parse(process.argv.slice(2));
  } catch (error) {
    process.stderr.write(`compare-page: ${error.message}\n${usage}`);
    process.exit(2);
  }
  const servers = { ours: await startServer(options.ours), peer: await startServer(options.peer) };
  const browser = await chromium.launch({
    executablePath: findChromium(),
    // Only the two servers on 127.0.0.1 answer: the peer's analytics and
    // anything else it asks of other hosts fail at once, for both pages alike.
    args: [...chromiumArgs, '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
    headless: true,
  });
  const results = { ours: [], peer: [], version: `Chromium ${browser.version()}` };
  try {
    // One load of each first, unmeasured: the browser's first page pays for
    // starting its GPU process, which is neither page's doing.
    for (const shape of ['ours', 'peer']) {
      const { context, page } = await newPage(browser, servers[shape]);
      await page.goto(servers[shape].url);
      await page.waitForFunction(() => window.__comparePage.firstDrawMs !== null, null, { timeout: 60000 });
      await context.close();
    }
    for (let i = 0; i < options.runs; ++i) {
      for (const shape of ['ours', 'peer']) {
        process.stderr.write(`run ${i + 1}/${options.runs}: ${shape}\n`);
        results[shape].push(await run(browser, servers[shape], shape, options, i + 1));
      }
    }
  } finally {
    await browser.close();
    servers.ours.stop();
    servers.peer.stop();
  }
  process.stdout.write(`${report(results, options)}\n`);
}

await main();
