// The overlay page in a real browser: the system's chromium, headless, driven over its DevTools protocol.
// A kardel-live process of its own on a free loopback port gets PATCHes, and the page's totals, round and
// rounds played must follow; a screenshot of the overlay is saved for a person to look at.
//
//   node overlay_test.mjs KARDEL_LIVE SCREENSHOT.png            the test
//   node overlay_test.mjs KARDEL_LIVE SCREENSHOT.png --measure 100
//        also: time from sending a PATCH to the page showing it, for 100 updates (median and worst)
import { spawn } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";
import puppeteer from "puppeteer-core";

const [binary, screenshot, measureFlag, measureCount] = process.argv.slice(2);
if (!binary || !screenshot) {
  console.error("usage: node overlay_test.mjs KARDEL_LIVE SCREENSHOT.png [--measure N]");
  process.exit(2);
}
const measure = measureFlag === "--measure" ? Number(measureCount || 100) : 0;

let passed = 0;
let failed = 0;
function check(ok, what) {
  if (ok) passed++;
  else {
    failed++;
    console.error("FAILED: " + what);
  }
}

async function startReceiver() {
  const child = spawn(binary, ["--listen", "127.0.0.1:0"], { stdio: ["ignore", "pipe", "inherit"] });
  const lines = createInterface({ input: child.stdout });
  for await (const line of lines) {
    const m = line.match(/listening on (http:\/\/127\.0\.0\.1:\d+)/);
    if (m) return { child, url: m[1] };
  }
  throw new Error("kardel-live did not say where it listens");
}

async function patch(base, path, body) {
  const r = await fetch(base + "/api/kardelka" + path, {
    method: "PATCH",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  await r.text();
  return r.status;
}

const shown = (page) =>
  page.evaluate(() => ({
    scoreA: document.getElementById("scoreA").textContent,
    scoreB: document.getElementById("scoreB").textContent,
    round: document.getElementById("round").textContent,
    played: document.getElementById("played").textContent,
  }));

// The page's totals reach the given pair (waits on DOM changes, not on a timer).
const totalsShown = (page, a, b, timeout = 2000) =>
  page.waitForFunction(
    (a, b) =>
      document.getElementById("scoreA").textContent === a && document.getElementById("scoreB").textContent === b,
    { polling: "mutation", timeout },
    String(a),
    String(b),
  );

const { child: receiver, url } = await startReceiver();
const receiverExit = once(receiver, "exit");
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  // Chromium's sandbox cannot start as root, which is how CI runs this; the page is our own, on loopback.
  args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 360 });
  await page.goto(url + "/?p1=Jana&p2=" + encodeURIComponent("<b>Petr</b> & spol."), { waitUntil: "load" });
  await page.waitForFunction(() => !document.body.classList.contains("offline") && document.body.dataset.version, {
    timeout: 5000,
  });

  const labels = await page.evaluate(() => [
    document.getElementById("p1").textContent,
    document.getElementById("p2").textContent,
    document.querySelectorAll("b").length,
  ]);
  check(labels[0] === "Jana", "player 1's label: " + labels[0]);
  check(labels[1] === "<b>Petr</b> & spol.", "player 2's label shown as text: " + labels[1]);
  check(labels[2] === 0, "a label became markup");
  const backgrounds = await page.evaluate(() => [
    getComputedStyle(document.documentElement).backgroundColor,
    getComputedStyle(document.body).backgroundColor,
  ]);
  check(backgrounds.every((c) => c === "rgba(0, 0, 0, 0)"), "the background is not transparent: " + backgrounds);

  // A round played, a new round, the next one started, then a new match.
  const steps = [
    ["/score", { scoreA: 7, scoreB: 0 }, { scoreA: "7", scoreB: "0", round: "Kolo 1" }],
    ["/score", { scoreA: 7, scoreB: 13 }, { scoreA: "7", scoreB: "13", round: "Kolo 1" }],
    ["/score", { scoreA: 12, scoreB: 46 }, { scoreA: "12", scoreB: "46", round: "Kolo 1" }],
    ["/new-game", {}, { scoreA: "0", scoreB: "0", round: "Kolo 2", played: "1. kolo 12:46" }],
    ["/score", { scoreA: 31, scoreB: 4 }, { scoreA: "31", scoreB: "4", round: "Kolo 2" }],
  ];
  for (const [path, body, expected] of steps) {
    check((await patch(url, path, body)) === 200, "PATCH " + path + " was not taken");
    await page
      .waitForFunction(
        (e) =>
          Object.entries(e).every(([id, text]) => document.getElementById(id).textContent === text),
        { polling: "mutation", timeout: 2000 },
        expected,
      )
      .catch(() => {});
    const now = await shown(page);
    check(
      Object.entries(expected).every(([k, v]) => now[k] === v),
      "after " + path + " " + JSON.stringify(body) + ": " + JSON.stringify(now),
    );
  }
  // A refused update changes nothing on the page.
  check((await patch(url, "/score", { scoreA: "9", scoreB: 9 })) === 400, "a text total was taken");
  await new Promise((r) => setTimeout(r, 150));
  const afterRefused = await shown(page);
  check(afterRefused.scoreA === "31" && afterRefused.scoreB === "4", "a refused update showed: " + JSON.stringify(afterRefused));

  await page.screenshot({ path: screenshot, omitBackground: true });
  // The same over a dark picture, the way a stream shows it.
  const backdrop = await page.addStyleTag({
    content: "html { min-height: 100vh; background: linear-gradient(135deg, #1d3b2a, #3a2f1d 60%, #26354a) !important; }",
  });
  await page.screenshot({ path: screenshot.replace(/\.png$/, "") + "-on-stream.png" });
  await backdrop.evaluate((e) => e.remove());

  if (measure > 0) {
    // Each change is reported from the page the moment its DOM changes.
    let report = null;
    await page.exposeFunction("kardelShown", (text) => report && report(text));
    await page.evaluate(() => {
      const target = document.getElementById("scoreA");
      new MutationObserver(() => window.kardelShown(target.textContent)).observe(target, {
        childList: true,
        characterData: true,
        subtree: true,
      });
    });
    const times = [];
    for (let i = 0; i < measure; i++) {
      const value = String(1000 + i);
      const seen = new Promise((resolve) => {
        report = (text) => text === value && resolve();
      });
      const start = performance.now();
      await Promise.all([patch(url, "/score", { scoreA: 1000 + i, scoreB: i }), seen]);
      times.push(performance.now() - start);
    }
    times.sort((x, y) => x - y);
    const median = (times[(times.length - 1) >> 1] + times[times.length >> 1]) / 2;
    console.log(
      `latency PATCH sent -> page shows it, ${times.length} updates: median ${median.toFixed(2)} ms, ` +
        `worst ${times[times.length - 1].toFixed(2)} ms`,
    );
  }

  // The receiver stops with the page's event stream still open, and the page says it is offline.
  receiver.kill("SIGTERM");
  const stopped = await Promise.race([receiverExit, new Promise((r) => setTimeout(() => r(null), 5000))]);
  check(stopped && stopped[0] === 0, "kardel-live did not stop cleanly on SIGTERM: " + JSON.stringify(stopped));
  await page
    .waitForFunction(() => document.body.classList.contains("offline"), { timeout: 3000 })
    .then(() => check(true, ""))
    .catch(() => check(false, "the page did not notice the receiver was gone"));
} finally {
  await browser.close();
  if (receiver.exitCode === null) receiver.kill("SIGKILL");
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
