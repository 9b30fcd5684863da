// A phone on its side: the game takes the whole screen, so a finger anywhere on it starts a run
// and steers, and the picture is laid out for the short screen.
// Usage: node tests/web/landscape_test.mjs BUNDLE_DIR [OUTPUT_DIR]
// OUTPUT_DIR (default: BUNDLE_DIR/..) receives web-landscape.png, a run steered from the edge.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { openGame } from '../../tools/web/browser.mjs';
import { drag, PLAYED_PHONE, servedBundle, startRun, step, stepUntil } from './game_page.mjs';

const served = servedBundle();
const LANDSCAPE = { ...PLAYED_PHONE, viewport: { width: 844, height: 390 } };

test('a touch near the edge of a phone on its side starts a run and steers it', async () => {
  const { context, page } = await openGame(served.browser, served.url, { phone: LANDSCAPE });
  try {
    const box = await page.locator('#canvas').boundingBox();
    const { width, height } = LANDSCAPE.viewport;
    assert.ok(box.x === 0 && box.width === width && box.height === height, `the whole screen, no bands: ${JSON.stringify(box)}`);
    const cdp = await context.newCDPSession(page);
    // Where a portrait column would have left a dark band.
    const edge = { x: 30, y: height / 2 };
    const start = await startRun(page, cdp, edge);
    await drag(page, cdp, edge, { x: edge.x + 200, y: edge.y });
    await stepUntil(page, s => s.runnerX > start.runnerX + 0.5, 'a drag from the edge steers');
    await step(page, 30);
    writeFileSync(join(served.output, 'web-landscape.png'), await page.screenshot());
  } finally {
    await context.close();
  }
});
