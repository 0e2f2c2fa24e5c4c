#!/usr/bin/env python3
"""Draws the blue room's pictures as SVG into assets/art/rooms/sini.

Three lamps with their lights, the darkness over the room, the mouse on its thread, the rat, the
cactus, the washing line with its pegs and the underpants, the basket, the gnome's body and the room.
Run from the repository root: python3 tools/art/make_sini_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_goluboy_art import myach  # noqa: E402
from make_menus_art import COLORS, CREAM, OUT, cheeks, eyes, mix, shadow_ellipse, smile, st, svg, write  # noqa: E402

BLUE = COLORS["Sini"]
LIGHT_BLUE = mix(BLUE, "#FFFFFF", 0.45)
WALL = mix(BLUE, "#FFFFFF", 0.85)
WOOD = "#C68B59"
GLOW = "#FFE082"
DIR = "rooms/sini"


def komnata():
    """24.4 x 12.4 units around the origin: more than any screen shape shows."""
    W, H = 2440, 1240
    cx, cy = W // 2, H // 2
    floor_y = cy + 150  # world y = -1.5
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{WALL}"/>',
         *[f'<path d="M{x} 0 L{x} {floor_y}" stroke="{mix(BLUE, "#FFFFFF", 0.75)}" stroke-width="26"/>' for x in range(40, W, 120)],
         f'<rect x="0" y="{floor_y}" width="{W}" height="{H - floor_y}" fill="#D9B98F"/>',
         f'<path d="M0 {floor_y} L{W} {floor_y}" stroke="{OUT}" stroke-width="8"/>',
         *[f'<path d="M{x} {floor_y} L{x - 160} {H}" stroke="#BF9B6E" stroke-width="5"/>' for x in range(100, W + 200, 240)],
         # a night window on each far side: only the wide screens see them
         *[f'<rect x="{x}" y="{cy - 300}" width="260" height="300" rx="24" {st("#283593", 10)}/>'
           f'<path d="M{x + 130} {cy - 300} L{x + 130} {cy} M{x} {cy - 150} L{x + 260} {cy - 150}" stroke="{OUT}" stroke-width="8"/>'
           f'<circle cx="{x + 70}" cy="{cy - 240}" r="22" fill="{GLOW}"/>'
           f'<circle cx="{x + 200}" cy="{cy - 80}" r="6" fill="#FFFFFF"/><circle cx="{x + 190}" cy="{cy - 220}" r="5" fill="#FFFFFF"/>'
           for x in (cx - 1110, cx + 850)],
         # a rug in the room's colour
         f'<ellipse cx="{cx}" cy="{cy + 420}" rx="560" ry="90" {st(BLUE, 10)}/>',
         f'<ellipse cx="{cx}" cy="{cy + 420}" rx="460" ry="58" fill="none" stroke="{CREAM}" stroke-width="10" opacity="0.8"/>']
    return svg(W, H, "\n".join(b))


def temnota():
    return svg(2440, 1240, '<rect x="0" y="0" width="2440" height="1240" fill="#0A1033"/>')


def torsher():
    """Floor lamp, 180 x 420, pivot centre: shade on top, long stem, round foot."""
    b = [shadow_ellipse(90, 410, 70, 8),
         f'<rect x="80" y="110" width="20" height="280" rx="8" {st("#5D4037", 5)}/>',
         f'<ellipse cx="90" cy="392" rx="64" ry="18" {st("#5D4037", 6)}/>',
         f'<path d="M40 20 L140 20 L172 120 L8 120 Z" {st(BLUE, 8)}/>',
         f'<path d="M30 56 L150 56 M22 86 L158 86" stroke="{LIGHT_BLUE}" stroke-width="8" stroke-linecap="round"/>']
    return svg(180, 420, "\n".join(b))


def nastolnaya():
    """Table lamp, 170 x 200, pivot centre."""
    b = [f'<rect x="74" y="100" width="22" height="70" rx="8" {st("#5D4037", 5)}/>',
         f'<ellipse cx="85" cy="178" rx="58" ry="16" {st("#5D4037", 6)}/>',
         f'<path d="M45 14 L125 14 L158 104 L12 104 Z" {st(BLUE, 8)}/>',
         f'<circle cx="85" cy="60" r="16" fill="{LIGHT_BLUE}"/>']
    return svg(170, 200, "\n".join(b))


def lyustra():
    """Ceiling lamp, 220 x 380, pivot centre: the cord runs from the top, the shade hangs below."""
    b = [f'<path d="M110 0 L110 250" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>',
         f'<path d="M20 360 Q20 250 110 250 Q200 250 200 360 Z" {st(BLUE, 8)}/>',
         f'<path d="M36 320 Q110 300 184 320" fill="none" stroke="{LIGHT_BLUE}" stroke-width="8" stroke-linecap="round"/>',
         f'<circle cx="110" cy="366" r="16" {st(GLOW, 5)}/>']
    return svg(220, 380, "\n".join(b))


def svet(w, h):
    """A warm glow, soft at the edge (two flat rings), w x h."""
    b = [f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="{GLOW}" opacity="0.22"/>',
         f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w * 0.34}" ry="{h * 0.34}" fill="{GLOW}" opacity="0.3"/>']
    return svg(w, h, "\n".join(b))


def svet_konus():
    """The ceiling lamp's light falling down, 360 x 420."""
    b = [f'<path d="M130 0 L230 0 L360 420 L0 420 Z" fill="{GLOW}" opacity="0.25"/>',
         f'<path d="M150 0 L210 0 L290 420 L70 420 Z" fill="{GLOW}" opacity="0.25"/>']
    return svg(360, 420, "\n".join(b))


