// The page as a phone's app: it loads visibly and says what went wrong, never runs files of two
// builds, survives losing its graphics and going to the background, and once visited starts and
// plays offline. Usage: node tests/web/app_test.mjs BUNDLE_DIR [OUTPUT_DIR]
// OUTPUT_DIR (default: BUNDLE_DIR/..) receives web-context-before.png and web-context-after.png.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { waitForFirstFrame } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/static_server.mjs';
import {
  call, colourStats, differingShare, drag, hold, nextFrame, openSpot, PATIENCE, PLAYED_PHONE, servedBundle, startRun, state,
  step, stepUntil, storage,
} from './game_page.mjs';

const served = servedBundle();
const { bundle, output } = served;

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const GAME_MANAGER = 'Services#GameManager';
const GEAR = 'Canvas/InGame/SettingsPanel#SettingsWidget';
const spot = openSpot(PLAYED_PHONE.viewport);


// A context at the played phone's size whose page is not yet loaded, with every console line
// and its level kept.
async function newPage(setup) {
  const context = await served.browser.newContext(PLAYED_PHONE);
  context.setDefaultTimeout(PATIENCE);
  if (setup) await setup(context);
  const page = await context.newPage();
  const lines = [];
  page.on('console', m => lines.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', e => lines.push({ type: 'pageerror', text: e.message }));
  return { context, page, lines };
}

// The same, loaded to its first frame.
async function openPage(setup) {
  const opened = await newPage(setup);
  await opened.page.goto(served.url);
  await waitForFirstFrame(opened.page);
  return opened;
}

// Until some console line passes `check`, looking once a frame.
async function waitForLine(page, lines, check, what) {
  for (let end = Date.now() + PATIENCE; Date.now() < end; await nextFrame(page))
    if (lines.some(check)) return;
  assert.fail(`${what}: not in the console:\n${lines.map(l => l.text).join('\n')}`);
}

const noPageErrors = lines => assert.ok(!lines.some(l => l.type === 'pageerror'), lines.map(l => l.text).join('\n'));

test('the bundle holds the files the page needs and nothing else, the downloaded ones compressed beside them', () => {
  const images = ['apple-touch-icon.png', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
  const downloaded = ['gate-runner.data', 'gate-runner.js', 'gate-runner.wasm', 'index.html', 'manifest.webmanifest',
    'page.css', 'page.js', 'sw.js'];
  assert.deepEqual(readdirSync(bundle).sort(),
    [...images, ...downloaded.flatMap(name => [name, `${name}.br`, `${name}.gz`])].sort());
});

test('the page is installable: a manifest in portrait, full screen, with icons at the sizes phones ask for', async () => {
  const { context, page } = await newPage();
  try {
    await page.goto(served.url);
    const href = await page.getAttribute('link[rel=manifest]', 'href');
    const manifest = await page.evaluate(h => fetch(h).then(r => r.json()), href);
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.display, 'fullscreen');
    assert.ok(manifest.name && manifest.theme_color && manifest.background_color);
    const icons = await page.evaluate(list => Promise.all(list.map(async icon => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      return `${icon.sizes} ${image.width}x${image.height} ${icon.purpose}`;
    })), manifest.icons);
    assert.deepEqual(icons, ['192x192 192x192 any', '512x512 512x512 any', '512x512 512x512 maskable']);
  } finally {
    await context.close();
  }
});

test('loading shows a progress bar with its percent, then the first frame; info lines go to the console as info', async () => {
  let release;
  const released = new Promise(r => { release = r; });
  const { context, page, lines } = await newPage(c => c.route('**/gate-runner.data', async route => {
    await released;
    await route.continue();
  }));
  try {
    await page.goto(served.url);
    // The program's script and code have come; the data waits.
    await page.waitForFunction(() => /\d+%/.test(document.getElementById('progress-text').textContent));
    const shown = await page.evaluate(() => ({
      text: document.getElementById('progress-text').textContent,
      width: parseFloat(document.getElementById('progress-fill').style.width),
      frame: window.gateRunner.firstFrameMs,
    }));
    assert.match(shown.text, /^Loading… \d+%$/);
    const percent = Number(shown.text.match(/(\d+)%/)[1]);
    assert.ok(percent > 0 && percent < 100 && shown.width > 0, JSON.stringify(shown));
    assert.equal(shown.frame, null, 'no frame yet');
    assert.equal(await page.isVisible('#loading'), true);
    release();
    await waitForFirstFrame(page);
    assert.equal(await page.isVisible('#loading'), false);
    const info = lines.filter(l => l.text.startsWith('[info] '));
    assert.ok(info.length > 0 && info.every(l => l.type === 'info'), JSON.stringify(info));
    assert.ok(!lines.some(l => l.text.startsWith('[') && l.type === 'warning'), JSON.stringify(lines));
    noPageErrors(lines);
  } finally {
    await context.close();
  }
});

