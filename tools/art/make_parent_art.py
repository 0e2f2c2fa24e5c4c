#!/usr/bin/env python3
"""Draws the parent-area pictures as SVG (assets/art/parent): the gate's and the rate window's
panels and buttons, the main menu's rate buttons, and the buttons of the corner's voice page.

Flat shapes, thick rounded dark outlines; colours from assets/art/palette.json.
Run from the repository root: python3 tools/art/make_parent_art.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art")
OUTDIR = os.path.join(ART, "parent")
PAL = json.load(open(os.path.join(ART, "palette.json")))
OUT = PAL["outline"]
COLORS = {c["name"]: c["hex"] for c in PAL["colors"]}
CREAM = "#FFF8E7"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def write(name, text):
    with open(os.path.join(OUTDIR, name + ".svg"), "w") as f:
        f.write(text)


def panel(w, h, fill, stroke=10, r=60, shadow=14):
    """A rounded panel with a soft shadow; the picture is drawn with room for both."""
    m = stroke + shadow
    return (f'  <rect x="{m}" y="{m + shadow}" width="{w - 2 * m}" height="{h - 2 * m}" rx="{r}" fill="#000000" opacity="0.15"/>\n'
            f'  <rect x="{m}" y="{m}" width="{w - 2 * m}" height="{h - 2 * m}" rx="{r}" fill="{fill}" '
            f'stroke="{OUT}" stroke-width="{stroke}" stroke-linejoin="round"/>')


def star_path(cx, cy, r_out, r_in, points=5):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / points
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, r, fill=COLORS["Jelti"], stroke=6):
    return (f'  <path d="{star_path(cx, cy, r, r * 0.5)}" fill="{fill}" stroke="{OUT}" stroke-width="{stroke}" '
            f'stroke-linejoin="round"/>')


def heart_path(cx, cy, s):
    return (f"M{cx:.1f},{cy + 0.9 * s:.1f} C{cx - 1.4 * s:.1f},{cy:.1f} {cx - 1.1 * s:.1f},{cy - 1.0 * s:.1f} "
            f"{cx:.1f},{cy - 0.45 * s:.1f} C{cx + 1.1 * s:.1f},{cy - 1.0 * s:.1f} {cx + 1.4 * s:.1f},{cy:.1f} "
            f"{cx:.1f},{cy + 0.9 * s:.1f} Z")


def round_button(fill, inner):
    return svg(170, 170, '  <circle cx="85" cy="92" r="74" fill="#000000" opacity="0.15"/>\n'
               f'  <circle cx="85" cy="85" r="74" fill="{fill}" stroke="{OUT}" stroke-width="8"/>\n' + inner)


def main():
    os.makedirs(OUTDIR, exist_ok=True)
    # Windows: cream panels the texts stand on.
    write("okno", svg(1000, 700, panel(1000, 700, CREAM)))
    # Answer buttons and the wide buttons of the rate window.
    write("knopka_otvet", svg(250, 200, panel(250, 200, COLORS["Goluboy"], stroke=8, r=40, shadow=8)))
    write("knopka_ocenit", svg(420, 150, panel(420, 150, COLORS["Zeleni"], stroke=8, r=50, shadow=8)))
    write("knopka_pozje", svg(420, 150, panel(420, 150, COLORS["Oranjevi"], stroke=8, r=50, shadow=8)))
    # Close: a red disc with a white cross.
    write("zakrit", svg(130, 130, '  <circle cx="65" cy="70" r="52" fill="#000000" opacity="0.15"/>\n'
                        f'  <circle cx="65" cy="65" r="52" fill="{COLORS["Krasni"]}" stroke="{OUT}" stroke-width="7"/>\n'
                        '  <path d="M45 45 L85 85 M85 45 L45 85" stroke="#FFFFFF" stroke-width="14" '
                        'stroke-linecap="round"/>'))
    # Five stars over the rate window's question.
    write("zvezdi", svg(560, 110, "\n".join(star(56 + 112 * i, 58, 48) for i in range(5))))
    # Main menu: a star (rate in the store) and a heart (the rate window).
    write("knopka_zvezda", round_button(COLORS["Goluboy"], star(85, 88, 52)))
    write("knopka_serdce", round_button(COLORS["Rozovi"],
                                        f'  <path d="{heart_path(85, 86, 38)}" fill="{COLORS["Krasni"]}" '
                                        f'stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'))
    more_games()
    voice_buttons()


def voice_buttons():
    """The voice page's round buttons, 110 px (1.1 units): record, stop, record again, play, delete."""
    def button(name, fill, inner):
        write(name, svg(110, 110, '  <circle cx="55" cy="59" r="48" fill="#000000" opacity="0.15"/>\n'
                    f'  <circle cx="55" cy="55" r="48" fill="{fill}" stroke="{OUT}" stroke-width="6"/>\n' + inner))
    button("voice_record", CREAM, f'  <circle cx="55" cy="55" r="24" fill="{COLORS["Krasni"]}" stroke="{OUT}" '
           'stroke-width="4"/>')
    button("voice_stop", COLORS["Krasni"], '  <rect x="36" y="36" width="38" height="38" rx="6" fill="#FFFFFF"/>')
    button("voice_redo", CREAM, f'  <path d="M74 42 A24 24 0 1 0 79 60" fill="none" stroke="{COLORS["Oranjevi"]}" '
           'stroke-width="9" stroke-linecap="round"/>\n'
           f'  <path d="M64 30 L82 38 L72 54 Z" fill="{COLORS["Oranjevi"]}" stroke="{COLORS["Oranjevi"]}" '
           'stroke-width="4" stroke-linejoin="round"/>')
    button("voice_play", COLORS["Zeleni"], '  <path d="M44 34 L78 55 L44 76 Z" fill="#FFFFFF" stroke="#FFFFFF" '
           'stroke-width="5" stroke-linejoin="round"/>')
    button("voice_delete", "#E0DAD2", f'  <path d="M38 38 L72 72 M72 38 L38 72" stroke="{OUT}" stroke-width="10" '
           'stroke-linecap="round"/>')


