// The web bundle in Debian's headless Chromium at a phone's size, steered by emulated touch.
// Usage: node tests/web/browser_test.mjs BUNDLE_DIR [OUTPUT_DIR]
// OUTPUT_DIR (default: BUNDLE_DIR/..) receives web-phone.png, the page as the first test saw it.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { openGame, PHONE, waitForFirstFrame } from '../../tools/web/browser.mjs';
import {
  call, colourStats, differingShare, drag, FLOW, GAME_MANAGER, hold, KEPT_FOR_SESSION, openSpot, PATIENCE, PLAYED_PHONE,
  servedBundle, startRun, state, step, stepUntil, storage, STORE_PREFIX, touch, VICTORY, waitForState,
} from './game_page.mjs';

const served = servedBundle();
const { bundle, output } = served;

// Authored names the test reaches the game through (content/scenes/main.json).
const VIBRATION = 'Services#VibrationManager';
const REPORTS = 'gate-runner/reports';

// Records what the page asks of the vibration motor, and keeps every AudioContext it makes as a
// phone does (headless Chromium lets sound start at once): suspended until resumed from within
// a gesture that carries user activation (touchend, not touchstart).
function recordDevices() {
  window.vibrations = [];
  navigator.vibrate = pattern => { window.vibrations.push(Array.isArray(pattern) ? pattern : [pattern]); return true; };
  window.audioContexts = [];
  const Native = window.AudioContext;
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      super.suspend();
      window.audioContexts.push(this);
    }
    resume() {
      return navigator.userActivation.isActive ? super.resume() : new Promise(() => {});
    }
  };
}

// Holds the game the moment its first picture is shown, so the page keeps that picture.
function holdAtFirstFrame() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: value => {
      const shown = value.onFirstFrame;
      if (shown && !shown.holds) {
        value.onFirstFrame = function () { shown.call(this); window.gateRunner.hold(true); };
        value.onFirstFrame.holds = true;
      }
      module = value;
    },
  });
}

// The game's notices about saved progress, as the alert shows them.
const NO_STORAGE = 'Progress will not be saved';
// The alert closes after three seconds of game frames; a second for the menu to settle after it.
const NOTICE_FRAMES = 4 * 60;


test("the first frame at a phone's pixel ratio shows the menu", async () => {
  const { context, page } = await openGame(served.browser, served.url);
  try {
    assert.equal(await page.isVisible('#loading'), false, 'the loading indicator is gone');
    assert.equal(await page.isVisible('#message'), false, 'no message');
    const s = await state(page);
    assert.equal(s.gameState, 'MENU');
    assert.equal(s.screen, 'Menu');
    // The drawing buffer follows the screen at the pixel ratio (3 here), capped at 2.
    const { width, height } = PHONE.viewport;
    assert.deepEqual(s.size, [width * 2, height * 2]);

    await hold(page);
    await step(page, 60);  // a second of the menu's tweens, settled for the picture
    const png = await page.screenshot();
    writeFileSync(join(output, 'web-phone.png'), png);
    const { colours, commonest } = await colourStats(page, png);
    assert.ok(colours >= 24 && commonest < 0.9, `a drawn scene, not a blank: ${colours} colours, commonest ${commonest}`);
  } finally {
    await context.close();
  }
});

test('the first picture shown is the whole scene, not the menu over a level being built', async () => {
  const { context, page } = await openGame(served.browser, served.url, { phone: PLAYED_PHONE, setup: c => c.addInitScript(holdAtFirstFrame) });
  try {
    const { frame } = await state(page);
    assert.ok(frame <= 3, `held at the first picture, frame ${frame}`);
    const first = await page.screenshot();
    await step(page, 3);
    const later = await page.screenshot();
    const share = await differingShare(page, first, later);
    assert.ok(share < 0.1, `the first picture and one three frames on differ in ${(share * 100).toFixed(1)}% of the pixels`);
  } finally {
    await context.close();
  }
});

