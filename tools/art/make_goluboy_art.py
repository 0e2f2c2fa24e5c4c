#!/usr/bin/env python3
"""Draws the light-blue room's pictures as SVG into assets/art/rooms/goluboy.

The shape puzzle (six figures and three tools, each with its shadow), the boards they go on, the
snail with separate pupils, the mouse, the hamster's helmet, the gnome's eyelids and the room.
Run from the repository root: python3 tools/art/make_goluboy_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_menus_art import COLORS, CREAM, OUT, WHITE_OUT, SKIN, cheeks, eyes, mix, shadow_ellipse, smile, st, svg, write  # noqa: E402

BLUE = COLORS["Goluboy"]
DARK = mix(BLUE, "#000000", 0.25)
WALL = mix(BLUE, "#FFFFFF", 0.82)
WOOD = "#D7A86E"
METAL = "#B0BEC5"
DIR = "rooms/goluboy"

# A shadow is the piece's silhouette, soft and grey, with a faint solid outline (the rasteriser
# draws dashed outlines of small shapes unreliably).
SHADE = f'fill="#78909C" fill-opacity="0.4" stroke="{OUT}" stroke-opacity="0.45" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'

# ---- the figures: 140 x 140, pivot centre; each path drawn once, as a piece and as its shadow ----

S = 140
FIGURES = {
    "krug": '<circle cx="70" cy="70" r="58" {s}/>',
    "kvadrat": '<rect x="14" y="14" width="112" height="112" rx="16" {s}/>',
    "treugolnik": '<path d="M70 12 L128 122 L12 122 Z" {s}/>',
    "zvezda": '<path d="M70 8 L86 50 L131 52 L96 80 L108 124 L70 99 L32 124 L44 80 L9 52 L54 50 Z" {s}/>',
    "serdce": '<path d="M70 126 C20 92 6 64 14 40 C22 16 56 12 70 38 C84 12 118 16 126 40 C134 64 120 92 70 126 Z" {s}/>',
    "oblako": '<path d="M34 110 C10 110 6 78 28 70 C22 44 52 30 66 46 C74 20 114 24 114 54 C136 56 138 92 118 104 C112 112 104 110 96 110 Z" {s}/>',
}


def piece(shape_svg, w, h, face=True, face_at=None):
    body = shape_svg.format(s=st(BLUE, 6))
    extra = ""
    if face:
        cx, cy = face_at or (w / 2, h / 2)
        extra = eyes(cx, cy - 8, 16, 10, ids=False, pupil=6) + smile(cx, cy + 14, 12, 4)
    return svg(w, h, body + "\n" + extra)


def shade(shape_svg, w, h):
    s = SHADE
    return svg(w, h, shape_svg.format(s=s))


# ---- the tools: drawn upright, as they hang on their board; pivot centre ----

TOOLS = {
    "molotok": (140, 230, '<rect x="56" y="70" width="28" height="150" rx="12" {s}/>'
                          '<rect x="14" y="14" width="112" height="56" rx="14" {m}/>'),
    "klyuch": (110, 230, '<rect x="40" y="60" width="30" height="160" rx="14" {s}/>'
                         '<path d="M22 20 Q20 70 55 70 Q90 70 88 20 L72 20 L72 42 L38 42 L38 20 Z" {m}/>'),
    "otvertka": (90, 230, '<rect x="24" y="14" width="42" height="110" rx="18" {s}/>'
                          '<rect x="37" y="120" width="16" height="80" rx="6" {m}/>'
                          '<rect x="34" y="196" width="22" height="20" rx="4" {m}/>'),
}


def tool(name):
    w, h, d = TOOLS[name]
    return svg(w, h, d.format(s=st(BLUE, 6), m=st(METAL, 6)))


def tool_shade(name):
    w, h, d = TOOLS[name]
    s = SHADE
    return svg(w, h, d.format(s=s, m=s))


# ---- boards ----

def doska():
    b = [f'<rect x="10" y="10" width="520" height="330" rx="30" {st(BLUE, 10)}/>',
         f'<rect x="34" y="34" width="472" height="282" rx="18" {st(CREAM, 6)}/>']
    return svg(540, 350, "\n".join(b))


def shit():
    holes = [f'<circle cx="{x}" cy="{y}" r="6" fill="{mix(WOOD, "#000000", 0.35)}"/>'
             for x in range(50, 480, 45) for y in range(45, 330, 45)]
    b = [f'<rect x="10" y="10" width="470" height="330" rx="24" {st(WOOD, 10)}/>', *holes]
    return svg(490, 350, "\n".join(b))


# ---- the snail: 320 x 240, pivot centre; its pupils are separate pictures ----

SNAIL_EYES = ((222, 40), (262, 52))  # eyeball centres in the picture


def ulitka():
    (lx, ly), (rx, ry) = SNAIL_EYES
    b = [shadow_ellipse(160, 228, 140, 10),
         # foot and head
         f'<path d="M20 220 Q10 176 60 176 L220 176 Q236 120 250 100 Q290 96 296 150 Q300 222 240 222 Z" {st("#FFE0B2", 8)}/>',
         # stalks
         f'<path d="M234 110 Q226 76 {lx} {ly + 12}" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>',
         f'<path d="M262 108 Q266 80 {rx} {ry + 12}" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>',
         f'<circle cx="{lx}" cy="{ly}" r="20" {st("#FFFFFF", 5)}/>',
         f'<circle cx="{rx}" cy="{ry}" r="20" {st("#FFFFFF", 5)}/>',
         cheeks(262, 150, 22, 9),
         smile(264, 168, 14, 5),
         # the shell in the room's colour, with its spiral
         f'<circle cx="128" cy="124" r="86" {st(BLUE, 9)}/>',
         f'<path d="M128 124 m-10 0 a10 10 0 1 1 20 0 a22 22 0 1 1 -44 0 a36 36 0 1 1 72 0 a50 50 0 1 1 -100 0 a64 64 0 1 1 128 0" '
         f'fill="none" stroke="{DARK}" stroke-width="7" stroke-linecap="round"/>']
    return svg(320, 240, "\n".join(b))


def zrachok():
    return svg(24, 24, '<circle cx="12" cy="12" r="10" fill="#2B1D14"/><circle cx="15" cy="8" r="3.5" fill="#FFFFFF"/>')


def mish():
    grey = "#BDBDBD"
    b = [shadow_ellipse(90, 172, 70, 8),
         f'<circle cx="44" cy="46" r="30" {st(grey, 7)}/><circle cx="44" cy="46" r="15" fill="#F8BBD0"/>',
         f'<circle cx="136" cy="46" r="30" {st(grey, 7)}/><circle cx="136" cy="46" r="15" fill="#F8BBD0"/>',
         f'<ellipse cx="90" cy="112" rx="66" ry="60" {st(grey, 8)}/>',
         eyes(90, 100, 22, 14, ids=False, pupil=8),
         cheeks(90, 128, 40, 9),
         f'<circle cx="90" cy="124" r="9" fill="#F48FB1" stroke="{OUT}" stroke-width="4"/>',
         smile(90, 138, 14, 4),
         f'<path d="M150 150 Q190 150 176 118" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>']
    return svg(200, 180, "\n".join(b))


def kaska():
    b = [f'<path d="M20 96 Q20 20 110 20 Q200 20 200 96 Z" {st(BLUE, 8)}/>',
         f'<rect x="8" y="88" width="204" height="26" rx="13" {st(BLUE, 7)}/>',
         f'<rect x="98" y="18" width="24" height="74" rx="10" {st(mix(BLUE, "#FFFFFF", 0.4), 5)}/>']
    return svg(220, 124, "\n".join(b))


def gnom_veki():
    """Closed eyelids over the room gnome's eyes (rooms/goluboy/gnom.svg, 260 x 400)."""
    b = []
    for cx in (106, 154):
        b.append(f'<circle cx="{cx}" cy="172" r="18" fill="{SKIN}"/>')
        b.append(f'<path d="M{cx - 14} 174 Q{cx} 186 {cx + 14} 174" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')
    return svg(260, 400, "\n".join(b))


