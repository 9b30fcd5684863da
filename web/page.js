// Starts the game on the canvas: shows a loading indicator until the first frame, a message when
// the browser cannot run it, and exposes window.gateRunner for tests and tools:
//   gateRunner.firstFrameMs       time from navigation to the first frame, once it is drawn
//   gateRunner.ready()            a promise settled by the first frame (or rejected on failure)
//   gateRunner.state()            a few values of the game as an object (src/app/web/web_probe.h)
//   gateRunner.call(t, m, args)   calls method m of component t ("Object/Path#Type"); true if it ran
//   gateRunner.hold(on)           while on, the browser's frames run no game frame
//   gateRunner.step(n)            runs n game frames of 1/60 s at once, then returns state()
(function () {
  'use strict';
  const loading = document.getElementById('loading');
  const message = document.getElementById('message');
  let settle;
  const ready = new Promise((resolve, reject) => { settle = { resolve, reject }; });
  ready.catch(() => {});

  function fail(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
    settle.reject(new Error(text));
  }

  const api = {
    firstFrameMs: null,
    ready: () => ready,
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
    fail('This browser cannot show the game: it needs WebGL 2. Try an up-to-date Chrome, Firefox or Safari.');
    return;
  }

  // The program compiles on the browser's own threads from here on, while this thread loads
  // the program's script.
  const fetchWasm = () => fetch('gate-runner.wasm', { credentials: 'same-origin' });
  const compiled = (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetchWasm()) : Promise.reject())
    // Without streaming (older browsers, a server that sends another type): from the bytes.
    .catch(() => fetchWasm().then(response => response.arrayBuffer()).then(bytes => WebAssembly.compile(bytes)));
  compiled.catch(() => {});

  window.Module = {
    canvas,
    onFirstFrame() {
      api.firstFrameMs = performance.now();
      loading.hidden = true;
      settle.resolve(api.firstFrameMs);
    },
    // The program's loader takes the module compiled above instead of fetching its own.
    instantiateWasm(imports, receive) {
      compiled.then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
        .catch(error => fail('The game could not be started: ' + error.message));
      return {};
    },
    onFailed: fail,
    onAbort: () => fail('The game stopped unexpectedly. Reload the page to try again.'),
    print: text => console.log(text),
    printErr: text => console.warn(text),
  };
  const script = document.createElement('script');
  script.src = 'gate-runner.js';
  script.onerror = () => fail('The game could not be downloaded. Check the connection and reload.');
  document.body.appendChild(script);
})();
