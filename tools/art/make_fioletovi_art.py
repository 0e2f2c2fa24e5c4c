#!/usr/bin/env python3
"""Draws the purple room's pictures as SVG into assets/art/rooms/fioletovi.

The floor lamp and the shadows it casts, the darkness, the cat and its glowing eyes, the three
colouring pictures with the parts that are coloured in (the landscape, the notebook, the cat's
picture), the mouse and its burrow, the palette, the table and the room.
Run from the repository root: python3 tools/art/make_fioletovi_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_menus_art import COLORS, CREAM, OUT, SKIN, cheeks, eyes, mix, shadow_ellipse, smile, st, svg, write  # noqa: E402

PURPLE = COLORS["Fioletovi"]
LILAC = mix(PURPLE, "#FFFFFF", 0.5)
WALL = mix(PURPLE, "#FFFFFF", 0.86)
WOOD = "#B07A4F"
GLOW = "#FFE082"
EYE_GLOW = "#D4FF5A"
DIR = "rooms/fioletovi"


def komnata():
    """26 x 13 units around the origin: more than any screen shape shows."""
    W, H = 2600, 1300
    cx, cy = W // 2, H // 2
    floor_y = cy + 150  # world y = -1.5
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{WALL}"/>',
         # wallpaper of small lilac diamonds
         *[f'<path d="M{x} {y - 16} L{x + 12} {y} L{x} {y + 16} L{x - 12} {y} Z" fill="{mix(PURPLE, "#FFFFFF", 0.74)}"/>'
           for y in range(70, floor_y - 40, 120) for x in range((y // 120 % 2) * 60 + 30, W, 120)],
         f'<rect x="0" y="{floor_y - 36}" width="{W}" height="36" fill="{mix(PURPLE, "#FFFFFF", 0.55)}"/>',
         f'<rect x="0" y="{floor_y}" width="{W}" height="{H - floor_y}" fill="#D7B48C"/>',
         f'<path d="M0 {floor_y} L{W} {floor_y}" stroke="{OUT}" stroke-width="8"/>',
         *[f'<path d="M{x} {floor_y} L{x - 170} {H}" stroke="#BE9A70" stroke-width="5"/>' for x in range(80, W + 200, 240)],
         # windows with a starry sky, one on each far side: only the wide screens see them
         *[f'<rect x="{x}" y="{cy - 260}" width="260" height="300" rx="24" {st("#4A2A6B", 10)}/>'
           f'<path d="M{x + 130} {cy - 260} L{x + 130} {cy - -40} M{x} {cy - 110} L{x + 260} {cy - 110}" stroke="{OUT}" stroke-width="8"/>'
           f'<circle cx="{x + 70}" cy="{cy - 200}" r="22" fill="{GLOW}"/>'
           f'<circle cx="{x + 200}" cy="{cy - 30}" r="6" fill="#FFFFFF"/><circle cx="{x + 190}" cy="{cy - 180}" r="5" fill="#FFFFFF"/>'
           for x in (cx - 1150, cx + 890)],
         # a round rug in the room's colour
         f'<ellipse cx="{cx - 150}" cy="{cy + 420}" rx="620" ry="95" {st(PURPLE, 10)}/>',
         f'<ellipse cx="{cx - 150}" cy="{cy + 420}" rx="510" ry="62" fill="none" stroke="{LILAC}" stroke-width="12"/>']
    return svg(W, H, "\n".join(b))


def temnota():
    return svg(2600, 1300, '<rect x="0" y="0" width="2600" height="1300" fill="#1A0B2E"/>')


def ten():
    """A soft flat shadow, 300 x 70, scaled per object in the scene."""
    return svg(300, 70, '<ellipse cx="150" cy="35" rx="146" ry="32" fill="#2B1140" opacity="0.22"/>')


def lampa():
    """Floor lamp, 200 x 430, pivot centre: a purple shade with a warm bulb, long stem, round foot."""
    b = [f'<rect x="90" y="120" width="20" height="280" rx="8" {st("#5D4037", 5)}/>',
         f'<ellipse cx="100" cy="404" rx="70" ry="20" {st("#5D4037", 6)}/>',
         f'<circle cx="100" cy="128" r="24" {st(GLOW, 5)}/>',
         f'<path d="M46 20 L154 20 L188 124 L12 124 Z" {st(PURPLE, 8)}/>',
         f'<path d="M34 58 L166 58 M24 92 L176 92" stroke="{LILAC}" stroke-width="9" stroke-linecap="round"/>',
         f'<rect x="86" y="300" width="28" height="44" rx="10" {st(LILAC, 5)}/>']
    return svg(200, 430, "\n".join(b))


def kot():
    """The cat sitting, 260 x 260, pivot centre, facing the room; the tail curls to its right."""
    fur = PURPLE
    b = [f'<path d="M196 224 Q262 210 238 150 Q226 124 208 138" fill="none" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>',
         f'<path d="M196 224 Q262 210 238 150 Q226 124 208 138" fill="none" stroke="{fur}" stroke-width="18" stroke-linecap="round"/>',
         f'<ellipse cx="130" cy="186" rx="78" ry="66" {st(fur, 8)}/>',
         f'<ellipse cx="130" cy="196" rx="40" ry="44" fill="{LILAC}"/>',
         f'<ellipse cx="96" cy="246" rx="26" ry="14" {st(fur, 6)}/><ellipse cx="164" cy="246" rx="26" ry="14" {st(fur, 6)}/>',
         f'<path d="M62 62 L70 4 L112 40 Z" {st(fur, 8)}/><path d="M198 62 L190 4 L148 40 Z" {st(fur, 8)}/>',
         f'<path d="M74 50 L78 24 L98 42 Z" fill="#F8BBD0"/><path d="M186 50 L182 24 L162 42 Z" fill="#F8BBD0"/>',
         f'<ellipse cx="130" cy="88" rx="76" ry="64" {st(fur, 8)}/>',
         eyes(130, 80, 30, 17, ids=False, pupil=10),
         cheeks(130, 112, 50, 11),
         f'<path d="M122 100 L138 100 L130 110 Z" fill="#F48FB1" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>',
         smile(130, 114, 12, 4),
         *[f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>'
           for x1, y1, x2, y2 in ((92, 104, 50, 98), (92, 112, 50, 116), (168, 104, 210, 98), (168, 112, 210, 116))]]
    return svg(260, 260, "\n".join(b))


def kot_glaza():
    """The cat's eyes glowing in the dark, the same 260 x 260 as the cat so they sit on its face."""
    b = []
    for dx in (-30, 30):
        b.append(f'<circle cx="{130 + dx}" cy="80" r="30" fill="{EYE_GLOW}" opacity="0.35"/>')
        b.append(f'<ellipse cx="{130 + dx}" cy="80" rx="18" ry="17" fill="{EYE_GLOW}" stroke="#8BC34A" stroke-width="4"/>')
        b.append(f'<ellipse cx="{130 + dx}" cy="80" rx="5" ry="13" fill="#2B1D14"/>')
    return svg(260, 260, "\n".join(b))


