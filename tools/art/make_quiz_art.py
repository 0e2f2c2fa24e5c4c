#!/usr/bin/env python3
"""Draws the pictures of the fruit, objects, flower and bird games as SVG (assets/art/quiz/...).

Every picture stands for one colour, so each is filled with that one colour from palette.json;
only the dark outline, small eyes and highlights are drawn in other tones. Flat shapes, thick
rounded outlines, friendly faces. Run from the repository root: python3 tools/art/make_quiz_art.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art")
PAL = json.load(open(os.path.join(ART, "palette.json")))
OUT = PAL["outline"]
WHITE_OUT = PAL["whiteOutline"]
HEX = {c["name"]: c["hex"] for c in PAL["colors"]}
FILE = {"Beli": "beli", "Cherni": "cherni", "Seri": "seri", "Korichnevi": "korichnevi", "Fioletovi": "fioletovi",
        "Goluboy": "goluboy", "Sini": "sini", "Zeleni": "zeleni", "Jelti": "jelti", "Oranjevi": "oranjevi",
        "Krasni": "krasni", "Rozovi": "rozovi"}
CREAM = "#FFF8E7"

# What each game shows, by colour. Scenes are generated from the same lists
# (tools/scenes/make_quiz_scenes.py imports them).
FRUITS = {
    "Krasni": ["yabloko", "klubnika", "vishnya"],
    "Jelti": ["banan", "limon"],
    "Zeleni": ["grusha", "vinograd_zeleni"],
    "Oranjevi": ["apelsin", "abrikos"],
    "Fioletovi": ["sliva", "vinograd_fioletovi"],
    "Korichnevi": ["kokos", "kivi"],
    "Rozovi": ["persik"],
    "Sini": ["chernika"],
    "Cherni": ["ejevika"],
}
OBJECTS = {
    "Krasni": ["pomidor", "pojarnaya_mashina"],
    "Zeleni": ["lyagushka", "listik"],
    "Jelti": ["solnce", "utenok"],
    "Sini": ["myach", "vederko"],
    "Oranjevi": ["morkovka", "tikva"],
    "Korichnevi": ["mishka", "jelud"],
    "Seri": ["slon", "mishka_seraya"],
    "Rozovi": ["porosenok", "morojenoe"],
    "Beli": ["oblako", "snegovik"],
}
FLOWERS = ["Krasni", "Oranjevi", "Jelti", "Zeleni", "Goluboy", "Sini", "Fioletovi", "Rozovi", "Beli"]
BIRDS = ["Krasni", "Jelti", "Zeleni", "Goluboy", "Sini", "Seri", "Cherni", "Korichnevi", "Rozovi"]


def mix(hex_a, hex_b, t):
    a = [int(hex_a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(hex_b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(a, b))


def line_for(fill):
    return WHITE_OUT if fill.upper() == "#FFFFFF" else OUT


def shade(c):
    """A darker side of the same colour, close enough to be named the same."""
    return mix(c, "#000000", 0.14) if c.upper() != "#FFFFFF" else "#EDEDED"


def light(c):
    """A highlight: white over the colour (dark colours get a softer one)."""
    return "#FFFFFF"


def st(fill, width=6, stroke=None):
    s = stroke or line_for(fill)
    return f'fill="{fill}" stroke="{s}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def ln(width=5, color=OUT):
    return f'fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'


def glint(x, y, rx, ry, rot=-30, op=0.5):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" transform="rotate({rot} {x} {y})" fill="#FFFFFF" fill-opacity="{op}"/>'


def eye(x, y, r=9):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="{OUT}" stroke-width="3"/>'
            f'<circle cx="{x + r * 0.15}" cy="{y + r * 0.1}" r="{r * 0.55}" fill="{OUT}"/>'
            f'<circle cx="{x + r * 0.35}" cy="{y - r * 0.2}" r="{r * 0.2}" fill="#FFFFFF"/>')


def smile(x, y, w=14):
    return f'<path d="M{x - w} {y} Q{x} {y + w * 0.8} {x + w} {y}" {ln(4)}/>'


def shadow(body):
    return f'<g transform="translate(4 7)" opacity="0.15">{body}</g>'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def pic(shape_fn, c):
    """A 220 x 220 picture: the shape, its soft shadow under it."""
    body = shape_fn(c)
    sh = shape_fn("#000000").replace('fill-opacity="0.5"', 'fill-opacity="0"')
    return svg(220, 220, shadow(sh) + body)


# ---- fruit -----------------------------------------------------------------------------------

def yabloko(c):
    return (f'<path d="M110 62 C 80 40, 30 52, 32 104 C 34 160, 76 196, 110 182 C 144 196, 186 160, 188 104 C 190 52, 140 40, 110 62 Z" {st(c)}/>'
            f'<path d="M110 64 C 108 48, 112 36, 120 26" {ln(7)}/>' + glint(70, 90, 14, 24))


def klubnika(c):
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="6" fill="#FFFFFF" fill-opacity="0.7"/>'
                    for x, y in ((80, 90), (110, 84), (140, 90), (70, 122), (100, 118), (130, 118), (152, 124),
                                 (88, 150), (118, 150), (104, 178)))
    return (f'<path d="M110 198 C 60 170, 34 120, 44 84 C 54 54, 88 52, 110 62 C 132 52, 166 54, 176 84 C 186 120, 160 170, 110 198 Z" {st(c)}/>'
            + seeds + f'<path d="M110 62 C 108 48, 110 38, 116 28" {ln(7)}/>')


def vishnya(c):
    return (f'<path d="M74 142 C 80 96, 110 60, 142 30" {ln(7)}/><path d="M150 132 C 150 90, 146 60, 142 30" {ln(7)}/>'
            f'<circle cx="72" cy="150" r="40" {st(c)}/><circle cx="152" cy="140" r="40" {st(c)}/>'
            + glint(58, 138, 8, 14) + glint(138, 128, 8, 14))


def banan(c):
    return (f'<path d="M40 70 C 40 150, 110 196, 186 160 C 194 156, 194 146, 184 146 C 120 156, 70 120, 62 62 C 60 50, 40 52, 40 70 Z" {st(c)}/>'
            f'<path d="M52 58 L 48 40" {ln(9)}/><path d="M76 120 C 96 146, 130 158, 168 152" {ln(4, shade(c))}/>')


def limon(c):
    return (f'<path d="M28 110 C 30 96, 40 92, 48 84 C 80 44, 140 44, 172 84 C 180 92, 190 96, 192 110 C 190 124, 180 128, 172 136 C 140 176, 80 176, 48 136 C 40 128, 30 124, 28 110 Z" {st(c)}/>'
            + glint(80, 88, 12, 20, -60))


def grusha(c):
    return (f'<path d="M110 40 C 86 40, 82 70, 80 90 C 78 110, 40 124, 42 160 C 44 196, 80 204, 110 204 C 140 204, 176 196, 178 160 C 180 124, 142 110, 140 90 C 138 70, 134 40, 110 40 Z" {st(c)}/>'
            f'<path d="M110 42 C 110 30, 114 22, 122 16" {ln(7)}/>' + glint(76, 150, 12, 22, -20))


def vinograd(c):
    pts = ((70, 72), (110, 72), (150, 72), (90, 108), (130, 108), (110, 144), (70, 144), (150, 144), (90, 178), (130, 178))
    berries = "".join(f'<circle cx="{x}" cy="{y}" r="24" {st(c)}/>' + glint(x - 8, y - 8, 5, 8) for x, y in pts)
    return f'<path d="M110 54 C 110 40, 116 28, 128 18" {ln(7)}/>' + berries


def apelsin(c):
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{shade(c)}"/>' for x, y in ((80, 130), (140, 96), (130, 150), (96, 80), (160, 130)))
    return (f'<circle cx="110" cy="116" r="82" {st(c)}/>' + dots + f'<circle cx="110" cy="40" r="5" fill="{OUT}"/>'
            + glint(70, 84, 14, 24))


def abrikos(c):
    return (f'<path d="M110 44 C 50 40, 30 100, 40 140 C 52 186, 100 200, 120 192 C 160 196, 196 160, 186 110 C 180 70, 150 44, 110 44 Z" {st(c)}/>'
            f'<path d="M110 48 C 90 90, 96 150, 120 190" {ln(4, shade(c))}/>' + glint(72, 100, 12, 20))


def sliva(c):
    return (f'<ellipse cx="110" cy="120" rx="70" ry="84" {st(c)}/>'
            f'<path d="M110 38 C 90 80, 92 150, 112 202" {ln(4, shade(c))}/><path d="M110 38 C 112 28, 118 20, 126 14" {ln(7)}/>'
            + glint(80, 96, 10, 22, -15))


def kokos(c):
    return (f'<circle cx="110" cy="114" r="84" {st(c)}/>'
            f'<circle cx="90" cy="80" r="9" fill="{OUT}"/><circle cx="130" cy="80" r="9" fill="{OUT}"/><circle cx="110" cy="112" r="9" fill="{OUT}"/>'
            f'<path d="M50 140 L 62 148 M 160 150 L 172 140 M 96 176 L 108 184 M 140 186 L 150 178" {ln(4, shade(c))}/>')


def kivi(c):
    fuzz = "".join(f'<path d="M{x} {y} l 5 4" {ln(3, shade(c))}/>' for x, y in ((60, 100), (90, 70), (130, 72), (160, 100), (150, 140), (110, 160), (70, 140), (110, 110)))
    return (f'<ellipse cx="110" cy="112" rx="86" ry="68" transform="rotate(-15 110 112)" {st(c)}/>' + fuzz
            + f'<circle cx="192" cy="88" r="5" fill="{OUT}"/>')


def persik(c):
    return (f'<path d="M110 58 C 70 36, 24 70, 30 122 C 36 170, 76 200, 110 198 C 144 200, 184 170, 190 122 C 196 70, 150 36, 110 58 Z" {st(c)}/>'
            f'<path d="M110 60 C 96 100, 98 150, 110 196" {ln(4, shade(c))}/>' + glint(66, 100, 12, 22))


def chernika(c):
    out = ""
    for x, y, r in ((74, 136, 46), (146, 136, 46), (110, 78, 46)):
        out += (f'<circle cx="{x}" cy="{y}" r="{r}" {st(c)}/>'
                f'<path d="M{x - 10} {y - 24} l 10 8 l 10 -8" {ln(4, "#FFFFFF")} stroke-opacity="0.7"/>'
                + glint(x - 18, y + 6, 6, 12, -15, 0.35))
    return out


def ejevika(c):
    pts = [(x, y) for y, xs in ((64, (90, 130)), (96, (70, 110, 150)), (128, (70, 110, 150)), (160, (90, 130)), (188, (110,)))
           for x in xs]
    out = f'<path d="M110 50 C 110 36, 116 26, 126 18" {ln(7)}/>'
    for x, y in pts:
        out += f'<circle cx="{x}" cy="{y}" r="24" {st(c)}/>' + f'<circle cx="{x - 7}" cy="{y - 8}" r="5" fill="#FFFFFF" fill-opacity="0.45"/>'
    return out


# ---- objects ---------------------------------------------------------------------------------

def pomidor(c):
    return (f'<path d="M110 60 C 60 50, 24 84, 28 124 C 32 170, 70 196, 110 196 C 150 196, 188 170, 192 124 C 196 84, 160 50, 110 60 Z" {st(c)}/>'
            f'<path d="M110 62 C 100 54, 88 50, 76 54 M 110 62 C 120 54, 132 50, 144 54 M 110 62 L 110 40" {ln(6)}/>'
            + glint(66, 108, 12, 22))


def pojarnaya_mashina(c):
    return (f'<path d="M14 150 L 14 96 Q 14 86 24 86 L 130 86 L 130 66 Q 130 56 140 56 L 172 56 Q 184 56 190 68 L 206 104 L 206 150 Z" {st(c)}/>'
            f'<rect x="146" y="68" width="32" height="30" rx="6" {st("#FFFFFF", 4, OUT)}/>'
            f'<path d="M26 74 L 120 74 M 36 62 L 36 86 M 60 62 L 60 86 M 84 62 L 84 86 M 108 62 L 108 86 M 26 62 L 120 62" {ln(5)}/>'
            f'<circle cx="58" cy="156" r="24" {st(OUT, 4)}/><circle cx="58" cy="156" r="8" fill="#FFFFFF"/>'
            f'<circle cx="164" cy="156" r="24" {st(OUT, 4)}/><circle cx="164" cy="156" r="8" fill="#FFFFFF"/>'
            f'<rect x="148" y="40" width="20" height="16" rx="6" {st(c, 4)}/>')


def lyagushka(c):
    return (f'<ellipse cx="110" cy="140" rx="86" ry="58" {st(c)}/>'
            f'<circle cx="72" cy="76" r="30" {st(c)}/><circle cx="148" cy="76" r="30" {st(c)}/>'
            + eye(72, 74, 15) + eye(148, 74, 15) + f'<path d="M60 134 Q 110 176 160 134" {ln(5)}/>'
            f'<circle cx="58" cy="150" r="9" fill="#FFFFFF" fill-opacity="0.35"/><circle cx="162" cy="150" r="9" fill="#FFFFFF" fill-opacity="0.35"/>')


def listik(c):
    return (f'<path d="M40 186 C 20 110, 70 40, 190 30 C 196 140, 130 196, 40 186 Z" {st(c)}/>'
            f'<path d="M40 186 C 90 140, 130 90, 170 50 M 84 146 L 74 110 M 110 118 L 104 80 M 84 146 L 124 150 M 110 118 L 150 120" {ln(5, shade(c))}/>'
            f'<path d="M40 186 L 24 204" {ln(7)}/>')


def solnce(c):
    rays = "".join(f'<path d="M110 110 m {dx * 66} {dy * 66} l {dx * 30} {dy * 30}" {ln(14, OUT)}/>'
                   f'<path d="M110 110 m {dx * 66} {dy * 66} l {dx * 30} {dy * 30}" {ln(7, c)}/>'
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.71, 0.71), (-0.71, 0.71), (0.71, -0.71), (-0.71, -0.71)))
    return rays + f'<circle cx="110" cy="110" r="58" {st(c)}/>' + eye(90, 100, 9) + eye(130, 100, 9) + smile(110, 126, 16)


def utenok(c):
    return (f'<ellipse cx="116" cy="150" rx="78" ry="52" {st(c)}/>'
            f'<circle cx="80" cy="82" r="44" {st(c)}/>'
            f'<path d="M34 80 Q 12 84 20 96 Q 30 104 42 96 Z" {st(shade(c), 5)}/>'
            f'<path d="M120 136 C 140 120, 170 124, 176 150 C 156 150, 136 150, 120 136 Z" {st(shade(c), 5)}/>'
            + eye(86, 74, 11))


def myach(c):
    return (f'<circle cx="110" cy="112" r="84" {st(c)}/>'
            f'<path d="M30 100 C 80 130, 140 130, 192 100 M 110 28 C 80 80, 80 150, 110 196" {ln(6, shade(c))}/>'
            + glint(70, 70, 12, 22))


def vederko(c):
    return (f'<path d="M52 60 C 52 -6, 168 -6, 168 60" {ln(8)}/>'
            f'<path d="M40 64 L 180 64 L 162 196 Q 160 204 150 204 L 70 204 Q 60 204 58 196 Z" {st(c)}/>'
            f'<path d="M40 64 L 180 64" {ln(8)}/><path d="M52 96 L 168 96" {ln(5, shade(c))}/>' + glint(78, 140, 8, 30, 8))


def morkovka(c):
    return (f'<path d="M64 44 L 44 14 M 80 40 L 76 6 M 96 46 L 112 16" {ln(9)}/>'
            f'<path d="M52 50 C 70 30, 110 36, 120 62 L 196 196 Q 200 204 190 202 L 60 110 C 40 96, 38 66, 52 50 Z" {st(c)}/>'
            f'<path d="M88 90 L 106 84 M 110 122 L 128 114 M 136 154 L 152 148" {ln(5, shade(c))}/>')


def tikva(c):
    return (f'<path d="M110 20 C 110 34, 108 46, 104 54" {ln(12)}/>'
            f'<ellipse cx="60" cy="130" rx="46" ry="66" {st(c)}/><ellipse cx="160" cy="130" rx="46" ry="66" {st(c)}/>'
            f'<ellipse cx="110" cy="128" rx="50" ry="72" {st(c)}/>' + glint(88, 100, 8, 24, 0))


def mishka(c):
    return (f'<circle cx="54" cy="50" r="28" {st(c)}/><circle cx="166" cy="50" r="28" {st(c)}/>'
            f'<circle cx="110" cy="110" r="82" {st(c)}/>'
            f'<ellipse cx="110" cy="142" rx="36" ry="28" {st(mix(c, "#FFFFFF", 0.25), 5)}/>'
            f'<ellipse cx="110" cy="130" rx="12" ry="9" fill="{OUT}"/>' + smile(110, 148, 12) + eye(80, 94, 11) + eye(140, 94, 11))


def jelud(c):
    return (f'<path d="M60 100 C 60 160, 90 200, 110 204 C 130 200, 160 160, 160 100 Z" {st(c)}/>'
            f'<path d="M40 104 C 40 54, 180 54, 180 104 Z" {st(shade(c))}/>'
            f'<path d="M64 86 L 80 72 M 96 84 L 112 70 M 128 86 L 144 72 M 80 98 L 96 84 M 112 98 L 128 84" {ln(4)}/>'
            f'<path d="M110 62 L 112 36" {ln(10)}/>' + glint(84, 140, 8, 22, -10))


def slon(c):
    return (f'<ellipse cx="64" cy="104" rx="46" ry="56" {st(shade(c))}/>'
            f'<circle cx="124" cy="100" r="66" {st(c)}/>'
            f'<path d="M168 118 C 200 140, 200 186, 176 200 C 168 206, 158 198, 166 190 C 180 176, 170 150, 150 146 Z" {st(c)}/>'
            + eye(112, 84, 12) + eye(158, 84, 11))


def mishka_seraya(c):  # a grey mouse, side view: round body, pointed snout, big round ear
    return (f'<path d="M40 160 C 12 150, 10 116, 30 102" {ln(6)}/>'
            f'<ellipse cx="96" cy="150" rx="64" ry="46" {st(c)}/>'
            f'<path d="M118 150 C 116 104, 148 92, 170 106 C 186 116, 200 128, 206 138 C 192 152, 150 166, 118 150 Z" {st(c)}/>'
            f'<circle cx="140" cy="88" r="30" {st(c)}/><circle cx="140" cy="88" r="15" fill="#FFFFFF" fill-opacity="0.5"/>'
            f'<circle cx="206" cy="138" r="8" fill="{OUT}"/>' + eye(166, 118, 10))


def porosenok(c):
    return (f'<path d="M50 66 L 40 24 L 84 46 Z" {st(c)}/><path d="M170 66 L 180 24 L 136 46 Z" {st(c)}/>'
            f'<circle cx="110" cy="116" r="84" {st(c)}/>'
            f'<ellipse cx="110" cy="142" rx="32" ry="22" {st(shade(c), 5)}/>'
            f'<ellipse cx="100" cy="142" rx="6" ry="8" fill="{OUT}"/><ellipse cx="120" cy="142" rx="6" ry="8" fill="{OUT}"/>'
            + eye(78, 100, 12) + eye(142, 100, 12))


def morojenoe(c):
    return (f'<path d="M60 100 L 110 208 L 160 100 Z" {st(shade(c))}/>'
            f'<path d="M74 128 L 146 128 M 88 158 L 132 158" {ln(4)}/>'
            f'<path d="M50 104 C 30 104, 36 70, 60 72 C 56 34, 104 22, 118 48 C 140 28, 184 46, 166 80 C 190 84, 186 110, 166 108 Z" {st(c)}/>'
            + glint(80, 66, 10, 16))


def oblako(c):
    return (f'<path d="M44 164 C 10 164, 10 112, 46 110 C 40 70, 90 54, 110 82 C 124 44, 186 50, 180 100 C 214 104, 214 164, 178 164 Z" {st(c)}/>'
            + eye(90, 124, 10) + eye(132, 124, 10) + smile(111, 142, 12))


def snegovik(c):
    return (f'<circle cx="110" cy="156" r="56" {st(c)}/><circle cx="110" cy="72" r="42" {st(c)}/>'
            + eye(94, 64, 8) + eye(126, 64, 8) + smile(110, 86, 12)
            + "".join(f'<circle cx="110" cy="{y}" r="6" fill="{OUT}"/>' for y in (136, 160, 184)))


# ---- frames, flowers, vases, birds, houses ---------------------------------------------------

def ramka():
    """A thick white frame with an open middle: the sprite tint lights it yellow, green or red."""
    return svg(290, 290, f'<path d="M36 14 L 254 14 Q 276 14 276 36 L 276 254 Q 276 276 254 276 L 36 276 Q 14 276 14 254 L 14 36 Q 14 14 36 14 Z'
                         f' M 50 44 Q 44 44 44 50 L 44 240 Q 44 246 50 246 L 240 246 Q 246 246 246 240 L 246 50 Q 246 44 240 44 Z"'
                         f' fill="#FFFFFF" fill-rule="evenodd" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>')


def podlojka():
    return svg(210, 210, f'<rect x="0" y="0" width="210" height="210" rx="6" fill="{CREAM}"/>')


def cvetok(c):
    """A flower head on a stem, all of its colour; 180 x 320, the centre of the picture at the slot."""
    sc = shade(c)
    petals = "".join(f'<ellipse cx="{90 + dx * 40}" cy="{80 + dy * 40}" rx="30" ry="30" {st(c)}/>'
                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.71, 0.71), (-0.71, 0.71), (0.71, -0.71), (-0.71, -0.71)))
    return svg(180, 320, f'<path d="M90 130 C 86 200, 96 250, 90 316" {ln(16)}/><path d="M90 130 C 86 200, 96 250, 90 316" {ln(8, sc)}/>'
                         f'<path d="M92 230 C 120 200, 150 210, 160 220 C 140 240, 110 244, 92 230 Z" {st(sc)}/>'
                         f'<path d="M90 260 C 60 230, 30 240, 20 250 C 40 270, 70 274, 90 260 Z" {st(sc)}/>'
                         + petals + f'<circle cx="90" cy="80" r="30" {st(mix(c, "#FFFFFF", 0.45) if c != "#FFFFFF" else "#F2F2F2")}/>'
                         + eye(78, 74, 7) + eye(102, 74, 7) + smile(90, 90, 9))


def vaza(c):
    """A round-bellied vase, 200 x 240; its neck takes the flower's stem."""
    return svg(200, 240, f'<path d="M64 20 L 136 20 L 130 62 C 186 84, 196 150, 170 196 C 156 222, 132 230, 100 230 C 68 230, 44 222, 30 196 C 4 150, 14 84, 70 62 Z" {st(c, 8)}/>'
                         f'<path d="M58 14 L 142 14" {ln(14)}/><path d="M60 14 L 140 14" {ln(6, c)}/>'
                         + glint(58, 140, 12, 34, 10, 0.45))


