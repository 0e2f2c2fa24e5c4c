#!/usr/bin/env python3
"""Draws the grey room's pictures as SVG into assets/art/rooms/seri.

The violin and the saxophone with their stands and the notes they play, the hamster's detective
hat, magnifying glass and running wheel, the mouse's burrow and the mouse, the iron stove with its
fire, the kettle and its steam, the window and the room.
Run from the repository root: python3 tools/art/make_seri_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_goluboy_art import mish, myach  # noqa: E402
from make_menus_art import COLORS, CREAM, OUT, mix, shadow_ellipse, st, svg, write  # noqa: E402

GREY = COLORS["Seri"]
DARK = mix(GREY, "#000000", 0.35)
WALL = mix(GREY, "#FFFFFF", 0.8)
WOOD = "#A1887F"
DIR = "rooms/seri"


def komnata():
    """24.4 x 12.4 units around the origin: more than any screen shape shows."""
    W, H = 2440, 1240
    cx, cy = W // 2, H // 2
    floor_y = cy + 150  # world y = -1.5
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{WALL}"/>',
         *[f'<path d="M0 {y} L{W} {y}" stroke="{mix(GREY, "#FFFFFF", 0.7)}" stroke-width="6"/>' for y in range(80, floor_y, 110)],
         f'<rect x="0" y="{floor_y - 40}" width="{W}" height="40" fill="{mix(GREY, "#FFFFFF", 0.45)}"/>',
         f'<rect x="0" y="{floor_y}" width="{W}" height="{H - floor_y}" fill="#D7C4A8"/>',
         f'<path d="M0 {floor_y} L{W} {floor_y} M0 {floor_y - 40} L{W} {floor_y - 40}" stroke="{OUT}" stroke-width="8"/>',
         *[f'<path d="M{x} {floor_y} L{x - 160} {H}" stroke="#BCA888" stroke-width="5"/>' for x in range(100, W + 200, 240)],
         # pictures on the far walls, for the wide screens
         *[f'<rect x="{x}" y="{cy - 260}" width="220" height="180" rx="16" {st(GREY, 9)}/>'
           f'<rect x="{x + 26}" y="{cy - 234}" width="168" height="128" rx="8" {st(CREAM, 5)}/>'
           f'<path d="M{x + 50} {cy - 130} L{x + 100} {cy - 200} L{x + 140} {cy - 150} L{x + 170} {cy - 180}" fill="none" stroke="{DARK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
           for x in (cx - 1080, cx + 860)],
         f'<ellipse cx="{cx - 200}" cy="{cy + 420}" rx="560" ry="90" {st(GREY, 10)}/>',
         f'<ellipse cx="{cx - 200}" cy="{cy + 420}" rx="460" ry="58" fill="none" stroke="{CREAM}" stroke-width="10" opacity="0.8"/>']
    return svg(W, H, "\n".join(b))


def okno():
    """The window, 300 x 260: grey clouds and rain outside."""
    b = [f'<rect x="10" y="10" width="280" height="240" rx="22" {st("#CFD8DC", 10)}/>',
         f'<path d="M70 100 Q60 60 100 60 Q110 30 150 40 Q190 30 196 70 Q236 70 230 104 Z" {st("#FFFFFF", 5, GREY)}/>',
         *[f'<path d="M{x} {y} L{x - 8} {y + 22}" stroke="#78909C" stroke-width="5" stroke-linecap="round"/>'
           for x, y in ((90, 130), (140, 150), (190, 125), (230, 160), (60, 180), (170, 195))],
         f'<path d="M150 10 L150 250 M10 130 L290 130" stroke="{OUT}" stroke-width="8"/>',
         f'<rect x="0" y="236" width="300" height="22" rx="10" {st(WOOD, 6)}/>']
    return svg(300, 260, "\n".join(b))


def skripka():
    """The violin, upright, 130 x 230, with its bow lying along it."""
    body = "#B07A4F"
    b = [f'<path d="M65 70 Q20 70 22 112 Q24 132 36 140 Q18 156 22 184 Q28 222 65 222 Q102 222 108 184 Q112 156 94 140 Q106 132 108 112 Q110 70 65 70 Z" {st(body, 7)}/>',
         f'<path d="M50 150 Q46 140 52 132 M80 150 Q84 140 78 132" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>',
         f'<rect x="58" y="10" width="14" height="120" rx="6" {st("#4E342E", 5)}/>',
         f'<rect x="52" y="186" width="26" height="12" rx="4" {st("#4E342E", 4)}/>',
         f'<path d="M112 20 L112 226" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>',
         f'<path d="M112 20 L112 226" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>']
    return svg(130, 230, "\n".join(b))


def saksofon():
    """The saxophone, 150 x 250, in shining grey."""
    metal = "#CFD8DC"
    b = [f'<path d="M60 16 L76 16 L80 170 Q82 214 110 214 Q134 214 134 186 L134 160 L118 160 L118 184 Q116 196 108 196 Q98 196 98 168 L92 16 Z" {st(metal, 7)}/>',
         f'<ellipse cx="126" cy="160" rx="22" ry="10" {st(DARK, 5)}/>',
         *[f'<circle cx="88" cy="{y}" r="7" {st(GREY, 4)}/>' for y in (60, 90, 120, 150)],
         f'<path d="M60 16 L42 8" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>']
    return svg(150, 250, "\n".join(b))


def podstavka():
    """An instrument stand, 160 x 120."""
    b = [shadow_ellipse(80, 112, 70, 7),
         f'<path d="M80 20 L80 100 M80 100 L30 110 M80 100 L130 110" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>',
         f'<path d="M80 20 L80 100 M80 100 L30 110 M80 100 L130 110" stroke="{GREY}" stroke-width="5" stroke-linecap="round"/>',
         f'<rect x="40" y="10" width="80" height="20" rx="8" {st(GREY, 5)}/>']
    return svg(160, 120, "\n".join(b))


def noty():
    """Notes that float up while a tune plays, 200 x 160."""
    def note(x, y):
        return (f'<ellipse cx="{x}" cy="{y}" rx="16" ry="12" fill="{OUT}" transform="rotate(-20 {x} {y})"/>'
                f'<path d="M{x + 14} {y - 4} L{x + 14} {y - 60} Q{x + 30} {y - 50} {x + 36} {y - 36}" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
    return svg(200, 160, note(40, 140) + note(120, 90) + note(170, 150))


def shlyapa():
    """The detective's cap for the hamster, 200 x 110."""
    check = mix("#8D6E63", "#FFFFFF", 0.3)
    b = [f'<path d="M20 90 Q30 20 100 20 Q170 20 180 90 Z" {st("#8D6E63", 7)}/>',
         *[f'<path d="M{x} 30 L{x} 88" stroke="{check}" stroke-width="5"/>' for x in (60, 100, 140)],
         f'<path d="M6 92 L194 92" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>',
         f'<circle cx="100" cy="16" r="10" {st("#8D6E63", 5)}/>']
    return svg(200, 110, "\n".join(b))


