// What the browser tests share: our server on the loopback address, Debian's chromium driven by
// puppeteer-core with a phone's screen (412 x 915 points at 2.625 pixels a point, touch), the game's
// console (its trace lines, when the page's address passes --trace -), and the canvas's pixels.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

// The browser: TT_CHROMIUM, else chromium on the PATH.
export function chromiumPath() {
  if (process.env.TT_CHROMIUM) return process.env.TT_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    const candidate = path.join(dir, "chromium");
    if (existsSync(candidate)) return candidate;
  }
  throw new Error("chromium not found on the PATH (scripts/deps web installs it); or set TT_CHROMIUM");
}

// Serves `dir` on 127.0.0.1 at a free port (or `port`); resolves to { url, port, stop }.
export function serve(dir, port = 0) {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", [path.join(repo, "scripts/serve-web"), "--dir", dir, "--port", String(port)], {
      env: { ...process.env, TT_SERVE_QUIET: "1" },
      stdio: ["ignore", "pipe", "inherit"],
    });
    let out = "";
    child.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) {
        const stop = () =>
          new Promise((done) => {
            if (child.exitCode !== null) return done();
            child.once("exit", done);
            child.kill("SIGTERM");
          });
        resolve({ url: m[0], port: Number(m[1]), stop });
      }
    });
    child.once("exit", (code) => reject(new Error(`serve-web ended (${code}) before listening: ${out}`)));
  });
}

// A browser with a new, empty profile; `close` also removes the profile.
export async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), "tottertop-chromium-"));
  const args = [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
    "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`,
    // A hidden page's frames and timers are not slowed down behind the test's back.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");  // chromium refuses to start as root otherwise
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), args, headless: true,
                                           defaultViewport: phone, userDataDir: profile });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A page that records the console: errors (and uncaught exceptions), warnings, and trace lines.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  const seen = { errors: [], warnings: [], trace: [], lines: [] };
  page.on("console", (msg) => {
    const text = msg.text();
    if (msg.type() === "error") seen.errors.push(text);
    else if (msg.type() === "warn" || msg.type() === "warning") seen.warnings.push(text);
    else if (text.startsWith("{")) {
      try { seen.trace.push(JSON.parse(text)); } catch { seen.lines.push(text); }
    } else seen.lines.push(text);
  });
  page.on("pageerror", (e) => seen.errors.push(String(e) + (process.env.TT_STACKS ? "\n" + e.stack : "")));
  page.on("requestfailed", (r) => seen.errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  if (url) await page.goto(url, { waitUntil: "load" });
  return { page, seen };
}

// Waits until `check()` is true (polling every 50 ms), or fails after `ms` with `what`.
export async function waitFor(check, ms, what) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${ms} ms waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

export const traceHas = (seen, pred) => seen.trace.find(pred);
export const event = (name) => (l) => l.kind === "event" && l.name === name;

// The page's address with the game's command line.
export const withArgs = (url, args) => `${url}index.html?args=${encodeURIComponent(args)}`;

// The canvas's size in pixels.
export const canvasSize = (page) =>
  page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));

// A touch at CSS point (x, y), or a swipe from one to another, through the page's touch events.
export async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
}
export async function swipe(page, from, to, steps = 8, ms = 160) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    await new Promise((r) => setTimeout(r, ms / steps));
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
  }
  await page.touchscreen.touchEnd();
}

// A swipe of the first finger from `from` to `to` while a second finger, put down after it, moves from
// `otherFrom` to `otherTo`; the second lifts first.
export async function swipeWithSecondFinger(page, from, to, otherFrom, otherTo, steps = 8, ms = 160) {
  const cdp = await page.createCDPSession();
  const at = (a, b, k) => ({ x: a.x + (b.x - a.x) * k, y: a.y + (b.y - a.y) * k });
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id: p.id ?? id })) });
  await touch("touchStart", [from]);
  await touch("touchStart", [from, otherFrom]);
  for (let i = 1; i <= steps; ++i) {
    await new Promise((r) => setTimeout(r, ms / steps));
    await touch("touchMove", [at(from, to, i / steps), at(otherFrom, otherTo, i / steps)]);
  }
  await touch("touchEnd", [{ ...to, id: 0 }]);  // the second finger lifts: the first stays down
  await touch("touchEnd", []);
  await cdp.detach();
}

// A file of the game's in-memory file system (a screenshot, a saved file), or null.
export const readGameFile = (page, file) =>
  page.evaluate((f) => {
    try { return Array.from(Module.FS.readFile(f)); } catch { return null; }
  }, file);