def ptichka(c):
    """A round bird, 200 x 180, looking right: tail feathers, a folded wing, a small beak."""
    sc = shade(c)
    return svg(200, 180, f'<path d="M40 92 L 6 64 L 14 96 L 4 124 L 42 114 Z" {st(sc, 6)}/>'
                         f'<ellipse cx="100" cy="100" rx="76" ry="66" {st(c)}/>'
                         f'<path d="M52 92 C 60 136, 110 146, 132 116 C 116 96, 80 84, 52 92 Z" {st(sc, 5)}/>'
                         f'<path d="M170 80 L 198 92 L 170 106 Z" {st(sc, 5)}/>'
                         + eye(140, 74, 15) + f'<circle cx="150" cy="102" r="9" fill="#FF8A80" fill-opacity="0.55"/>'
                         + f'<path d="M84 164 L 80 178 M 114 164 L 118 178" {ln(6)}/>')


def domik():
    """A birdhouse drawn white so that the sprite's tint paints it; the entrance stays dark. 300 x 380."""
    return svg(300, 380, f'<rect x="138" y="300" width="24" height="78" rx="6" {st("#FFFFFF", 6, OUT)}/>'
                         f'<path d="M54 140 L 246 140 L 246 296 Q 246 310 232 310 L 68 310 Q 54 310 54 296 Z" {st("#FFFFFF", 8, OUT)}/>'
                         f'<path d="M24 150 L 150 24 L 276 150 Q 284 160 270 162 L 30 162 Q 16 160 24 150 Z" {st("#FFFFFF", 8, OUT)}/>'
                         f'<circle cx="150" cy="210" r="46" fill="{OUT}"/>'
                         f'<rect x="120" y="268" width="60" height="14" rx="7" {st("#FFFFFF", 5, OUT)}/>')


