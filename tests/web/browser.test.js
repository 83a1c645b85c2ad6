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
  repo, serve, launch, openPage, waitFor, withArgs, tap, swipe, swipeWithSecondFinger, readGameFile, canvasSize,
  event,
} from "./harness.js";
import { readPng, colourCount, shareOfColour, edgeMask, differingShareOutside, worstTileShare, shifted } from "./png.js";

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
  // The menu opens under its curtain: the first frame is the curtain's colour.
  assert.ok(shareOfColour(first, [150, 206, 180], 3) > 0.9, "the first frame shows the curtain");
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

// The swipe as the game measures it: view coordinates, (0, 0) bottom-left to (1, 1) top-right.
const viewSwipe = (from, to) => [(to.x - from.x) / 412, (from.y - to.y) / 915];

test("a touch swipe throws the waiting piece, and a second finger is not mixed in", () => withBrowser(async (browser) => {
  const from = { x: 206, y: 820 }, to = { x: 236, y: 520 };
  const cases = [
    { what: "one finger", swipe: (page) => swipe(page, from, to) },
    { what: "with a second finger moving the other way",
      swipe: (page) => swipeWithSecondFinger(page, from, to, { x: 100, y: 300 }, { x: 380, y: 880 }) },
  ];
  for (const c of cases) {
    const { page, seen } = await openPage(browser, withArgs(server.url, "--mode short --trace -"));
    await waitLine(seen, event("AssetSpawner.OnSpawnAsset"), 20000, "the first piece");
    await new Promise((r) => setTimeout(r, 1500));  // it appears 0.75 s after the spawn event
    assert.ok(!hasLine(seen, event("InputControl.OnShoot")), `${c.what}: nothing thrown before the swipe`);
    await c.swipe(page);
    const shot = await waitLine(seen, event("InputControl.OnShoot"), 5000, `${c.what}: the throw`);
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(seen.trace.filter(event("InputControl.OnShoot")).length, 1, `${c.what}: one swipe, one throw`);
    const [want, got] = [viewSwipe(from, to), shot.args[0]];
    assert.ok(Math.abs(got[0] - want[0]) < 0.02 && Math.abs(got[1] - want[1]) < 0.02,
              `${c.what}: thrown with ${got}, swiped ${want}`);
    assert.deepEqual(seen.errors, [], c.what);
    await page.close();
  }
}));

// The page's animation frames come when the display is due for one, and the game must not hold them
// on top: a hold waits out most of a period, and once one frame is held every next one is, so the
// phone's processor never rests. The page stalls its thread now and then, so that some frames come
// sooner after the one before than the display's rate: those a hold would catch.
test("the page's animation frames are never held by the game", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, withArgs(server.url, "--mode short --autoplay --seconds 6 --trace -"));
  await page.evaluate(() => setInterval(() => {
    const end = performance.now() + 10;
    while (performance.now() < end);
  }, 97));
  const end = await waitLine(seen, (l) => l.kind === "log" && /^window loop: /.test(l.text), 60000, "the end of the run");
  const [frames, early, held] = end.text.match(/(\d+) frames, (\d+) early, (\d+) held/).slice(1).map(Number);
  assert.ok(frames > 60, `${frames} frames in 6 s`);
  assert.ok(early > 0, "some frames came sooner than the display's rate (else there was nothing to hold)");
  assert.equal(held, 0, `${held} of ${frames} frames held`);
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
    const { page: p2, seen } = await openPage(browser, withArgs(own.url, "--screenshot /offline.png --at 2"));
    const shot = readPng(await gameFile(p2, "/offline.png", 15000));
    assert.ok(colourCount(shot) > 8, "the game drew its menu offline");
    assert.deepEqual(seen.errors, []);
  } finally {
    if (!stopped) await own.stop();
  }
}));

// Anti-aliased edges are rounded differently by WebGL and by the offscreen renderer (about 2 % of the
// pixels of this screen differ there by more than the tolerance), so the comparison leaves out the
// reference's edge pixels; what is left must match within the tolerance the picture tests use: at most
// 1 % of the picture, and at most a tenth of any 64-pixel tile (one missing word is far more of its tile).
const kTolerance = 5;
const kMostDiffering = 0.01;
const kMostInATile = 0.1;
const differing = (picture, ref, mask) => differingShareOutside(picture, ref, kTolerance, mask);
const matches = (picture, ref, mask) =>
  differing(picture, ref, mask) <= kMostDiffering && worstTileShare(picture, ref, kTolerance, mask) <= kMostInATile;

