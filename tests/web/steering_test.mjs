// Steering in the browser by the page's own touch events: a finger that comes down and moves
// before the game's next frame steers by all of its way, and a second finger steers nothing.
// Usage: node tests/web/steering_test.mjs BUNDLE_DIR [OUTPUT_DIR]
import assert from 'node:assert/strict';
import { describe, test, before, after } from 'node:test';

import { openGame } from '../../tools/web/browser.mjs';
import { hold, openSpot, PLAYED_PHONE, servedBundle, startRun, state, step } from './game_page.mjs';

const served = servedBundle();
// The shipped gain: 20 m of track per screen width dragged.
const METRES_PER_WIDTH = 20;
const { width } = PLAYED_PHONE.viewport;
const spot = openSpot(PLAYED_PHONE.viewport);

// Every finger on the screen, as the touch screen reports them all in each event.
const fingers = (cdp, type, points) =>
  cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([id, x]) => ({ id, x, y: spot.y })) });

describe('steering by touch', () => {
  let context, page, cdp;
  before(async () => {
    ({ context, page } = await openGame(served.browser, served.url, { phone: PLAYED_PHONE }));
    cdp = await context.newCDPSession(page);
    await startRun(page, cdp, spot);
  });
  after(() => context?.close());

  // Settled: the runner has glided all the way to where the drag put it.
  const settledX = async () => (await step(page, 90), (await state(page)).runnerX);

  test('a touch that comes down and moves within one frame steers by all of its way', async () => {
    await hold(page);
    const start = (await state(page)).runnerX;
    const tenth = width / 10;
    await fingers(cdp, 'touchStart', [[1, spot.x]]);
    await fingers(cdp, 'touchMove', [[1, spot.x + tenth]]);
    await step(page);
    await fingers(cdp, 'touchEnd', []);
    const x = await settledX();
    assert.ok(Math.abs(x - start - METRES_PER_WIDTH / 10) < 0.05, `moved ${x - start} m for a tenth of the width`);
  });

  test('a second finger neither steers nor takes over', async () => {
    const start = (await state(page)).runnerX;
    const tenth = width / 10;
    await fingers(cdp, 'touchStart', [[1, spot.x]]);
    await step(page);
    await fingers(cdp, 'touchStart', [[1, spot.x], [2, spot.x + 2 * tenth]]);
    await step(page);
    for (let i = 1; i <= 4; ++i) {
      await fingers(cdp, 'touchMove', [[1, spot.x - tenth * i / 4], [2, spot.x + 2 * tenth + tenth * i]]);
      await step(page);
    }
    await fingers(cdp, 'touchEnd', [[2, spot.x + 6 * tenth]]);  // the first finger lifts, the second stays
    await step(page);
    await fingers(cdp, 'touchMove', [[2, spot.x + 8 * tenth]]);
    await step(page);
    await fingers(cdp, 'touchEnd', []);
    const x = await settledX();
    assert.ok(Math.abs(x - start + METRES_PER_WIDTH / 10) < 0.05, `moved ${x - start} m: only the first finger's tenth to the left`);
    assert.equal((await state(page)).gameState, 'INGAME');
  });
});
