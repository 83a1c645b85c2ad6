// The browser build's figures, printed as a table for docs/performance.md:
//  - what the whole page transfers (gzip, as scripts/serve-web sends it), the wasm alone, the data;
//  - start to first frame: from the page's load event to the game's first drawn frame;
//  - frame time p50/p99 over a long autoplay game: the work of each animation frame the game runs;
//  - memory over an endless game (the wasm heap and the page's JS heap), sampled each minute.
// node bench.js [--endless-minutes 30]
import { readdirSync, readFileSync, statSync } from "node:fs";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { repo, serve, launch, openPage, waitFor, withArgs, event } from "./harness.js";

const webDir = process.env.TT_WEB_DIR || path.join(repo, "build/web");
const minutesArg = process.argv.indexOf("--endless-minutes");
const endlessMinutes = minutesArg > 0 ? Number(process.argv[minutesArg + 1]) : 30;
const mb = (n) => (n / 1e6).toFixed(2) + " MB";
const rows = [];

// Sizes: every file the service worker keeps, gzip-compressed as the server sends them.
let total = 0, wasm = 0, data = 0;
for (const f of readdirSync(webDir)) {
  const bytes = readFileSync(path.join(webDir, f));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  if (f.endsWith(".wasm")) wasm = zipped;
  if (f.endsWith(".data")) data = zipped;
}
rows.push(["whole page transferred (gzip)", mb(total), "at most 6 MB"]);
rows.push(["tottertop.wasm (gzip)", mb(wasm), ""]);
rows.push(["tottertop.data (gzip)", mb(data), ""]);

// Times each animation frame's callback (the game's frame) from the page's first script on.
// Also notes each frame's start, so that the browser's interval between frames can be told from the
// game's own work in them.
const timeFrames = () => {
  window.ttFrameWork = [];
  window.ttFrameAt = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    const s = performance.now();
    cb(t);
    window.ttFrameWork.push(performance.now() - s);
    window.ttFrameAt.push(t);
  });
};
const intervals = (at) => at.slice(1).map((t, i) => t - at[i]);
const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };

const server = await serve(webDir);
const { browser, close } = await launch();
try {
  // Start: three first visits (each in a new, empty browser context), the median. The game says when
  // its first frame is made (--verbose); the page notes the moment.
  const noteFirstFrame = () => {
    const warn = console.warn.bind(console);
    console.warn = (...a) => {
      if (window.ttFirstFrameAt === undefined && /first frame/.test(String(a[0]))) window.ttFirstFrameAt = performance.now();
      warn(...a);
    };
  };
  const starts = [];
  for (let i = 0; i < 3; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(noteFirstFrame);
    await page.goto(withArgs(server.url, "--verbose"), { waitUntil: "load" });
    await waitFor(() => page.evaluate(() => window.ttFirstFrameAt !== undefined), 20000, "the first frame");
    starts.push(await page.evaluate(() => {
      const nav = performance.getEntriesByType("navigation")[0];
      return { fromLoad: window.ttFirstFrameAt - nav.loadEventStart, fromStart: window.ttFirstFrameAt };
    }));
    await context.close();
  }
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  rows.push(["page load event to first frame (median of 3 first visits)",
             median(starts.map((s) => s.fromLoad)).toFixed(0) + " ms", "within 1500 ms"]);
  rows.push(["navigation start to first frame", median(starts.map((s) => s.fromStart)).toFixed(0) + " ms", ""]);

  // A long autoplay game.
  {
    const context = await browser.createBrowserContext();
    const { page: p, seen } = await openPage(context, null);
    await p.evaluateOnNewDocument(timeFrames);
    await p.goto(withArgs(server.url, "--mode long --autoplay --trace -"), { waitUntil: "load" });
    await waitFor(() => seen.trace.find(event("GameOverScreen.OnGameOver")), 600000, "the end of the long game");
    const work = await p.evaluate(() => window.ttFrameWork);
    const gaps = intervals(await p.evaluate(() => window.ttFrameAt));
    rows.push(["frame time p50 (long autoplay game)", pct(work, 0.5).toFixed(2) + " ms", ""]);
    rows.push(["frame time p99 (long autoplay game)", pct(work, 0.99).toFixed(2) + " ms", "within 16.7 ms"]);
    rows.push(["browser's frame interval p50 / p99", `${pct(gaps, 0.5).toFixed(2)} / ${pct(gaps, 0.99).toFixed(2)} ms`, ""]);
    rows.push(["frames in that game", String(work.length), ""]);
    console.error(`long game: ${work.length} frames, work p50 ${pct(work, 0.5).toFixed(2)} ms, ` +
                  `p99 ${pct(work, 0.99).toFixed(2)} ms; interval p50 ${pct(gaps, 0.5).toFixed(2)} ms, ` +
                  `p99 ${pct(gaps, 0.99).toFixed(2)} ms`);
    await context.close();
  }

  // Memory over an endless game played by the bot: the wasm memory and the page's JS heap, a sample
  // a minute; flat means the last sample is no higher than the one after the first minute.
  {
    const context = await browser.createBrowserContext();
    // No trace here: the console's lines would be the page's memory, not the game's.
    const { page: p } = await openPage(context, withArgs(server.url, "--mode endless --autoplay"));
    await new Promise((r) => setTimeout(r, 10000));
    const cdp = await p.createCDPSession();
    const samples = [];
    for (let m = 0; m <= endlessMinutes; ++m) {
      if (m > 0) await new Promise((r) => setTimeout(r, 60000));
      const wasm = await p.evaluate(() => Module.HEAP8.length);
      await cdp.send("HeapProfiler.collectGarbage");
      const { usedSize } = await cdp.send("Runtime.getHeapUsage");
      samples.push({ m, wasm, js: usedSize });
      console.error(`endless game, minute ${m}: wasm ${mb(wasm)}, JS heap ${mb(usedSize)}`);
    }
    const one = samples[Math.min(1, samples.length - 1)], last = samples.at(-1);
    rows.push([`wasm memory after ${endlessMinutes} min of endless play`, mb(last.wasm),
               `flat (after 1 min: ${mb(one.wasm)})`]);
    rows.push([`JS heap after ${endlessMinutes} min (after a collection)`, mb(last.js),
               `flat (after 1 min: ${mb(one.js)})`]);
    await context.close();
  }
} finally {
  await close();
  await server.stop();
}
console.log("| figure | this machine | goal |\n| --- | --- | --- |");
for (const [a, b, c] of rows) console.log(`| ${a} | ${b} | ${c} |`);
