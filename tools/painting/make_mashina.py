#!/usr/bin/env python3
"""Draws the car-painting scene "Mashina": a car whose outline is one coloured line that the game
redraws point by point, the car's body, windows and wheels under it, and a road to stand on.
Run from the repository root:
    python3 tools/painting/make_mashina.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_kisti as k  # noqa: E402  palette and shape helpers shared with brush colouring

ROOT = k.ROOT
ART = os.path.join(ROOT, "assets", "art", "painting", "mashina")
ART_NAME = "art:painting/mashina/"
SCENE = os.path.join(ROOT, "assets", "scenes", "Mashina.json")
HEX, INK = k.HEX, k.INK

CAR_POS = [0, -0.55]
WHEEL_R = 0.72
WHEELS = [(-2.3, -1.0), (2.3, -1.0)]
LINE_WIDTH = 0.24
# The paints in order; the scene draws the car in the first.
COLOURS = ["Krasni", "Oranjevi", "Jelti", "Zeleni", "Goluboy", "Sini", "Fioletovi", "Rozovi"]


def arc(cx, cy, r, a0, a1, steps):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def outline():
    """The car's outline in world units around the car (y up), as the pen traces it: from the back
    along the bottom, over both wheels, up the bumper, over the bonnet, windscreen and roof, and down
    the back to where it began."""
    (rx, ry), (fx, fy) = WHEELS
    arch = WHEEL_R + 0.22
    pts = [(-3.9, -1.0)]
    pts += arc(rx, ry, arch, 180, 0, 6)
    pts += [(0, -1.0)]
    pts += arc(fx, fy, arch, 180, 0, 6)
    pts += [(3.75, -1.0), (4.0, -0.8), (4.08, -0.4), (4.0, -0.05), (3.75, 0.15), (3.1, 0.28), (2.3, 0.36),
            (1.95, 0.55), (1.55, 1.05), (1.15, 1.55), (0.8, 1.78), (0.2, 1.86), (-0.5, 1.86), (-1.15, 1.8),
            (-1.5, 1.6), (-1.85, 1.15), (-2.2, 0.62), (-2.9, 0.52), (-3.55, 0.45), (-3.9, 0.3), (-4.05, 0.0),
            (-4.08, -0.45), (-4.02, -0.85), (-3.9, -1.0),
            # a little past the start, so the pen's two ends overlap instead of leaving a notch
            (-3.55, -1.0)]
    return [(round(x, 3), round(y, 3)) for x, y in pts]


def write(name, w, h, body):
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" '
                f'viewBox="0 0 {w:.0f} {h:.0f}">\n{body}</svg>\n')


def px(pts, x0, y1):
    """World points (y up) to px in a box whose top-left corner is (x0, y1) in world units."""
    return [((x - x0) * 100, (y1 - y) * 100) for x, y in pts]


def car_art(pts):
    # The body: filled white under the line, with a dark edge a little wider than the line, so the
    # paint reads on the white and the sky, and the pen has its path to follow while it redraws.
    x0, y1 = -4.3, 2.1
    w, h = 860, 340
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in px(pts, x0, y1)) + " Z"
    edge = LINE_WIDTH * 100 + 12
    write("kuzov", w, h, f'<path d="{d}" fill="#FFFFFF" stroke="{INK}" stroke-width="{edge:.0f}" '
                         f'stroke-linejoin="round" stroke-linecap="round"/>\n'
                         f'<path d="M410,130 V270" {k.line_style(5)} opacity="0.35"/>\n'
                         f'<path d="M445,165 H490" {k.line_style(6)} opacity="0.5"/>\n')
    # Windows with a friendly face on the windscreen; a headlight at the front.
    back = [(-1.7, 0.62), (-1.35, 1.45), (-0.2, 1.6), (-0.2, 0.62)]
    front = [(0.05, 0.62), (0.05, 1.6), (0.75, 1.58), (1.55, 0.62)]
    body = ""
    for shape in (back, front):
        s = k.rpoly(px(shape, x0, y1), 16)
        body += f'<path d="{s.d}" fill="#CFEFFF" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
    ex, ey = (0.35 - x0) * 100, (y1 - 1.02) * 100
    body += k.eye(ex, ey, 15) + k.eye(ex + 42, ey, 15)
    body += f'<path d="M{ex - 6},{ey + 30} Q{ex + 21},{ey + 48} {ex + 48},{ey + 30}" {k.line_style(5)}/>\n'
    hx, hy = (3.7 - x0) * 100, (y1 + 0.32) * 100
    body += f'<ellipse cx="{hx}" cy="{hy}" rx="20" ry="16" fill="{HEX["Jelti"]}" stroke="{INK}" stroke-width="5"/>\n'
    write("okna", w, h, body)
    r = WHEEL_R * 100
    write("koleso", 2 * r + 12, 2 * r + 12,
          f'<circle cx="{r + 6}" cy="{r + 6}" r="{r}" fill="#424242" stroke="{INK}" stroke-width="8"/>\n'
          f'<circle cx="{r + 6}" cy="{r + 6}" r="{r * 0.45:.0f}" fill="#CFD8DC" stroke="{INK}" stroke-width="6"/>\n'
          f'<circle cx="{r + 6}" cy="{r + 6}" r="{r * 0.12:.0f}" fill="{INK}"/>\n')
    return (x0 + w / 200, y1 - h / 200)


def fon_art():
    # 26 x 13 units around the 16 x 10 layout: past the widest (21:9) and the tallest (4:3) view.
    # px rows: y_px = (6.5 - y) * 100; the road's edge sits just under the wheels.
    w, h = 2600, 1300
    clouds = ""
    for cx, cy, sc in [(420, 330, 1.0), (1150, 260, 0.8), (1900, 340, 1.1), (2350, 250, 0.7), (150, 470, 0.6),
                       (800, 120, 0.7), (1650, 90, 0.6)]:
        clouds += (f'<g transform="translate({cx},{cy}) scale({sc})">'
                   f'<ellipse cx="0" cy="0" rx="110" ry="50" fill="#FFFFFF"/>'
                   f'<circle cx="-40" cy="-30" r="50" fill="#FFFFFF"/><circle cx="35" cy="-38" r="60" fill="#FFFFFF"/></g>\n')
    body = (f'<rect width="{w}" height="{h}" fill="#DFF4FF"/>\n' + clouds +
            f'<path d="M0,760 Q420,640 900,730 T1800,720 T2600,740 V{h} H0 Z" fill="#B9E4A0"/>\n'
            f'<rect x="0" y="880" width="{w}" height="{h - 880}" fill="#B0A8A0"/>\n'
            f'<rect x="0" y="880" width="{w}" height="16" fill="#958C84"/>\n')
    for x in range(60, w, 260):
        body += f'<rect x="{x}" y="1010" width="140" height="18" rx="9" fill="#FFFFFF" opacity="0.85"/>\n'
    write("fon", w, h, body)


def scene():
    pts = outline()
    assert len(pts) >= 30
    centre = car_art(pts)
    first = k.rgba(HEX[COLOURS[0]])
    wheels = [{"name": f"Koleso{i}", "pos": [x, y, 0], "components": [
        {"type": "SpriteView", "sprite": ART_NAME + "koleso", "drawOrder": 12}]}
        for i, (x, y) in enumerate(WHEELS)]
    car = {"name": "Mashina", "pos": CAR_POS, "components": [
        {"type": "Polyline", "positions": [[x, y, 0] for x, y in pts], "pointCount": len(pts),
         "startColor": first, "endColor": first, "startWidth": LINE_WIDTH, "endWidth": LINE_WIDTH,
         "worldPoints": False},
        {"type": "SoundPlayer", "clip": "audio:sfx/marker"},
        {"type": "BoxShape", "size": [8.4, 3.9], "isZone": True},
        {"type": "KrasimMashinu", "massivCvetov": [k.rgba(HEX[c]) for c in COLOURS]},
        {"type": "TouchBindings", "whenTapped": [{"target": "/Mashina", "method": "NajaliMashinku"}]}],
        "children": [
            {"name": "Kuzov", "pos": [centre[0], centre[1], 0], "components": [
                {"type": "SpriteView", "sprite": ART_NAME + "kuzov", "drawOrder": 10}]},
            {"name": "Okna", "pos": [centre[0], centre[1], 0], "components": [
                {"type": "SpriteView", "sprite": ART_NAME + "okna", "drawOrder": 11}]},
        ] + wheels}
    objects = [
        {"name": "Main Camera", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#DFF4FF"},
            # The whole 16 x 10 layout in view on every shape: half-height 5 from 16:10 to 21:9, 6 at 4:3.
            {"type": "CameraScale", "k": 3.75, "min": 5, "max": 6}]},
        {"name": "Fon", "components": [{"type": "SpriteView", "sprite": ART_NAME + "fon", "drawOrder": -10}]},
        # What to do, said as the scene opens and again after quiet.
        {"name": "Podskazka", "components": [
            {"type": "TaskReminder", "voices": ["/Podskazka"], "task": "/Podskazka"},
            {"type": "SoundPlayer", "clip": "audio:voice/painting/mashina_info", "playOnWake": True}]},
        car,
        {"template": "HomeButton", "name": "HomeButton"},
        {"template": "Fading", "name": "Fading", "components": [{"type": "Fading", "etoGlavnaya": True}]},
        {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "MenuRaskraska"}]},
    ]
    with open(SCENE, "w") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(ART, exist_ok=True)
    fon_art()
    scene()
