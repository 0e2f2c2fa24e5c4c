#!/usr/bin/env python3
"""Draws the colour-mixing pictures and lays out the scene "Smeshivanie".

Every region of a picture needs two paints: it is drawn white with a thick outline, tinted by the
game, and outlined in the colour the two paints make, so a child sees what to aim for. Each picture
brings its own paints (the brush column) and a formula card ("red + yellow = orange") below it.
Run from the repository root:
    python3 tools/painting/make_smeshivanie.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_kisti as k  # noqa: E402  shapes, colliders and the palette shared with brush colouring

ROOT = k.ROOT
ART = os.path.join(ROOT, "assets", "art", "painting", "smeshivanie")
ART_NAME = "art:painting/smeshivanie/"
SCENE = os.path.join(ROOT, "assets", "scenes", "Smeshivanie.json")
HEX, VOICE, INK = k.HEX, k.VOICE, k.INK
WHITE_INK = k.PALETTE["whiteOutline"]

START = "#ECE6DC"      # an unpainted region: paper a shade darker than the sheet
PICTURES_POS = [0.8, 1.45]
PICTURES_SCALE = 1.1
FORMULAS_POS = [0.8, -3.4]
COLUMN_POS = [-6.35, -0.85]  # the top brush's tip keeps 0.4 clear of the back arrow, 0.45 of the view's edge
SLOTS = 5
BRUSH_COLLIDER = [2.4, 1.5]  # local; the column scales it with the brushes


def mix_voice(colour):
    return f"audio:voice/painting/mix_{VOICE[colour]}"


def tint(paint):
    """The region after one paint: that paint, a little lighter, so the mix still reads as to come."""
    if paint == "Beli":
        return k.rgba("#FFFFFF")
    r, g, b, _ = k.rgba(HEX[paint])
    lift = 0.1 if paint == "Cherni" else 0.18
    return [round(c + (1 - c) * lift, 4) for c in (r, g, b)] + [1.0]


class Mix:
    def __init__(self, name, paint1, paint2, shape, order, collider="hull", details="", min_collider=0):
        self.name, self.paint1, self.paint2 = name, paint1, paint2
        self.result = MIXES[(paint1, paint2)]
        self.shape, self.order = shape, order
        self.collider, self.details, self.min_collider = collider, details, min_collider


# The mixing chart of the scene: which two paints make which named colour.
MIXES = {
    ("Krasni", "Jelti"): "Oranjevi",
    ("Sini", "Jelti"): "Zeleni",
    ("Krasni", "Sini"): "Fioletovi",
    ("Krasni", "Beli"): "Rozovi",
    ("Sini", "Beli"): "Goluboy",
    ("Cherni", "Beli"): "Seri",
}


def write(name, w, h, body):
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" '
                f'viewBox="0 0 {w:.0f} {h:.0f}">\n{body}</svg>\n')


def region_object(pic, reg, dy):
    x0, y0, x1, y1 = k.bbox(reg.shape.pts)
    x0 -= k.MARGIN; y0 -= k.MARGIN; x1 += k.MARGIN; y1 += k.MARGIN
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    body = (f'<g transform="translate({-x0:.1f},{-y0:.1f})">\n'
            f'  <path d="{reg.shape.d}" fill="#FFFFFF" stroke="{INK}" stroke-width="{k.STROKE}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>\n')
    if reg.details:
        body += "  " + reg.details + "\n"
    body += "</g>\n"
    base = f"{pic}_{reg.name}"
    write(base, w, h, body)
    return {
        "name": reg.name,
        "pos": [round(cx / 100, 3), round(-(cy + dy) / 100, 3)],
        "components": [
            {"type": "SpriteView", "sprite": ART_NAME + base, "color": START, "drawOrder": reg.order},
            {"type": "Outline", "color": HEX[reg.result], "width": 0.1},
            k.collider_for(reg, cx, cy, w, h),
            {"type": "RaskrasMenyaColormix", "kistColor1": reg.paint1, "kistColor2": reg.paint2,
             "kistMyColor": reg.result, "cvet1": tint(reg.paint1), "cvet2": tint(reg.paint2),
             "moyCvet": k.rgba(HEX[reg.result])},
        ],
    }


def decor_object(pic, dec, dy):
    x0, y0, x1, y1 = dec.box
    body = f'<g transform="translate({-x0:.1f},{-y0:.1f})">\n{dec.body_fn()}\n</g>\n'
    base = f"{pic}_{dec.name}"
    write(base, x1 - x0, y1 - y0, body)
    return {"name": dec.name, "pos": [round((x0 + x1) / 200, 3), round(-((y0 + y1) / 2 + dy) / 100, 3)],
            "components": [{"type": "SpriteView", "sprite": ART_NAME + base, "drawOrder": dec.order}]}


def smile(x, y, w):
    return f'<path d="M{x - w},{y} Q{x},{y + w * 0.9} {x + w},{y}" {k.line_style(6)}/>'


def cheek(x, y, r=11):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{HEX["Rozovi"]}" opacity="0.75"/>'


# ---- the pictures (px around the picture's centre, y down); paints top to bottom of the column ----

def grass(y_top=172, y_bottom=245, half=305):
    """A strip of grass with a row of blunt blades along its top."""
    pts = [(-half, y_bottom), (half, y_bottom)]
    n = 14
    for i in range(n + 1):
        x = half - 2 * half * i / n
        pts.append((x, y_top - (34 if i % 2 else 0)))
    return k.rpoly(pts, 12)


def tykva():
    face = lambda: (k.eye(-34, 10, 17) + k.eye(34, 10, 17) + smile(0, 62, 34) + cheek(-62, 52) + cheek(62, 52))
    rib = k.line_style(5)
    regions = [
        Mix("bok_levy", "Krasni", "Jelti", k.ellipse(-118, 45, 122, 150), 10,
            details=f'<path d="M-170,-30 Q-190,45 -170,120" {rib}/>'),
        Mix("bok_pravy", "Krasni", "Jelti", k.ellipse(118, 45, 122, 150), 10,
            details=f'<path d="M170,-30 Q190,45 170,120" {rib}/>'),
        Mix("seredina", "Krasni", "Jelti", k.ellipse(0, 45, 100, 168), 12),
        Mix("hvostik", "Sini", "Jelti", k.rpoly([(-26, -112), (24, -112), (36, -195), (-8, -212)], 10), 8, "box",
            min_collider=150),
        Mix("listik", "Sini", "Jelti", k.ellipse(100, -168, 78, 36, -18), 9,
            details=f'<path d="M40,-150 Q100,-165 160,-188" {k.line_style(4)}/>'),
    ]
    decor = [k.Decor("lico", face, (-60, -15, 60, 90), 20)]
    return ["Krasni", "Jelti", "Sini"], regions, decor, 10


def porosenok():
    face = lambda: (k.eye(-190, -45, 16) + k.eye(-112, -45, 16) +
                    f'<ellipse cx="-150" cy="8" rx="42" ry="30" fill="none" stroke="{INK}" stroke-width="6"/>'
                    f'<ellipse cx="-164" cy="8" rx="7" ry="10" fill="{INK}"/>'
                    f'<ellipse cx="-136" cy="8" rx="7" ry="10" fill="{INK}"/>'
                    + smile(-150, 52, 22) + cheek(-214, 20) + cheek(-86, 20))
    tail = lambda: f'<path d="M236,40 C276,6 306,52 278,68 C252,82 246,40 290,24" {k.line_style(8)}/>'
    regions = [
        Mix("golova", "Krasni", "Beli", k.circle(-150, -10, 108), 10, "circle"),
        Mix("telo", "Krasni", "Beli", k.ellipse(55, 60, 190, 122), 8),
        Mix("uho_levoe", "Krasni", "Beli", k.rpoly([(-250, -85), (-232, -192), (-172, -118)], 18), 9),
        Mix("uho_pravoe", "Krasni", "Beli", k.rpoly([(-128, -118), (-68, -192), (-50, -85)], 18), 9),
        Mix("trava", "Sini", "Jelti", grass(), 14, "box"),
    ]
    decor = [k.Decor("lico", face, (-240, -75, -60, 90), 20), k.Decor("hvostik", tail, (226, 0, 316, 84), 20)]
    return ["Krasni", "Beli", "Sini", "Jelti"], regions, decor, 0


def shariki():
    strings = lambda: (f'<path d="M-170,44 Q-120,140 -8,218 M0,4 Q20,120 0,218 M170,44 Q120,140 8,218" '
                       f'{k.line_style(5)}/>'
                       f'<path d="M-30,205 L0,222 L30,205 L30,238 L0,222 L-30,238 Z" fill="{INK}" '
                       f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    shine = lambda x, y: f'<ellipse cx="{x}" cy="{y}" rx="16" ry="28" fill="#FFFFFF" opacity="0.7" transform="rotate(20 {x} {y})"/>'
    knot = lambda x, y: f'<path d="M{x - 14},{y + 22} L{x},{y} L{x + 14},{y + 22} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    regions = [
        Mix("shar_levy", "Krasni", "Sini", k.ellipse(-170, -70, 98, 118), 10,
            details=shine(-210, -120) + knot(-170, 40)),
        Mix("shar_sredni", "Sini", "Beli", k.ellipse(0, -110, 98, 118), 12,
            details=shine(-40, -160) + knot(0, 0)),
        Mix("shar_pravy", "Krasni", "Beli", k.ellipse(170, -70, 98, 118), 10,
            details=shine(130, -120) + knot(170, 40)),
    ]
    decor = [k.Decor("nitki", strings, (-180, 0, 180, 245), 6)]
    return ["Krasni", "Sini", "Beli"], regions, decor, 0


def slonik():
    face = lambda: k.eye(-150, -60, 17) + cheek(-168, -12, 12)
    sun_face = lambda: k.eye(208, -182, 10) + k.eye(240, -182, 10) + smile(224, -160, 14)
    regions = [
        Mix("telo", "Cherni", "Beli", k.ellipse(70, 55, 175, 118), 8),
        Mix("hobot", "Cherni", "Beli", k.rpoly([(-232, -20), (-188, 0), (-210, 118), (-252, 152), (-285, 128),
                                                 (-252, 104)], 22), 9),
        Mix("golova", "Cherni", "Beli", k.circle(-140, -40, 100), 10, "circle"),
        Mix("uho", "Cherni", "Beli", k.ellipse(-60, -30, 66, 92), 11),
        Mix("solnce", "Krasni", "Jelti", k.circle(224, -172, 62), 6, "circle", min_collider=150),
        Mix("trava", "Sini", "Jelti", grass(), 14, "box"),
    ]
    decor = [k.Decor("lico", face, (-172, -82, -100, 0), 20), k.Decor("lico_solnca", sun_face, (192, -196, 256, -140), 20)]
    return ["Cherni", "Beli", "Krasni", "Jelti", "Sini"], regions, decor, 0


PICTURES = [("Tykva", "tykva", tykva), ("Porosenok", "porosenok", porosenok), ("Shariki", "shariki", shariki),
            ("Slonik", "slonik", slonik)]


# ---- formula cards, brushes, background ----

def splat(cx, cy, r, colour):
    ink = WHITE_INK if colour == "Beli" else INK
    s = k.petals(cx, cy, r * 0.82, r * 0.22, 7)
    return (f'<path d="{s.d}" fill="{HEX[colour]}" stroke="{ink}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="{cx - r * 0.3:.1f}" cy="{cy - r * 0.32:.1f}" rx="{r * 0.2:.1f}" ry="{r * 0.13:.1f}" '
            f'fill="#FFFFFF" opacity="0.55" transform="rotate(-30 {cx - r * 0.3:.1f} {cy - r * 0.32:.1f})"/>')


def plus(cx, cy):
    return f'<path d="M{cx - 20},{cy} H{cx + 20} M{cx},{cy - 20} V{cy + 20}" {k.line_style(11)}/>'


def equals(cx, cy):
    return f'<path d="M{cx - 20},{cy - 10} H{cx + 20} M{cx - 20},{cy + 10} H{cx + 20}" {k.line_style(11)}/>'


LINE_H = 84


def formula_art(art, mixes):
    """One line per mix of the picture: paint + paint = colour."""
    w, h = 520, LINE_H * len(mixes) + 34
    body = (f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="34" fill="#FFFDF8" '
            f'stroke="#E2D2B4" stroke-width="8"/>\n')
    for i, (p1, p2, res) in enumerate(mixes):
        y = 17 + LINE_H * i + LINE_H / 2
        body += (splat(75, y, 36, p1) + plus(160, y) + splat(245, y, 36, p2) + equals(330, y) +
                 splat(430, y, 42, res) + "\n")
    write(f"formula_{art}", w, h, body)


def brush_art(colour):
    """A brush lying down, tip to the right, towards the picture."""
    tip = HEX[colour]
    ink = WHITE_INK if colour == "Beli" else INK
    write(f"kist_{VOICE[colour]}", 240, 110,
          f'<rect x="10" y="37" width="130" height="36" rx="18" fill="#C98A4B" stroke="{INK}" stroke-width="6"/>\n'
          f'<rect x="132" y="28" width="40" height="54" rx="8" fill="#CFD8DC" stroke="{INK}" stroke-width="6"/>\n'
          f'<path d="M168,30 C200,24 222,40 234,55 C222,70 200,86 168,80 Z" fill="{tip}" stroke="{ink}" '
          f'stroke-width="6" stroke-linejoin="round"/>\n'
          f'<path d="M186,46 C200,44 212,48 220,53" {k.line_style(4)} opacity="0.45"/>\n')


def fon_art():
    dots = ""
    for x, y, r, c in [(180, 260, 90, "Krasni"), (2420, 300, 90, "Sini"), (2450, 1020, 100, "Jelti"),
                       (160, 1040, 90, "Zeleni"), (700, 90, 40, "Rozovi"), (2000, 1230, 50, "Fioletovi"),
                       (330, 660, 40, "Oranjevi"), (2280, 660, 44, "Goluboy"), (1300, 40, 30, "Jelti")]:
        s = k.petals(x, y, r * 0.82, r * 0.22, 7)
        dots += f'<path d="{s.d}" fill="{HEX[c]}" opacity="0.16"/>\n'
    write("list", 680, 540, f'<rect x="6" y="6" width="668" height="528" rx="42" fill="#FFFDF8" '
          f'stroke="#E2D2B4" stroke-width="10"/>\n')
    # 26 x 13 units: past the widest (21:9) and the tallest (4:3) view.
    write("fon", 2600, 1300, '<rect width="2600" height="1300" fill="#FFF8E7"/>\n' + dots)


def scene():
    pictures, kartinki, formulas, paints_used = [], [], [], set()
    for i, (obj_name, art, fn) in enumerate(PICTURES):
        paints, regions, decor, dy = fn()
        assert len(paints) <= SLOTS, obj_name
        for r in regions:
            assert r.paint1 in paints and r.paint2 in paints, (obj_name, r.name)
        paints_used.update(paints)
        children = [{"name": "List", "components": [
            {"type": "SpriteView", "sprite": ART_NAME + "list", "drawOrder": 2}]}]
        children += [region_object(art, r, dy) for r in regions]
        children += [decor_object(art, d, dy) for d in decor]
        pictures.append({"name": obj_name, "active": i == 0, "pos": [0, 0, 0],
                         "components": [{"type": "Animator", "controller": "anim:painting/kartinka"}],
                         "children": children})
        kartinki.append({"kolichestvoCvetov": len(paints), "kolichestvoObektov": len(regions),
                         "massivCvetovKistey": paints, "kartinka": f"/Kartinki/{obj_name}"})
        mixes = []
        for r in regions:
            m = (r.paint1, r.paint2, r.result)
            if m not in mixes:
                mixes.append(m)
        formula_art(art, mixes)
        formulas.append({"name": f"Formula_{obj_name}", "active": i == 0, "pos": [0, 0 if i == 0 else -2, 0],
                         "components": [{"type": "SpriteView", "sprite": f"{ART_NAME}formula_{art}",
                                         "drawOrder": 20}]})

    for c in paints_used:
        brush_art(c)
    results = set(MIXES.values())
    assert not results & paints_used, "a colour is both a paint and a mix: its spoken name would clash"
    order = k.ORDER_OF_COLOURS
    # Paints are named plainly ("Красный!"), mixes as what came out ("Получился оранжевый!").
    clips = [mix_voice(c) if c in results else f"audio:voice/{VOICE[c]}" for c in order]
    sprites = [ART_NAME + f"kist_{VOICE[c]}" if c in paints_used else None for c in order]

    slots = [{"name": f"Kist{i}", "pos": [0, -6, 0], "components": [
        {"type": "SpriteView", "drawOrder": 30},
        {"type": "BoxShape", "size": BRUSH_COLLIDER, "isZone": True},
        {"type": "Button", "whenTapped": [{"target": "/KistiController", "method": "NajaliKist", "arg": i}]}]}
        for i in range(SLOTS)]

    def button(name, sprite, pos, radius, method, pin=None):
        comps = [{"type": "SpriteView", "sprite": f"art:painting/{sprite}", "drawOrder": 40},
                 {"type": "CircleShape", "radius": radius, "isZone": True},
                 {"type": "Button", "whenTapped": [{"target": "/KistiController", "method": method}]}]
        if pin:
            comps.append({"type": "ScreenRelativePosition", "screenEdge": pin[0], "xOffset": pin[1],
                          "yOffset": pin[2], "localPosition": False, "useSafeArea": True})
        return {"name": name, "pos": pos, "components": comps}

    objects = [
        {"name": "Main Camera", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFF8E7"},
            # The whole 16 x 10 layout in view on every shape: half-height 5 from 16:10 to 21:9, 6 at 4:3.
            {"type": "CameraScale", "k": 3.75, "min": 5, "max": 6}]},
        {"name": "Fon", "components": [{"type": "SpriteView", "sprite": ART_NAME + "fon", "drawOrder": -10}]},
        # What to do, said as the scene opens and again after quiet.
        {"name": "Informacia", "components": [
            {"type": "TaskReminder", "voices": ["/Informacia", "/KistiController"], "task": "/Informacia"},
            {"type": "SoundPlayer", "clip": "audio:voice/painting/smeshivanie_info", "playOnWake": True}]},
        {"name": "KistiController", "components": [
            {"type": "SoundPlayer"},
            {"type": "ColormixKistiController",
             "eaysyType": "easeOutBack",
             "aplodismenti": "audio:sfx/applause",
             "massivKlipovCvetov": clips,
             "massivKistey": [f"/Kisti/Kist{i}" for i in range(SLOTS)],
             "massivSpritovKistey": sprites,
             "massivKartinok": kartinki,
             "massivFormul": [f"/Formuli/Formula_{p[0]}" for p in PICTURES],
             "informaciaAus": "/Informacia",
             "spacing": 1.2}]},
        {"name": "Kartinki", "pos": PICTURES_POS, "scale": PICTURES_SCALE, "children": pictures},
        {"name": "Formuli", "pos": FORMULAS_POS, "children": formulas},
        {"name": "Kisti", "pos": COLUMN_POS, "children": slots},
        button("Strelka_Nazad", "strelka_nazad", [-3.9, PICTURES_POS[1]], 0.8, "BackButtonClick"),
        button("Strelka_Vpered", "strelka_vpered", [5.55, PICTURES_POS[1]], 0.8, "NextButtonClick"),
        button("Obnovit", "obnovit", [6.9, 3.9], 0.8, "ObnovitClick", pin=("RIGHT", -1.1, 3.9)),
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
    fon_art()
    scene()