test("the menu's picture matches the native game's at the same size and seed", () => withBrowser(async (browser) => {
  const at = 3;
  const { page, seen } = await openPage(browser, withArgs(server.url, `--seed 5 --fps 60 --screenshot /menu.png --at ${at}`));
  const web = readPng(await gameFile(page, "/menu.png", 20000));
  const dir = mkdtempSync(path.join(tmpdir(), "tottertop-native-"));
  let ref;
  try {
    execFileSync(native, ["--headless", "--seed", "5", "--size", `${web.width}x${web.height}`, "--data-dir", dir,
                          "--seconds", String(at + 0.5), "--screenshot", path.join(dir, "menu.png"), "--at", String(at)],
                 { stdio: ["ignore", "ignore", "inherit"] });
    ref = readPng(readFileSync(path.join(dir, "menu.png")));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  const mask = edgeMask(ref, kTolerance);
  const share = differing(web, ref, mask);
  console.log(`menu picture: ${(share * 100).toFixed(3)} % of the non-edge pixels differ; ` +
              `${(differing(web, ref, null) * 100).toFixed(2)} % of all pixels`);
  assert.ok(share <= kMostDiffering, `${(share * 100).toFixed(2)} % of the pixels differ (at most 1 %)`);
  const tile = worstTileShare(web, ref, kTolerance, mask);
  assert.ok(tile <= kMostInATile, `${(tile * 100).toFixed(1)} % of one tile differs (at most 10 %)`);

  // The comparison catches what it is for: a layout moved by a few pixels, a wrong colour, a missing label.
  const faults = {
    "the layout moved 4 pixels to the right": shifted(ref, 4, 0),
    "the layout moved 4 pixels down": shifted(ref, 0, 4),
    "a background 8 steps darker": recoloured(ref, [255, 252, 244], -8),
    "the play button's label missing": painted(ref, playLabelBox(ref), [255, 111, 105]),
  };
  for (const [fault, picture] of Object.entries(faults))
    assert.ok(!matches(picture, ref, mask), `${fault} is not caught`);
  assert.deepEqual(seen.errors, []);
}));

// The play button's label, in the picture's pixels (the button is red, its label white).
function playLabelBox(p) {
  const cx = Math.round(p.width / 2), top = Math.round(p.height * 0.39), bottom = Math.round(p.height * 0.44);
  return { x0: cx - Math.round(p.width * 0.12), x1: cx + Math.round(p.width * 0.12), y0: top, y1: bottom };
}
function painted(p, box, rgb) {
  const out = Buffer.from(p.rgba);
  for (let y = box.y0; y < box.y1; ++y)
    for (let x = box.x0; x < box.x1; ++x) out.set(rgb, (y * p.width + x) * 4);
  return { ...p, rgba: out };
}
function recoloured(p, rgb, by) {
  const out = Buffer.from(p.rgba);
  for (let i = 0; i < out.length; i += 4)
    if (out[i] === rgb[0] && out[i + 1] === rgb[1] && out[i + 2] === rgb[2])
      for (let c = 0; c < 3; ++c) out[i + c] = Math.max(0, Math.min(255, out[i + c] + by));
  return { ...p, rgba: out };
}

// The foot of a picture: the bottom `share` of its rows.
function foot(p, share) {
  const rows = Math.round(p.height * share), start = (p.height - rows) * p.width * 4;
  return { width: p.width, height: rows, rgba: p.rgba.subarray(start) };
}
const kNoticeInk = [46, 86, 80];

test("a second tab on the same progress says so in the game, in its language, and saves nothing", () => withBrowser(async (browser) => {
  const args = "--seed 5 --mode short --screenshot /shot.png --at 3 --trace -";
  const first = await openPage(browser, withArgs(server.url, args));
  await waitLine(first.seen, event("AssetSpawner.OnSpawnAsset"), 20000, "the first tab's game");
  const second = await openPage(browser, withArgs(server.url, `--language German ${args}`));
  await waitLine(second.seen, event("AssetSpawner.OnSpawnAsset"), 20000, "the second tab's game");
  assert.ok(second.seen.warnings.some((w) => /in use by another copy/.test(w)), "the game knows it saves nothing");
  // The game's own notice, in the tab's language, drawn at the foot of the screen; the first tab has none.
  const words = (seen) => seen.trace.filter((l) => l.kind === "text" && l.object === "Second Copy Words");
  assert.deepEqual(words(second.seen).map((l) => l.text), ["der Fortschritt bleibt bei der anderen Kopie"]);
  assert.deepEqual(words(first.seen), []);
  const [mine, other] = [readPng(await gameFile(first.page, "/shot.png", 15000)),
                         readPng(await gameFile(second.page, "/shot.png", 15000))];
  const ink = (p) => shareOfColour(foot(p, 0.06), kNoticeInk, 3);
  assert.ok(ink(other) > 0.05, `the notice's panel is drawn (${(ink(other) * 100).toFixed(1)} % of the foot)`);
  assert.ok(ink(mine) < 0.005, `the first tab shows no notice (${(ink(mine) * 100).toFixed(1)} % of the foot)`);
  // A throw saves its count where saving is allowed; here the saved files stay as the tab read them.
  const prefs = "/progress/tottertop/prefs.json";
  const before = await readGameFile(second.page, prefs);
  await swipe(second.page, { x: 206, y: 820 }, { x: 236, y: 520 });
  await waitLine(second.seen, event("InputControl.OnShoot"), 5000, "the second tab's throw");
  await new Promise((r) => setTimeout(r, 1000));
  assert.deepEqual(await readGameFile(second.page, prefs), before, "nothing written");
  assert.deepEqual([...first.seen.errors, ...second.seen.errors], []);
}));

// What the browser's database holds of a saved file (the copy the page makes after every save).
const storedFile = (page, file) =>
  page.evaluate((f) => new Promise((done, fail) => {
    const open = indexedDB.open("/progress");
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get(f);
      get.onerror = () => fail(get.error);
      get.onsuccess = () => { open.result.close(); done(get.result ? Array.from(get.result.contents) : null); };
    };
  }), file);

