#!/usr/bin/env python3
"""Draws the white room's pictures (assets/art/rooms/beli/).

Run from the repository root: python3 tools/art/make_beli_art.py
"""
import sys

sys.dont_write_bytecode = True  # the helpers are imported from beside this script; leave no cache there
import room_art as r  # noqa: E402
from room_art import OUT, WHITE_OUT, st, svg

WHITE = r.COLORS["Beli"]
GREY = r.COLORS["Seri"]
BROWN = r.COLORS["Korichnevi"]
DARK = "#4E3B31"


def put(name, text):
    r.write(f"rooms/beli/{name}.svg", text)


def background():
    # a skirting board line and a snowy-white rug in front of the gnome
    cx, cy = r.world_to_px(0.3, -3.3)
    rug = f'<ellipse cx="{cx}" cy="{cy}" rx="430" ry="80" {st(WHITE, 10)}/>' \
          f'<ellipse cx="{cx}" cy="{cy}" rx="330" ry="50" fill="none" stroke="#E0E0E0" stroke-width="8"/>'
    return r.room_background("#EEF3F8", "#E8D9C0", "#CDB894", dots="#E1E8F0", extra=[rug])


def hole():
    b = [f'<path d="M14 146 L14 80 Q14 12 100 12 Q186 12 186 80 L186 146 Z" {st("#D7CCC8", 8, OUT)}/>',
         f'<path d="M40 146 L40 86 Q40 40 100 40 Q160 40 160 86 L160 146 Z" fill="{DARK}"/>']
    return svg(200, 150, "\n".join(b))


def glow_eye():
    return svg(34, 34, '<ellipse cx="17" cy="17" rx="13" ry="15" fill="#FFF59D"/>'
                       '<ellipse cx="17" cy="19" rx="5" ry="9" fill="#2B1D14"/>')


def hamster():
    b = [r.shadow(85, 122, 64, 6),
         f'<ellipse cx="85" cy="78" rx="70" ry="46" {st(WHITE, 6)}/>',
         f'<circle cx="38" cy="40" r="17" {st("#FFE0B2", 6, WHITE_OUT)}/>',
         f'<circle cx="132" cy="40" r="17" {st("#FFE0B2", 6, WHITE_OUT)}/>',
         f'<ellipse cx="85" cy="96" rx="40" ry="22" fill="#FFE0B2"/>',
         f'<circle cx="62" cy="70" r="8" fill="#2B1D14"/><circle cx="64.5" cy="67" r="2.8" fill="#FFFFFF"/>',
         f'<circle cx="108" cy="70" r="8" fill="#2B1D14"/><circle cx="110.5" cy="67" r="2.8" fill="#FFFFFF"/>',
         f'<circle cx="85" cy="84" r="6" {st("#F8BBD0", 3, OUT)}/>',
         r.cheeks(85, 92, 36, 9),
         f'<path d="M56 122 L56 112 M114 122 L114 112" stroke="{WHITE_OUT}" stroke-width="7" stroke-linecap="round"/>']
    return svg(170, 130, "\n".join(b))


def basket():
    b = [r.shadow(80, 172, 70, 8),
         f'<path d="M14 30 L32 164 Q80 176 128 164 L146 30 Z" {st(WHITE, 8)}/>',
         *[f'<path d="M{x} 34 L{x + (80 - x) * 0.18:.0f} 162" stroke="#BDBDBD" stroke-width="4"/>' for x in (44, 80, 116)],
         f'<path d="M22 86 Q80 100 138 86" fill="none" stroke="#BDBDBD" stroke-width="4"/>',
         f'<rect x="6" y="18" width="148" height="24" rx="12" {st(WHITE, 7)}/>']
    return svg(160, 180, "\n".join(b))


