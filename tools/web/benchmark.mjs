// The web bundle's two budgets: its download size (wasm + js + data, gzipped) and the time from
// navigation to the first frame, over several loads in headless Chromium from localhost, each in
// a fresh browser context (nothing cached). Chromium is started LAUNCHES times; the first load
// of each launch is a first load, the others are warm.
// Usage: node tools/web/benchmark.mjs BUNDLE_DIR [LOADS] [LAUNCHES]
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
const launches = Math.max(1, Number(process.argv[4] || 5));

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
// The first load after Chromium starts also pays for its GPU process; the others show the page's own cost.
const cold = [], warm = [];
try {
  for (let launch = 0; launch < launches; ++launch) {
    const browser = await launchChromium();
    try {
      for (let i = 0; i < loads; ++i) {
        const { context, page } = await openGame(browser, url);
        (i === 0 ? cold : warm).push(await page.evaluate(() => window.gateRunner.firstFrameMs));
        await context.close();
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const list = values => values.map(t => t.toFixed(0)).join(' ');
const warmMedian = median(warm), coldMedian = median(cold);
console.log(`navigation to first frame (ms), ${launches} Chromium starts of ${loads} loads each:`);
console.log(`  first loads ${list(cold)}; the others ${list(warm)}`);
console.log(`  warm median ${warmMedian.toFixed(0)} ms, best ${Math.min(...warm).toFixed(0)} ms   goal <= ${FIRST_FRAME_GOAL_MS} ms: ${warmMedian <= FIRST_FRAME_GOAL_MS ? 'met' : 'MISSED'}`);
console.log(`  first load median ${coldMedian.toFixed(0)} ms   goal <= ${FIRST_LOAD_GOAL_MS} ms: ${coldMedian <= FIRST_LOAD_GOAL_MS ? 'met' : 'MISSED'}`);