describe('on a phone, played by touch', () => {
  const { width, height } = PLAYED_PHONE.viewport;
  let context, page, consoleLines, cdp;
  const spot = openSpot(PLAYED_PHONE.viewport);

  before(async () => {
    ({ context, page, consoleLines } = await openGame(served.browser, served.url, { phone: PLAYED_PHONE, setup: c => c.addInitScript(recordDevices) }));
    cdp = await context.newCDPSession(page);
  });
  after(() => context?.close());

  test('the canvas fills the screen, nothing scrolls, the game knows it is on a phone', async () => {
    const s = await state(page);
    assert.equal(s.mobile, true);
    assert.deepEqual(s.size, [width, height]);
    const box = await page.locator('#canvas').boundingBox();
    assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, width, height]);
    const extent = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
    assert.deepEqual(extent, [width, height], 'nothing to scroll');
    const css = await page.evaluate(() => {
      const style = getComputedStyle(document.body);
      return [style.touchAction, style.userSelect || style.webkitUserSelect];
    });
    assert.deepEqual(css, ['none', 'none'], 'no panning, zooming or selecting');
  });

  test('a tap outside the controls starts a run and unlocks the sound', async () => {
    const audioBefore = await page.evaluate(() => window.audioContexts.map(a => a.state));
    assert.ok(audioBefore.length > 0 && audioBefore.every(s => s === 'suspended'), `audio waits: ${audioBefore}`);
    const s = await startRun(page, cdp, spot);
    assert.equal(s.screen, 'InGame');
    await page.waitForFunction(() => window.audioContexts.every(a => a.state === 'running'), null, { timeout: PATIENCE });
    // The start is reported to the console and kept in storage.
    const reports = JSON.parse(await storage(page, REPORTS));
    assert.ok(reports.some(r => r.event === 'progression' && r.status === 'start'), JSON.stringify(reports));
    assert.ok(consoleLines.some(l => l.startsWith('[gate-runner] ') && l.includes('"start"')));
  });

  test('a touch drag steers the runner both ways', async () => {
    // Just after the start (the run above is held), so no gate is in reach.
    const start = await state(page);
    assert.equal(start.gameState, 'INGAME');
    await drag(page, cdp, spot, { x: spot.x + 30, y: spot.y });
    const right = await stepUntil(page, s => s.runnerX > start.runnerX + 0.1, 'the runner moves right');
    await drag(page, cdp, spot, { x: spot.x - 30, y: spot.y });
    const left = await stepUntil(page, s => s.runnerX < right.runnerX - 0.1, 'the runner moves left');
    assert.equal(left.gameState, 'INGAME', 'still running');
  });

  test('a won level is stored at once and still there after a reload', async () => {
    const { level } = await startRun(page, cdp, spot);
    assert.ok(await call(page, GAME_MANAGER, 'Victory'));
    const won = await stepUntil(page, s => s.gameState === 'VICTORY', 'the level is won');
    assert.equal(won.level, level + 1);
    assert.equal(await storage(page, STORE_PREFIX + 'Level'), String(level + 1));
    assert.deepEqual(await page.evaluate(() => window.vibrations.at(-1)), [15, 60, 30], 'the success pattern');

    await page.reload();
    await waitForFirstFrame(page);
    const reloaded = await state(page);
    assert.equal(reloaded.level, level + 1);
    assert.equal(reloaded.store.Level, level + 1);
    assert.equal(reloaded.screen, 'Menu');
  });

  test('each haptic has its own short pattern', async () => {
    await page.evaluate(() => { window.vibrations = []; });
    for (const method of ['SmallVibration', 'MediumVibration', 'StrongVibration', 'Victory', 'Fail'])
      assert.ok(await call(page, VIBRATION, method), method);
    const patterns = await page.evaluate(() => window.vibrations.map(p => p.join(',')));
    assert.equal(patterns.length, 5);
    assert.equal(new Set(patterns).size, 5, `distinct: ${patterns.join(' / ')}`);
    for (const p of patterns) assert.ok(p.split(',').reduce((a, b) => a + Number(b), 0) <= 300, `short: ${p}`);
  });

  test("DeletePrefs clears this game's keys and no other page's", async () => {
    await page.evaluate(() => localStorage.setItem('another-page/setting', 'kept'));
    assert.ok(Object.keys((await state(page)).store).length > 0, 'the game has stored something');
    assert.ok(await call(page, FLOW, 'DeletePrefs'));
    assert.deepEqual((await state(page)).store, {});
    const names = await page.evaluate(() => Object.keys(localStorage));
    assert.ok(!names.some(n => n.startsWith(STORE_PREFIX)), names.join(', '));
    assert.equal(await storage(page, 'another-page/setting'), 'kept');
    assert.notEqual(await storage(page, REPORTS), null, 'reports are not progress');
  });
});

