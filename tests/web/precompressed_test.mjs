// The server sends the build's precompressed files as they are, brotli before gzip, and each
// decodes to exactly the file it stands for; a compressed file older than its source is not used.
// Usage: node --test tests/web/precompressed_test.mjs BUNDLE_DIR
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, utimesSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { serve } from '../../tools/web/static_server.mjs';

const bundle = resolve(process.argv[2] || 'build-web/bundle');

// Resolves with the answer's encoding and body bytes.
const fetchRaw = (url, acceptEncoding) => new Promise((done, failed) => {
  get(url, { headers: { 'Accept-Encoding': acceptEncoding } }, res => {
    const parts = [];
    res.on('data', part => parts.push(part));
    res.on('end', () => done({ encoding: res.headers['content-encoding'], body: Buffer.concat(parts) }));
  }).on('error', failed);
});
const decode = { br: brotliDecompressSync, gzip: gunzipSync, undefined: bytes => bytes };

test('each downloaded file comes precompressed in the best encoding the browser takes, and decodes to itself', async () => {
  const { server, url } = await serve(bundle);
  try {
    for (const name of ['gate-runner.wasm', 'gate-runner.js', 'gate-runner.data', 'index.html'])
      for (const [accepted, expected] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['identity', undefined]]) {
        const { encoding, body } = await fetchRaw(url + name, accepted);
        assert.equal(encoding, expected, `${name} for "${accepted}"`);
        if (expected) assert.deepEqual(body, readFileSync(join(bundle, `${name}.${expected === 'br' ? 'br' : 'gz'}`)));
        assert.ok(decode[encoding](body).equals(readFileSync(join(bundle, name))), `${name} decodes to itself`);
      }
  } finally {
    server.close();
  }
});

test('a compressed file older than its source is passed over for the source, compressed on the spot', async () => {
  const copy = mkdtempSync(join(tmpdir(), 'gate-runner-precompressed-'));
  try {
    cpSync(join(bundle, 'page.css'), join(copy, 'page.css'));
    cpSync(join(bundle, 'page.css.br'), join(copy, 'page.css.br'));
    utimesSync(join(copy, 'page.css.br'), new Date(2000, 0, 1), new Date(2000, 0, 1));
    const { server, url } = await serve(copy);
    try {
      const { encoding, body } = await fetchRaw(url + 'page.css', 'gzip, br');
      assert.equal(encoding, 'gzip');
      assert.ok(gunzipSync(body).equals(readFileSync(join(copy, 'page.css'))));
    } finally {
      server.close();
    }
  } finally {
    rmSync(copy, { recursive: true, force: true });
  }
});
