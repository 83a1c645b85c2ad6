// The browser build's figures, printed as a table for docs/performance.md:
//  - what the whole page transfers (gzip, as scripts/serve-web sends it), the wasm alone, the data;
//  - start to first frame: from the page's load event to the game's first drawn frame;
//  - frame time p50/p99 over a long autoplay game: the work of each animation frame the game runs, the
//    part of it inside WebGL calls and the rest, and the browser's interval between frames; beside it
//    the interval of a page that only clears a canvas of the same size, and of one that also covers it
//    with one textured quad (what the browser's GL alone allows);
//  - memory over an endless game (the wasm heap and the page's JS heap), sampled each minute.
// node bench.js [--endless-minutes 30]
import { readdirSync, readFileSync, statSync } from "node:fs";
import { loadavg } from "node:os";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { repo, phone, serve, launch, openPage, waitFor, withArgs, event } from "./harness.js";

const webDir = process.env.TT_WEB_DIR || path.join(repo, "build/web");
const minutesArg = process.argv.indexOf("--endless-minutes");
const endlessMinutes = minutesArg > 0 ? Number(process.argv[minutesArg + 1]) : 30;
const mb = (n) => (n / 1e6).toFixed(2) + " MB";
const rows = [];
// The machine's load (its 1-minute average) over each measurement, lowest to highest, sampled every
// 5 s: the figures of a shared machine depend on it.
let loads = [];
const loadTimer = setInterval(() => loads.push(loadavg()[0]), 5000);
const loadSpan = () => {
  const now = [...loads, loadavg()[0]];
  loads = [];
  const [lo, hi] = [Math.min(...now), Math.max(...now)].map((x) => x.toFixed(0));
  return lo === hi ? lo : `${lo} to ${hi}`;
};

// Sizes: every file the service worker keeps, gzip-compressed as the server sends them.
let total = 0, wasm = 0, data = 0;
for (const f of readdirSync(webDir)) {
  const bytes = readFileSync(path.join(webDir, f));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  if (f.endsWith(".wasm")) wasm = zipped;
  if (f.endsWith(".data")) data = zipped;
}
rows.push(["whole page transferred (gzip)", mb(total), "", "at most 6 MB"]);
rows.push(["tottertop.wasm (gzip)", mb(wasm), "", ""]);
rows.push(["tottertop.data (gzip)", mb(data), "", ""]);

