// Saved progress in the browser: two tabs of the game on one storage lose no update, and storage
// that throws or refuses never throws out of the game, never half-makes a purchase and is told.
// Usage: node tests/web/store_test.mjs BUNDLE_DIR
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { waitForFirstFrame } from '../../tools/web/browser.mjs';
import {
  call, FLOW, GAME_MANAGER, hold, KEPT_FOR_SESSION, PLAYED_PHONE, servedBundle, state, step, storage, STORE_PREFIX,
  VICTORY,
} from './game_page.mjs';

const served = servedBundle();
const WALLET = 'Services#CoinManager';
const WEAPON = 'Canvas/Menu/WeaponUpgrade#UpgradeButton';
const GEM = 'Canvas/Menu/GemUpgrade#UpgradeButton';
const SAVE_FAILED = 'Progress could not be saved';

// Before the game's script, once per context: the saved progress `items`, and a switch board of
// storage faults for this game's items (`window.storageFaults`): reads that throw, writes that are
// refused, or refused for some keys only.
function prepareStorage(items) {
  if (localStorage.getItem('test/seeded') === null) {
    localStorage.setItem('test/seeded', '1');
    for (const [key, value] of Object.entries(items)) localStorage.setItem('gate-runner/store/' + key, value);
  }
  const ours = name => String(name).startsWith('gate-runner/store/');
  const faults = window.storageFaults = { reads: false, writes: false, refuse: [] };
  const { getItem, setItem } = Storage.prototype;
  Storage.prototype.getItem = function (name) {
    if (faults.reads && ours(name)) throw new DOMException('the disk failed', 'UnknownError');
    return getItem.call(this, name);
  };
  Storage.prototype.setItem = function (name, value) {
    const key = String(name).slice('gate-runner/store/'.length);
    if (ours(name) && (faults.writes || faults.refuse.includes(key)))
      throw new DOMException('the quota has been exceeded', 'QuotaExceededError');
    return setItem.call(this, name, value);
  };
}

async function openTab(context) {
  const page = await context.newPage();
  const lines = [];
  page.on('pageerror', error => lines.push('pageerror: ' + error.message));
  await page.goto(served.url);
  await waitForFirstFrame(page);
  await hold(page);
  return { page, lines };
}

const stored = (page, key) => storage(page, STORE_PREFIX + key);
const faults = (page, set) => page.evaluate(s => Object.assign(window.storageFaults, s), set);

// localStorage has no lock between tabs: a tab sees another's write once the browser has passed
// it on (and sends the storage event). Waits, by polling, not by time, until `page` sees in
// storage what `from` sees for `keys`.
async function seeSame(page, from, keys) {
  const want = await Promise.all(keys.map(k => stored(from, k)));
  for (let i = 0; i < 10000; ++i) {
    const got = await Promise.all(keys.map(k => stored(page, k)));
    if (got.every((v, n) => v === want[n])) return;
  }
  assert.fail(`the other tab's ${keys.join(', ')} never arrived`);
}

// Wins a level from the menu: the victory screen is up, its reward not claimed.
async function win(page) {
  assert.ok(await call(page, FLOW, 'StartGame'));
  await step(page, 2);
  assert.ok(await call(page, GAME_MANAGER, 'Victory'));
  await step(page, 2);
  assert.equal((await state(page)).gameState, 'VICTORY');
}

async function claim(page) {
  assert.ok(await call(page, VICTORY, 'EarnCoinsFromVictory', [0]));
  await step(page, 2);
}

// What a first win from start level 1 pays: 20, and 4 for ending the level at level 1.
const REWARD = 24;

// What buying every step from level 1 up to `level` costs.
const priceSum = level => { let sum = 0; for (let l = 1; l < level; ++l) sum += 10 * l + 10; return sum; };

async function withGame(items, tabs, body) {
  const context = await served.browser.newContext(PLAYED_PHONE);
  try {
    await context.addInitScript(prepareStorage, items);
    const opened = [];
    for (let i = 0; i < tabs; ++i) opened.push(await openTab(context));
    await body(...opened);
    for (const { lines } of opened) assert.deepEqual(lines, [], 'nothing thrown out of the game');
  } finally {
    await context.close();
  }
}

test('two tabs on one storage: a claim in one and a purchase in the other both count', async () => {
  await withGame({ Level: '1', COINS: '100' }, 2, async (a, b) => {
    assert.equal((await state(b.page)).store.COINS, 100, 'B has read 100');
    await win(a.page);
    await claim(a.page);
    await seeSame(b.page, a.page, ['Level', 'COINS']);
    assert.equal(await stored(a.page, 'COINS'), String(100 + REWARD));
    // B still showed 100; its purchase is priced and paid from what is stored.
    assert.ok(await call(b.page, WEAPON, 'OnClick'));
    assert.equal(await stored(b.page, 'COINS'), String(80 + REWARD));
    assert.equal(await stored(b.page, 'WEAPON_UPGRADE'), '2');
    // A sees B's write: its storage event moved A's copy on.
    await seeSame(a.page, b.page, ['COINS', 'WEAPON_UPGRADE']);
    await step(a.page);
    assert.equal((await state(a.page)).store.COINS, 80 + REWARD);
    const wallet = a => page => call(page, WALLET, 'EarnCoinsAmount', [a]);

    // Many more, side by side: A is paid 30 at a time, B buys the gem upgrade whenever it can.
    for (let i = 0; i < 20; ++i) {
      assert.ok(await wallet(30)(a.page));
      await seeSame(b.page, a.page, ['COINS']);
      assert.ok(await call(b.page, GEM, 'OnClick'));
      await seeSame(a.page, b.page, ['COINS', 'GEM_UPGRADE']);
      await step(a.page);
      await step(b.page);
    }
    const gem = Number(await stored(b.page, 'GEM_UPGRADE'));
    assert.ok(gem > 2, `B bought gem levels (${gem})`);
    assert.equal(Number(await stored(a.page, 'COINS')), 80 + REWARD + 20 * 30 - priceSum(gem));
    assert.equal(Number(await stored(a.page, 'WEAPON_UPGRADE')), 2);
  });
});

