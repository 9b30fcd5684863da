// Writes NAME.gz (gzip -9) and NAME.br (brotli at its best) beside each file the page downloads,
// so a server sends them as they are instead of compressing on every request (and brotli, which
// is too slow to run per request at its best, makes the bundle smaller still). A compressed file
// newer than its source is left alone.
//   node tools/web/precompress.mjs BUNDLE_DIR
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const COMPRESSED = new Set(['.html', '.js', '.css', '.wasm', '.data', '.webmanifest', '.json']);

export const compressors = {
  gz: bytes => gzipSync(bytes, { level: 9 }),
  br: bytes => brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }),
};

const fresh = (file, source) => {
  try {
    return statSync(file).mtimeMs >= statSync(source).mtimeMs;
  } catch {
    return false;
  }
};

// Every file of the bundle the page downloads, compressed both ways.
export function precompress(bundle) {
  for (const name of readdirSync(bundle)) {
    const source = join(bundle, name);
    if (!COMPRESSED.has(extname(name)) || !statSync(source).isFile()) continue;
    for (const [suffix, compress] of Object.entries(compressors)) {
      const out = `${source}.${suffix}`;
      if (!fresh(out, source)) writeFileSync(out, compress(readFileSync(source)));
    }
  }
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  if (!process.argv[2]) {
    console.error('usage: node tools/web/precompress.mjs BUNDLE_DIR');
    process.exit(2);
  }
  precompress(process.argv[2]);
}
