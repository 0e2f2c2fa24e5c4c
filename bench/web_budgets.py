#!/usr/bin/python3
"""The browser build's budgets, measured: `web_budgets.py [PAGE_FOLDER]` (default build-web/).

  - everything the page downloads, gzipped: at most 6 MB;
  - Main's first frame in headless Chromium from a loopback server: within 2 s of the page's start;
  - a calm scene (Main after its opening) at 60 frames a second in the browser's own frame timing.

Prints each figure with its budget; exits 1 when one is missed.
"""
import gzip
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import devtools  # noqa: E402
import browser_test  # noqa: E402

MAX_GZIPPED = 6 * 1024 * 1024
MAX_FIRST_FRAME_MS = 2000
MIN_FPS = 57  # 60 a second, less the odd frame a shared machine drops

# The browser counts its animation frames over a few seconds, as the page's own code sees them.
FRAME_RATE = """new Promise(done => {
  let n = 0; const t0 = performance.now();
  function tick(t) { n++; if (t - t0 < 3000) requestAnimationFrame(tick); else done(n * 1000 / (t - t0)); }
  requestAnimationFrame(tick);
})"""


def main():
    page = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build-web")
    files = [f for f in sorted(os.listdir(page)) if os.path.isfile(os.path.join(page, f))]
    if "raduga.wasm" not in files:
        sys.exit("web_budgets: %s holds no browser build (run scripts/web.sh)" % page)
    missed = []
    total = 0
    for f in files:
        with open(os.path.join(page, f), "rb") as fh:
            raw = fh.read()
        packed = len(gzip.compress(raw, 9))
        total += packed
        print("  %-22s %9d bytes, %9d gzipped" % (f, len(raw), packed))
    print("download: %.2f MB gzipped (budget %.0f MB)" % (total / 1048576, MAX_GZIPPED / 1048576))
    if total > MAX_GZIPPED:
        missed.append("download")

    server = browser_test.Server(page)
    try:
        with devtools.Browser(1600, 1000) as b:
            t0 = time.monotonic()
            ms = browser_test.start(b, server.url, "Main's first frame")
            print("first frame: %.0f ms after the page began loading, %.0f ms after the navigation was asked "
                  "(budget %d ms)" % (ms, 1000 * (time.monotonic() - t0), MAX_FIRST_FRAME_MS))
            if ms > MAX_FIRST_FRAME_MS:
                missed.append("first frame")
            b.pump(8)  # the opening plays out; Main then only breathes
            before = b.evaluate("[Module.radugaPage.frames, Module.radugaPage.workMs]")
            fps = b.evaluate(FRAME_RATE)
            after = b.evaluate("[Module.radugaPage.frames, Module.radugaPage.workMs]")
            frames = after[0] - before[0]
            work = (after[1] - before[1]) / frames if frames else 0
            print("calm scene: %.1f frames a second (budget 60, at least %d counted); the program's own work "
                  "%.1f ms a frame, the rest is the browser's drawing" % (fps, MIN_FPS, work))
            if fps < MIN_FPS:
                missed.append("frame rate")
            if b.errors:
                print("browser console: " + "; ".join(b.errors[:5]))
                missed.append("console errors")
    finally:
        server.stop()
    print("budgets: " + ("all met" if not missed else "missed: " + ", ".join(missed)))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
