#!/usr/bin/python3
"""The browser build played in Debian's headless Chromium from a loopback server.

    browser_test.py PAGE_FOLDER RADUGA [--shots FOLDER]

PAGE_FOLDER is scripts/web.sh's output (build-web/), RADUGA the desktop binary whose headless
screenshots (its software renderer) the browser's frames (WebGL) are compared with. Checks:
Main's first frame; a house tapped opens its room, the browser's back button leaves it; a quiz
answered by touch (also at a pixel ratio of 2); the sound let out by the first tap; two fingers
at once; the turn-the-device card upright; the game's HTTP client through fetch; the store link
in a new tab only after the grown-ups' gate; the voice page's microphone refused, asked and
granted, and a take through it stored and heard (the microphone a WAV the test writes and
removes); a preference kept across a reload; installable; offline start after the first visit;
Main, a room and a quiz at several screen shapes matching the desktop's pictures of the same frame. Any error in the browser's console fails the run.
--shots keeps every screenshot there (else they go with the run's folder).
"""
import argparse
import io
import json
import math
import os
import shutil
import struct
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
import tempfile
import threading
import time
import wave

from PIL import Image, ImageChops

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
import devtools  # noqa: E402
import serve  # noqa: E402

# Per pixel, the largest channel difference a WebGL frame may show against the software renderer's,
# and the share of pixels allowed beyond it. Edges are smoothed a little differently and may fall
# half a pixel apart, so a pixel is measured against the closest of the other picture's pixels
# within one step of it.
PIXEL_TOLERANCE = 48
OFF_SHARE = 0.005

# Frames the compared pictures are taken at (1/60 s each): the scene's entrance has played out.
COMPARED = [
    # name, scene, seed, frames, viewports
    ("main", "Main", 1, 480, [(1600, 1000), (2048, 1536), (2520, 1080)]),
    ("room", "beli", 1, 240, [(1600, 1000), (2048, 1536), (2520, 1080)]),
    ("quiz", "Cveti", 5, 300, [(1600, 1000), (2048, 1536), (2520, 1080)]),
]


class Failed(Exception):
    pass


def expect(ok, message):
    if not ok:
        raise Failed(message)


class Server:
    """The page folder on 127.0.0.1 at a free port, in a thread; stop() takes the network away."""

    def __init__(self, folder):
        self.folder = folder
        self.httpd = serve.make_server(folder, 0)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def point(b, selector):
    answer = b.evaluate("Module.ccall('raduga_web_point', 'string', ['string'], [%r])" % selector)
    expect(answer and not answer.startswith("error"), "%s: %s" % (selector, answer))
    x, y = answer.split()
    return float(x), float(y)


# The new page's first frame: the old page (marked before it goes) must not answer for it.
FIRST_FRAME = "!window.radugaLeaving && window.Module && Module.radugaPage && Module.radugaPage.firstFrameMs > 0"


def start(b, url, what):
    b.evaluate("window.radugaLeaving = true")
    b.navigate(url)
    b.wait_for(FIRST_FRAME, 30, what)
    return b.evaluate("Module.radugaPage.firstFrameMs")


def reload(b, what):
    b.evaluate("window.radugaLeaving = true")
    b.reload()
    b.wait_for(FIRST_FRAME, 30, what)


def scene(b):
    return b.evaluate("Module.radugaPage.scene")