def rubbish():
    b = [f'<circle cx="46" cy="56" r="30" {st("#FFF8E7", 6, WHITE_OUT)}/>',
         f'<path d="M30 46 L52 60 L40 72 M56 40 L64 58" fill="none" stroke="#BDBDBD" stroke-width="4" stroke-linecap="round"/>',
         f'<circle cx="104" cy="50" r="34" {st("#FFFFFF", 6, WHITE_OUT)}/>',
         f'<path d="M86 40 L110 54 L96 70 M112 30 L120 52" fill="none" stroke="#BDBDBD" stroke-width="4" stroke-linecap="round"/>',
         f'<path d="M128 80 L150 24 L160 34 L142 84 Z" {st("#FFE082", 5, OUT)}/>']
    return svg(170, 100, "\n".join(b))


def notebook():
    # seen from behind: the lid stands up, the keyboard lies on the desk
    b = [f'<path d="M4 168 L30 140 L210 140 L236 168 Z" {st("#E0E0E0", 7, WHITE_OUT)}/>',
         f'<rect x="30" y="6" width="180" height="138" rx="14" {st(WHITE, 8)}/>',
         f'<rect x="50" y="24" width="140" height="102" rx="10" fill="none" stroke="#E0E0E0" stroke-width="4"/>']
    return svg(240, 176, "\n".join(b))


def emblem():
    # a snowflake in light blue
    arms = []
    for k in range(6):
        arms.append(f'<g transform="rotate({k * 60} 40 40)"><path d="M40 40 L40 8 M40 20 L30 12 M40 20 L50 12" '
                    f'fill="none" stroke="{r.COLORS["Goluboy"]}" stroke-width="7" stroke-linecap="round"/></g>')
    return svg(80, 80, "\n".join(arms) + f'<circle cx="40" cy="40" r="9" fill="{r.COLORS["Goluboy"]}"/>')


def desk():
    b = [f'<rect x="10" y="10" width="300" height="34" rx="12" {st("#D7B98E", 8, OUT)}/>',
         f'<rect x="34" y="40" width="28" height="120" rx="10" {st("#C49A6C", 7, OUT)}/>',
         f'<rect x="258" y="40" width="28" height="120" rx="10" {st("#C49A6C", 7, OUT)}/>']
    return svg(320, 170, "\n".join(b))


def window_frame():
    b = [f'<rect x="10" y="10" width="300" height="260" rx="24" {st("#FFFFFF", 10, OUT)}/>',
         f'<rect x="30" y="30" width="260" height="220" rx="12" fill="#BFE9FF"/>',
         # a snowy day: white hills, snowflakes, a small fir
         f'<path d="M30 200 Q110 150 190 190 Q240 170 290 186 L290 250 L30 250 Z" {st(WHITE, 5)}/>',
         f'<path d="M222 186 L240 140 L258 186 Z" {st(r.COLORS["Zeleni"], 4, OUT)}/>',
         f'<path d="M218 150 L240 110 L262 150" fill="{WHITE}" stroke="{WHITE_OUT}" stroke-width="4" stroke-linejoin="round"/>',
         *[f'<circle cx="{x}" cy="{y}" r="7" fill="#FFFFFF"/>' for x, y in
           ((70, 60), (120, 100), (170, 56), (230, 84), (270, 50), (90, 140), (150, 150), (60, 110))],
         f'<rect x="2" y="262" width="316" height="24" rx="12" {st("#FFFFFF", 7, WHITE_OUT)}/>']
    return svg(320, 290, "\n".join(b))


def shutter():
    b = [f'<rect x="6" y="6" width="118" height="216" rx="12" {st("#FFFFFF", 7, OUT)}/>',
         f'<rect x="22" y="22" width="86" height="184" rx="8" fill="#DCEFFC" opacity="0.9"/>',
         f'<path d="M34 40 L60 66 M34 70 L80 116" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>']
    return svg(130, 228, "\n".join(b))