// Each of the three files the page downloads.
for (const file of ['gate-runner.data', 'gate-runner.wasm', 'gate-runner.js']) {
  test(`a blocked ${file} shows a message with a retry button, and the retry loads the game`, async () => {
    let blocked = true;
    const { context, page, lines } = await newPage(c => c.route('**/' + file, route =>
      blocked ? route.abort('internetdisconnected') : route.continue()));
    try {
      await page.goto(served.url);
      await page.waitForSelector('#message', { state: 'visible' });
      assert.equal(await page.textContent('#message-text'),
        `The game could not be downloaded (${file}: no connection). Check the connection and try again.`);
      assert.equal(await page.isVisible('#retry'), true);
      assert.equal(await page.isVisible('#loading'), false);
      assert.equal(await page.evaluate(() => window.gateRunner.ready().then(() => 'shown', e => e.message)).then(m => /downloaded/.test(m)), true);
      noPageErrors(lines);

      blocked = false;
      await page.click('#retry');
      await waitForFirstFrame(page);
      assert.equal((await state(page)).screen, 'Menu');
      assert.equal(await page.isVisible('#message'), false);
    } finally {
      await context.close();
    }
  });
}

test('a download that stalls is given up with a message and a retry button', async () => {
  // The server never answers for the data; the page's limit is shortened so the test is brief.
  const { context, page, lines } = await newPage(async c => {
    await c.addInitScript(() => { window.gateRunnerStallMs = 500; });
    await c.route('**/gate-runner.data', () => {});
  });
  try {
    await page.goto(served.url);
    await page.waitForSelector('#message', { state: 'visible' });
    assert.equal(await page.textContent('#message-text'),
      'The game could not be downloaded (gate-runner.data: the download stalled). Check the connection and try again.');
    assert.equal(await page.isVisible('#retry'), true);
    noPageErrors(lines);
  } finally {
    await context.close();
  }
});

test('a data file of another build is not run: the page loads again and starts the right one', async () => {
  let requests = 0, again;
  const loadedAgain = new Promise(r => { again = r; });
  const { context, page, lines } = await newPage(c => c.route('**/gate-runner.data', async route => {
    if (++requests > 1) {
      again();
      return route.continue();
    }
    // As a cache or a server half-way through an update would hand out: one byte differs.
    const response = await route.fetch();
    const body = Buffer.from(await response.body());
    body[body.length - 1] ^= 0xff;
    return route.fulfill({ response, body });
  }));
  try {
    await page.goto(served.url);
    await loadedAgain;
    await page.waitForLoadState('load');
    await waitForFirstFrame(page);
    assert.equal(requests, 2);
    assert.ok(lines.some(l => l.text.includes('files of another build')), lines.map(l => l.text).join('\n'));
    assert.equal((await state(page)).screen, 'Menu');
  } finally {
    await context.close();
  }
});

test('a lost WebGL context is restored: the same picture, the game state untouched', async () => {
  const { context, page, lines } = await openPage();
  try {
    await hold(page);
    await step(page, 60);  // the menu's tweens settle
    const before = await state(page);
    const shot = await page.screenshot();
    writeFileSync(join(output, 'web-context-before.png'), shot);

    await page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await waitForLine(page, lines, l => l.text.includes('WebGL context lost'), 'the loss is seen');
    await page.evaluate(() => window.loseContext.restoreContext());
    await waitForLine(page, lines, l => l.text.includes('WebGL context restored'), 'the context comes back');
    const restored = await state(page);
    assert.deepEqual({ ...restored, store: null }, { ...before, store: null }, 'no frame ran, nothing changed');

    const again = await page.screenshot();
    writeFileSync(join(output, 'web-context-after.png'), again);
    const share = await differingShare(page, shot, again);
    assert.ok(share < 0.01, `the picture after the restore differs in ${(share * 100).toFixed(2)}% of the pixels`);
    // And the game draws on: every mesh, program and the font's texture are there again.
    await step(page, 3);
    const { colours } = await colourStats(page, await page.screenshot());
    assert.ok(colours >= 24, `${colours} colours`);
    assert.ok(!lines.some(l => l.type === 'error' || l.type === 'warning' && /WebGL/.test(l.text)), JSON.stringify(lines));
    noPageErrors(lines);
  } finally {
    await context.close();
  }
});