# ---- the colouring pictures: each coloured part is the full picture's size, so it lies on it --

def frame(w, h, inner):
    return (f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="18" {st(WOOD, 8)}/>'
            f'<rect x="30" y="30" width="{w - 60}" height="{h - 60}" rx="8" {st("#FFFFFF", 5, OUT)}/>' + inner)


LW, LH = 380, 280  # the landscape


def sun(fill):
    return (f'<circle cx="88" cy="88" r="32" {st(fill, 5)}/>' +
            "".join(f'<path d="M{88 + 44 * dx} {88 + 44 * dy} L{88 + 56 * dx} {88 + 56 * dy}" stroke="{OUT if fill == "none" else fill}" '
                    f'stroke-width="7" stroke-linecap="round"/>'
                    for dx, dy in ((1, 0), (-1, 0), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))))


def tree(crown, trunk):
    return (f'<rect x="184" y="160" width="24" height="78" rx="6" {st(trunk, 5)}/>'
            f'<circle cx="196" cy="132" r="44" {st(crown, 5)}/>')


def house_(wall, roof):
    return (f'<rect x="244" y="160" width="92" height="78" rx="6" {st(wall, 5)}/>'
            f'<path d="M232 164 L290 112 L348 164 Z" {st(roof, 5)}/>'
            f'<rect x="276" y="192" width="26" height="46" rx="6" {st("none" if wall == "none" else "#FFF8E7", 4)}/>')