def bird():
    b = [f'<path d="M18 70 L-0 54 L4 84 Z" {st(WHITE, 5)}/>',
         f'<ellipse cx="70" cy="70" rx="52" ry="36" {st(WHITE, 6)}/>',
         f'<circle cx="116" cy="46" r="28" {st(WHITE, 6)}/>',
         f'<path d="M140 42 L162 50 L140 58 Z" {st("#FFB300", 4, OUT)}/>',
         f'<circle cx="122" cy="40" r="7" fill="#2B1D14"/><circle cx="124.5" cy="37.5" r="2.5" fill="#FFFFFF"/>',
         f'<circle cx="112" cy="58" r="6" fill="#FF8A80" opacity="0.7"/>',
         f'<path d="M60 104 L56 116 M82 104 L86 116" stroke="#FFB300" stroke-width="5" stroke-linecap="round"/>']
    return svg(166, 120, "\n".join(b).replace("M18 70 L-0 54", "M18 70 L2 54"))


def wing():
    return svg(90, 60, f'<path d="M8 14 Q50 0 84 20 Q60 54 14 46 Q0 30 8 14 Z" {st("#F5F5F5", 5)}/>'
                       f'<path d="M24 24 Q48 20 66 28 M22 34 Q44 34 58 38" fill="none" stroke="#BDBDBD" stroke-width="3" '
                       f'stroke-linecap="round"/>')


def perch():
    b = [f'<path d="M20 10 L20 -0" stroke="{OUT}" stroke-width="5"/>',
         f'<rect x="4" y="20" width="212" height="22" rx="11" {st("#A1887F", 6, OUT)}/>',
         f'<path d="M30 20 L30 2 M190 20 L190 2" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>']
    return svg(220, 48, "\n".join(b))


def hare(coat):
    ln = r.line_for(coat)
    inner = "#F8BBD0"
    b = [r.shadow(100, 292, 80, 8),
         # ears
         f'<ellipse cx="70" cy="62" rx="22" ry="58" {st(coat, 7, ln)}/><ellipse cx="70" cy="66" rx="10" ry="40" fill="{inner}"/>',
         f'<ellipse cx="130" cy="62" rx="22" ry="58" {st(coat, 7, ln)}/><ellipse cx="130" cy="66" rx="10" ry="40" fill="{inner}"/>',
         # body and feet
         f'<ellipse cx="100" cy="226" rx="70" ry="62" {st(coat, 8, ln)}/>',
         f'<ellipse cx="100" cy="236" rx="40" ry="38" fill="{r.mix(coat, "#FFFFFF", 0.55)}"/>',
         f'<ellipse cx="58" cy="284" rx="30" ry="13" {st(coat, 6, ln)}/>',
         f'<ellipse cx="142" cy="284" rx="30" ry="13" {st(coat, 6, ln)}/>',
         # head
         f'<circle cx="100" cy="140" r="56" {st(coat, 8, ln)}/>',
         r.eye_whites(100, 130, 22, 15),
         r.cheeks(100, 160, 38, 10),
         f'<ellipse cx="100" cy="154" rx="9" ry="7" {st("#F48FB1", 3, OUT)}/>',
         f'<path d="M86 170 Q100 180 114 170" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>',
         f'<rect x="92" y="174" width="16" height="12" rx="3" {st("#FFFFFF", 3, OUT)}/>']
    return svg(200, 300, "\n".join(b))


def main():
    put("komnata", background())
    put("dirka", hole())
    put("glaz", glow_eye())
    put("mish", r.mouse(WHITE))
    put("xomyak", hamster())
    put("gnom_telo", r.gnome_body(WHITE, right_mitten=False))
    put("ruka", r.arm(WHITE))
    put("zrachok", r.pupil(8.5))
    put("korzina", basket())
    put("musor", rubbish())
    put("notebook", notebook())
    put("emblema", emblem())
    put("stolik", desk())
    put("okno", window_frame())
    put("stvorka", shutter())
    put("ptichka", bird())
    put("krylo", wing())
    put("zherdochka", perch())
    put("zayac_beli", hare(WHITE))
    put("zayac_seri", hare(GREY))
    put("zayac_korichnevi", hare(BROWN))
    put("zrachok_zayca", r.pupil(7.5))


if __name__ == "__main__":
    main()