// Saves `progress`, then fills the origin's storage until it takes nothing more: a page that
// filled it, or a browser that grants little. Once per context (init scripts run on every load).
function fillStorage(progress) {
  if (localStorage.getItem('filler/0') !== null) return;
  for (const [name, value] of Object.entries(progress)) localStorage.setItem(name, value);
  for (let size = 1 << 20, i = 0; size >= 1;) {
    try {
      localStorage.setItem('filler/' + i, 'x'.repeat(size));
      ++i;
    } catch {
      size >>= 1;
    }
  }
}

test('with storage full before load the saved progress is read, and each refused write is told and play goes on', async () => {
  const level = 2;
  const { context, page, consoleLines } = await openGame(served.browser, served.url, {
    phone: PLAYED_PHONE,
    setup: c => c.addInitScript(fillStorage, { [STORE_PREFIX + 'Level']: String(level) }),
  });
  try {
    const refused = await page.evaluate(name => {
      try { localStorage.setItem(name, '12345'); return false; } catch { return true; }
    }, STORE_PREFIX + 'Coin');
    assert.ok(refused, 'the storage takes no new item');
    const s = await state(page);
    assert.equal(s.level, level, 'the level saved before');
    assert.equal(s.store.Level, level);
    assert.equal(s.notice, null, 'reading refuses nothing');

    // The reward of a win is coins, a key not stored yet: the browser refuses it.
    const cdp = await context.newCDPSession(page);
    const spot = openSpot(PLAYED_PHONE.viewport);
    await startRun(page, cdp, spot);
    assert.ok(await call(page, GAME_MANAGER, 'Victory'));
    await stepUntil(page, st => st.gameState === 'VICTORY', 'the level is won');
    assert.ok(await call(page, VICTORY, 'EarnCoinsFromVictory', [0]));
    const told = await stepUntil(page, st => st.notice !== null, 'the player is told');
    assert.equal(told.notice, KEPT_FOR_SESSION);
    assert.ok(told.store.COINS > 0, 'the reward is kept while the page is open');
    assert.equal(await storage(page, STORE_PREFIX + 'COINS'), null, 'and not in storage');

    // The notice goes away by itself, the menu takes a tap, and the next refusal is told again.
    await stepUntil(page, st => st.notice === null && st.gameState === 'MENU', 'the notice closes', NOTICE_FRAMES);
    await step(page, 60);
    await startRun(page, cdp, spot);
    assert.ok(await call(page, GAME_MANAGER, 'Victory'));
    await stepUntil(page, st => st.gameState === 'VICTORY', 'the next level is won');
    assert.ok(await call(page, VICTORY, 'EarnCoinsFromVictory', [0]));
    const again = await stepUntil(page, st => st.notice !== null, 'told again');
    assert.equal(again.notice, KEPT_FOR_SESSION);
    assert.ok(!consoleLines.some(l => l.startsWith('pageerror')), consoleLines.join('\n'));
  } finally {
    await context.close();
  }
});