def kartinka():
    inner = (f'<path d="M30 238 L{LW - 30} 238" stroke="{OUT}" stroke-width="4"/>' + sun("none") + tree("none", "none")
             + house_("none", "none"))
    return svg(LW, LH, frame(LW, LH, inner))


def solnce():
    return svg(LW, LH, sun("#FFD600"))


def derevo():
    return svg(LW, LH, tree("#43A047", "#8D6E63"))


def domik():
    return svg(LW, LH, house_(PURPLE, "#6A1B9A"))


BW, BH = 300, 230  # the notebook, open on the table


def boy(face, shirt, legs):
    return (f'<rect x="168" y="150" width="18" height="46" rx="6" {st(legs, 4)}/>'
            f'<rect x="192" y="150" width="18" height="46" rx="6" {st(legs, 4)}/>'
            f'<path d="M160 96 L218 96 L232 120 L216 128 L212 154 L166 154 L162 128 L146 120 Z" {st(shirt, 5)}/>'
            f'<circle cx="189" cy="70" r="26" {st(face, 5)}/>')


def bloknot():
    b = [f'<path d="M14 30 Q80 14 150 30 Q220 14 286 30 L286 212 Q220 196 150 212 Q80 196 14 212 Z" {st("#FFFFFF", 7, OUT)}/>',
         f'<path d="M150 30 L150 212" stroke="{OUT}" stroke-width="5"/>',
         *[f'<path d="M34 {y} L130 {y - 6}" stroke="#CE93D8" stroke-width="4" stroke-linecap="round"/>' for y in range(70, 200, 28)],
         boy("none", "none", "none"),
         f'<path d="M178 66 L180 66 M198 66 L200 66" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>',
         f'<path d="M180 80 Q189 88 198 80" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>']
    return svg(BW, BH, "\n".join(b))


def malchik():
    b = [f'<rect x="168" y="150" width="18" height="46" rx="6" {st("#1E4FD8", 4)}/>',
         f'<rect x="192" y="150" width="18" height="46" rx="6" {st("#1E4FD8", 4)}/>',
         f'<circle cx="189" cy="70" r="26" {st(SKIN, 5)}/>',
         f'<path d="M164 62 Q170 38 189 40 Q210 38 214 62 Q196 50 164 62 Z" fill="#8D6E63" stroke="{OUT}" stroke-width="4"/>',
         f'<path d="M178 66 L180 66 M198 66 L200 66" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>',
         f'<path d="M180 80 Q189 88 198 80" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>']
    return svg(BW, BH, "\n".join(b))


def mayka():
    return svg(BW, BH, f'<path d="M160 96 L218 96 L232 120 L216 128 L212 154 L166 154 L162 128 L146 120 Z" {st(PURPLE, 5)}/>')


KW, KH = 240, 260  # the cat's picture


def cat_outline(fill):
    return (f'<path d="M80 96 L86 52 L112 80 Z" {st(fill, 5)}/><path d="M160 96 L154 52 L128 80 Z" {st(fill, 5)}/>'
            f'<ellipse cx="120" cy="178" rx="58" ry="46" {st(fill, 5)}/>'
            f'<circle cx="120" cy="112" r="44" {st(fill, 5)}/>'
            f'<path d="M176 200 Q206 190 196 150" fill="none" stroke="{OUT}" stroke-width="{14 if fill != "none" else 5}" stroke-linecap="round"/>'
            + (f'<path d="M176 200 Q206 190 196 150" fill="none" stroke="{fill}" stroke-width="6" stroke-linecap="round"/>' if fill != "none" else ""))


def cat_face():
    return (f'<circle cx="104" cy="106" r="6" fill="{OUT}"/><circle cx="136" cy="106" r="6" fill="{OUT}"/>'
            f'<path d="M112 124 Q120 132 128 124" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')


def kartina_kota():
    return svg(KW, KH, frame(KW, KH, cat_outline("none") + cat_face()))


def kraska_kota():
    return svg(KW, KH, cat_outline(PURPLE) + cat_face())


