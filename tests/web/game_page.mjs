// What the browser tests share: driving the game's page (window.gateRunner) frame by frame,
// touching it as a finger does, and measuring its pictures.
import assert from 'node:assert/strict';
import { join, resolve } from 'node:path';
import { after, before } from 'node:test';

import { launchChromium, PHONE } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/static_server.mjs';

// A test file's command line is BUNDLE_DIR [OUTPUT_DIR] (default: BUNDLE_DIR/..). Before the
// file's tests the bundle is served on localhost and Chromium starts; after them both stop.
// Returns { bundle, output, url, browser }, the last two set once the tests run.
export function servedBundle() {
  const bundle = resolve(process.argv[2] || 'build-web/bundle');
  const served = { bundle, output: resolve(process.argv[3] || join(bundle, '..')), url: null, browser: null };
  let server;
  before(async () => {
    ({ server, url: served.url } = await serve(bundle));
    served.browser = await launchChromium();
  });
  after(async () => {
    await served.browser?.close();
    server?.close();
  });
  return served;
}

// Authored names the tests reach the game through (content/scenes/main.json).
export const GAME_MANAGER = 'Services#GameManager';
export const FLOW = 'Canvas#PlaytimeController';
export const VICTORY = 'Canvas/Victory#VictoryScreen';
export const STORE_PREFIX = 'gate-runner/store/';
// The alert's notice when a write is kept only while the page is open.
export const KEPT_FOR_SESSION = 'Not saved, kept until closed';

// The phone at a pixel ratio of 1 for the tests that play: ANGLE's software renderer fills a
// phone's full resolution at a few frames a second only, and every touch event waits for a frame.
export const PLAYED_PHONE = { ...PHONE, deviceScaleFactor: 1 };

// Decodes PNG screenshots in the page and runs `measure` there on their RGBA pixels, in order.
export async function measurePixels(page, pngs, measure) {
  return page.evaluate(async ([datas, source]) => {
    const decode = async data => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height).data;
    };
    return new Function('return ' + source)()(await Promise.all(datas.map(decode)));
  }, [pngs.map(png => png.toString('base64')), measure.toString()]);
}

// Distinct colours (4 bits a channel) and the share of the commonest, from a PNG screenshot.
export const colourStats = (page, png) => measurePixels(page, [png], ([pixels]) => {
  const counts = new Map();
  let total = 0;
  for (let i = 0; i < pixels.length; i += 4 * 5) {
    const key = ((pixels[i] >> 4) << 8) | ((pixels[i + 1] >> 4) << 4) | (pixels[i + 2] >> 4);
    counts.set(key, (counts.get(key) || 0) + 1);
    ++total;
  }
  return { colours: counts.size, commonest: Math.max(...counts.values()) / total };
});

// The share of pixels that differ by more than a rounding step between two PNG screenshots.
export const differingShare = (page, a, b) => measurePixels(page, [a, b], ([pa, pb]) => {
  let differing = 0;
  for (let i = 0; i < pa.length; i += 4)
    if (Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2])) > 2) ++differing;
  return differing / (pa.length / 4);
});

export const state = page => page.evaluate(() => window.gateRunner.state());
export const call = (page, target, method, args = []) => page.evaluate(a => window.gateRunner.call(...a), [target, method, args]);
export const storage = (page, key) => page.evaluate(k => localStorage.getItem(k), key);

// Held, the game runs a frame only when the test steps it, each 1/60 s long: what a test sees
// then follows from its inputs alone, however slowly the machine draws.
export const hold = (page, on = true) => page.evaluate(h => window.gateRunner.hold(h), on);
export const step = (page, frames = 1) => page.evaluate(n => window.gateRunner.step(n), frames);

// A safety net only: every wait below polls the game's state, none counts on time passing.
export const PATIENCE = 120000;

// The page's next painted frame.
export const nextFrame = page => page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => resolve())));

// For what the browser does in its own time (resizing, loading): looks at the game once a frame.
export async function waitForState(page, check, what, timeout = PATIENCE) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (check(last)) return last;
    await nextFrame(page);
  }
  assert.fail(`${what}: still ${JSON.stringify(last)}`);
}

// For a held game: a frame at a time (input the browser has yet to deliver lands in a later one).
export async function stepUntil(page, check, what, frames = 120) {
  let last;
  for (let i = 0; i < frames; ++i) {
    last = await step(page);
    if (check(last)) return last;
  }
  assert.fail(`${what}: after ${frames} frames still ${JSON.stringify(last)}`);
}

// A finger through the browser's own touch events (trusted, as from a screen), in CSS pixels,
// with a game frame after each event of a held game.
export async function touch(page, cdp, type, at) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: at ? [{ x: at.x, y: at.y, id: 1 }] : [] });
  await step(page);
}

export async function drag(page, cdp, from, to, moves = 6) {
  await touch(page, cdp, 'touchStart', from);
  for (let i = 1; i <= moves; ++i) {
    const t = i / moves;
    await touch(page, cdp, 'touchMove', { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
  }
  await touch(page, cdp, 'touchEnd');
}

// Above the menu's centre, clear of the level title at the top and the buttons at the bottom.
export const openSpot = ({ width, height }) => ({ x: width / 2, y: height * 0.45 });

// Starts a run by a tap and keeps the game held: the runner is where a run begins until the
// test steps it on.
export async function startRun(page, cdp, at) {
  await hold(page);
  await touch(page, cdp, 'touchStart', at);
  await touch(page, cdp, 'touchEnd');
  return stepUntil(page, s => s.gameState === 'INGAME', 'the run starts');
}