def play(server, shots, report):
    with devtools.Browser(1600, 1000) as b:
        ms = start(b, server.url, "Main's first frame")
        report.append("Main's first frame drawn %.0f ms after the page began loading" % ms)
        expect(scene(b) == "Main", "the first scene is %r, not Main" % scene(b))
        save(shots, "play_main.png", b.screenshot())

        # A house tapped opens its room: the main button leads to the houses, the one in the
        # middle into its room.
        b.pump(7.5)  # the opening plays before the button answers
        b.tap(*point(b, "/Knopki/GlavnayaKnopka"))
        b.wait_for("Module.radugaPage.scene === 'Domiki'", 5, "the houses after the main button")
        b.pump(1.5)
        b.tap(*point(b, "/Slider/Stage_1"))
        b.wait_for("!['Main', 'Domiki'].includes(Module.radugaPage.scene)", 5, "a room after a house")
        b.pump(1.0)
        report.append("a house tapped opened the room %r" % scene(b))
        save(shots, "play_room.png", b.screenshot())
        # The browser's back button is the game's back key: out of the room to the houses.
        b.evaluate("history.back()")
        b.wait_for("Module.radugaPage.scene === 'Domiki'", 5, "the houses after the browser's back button")
        report.append("the browser's back button left the room for the houses")

        # A preference kept across a reload: the music switch on Main.
        start(b, server.url, "Main again")
        b.pump(8.0)  # the switch answers once the opening is over
        saved = b.evaluate("Module.radugaPage.saved")
        b.tap(*point(b, "@MusicOnOff"))
        b.wait_for("Module.radugaPage.saved > %d" % saved, 5, "the switched music kept in IndexedDB")
        reload(b, "the reload")
        kept = b.evaluate("JSON.parse(new TextDecoder().decode(Module.FS.readFile('/data/prefs.json'))).musicOn")
        expect(kept == 0, "after a reload the music switch reads %r, not 0 (off)" % kept)
        report.append("the music switched off was still off after a reload")

        # Offline: the worker has kept every file; with the server gone the game still starts.
        b.wait_for("navigator.serviceWorker.controller !== null", 10, "the offline worker in charge")
        # Installable: the browser finds nothing missing in the manifest, its icon or the worker.
        missing = b.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
        expect(not missing, "not installable: %s" % missing)
        report.append("the browser found the page installable")
        b.wait_for("caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
                   ".then(l => l.some(r => r.length >= 7))", 10, "the offline copy filled")
        server.stop()
        reload(b, "the first frame with the server gone")
        b.pump(1.0)
        save(shots, "play_offline.png", b.screenshot())
        report.append("with the server stopped the page started again from the offline copy")
        expect(not b.errors, "browser console: " + "; ".join(b.errors[:5]))


def touch(server, shots, report):
    with devtools.Browser(1600, 1000) as b:
        start(b, server.url + "?scene=Cveti&seed=5", "the quiz")
        b.pump(4.5)  # the flowers come in
        fx, fy = point(b, "@CvetokController.massivCvetochek[0]")
        vx, vy = point(b, "@CvetokController.massivVaz[0]")

        # Browsers start silent; the first tap (its lift: a touch's start is no gesture to them) lets
        # the sound out.
        sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        silent = b.evaluate(sound)
        b.tap(50, 500)
        b.wait_for("(%s) === 'running'" % sound, 3, "the sound after the first tap (before it: %s)" % silent)
        expect(silent == "suspended", "before any touch the sound was %r, not suspended" % silent)
        report.append("the sound, suspended at the start, ran after the first tap")

        # Two fingers at once, each followed by the game; then neither.
        b.touch("touchStart", [(1, 50, 500)])
        b.pump(0.1)
        b.touch("touchStart", [(1, 50, 500), (2, 1550, 500)])
        b.pump(0.1)
        b.touch("touchMove", [(1, 60, 510), (2, 1540, 490)])
        b.pump(0.1)
        both = b.evaluate("Module.ccall('raduga_web_touches', 'number', [], [])")
        b.touch("touchEnd", [(2, 1540, 490)])
        b.pump(0.1)
        b.touch("touchEnd", [])
        b.pump(0.2)
        none = b.evaluate("Module.ccall('raduga_web_touches', 'number', [], [])")
        expect(both == 2 and none == 0, "two fingers: the game followed %r, then %r after both lifted" % (both, none))
        report.append("two fingers down at once were both followed by the game")

        # The quiz answered by touch: the purple flower tapped, then the purple vase; it goes in.
        b.tap(fx, fy)
        b.pump(0.3)
        b.tap(vx, vy)
        b.pump(1.5)
        _, after = point(b, "@CvetokController.massivCvetochek[0]")
        expect(after > fy + 0.4 * (vy - fy),
               "the flower tapped into its vase stayed at y %.0f (was %.0f, the vase at %.0f)" % (after, fy, vy))
        report.append("a flower tapped into its vase went in (y %.0f -> %.0f)" % (fy, after))
        save(shots, "quiz_answered.png", b.screenshot())

        # At a pixel ratio of 2 the canvas has twice the pixels each way, and taps still land: the
        # orange flower into the orange vase.
        b.resize(800, 500, 2)
        b.wait_for("(c => c.width === 1600 && c.height === 1000)(document.getElementById('canvas'))", 5,
                   "the canvas at twice the page's size in pixels")
        b.pump(0.5)
        fx, fy = point(b, "@CvetokController.massivCvetochek[1]")
        vx, vy = point(b, "@CvetokController.massivVaz[1]")
        b.tap(fx, fy)
        b.pump(0.3)
        b.tap(vx, vy)
        b.pump(1.5)
        _, after = point(b, "@CvetokController.massivCvetochek[1]")
        save(shots, "quiz_ratio2.png", b.screenshot())
        expect(after > fy + 0.4 * (vy - fy),
               "at pixel ratio 2 the flower tapped into its vase stayed at y %.0f (was %.0f, the vase at %.0f)"
               % (after, fy, vy))
        report.append("at a pixel ratio of 2 the canvas had 1600x1000 pixels for 800x500 and a flower went in")
        b.resize(1600, 1000)

        # Held upright, the page asks for the device to be turned; on its side again, the game.
        turn = "getComputedStyle(document.getElementById('turn')).display"
        b.resize(600, 1000)
        b.pump(0.3)
        upright = b.evaluate(turn)
        save(shots, "portrait.png", b.screenshot())
        b.resize(1600, 1000)
        b.pump(0.3)
        expect(upright == "flex" and b.evaluate(turn) == "none",
               "the turn-the-device card: %r upright, %r on its side" % (upright, b.evaluate(turn)))
        report.append("upright, the page showed the turn-the-device card")

        # The game's HTTP client is the browser's fetch: a file, a missing one, one over the limit.
        size = os.path.getsize(os.path.join(server.folder, "manifest.webmanifest"))
        cases = [("manifest.webmanifest", "ok 200 %d" % size), ("no-such-file.json", "error 404 HTTP 404"),
                 ("raduga.wasm", "error 200 the answer is larger than 1048576 bytes")]
        for name, want in cases:
            b.evaluate("Module.ccall('raduga_web_http', 'string', ['string'], [%r])" % (server.url + name))
            got = b.wait_for("(a => a === 'pending' ? null : a)(Module.ccall('raduga_web_http', 'string', "
                             "['string'], ['']))", 10, "the answer for " + name)
            expect(got == want, "fetching %s: %r, not %r" % (name, got, want))
        # The browser logs the missing file as an error of its own: that one was asked for.
        b.pump(0.2)
        b.errors = [e for e in b.errors if "no-such-file.json" not in e]
        report.append("the game's HTTP client fetched a file, and refused a missing one and one over its limit")
        expect(not b.errors, "browser console: " + "; ".join(b.errors[:5]))