const storedCount = async (page, key) => {
  const bytes = await storedFile(page, "/progress/tottertop/prefs.json");
  return bytes ? JSON.parse(Buffer.from(bytes).toString()).entries[key]?.value ?? 0 : 0;
};

test("back from another page, the page the browser kept plays on: frames, sound, lock and saves", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, null);
  await page.evaluateOnNewDocument(() => {
    window.ttShown = [];
    window.addEventListener("pageshow", (e) => window.ttShown.push(e.persisted));
  });
  await page.goto(withArgs(server.url, "--mode short --autoplay --trace -"), { waitUntil: "load" });
  const thrown = event("InputControl.OnShoot");
  await waitLine(seen, thrown, 60000, "the bot's first throw");
  const sound = (op, from) => seen.trace.filter((l) => l.kind === "sound" && l.op === op && l.t >= from);
  const playing = Math.max(...seen.trace.map((l) => l.t));
  assert.ok(playing > 0);
  // Not even the page's start, whose window SDL hides and shows again as it makes the renderer.
  assert.deepEqual(sound("pause", 0), [], "nothing paused the sound while playing");

  await page.goto("about:blank", { waitUntil: "load" });
  await new Promise((r) => setTimeout(r, 500));
  await page.goBack({ waitUntil: "load" });
  const shown = await page.evaluate(() => window.ttShown);
  const why = await page.evaluate(() => JSON.stringify(performance.getEntriesByType("navigation")[0]?.notRestoredReasons));
  assert.deepEqual(shown, [false, true], `the page came back from the back-forward cache (not restored: ${why})`);

  // Leaving hid the page: the game paused its sound (and saved) before the browser froze it. (Its
  // console lines of that moment reach the test only once the page is back.)
  const paused = await waitFor(() => sound("pause", playing)[0], 5000, "the sound paused as the page left");
  const left = paused.t;
  // Each throw is counted and saved; the page's console may come back twice, so throws count once a moment.
  const thrownBefore = new Set(seen.trace.filter((l) => thrown(l) && l.t <= left).map((l) => l.t)).size;
  // The frames run on from where they stopped: the bot throws again, after the sound was resumed.
  const after = await waitLine(seen, (l) => thrown(l) && l.t > left, 30000, "a throw after coming back");
  const resumed = sound("resume", left);
  assert.ok(resumed.length > 0 && resumed[0].t <= after.t, "the sound resumed before the game went on");
  // The page still keeps the progress, and what the game saves now reaches the browser's database.
  const locks = await page.evaluate(async () => (await navigator.locks.query()).held.map((l) => l.name));
  assert.deepEqual(locks, ["tottertop-progress"]);
  await waitFor(async () => (await storedCount(page, "totalFruitThrown231219")) > thrownBefore, 20000,
                `the browser's copy of the progress to count a throw made after coming back (${thrownBefore} before)`);
  assert.deepEqual(seen.errors, []);
}));

