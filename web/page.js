// Starts the game on the canvas. Downloads the program's three files with a progress bar, checks
// they are all of the build this page belongs to, shows a message with a retry button when one
// fails or stalls, and once the game shows, keeps the files for offline play (sw.js). Exposes
// window.gateRunner for tests and tools:
//   gateRunner.build              the name of the build this page belongs to (null unstamped)
//   gateRunner.firstFrameMs       time from navigation to the first frame, once it is drawn
//   gateRunner.ready()            a promise settled by the first frame (or rejected on failure)
//   gateRunner.state()            a few values of the game as an object (src/app/web/web_probe.h)
//   gateRunner.call(t, m, args)   calls method m of component t ("Object/Path#Type"); true if it ran
//   gateRunner.hold(on)           while on, the browser's frames run no game frame
//   gateRunner.step(n)            runs n game frames of 1/60 s at once, then returns state()
//   gateRunner.offlineReady()     a promise settled once this build is kept for offline play
(function () {
  'use strict';
  // Filled in by the build (tools/web/stamp_bundle.mjs): { build, files: { name: { size,
  // sha256 } }, page: [names] }. Left null, the page still runs, unchecked and not kept offline.
  const BUNDLE = null;
  const PROGRAM = ['gate-runner.js', 'gate-runner.wasm', 'gate-runner.data'];
  // A download that receives nothing for this long (no answer, or no more bytes) is given up;
  // tests may set a shorter limit before the page loads.
  const STALL_MS = window.gateRunnerStallMs || 20000;
  const CACHE_PREFIX = 'gate-runner-';
  const RELOADED = 'gate-runner/reloaded-for';

  const loading = document.getElementById('loading');
  const fill = document.getElementById('progress-fill');
  const percent = document.getElementById('progress-text');
  const message = document.getElementById('message');
  const messageText = document.getElementById('message-text');
  const retry = document.getElementById('retry');
  let settle;
  const ready = new Promise((resolve, reject) => { settle = { resolve, reject }; });
  ready.catch(() => {});
  let offline;
  const offlineReady = new Promise((resolve, reject) => { offline = { resolve, reject }; });
  offlineReady.catch(() => {});
  let failed = false;

  // `canRetry`: the trouble may pass (the network), so the message offers to load again.
  function fail(text, canRetry) {
    if (failed) return;
    failed = true;
    loading.hidden = true;
    messageText.textContent = text;
    retry.hidden = !canRetry;
    message.hidden = false;
    settle.reject(new Error(text));
  }
  retry.addEventListener('click', () => location.reload());

  const api = {
    build: BUNDLE ? BUNDLE.build : null,
    firstFrameMs: null,
    ready: () => ready,
    offlineReady: () => offlineReady,
    state: () => JSON.parse(Module.UTF8ToString(Module._gr_state())),
    call: (target, method, args) =>
      Module.ccall('gr_call', 'number', ['string', 'string', 'string'], [target, method, JSON.stringify(args || [])]) === 1,
    hold: on => Module._gr_hold(on === false ? 0 : 1),
    step: (frames = 1) => {
      if (!Module._gr_step(frames)) throw new Error('the game stopped');
      return api.state();
    },
  };
  window.gateRunner = api;

  // The game makes its WebGL context itself, after reading its content: asking for one blocks
  // this thread until the browser's graphics process is up, which on a first start takes long.
  const canvas = document.getElementById('canvas');
  if (typeof WebGL2RenderingContext === 'undefined') {
    fail('This browser cannot show the game: it needs WebGL 2. Try an up-to-date Chrome, Firefox or Safari.', false);
    return;
  }

  // Progress over the three files, in bytes as they arrive (after the transfer's compression).
  const total = BUNDLE ? PROGRAM.reduce((sum, name) => sum + BUNDLE.files[name].size, 0) : 0;
  let received = 0;
  function progress(bytes) {
    received += bytes;
    if (!total) return;
    const share = Math.min(1, received / total);
    fill.style.width = (share * 100).toFixed(1) + '%';
    percent.textContent = 'Loading… ' + Math.floor(share * 100) + '%';
  }

  class DownloadError extends Error {}

  // Aborts a download once it has received nothing for STALL_MS: `watch` on each sign of life,
  // `stop` at its end.
  function stallGuard(controller) {
    let timer;
    const guard = {
      watch: () => {
        clearTimeout(timer);
        timer = setTimeout(() => controller.abort(), STALL_MS);
      },
      stop: () => clearTimeout(timer),
    };
    guard.watch();
    return guard;
  }

  // Reads a response's body to its end, counting its bytes.
  function readAll(name, response, guard) {
    if (!response.ok) throw new DownloadError(name + ': the server answered ' + response.status);
    const reader = response.body.getReader();
    const chunks = [];
    guard.watch();
    const next = () => reader.read().then(({ done, value }) => {
      if (done) {
        guard.stop();
        const bytes = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
        let at = 0;
        for (const c of chunks) { bytes.set(c, at); at += c.length; }
        return bytes;
      }
      chunks.push(value);
      progress(value.length);
      guard.watch();
      return next();
    });
    return next();
  }

  function download(name, use) {
    const controller = new AbortController();
    const guard = stallGuard(controller);
    return fetch(name, { credentials: 'same-origin', signal: controller.signal })
      .then(response => Promise.all([readAll(name, use ? response.clone() : response, guard), use && use(response)]))
      .catch(error => {
        guard.stop();
        if (error instanceof DownloadError) throw error;
        throw new DownloadError(name + (controller.signal.aborted ? ': the download stalled' : ': no connection'));
      });
  }

  // The program compiles on the browser's own threads while it downloads; a second reading of
  // the same response counts its bytes for the progress bar and its hash.
  let compiled;
  const wasm = download('gate-runner.wasm', response => {
    compiled = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(response).catch(() => null)
      : Promise.resolve(null);
    return compiled;
  }).then(([bytes, module]) => ({ bytes, module }));
  const script = download('gate-runner.js').then(([bytes]) => bytes);
  const data = download('gate-runner.data').then(([bytes]) => bytes);

  const hash = bytes => crypto.subtle.digest('SHA-256', bytes).then(digest => btoa(String.fromCharCode(...new Uint8Array(digest))));
  // Files of another build (a cache or a server half-way through an update): loaded again,
  // once per build, with every kept copy dropped; a second time the player is told.
  function ofThisBuild(files) {
    if (!BUNDLE || !window.crypto || !crypto.subtle) return Promise.resolve(true);
    return Promise.all(PROGRAM.map((name, i) => hash(files[i]).then(h => h === BUNDLE.files[name].sha256)))
      .then(matches => matches.every(Boolean));
  }
  function reloadFresh() {
    let again = false;
    try {
      again = sessionStorage.getItem(RELOADED) === BUNDLE.build;
      sessionStorage.setItem(RELOADED, BUNDLE.build);
    } catch (e) {
      again = true;  // no way to tell a second time from the first: do not loop
    }
    if (again) {
      fail('The game was being updated while it loaded. Try again in a moment.', true);
      return;
    }
    console.info('[gate-runner] files of another build: loading them again');
    const dropped = window.caches
      ? caches.keys().then(names => Promise.all(names.filter(n => n.startsWith(CACHE_PREFIX)).map(n => caches.delete(n))))
      : Promise.resolve();
    dropped.catch(() => {}).then(() => location.reload());
  }

  let kept = null;  // the program's files, until they are kept offline
  window.Module = {
    canvas,
    onFirstFrame() {
      api.firstFrameMs = performance.now();
      loading.hidden = true;
      try {
        sessionStorage.removeItem(RELOADED);
      } catch (e) {}
      settle.resolve(api.firstFrameMs);
      keepOffline();
    },
    // The loader takes the data downloaded above instead of fetching its own.
    getPreloadedPackage: () => kept[2].buffer,
    // The program's loader takes the module compiled above.
    instantiateWasm(imports, receive) {
      wasm.then(({ bytes, module }) => module || WebAssembly.compile(bytes))
        .then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
        .catch(error => fail('The game could not be started: ' + error.message, false));
      return {};
    },
    onFailed: text => fail(text, false),
    onAbort: () => fail('The game stopped unexpectedly. Reload the page to try again.', true),
    print: text => console.log(text),
    // The game's log: information as information, errors as errors.
    printErr: text => {
      if (text.startsWith('[info] ')) console.info(text);
      else if (text.startsWith('[error] ') || text.startsWith('[exception] ')) console.error(text);
      else console.warn(text);
    },
  };

  Promise.all([script, wasm.then(w => w.bytes), data])
    .then(files => ofThisBuild(files).then(same => {
      if (!same) {
        reloadFresh();
        return;
      }
      kept = files;
      const element = document.createElement('script');
      element.textContent = new TextDecoder().decode(files[0]);
      document.body.appendChild(element);
    }))
    .catch(error => fail(error instanceof DownloadError
      ? 'The game could not be downloaded (' + error.message + '). Check the connection and try again.'
      : 'The game could not be started: ' + error.message, error instanceof DownloadError));

  // Once the game shows: this build's files go into a cache of their own and the service
  // worker serves them from there, offline too; it fetches the rest of the page itself.
  function keepOffline() {
    const files = kept;
    kept = null;
    if (!BUNDLE || !('serviceWorker' in navigator) || !window.caches) {
      offline.reject(new Error('no service worker here'));
      return;
    }
    const types = { 'gate-runner.js': 'text/javascript', 'gate-runner.wasm': 'application/wasm', 'gate-runner.data': 'application/octet-stream' };
    caches.open(CACHE_PREFIX + BUNDLE.build)
      .then(cache => Promise.all(PROGRAM.map((name, i) =>
        cache.put(new URL(name, location.href), new Response(files[i], { headers: { 'Content-Type': types[name] } })))))
      .then(() => navigator.serviceWorker.register('sw.js'))
      .then(() => navigator.serviceWorker.ready)
      .then(() => offline.resolve(BUNDLE.build), error => {
        console.info('[gate-runner] not kept for offline play: ' + error.message);
        offline.reject(error);
      });
  }
})();
