// The web bundle's two budgets: its download size (wasm + js + data, gzipped) and the time from
// navigation to the first frame, over several loads in headless Chromium from localhost, each in
// a fresh browser context (nothing cached).
// Usage: node tools/web/benchmark.mjs BUNDLE_DIR [LOADS]
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchChromium, openGame } from './browser.mjs';
import { printBreakdown } from './size_breakdown.mjs';
import { serve } from './static_server.mjs';

const SIZE_GOAL = 600 * 1024;
const FIRST_FRAME_GOAL_MS = 400;
const FIRST_LOAD_GOAL_MS = 900;

const bundle = resolve(process.argv[2] || 'build-web/bundle');
const loads = Math.max(2, Number(process.argv[3] || 7));

const kb = bytes => (bytes / 1024).toFixed(1).padStart(8) + ' KB';
let total = 0;
console.log('bundle (gzip -9)        raw           gzipped');
for (const name of ['gate-runner.wasm', 'gate-runner.js', 'gate-runner.data']) {
  const raw = readFileSync(join(bundle, name));
  const zipped = gzipSync(raw, { level: 9 }).length;
  total += zipped;
  console.log(`  ${name.padEnd(18)} ${kb(raw.length)}   ${kb(zipped)}`);
}
console.log(`  ${'total'.padEnd(18)} ${' '.repeat(11)}   ${kb(total)}   goal <= ${kb(SIZE_GOAL).trim()}: ${total <= SIZE_GOAL ? 'met' : 'MISSED'}`);
printBreakdown(bundle);

const { server, url } = await serve(bundle);
const browser = await launchChromium();
const times = [];
try {
  for (let i = 0; i < loads; ++i) {
    const { context, page } = await openGame(browser, url);
    times.push(await page.evaluate(() => window.gateRunner.firstFrameMs));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
// The first load after Chromium starts also pays for its GPU process; the others show the page's own cost.
const [cold, ...warm] = times;
const sorted = [...warm].sort((a, b) => a - b);
const median = sorted[Math.floor(sorted.length / 2)];
console.log(`navigation to first frame (ms): first load after Chromium starts ${cold.toFixed(0)}; next ${warm.length}: ${warm.map(t => t.toFixed(0)).join(' ')}`);
console.log(`  warm median ${median.toFixed(0)} ms, best ${sorted[0].toFixed(0)} ms   goal <= ${FIRST_FRAME_GOAL_MS} ms: ${median <= FIRST_FRAME_GOAL_MS ? 'met' : 'MISSED'}`);
console.log(`  first load ${cold.toFixed(0)} ms   goal <= ${FIRST_LOAD_GOAL_MS} ms: ${cold <= FIRST_LOAD_GOAL_MS ? 'met' : 'MISSED'}`);
