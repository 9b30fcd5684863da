// The web bundle's budgets: its download size (wasm + js + data, as the server sends it: gzip and
// brotli, precompressed by the build) and the time from navigation to the first frame, over
// several loads in headless Chromium from localhost, each in a fresh browser context (nothing
// cached), and over a slow link (1.6 Mbit/s, 150 ms round trip, Chromium's own throttling).
// Chromium is started LAUNCHES times; the first load of each launch is a first load, the others
// are warm. Exits 1 when a goal is missed.
// Usage: node tools/web/benchmark.mjs BUNDLE_DIR [LOADS] [LAUNCHES]
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { PHONE, launchChromium, openGame, waitForFirstFrame } from './browser.mjs';
import { compressors } from './precompress.mjs';
import { printBreakdown } from './size_breakdown.mjs';
import { serve } from './static_server.mjs';

const GZIP_GOAL = 400 * 1024;
const BROTLI_GOAL = 320 * 1024;
const FIRST_FRAME_GOAL_MS = 250;
const FIRST_LOAD_GOAL_MS = 700;
const SLOW_LINK_GOAL_MS = 2400;
const SLOW_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };

const bundle = resolve(process.argv[2] || 'build-web/bundle');
const loads = Math.max(2, Number(process.argv[3] || 7));
const launches = Math.max(1, Number(process.argv[4] || 5));

let missed = false;
const verdict = met => {
  missed ||= !met;
  return met ? 'met' : 'MISSED';
};
const kb = bytes => (bytes / 1024).toFixed(1).padStart(8) + ' KB';
// As served: the precompressed file when the build wrote one, else compressed here the same way.
const packed = (name, suffix) => {
  const file = join(bundle, `${name}.${suffix}`);
  return existsSync(file) ? readFileSync(file).length : compressors[suffix](readFileSync(join(bundle, name))).length;
};
const total = { gz: 0, br: 0 };
console.log('bundle                  raw           gzip -9       brotli');
for (const name of ['gate-runner.wasm', 'gate-runner.js', 'gate-runner.data']) {
  const raw = readFileSync(join(bundle, name)).length;
  const gz = packed(name, 'gz'), br = packed(name, 'br');
  total.gz += gz;
  total.br += br;
  console.log(`  ${name.padEnd(18)} ${kb(raw)}   ${kb(gz)}   ${kb(br)}`);
}
console.log(`  ${'total'.padEnd(18)} ${' '.repeat(11)}   ${kb(total.gz)}   ${kb(total.br)}`);
console.log(`  goal gzip <= ${kb(GZIP_GOAL).trim()}: ${verdict(total.gz <= GZIP_GOAL)}; brotli <= ${kb(BROTLI_GOAL).trim()}: ${verdict(total.br <= BROTLI_GOAL)}`);
printBreakdown(bundle);

const { server, url } = await serve(bundle);
// The first load after Chromium starts also pays for its GPU process; the others show the page's own cost.
const cold = [], warm = [], slow = [];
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
  // The slow link: a first load (fresh context, nothing cached) with the network throttled.
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW_LINK);
    await page.goto(url);
    await waitForFirstFrame(page);
    slow.push(await page.evaluate(() => window.gateRunner.firstFrameMs));
    await context.close();
  } finally {
    await browser.close();
  }
} finally {
  server.close();
}
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const list = values => values.map(t => t.toFixed(0)).join(' ');
const warmMedian = median(warm), coldMedian = median(cold);
console.log(`navigation to first frame (ms), ${launches} Chromium starts of ${loads} loads each:`);
console.log(`  first loads ${list(cold)}; the others ${list(warm)}`);
console.log(`  warm median ${warmMedian.toFixed(0)} ms, best ${Math.min(...warm).toFixed(0)} ms   goal <= ${FIRST_FRAME_GOAL_MS} ms: ${verdict(warmMedian <= FIRST_FRAME_GOAL_MS)}`);
console.log(`  first load median ${coldMedian.toFixed(0)} ms   goal <= ${FIRST_LOAD_GOAL_MS} ms: ${verdict(coldMedian <= FIRST_LOAD_GOAL_MS)}`);
console.log(`  first load over 1.6 Mbit/s, 150 ms round trip ${slow[0].toFixed(0)} ms   goal <= ${SLOW_LINK_GOAL_MS} ms: ${verdict(slow[0] <= SLOW_LINK_GOAL_MS)}`);
process.exit(missed ? 1 : 0);