def desktop_picture(raduga, work, scene_name, seed, frames, w, h):
    run = os.path.join(work, "shot.txt")
    out = os.path.join(work, "desktop.png")
    with open(run, "w") as f:
        f.write("frames %d\nscreenshot %s\n" % (frames, out))
    assets = os.path.join(HERE, "..", "..", "assets")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    subprocess.run([os.path.abspath(raduga), "--headless", "--assets", assets, "--scene", scene_name, "--seed", str(seed),
                    "--screen", "%dx%d" % (w, h), "--run", run], check=True, env=env, cwd=work)
    with open(out, "rb") as f:
        return f.read()


def nearest_difference(a, b):
    """Per pixel of a, its difference from the closest of b's pixels one step around it."""
    best = None
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            d = ImageChops.difference(a, ImageChops.offset(b, dx, dy))
            best = d if best is None else ImageChops.darker(best, d)
    return best


def grown_ups(server, shots, work, report, parts):
    """The grown-ups' parts in one browser: the store link behind its gate, the voice page's microphone."""
    wav = os.path.join(work, "voice.wav")
    write_word(wav)
    # The microphone hears the file (over and over). No fake prompt: the test answers for the person.
    mic = ["--use-fake-device-for-media-stream", "--use-file-for-fake-audio-capture=" + wav]
    try:
        with devtools.Browser(1600, 1000, flags=mic) as b:
            if "store" in parts:
                store(b, server, shots, report)
            if "voice" in parts:
                # The store's tab took the front: a tab behind it draws no frames.
                b.call("Page.bringToFront")
                voice(b, server, shots, report)
    finally:
        os.remove(wav)


def store_page(url):
    return "play.google.com" in url or "rustore" in url or "appmarket" in url


