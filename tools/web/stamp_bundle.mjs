// Writes the page's script and the service worker into the bundle with the build they belong
// to: the size and SHA-256 of each file the page downloads, and a build name made from every
// file of the bundle, so a change to any of them is a new build.
//   node tools/web/stamp_bundle.mjs WEB_DIR BUNDLE_DIR
// In web/page.js and web/sw.js the line `const BUNDLE = null;` becomes that description.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [web, bundle] = process.argv.slice(2);
if (!web || !bundle) {
  console.error('usage: node tools/web/stamp_bundle.mjs WEB_DIR BUNDLE_DIR');
  process.exit(2);
}

// Downloaded by the page itself, checked against their hashes before the game runs.
const PROGRAM = ['gate-runner.js', 'gate-runner.wasm', 'gate-runner.data'];
// Everything else the installed game needs offline.
const PAGE = ['index.html', 'page.css', 'page.js', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon.png'];
const PLACEHOLDER = 'const BUNDLE = null;';

const sha256 = bytes => createHash('sha256').update(bytes).digest('base64');
const files = {};
for (const name of PROGRAM) {
  const bytes = readFileSync(join(bundle, name));
  files[name] = { size: bytes.length, sha256: sha256(bytes) };
}
const templates = Object.fromEntries(['page.js', 'sw.js'].map(name => {
  const text = readFileSync(join(web, name), 'utf8');
  if (!text.includes(PLACEHOLDER)) throw new Error(`${name}: no "${PLACEHOLDER}" line to fill in`);
  return [name, text];
}));
const whole = createHash('sha256');
for (const name of [...PROGRAM, ...PAGE.filter(n => n !== 'page.js')]) whole.update(name).update(readFileSync(join(bundle, name)));
for (const text of Object.values(templates)) whole.update(text);
const build = whole.digest('hex').slice(0, 16);

const description = { build, files, page: PAGE };
for (const [name, text] of Object.entries(templates)) {
  const stamped = text.replace(PLACEHOLDER, `const BUNDLE = ${JSON.stringify(description)};`);
  const out = join(bundle, name);
  if (!existsSync(out) || readFileSync(out, 'utf8') !== stamped) writeFileSync(out, stamped);
}
console.log(`bundle build ${build}`);