def mish():
    """The mouse that comes down: 170 x 170, sitting, pivot centre."""
    grey = "#BDBDBD"
    b = [f'<circle cx="42" cy="44" r="28" {st(grey, 7)}/><circle cx="42" cy="44" r="14" fill="#F8BBD0"/>',
         f'<circle cx="128" cy="44" r="28" {st(grey, 7)}/><circle cx="128" cy="44" r="14" fill="#F8BBD0"/>',
         f'<ellipse cx="85" cy="106" rx="62" ry="58" {st(grey, 8)}/>',
         eyes(85, 96, 22, 14, ids=False, pupil=8),
         cheeks(85, 124, 38, 9),
         f'<circle cx="85" cy="118" r="9" fill="#F48FB1" stroke="{OUT}" stroke-width="4"/>',
         smile(85, 134, 14, 4)]
    return svg(170, 170, "\n".join(b))


def nitka():
    return svg(12, 700, f'<path d="M6 0 L6 700" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')


def krisa():
    """The rat, 260 x 200, pivot centre; her tail is part of her."""
    grey = "#9E9E9E"
    b = [shadow_ellipse(130, 190, 100, 9),
         f'<path d="M40 150 Q-10 150 14 100 Q30 70 10 50" fill="none" stroke="#F48FB1" stroke-width="10" stroke-linecap="round"/>',
         f'<ellipse cx="120" cy="140" rx="90" ry="52" {st(grey, 8)}/>',
         f'<circle cx="176" cy="46" r="26" {st(grey, 7)}/><circle cx="176" cy="46" r="12" fill="#F8BBD0"/>',
         f'<path d="M150 150 Q150 70 200 70 Q252 76 252 128 Q246 150 200 152 Z" {st(grey, 8)}/>',
         eyes(204, 104, 16, 12, ids=False, pupil=7),
         f'<circle cx="250" cy="126" r="9" fill="#F48FB1" stroke="{OUT}" stroke-width="4"/>',
         cheeks(210, 132, 24, 7),
         smile(228, 140, 10, 4)]
    return svg(260, 200, "\n".join(b))


def kaktus():
    """Cactus in a pot, 170 x 260, pivot centre; the room leans it about its pot."""
    green = COLORS["Zeleni"]
    b = [f'<path d="M60 60 Q60 20 85 20 Q110 20 110 60 L110 190 L60 190 Z" {st(green, 7)}/>',
         f'<path d="M60 120 L40 120 Q24 120 24 100 L24 76" fill="none" stroke="{OUT}" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>',
         f'<path d="M60 120 L40 120 Q24 120 24 100 L24 76" fill="none" stroke="{green}" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>',
         f'<path d="M110 100 L130 100 Q146 100 146 80 L146 60" fill="none" stroke="{OUT}" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>',
         f'<path d="M110 100 L130 100 Q146 100 146 80 L146 60" fill="none" stroke="{green}" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>',
         eyes(85, 80, 12, 9, ids=False, pupil=5),
         smile(85, 104, 10, 4),
         f'<path d="M36 186 L134 186 L122 252 L48 252 Z" {st(BLUE, 7)}/>',
         f'<rect x="28" y="178" width="114" height="24" rx="10" {st(LIGHT_BLUE, 6)}/>']
    return svg(170, 260, "\n".join(b))