def more_games():
    # The more-games button: four little game tiles.
    tiles = ""
    for i, name in enumerate(["Krasni", "Jelti", "Zeleni", "Sini"]):
        x, y = 45 + (i % 2) * 44, 45 + (i // 2) * 44
        tiles += (f'  <rect x="{x}" y="{y}" width="36" height="36" rx="9" fill="{COLORS[name]}" '
                  f'stroke="{OUT}" stroke-width="5"/>\n')
    write("knopka_drugie_igri", round_button(CREAM, tiles.rstrip("\n")))
    # The round frame a saved game icon sits in.
    write("knopka_ramka", round_button(CREAM, ""))
    # A row of the page and its store button.
    write("stroka", svg(1140, 220, panel(1140, 220, CREAM, stroke=7, r=40, shadow=6)))
    write("knopka_magazin", svg(240, 110, panel(240, 110, COLORS["Zeleni"], stroke=7, r=40, shadow=6)))
    # The page's backdrop: wide and tall enough for every screen shape, calm, with soft confetti.
    dots = ""
    for i, name in enumerate(["Krasni", "Oranjevi", "Jelti", "Zeleni", "Goluboy", "Sini", "Fioletovi", "Rozovi"]):
        for j in range(3):
            x = 120 + (i * 331 + j * 877) % 2360
            y = 90 + (i * 149 + j * 431) % 1120
            dots += f'  <circle cx="{x}" cy="{y}" r="{26 + (i + j) % 3 * 10}" fill="{COLORS[name]}" opacity="0.22"/>\n'
    write("fon_stranica", svg(2600, 1300, f'  <rect width="2600" height="1300" fill="{CREAM}"/>\n' + dots.rstrip("\n")))
    # This game's own icon for its built-in row: a small rainbow on a light square.
    arcs = ""
    for i, name in enumerate(["Krasni", "Oranjevi", "Jelti", "Zeleni", "Goluboy", "Sini", "Fioletovi"]):
        r = 70 - i * 8
        arcs += (f'  <path d="M{90 - r} 120 A{r} {r} 0 0 1 {90 + r} 120" fill="none" stroke="{COLORS[name]}" '
                 f'stroke-width="8"/>\n')
    write("ikonka_raduga", svg(180, 180, panel(180, 180, "#DFF4FF", stroke=7, r=36, shadow=4) + "\n" + arcs.rstrip("\n")))


if __name__ == "__main__":
    main()
