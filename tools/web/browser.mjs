// Debian's Chromium, headless, driven by playwright-core (which downloads no browser of its own),
// and the game's page opened in it at a phone's size with touch.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

// A phone in portrait: CSS pixels, device pixel ratio, touch screen.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The chromium on PATH (Debian's /usr/bin/chromium), or null.
export function findChromium() {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const file = join(dir, 'chromium');
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {}
  }
  return null;
}

export async function launchChromium() {
  const args = [
    // No GPU here: WebGL 2 runs on ANGLE's software renderer.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // Containers often give /dev/shm only a few megabytes.
    '--disable-dev-shm-usage',
    // Timers and frames keep their pace in a page nobody looks at.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

// Opens `url` in a new context (a phone unless told otherwise) and waits for the first frame.
// Returns the page and the console lines seen so far (the array keeps filling).
// `setup(context)` runs before loading.
export async function openGame(browser, url, { phone = PHONE, setup, timeout = 120000 } = {}) {
  const context = await browser.newContext(phone);
  context.setDefaultTimeout(timeout);
  if (setup) await setup(context);
  const page = await context.newPage();
  const consoleLines = [];
  page.on('console', message => consoleLines.push(message.text()));
  page.on('pageerror', error => consoleLines.push('pageerror: ' + error.message));
  await page.goto(url);
  await waitForFirstFrame(page, timeout);
  return { context, page, consoleLines };
}

// Resolves with the page's time from navigation to the first frame, in milliseconds.
export async function waitForFirstFrame(page, timeout = 120000) {
  await page.waitForFunction(() => window.gateRunner, null, { timeout });
  return page.evaluate(t => Promise.race([
    window.gateRunner.ready(),
    new Promise((_, reject) => setTimeout(() => reject(new Error('no first frame within ' + t + ' ms')), t)),
  ]), timeout);
}