// Each case: saved progress, a fault, what the player does, and what must hold after.
const FAULTS = [
  {
    name: 'reading throws mid-session: the purchase is not made and the game plays on',
    items: { Level: '1', COINS: '100' },
    fault: { reads: true },
    act: page => call(page, WEAPON, 'OnClick'),
    notice: SAVE_FAILED,
    after: { COINS: '100', WEAPON_UPGRADE: null },
  },
  {
    name: 'the upgrade write and the coins write refused: no coins go without the level',
    items: { Level: '1', COINS: '100' },
    fault: { refuse: ['WEAPON_UPGRADE', 'COINS'] },
    act: page => call(page, WEAPON, 'OnClick'),
    notice: SAVE_FAILED,
    after: { COINS: '100', WEAPON_UPGRADE: null },
    shown: { COINS: 100, WEAPON_UPGRADE: undefined },
  },
  {
    name: 'the coins write refused after the level: the purchase is undone whole',
    items: { Level: '1', COINS: '100' },
    fault: { refuse: ['COINS'] },
    act: page => call(page, WEAPON, 'OnClick'),
    notice: SAVE_FAILED,
    after: { COINS: '100', WEAPON_UPGRADE: null },
  },
  {
    name: 'storage full: a claimed reward is kept for the session and told each time',
    items: { Level: '1', COINS: '100' },
    fault: { writes: true },
    act: async page => { await win(page); await claim(page); },
    notice: KEPT_FOR_SESSION,
    after: { COINS: '100', Level: '1' },
    shown: { COINS: 100 + REWARD, Level: 2 },
  },
  {
    name: 'storage full with level 9 saved: every win moves on instead of showing LEVEL 10 again',
    items: { Level: '9' },
    fault: { writes: true },
    act: async page => { await win(page); await claim(page); await call(page, FLOW, 'LoadMenuWindow'); await step(page, 2); await win(page); },
    notice: KEPT_FOR_SESSION,
    after: { Level: '9' },
    shown: { Level: 11 },
  },
  {
    name: 'a value beyond 32 bits reads as the nearest whole number the game keeps',
    items: { Level: '1', COINS: '99999999999' },
    shown: { COINS: 2147483647 },
  },
  {
    name: 'a value with white space is not a number: it reads as absent',
    items: { Level: '1', COINS: '120\n' },
    shown: { COINS: undefined },
  },
  {
    name: 'a negative balance is brought to 0, as every other value is brought into its range',
    items: { Level: '1', COINS: '-2147483648' },
    act: page => call(page, WALLET, 'EarnCoinsAmount', [5]),
    after: { COINS: '5' },
  },
];

for (const c of FAULTS) {
  test(`storage faults: ${c.name}`, async () => {
    await withGame(c.items, 1, async ({ page }) => {
      await step(page, 2);
      if (c.fault) await faults(page, c.fault);
      if (c.act) await c.act(page);
      await step(page, 2);  // a notice shows on the frame after it is asked for
      const seen = await state(page);
      if (c.notice) assert.equal(seen.notice, c.notice);
      for (const [key, value] of Object.entries(c.shown || {})) assert.equal(seen.store[key], value, `shown ${key}`);
      await faults(page, { reads: false, writes: false, refuse: [] });
      for (const [key, value] of Object.entries(c.after || {})) assert.equal(await stored(page, key), value, `stored ${key}`);
    });
  });
}

test('storage full: each refused write is told, and the next write once there is room saves what was kept', async () => {
  await withGame({ Level: '1', COINS: '100' }, 1, async ({ page }) => {
    await faults(page, { writes: true });
    await win(page);
    await claim(page);
    assert.equal((await state(page)).notice, KEPT_FOR_SESSION);
    // Let the notice close, then fail again: told again.
    for (let i = 0; i < 5 * 60 && (await state(page)).notice !== null; ++i) await step(page);
    assert.equal((await state(page)).notice, null, 'the notice closes');
    assert.ok(await call(page, WALLET, 'EarnCoinsAmount', [1]));
    await step(page);
    assert.equal((await state(page)).notice, KEPT_FOR_SESSION, 'told again');
    assert.equal((await state(page)).store.COINS, 101 + REWARD);
    // Room again: the next write carries everything kept for the session.
    await faults(page, { writes: false });
    assert.ok(await call(page, WALLET, 'EarnCoinsAmount', [1]));
    assert.equal(await stored(page, 'COINS'), String(102 + REWARD));
    assert.equal(await stored(page, 'Level'), '2');
  });
});