def komnata():
    """24.4 x 12.4 units around the origin: more than any screen shape shows, so no edge shows."""
    W, H = 2440, 1240
    cx, cy = W // 2, H // 2
    floor_y = cy + 140  # world y = -1.4
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{WALL}"/>',
         *[f'<circle cx="{x}" cy="{y}" r="16" fill="{mix(BLUE, "#FFFFFF", 0.65)}"/>'
           for x in range(60, W, 160) for y in range(70, floor_y - 60, 160) if (x // 160 + y // 160) % 2 == 0],
         f'<rect x="0" y="{floor_y}" width="{W}" height="{H - floor_y}" fill="#E8C9A0"/>',
         f'<path d="M0 {floor_y} L{W} {floor_y}" stroke="{OUT}" stroke-width="8"/>',
         *[f'<path d="M{x} {floor_y} L{x - 160} {H}" stroke="#C9A57A" stroke-width="5"/>' for x in range(100, W + 200, 240)],
         # windows beyond the 16 x 10 layout: sky on the wide screens
         # (below the edge buttons' height)
         f'<rect x="{cx - 1100}" y="{cy - 290}" width="260" height="300" rx="24" {st("#BFE9FF", 10)}/>',
         f'<path d="M{cx - 970} {cy - 290} L{cx - 970} {cy + 10} M{cx - 1100} {cy - 140} L{cx - 840} {cy - 140}" stroke="{OUT}" stroke-width="8"/>',
         f'<rect x="{cx + 840}" y="{cy - 290}" width="260" height="300" rx="24" {st("#BFE9FF", 10)}/>',
         f'<path d="M{cx + 970} {cy - 290} L{cx + 970} {cy + 10} M{cx + 840} {cy - 140} L{cx + 1100} {cy - 140}" stroke="{OUT}" stroke-width="8"/>',
         f'<circle cx="{cx + 900}" cy="{cy - 230}" r="30" fill="#FFE082"/>',
         # a rug in the room's colour under the puzzle
         f'<ellipse cx="{cx - 100}" cy="{cy + 410}" rx="520" ry="90" {st(BLUE, 10)}/>',
         f'<ellipse cx="{cx - 100}" cy="{cy + 410}" rx="420" ry="58" fill="none" stroke="{CREAM}" stroke-width="10" opacity="0.8"/>']
    return svg(W, H, "\n".join(b))


def myach(fill):
    """A ball the child can throw about: 156 x 156, pivot centre."""
    light = mix(fill, "#FFFFFF", 0.5)
    b = [f'<circle cx="78" cy="78" r="72" {st(fill, 6)}/>',
         f'<path d="M14 60 Q78 100 142 60" fill="none" stroke="{light}" stroke-width="14" stroke-linecap="round"/>',
         f'<path d="M26 112 Q78 140 130 112" fill="none" stroke="{light}" stroke-width="12" stroke-linecap="round"/>',
         f'<circle cx="52" cy="40" r="12" fill="#FFFFFF" opacity="0.7"/>']
    return svg(156, 156, "\n".join(b))


def main():
    for name, d in FIGURES.items():
        write(f"{DIR}/{name}.svg", piece(d, S, S, face_at=(70, 78) if name in ("treugolnik", "serdce") else None))
        write(f"{DIR}/ten_{name}.svg", shade(d, S, S))
    for name in TOOLS:
        write(f"{DIR}/{name}.svg", tool(name))
        write(f"{DIR}/ten_{name}.svg", tool_shade(name))
    write(f"{DIR}/doska.svg", doska())
    write(f"{DIR}/shit.svg", shit())
    write(f"{DIR}/ulitka.svg", ulitka())
    write(f"{DIR}/zrachok.svg", zrachok())
    write(f"{DIR}/mish.svg", mish())
    write(f"{DIR}/kaska.svg", kaska())
    write(f"{DIR}/gnom_veki.svg", gnom_veki())
    write(f"{DIR}/komnata.svg", komnata())
    write(f"{DIR}/myach.svg", myach(BLUE))


if __name__ == "__main__":
    main()
