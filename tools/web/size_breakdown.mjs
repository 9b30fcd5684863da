// Where the web bundle's bytes come from: the data file by packed file (the font, each content
// folder), the wasm by section, and its code by origin when the link left a symbol map
// (gate-runner.js.symbols beside the bundle's folder: "index:name" lines). Each part is gzipped on its own, so the parts
// add up to a little more than the whole.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const gz = bytes => gzipSync(bytes, { level: 9 }).length;

function readLeb(bytes, at) {
  let value = 0, shift = 0, byte;
  do {
    byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte & 0x80);
  return [value, at];
}

const SECTION_NAMES = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start',
  'element', 'code', 'data', 'data count', 'tag'];

// A function's demangled name (the symbol map escapes some characters as \xx) to its origin.
export function originOf(name) {
  if (/nlohmann/.test(name)) return 'nlohmann-json';
  if (/^std::__2::__function::/.test(name)) return 'std::function wrappers';
  if (/^std::__2::(basic_(i|o|io)?stream|basic_(string|file)buf|ios_base|basic_ios|locale|__?num_(put|get)|num_(put|get)|messages|ctype|codecvt|moneypunct|money_(put|get)|time_(put|get)|collate|numpunct|__stdinbuf|__stdoutbuf)/.test(name)) return 'iostream and locale';
  if (/^std::|^__cxa|^__cxx|^operator (new|delete)|^__gxx|^_Unwind/.test(name)) return 'C++ library';
  if (/glm::/.test(name)) return 'glm';
  if (/^stbtt|^stbi|^stb_/.test(name)) return 'stb';
  if (/::|<|\\28/.test(name)) return 'game and engine';
  return 'C library, GL and runtime';
}

function wasmParts(bytes, symbols) {
  const sections = new Map();
  const code = new Map();
  let importedFunctions = 0;
  let at = 8;
  while (at < bytes.length) {
    const id = bytes[at++];
    let size;
    [size, at] = readLeb(bytes, at);
    const end = at + size;
    let name = SECTION_NAMES[id] || `section ${id}`;
    if (id === 0) {
      const [length, from] = readLeb(bytes, at);
      name = `custom "${new TextDecoder().decode(bytes.subarray(from, from + length))}"`;
    }
    if (id === 2) {
      let count, p;
      [count, p] = readLeb(bytes, at);
      for (let i = 0; i < count; ++i) {
        for (let s = 0; s < 2; ++s) {
          let length;
          [length, p] = readLeb(bytes, p);
          p += length;
        }
        const kind = bytes[p++];
        if (kind === 0) [, p] = readLeb(bytes, p);
        else if (kind === 1) { p += 1; const flags = bytes[p++]; [, p] = readLeb(bytes, p); if (flags & 1) [, p] = readLeb(bytes, p); }
        else if (kind === 2) { const flags = bytes[p++]; [, p] = readLeb(bytes, p); if (flags & 1) [, p] = readLeb(bytes, p); }
        else if (kind === 3) p += 2;
        else if (kind === 4) p += 2;
        if (kind === 0) ++importedFunctions;
      }
    }
    if (id === 10 && symbols) {
      let count, p;
      [count, p] = readLeb(bytes, at);
      for (let i = 0; i < count; ++i) {
        let length;
        [length, p] = readLeb(bytes, p);
        const origin = originOf(symbols.get(importedFunctions + i) || '');
        if (!code.has(origin)) code.set(origin, []);
        code.get(origin).push(bytes.subarray(p, p + length));
        p += length;
      }
    }
    if (!sections.has(name)) sections.set(name, []);
    sections.get(name).push(bytes.subarray(at, end));
    at = end;
  }
  return { sections, code };
}

function dataParts(bundle) {
  const js = readFileSync(join(bundle, 'gate-runner.js'), 'utf8');
  const data = readFileSync(join(bundle, 'gate-runner.data'));
  const parts = new Map();
  for (const m of js.matchAll(/"filename":"([^"]*)","start":(\d+),"end":(\d+)/g)) {
    const [, file, start, end] = m;
    const folder = file.startsWith('/content/') ? 'content/' + (file.split('/')[2].includes('.') ? '(top)' : file.split('/')[2]) : file;
    if (!parts.has(folder)) parts.set(folder, []);
    parts.get(folder).push(data.subarray(Number(start), Number(end)));
  }
  return parts;
}

function print(title, parts) {
  const rows = [...parts].map(([name, chunks]) => {
    const all = Buffer.concat(chunks);
    return [name, all.length, gz(all)];
  }).sort((a, b) => b[2] - a[2]);
  console.log(`  ${title}`);
  for (const [name, raw, zipped] of rows) {
    console.log(`    ${name.padEnd(30)} ${(raw / 1024).toFixed(1).padStart(8)} KB ${(zipped / 1024).toFixed(1).padStart(8)} KB gzipped`);
  }
}

export function printBreakdown(bundle) {
  console.log('size by origin (each part gzipped alone)');
  print('gate-runner.data, by packed file or folder', dataParts(bundle));
  const symbolFile = join(bundle, '..', 'gate-runner.js.symbols');
  const symbols = existsSync(symbolFile)
    ? new Map(readFileSync(symbolFile, 'utf8').split('\n').filter(Boolean).map(line => {
      const colon = line.indexOf(':');
      return [Number(line.slice(0, colon)), line.slice(colon + 1)];
    }))
    : null;
  const { sections, code } = wasmParts(readFileSync(join(bundle, 'gate-runner.wasm')), symbols);
  print('gate-runner.wasm, by section', sections);
  if (symbols) print('gate-runner.wasm code, by origin', code);
  else console.log('  (no symbol map beside the bundle folder: code by origin left out)');
}
