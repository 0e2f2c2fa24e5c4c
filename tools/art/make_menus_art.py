#!/usr/bin/env python3
"""Draws the menu, house and simple-room pictures as SVG (assets/art/menus, houses, rooms/<colour>).

Flat shapes, thick rounded dark outlines, big friendly faces; colours from assets/art/palette.json.
Run from the repository root: python3 tools/art/make_menus_art.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art")
PAL = json.load(open(os.path.join(ART, "palette.json")))
OUT = PAL["outline"]
WHITE_OUT = PAL["whiteOutline"]
COLORS = {c["name"]: c["hex"] for c in PAL["colors"]}
ROOM = {"Beli": "beli", "Cherni": "cherni", "Seri": "seri", "Korichnevi": "korichnevi", "Fioletovi": "fioletovi",
        "Goluboy": "goluboy", "Sini": "sini", "Zeleni": "zeleni", "Jelti": "jelti", "Oranjevi": "oranjevi",
        "Krasni": "krasni", "Rozovi": "rozovi"}
SKIN = "#FFD8B5"
CREAM = "#FFF8E7"
CHEEK = "#FF8A80"


def mix(hex_a, hex_b, t):
    a = [int(hex_a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(hex_b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(a, b))


def line_for(fill):
    return WHITE_OUT if fill.upper() == "#FFFFFF" else OUT


def svg(w, h, body, scale=1.0):
    """`scale` draws the picture bigger than its drawing units (houses); the viewBox stays the size."""
    W, H = round(w * scale), round(h * scale)
    if scale != 1.0:
        body = f'<g transform="scale({scale})">\n{body}\n</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + body + "\n</svg>\n")


# Backgrounds reach past the widest view of the 18 x 11 picture they centre: 24.4 x 12.4 units,
# more than 21:9 (23.3 x 10) and 4:3 (16 x 12) show.
BG_W, BG_H = 2440, 1240
BG_X, BG_Y = (1800 - BG_W) // 2, (1100 - BG_H) // 2


def background(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BG_W}" height="{BG_H}" '
            f'viewBox="{BG_X} {BG_Y} {BG_W} {BG_H}">\n' + body + "\n</svg>\n")


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def st(fill, width=8, stroke=None):
    s = stroke or line_for(fill)
    return f'fill="{fill}" stroke="{s}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def eyes(cx, cy, gap, r, ids=True, pupil=None):
    p = pupil or r * 0.5
    out = []
    for side, dx in (("l", -gap), ("r", gap)):
        out.append(f'<circle cx="{cx + dx}" cy="{cy}" r="{r}" {st("#FFFFFF", 4, OUT)}/>')
        pid = f' id="pupil_{side}"' if ids else ""
        out.append(f'<g{pid}><circle cx="{cx + dx}" cy="{cy + r * 0.15}" r="{p}" fill="#2B1D14"/>'
                   f'<circle cx="{cx + dx + p * 0.35}" cy="{cy - p * 0.2}" r="{p * 0.35}" fill="#FFFFFF"/></g>')
    return "\n".join(out)


def smile(cx, cy, w, width=5):
    return (f'<path d="M{cx - w} {cy} Q{cx} {cy + w * 0.9} {cx + w} {cy}" fill="none" stroke="{OUT}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def cheeks(cx, cy, gap, r):
    return (f'<circle cx="{cx - gap}" cy="{cy}" r="{r}" fill="{CHEEK}" opacity="0.7"/>'
            f'<circle cx="{cx + gap}" cy="{cy}" r="{r}" fill="{CHEEK}" opacity="0.7"/>')


def shadow_ellipse(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" opacity="0.15"/>'


# ---- houses: 300 x 380, pivot centre -------------------------------------------------------

def house(fill):
    roof = mix(fill, "#000000", 0.1) if fill.upper() != "#212121" else "#424242"
    if fill.upper() == "#FFFFFF":
        roof = "#E0E0E0"
    ln = line_for(fill)
    b = [shadow_ellipse(150, 366, 130, 12),
         f'<rect x="40" y="150" width="220" height="210" rx="22" {st(fill, 8, ln)}/>',
         f'<path d="M20 168 L150 30 L280 168 Z" {st(roof, 8, ln)}/>',
         f'<rect x="196" y="52" width="34" height="70" rx="8" {st(roof, 7, ln)}/>',
         f'<rect x="116" y="262" width="68" height="98" rx="30" {st(CREAM, 7)}/>',
         f'<circle cx="170" cy="312" r="6" fill="{OUT}"/>',
         eyes(150, 208, 52, 30, ids=False, pupil=14),
         cheeks(150, 246, 86, 14),
         smile(150, 238, 22, 6)]
    return svg(300, 380, "\n".join(b), scale=1.2)


# ---- gnome: 260 x 400, pivot bottom centre ------------------------------------------------

def gnome(fill):
    ln = line_for(fill)
    pom = "#FFFFFF"
    b = [shadow_ellipse(130, 390, 100, 10),
         # boots
         f'<rect x="62" y="352" width="58" height="36" rx="16" {st("#6D4C41", 7)}/>',
         f'<rect x="140" y="352" width="58" height="36" rx="16" {st("#6D4C41", 7)}/>',
         # tunic
         f'<path d="M56 360 Q60 250 130 236 Q200 250 204 360 Z" {st(fill, 8, ln)}/>',
         f'<rect x="70" y="318" width="120" height="18" rx="8" {st("#6D4C41", 5)}/>',
         # mittens
         f'<circle cx="52" cy="318" r="20" {st(fill, 6, ln)}/>',
         f'<circle cx="208" cy="318" r="20" {st(fill, 6, ln)}/>',
         # beard
         f'<path d="M70 196 Q74 300 130 312 Q186 300 190 196 Z" {st("#FFFFFF", 7, WHITE_OUT)}/>',
         # face
         f'<circle cx="130" cy="180" r="62" {st(SKIN, 8, OUT)}/>',
         eyes(130, 172, 24, 17),
         cheeks(130, 204, 40, 11),
         f'<circle cx="130" cy="198" r="12" {st("#FFAB91", 4, OUT)}/>',
         f'<path d="M96 236 Q130 262 164 236" fill="none" stroke="{WHITE_OUT}" stroke-width="4" stroke-linecap="round"/>',
         # pointed hat in the room's colour, with a pompom
         f'<path id="hat" d="M62 142 Q96 70 150 14 Q176 90 200 142 Q130 160 62 142 Z" {st(fill, 8, ln)}/>',
         f'<rect x="56" y="128" width="148" height="26" rx="13" {st(fill, 7, ln)}/>',
         f'<circle cx="152" cy="16" r="16" {st(pom, 6, WHITE_OUT)}/>']
    return svg(260, 400, "\n".join(b))


# ---- simple room background: 1800 x 1100 (covers 16:10 and wider screens) ------------------

def room(fill):
    wall = mix(fill, "#FFFFFF", 0.78) if fill.upper() != "#FFFFFF" else "#F4F1EA"
    if fill.upper() == "#212121":
        wall = "#D6D6D6"
    floor = "#E8C9A0"
    rug = fill
    b = [f'<rect x="{BG_X}" y="{BG_Y}" width="{BG_W}" height="{BG_H}" fill="{wall}"/>',
         f'<rect x="{BG_X}" y="760" width="{BG_W}" height="{BG_Y + BG_H - 760}" fill="{floor}"/>',
         f'<path d="M{BG_X} 760 L{BG_X + BG_W} 760" stroke="{OUT}" stroke-width="8"/>',
         *[f'<path d="M{x} 760 L{x - 150} {BG_Y + BG_H}" stroke="#C9A57A" stroke-width="5"/>'
           for x in range(160 - 260 * 2, 1900 + 260 * 2, 260)],
         # window with sky and a cloud
         f'<rect x="1080" y="170" width="400" height="320" rx="26" {st("#BFE9FF", 10, OUT)}/>',
         f'<path d="M1280 170 L1280 490 M1080 330 L1480 330" stroke="{OUT}" stroke-width="8"/>',
         f'<circle cx="1160" cy="250" r="34" fill="#FFE082"/>',
         # picture frame in the room's colour
         f'<rect x="330" y="200" width="260" height="200" rx="18" {st(fill, 10)}/>',
         f'<rect x="370" y="240" width="180" height="120" rx="10" {st(CREAM, 5)}/>',
         f'<circle cx="460" cy="300" r="36" {st(fill, 5)}/>',
         # rug in the room's colour
         f'<ellipse cx="900" cy="930" rx="430" ry="90" {st(rug, 10)}/>',
         f'<ellipse cx="900" cy="930" rx="330" ry="56" fill="none" stroke="{CREAM}" stroke-width="10" opacity="0.8"/>']
    return background("\n".join(b))


# ---- menus ------------------------------------------------------------------------------

RAINBOW = ["#E53935", "#FB8C00", "#FFD600", "#43A047", "#4FC3F7", "#1E4FD8", "#8E44AD"]


def menu_fon():
    b = [f'<rect x="{BG_X}" y="{BG_Y}" width="{BG_W}" height="{BG_H}" fill="#DFF4FF"/>']
    for i, c in enumerate(RAINBOW):
        r = 760 - i * 44
        b.append(f'<path d="M{900 - r} 860 A{r} {r} 0 0 1 {900 + r} 860" fill="none" stroke="{c}" stroke-width="46"/>')
    bottom = BG_Y + BG_H + 20
    b += [f'<path d="M{BG_X - 20} 860 Q{BG_X + 100} 760 0 820 Q300 700 640 800 Q960 900 1260 780 Q1560 680 1800 800 '
          f'Q{BG_X + BG_W - 100} 880 {BG_X + BG_W + 20} 800 L{BG_X + BG_W + 20} {bottom} L{BG_X - 20} {bottom} Z" '
          f'{st("#9CCC65", 10)}/>',
          f'<path d="M{BG_X - 20} 900 Q{BG_X + 150} 980 0 930 Q420 850 900 940 Q1380 1030 1800 920 '
          f'Q{BG_X + BG_W - 150} 860 {BG_X + BG_W + 20} 940 L{BG_X + BG_W + 20} {bottom} L{BG_X - 20} {bottom} Z" '
          f'{st("#7CB342", 10)}/>']
    for cx, cy, s in ((260, 170, 1.0), (1480, 130, 1.2), (1250, 330, 0.7)):
        b.append(f'<g transform="translate({cx} {cy}) scale({s})">'
                 f'<path d="M-90 30 Q-100 -20 -50 -20 Q-40 -70 10 -60 Q60 -80 80 -30 Q120 -20 110 30 Z" '
                 f'{st("#FFFFFF", 7, WHITE_OUT)}/></g>')
    return background("\n".join(b))


def plain_fon(tint, title=False, corner_button=False):
    """A titled menu keeps the middle of the top free for its title: the dots flank it. With a button
    pinned in the top right corner (the games menu's more-games button), the right group draws in
    clear of it."""
    bottom = BG_Y + BG_H + 20
    b = [f'<rect x="{BG_X}" y="{BG_Y}" width="{BG_W}" height="{BG_H}" fill="{tint}"/>',
         f'<path d="M{BG_X - 20} 930 Q{BG_X + 150} 850 0 900 Q450 820 900 900 Q1350 980 1800 890 '
         f'Q{BG_X + BG_W - 150} 850 {BG_X + BG_W + 20} 920 L{BG_X + BG_W + 20} {bottom} L{BG_X - 20} {bottom} Z" '
         f'{st("#AED581", 10)}/>']
    # low enough to stay whole under the top edge of every screen shape, clear of the home button
    xs = [340, 410, 480, 1320, 1390, 1460, 1530] if title else [360 + i * 180 for i in range(len(RAINBOW))]
    if corner_button:
        xs = xs[:3] + [x - 100 for x in xs[3:]]
    for i, c in enumerate(RAINBOW):
        b.append(f'<circle cx="{xs[i]}" cy="{130 + (i % 2) * 40}" r="26" {st(c, 6)}/>')
    return background("\n".join(b))


def hamster():
    body = "#E0A96D"
    b = [shadow_ellipse(120, 226, 90, 10),
         f'<circle cx="62" cy="62" r="30" {st(body, 8)}/>', f'<circle cx="178" cy="62" r="30" {st(body, 8)}/>',
         f'<circle cx="62" cy="62" r="14" fill="#F8BBD0"/>', f'<circle cx="178" cy="62" r="14" fill="#F8BBD0"/>',
         f'<ellipse cx="120" cy="140" rx="100" ry="84" {st(body, 8)}/>',
         f'<ellipse cx="120" cy="168" rx="62" ry="50" fill="{CREAM}"/>',
         eyes(120, 116, 34, 20),
         cheeks(120, 152, 58, 16),
         f'<ellipse cx="120" cy="140" rx="12" ry="9" fill="#8D6E63"/>',
         smile(120, 152, 14, 5),
         f'<ellipse cx="80" cy="220" rx="24" ry="12" {st(body, 6)}/>', f'<ellipse cx="160" cy="220" rx="24" ry="12" {st(body, 6)}/>']
    return svg(240, 240, "\n".join(b))


def round_button(size, fill, icon):
    r = size / 2 - 8
    c = size / 2
    b = [f'<circle cx="{c}" cy="{c + 8}" r="{r}" fill="#000000" opacity="0.15"/>',
         f'<circle cx="{c}" cy="{c}" r="{r}" {st(fill, 8)}/>',
         icon(c, r)]
    return svg(size, size, "\n".join(b))


def icon_play(c, r):
    return f'<path d="M{c - r * 0.3} {c - r * 0.45} L{c + r * 0.5} {c} L{c - r * 0.3} {c + r * 0.45} Z" {st("#FFFFFF", 8, OUT)}/>'


def icon_balloons(c, r, cols=("#E53935", "#FFD600", "#1E4FD8")):
    out = []
    for i, (dx, dy) in enumerate(((-0.32, -0.05), (0.32, -0.12), (0.0, -0.3))):
        x, y = c + dx * r, c + dy * r
        out.append(f'<path d="M{x} {y + r * 0.3} Q{x + 6} {y + r * 0.55} {c} {c + r * 0.62}" fill="none" stroke="{OUT}" stroke-width="4"/>')
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.24}" ry="{r * 0.3}" {st(cols[i], 5)}/>')
    return "\n".join(out)


def icon_brush(c, r):
    # A round brush lying on a slant: wooden handle, grey ferrule, red tip, and a blob of paint.
    g = (f'<rect x="{c - r * 0.09}" y="{c - r * 0.78}" width="{r * 0.18}" height="{r * 0.62}" rx="{r * 0.08}" {st("#8D5524", 5)}/>'
         f'<rect x="{c - r * 0.12}" y="{c - r * 0.18}" width="{r * 0.24}" height="{r * 0.2}" rx="4" {st("#BDBDBD", 5)}/>'
         f'<path d="M{c - r * 0.12} {c + r * 0.02} Q{c - r * 0.16} {c + r * 0.32} {c} {c + r * 0.48} '
         f'Q{c + r * 0.16} {c + r * 0.32} {c + r * 0.12} {c + r * 0.02} Z" {st("#E53935", 5)}/>')
    return (f'<ellipse cx="{c - r * 0.22}" cy="{c + r * 0.55}" rx="{r * 0.3}" ry="{r * 0.12}" {st("#1E4FD8", 4)}/>'
            f'<g transform="rotate(-35 {c} {c})">{g}</g>'
            f'<circle cx="{c + r * 0.45}" cy="{c + r * 0.35}" r="{r * 0.1}" {st("#FFD600", 4)}/>')


def icon_note(c, r):
    return (f'<path d="M{c - r * 0.1} {c + r * 0.35} L{c - r * 0.1} {c - r * 0.5} L{c + r * 0.4} {c - r * 0.62} L{c + r * 0.4} {c + r * 0.2}" '
            f'fill="none" stroke="{OUT}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<ellipse cx="{c - r * 0.27}" cy="{c + r * 0.38}" rx="{r * 0.2}" ry="{r * 0.15}" {st("#FFFFFF", 6, OUT)}/>'
            f'<ellipse cx="{c + r * 0.23}" cy="{c + r * 0.24}" rx="{r * 0.2}" ry="{r * 0.15}" {st("#FFFFFF", 6, OUT)}/>')


def icon_sun_house(c, r):
    return (f'<path d="M{c - r * 0.5} {c + r * 0.5} L{c - r * 0.5} {c - r * 0.05} L{c} {c - r * 0.5} L{c + r * 0.5} {c - r * 0.05} L{c + r * 0.5} {c + r * 0.5} Z" '
            f'{st("#FFD600", 6)}/>'
            f'<rect x="{c - r * 0.13}" y="{c + r * 0.12}" width="{r * 0.26}" height="{r * 0.38}" rx="6" {st(CREAM, 4)}/>')


def icon_chevron(left):
    def f(c, r):
        d = -1 if left else 1
        return (f'<path d="M{c - d * r * 0.2} {c - r * 0.45} L{c + d * r * 0.3} {c} L{c - d * r * 0.2} {c + r * 0.45}" '
                f'fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>')
    return f


def icon_apple(c, r, fill="#E53935"):
    return (f'<path d="M{c} {c - r * 0.3} Q{c - r * 0.6} {c - r * 0.55} {c - r * 0.55} {c + r * 0.05} Q{c - r * 0.45} {c + r * 0.6} {c} {c + r * 0.5} '
            f'Q{c + r * 0.45} {c + r * 0.6} {c + r * 0.55} {c + r * 0.05} Q{c + r * 0.6} {c - r * 0.55} {c} {c - r * 0.3} Z" {st(fill, 6)}/>'
            f'<path d="M{c} {c - r * 0.3} Q{c + r * 0.1} {c - r * 0.55} {c + r * 0.25} {c - r * 0.6}" fill="none" stroke="{OUT}" stroke-width="6"/>'
            f'<ellipse cx="{c + r * 0.28}" cy="{c - r * 0.5}" rx="{r * 0.16}" ry="{r * 0.08}" {st("#43A047", 4)}/>')


def icon_ball(c, r, fill="#1E4FD8"):
    return (f'<circle cx="{c}" cy="{c}" r="{r * 0.5}" {st(fill, 6)}/>'
            f'<path d="M{c - r * 0.5} {c} Q{c} {c - r * 0.3} {c + r * 0.5} {c}" fill="none" stroke="#FFD600" stroke-width="10"/>')


def icon_flower(c, r, fill="#F48FB1"):
    petals = "".join(f'<circle cx="{c + r * 0.25 * dx}" cy="{c - r * 0.2 + r * 0.25 * dy}" r="{r * 0.18}" {st(fill, 4)}/>'
                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return (f'<path d="M{c} {c} L{c} {c + r * 0.55}" stroke="#43A047" stroke-width="8"/>' + petals +
            f'<circle cx="{c}" cy="{c - r * 0.2}" r="{r * 0.14}" {st("#FFD600", 4)}/>')


def icon_bird(c, r, fill="#4FC3F7"):
    return (f'<ellipse cx="{c}" cy="{c + r * 0.05}" rx="{r * 0.45}" ry="{r * 0.35}" {st(fill, 6)}/>'
            f'<path d="M{c + r * 0.4} {c - r * 0.05} L{c + r * 0.65} {c + r * 0.05} L{c + r * 0.4} {c + r * 0.15} Z" {st("#FB8C00", 4)}/>'
            f'<circle cx="{c + r * 0.18}" cy="{c - r * 0.08}" r="{r * 0.08}" fill="#2B1D14"/>')


def icon_pots(c, r):
    return (f'<rect x="{c - r * 0.6}" y="{c - r * 0.1}" width="{r * 0.5}" height="{r * 0.5}" rx="10" {st("#FFD600", 5)}/>'
            f'<rect x="{c + r * 0.1}" y="{c - r * 0.1}" width="{r * 0.5}" height="{r * 0.5}" rx="10" {st("#1E4FD8", 5)}/>'
            f'<circle cx="{c}" cy="{c - r * 0.4}" r="{r * 0.2}" {st("#43A047", 5)}/>')


def icon_car(c, r, fill="#E53935"):
    return (f'<path d="M{c - r * 0.65} {c + r * 0.2} L{c - r * 0.65} {c - r * 0.05} L{c - r * 0.35} {c - r * 0.1} L{c - r * 0.2} {c - r * 0.4} '
            f'L{c + r * 0.3} {c - r * 0.4} L{c + r * 0.45} {c - r * 0.1} L{c + r * 0.65} {c - r * 0.05} L{c + r * 0.65} {c + r * 0.2} Z" {st(fill, 6)}/>'
            f'<circle cx="{c - r * 0.35}" cy="{c + r * 0.25}" r="{r * 0.16}" {st("#424242", 5)}/>'
            f'<circle cx="{c + r * 0.35}" cy="{c + r * 0.25}" r="{r * 0.16}" {st("#424242", 5)}/>')


def bar(size):
    return svg(size, size, f'<path d="M{size * 0.2} {size * 0.8} L{size * 0.8} {size * 0.2}" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>'
               f'<path d="M{size * 0.2} {size * 0.8} L{size * 0.8} {size * 0.2}" stroke="#E53935" stroke-width="16" stroke-linecap="round"/>')


def greyed(icon):
    """A placeholder: the icon on a grey button with a soft veil (a game that is not there yet)."""
    def f(c, r):
        return icon(c, r) + f'<circle cx="{c}" cy="{c}" r="{r}" fill="#FFFFFF" opacity="0.55"/>'
    return f


# Rooms whose own script draws the room (tools/art/make_<room>_art.py); they keep this gnome.
OWN_ROOM = {"Goluboy", "Sini", "Seri"}


def main():
    for name, hexv in COLORS.items():
        write(f"houses/house_{ROOM[name]}.svg", house(hexv))
        if name != "Krasni":  # the red room draws its own
            if name not in OWN_ROOM:
                write(f"rooms/{ROOM[name]}/fon.svg", room(hexv))
            write(f"rooms/{ROOM[name]}/gnom.svg", gnome(hexv))
    write("menus/fon.svg", menu_fon())
    write("menus/fon_igr.svg", plain_fon("#FFF3D6", title=True, corner_button=True))
    write("menus/fon_raskraska.svg", plain_fon("#F3E5F5", title=True))
    write("menus/fon_domiki.svg", plain_fon("#E3F6FF"))
    write("menus/xomyak.svg", hamster())
    write("menus/knopka_play.svg", round_button(300, "#43A047", icon_play))
    write("menus/knopka_igri.svg", round_button(230, "#FFF8E7", icon_balloons))
    write("menus/knopka_raskraska.svg", round_button(230, "#FFF8E7", icon_brush))
    write("menus/knopka_music.svg", round_button(170, "#4FC3F7", icon_note))
    write("menus/palka_off.svg", bar(170))
    write("menus/knopka_jelti.svg", round_button(170, "#FFF8E7", icon_sun_house))
    write("menus/strelka_levo.svg", round_button(180, "#FFD600", icon_chevron(True)))
    write("menus/strelka_pravo.svg", round_button(180, "#FFD600", icon_chevron(False)))
    write("menus/igra_shariki.svg", round_button(260, "#FFF8E7", icon_balloons))
    write("menus/igra_frukti.svg", round_button(260, "#FFF8E7", icon_apple))
    write("menus/igra_predmeti.svg", round_button(260, "#FFF8E7", icon_ball))
    write("menus/igra_cveti.svg", round_button(260, "#FFF8E7", icon_flower))
    write("menus/igra_ptici.svg", round_button(260, "#FFF8E7", icon_bird))
    write("menus/igra_kisti.svg", round_button(260, "#FFF8E7", icon_brush))
    write("menus/igra_smeshivanie.svg", round_button(260, "#FFF8E7", icon_pots))
    write("menus/igra_mashina.svg", round_button(260, "#FFF8E7", icon_car))


if __name__ == "__main__":
    main()
