// The browser build on a phone's screen: Debian's chromium, headless, on the loopback address, the
// page served by scripts/serve-web from TT_WEB_DIR (default build/web). The native game (TT_NATIVE,
// default build/release/tottertop) draws the reference picture.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import {
  repo, serve, launch, openPage, waitFor, withArgs, tap, swipe, readGameFile, canvasSize, event,
} from "./harness.js";
import { readPng, differingShare, colourCount } from "./png.js";

const webDir = process.env.TT_WEB_DIR || path.join(repo, "build/web");
const native = process.env.TT_NATIVE || path.join(repo, "build/release/tottertop");
// Where the menu's play button sits on this screen, in CSS points.
const playButton = { x: 206, y: 380 };

let server;
before(async () => { server = await serve(webDir); });
after(async () => { await server?.stop(); });

// A browser for one case; closed however the case ends.
async function withBrowser(body) {
  const b = await launch();
  try { return await body(b.browser); } finally { await b.close(); }
}

const hasLine = (seen, pred) => seen.trace.some(pred);
const waitLine = (seen, pred, ms, what) => waitFor(() => seen.trace.find(pred), ms, what);
const gameFile = async (page, file, ms) =>
  waitFor(() => readGameFile(page, file), ms, `the game to write ${file}`);

test("the page loads with no console error and draws its first frame", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, withArgs(server.url, "--screenshot /first.png --at 0"));
  const first = readPng(await gameFile(page, "/first.png", 15000));
  const canvas = await canvasSize(page);
  assert.deepEqual({ width: first.width, height: first.height }, canvas, "the frame fills the canvas");
  // The canvas is as sharp as the screen: its pixels are the page's points times the pixel ratio.
  assert.equal(canvas.width, Math.floor(412 * 2.625));
  assert.equal(canvas.height, Math.floor(915 * 2.625));
  assert.ok(colourCount(first) > 8, "the first frame shows a picture, not one colour");
  await new Promise((r) => setTimeout(r, 1000));
  assert.deepEqual(seen.errors, []);
  // Nothing scrolls, zooms or selects.
  const style = await page.evaluate(() => {
    const s = getComputedStyle(document.body);
    return { overflow: s.overflow, touch: s.touchAction, select: s.userSelect,
             viewport: document.querySelector('meta[name="viewport"]').content };
  });
  assert.equal(style.overflow, "hidden");
  assert.equal(style.touch, "none");
  assert.equal(style.select, "none");
  assert.match(style.viewport, /user-scalable=no/);
}));

test("a tap on play on fresh progress opens the tutorial", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, withArgs(server.url, "--trace -"));
  await waitLine(seen, (l) => l.kind === "scene" && l.index === 0, 15000, "the menu");
  await new Promise((r) => setTimeout(r, 2500));  // the curtain opens
  await tap(page, playButton.x, playButton.y);
  await waitLine(seen, (l) => l.kind === "scene" && l.index === 1, 10000, "the game scene after the tap");
  await waitLine(seen, (l) => l.kind === "tutorial", 10000, "the tutorial's first stage");
  assert.deepEqual(seen.errors, []);
}));

test("a touch swipe throws the waiting piece, and a second finger is not mixed in", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, withArgs(server.url, "--mode short --trace -"));
  await waitLine(seen, event("AssetSpawner.OnSpawnAsset"), 20000, "the first piece");
  await new Promise((r) => setTimeout(r, 1500));  // it appears 0.75 s after the spawn event
  assert.ok(!hasLine(seen, event("InputControl.OnShoot")), "nothing thrown before the swipe");
  await swipe(page, { x: 206, y: 820 }, { x: 230, y: 520 });
  const shot = await waitLine(seen, event("InputControl.OnShoot"), 5000, "the throw");
  assert.equal(seen.trace.filter(event("InputControl.OnShoot")).length, 1, "one swipe, one throw");
  assert.ok(shot.args.length > 0);
  assert.deepEqual(seen.errors, []);
}));

test("a reload keeps the progress of a finished game", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, withArgs(server.url, "--mode short --autoplay --trace -"));
  await waitLine(seen, event("GameOverScreen.OnGameOver"), 240000, "the end of the bot's short game");
  // The bot ends the run after its game, which saves; the page then stores the files.
  await waitLine(seen, (l) => l.kind === "save" && l.t > 0 && seen.trace.some(event("GameOverScreen.OnGameOver")),
                 20000, "the save after the game");
  await new Promise((r) => setTimeout(r, 1500));
  const again = await openPage(browser, withArgs(server.url, "--trace -"));
  await page.close();
  const best = await waitLine(again.seen, (l) => l.kind === "text" && l.object === "Best Height short", 15000,
                              "the menu's best height after the reload");
  assert.notEqual(best.text, "best:  0", "the short game's best height came back");
  const prefs = JSON.parse(Buffer.from(await gameFile(again.page, "/progress/tottertop/prefs.json", 5000)).toString());
  assert.equal(prefs.entries["totalGamesPlayed231219"].value, 1);
  assert.ok(prefs.entries["bestHeight_SHORT231219"].value > 0);
  assert.deepEqual([...seen.errors, ...again.seen.errors], []);
}));

test("with the server stopped, a reload starts the game from the service worker", () => withBrowser(async (browser) => {
  const own = await serve(webDir);
  let stopped = false;
  try {
    const { page } = await openPage(browser, `${own.url}index.html`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor(() => page.evaluate(async () => {
      const names = await caches.keys();
      if (names.length === 0) return false;
      return (await (await caches.open(names[0])).keys()).length >= 8;
    }), 20000, "the service worker to keep every file");
    await own.stop();
    stopped = true;
    const { page: p2, seen } = await openPage(browser, withArgs(own.url, "--screenshot /offline.png --at 0"));
    const shot = readPng(await gameFile(p2, "/offline.png", 15000));
    assert.ok(colourCount(shot) > 8, "the game drew its first frame offline");
    assert.deepEqual(seen.errors, []);
  } finally {
    if (!stopped) await own.stop();
  }
}));

test("the menu's picture matches the native game's at the same size and seed", () => withBrowser(async (browser) => {
  const at = 3;
  const { page, seen } = await openPage(browser, withArgs(server.url, `--seed 5 --screenshot /menu.png --at ${at}`));
  const web = readPng(await gameFile(page, "/menu.png", 20000));
  const dir = mkdtempSync(path.join(tmpdir(), "tottertop-native-"));
  try {
    execFileSync(native, ["--headless", "--seed", "5", "--size", `${web.width}x${web.height}`, "--data-dir", dir,
                          "--seconds", String(at + 0.5), "--screenshot", path.join(dir, "menu.png"), "--at", String(at)],
                 { stdio: ["ignore", "ignore", "inherit"] });
    const ref = readPng(readFileSync(path.join(dir, "menu.png")));
    const share = differingShare(web, ref, 5);
    assert.ok(share <= 0.01, `${(share * 100).toFixed(2)} % of the pixels differ (at most 1 %)`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  assert.deepEqual(seen.errors, []);
}));