def verevka():
    """The washing line between two posts, 520 x 200; the pegs are the places."""
    b = [f'<rect x="6" y="10" width="24" height="190" rx="10" {st(WOOD, 6)}/>',
         f'<rect x="490" y="10" width="24" height="190" rx="10" {st(WOOD, 6)}/>',
         f'<path d="M18 30 Q260 60 502 30" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>']
    return svg(520, 200, "\n".join(b))


def prishchepka():
    """A peg on the line, 40 x 130: the peg sits at the top, so the picture's centre is where the
    underpants that hang on it have theirs."""
    return svg(40, 130, f'<rect x="8" y="4" width="24" height="62" rx="8" {st(WOOD, 5)}/>'
                        f'<path d="M20 14 L20 56" stroke="{OUT}" stroke-width="3"/>')


def trusi(pattern):
    """Underpants, 160 x 120, pivot centre, in the room's colour with a pattern."""
    b = [f'<path d="M12 14 L148 14 L148 40 Q140 104 104 108 Q92 70 80 70 Q68 70 56 108 Q20 104 12 40 Z" {st(BLUE, 7)}/>',
         f'<rect x="10" y="10" width="140" height="22" rx="8" {st(LIGHT_BLUE, 6)}/>']
    if pattern == "goroshek":
        b += [f'<circle cx="{x}" cy="{y}" r="8" fill="#FFFFFF"/>' for x, y in ((40, 54), (80, 50), (120, 54), (36, 80), (124, 80))]
    elif pattern == "poloski":
        b += [f'<path d="M{x} 36 L{x} 70" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>' for x in (40, 62, 98, 120)]
    else:
        b += [f'<path d="M80 46 L86 58 L100 60 L90 70 L92 84 L80 77 L68 84 L70 70 L60 60 L74 58 Z" fill="{GLOW}" stroke="{OUT}" stroke-width="3"/>']
    return svg(160, 120, "\n".join(b))


def korzina():
    """The washing basket, 400 x 170, pivot centre."""
    b = [shadow_ellipse(200, 160, 190, 10),
         f'<path d="M20 40 L380 40 L350 160 L50 160 Z" {st("#E6C48C", 8)}/>',
         *[f'<path d="M{x} 48 L{x + 8} 152" stroke="#B8925A" stroke-width="6" stroke-linecap="round"/>' for x in range(70, 340, 45)],
         f'<rect x="10" y="28" width="380" height="26" rx="12" {st("#D4A965", 7)}/>']
    return svg(400, 170, "\n".join(b))


def stolik():
    """A small table for the table lamp, 240 x 160."""
    b = [shadow_ellipse(120, 152, 110, 8),
         f'<rect x="10" y="10" width="220" height="30" rx="12" {st(WOOD, 7)}/>',
         f'<rect x="30" y="38" width="22" height="112" rx="8" {st(WOOD, 6)}/>',
         f'<rect x="188" y="38" width="22" height="112" rx="8" {st(WOOD, 6)}/>']
    return svg(240, 160, "\n".join(b))


def main():
    write(f"{DIR}/komnata.svg", komnata())
    write(f"{DIR}/temnota.svg", temnota())
    write(f"{DIR}/torsher.svg", torsher())
    write(f"{DIR}/nastolnaya.svg", nastolnaya())
    write(f"{DIR}/lyustra.svg", lyustra())
    write(f"{DIR}/svet.svg", svet(300, 260))
    write(f"{DIR}/svet_konus.svg", svet_konus())
    write(f"{DIR}/mish.svg", mish())
    write(f"{DIR}/nitka.svg", nitka())
    write(f"{DIR}/krisa.svg", krisa())
    write(f"{DIR}/kaktus.svg", kaktus())
    write(f"{DIR}/verevka.svg", verevka())
    write(f"{DIR}/prishchepka.svg", prishchepka())
    for p in ("goroshek", "poloski", "zvezdochka"):
        write(f"{DIR}/trusi_{p}.svg", trusi(p))
    write(f"{DIR}/korzina.svg", korzina())
    write(f"{DIR}/stolik.svg", stolik())
    write(f"{DIR}/myach.svg", myach(BLUE))


if __name__ == "__main__":
    main()