def mish():
    """The mouse facing left, 170 x 130, pivot centre: it peeps out of its burrow nose first."""
    grey = "#BDBDBD"
    b = [f'<path d="M140 100 Q176 100 166 70" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>',
         f'<ellipse cx="96" cy="86" rx="56" ry="38" {st(grey, 7)}/>',
         f'<circle cx="72" cy="30" r="22" {st(grey, 6)}/><circle cx="72" cy="30" r="11" fill="#F8BBD0"/>',
         f'<path d="M20 78 Q30 40 70 44 Q96 50 92 80 Q84 100 46 96 Z" {st(grey, 7)}/>',
         f'<circle cx="16" cy="80" r="8" fill="#F48FB1" stroke="{OUT}" stroke-width="4"/>',
         f'<circle cx="52" cy="66" r="9" fill="#FFFFFF" stroke="{OUT}" stroke-width="3"/><circle cx="50" cy="68" r="5" fill="#2B1D14"/>',
         f'<circle cx="56" cy="86" r="7" fill="#FF8A80" opacity="0.7"/>',
         f'<ellipse cx="70" cy="120" rx="14" ry="7" {st(grey, 4)}/><ellipse cx="116" cy="120" rx="14" ry="7" {st(grey, 4)}/>']
    return svg(170, 130, "\n".join(b))


def norka():
    """The burrow in the skirting, 200 x 140, pivot centre: a dark arch."""
    return svg(200, 140, f'<path d="M16 132 L16 84 Q16 12 100 12 Q184 12 184 84 L184 132 Z" {st("#3A2440", 8)}/>')


def maska():
    """What hides the mouse: a plain shape, never drawn itself."""
    return svg(100, 100, '<rect x="0" y="0" width="100" height="100" fill="#FFFFFF"/>')


def palitra():
    """The painter's palette, 240 x 170, pivot centre, with blobs of paint."""
    b = [f'<path d="M30 90 Q20 20 120 16 Q226 14 228 86 Q230 132 176 124 Q150 120 150 142 Q150 164 108 160 Q36 156 30 90 Z" {st("#E9C89B", 8)}/>',
         f'<ellipse cx="98" cy="124" rx="16" ry="12" fill="{WALL}" stroke="{OUT}" stroke-width="5"/>',
         *[f'<circle cx="{x}" cy="{y}" r="20" {st(c, 5)}/>'
           for x, y, c in ((70, 66, "#E53935"), (112, 44, "#FFD600"), (158, 46, "#43A047"), (196, 76, "#1E4FD8"), (62, 102, PURPLE))]]
    return svg(240, 170, "\n".join(b))


def klyaksa():
    """A splash of purple paint that pops out of the palette, 120 x 120."""
    return svg(120, 120, f'<path d="M60 10 Q76 36 100 22 Q92 50 112 62 Q88 72 98 100 Q72 86 60 112 Q48 86 22 100 '
                         f'Q32 72 8 62 Q28 50 20 22 Q44 36 60 10 Z" {st(PURPLE, 6)}/>')


def stol():
    """The little table for the notebook and the palette, 560 x 220, pivot centre."""
    b = [f'<rect x="12" y="12" width="536" height="40" rx="16" {st(WOOD, 8)}/>',
         f'<rect x="50" y="52" width="28" height="156" rx="10" {st(mix(WOOD, "#000000", 0.15), 7)}/>',
         f'<rect x="482" y="52" width="28" height="156" rx="10" {st(mix(WOOD, "#000000", 0.15), 7)}/>']
    return svg(560, 220, "\n".join(b))


def main():
    pics = {"komnata": komnata, "temnota": temnota, "ten": ten, "lampa": lampa, "kot": kot, "kot_glaza": kot_glaza,
            "kartinka": kartinka, "solnce": solnce, "derevo": derevo, "domik": domik, "bloknot": bloknot,
            "malchik": malchik, "mayka": mayka, "kartina_kota": kartina_kota, "kraska_kota": kraska_kota, "mish": mish,
            "norka": norka, "maska": maska, "palitra": palitra, "klyaksa": klyaksa, "stol": stol}
    for name, draw in pics.items():
        write(f"{DIR}/{name}.svg", draw())


if __name__ == "__main__":
    main()
