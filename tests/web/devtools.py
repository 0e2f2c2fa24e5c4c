"""A headless Chromium on a loopback page, driven through the DevTools protocol.

Browser(...) starts Debian's chromium with a private profile folder (removed on close) and
connects to its page; call() sends one command and returns its result, while the console's
errors, uncaught exceptions and failed loads are gathered in `errors` as they arrive.
"""
import base64
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import urllib.request

import websocket


class DevToolsError(Exception):
    pass


class Browser:
    def __init__(self, width, height, scale=1.0, flags=()):
        self.profile = tempfile.mkdtemp(prefix="raduga-chromium-")
        args = ["chromium", "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                "--user-data-dir=" + self.profile, "--no-first-run", "--no-default-browser-check",
                "--disable-extensions", "--disable-background-networking", "--disable-component-update",
                "--window-size=%d,%d" % (width, height),
                # Loopback only: any other host is unknown, so a page the game opens goes nowhere.
                "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"]
        # Chromium's sandbox refuses to start as root; as any other user it stays on.
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args += list(flags)  # the caller's own, after these
        args.append("about:blank")
        # A session of its own: closing ends its helper processes too, which write into the profile.
        # Its temporary files (the singleton socket's folder) inside the profile, which goes with it.
        tmp = os.path.join(self.profile, "tmp")
        os.makedirs(tmp)
        env = dict(os.environ, TMPDIR=tmp)
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     start_new_session=True, env=env)
        self.errors = []
        self.console = []
        self._next = 0
        self._events = []
        try:
            port = self.port = self._port()
            self.ws = websocket.create_connection(self._page_socket(port), timeout=60,
                                                  suppress_origin=True)
            for domain in ("Page", "Runtime", "Log"):
                self.call(domain + ".enable")
            self.resize(width, height, scale)
        except Exception:
            self.close()
            raise

    def _port(self):
        path = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(path):
                with open(path) as f:
                    first = f.readline().strip()
                if first.isdigit():
                    return int(first)
            if self.proc.poll() is not None:
                raise DevToolsError("chromium exited with code %d before it listened" % self.proc.returncode)
            time.sleep(0.05)
        raise DevToolsError("chromium did not open its DevTools port within 15 s")

    @staticmethod
    def _page_socket(port):
        for _ in range(100):
            with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=10) as r:
                pages = [t for t in json.load(r) if t.get("type") == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            time.sleep(0.05)
        raise DevToolsError("chromium has no page to drive")

    def pages(self):
        """The addresses of the browser's open pages (tabs)."""
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port, timeout=10) as r:
            return [t.get("url", "") for t in json.load(r) if t.get("type") == "page"]

    def close(self):
        if getattr(self, "ws", None):
            try:
                self.ws.close()
            except Exception:
                pass
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        try:
            os.killpg(self.proc.pid, signal.SIGTERM)  # its helpers, by the group it leads
        except ProcessLookupError:
            pass
        for _ in range(50):
            shutil.rmtree(self.profile, ignore_errors=True)
            if not os.path.exists(self.profile):
                break
            time.sleep(0.1)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the protocol ----
    def _note(self, msg):
        method, p = msg.get("method"), msg.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", []))
            self.console.append((p.get("type"), text))
            if p.get("type") == "error":
                self.errors.append("console: " + text)
        elif method == "Runtime.exceptionThrown":
            d = p.get("exceptionDetails", {})
            self.errors.append("exception: " + d.get("exception", {}).get("description", d.get("text", "")))
        elif method == "Log.entryAdded" and p.get("entry", {}).get("level") == "error":
            e = p["entry"]
            self.errors.append("log: %s %s" % (e.get("text", ""), e.get("url", "")))

    def call(self, method, **params):
        self._next += 1
        mine = self._next
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == mine:
                if "error" in msg:
                    raise DevToolsError("%s: %s" % (method, msg["error"].get("message")))
                return msg.get("result", {})
            self._note(msg)

    def pump(self, seconds):
        """Lets the page run, gathering what it says."""
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return
            self.ws.settimeout(left)
            try:
                self._note(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
            finally:
                self.ws.settimeout(60)

    # ---- what the checks use ----
    def resize(self, width, height, scale=1.0):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=False)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise DevToolsError("evaluating %s: %s" % (expression, r["exceptionDetails"].get("text")))
        return r.get("result", {}).get("value")

    def wait_for(self, expression, timeout, what):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                value = self.evaluate(expression)
            except DevToolsError:
                value = None
            if value:
                return value
            self.pump(0.05)
        raise DevToolsError("%s: not within %.0f s (%s)" % (what, timeout, expression))

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(id, x, y)] still down (after the event)."""
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1} for i, x, y in points])

    def tap(self, x, y, finger=1):
        self.touch("touchStart", [(finger, x, y)])
        self.pump(0.1)
        self.touch("touchEnd", [])
        self.pump(0.05)
