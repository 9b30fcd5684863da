// Serves a folder on localhost with the types the web bundle needs (WebAssembly must come as
// application/wasm to compile while it downloads), compressed when the browser accepts it: the
// bundle's NAME.br or NAME.gz (tools/web/precompress.mjs) as they are when newer than NAME, any
// other file gzipped here.
// As a command:  node tools/web/static_server.mjs DIR [PORT]   (default 8080; 0 picks a free one)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The best precompressed version of `file` the browser accepts, or null.
async function precompressed(file, info, accepted) {
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!new RegExp(`\\b${encoding}\\b`).test(accepted)) continue;
    try {
      const packed = await stat(file + suffix);
      if (packed.mtimeMs >= info.mtimeMs) return { encoding, bytes: await readFile(file + suffix) };
    } catch {}
  }
  return null;
}

// Resolves with { server, url } once the server listens on 127.0.0.1.
export function serve(dir, port = 0) {
  const root = resolve(dir);
  const zipped = new Map();  // path -> { mtimeMs, bytes }: each version of a file is zipped once
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    let body, info;
    try {
      info = await stat(file);
      body = await readFile(file);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding' };
    const accepted = req.headers['accept-encoding'] || '';
    const ready = await precompressed(file, info, accepted);
    if (ready) {
      body = ready.bytes;
      headers['Content-Encoding'] = ready.encoding;
    } else if (/\bgzip\b/.test(accepted)) {
      if (zipped.get(file)?.mtimeMs !== info.mtimeMs) zipped.set(file, { mtimeMs: info.mtimeMs, bytes: gzipSync(body) });
      body = zipped.get(file).bytes;
      headers['Content-Encoding'] = 'gzip';
    }
    res.writeHead(200, headers).end(body);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const usage = 'usage: node tools/web/static_server.mjs DIR [PORT]\n' +
    '  DIR    the folder to serve (the web bundle: build-web/bundle)\n' +
    '  PORT   the port on 127.0.0.1, 0 to 65535 (default 8080; 0 picks a free one)\n' +
    'exit codes: 0 stopped; 1 the port is taken or cannot be used; 2 a bad command line';
  const refuse = (why) => {
    console.error(`static_server: ${why}\n${usage}`);
    process.exit(2);
  };
  const args = process.argv.slice(2);
  if (args.includes('--help') || args.includes('-h')) {
    console.log(usage);
    process.exit(0);
  }
  const flag = args.find((a) => a.startsWith('-'));
  if (flag) refuse(`unknown flag '${flag}'`);
  if (args.length < 1 || args.length > 2) refuse(args.length ? `unexpected argument '${args[2]}'` : 'no folder given');
  const [dir, portText = '8080'] = args;
  const port = /^[0-9]{1,5}$/.test(portText) ? Number(portText) : -1;
  if (port < 0 || port > 65535) refuse(`PORT expects a whole number from 0 to 65535, got '${portText}'`);
  const info = await stat(dir).catch(() => null);
  if (!info?.isDirectory()) refuse(`${dir}: no such folder`);
  try {
    const { url } = await serve(dir, port);
    console.log(`Serving ${resolve(dir)} at ${url} (Ctrl+C stops)`);
  } catch (e) {
    const why = e.code === 'EADDRINUSE' ? `port ${port} is in use (another server? pick another PORT)` : e.message;
    console.error(`static_server: cannot listen on 127.0.0.1:${port}: ${why}`);
    process.exit(1);
  }
}
