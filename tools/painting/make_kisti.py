#!/usr/bin/env python3
"""Draws the brush-colouring pictures and lays out the scene "Kisti".

Each picture is a set of regions; every region becomes its own SVG (white fill, thick rounded
outline, tinted to its colour by the game), a pale hint overlay in its paint colour, and an object
with a collider in assets/scenes/Kisti.json. Run from the repository root:
    python3 tools/painting/make_kisti.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "painting")
SCENE = os.path.join(ROOT, "assets", "scenes", "Kisti.json")

PALETTE = json.load(open(os.path.join(ROOT, "assets", "art", "palette.json")))
HEX = {c["name"]: c["hex"] for c in PALETTE["colors"]}
VALUE = {c["name"]: c["value"] for c in PALETTE["colors"]}
VOICE = {c["name"]: c["voice"] for c in PALETTE["colors"]}
INK = PALETTE["outline"]
ORDER_OF_COLOURS = [c["name"] for c in sorted(PALETTE["colors"], key=lambda c: c["value"])]

# The brush row, left to right: the paints the pictures use, in rainbow order.
BRUSHES = ["Krasni", "Oranjevi", "Jelti", "Zeleni", "Goluboy", "Sini", "Fioletovi", "Rozovi", "Korichnevi", "Cherni"]
BRUSH_STEP = 1.55
BRUSH_ROW_Y = -3.75
PICTURES_Y = 1.45
STROKE = 8
MARGIN = 22  # transparent border around each region so that the outline effect has room


def rgba(hexcol):
    h = hexcol.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]


# ---- shapes: an SVG path and the points that bound it (px, y down) ----

class Shape:
    def __init__(self, d, pts):
        self.d = d
        self.pts = pts


def rpoly(pts, r):
    """Polygon with corners rounded by radius r (quadratic joins)."""
    n = len(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        def toward(a, b, dist):
            dx, dy = b[0] - a[0], b[1] - a[1]
            l = math.hypot(dx, dy)
            k = min(dist, l / 2) / l
            return (a[0] + dx * k, a[1] + dy * k)
        a = toward(p1, p0, r)
        b = toward(p1, p2, r)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.1f},{a[1]:.1f}")
        d.append(f"Q{p1[0]:.1f},{p1[1]:.1f} {b[0]:.1f},{b[1]:.1f}")
    return Shape(" ".join(d) + " Z", list(pts))


def rrect(x0, y0, x1, y1, r):
    return rpoly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)


def ellipse(cx, cy, rx, ry, rot=0.0):
    pts = []
    a = math.radians(rot)
    for i in range(72):
        t = 2 * math.pi * i / 72
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return smooth(pts)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def smooth(pts):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    return Shape(d, pts)


def petals(cx, cy, inner, lobe, count):
    pts = []
    for i in range(240):
        t = 2 * math.pi * i / 240
        r = inner + lobe * abs(math.cos(count * t / 2)) ** 0.7
        pts.append((cx + r * math.sin(t), cy - r * math.cos(t)))
    return smooth(pts)


def seaweed(x, y_bottom, y_top, width):
    left, right = [], []
    steps = 40
    for i in range(steps + 1):
        y = y_bottom + (y_top - y_bottom) * i / steps
        k = i / steps
        w = width * (1 - 0.45 * k)
        sx = x + 22 * math.sin((y_bottom - y) / 55.0)
        left.append((sx - w / 2, y))
        right.append((sx + w / 2, y))
    # A rounded top: a half circle from the left edge's end to the right edge's.
    (lx, ly), (rx, _) = left[-1], right[-1]
    cx, r = (lx + rx) / 2, (rx - lx) / 2
    cap = [(cx - r * math.cos(math.pi * k / 8), ly - r * math.sin(math.pi * k / 8)) for k in range(1, 8)]
    return smooth(left + cap + right[::-1])


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def hull(pts):
    pts = sorted(set((round(x, 2), round(y, 2)) for x, y in pts))
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    h = lower[:-1] + upper[:-1]
    # At most eight corners: drop the one whose loss costs the least area.
    while len(h) > 8:
        best, cost = 0, None
        for i in range(len(h)):
            a, b, c = h[i - 1], h[i], h[(i + 1) % len(h)]
            area = abs(cross(a, b, c)) / 2
            if cost is None or area < cost:
                best, cost = i, area
        h.pop(best)
    return h


# ---- SVG files ----

def write(name, w, h, body):
    path = os.path.join(ART, name + ".svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" '
                f'viewBox="0 0 {w:.0f} {h:.0f}">\n{body}</svg>\n')


def line_style(width):
    return (f'fill="none" stroke="{INK}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"')


class Region:
    def __init__(self, name, paint, shape, order, collider="hull", details="", min_collider=0):
        self.name, self.paint, self.shape, self.order = name, paint, shape, order
        self.collider, self.details, self.min_collider = collider, details, min_collider


class Decor:
    def __init__(self, name, body_fn, box, order=40):
        self.name, self.body_fn, self.box, self.order = name, body_fn, box, order


def region_files(pic, reg):
    x0, y0, x1, y1 = bbox(reg.shape.pts)
    x0 -= MARGIN; y0 -= MARGIN; x1 += MARGIN; y1 += MARGIN
    w, h = x1 - x0, y1 - y0
    g = f'<g transform="translate({-x0:.1f},{-y0:.1f})">\n'
    body = (g + f'  <path d="{reg.shape.d}" fill="#FFFFFF" stroke="{INK}" stroke-width="{STROKE}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>\n')
    if reg.details:
        body += "  " + reg.details + "\n"
    body += "</g>\n"
    base = f"{pic}_{reg.name}"
    write(base, w, h, body)
    hint = (g + f'  <path d="{reg.shape.d}" fill="{HEX[reg.paint]}" fill-opacity="0.32" stroke="none"/>\n</g>\n')
    write(base + "_podskazka", w, h, hint)
    return base, (x0 + x1) / 2, (y0 + y1) / 2, w, h


def collider_for(reg, cx, cy, w, h):
    x0, y0, x1, y1 = bbox(reg.shape.pts)
    if reg.collider == "box":
        bw = max(x1 - x0, reg.min_collider) / 100
        bh = max(y1 - y0, reg.min_collider) / 100
        return {"type": "BoxShape", "size": [round(bw, 3), round(bh, 3)]}
    if reg.collider == "circle":
        r = max(max(x1 - x0, y1 - y0) / 2, reg.min_collider / 2) / 100
        return {"type": "CircleShape", "radius": round(r, 3)}
    pts = hull(reg.shape.pts)
    # Counter-clockwise in world axes (y up) around the sprite's centre.
    local = [(round((x - cx) / 100, 3), round(-(y - cy) / 100, 3)) for x, y in pts]
    area = sum(local[i - 1][0] * local[i][1] - local[i][0] * local[i - 1][1] for i in range(len(local)))
    if area < 0:
        local.reverse()
    return {"type": "PolygonShape", "points": [list(p) for p in local]}


def region_object(pic, reg, dy):
    base, cx, cy, w, h = region_files(pic, reg)
    return {
        "name": reg.name,
        "pos": [round(cx / 100, 3), round(-(cy + dy) / 100, 3)],
        "components": [
            {"type": "SpriteView", "sprite": f"art:painting/{base}", "drawOrder": reg.order},
            {"type": "Outline", "color": HEX[reg.paint], "width": 0.09},
            collider_for(reg, cx, cy, w, h),
            {"type": "RaskrasMenya", "kistColor": reg.paint, "moyCvet": rgba(HEX[reg.paint])},
        ],
        "children": [
            {"name": "Podskazka", "components": [
                {"type": "SpriteView", "sprite": f"art:painting/{base}_podskazka", "drawOrder": reg.order + 1}]}
        ],
    }


def decor_object(pic, dec, dy):
    x0, y0, x1, y1 = dec.box
    w, h = x1 - x0, y1 - y0
    body = f'<g transform="translate({-x0:.1f},{-y0:.1f})">\n{dec.body_fn()}\n</g>\n'
    base = f"{pic}_{dec.name}"
    write(base, w, h, body)
    return {"name": dec.name, "pos": [round((x0 + x1) / 200, 3), round(-((y0 + y1) / 2 + dy) / 100, 3)],
            "components": [{"type": "SpriteView", "sprite": f"art:painting/{base}", "drawOrder": dec.order}]}


def eye(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
            f'<circle cx="{x + r * 0.2:.1f}" cy="{y + r * 0.1:.1f}" r="{r * 0.5:.1f}" fill="{INK}"/>'
            f'<circle cx="{x + r * 0.35:.1f}" cy="{y - r * 0.15:.1f}" r="{r * 0.18:.1f}" fill="#FFFFFF"/>')


# ---- the pictures (px around the picture's centre, y down) ----

def dom():
    regions = [
        Region("trava", "Zeleni", rrect(-470, 205, 470, 300, 40), 10, "box"),
        Region("truba", "Oranjevi", rrect(118, -255, 202, -95, 12), 11, "box", min_collider=150),
        Region("stena", "Jelti", rrect(-250, -40, 250, 240, 16), 12, "box"),
        Region("krisha", "Krasni", rpoly([(-325, -5), (325, -5), (0, -292)], 34), 14),
        Region("dver", "Korichnevi", rpoly([(-190, 240), (-190, 110), (-175, 75), (-130, 60), (-85, 75),
                                            (-70, 110), (-70, 240)], 10), 16, "box",
               details=f'<circle cx="-96" cy="165" r="10" fill="{INK}"/>'),
        Region("okno", "Goluboy", rrect(20, 40, 195, 175, 16), 16, "box",
               details=f'<path d="M107.5,40 V175 M20,107.5 H195" {line_style(7)}/>'),
    ]
    return regions, [], 0


def cvetok():
    face = lambda: (eye(-24, -160, 13) + eye(24, -160, 13) +
                    f'<path d="M-22,-128 Q0,-108 22,-128" {line_style(6)}/>'
                    f'<circle cx="-40" cy="-130" r="9" fill="#F48FB1" opacity="0.7"/>'
                    f'<circle cx="40" cy="-130" r="9" fill="#F48FB1" opacity="0.7"/>')
    regions = [
        Region("stebel", "Zeleni", rrect(-16, -100, 16, 175, 14), 10, "box", min_collider=80),
        Region("list_levy", "Zeleni", ellipse(-100, 70, 88, 38, -28), 12),
        Region("list_pravy", "Zeleni", ellipse(100, 20, 88, 38, 28), 12),
        Region("gorshok", "Oranjevi", rpoly([(-155, 150), (155, 150), (118, 300), (-118, 300)], 22), 14,
               details=f'<path d="M-146,188 H146" {line_style(6)}/>'),
        Region("lepestki", "Rozovi", petals(0, -150, 92, 60, 5), 16, "circle"),
        Region("serdcevina", "Jelti", circle(0, -150, 64), 18, "circle", min_collider=150),
    ]
    decor = [Decor("lico", face, (-50, -185, 50, -105))]
    return regions, decor, 0


def mashina():
    dy = -30
    regions = [
        Region("kuzov", "Sini", rpoly([(-360, 130), (-360, 10), (-220, -10), (-150, -150), (140, -150),
                                       (230, -10), (360, 10), (360, 130)], 32), 10,
               details=f'<path d="M0,-10 V105 M25,20 H60" {line_style(6)}/>'),
        Region("okno_zadnee", "Goluboy", rpoly([(-192, -22), (-135, -125), (-22, -125), (-22, -22)], 14), 12),
        Region("okno_perednee", "Goluboy", rpoly([(22, -22), (22, -125), (125, -125), (192, -22)], 14), 12),
        Region("fara", "Jelti", circle(322, 48, 34), 12, "circle", min_collider=140),
        Region("koleso_levoe", "Cherni", circle(-200, 140, 86), 14, "circle"),
        Region("koleso_pravoe", "Cherni", circle(200, 140, 86), 14, "circle"),
    ]
    hub = lambda: f'<circle cx="0" cy="0" r="30" fill="#CFD8DC" stroke="{INK}" stroke-width="6"/>'
    decor = [Decor("kolpak_levy", lambda: hub().replace('cx="0"', 'cx="-200"').replace('cy="0"', 'cy="140"'),
                   (-240, 100, -160, 180)),
             Decor("kolpak_pravy", lambda: hub().replace('cx="0"', 'cx="200"').replace('cy="0"', 'cy="140"'),
                   (160, 100, 240, 180))]
    return regions, decor, dy


def ribka():
    face = lambda: (eye(-150, -30, 30) +
                    f'<path d="M-235,40 Q-210,62 -185,44" {line_style(6)}/>'
                    f'<circle cx="-120" cy="30" r="14" fill="#F48FB1" opacity="0.7"/>')
    regions = [
        Region("vodorosl", "Zeleni", seaweed(-420, 300, -110, 64), 8, "box", min_collider=110),
        Region("hvost", "Fioletovi", rpoly([(165, 0), (352, -145), (352, 145)], 34), 10),
        Region("plavnik", "Fioletovi", rpoly([(-130, -118), (90, -132), (-70, -245)], 26), 10),
        Region("telo", "Oranjevi", ellipse(-20, 0, 245, 152), 12,
               details=f'<path d="M-75,-75 Q-40,0 -75,75" {line_style(6)}/>'),
        Region("puzir_maly", "Goluboy", circle(190, -235, 40), 14, "circle", min_collider=140),
        Region("puzir_bolshoy", "Goluboy", circle(345, -240, 52), 14, "circle", min_collider=150),
    ]
    decor = [Decor("lico", face, (-245, -65, -100, 65))]
    return regions, decor, 0


PICTURES = [("Dom", "dom", dom), ("Cvetok", "cvetok", cvetok), ("Mashina", "mashina", mashina),
            ("Ribka", "ribka", ribka)]


# ---- everything else on screen ----

def other_art():
    write("list", 1060, 660, f'<rect x="6" y="6" width="1048" height="648" rx="46" fill="#FFFDF8" '
          f'stroke="#E2D2B4" stroke-width="10"/>\n')
    # 24.4 x 12.4 units around the 16 x 10 layout: wider than 21:9 and taller than 4:3 show, so the
    # wall and the brush tray run past every screen's edges.
    with open(os.path.join(ART, "fon.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="2440" height="1240" viewBox="-420 -120 2440 1240">\n'
                '<rect x="-420" y="-120" width="2440" height="1240" fill="#FFF8E7"/>\n'
                '<circle cx="90" cy="120" r="150" fill="#FFE9B8" opacity="0.6"/>\n'
                '<circle cx="1540" cy="260" r="120" fill="#E3F4FC" opacity="0.8"/>\n'
                f'<rect x="-460" y="770" width="2520" height="400" rx="40" fill="#E9C99B" stroke="{INK}" stroke-width="8"/>\n'
                '<rect x="-460" y="800" width="2520" height="18" fill="#D9B27C"/>\n</svg>\n')
    for name in BRUSHES:
        tip = HEX[name]
        write(f"kist_{VOICE[name]}", 150, 240,
              f'<rect x="56" y="112" width="38" height="120" rx="18" fill="#C98A4B" stroke="{INK}" stroke-width="6"/>\n'
              f'<rect x="47" y="86" width="56" height="36" rx="8" fill="#CFD8DC" stroke="{INK}" stroke-width="6"/>\n'
              f'<path d="M49,90 C42,56 58,28 75,8 C92,28 108,56 101,90 Z" fill="{tip}" stroke="{INK}" '
              f'stroke-width="6" stroke-linejoin="round"/>\n'
              f'<path d="M66,70 C64,52 70,38 76,30" {line_style(4)} opacity="0.45"/>\n')
    arrow = (f'<circle cx="85" cy="85" r="76" fill="#FFD600" stroke="{INK}" stroke-width="8"/>\n'
             f'<path d="M52,85 H116 M88,55 L118,85 L88,115" {line_style(16)}/>\n')
    write("strelka_vpered", 170, 170, arrow)
    write("strelka_nazad", 170, 170, f'<g transform="translate(170,0) scale(-1,1)">\n{arrow}</g>\n')
    write("obnovit", 160, 160,
          f'<circle cx="80" cy="80" r="72" fill="#4FC3F7" stroke="{INK}" stroke-width="8"/>\n'
          f'<path d="M112,62 A38,38 0 1 0 116,96" {line_style(13)}/>\n'
          f'<path d="M100,40 L116,64 L88,70" {line_style(13)}/>\n')
    pts = []
    for i in range(10):
        r = 28 if i % 2 == 0 else 12
        t = math.pi * i / 5
        pts.append((32 + r * math.sin(t), 32 - r * math.cos(t)))
    write("zvezdochka", 64, 64, f'<path d="{rpoly(pts, 3).d}" fill="#FFFFFF"/>\n')


def scene():
    pictures, kartinki = [], []
    for i, (obj_name, art, fn) in enumerate(PICTURES):
        regions, decor, dy = fn()
        children = [{"name": "List", "components": [
            {"type": "SpriteView", "sprite": "art:painting/list", "drawOrder": 2}]}]
        children += [region_object(art, r, dy) for r in regions]
        children += [decor_object(art, d, dy) for d in decor]
        pictures.append({"name": obj_name, "active": i == 0, "pos": [0, 0, 0],
                         "components": [{"type": "Animator", "controller": "anim:painting/kartinka"}],
                         "children": children})
        kartinki.append({"kolichestvoObektov": len(regions), "kartinka": f"/Kartinki/{obj_name}"})

    kisti = [None] * 12
    brush_objs = []
    for j, name in enumerate(BRUSHES):
        x = (j - (len(BRUSHES) - 1) / 2) * BRUSH_STEP
        obj = f"Kist_{name}"
        kisti[VALUE[name]] = f"/Kisti/{obj}"
        brush_objs.append({"name": obj, "pos": [round(x, 3), 0, 0], "components": [
            {"type": "SpriteView", "sprite": f"art:painting/kist_{VOICE[name]}", "drawOrder": 20},
            {"type": "BoxShape", "size": [1.5, 2.4], "isZone": True},
            {"type": "Button", "whenTapped": [{"target": "/KistiController", "method": "NajaliKist", "arg": VALUE[name]}]}]})

    def button(name, sprite, pos, radius, method, extra=()):
        return {"name": name, "pos": pos, "components": [
            {"type": "SpriteView", "sprite": f"art:painting/{sprite}", "drawOrder": 30},
            {"type": "CircleShape", "radius": radius, "isZone": True},
            {"type": "Button", "whenTapped": [{"target": "/KistiController", "method": method}]}, *extra]}

    objects = [
        {"name": "Main Camera", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFF8E7"},
            # The whole 16 x 10 layout in view on every shape: half-height 5 from 16:10 to 21:9, 6 at 4:3.
            {"type": "CameraScale", "k": 3.75, "min": 5, "max": 6}]},
        {"name": "Fon", "components": [{"type": "SpriteView", "sprite": "art:painting/fon", "drawOrder": -10}]},
        # What to do, said as the scene opens and again after quiet (a brush tap stops it).
        {"name": "Informacia", "components": [
            {"type": "TaskReminder", "voices": ["/Informacia", "/KistiController"], "task": "/Informacia"},
            {"type": "SoundPlayer", "clip": "audio:voice/painting/kisti_info", "playOnWake": True}]},
        {"name": "KistiController", "components": [
            {"type": "SoundPlayer"},
            {"type": "KistiController",
             "aplodismenti": "audio:sfx/applause",
             "raskrashen": "audio:sfx/brush",
             "massivKlipovCvetov": [f"audio:voice/{VOICE[n]}" for n in ORDER_OF_COLOURS],
             "massivKistey": kisti,
             "massivKartinok": kartinki,
             "psSalyut": "/Salyut",
             "informaciaAus": "/Informacia"}]},
        {"name": "Kartinki", "pos": [0, PICTURES_Y, 0], "children": pictures},
        {"name": "Kisti", "pos": [0, BRUSH_ROW_Y, 0], "children": brush_objs},
        button("Strelka_Nazad", "strelka_nazad", [-6.85, PICTURES_Y], 0.85, "BackButtonClick"),
        button("Strelka_Vpered", "strelka_vpered", [6.85, PICTURES_Y], 0.85, "NextButtonClick"),
        button("Obnovit", "obnovit", [6.9, 3.9], 0.8, "ObnovitClick", extra=[
            # the corner button keeps to the screen's right edge
            {"type": "ScreenRelativePosition", "screenEdge": "RIGHT", "xOffset": -1.1, "yOffset": 3.9,
             "localPosition": False, "useSafeArea": True}]),
        {"name": "Salyut", "pos": [0, 2.2, 0], "components": [
            {"type": "Sparks", "startColor": HEX["Jelti"], "lifetime": 1.6, "launchSpeed": 7.5,
             "dotSize": 0.55, "gravity": 3.5, "burst": 120, "duration": 0.5, "looping": False,
             "sprite": "art:painting/zvezdochka", "drawOrder": 100}]},
        {"template": "HomeButton", "name": "HomeButton"},
        # Fades in with the colour of the painting menu's button that opened it.
        {"template": "Fading", "name": "Fading", "components": [{"type": "Fading", "etoGlavnaya": True}]},
        {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "MenuRaskraska"}]},
    ]
    with open(SCENE, "w") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(ART, exist_ok=True)
    other_art()
    scene()