test('without any storage the game says it will not save and plays on', async () => {
  const { context, page, consoleLines } = await openGame(served.browser, served.url, {
    phone: PLAYED_PHONE,
    // As in a sandboxed frame or with site data blocked: touching localStorage throws.
    setup: c => c.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        configurable: true,
        get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
      });
    }),
  });
  try {
    await hold(page);
    const told = await stepUntil(page, st => st.notice !== null, 'the player is told');
    assert.equal(told.notice, NO_STORAGE);
    assert.equal(told.screen, 'Menu');
    await stepUntil(page, st => st.notice === null, 'the notice closes', NOTICE_FRAMES);
    await step(page, 60);
    const cdp = await context.newCDPSession(page);
    const run = await startRun(page, cdp, openSpot(PLAYED_PHONE.viewport));
    assert.ok(await call(page, GAME_MANAGER, 'Victory'));
    const won = await stepUntil(page, st => st.gameState === 'VICTORY', 'the level is won');
    assert.equal(won.level, run.level + 1, 'progress lasts while the page is open');
    assert.ok(!consoleLines.some(l => l.startsWith('pageerror')), consoleLines.join('\n'));
  } finally {
    await context.close();
  }
});

test('the drawing buffer follows the screen when the phone turns, and fills it on its side too', async () => {
  const { context, page } = await openGame(served.browser, served.url, { phone: PLAYED_PHONE });
  try {
    const { width, height } = PLAYED_PHONE.viewport;
    await page.setViewportSize({ width: height, height: width });
    // Landscape: the whole screen, no bands beside the game where a finger would find nothing.
    await waitForState(page, s => s.size[0] === height && s.size[1] === width, 'the buffer follows');
    const box = await page.locator('#canvas').boundingBox();
    assert.ok(box.x === 0 && box.width === height && box.height === width, JSON.stringify(box));
    await page.setViewportSize({ width, height });
    await waitForState(page, s => s.size[0] === width && s.size[1] === height, 'and back');
  } finally {
    await context.close();
  }
});

test('without the vibration API haptics do nothing and the game runs on', async () => {
  const { context, page, consoleLines } = await openGame(served.browser, served.url, {
    phone: PLAYED_PHONE,
    setup: c => c.addInitScript(() => { delete Navigator.prototype.vibrate; }),
  });
  try {
    assert.ok(await call(page, VIBRATION, 'StrongVibration'));
    await hold(page);
    await step(page, 5);
    assert.ok(!consoleLines.some(l => l.startsWith('pageerror')), consoleLines.join('\n'));
  } finally {
    await context.close();
  }
});

test('a desktop browser without touch plays with the mouse', async () => {
  const context = await served.browser.newContext({ viewport: { width: 1280, height: 800 } });
  context.setDefaultTimeout(PATIENCE);
  try {
    const page = await context.newPage();
    await page.goto(served.url);
    await waitForFirstFrame(page);
    const box = await page.locator('#canvas').boundingBox();
    assert.ok(box.height === 800 && box.width === 600, `a portrait column: ${JSON.stringify(box)}`);
    assert.equal((await state(page)).mobile, false);
    await hold(page);
    await page.mouse.move(box.x + box.width / 2, box.y + box.height * 0.45);
    await page.mouse.down();
    await step(page);
    await page.mouse.up();
    await stepUntil(page, s => s.gameState === 'INGAME', 'a click starts the run');
  } finally {
    await context.close();
  }
});

test('without WebGL 2 the page says so', async () => {
  const context = await served.browser.newContext(PHONE);
  context.setDefaultTimeout(PATIENCE);
  try {
    await context.addInitScript(() => { delete window.WebGL2RenderingContext; });
    const page = await context.newPage();
    await page.goto(served.url);
    await page.waitForSelector('#message', { state: 'visible' });
    assert.match(await page.textContent('#message'), /WebGL 2/);
    assert.equal(await page.isVisible('#loading'), false);
  } finally {
    await context.close();
  }
});