// The page answers SDL's framebuffer checks itself where WebGL guarantees the answer (one texture of
// RGBA bytes), since asking waits for the GPU process; every other framebuffer must get the browser's
// own answer. Each case builds a framebuffer on a context of its own and compares the two answers.
test("the page's quick framebuffer checks give the browser's answer, and ask it only when unsure", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, withArgs(server.url, ""));
  await waitFor(() => page.evaluate(() => typeof ttQuickFramebufferChecks === "function"), 15000, "the page's script");
  const results = await page.evaluate(() => {
    const cases = {
      "an RGBA texture": { quick: true, build(gl, t) { t(64, 64); } },
      "an RGBA texture, the unit chosen": { quick: true, build(gl, t) { gl.activeTexture(gl.TEXTURE3); t(8, 8); } },
      "an RGBA texture made empty again": { build(gl, t) { t(64, 64); t(0, 0); } },
      "a texture of luminance bytes": { build(gl) {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.LUMINANCE, 4, 4, 0, gl.LUMINANCE, gl.UNSIGNED_BYTE, null); } },
      "an RGBA texture with a depth buffer of another size": { build(gl, t) {
        t(64, 64);
        const depth = gl.createRenderbuffer();
        gl.bindRenderbuffer(gl.RENDERBUFFER, depth);
        gl.renderbufferStorage(gl.RENDERBUFFER, gl.DEPTH_COMPONENT16, 32, 32);
        gl.framebufferRenderbuffer(gl.FRAMEBUFFER, gl.DEPTH_ATTACHMENT, gl.RENDERBUFFER, depth);
      } },
      "nothing attached": { attach: false, build() {} },
      "an RGBA texture and an empty depth buffer attached while it was bound for reading only": { webgl2: true,
        build(gl, t, texture, fb) {
          t(64, 64);
          gl.bindFramebuffer(gl.FRAMEBUFFER, gl.createFramebuffer());  // another one drawn into
          gl.bindFramebuffer(gl.READ_FRAMEBUFFER, fb);
          const depth = gl.createRenderbuffer();
          gl.bindRenderbuffer(gl.RENDERBUFFER, depth);
          gl.renderbufferStorage(gl.RENDERBUFFER, gl.DEPTH_COMPONENT16, 0, 0);
          gl.framebufferRenderbuffer(gl.READ_FRAMEBUFFER, gl.DEPTH_ATTACHMENT, gl.RENDERBUFFER, depth);
          gl.bindFramebuffer(gl.FRAMEBUFFER, fb);
        } },
      "an RGBA texture deleted": { build(gl, t, texture) { t(64, 64); gl.deleteTexture(texture); } },
    };
    const out = {};
    for (const [name, c] of Object.entries(cases)) {
      const gl = document.createElement("canvas").getContext(c.webgl2 ? "webgl2" : "webgl");
      const real = gl.checkFramebufferStatus.bind(gl);
      let asked = 0;
      gl.checkFramebufferStatus = (target) => { ++asked; return real(target); };
      ttQuickFramebufferChecks(gl);
      const texture = gl.createTexture();
      const fb = gl.createFramebuffer();
      gl.bindFramebuffer(gl.FRAMEBUFFER, fb);
      const t = (w, h) => {
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, w, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      };
      gl.bindTexture(gl.TEXTURE_2D, texture);
      if (c.attach !== false) gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
      c.build(gl, t, texture, fb);
      const quick = gl.checkFramebufferStatus(gl.FRAMEBUFFER);
      out[name] = { quick, browser: real(gl.FRAMEBUFFER), askedBrowser: asked > 0, answeredHere: !!c.quick,
                    complete: gl.FRAMEBUFFER_COMPLETE };
    }
    return out;
  });
  for (const [name, r] of Object.entries(results)) {
    assert.equal(r.quick, r.browser, `${name}: the browser's answer`);
    assert.equal(r.askedBrowser, !r.answeredHere, `${name}: ${r.answeredHere ? "answered here" : "asked the browser"}`);
    if (r.answeredHere) assert.equal(r.quick, r.complete, name);
  }
  assert.ok(Object.values(results).some((r) => r.browser !== r.complete), "some cases are incomplete");
  assert.deepEqual(seen.errors, []);
}));