def glaza():
    """Two eyes in the dark of the entrance."""
    return svg(80, 50, eye(22, 25, 16) + eye(58, 25, 16))


def fon(sky, ground, extra=""):
    """A wide background, 26 × 11 units: wider than 21:9 and taller than 4:3 show."""
    return svg(2600, 1100, f'<rect x="0" y="0" width="2600" height="1100" fill="{sky}"/>' + extra
               + f'<path d="M0 930 C 400 880, 800 900, 1300 930 C 1800 960, 2200 890, 2600 920 L 2600 1100 L 0 1100 Z" fill="{ground}"/>')


def clouds(color):
    out = ""
    for x, y, s in ((360, 170, 1.0), (1000, 120, 0.8), (1700, 200, 1.1), (2250, 140, 0.9)):
        out += (f'<path transform="translate({x} {y}) scale({s})" d="M0 60 a 50 50 0 0 1 80 -40 a 60 60 0 0 1 110 10 a 45 45 0 0 1 20 80 l -200 0 a 40 40 0 0 1 -10 -50 Z"'
                f' fill="{color}"/>')
    return out


def main():
    for c, names in FRUITS.items():
        for n in names:
            fn = vinograd if n.startswith("vinograd") else globals()[n]
            write(f"quiz/frukti/{n}.svg", pic(fn, HEX[c]))
    for c, names in OBJECTS.items():
        for n in names:
            write(f"quiz/predmeti/{n}.svg", pic(globals()[n], HEX[c]))
    write("quiz/frukti/ramka.svg", ramka())
    write("quiz/frukti/podlojka.svg", podlojka())
    write("quiz/frukti/fon.svg", fon("#FFF3E0", "#F6DDBF", clouds("#FFFFFF")))
    write("quiz/predmeti/fon.svg", fon("#E8F4FD", "#D3E8F5", clouds("#FFFFFF")))
    for c in FLOWERS:
        write(f"quiz/cveti/cvetok_{FILE[c]}.svg", cvetok(HEX[c]))
        write(f"quiz/cveti/vaza_{FILE[c]}.svg", vaza(HEX[c]))
    write("quiz/cveti/fon.svg", fon("#F1F8E9", "#E0C9A6", clouds("#FFFFFF")))
    for c in BIRDS:
        write(f"quiz/ptici/ptichka_{FILE[c]}.svg", ptichka(HEX[c]))
    write("quiz/ptici/domik.svg", domik())
    write("quiz/ptici/glaza.svg", glaza())
    write("quiz/ptici/fon.svg", fon("#E1F5FE", "#C5E6B3", clouds("#FFFFFF")))


if __name__ == "__main__":
    main()
