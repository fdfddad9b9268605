// The page around the game: the loading screen (the engine's splash), the
// downloads and emscripten Module settings, and window.glimmet for
// automated tests.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('bar');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const reload = document.getElementById('reload');

  // No context menu, no pinch or double-tap gestures.
  for (const type of ['contextmenu', 'gesturestart', 'gesturechange', 'gestureend', 'dblclick']) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
  // Nothing on the page scrolls, even where the canvas does not reach.
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });

  // The loading screen's states: loading (the bar follows the downloads),
  // fading (the first frame is drawn), gone (the game's splash is finished)
  // and failed (a message and a reload button, over everything, for good).
  let shown = 0; // the bar never moves back
  function setProgress(fraction) {
    shown = Math.max(shown, Math.min(fraction, 1));
    const percent = Math.round(shown * 100);
    progress.style.width = `${percent}%`;
    bar.setAttribute('aria-valuenow', percent);
  }

  const messages = {
    download: 'The game could not be downloaded. Check your connection and reload the page.',
    damaged: 'The game\'s files arrived damaged. Reload the page to download them again.',
    start: 'The game could not start. Reload the page to try again.',
    stopped: 'Something went wrong and the game stopped. Reload the page to play again.',
  };
  let failed = false;
  let fadeTimer;

  // Shows the first failure's message; the rest are only logged.
  function fail(message, detail) {
    console.error(detail ? `${message} (${detail})` : message);
    if (failed) return;
    failed = true;
    clearTimeout(fadeTimer);
    status.textContent = message;
    loading.className = 'failed';
    loading.style.display = '';
    reload.hidden = false;
    reload.focus();
  }
  reload.onclick = () => location.reload();

  // An error out of the game's own code stops it for good: a trap in the
  // code, an exception out of a frame or a callback, an abort. Errors of
  // other scripts on the page (an operator's) are not the game's.
  const gameFailed = (detail) => fail(window.Module?.calledRun ? messages.stopped : messages.start, detail);
  addEventListener('error', (event) => {
    if (/^wasm:|glimmet\.js|page\.js/.test(event.filename)) gameFailed(event.message);
  });
  // The same out of the runtime's promise (instantiating the code, main):
  // code that does not fit glimmet.js, a trap or an exception out of the
  // code, or an error thrown in glimmet.js.
  addEventListener('unhandledrejection', ({ reason }) => {
    if (reason instanceof WebAssembly.LinkError) {
      fail(messages.damaged, reason.message);
    } else if (
      reason instanceof WebAssembly.RuntimeError ||
      (WebAssembly.Exception && reason instanceof WebAssembly.Exception) ||
      /glimmet\.js/.test(reason?.stack)
    ) {
      gameFailed(String(reason));
    }
  });

  // Loading: index.html has started the downloads of the game's code
  // (glimmet.wasm) and of the files it reads at start (Engine::Assets);
  // page.js follows every byte of them on the bar. The code compiles while
  // it downloads, and the game starts once it is compiled and every file is
  // in. Then the runtime starts, the first frame draws and the loading
  // screen fades away.
  setProgress(0.05);
  const assetFiles = ['assets/fonts/Inter.otf', 'assets/fonts/MaterialIcons.ttf'];
  const downloads = []; // { loaded, total } per file: total undefined until the answer, 0 when it gives no length
  const started = window.glimmetDownloads || {}; // url: the fetch index.html began
  const request = (url) => started[url] || fetch(url);

  function showDownloads() {
    let loaded = 0;
    let total = 0;
    for (const entry of downloads) {
      if (entry.total === 0) {
        bar.removeAttribute('aria-valuenow'); // no end known: the bar sweeps
        return;
      }
      if (entry.total > 0) {
        loaded += Math.min(entry.loaded, entry.total);
        total += entry.total;
      }
    }
    if (total > 0) setProgress(0.05 + 0.8 * (loaded / total));
  }

  // The answer for `url` and its body, whose bytes the bar counts as
  // whoever reads the body takes them.
  async function download(url) {
    const entry = { loaded: 0 };
    downloads.push(entry);
    const response = await request(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    // The length of compressed bytes says nothing of the bytes read here.
    entry.total = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
    const body = response.body.pipeThrough(
      new TransformStream({
        transform(chunk, controller) {
          entry.loaded += chunk.length;
          showDownloads();
          controller.enqueue(chunk);
        },
        flush() {
          entry.total = entry.loaded;
          showDownloads();
        },
      }),
    );
    return { response, body };
  }

  // The code, compiled as it arrives when the server says it is
  // WebAssembly (compileStreaming insists on the type), else once it is in.
  async function compile(url) {
    const { response, body } = await download(url);
    const type = response.headers.get('Content-Type') || '';
    if (WebAssembly.compileStreaming && /^application\/wasm\b/i.test(type)) {
      return WebAssembly.compileStreaming(new Response(body, { headers: { 'Content-Type': 'application/wasm' } }));
    }
    return WebAssembly.compile(await new Response(body).arrayBuffer());
  }

  const assets = {};
  const compiled = compile('glimmet.wasm');
  const downloaded = Promise.all([
    compiled,
    ...assetFiles.map(async (url) => {
      const { body } = await download(url);
      assets[url] = new Uint8Array(await new Response(body).arrayBuffer());
    }),
  ]);
  downloaded.catch((error) =>
    fail(error instanceof WebAssembly.CompileError ? messages.damaged : messages.download, error.message));

  const Module = {
    glimmetAssets: assets, // read by Engine::Assets
    // The frame is drawn: the next animation frame starts the fade.
    onFirstFrame: () => {
      setProgress(1);
      window.glimmet.firstFrameMs = performance.now();
      keepOffline();
      requestAnimationFrame(() => {
        if (failed) return;
        loading.className = 'gone';
        // transitionend never comes when animations are off: then a while
        // after the fade would have ended, this ends it.
        fadeTimer = setTimeout(splashGone, parseFloat(getComputedStyle(loading).transitionDuration) * 1000 + 500);
      });
    },
    glimmetSplashGone: false, // read by WebApp: the game's splash is finished
  };
  window.Module = Module;

  // Once the game shows, its offline copy is made or brought up to date
  // (service-worker.js); the page works the same without one, as on a
  // plain-http address that is not this machine's.
  function keepOffline() {
    navigator.serviceWorker?.register('service-worker.js').catch((error) => console.log(`no offline copy: ${error.message}`));
  }

  function splashGone() {
    if (failed || Module.glimmetSplashGone) return;
    loading.style.display = 'none';
    Module.glimmetSplashGone = true;
  }
  // Only the screen's own fade ends it, not a transition of the bar inside.
  loading.addEventListener('transitionend', (event) => {
    if (event.target === loading && event.propertyName === 'opacity' && loading.className === 'gone') splashGone();
  });

  // glimmet.js (preloaded by index.html) defines GlimmetGame, which starts
  // the game on this Module once the code is compiled and the assets are
  // in: it instantiates the code (Module.wasm) and runs main. Its promise
  // settles just before main runs; the runtime counts as started once
  // main has returned.
  const script = document.createElement('script');
  script.src = 'glimmet.js';
  script.onload = () =>
    downloaded.then(([module]) => {
      Module.wasm = module;
      try {
        window.GlimmetGame(Module).then(() => {
          Module.calledRun = true;
          setProgress(0.9);
        });
      } catch (error) {
        fail(messages.start, error.message);
      }
    }, () => {}); // shown already
  script.onerror = () => fail(messages.download, 'glimmet.js did not load');
  document.body.appendChild(script);

  // The game's own context, made here while the code still downloads:
  // making one takes a while (a GPU process to start, a software renderer to
  // set up). The game's request for a context on the canvas then gets this
  // one, so it asks for what WebApp asks for (engine/platform/WebApp.cpp).
  // The canvas takes its drawing size first (its CSS size in device pixels,
  // as WebApp measures it): resizing a context's buffers later costs the
  // first frame a reallocation.
  const box = canvas.getBoundingClientRect();
  canvas.width = Math.max(1, Math.round(box.width * devicePixelRatio));
  canvas.height = Math.max(1, Math.round(box.height * devicePixelRatio));
  const contextAttributes = { alpha: false, depth: true, stencil: false, antialias: true };
  if (!canvas.getContext('webgl2', contextAttributes)) {
    fail('This browser cannot show the game: it needs WebGL 2. Try another browser, or reload the page.');
  }

  // Read-only views into the game for tests (Engine::Probe). Engine
  // pixels have their origin at the canvas's bottom left; `page` gives the
  // same place in CSS pixels of the page, for pointer and touch events.
  function query(name, argument = '') {
    if (!Module.calledRun) return null;
    return JSON.parse(Module.glimmetQuery(name, String(argument)));
  }

  function toPage(x, y) {
    const rect = canvas.getBoundingClientRect();
    const scaleX = canvas.width / rect.width;
    const scaleY = canvas.height / rect.height;
    return { x: rect.left + x / scaleX, y: rect.top + (canvas.height - y) / scaleY };
  }

  window.glimmet = {
    firstFrameMs: null,
    query,
    toPage,
    ready: () => Boolean(Module.calledRun),
    frameCount: () => query('frameCount'),
    splashFinished: () => query('splashFinished'),
    screen: () => query('screen'),
    touches: () => query('touches'),
    audioState: () => query('audioState'),
    objectPoint: (name) => {
      const point = query('objectPoint', name);
      return point && { ...point, page: toPage(point.x, point.y) };
    },
    uiRect: (name) => {
      const rect = query('uiRect', name);
      if (!rect) return null;
      const topLeft = toPage(rect.x, rect.y + rect.height);
      const bottomRight = toPage(rect.x + rect.width, rect.y);
      return {
        ...rect,
        page: { x: topLeft.x, y: topLeft.y, width: bottomRight.x - topLeft.x, height: bottomRight.y - topLeft.y },
      };
    },
  };
})();