test("the game's saves leave one file of each name in the page's memory", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, withArgs(server.url, "--mode short --autoplay --trace -"));
  const saves = (l) => l.kind === "save" && l.file === "/progress/tottertop/prefs.json" && l.queued === true;
  await waitFor(() => seen.trace.filter(saves).length >= 6, 120000, "six saves of the progress");
  // Every node the file system's table of names holds in the progress folder, by name: a save renames
  // its new file over the old one, which must then be gone from the table, not only from the folder.
  const names = await page.evaluate(() => {
    const fs = Module.FS, folder = fs.lookupPath("/progress/tottertop").node, count = {};
    for (const head of fs.nameTable)
      for (let node = head; node; node = node.name_next)
        if (node.parent === folder && node !== folder) count[node.name] = (count[node.name] || 0) + 1;
    return count;
  });
  assert.ok(names["prefs.json"], `the progress is in the folder: ${JSON.stringify(names)}`);
  for (const [name, n] of Object.entries(names)) assert.equal(n, 1, `${name}: ${n} nodes`);
  assert.deepEqual(seen.errors, []);
}));

test("Escape on the menu ends the game as on a desktop, and the page says so", () => withBrowser(async (browser) => {
  const { page, seen } = await openPage(browser, null);
  await page.evaluateOnNewDocument(() => {
    window.ttFrames = 0;
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) => raf((t) => { ++window.ttFrames; cb(t); });
  });
  await page.goto(withArgs(server.url, "--trace -"), { waitUntil: "load" });
  await waitLine(seen, (l) => l.kind === "scene" && l.index === 0, 15000, "the menu");
  await new Promise((r) => setTimeout(r, 2500));  // the curtain opens
  const status = () => page.$eval("#status", (e) => (e.style.display === "none" ? "" : e.textContent));
  assert.equal(await status(), "", "nothing said while the game runs");
  const before = seen.trace.length;
  await page.focus("#canvas");
  await page.keyboard.press("Escape");
  await waitFor(async () => /Reload the page to play again/.test(await status()), 5000, "the page to say the game closed");
  assert.ok(seen.trace.slice(before).some((l) => l.kind === "save"), "the game saved as it closed");
  const frames = await page.evaluate(() => window.ttFrames);
  await new Promise((r) => setTimeout(r, 1000));
  assert.equal(await page.evaluate(() => window.ttFrames), frames, "no frames after the end");
  assert.deepEqual(seen.errors, []);
}));

test("the browser's reduced-motion setting keeps the landings still, and its absence lets them move", () => withBrowser(async (browser) => {
  for (const reduce of [true, false]) {
    const { page, seen } = await openPage(browser);
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: reduce ? "reduce" : "no-preference" }]);
    await page.goto(withArgs(server.url, "--mode short --autoplay --seed 1 --trace -"), { waitUntil: "load" });
    const landing = await waitLine(seen, (l) => l.kind === "effect" && l.what === "landing", 60000, "a landing");
    assert.equal(landing.reduced, reduce, `prefers-reduced-motion: ${reduce ? "reduce" : "no-preference"}`);
    assert.deepEqual(seen.errors, []);
    await page.close();
  }
}));