// The browser's own page visibility, as a phone's does when the app goes to the background.
const setHidden = (page, hidden) => page.evaluate(h => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
const soundStates = page => page.evaluate(() => Object.values(AL.contexts).map(c => c.audioCtx.state));
const waitForSound = (page, wanted) => page.waitForFunction(w => Object.values(AL.contexts).every(c => c.audioCtx.state === w), wanted);

test('hidden, a run pauses as the gear pauses it and the sound stops; shown, it stays paused until the player resumes', async () => {
  const { context, page, lines } = await openPage();
  try {
    const cdp = await context.newCDPSession(page);
    await startRun(page, cdp, spot);
    await waitForSound(page, 'running');
    const running = await step(page, 20);
    assert.equal(running.paused, false);

    await setHidden(page, true);
    await waitForSound(page, 'suspended');
    const hidden = await step(page, 30);
    assert.equal(hidden.paused, true);
    assert.equal(hidden.gameState, 'INGAME');
    assert.equal(hidden.screen, 'InGame');

    await setHidden(page, false);
    await waitForSound(page, 'running');
    const shown = await step(page, 60);
    assert.equal(shown.paused, true, 'still paused on return');
    assert.ok((await soundStates(page)).every(s => s === 'running'));

    // The player shuts the panel: the run goes on.
    assert.ok(await call(page, GEAR, 'ToggleSettings'));
    const resumed = await step(page, 10);
    assert.equal(resumed.paused, false);
    assert.equal(resumed.gameState, 'INGAME');
    noPageErrors(lines);
  } finally {
    await context.close();
  }
});

test('after a first visit the game starts offline and plays a level', async () => {
  const { context, page, lines } = await openPage();
  try {
    await page.evaluate(() => window.gateRunner.offlineReady());

    // No network at all from here on: the browser's, and every request that would reach the server.
    await context.setOffline(true);
    let reachedServer = 0;
    await context.route('**', route => { ++reachedServer; return route.abort('internetdisconnected'); });
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true, 'served by the worker');
    assert.equal(reachedServer, 0);

    const cdp = await context.newCDPSession(page);
    const { level } = await startRun(page, cdp, spot);
    await drag(page, cdp, spot, { x: spot.x + 30, y: spot.y });
    const run = await step(page, 120);
    assert.equal(run.gameState, 'INGAME', 'the run goes on');
    assert.ok(await call(page, GAME_MANAGER, 'Victory'));
    const won = await stepUntil(page, s => s.gameState === 'VICTORY', 'the level is won');
    assert.equal(won.level, level + 1);
    assert.equal(await storage(page, 'gate-runner/store/Level'), String(level + 1));
    noPageErrors(lines);
  } finally {
    await context.close();
  }
});

test('a new build is picked up whole on the visit after it is served, the old one dropped', async () => {
  // A copy of the bundle that becomes the next build while the player is away.
  const folder = mkdtempSync(join(tmpdir(), 'gate-runner-update-'));
  cpSync(bundle, folder, { recursive: true });
  const copy = await serve(folder);
  const { context, page, lines } = await newPage();
  const cacheNames = () => page.evaluate(() => caches.keys());
  try {
    await page.goto(copy.url);
    await waitForFirstFrame(page);
    const first = await page.evaluate(() => window.gateRunner.build);
    await page.evaluate(() => window.gateRunner.offlineReady());
    assert.deepEqual(await cacheNames(), ['gate-runner-' + first]);

    // The next build: other data (a byte past the packed files, which the game never reads).
    appendFileSync(join(folder, 'gate-runner.data'), Buffer.from([0]));
    execFileSync('node', [join(root, 'tools/web/stamp_bundle.mjs'), join(root, 'web'), folder]);

    // The visit after: the kept build starts, whole, while the browser fetches the new one.
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => window.gateRunner.build), first);
    let names;
    for (let end = Date.now() + PATIENCE; Date.now() < end; await nextFrame(page)) {
      names = await cacheNames();
      if (names.length === 1 && names[0] !== 'gate-runner-' + first) break;
    }
    assert.equal(names.length, 1, `one build kept: ${names}`);
    const next = names[0].slice('gate-runner-'.length);
    assert.notEqual(next, first);

    // The next visit runs the new build, every file of it.
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => window.gateRunner.build), next);
    assert.ok(!lines.some(l => l.text.includes('files of another build')), 'never a mix');
    assert.equal((await state(page)).screen, 'Menu');
    noPageErrors(lines);
  } finally {
    await context.close();
    copy.server.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