def lupa():
    """A magnifying glass, 140 x 140."""
    b = [f'<path d="M90 90 L128 128" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>',
         f'<path d="M90 90 L128 128" stroke="#6D4C41" stroke-width="12" stroke-linecap="round"/>',
         f'<circle cx="58" cy="58" r="44" {st("#E1F5FE", 9)}/>',
         f'<path d="M36 44 Q44 30 58 28" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>']
    return svg(140, 140, "\n".join(b))


def koleso():
    """The running wheel behind the hamster, 280 x 280, pivot centre (it turns)."""
    b = [f'<circle cx="140" cy="140" r="128" fill="none" stroke="{OUT}" stroke-width="20"/>',
         f'<circle cx="140" cy="140" r="128" fill="none" stroke="{GREY}" stroke-width="10"/>',
         *[f'<path d="M140 140 L{140 + 120 * c} {140 + 120 * s}" stroke="{DARK}" stroke-width="8" stroke-linecap="round"/>'
           for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.707, 0.707), (-0.707, 0.707), (0.707, -0.707), (-0.707, -0.707))],
         f'<circle cx="140" cy="140" r="18" {st(GREY, 6)}/>']
    return svg(280, 280, "\n".join(b))


def norka():
    """The mouse's burrow: a round hole in the wall at the skirting, 180 x 150."""
    b = [f'<path d="M14 150 L14 80 Q14 10 90 10 Q166 10 166 80 L166 150 Z" {st(DARK, 8)}/>',
         f'<path d="M34 150 L34 86 Q34 34 90 34 Q146 34 146 86 L146 150 Z" fill="#2B2B2B"/>']
    return svg(180, 150, "\n".join(b))