def store(b, server, shots, report):
    """The rate window's store link opens in a new tab, and only once the gate's sum is answered."""
    # Seed 1: the gate asks 6-3 first (button 1 is right), then 5+1 (button 0 is right).
    start(b, server.url + "?seed=1", "Main for the rate window")
    b.pump(7.5)
    b.tap(*point(b, "/MestoOcenit/KnopkaNravitsya"))
    b.pump(1.0)
    b.tap(*point(b, "/OkoshkoOcenit/Okno/KnopkaOcenit"))
    b.pump(1.0)
    tabs = len(b.pages())
    b.tap(*point(b, "/ParentControl/Okoshko/Knopka0"))
    b.pump(1.5)
    expect(len(b.pages()) == tabs, "a wrong answer opened a page: %s" % b.pages())
    b.tap(*point(b, "/ParentControl/Okoshko/Knopka0"))
    # A new tab is listed a moment before its address is (on a busy machine): wait for both.
    end = time.monotonic() + 5
    while time.monotonic() < end and not (len(b.pages()) > tabs and any(store_page(u) for u in b.pages())):
        b.pump(0.2)
    opened = [u for u in b.pages() if store_page(u)]
    expect(len(b.pages()) == tabs + 1 and opened, "the right answer opened %s" % b.pages())
    save(shots, "store_gate.png", b.screenshot())
    report.append("the store link opened in a new tab (%s) once the gate was answered" % opened[0])
    expect(not b.errors, "browser console: " + "; ".join(b.errors[:5]))


# The microphone's sound: 0.4 s of quiet, a 1.2 s "word" (a voiced sound at 150 Hz with its
# harmonics, in syllables), 0.4 s of quiet; 48 kHz, 16 bits, mono.
WORD_RATE = 48000