// Times each animation frame's callback (the game's frame) from the page's first script on, and the
// part of it spent inside WebGL calls, which includes waiting for the GPU process (the rest is the
// game's own work); notes each frame's start, so that the browser's interval between frames can be
// told from the work in them.
const timeFrames = () => {
  window.ttFrameWork = [];
  window.ttFrameGl = [];
  window.ttFrameAt = [];
  let gl = 0;
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    gl = 0;
    const s = performance.now();
    cb(t);
    window.ttFrameWork.push(performance.now() - s);
    window.ttFrameGl.push(gl);
    window.ttFrameAt.push(t);
  });
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const ctx = getContext.apply(this, args);
    if (!ctx || ctx.ttTimed || !/webgl/.test(args[0])) return ctx;
    ctx.ttTimed = true;
    for (const name of Object.getOwnPropertyNames(Object.getPrototypeOf(ctx))) {
      const f = ctx[name];
      if (typeof f !== "function" || name === "constructor") continue;
      ctx[name] = function (...a) {
        const s = performance.now();
        try { return f.apply(ctx, a); } finally { gl += performance.now() - s; }
      };
    }
    return ctx;
  };
};
// What the browser alone needs for a frame of this size: a page that only clears its canvas each
// animation frame, and one that also draws one textured quad over all of it.
const bareCanvas = (quads) => `<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{position:fixed;inset:0;width:100vw;height:100vh}</style>
<canvas></canvas><script>
const c = document.querySelector("canvas");
c.width = Math.floor(innerWidth * devicePixelRatio); c.height = Math.floor(innerHeight * devicePixelRatio);
const gl = c.getContext("webgl", { alpha: false, antialias: false });
const sh = (type, src) => { const s = gl.createShader(type); gl.shaderSource(s, src); gl.compileShader(s); return s; };
const pr = gl.createProgram();
gl.attachShader(pr, sh(gl.VERTEX_SHADER, "attribute vec2 p; varying vec2 uv; void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }"));
gl.attachShader(pr, sh(gl.FRAGMENT_SHADER, "precision mediump float; varying vec2 uv; uniform sampler2D t; void main() { gl_FragColor = texture2D(t, uv); }"));
gl.linkProgram(pr); gl.useProgram(pr);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, -1, 1, 1, -1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0); gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, c.width, c.height, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(c.width * c.height * 4).fill(200));
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
for (const w of [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T]) gl.texParameteri(gl.TEXTURE_2D, w, gl.CLAMP_TO_EDGE);
let n = 0;
const frame = () => {
  gl.clearColor((n++ % 64) / 64, 0.8, 0.7, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  for (let i = 0; i < ${quads}; ++i) gl.drawArrays(gl.TRIANGLES, 0, 6);
  requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
</script>`;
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
  loadSpan();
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
  const startLoad = loadSpan();
  rows.push(["page load event to first frame (median of 3 first visits)",
             median(starts.map((s) => s.fromLoad)).toFixed(0) + " ms", startLoad, "within 1500 ms"]);
  rows.push(["navigation start to first frame", median(starts.map((s) => s.fromStart)).toFixed(0) + " ms", startLoad, ""]);

  // A long autoplay game.
  {
    loadSpan();
    const context = await browser.createBrowserContext();
    const { page: p, seen } = await openPage(context, null);
    await p.evaluateOnNewDocument(timeFrames);
    await p.goto(withArgs(server.url, "--mode long --autoplay --trace -"), { waitUntil: "load" });
    await waitFor(() => seen.trace.find(event("GameOverScreen.OnGameOver")), 600000, "the end of the long game");
    const { work, gl, at } = await p.evaluate(() => ({ work: window.ttFrameWork, gl: window.ttFrameGl, at: window.ttFrameAt }));
    const own = work.map((w, i) => w - gl[i]), gaps = intervals(at);
    const both = (xs) => `${pct(xs, 0.5).toFixed(2)} / ${pct(xs, 0.99).toFixed(2)} ms`;
    const load = loadSpan();
    rows.push(["frame time p50 (long autoplay game)", pct(work, 0.5).toFixed(2) + " ms", load, ""]);
    rows.push(["frame time p99 (long autoplay game)", pct(work, 0.99).toFixed(2) + " ms", load, "within 16.7 ms"]);
    rows.push(["of which inside WebGL calls, p50 / p99", both(gl), load, ""]);
    rows.push(["the rest, the game's own work, p50 / p99", both(own), load, ""]);
    rows.push(["browser's interval between frames, p50 / p99", both(gaps), load, ""]);
    rows.push(["frames in that game", `${work.length} in ${((at.at(-1) - at[0]) / 1000).toFixed(0)} s`, load, ""]);
    console.error(`long game: ${work.length} frames, work ${both(work)}, in WebGL ${both(gl)}, own ${both(own)}, ` +
                  `interval ${both(gaps)}`);
    await context.close();
  }

  // The browser alone, on the same canvas, for 15 s each.
  for (const quads of [0, 1]) {
    loadSpan();
    const context = await browser.createBrowserContext();
    const p = await context.newPage();
    await p.setViewport(phone);
    await p.evaluateOnNewDocument(timeFrames);
    await p.goto(`data:text/html,${encodeURIComponent(bareCanvas(quads))}`, { waitUntil: "load" });
    await new Promise((r) => setTimeout(r, 3000));
    await p.evaluate(() => { window.ttFrameAt.length = 0; });
    await new Promise((r) => setTimeout(r, 15000));
    const gaps = intervals(await p.evaluate(() => window.ttFrameAt));
    const what = quads ? "a page that clears and draws one textured quad over its canvas" : "a page that only clears its canvas";
    rows.push([`${what}: interval p50 / p99`, `${pct(gaps, 0.5).toFixed(2)} / ${pct(gaps, 0.99).toFixed(2)} ms`, loadSpan(), ""]);
    console.error(`${what}: interval p50 ${pct(gaps, 0.5).toFixed(2)} ms, p99 ${pct(gaps, 0.99).toFixed(2)} ms`);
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
    loadSpan();
    for (let m = 0; m <= endlessMinutes; ++m) {
      if (m > 0) await new Promise((r) => setTimeout(r, 60000));
      const wasm = await p.evaluate(() => Module.HEAP8.length);
      await cdp.send("HeapProfiler.collectGarbage");
      const { usedSize } = await cdp.send("Runtime.getHeapUsage");
      samples.push({ m, wasm, js: usedSize });
      console.error(`endless game, minute ${m}: wasm ${mb(wasm)}, JS heap ${mb(usedSize)}`);
    }
    // Flat: no higher at the end than after the first minute (the start-up's own growth left out).
    // The browser's own warm-up goes on for a few minutes more (code compiled anew as it grows hot, its
    // buffer of long-frame timings filling to its bound), so the figure from the fifth minute on
    // stands beside it.
    const one = samples[Math.min(1, samples.length - 1)], five = samples[Math.min(5, samples.length - 1)];
    const last = samples.at(-1);
    const verdict = (a, b) => (b <= a ? "flat" : `grew by ${((b - a) / 1e3).toFixed(0)} kB`);
    const load = loadSpan();
    rows.push([`wasm memory after 1 and after ${endlessMinutes} min of endless play`, `${mb(one.wasm)} and ${mb(last.wasm)}`,
               load, `flat: ${verdict(one.wasm, last.wasm)}`]);
    rows.push([`JS heap after 1 and after ${endlessMinutes} min (after a collection)`, `${mb(one.js)} and ${mb(last.js)}`,
               load, `flat: ${verdict(one.js, last.js)}`]);
    if (endlessMinutes > 5) {
      rows.push([`JS heap after 5 and after ${endlessMinutes} min (after a collection)`, `${mb(five.js)} and ${mb(last.js)}`,
                 load, `flat: ${verdict(five.js, last.js)}`]);
    }
    await context.close();
  }
} finally {
  clearInterval(loadTimer);
  await close();
  await server.stop();
}
console.log("| figure | this machine | load | goal |\n| --- | --- | --- | --- |");
for (const [a, b, c, d] of rows) console.log(`| ${a} | ${b} | ${c} | ${d} |`);