def pechka():
    """The iron stove, 260 x 560, its top at the picture's centre: the stove and its door (the pipe
    is a picture of its own, rising from the left of the top; the kettle stands on the right)."""
    iron = mix(GREY, "#000000", 0.2)
    b = [shadow_ellipse(130, 550, 120, 9),
         f'<rect x="20" y="290" width="220" height="240" rx="30" {st(iron, 8)}/>',
         f'<rect x="10" y="280" width="240" height="30" rx="12" {st(DARK, 7)}/>',
         f'<rect x="70" y="370" width="120" height="100" rx="18" {st("#424242", 7)}/>',
         f'<rect x="40" y="526" width="40" height="24" rx="8" {st(DARK, 6)}/>',
         f'<rect x="180" y="526" width="40" height="24" rx="8" {st(DARK, 6)}/>']
    return svg(260, 560, "\n".join(b))


def truba():
    """The stove's pipe from its top up past the ceiling, 60 x 840."""
    return svg(60, 840, f'<rect x="4" y="-10" width="52" height="846" {st(DARK, 7)}/>')


def ogon():
    """The fire behind the stove's door, 120 x 100."""
    b = [f'<path d="M20 96 Q10 50 40 30 Q40 60 56 60 Q50 20 72 4 Q80 40 96 44 Q90 60 104 56 Q114 80 100 96 Z" {st("#FB8C00", 5)}/>',
         f'<path d="M40 96 Q36 70 56 60 Q60 78 70 76 Q72 64 82 60 Q92 80 82 96 Z" fill="#FFD600"/>']
    return svg(120, 100, "\n".join(b))


def chaynik():
    """The kettle, 200 x 150, grey; its lid is a separate picture."""
    b = [f'<path d="M170 70 Q196 50 192 26" fill="none" stroke="{OUT}" stroke-width="18" stroke-linecap="round"/>',
         f'<path d="M170 70 Q196 50 192 26" fill="none" stroke="{GREY}" stroke-width="8" stroke-linecap="round"/>',
         f'<path d="M30 140 Q14 70 60 40 L140 40 Q186 70 170 140 Z" {st(GREY, 7)}/>',
         f'<path d="M60 40 Q100 0 140 40" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>',
         f'<circle cx="84" cy="96" r="8" fill="{OUT}"/><circle cx="116" cy="96" r="8" fill="{OUT}"/>',
         f'<path d="M88 116 Q100 126 112 116" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>']
    return svg(200, 150, "\n".join(b))


def kryshka():
    return svg(100, 40, f'<path d="M12 34 Q50 0 88 34 Z" {st(DARK, 6)}/><circle cx="50" cy="10" r="8" {st(DARK, 4)}/>')


def dim():
    """Steam from the spout, 160 x 200."""
    b = [f'<circle cx="{x}" cy="{y}" r="{r}" {st("#FFFFFF", 5, GREY)}/>' for x, y, r in ((50, 170, 24), (90, 120, 30), (60, 64, 26), (104, 36, 20))]
    return svg(160, 200, "\n".join(b))


def main():
    write(f"{DIR}/komnata.svg", komnata())
    write(f"{DIR}/okno.svg", okno())
    write(f"{DIR}/skripka.svg", skripka())
    write(f"{DIR}/saksofon.svg", saksofon())
    write(f"{DIR}/podstavka.svg", podstavka())
    write(f"{DIR}/noty.svg", noty())
    write(f"{DIR}/shlyapa.svg", shlyapa())
    write(f"{DIR}/lupa.svg", lupa())
    write(f"{DIR}/koleso.svg", koleso())
    write(f"{DIR}/norka.svg", norka())
    write(f"{DIR}/mish.svg", mish())
    write(f"{DIR}/pechka.svg", pechka())
    write(f"{DIR}/truba.svg", truba())
    write(f"{DIR}/ogon.svg", ogon())
    write(f"{DIR}/chaynik.svg", chaynik())
    write(f"{DIR}/kryshka.svg", kryshka())
    write(f"{DIR}/dim.svg", dim())
    write(f"{DIR}/myach.svg", myach(GREY))


if __name__ == "__main__":
    main()