def write_word(path):
    frames = []
    for i in range(2 * WORD_RATE):
        t = i / WORD_RATE
        v = 0.0
        if 0.4 <= t < 1.6:
            syllable = 0.5 - 0.5 * math.cos(2 * math.pi * 2.5 * (t - 0.4))
            v = syllable * sum(0.12 / k * math.sin(2 * math.pi * 150 * k * t) for k in range(1, 6))
        frames.append(struct.pack("<h", int(32767 * v)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(WORD_RATE)
        w.writeframes(b"".join(frames))


def read_wav(data):
    """(seconds, peak, samples) of a 16-bit mono WAV's bytes."""
    with wave.open(io.BytesIO(data)) as w:
        expect(w.getsampwidth() == 2 and w.getnchannels() == 1, "the stored take is not 16-bit mono")
        n = w.getnframes()
        samples = [v / 32768 for v in struct.unpack("<%dh" % n, w.readframes(n))]
        return n / w.getframerate(), max((abs(v) for v in samples), default=0), samples


def said(b):
    state = b.evaluate("Module.ccall('raduga_web_state', 'string', ['string'], ['/ParentVoice'])")
    expect(state and not state.startswith("error"), "/ParentVoice: %s" % state)
    return json.loads(state)["scripts"]["ParentVoicePage"]


def recording(b, row):
    state = b.evaluate("Module.ccall('raduga_web_state', 'string', ['string'], ['/VoicePage/Rows/%s/Record'])" % row)
    expect(state and not state.startswith("error"), "%s: %s" % (row, state))
    return json.loads(state)["scripts"]["ParentVoiceRow"]["recording"]


def wait_said(b, line, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if said(b)["said"] == line:
            return
        b.pump(0.05)
    raise Failed("%s: the page says %r, not %r" % (what, said(b)["said"], line))


def voice(b, server, shots, report):
    """The voice page's microphone: refused, then asked (the prompt held up), granted, a take stored and heard."""
    origin = server.url.rstrip("/")
    start(b, server.url + "?scene=ParentCorner", "the parent's corner")
    b.pump(0.5)
    open_voice_page(b)
    record = point(b, "/VoicePage/Rows/Row0/Record")
    frames = "Module.radugaPage.frames"
    kept = "Module.FS.analyzePath('/data/parent_voice_beli.wav').exists"

    # Refused (the site's setting says no, so the browser answers at once): the line says where to
    # allow it.
    b.call("Browser.setPermission", permission={"name": "microphone"}, setting="denied", origin=origin)
    b.tap(*record)
    wait_said(b, "Микрофон недоступен. Разрешите его этому сайту в настройках браузера", 5,
              "a refused microphone")
    drawn = b.evaluate(frames)
    b.pump(0.5)
    page = said(b)
    expect(b.evaluate(frames) > drawn and b.evaluate("Module.radugaPage.scene") == "ParentCorner",
           "after the refusal the game stood still")
    expect(not recording(b, "Row0") and not page["switchOn"] and not b.evaluate(kept),
           "a refusal changed more than the line: recording %r, switch %r, file %r"
           % (recording(b, "Row0"), page["switchOn"], b.evaluate(kept)))
    save(shots, "voice_refused.png", b.screenshot())
    report.append("a refused microphone: the page said so, nothing was recorded and the game ran on")

    # Asked: the browser's prompt is up (held here: the permission's promise waits for the test's
    # answer) and the page says what it waits for, running on meanwhile.
    b.call("Browser.resetPermissions")
    b.evaluate("(() => { const md = navigator.mediaDevices, real = md.getUserMedia.bind(md);"
               " window.radugaStreams = []; window.radugaHeld = [];"
               " const kept = c => real(c).then(s => { window.radugaStreams.push(s); return s; });"
               " md.getUserMedia = c => new Promise((ok, no) => window.radugaHeld.push(() => {"
               "   md.getUserMedia = kept; kept(c).then(ok, no); }));"
               " return true; })()")
    b.tap(*record)
    wait_said(b, "Разрешите доступ к микрофону: ответьте на вопрос браузера", 5, "the prompt up")
    drawn = b.evaluate(frames)
    b.pump(1.0)
    expect(b.evaluate(frames) > drawn + 10, "the page froze while the prompt was up")
    save(shots, "voice_asking.png", b.screenshot())
    b.call("Browser.setPermission", permission={"name": "microphone"}, setting="granted", origin=origin)
    b.evaluate("window.radugaHeld.forEach(f => f()), true")
    wait_said(b, "Микрофон готов. Нажмите кнопку записи и назовите цвет", 5, "the permission granted")
    expect(not recording(b, "Row0"), "a take started by itself once the permission came")
    report.append("while the prompt was up the page said what it waited for and ran on; granted, it said ready")

    # A take: tap, the word, tap. Stored trimmed and levelled in the data folder (IndexedDB), and
    # heard back at once.
    saved = b.evaluate("Module.radugaPage.saved")
    b.tap(*record)
    wait_said(b, "Говорите: «белый»", 2, "the take started")
    b.pump(2.0)
    b.tap(*record)
    wait_said(b, "Записано: «белый»", 3, "the take stored")
    b.wait_for("Module.SDL2.audioContext.state === 'running' && Module.ccall('raduga_web_sounding', 'string', [],"
               " []).includes('voice/parent_voice_beli.wav')", 2, "the take heard back")
    b.wait_for("Module.radugaPage.saved > %d" % saved, 5, "the take kept in IndexedDB")
    data = bytes(b.evaluate("Array.from(Module.FS.readFile('/data/parent_voice_beli.wav'))"))
    seconds, peak, samples = read_wav(data)
    tail = max((abs(v) for v in samples[-20:]), default=1)
    expect(0.5 <= seconds <= 3.0 and 0.1 <= peak < 0.99 and tail < 0.02,
           "the stored take: %.2f s, peak %.2f, last samples up to %.3f" % (seconds, peak, tail))
    expect(said(b)["switchOn"], "the first recording did not switch the parent's voice on")
    live = b.evaluate("window.radugaStreams.flatMap(s => s.getTracks()).filter(t => t.readyState !== 'ended').length")
    expect(live == 0, "%r of the microphone's tracks still live after the take" % live)
    save(shots, "voice_recorded.png", b.screenshot())
    report.append("a take through the browser's microphone was stored (%.2f s, peak %.2f), kept in IndexedDB "
                  "and heard back; the microphone was let go after it" % (seconds, peak))

    # A later visit: the recording is still there, and the site's standing grant (the browser's
    # Permissions API) lets the first tap record at once.
    reload(b, "the corner after a reload")
    b.pump(0.5)
    open_voice_page(b)
    row = json.loads(b.evaluate("Module.ccall('raduga_web_state', 'string', ['string'], "
                                "['/VoicePage/Rows/Row0/Record'])"))["scripts"]["ParentVoiceRow"]
    expect(row["hasRecording"], "after a reload white's recording is gone")
    b.tap(*point(b, "/VoicePage/Rows/Row1/Record"))
    wait_said(b, "Говорите: «чёрный»", 2, "a take at the first tap of a later visit")
    b.pump(1.5)
    b.tap(*point(b, "/VoicePage/Rows/Row1/Record"))
    wait_said(b, "Записано: «чёрный»", 3, "the later visit's take")
    # The grant taken back in the site's settings: the next tap asks again and is refused.
    b.call("Browser.setPermission", permission={"name": "microphone"}, setting="denied", origin=origin)
    b.pump(0.3)
    b.tap(*point(b, "/VoicePage/Rows/Row2/Record"))
    wait_said(b, "Микрофон недоступен. Разрешите его этому сайту в настройках браузера", 5,
              "the grant taken back")
    expect(not recording(b, "Row2"), "a take started after the grant was taken back")
    report.append("after a reload the recording was there and the standing grant recorded at the first tap; "
                  "taken back, it was asked again and refused")
    expect(not b.errors, "browser console: " + "; ".join(b.errors[:5]))


def open_voice_page(b):
    for selector in ("/StranicaUspehov/KnopkaNastroiki", "/StranicaNastroek/VoiceButton"):
        b.tap(*point(b, selector))
        b.pump(0.5)


def compare(server, raduga, shots, work, report):
    for name, scene_name, seed, frames, viewports in COMPARED:
        for w, h in viewports:
            # A fresh profile each time: the game's first visit, as the desktop's fresh data folder.
            with devtools.Browser(w, h) as b:
                start(b, server.url + "?scene=%s&seed=%d&still=%d" % (scene_name, seed, frames), name)
                b.pump(0.5)
                web = b.screenshot()
                expect(not b.errors, "browser console: " + "; ".join(b.errors[:5]))
            desk = desktop_picture(raduga, work, scene_name, seed, frames, w, h)
            a = Image.open(io.BytesIO(web)).convert("RGB")
            d = Image.open(io.BytesIO(desk)).convert("RGB")
            expect(a.size == d.size == (w, h), "%s %dx%d: sizes %s (browser) and %s (desktop)" % (name, w, h, a.size, d.size))
            worst = [max(px) for px in nearest_difference(a, d).getdata()]
            off = sum(1 for v in worst if v > PIXEL_TOLERANCE) / len(worst)
            mean = sum(worst) / len(worst)
            tag = "%s_%dx%d" % (name, w, h)
            save(shots, tag + "_browser.png", web)
            save(shots, tag + "_desktop.png", desk)
            report.append("%s at %dx%d: %.2f%% of pixels beyond %d of the desktop's, mean difference %.2f"
                          % (name, w, h, 100 * off, PIXEL_TOLERANCE, mean))
            expect(off <= OFF_SHARE, "%s at %dx%d differs from the desktop in %.2f%% of its pixels (at most %.0f%%)"
                   % (name, w, h, 100 * off, 100 * OFF_SHARE))


def save(folder, name, png):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(png)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("page")
    ap.add_argument("raduga")
    ap.add_argument("--shots")
    # grown-ups: store and voice, in one browser.
    ap.add_argument("--only", choices=["play", "touch", "grown-ups", "store", "voice", "compare"])
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.page, "raduga.wasm")):
        sys.exit("browser_test: %s holds no browser build (run scripts/web.sh)" % a.page)
    work = tempfile.mkdtemp(prefix="raduga-web-test-")
    shots = a.shots or work
    os.makedirs(shots, exist_ok=True)
    failures, report = [], []
    try:
        for check in ("play", "touch", "grown-ups", "compare"):
            parts = [p for p in ("store", "voice") if a.only in (None, "grown-ups", p)]
            if a.only and a.only != check and not (check == "grown-ups" and parts):
                continue
            server = Server(a.page)
            t0 = time.monotonic()
            try:
                if check == "compare":
                    compare(server, a.raduga, shots, work, report)
                elif check == "grown-ups":
                    grown_ups(server, shots, work, report, parts)
                else:
                    globals()[check](server, shots, report)
            except (Failed, devtools.DevToolsError, subprocess.CalledProcessError, OSError) as e:
                failures.append("%s: %s" % (check, e))
            finally:
                server.stop()
            report.append("(%s: %.0f s)" % (check, time.monotonic() - t0))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for line in report:
        print("  " + line)
    for f in failures:
        print("FAILED " + f)
    print("browser test: %s" % ("failed" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
