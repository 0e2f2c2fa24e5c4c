#!/usr/bin/env python3
"""Draws the brown room's pictures as SVG into assets/art/rooms/korichnevi.

Eleven toys, each with its shadow for the shelf, the shelf itself, the gnome with a separate hand
(he scratches his head with it), the mouse and its parachute, and the room.
Run from the repository root: python3 tools/art/make_korichnevi_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_goluboy_art import mish  # noqa: E402
from make_menus_art import COLORS, CREAM, OUT, cheeks, eyes, gnome, mix, smile, st, svg, write  # noqa: E402

BROWN = COLORS["Korichnevi"]
LIGHT = mix(BROWN, "#FFFFFF", 0.45)
WALL = mix(BROWN, "#FFFFFF", 0.8)
WOOD = "#C68B59"
RED, BLUE, YELLOW, GREEN, ORANGE = (COLORS[c] for c in ("Krasni", "Sini", "Jelti", "Zeleni", "Oranjevi"))
DIR = "rooms/korichnevi"

# A shadow is the toy's silhouette, soft and dark, with a faint solid outline.
SHADE = f'fill="#5D4037" fill-opacity="0.35" stroke="{OUT}" stroke-opacity="0.45" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def face(cx, cy, gap=14, r=9):
    return eyes(cx, cy, gap, r, ids=False, pupil=5) + smile(cx, cy + 16, 10, 4)


# ---- the toys: name -> (width, height, silhouette parts, details drawn on the toy only) ----
# The parts take their fills from {a}, {b}, {c}; the shadow draws every part in SHADE.

TOYS = {
    "mishka": (150, 150,
               '<circle cx="40" cy="34" r="20" {a}/><circle cx="110" cy="34" r="20" {a}/>'
               '<ellipse cx="75" cy="112" rx="44" ry="34" {a}/><circle cx="75" cy="62" r="40" {a}/>',
               f'<circle cx="40" cy="34" r="9" fill="{LIGHT}"/><circle cx="110" cy="34" r="9" fill="{LIGHT}"/>'
               f'<ellipse cx="75" cy="78" rx="17" ry="12" fill="{LIGHT}"/><ellipse cx="75" cy="116" rx="22" ry="18" fill="{LIGHT}"/>'
               + eyes(75, 54, 15, 8, ids=False, pupil=5) + f'<circle cx="75" cy="73" r="6" fill="{OUT}"/>'
               + smile(75, 82, 8, 4)),
    "myach": (150, 150, '<circle cx="75" cy="75" r="64" {a}/>',
              f'<path d="M14 60 Q75 100 136 60" fill="none" stroke="{CREAM}" stroke-width="14" stroke-linecap="round"/>'
              f'<path d="M24 108 Q75 136 126 108" fill="none" stroke="{CREAM}" stroke-width="12" stroke-linecap="round"/>'
              '<circle cx="50" cy="38" r="10" fill="#FFFFFF" opacity="0.7"/>'),
    "kubik": (150, 150, '<rect x="14" y="14" width="122" height="122" rx="18" {a}/>',
              f'<rect x="34" y="34" width="82" height="82" rx="12" fill="none" stroke="{mix(RED, "#FFFFFF", 0.5)}" stroke-width="8"/>'
              + face(75, 70)),
    "piramidka": (150, 150,
                  '<rect x="66" y="8" width="18" height="128" rx="9" {c}/>'
                  '<rect x="14" y="104" width="122" height="32" rx="16" {a}/>'
                  '<rect x="28" y="72" width="94" height="32" rx="16" {b}/>'
                  '<rect x="42" y="40" width="66" height="32" rx="16" {c}/>'
                  '<circle cx="75" cy="26" r="18" {a}/>', ""),
    "mashinka": (150, 150,
                 '<path d="M14 108 L14 80 Q16 66 34 64 L48 64 L62 34 Q66 28 76 28 L104 28 Q114 28 118 36 L130 64 Q138 66 138 80 L138 108 Z" {a}/>'
                 '<circle cx="42" cy="110" r="20" {b}/><circle cx="110" cy="110" r="20" {b}/>',
                 f'<path d="M68 40 L100 40 L112 62 L58 62 Z" fill="#BFE9FF" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<circle cx="42" cy="110" r="7" fill="{CREAM}"/><circle cx="110" cy="110" r="7" fill="{CREAM}"/>'
                 f'<circle cx="128" cy="84" r="6" fill="{YELLOW}"/>'),
    "baraban": (150, 150,
                '<rect x="16" y="40" width="118" height="90" rx="16" {a}/>'
                '<ellipse cx="75" cy="40" rx="59" ry="20" {b}/>',
                f'<path d="M22 62 L46 118 L75 62 L104 118 L128 62" fill="none" stroke="{YELLOW}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"/>'),
    "lodka": (150, 150,
              '<path d="M78 12 L78 94 L18 94 Q44 40 78 12 Z" {b}/>'
              '<path d="M86 30 L86 94 L130 94 Q118 56 86 30 Z" {c}/>'
              '<path d="M8 96 L142 96 Q130 136 100 136 L50 136 Q20 136 8 96 Z" {a}/>',
              f'<circle cx="44" cy="116" r="7" fill="{CREAM}" stroke="{OUT}" stroke-width="3"/>'
              f'<circle cx="75" cy="116" r="7" fill="{CREAM}" stroke="{OUT}" stroke-width="3"/>'
              f'<circle cx="106" cy="116" r="7" fill="{CREAM}" stroke="{OUT}" stroke-width="3"/>'),
    "yula": (150, 150,
             '<rect x="66" y="8" width="18" height="36" rx="8" {b}/>'
             '<path d="M75 138 L18 90 Q6 76 18 62 Q40 38 75 38 Q110 38 132 62 Q144 76 132 90 Z" {a}/>',
             f'<path d="M14 76 Q75 96 136 76" fill="none" stroke="{CREAM}" stroke-width="10" stroke-linecap="round"/>'),
    "utochka": (150, 150,
                '<path d="M10 84 Q10 136 70 136 L110 136 Q140 136 140 100 Q140 80 120 78 L60 78 Q40 60 10 84 Z" {a}/>'
                '<circle cx="100" cy="48" r="32" {a}/>'
                '<path d="M128 46 Q150 50 146 60 Q140 66 126 62 Z" {b}/>',
                f'<path d="M40 100 Q66 122 92 100" fill="none" stroke="{mix(YELLOW, OUT, 0.3)}" stroke-width="5" stroke-linecap="round"/>'
                + eyes(104, 42, 0, 9, ids=False, pupil=5)),
    "morkovka": (150, 150,
                 '<path d="M62 40 Q42 8 56 6 Q72 12 75 36 Q80 6 96 8 Q108 16 88 40 Z" {b}/>'
                 '<path d="M40 46 Q75 30 110 46 Q104 100 80 142 Q75 148 70 142 Q46 100 40 46 Z" {a}/>',
                 f'<path d="M52 70 L66 72 M96 90 L84 92 M60 108 L72 110" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>'
                 + face(75, 58, 11, 7)),
    "samolet": (200, 130,
                '<path d="M40 18 Q40 10 50 10 L62 10 L76 52 L40 52 Z" {b}/>'
                '<path d="M20 66 Q20 44 52 44 L158 44 Q188 48 188 68 Q188 88 158 92 L52 92 Q20 90 20 66 Z" {a}/>'
                '<path d="M84 60 L128 60 L112 124 Q108 128 100 128 L88 128 Z" {b}/>'
                '<rect x="186" y="36" width="12" height="64" rx="6" {c}/>',
                f'<circle cx="150" cy="62" r="12" fill="#BFE9FF" stroke="{OUT}" stroke-width="4"/>'
                f'<circle cx="120" cy="62" r="10" fill="#BFE9FF" stroke="{OUT}" stroke-width="4"/>'),
}

FILLS = {
    "mishka": (BROWN, BROWN, BROWN),
    "myach": (BROWN, BROWN, BROWN),
    "kubik": (RED, RED, RED),
    "piramidka": (RED, YELLOW, BLUE),
    "mashinka": (BLUE, "#455A64", BLUE),
    "baraban": (RED, CREAM, RED),
    "lodka": (BROWN, "#FFFFFF", YELLOW),
    "yula": (GREEN, BROWN, GREEN),
    "utochka": (YELLOW, ORANGE, YELLOW),
    "morkovka": (ORANGE, GREEN, ORANGE),
    "samolet": (RED, mix(RED, "#000000", 0.2), "#455A64"),
}


def toy(name):
    w, h, parts, details = TOYS[name]
    a, b, c = FILLS[name]
    return svg(w, h, parts.format(a=st(a, 6), b=st(b, 6), c=st(c, 6)) + "\n" + details)


def ten(name):
    w, h, parts, _ = TOYS[name]
    return svg(w, h, parts.format(a=SHADE, b=SHADE, c=SHADE))


# ---- the shelf: 1000 x 390 around the two rows of shadows ----

def polka():
    wood, dark = WOOD, mix(WOOD, "#000000", 0.3)
    b = [f'<rect x="10" y="10" width="980" height="370" rx="24" {st(dark, 10)}/>',
         f'<rect x="34" y="30" width="932" height="320" rx="10" fill="{mix(WOOD, "#FFFFFF", 0.55)}"/>',
         f'<rect x="14" y="170" width="972" height="26" rx="10" {st(wood, 7)}/>',
         f'<rect x="14" y="350" width="972" height="30" rx="10" {st(wood, 7)}/>',
         f'<rect x="10" y="10" width="980" height="28" rx="12" {st(wood, 7)}/>']
    return svg(1000, 390, "\n".join(b))


# ---- the gnome: the simple-room gnome without his right mitten, which is a picture of its own ----

RIGHT_MITTEN = '<circle cx="208" cy="318" r="20" '


def gnom_telo():
    lines = [ln for ln in gnome(BROWN).split("\n") if not ln.startswith(RIGHT_MITTEN)]
    return "\n".join(lines)


def ruka():
    return svg(56, 56, f'<circle cx="28" cy="28" r="20" {st(BROWN, 6)}/>')


# ---- the parachute: 240 x 200, the canopy above and the strings down to the mouse's paws ----

def parashut():
    stripes = [RED, YELLOW, BLUE, YELLOW, RED]
    b = [f'<path d="M120 20 Q14 20 12 110 L228 110 Q226 20 120 20 Z" {st(CREAM, 8)}/>']
    for i, col in enumerate(stripes):
        x0, x1 = 12 + i * 43.2, 12 + (i + 1) * 43.2
        if col != CREAM:
            b.append(f'<path d="M{x0:.0f} 110 Q{(x0 + x1) / 2:.0f} 40 120 22 Q{(x0 + x1) / 2:.0f} 60 {x1:.0f} 110 Z" fill="{col}" opacity="0.9"/>')
    b.append(f'<path d="M120 20 Q14 20 12 110 Q66 90 120 110 Q174 90 228 110 Q226 20 120 20 Z" fill="none" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>')
    b.append(f'<path d="M16 110 L100 196 M120 110 L120 196 M224 110 L140 196" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')
    return svg(240, 200, "\n".join(b))


def komnata():
    """26 x 13 units around the origin: more than any screen shape shows, so no edge shows."""
    W, H = 2600, 1300
    cx, cy = W // 2, H // 2
    floor_y = cy + 100  # world y = -1.0
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{WALL}"/>',
         # wallpaper stripes
         *[f'<rect x="{x}" y="0" width="50" height="{floor_y}" fill="{mix(BROWN, "#FFFFFF", 0.72)}"/>' for x in range(0, W, 140)],
         f'<rect x="0" y="{floor_y}" width="{W}" height="{H - floor_y}" fill="#D7A86E"/>',
         f'<path d="M0 {floor_y} L{W} {floor_y}" stroke="{OUT}" stroke-width="8"/>',
         *[f'<path d="M{x} {floor_y} L{x - 160} {H}" stroke="#B9854F" stroke-width="5"/>' for x in range(100, W + 200, 240)],
         # a window either side of the shelf, inside the view at every shape and below the edge
         # buttons, above the gnome's hat
         f'<rect x="{cx - 760}" y="{cy - 290}" width="180" height="160" rx="20" {st("#BFE9FF", 10)}/>',
         f'<path d="M{cx - 670} {cy - 290} L{cx - 670} {cy - 130} M{cx - 760} {cy - 210} L{cx - 580} {cy - 210}" stroke="{OUT}" stroke-width="8"/>',
         f'<rect x="{cx + 580}" y="{cy - 290}" width="180" height="160" rx="20" {st("#BFE9FF", 10)}/>',
         f'<path d="M{cx + 670} {cy - 290} L{cx + 670} {cy - 130} M{cx + 580} {cy - 210} L{cx + 760} {cy - 210}" stroke="{OUT}" stroke-width="8"/>',
         f'<circle cx="{cx + 625}" cy="{cy - 250}" r="22" fill="#FFE082"/>',
         # a rug in the room's colour where the toys lie
         f'<ellipse cx="{cx + 40}" cy="{cy + 250}" rx="640" ry="130" {st(BROWN, 10)}/>',
         f'<ellipse cx="{cx + 40}" cy="{cy + 250}" rx="540" ry="92" fill="none" stroke="{CREAM}" stroke-width="10" opacity="0.8"/>']
    return svg(W, H, "\n".join(b))


def main():
    for name in TOYS:
        write(f"{DIR}/{name}.svg", toy(name))
        write(f"{DIR}/ten_{name}.svg", ten(name))
    write(f"{DIR}/polka.svg", polka())
    write(f"{DIR}/gnom_telo.svg", gnom_telo())
    write(f"{DIR}/ruka.svg", ruka())
    write(f"{DIR}/parashut.svg", parashut())
    write(f"{DIR}/mish.svg", mish())
    write(f"{DIR}/komnata.svg", komnata())


if __name__ == "__main__":
    main()
