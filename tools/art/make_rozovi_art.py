#!/usr/bin/env python3
"""Draws the pink room's pictures (assets/art/rooms/rozovi/).

Run from the repository root: python3 tools/art/make_rozovi_art.py
"""
import sys

sys.dont_write_bytecode = True  # the helpers are imported from beside this script; leave no cache there
import room_art as r  # noqa: E402
from room_art import OUT, st, svg  # noqa: E402

PINK = r.COLORS["Rozovi"]
DEEP = "#EC6F9A"  # a darker pink for shading; still plainly pink
GREY = r.COLORS["Seri"]
WOOD = "#C49A6C"


def put(name, text):
    r.write(f"rooms/rozovi/{name}.svg", text)


def background():
    cx, cy = r.world_to_px(-0.5, -3.4)
    rug = f'<ellipse cx="{cx}" cy="{cy}" rx="520" ry="82" {st(PINK, 10)}/>' \
          f'<ellipse cx="{cx}" cy="{cy}" rx="410" ry="52" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.7"/>'
    return r.room_background("#FDE7EF", "#EBCDB0", "#D0AE8A", dots="#F9D3E1", extra=[rug])


def shelf(w=360):
    return svg(w, 60, f'<rect x="6" y="6" width="{w - 12}" height="28" rx="12" {st(WOOD, 7)}/>'
                      f'<path d="M40 34 L52 54 M{w - 40} 34 L{w - 52} 54" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>')


def cat():
    b = [r.shadow(120, 192, 90, 8),
         f'<path d="M200 150 Q250 120 230 70" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>',
         f'<path d="M200 150 Q250 120 230 70" fill="none" stroke="{PINK}" stroke-width="16" stroke-linecap="round"/>',
         f'<ellipse cx="130" cy="150" rx="80" ry="46" {st(PINK, 8)}/>',
         f'<path d="M46 56 L56 10 L86 40 Z" {st(PINK, 7)}/><path d="M134 40 L164 10 L174 56 Z" {st(PINK, 7)}/>',
         f'<circle cx="110" cy="80" r="58" {st(PINK, 8)}/>',
         f'<ellipse cx="110" cy="98" rx="30" ry="20" fill="#FFFFFF" opacity="0.85"/>',
         r.eyes(110, 74, 22, 14, ids=False),
         f'<path d="M104 92 L116 92 L110 99 Z" {st("#EC407A", 3, OUT)}/>',
         f'<path d="M110 100 Q102 110 94 104 M110 100 Q118 110 126 104" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>',
         f'<path d="M70 96 L40 90 M70 104 L42 110 M150 96 L180 90 M150 104 L178 110" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>',
         r.cheeks(110, 100, 38, 9),
         f'<ellipse cx="86" cy="190" rx="24" ry="12" {st(PINK, 6)}/><ellipse cx="160" cy="190" rx="24" ry="12" {st(PINK, 6)}/>']
    return svg(260, 205, "\n".join(b))


def cushion():
    return svg(300, 110, f'<ellipse cx="150" cy="60" rx="140" ry="44" {st("#FFFFFF", 8, r.WHITE_OUT)}/>'
                         f'<ellipse cx="150" cy="52" rx="110" ry="26" fill="#FCE4EC"/>')


def mouse():
    return r.mouse(GREY, ear=PINK)


def cape():
    return svg(120, 120, f'<path d="M70 10 Q20 40 8 110 Q60 96 112 108 Q96 40 70 10 Z" {st(PINK, 6)}/>'
                         f'<path d="M50 50 L60 60 L72 44" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')


def wheel():
    spokes = "".join(f'<g transform="rotate({k * 45} 90 90)"><path d="M90 20 L90 160" stroke="{GREY}" stroke-width="6"/></g>'
                     for k in range(4))
    return svg(180, 180, f'<circle cx="90" cy="90" r="80" fill="none" stroke="{OUT}" stroke-width="14"/>'
                         f'<circle cx="90" cy="90" r="80" fill="none" stroke="{PINK}" stroke-width="7"/>' + spokes +
                         f'<circle cx="90" cy="90" r="12" {st(DEEP, 5)}/>')


def wheel_stand():
    # Two legs on round pink feet: a board under them would read as a second shelf plank.
    return svg(200, 120, f'<path d="M100 10 L36 104 M100 10 L164 104" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'
                         f'<ellipse cx="34" cy="106" rx="18" ry="9" {st(DEEP, 5)}/>'
                         f'<ellipse cx="166" cy="106" rx="18" ry="9" {st(DEEP, 5)}/>')


def hamster():
    b = [f'<ellipse cx="60" cy="46" rx="52" ry="34" {st("#FFCC80", 6)}/>',
         f'<circle cx="28" cy="18" r="12" {st("#FFCC80", 5)}/>',
         f'<ellipse cx="66" cy="58" rx="28" ry="16" fill="#FFFFFF"/>',
         f'<circle cx="88" cy="38" r="6" fill="#2B1D14"/><circle cx="90" cy="36" r="2" fill="#FFFFFF"/>',
         f'<circle cx="108" cy="48" r="5" {st(PINK, 3, OUT)}/>']
    return svg(120, 86, "\n".join(b))


def picture():
    petals = "".join(f'<g transform="rotate({k * 60} 110 86)"><ellipse cx="110" cy="56" rx="18" ry="26" {st(PINK, 5)}/></g>'
                     for k in range(6))
    return svg(220, 180, f'<rect x="8" y="8" width="204" height="164" rx="16" {st("#FFFFFF", 10, OUT)}/>'
                         f'<rect x="28" y="28" width="164" height="124" rx="8" fill="#E1F5FE"/>'
                         f'<path d="M110 100 L110 150" stroke="{r.COLORS["Zeleni"]}" stroke-width="8"/>' + petals +
                         f'<circle cx="110" cy="86" r="16" {st(r.COLORS["Jelti"], 5)}/>')


def tank():
    b = [f'<rect x="10" y="10" width="280" height="200" rx="20" fill="#B3E5FC" opacity="0.9" stroke="{OUT}" stroke-width="8"/>',
         f'<path d="M14 40 Q80 28 150 40 Q220 52 286 40" fill="none" stroke="#FFFFFF" stroke-width="6"/>',
         f'<path d="M40 206 Q40 150 60 130 M60 206 Q66 160 50 140 M240 206 Q236 160 252 136" fill="none" '
         f'stroke="{r.COLORS["Zeleni"]}" stroke-width="8" stroke-linecap="round"/>',
         f'<path d="M14 196 Q150 176 286 196 L286 206 L14 206 Z" fill="#FFE0B2"/>',
         *[f'<circle cx="{x}" cy="{y}" r="{rr}" fill="none" stroke="#FFFFFF" stroke-width="4"/>' for x, y, rr in
           ((220, 110, 8), (232, 84, 6), (214, 64, 5))]]
    return svg(300, 220, "\n".join(b))


def tank_stand():
    return svg(300, 130, f'<rect x="6" y="6" width="288" height="30" rx="12" {st(WOOD, 7)}/>'
                         f'<rect x="30" y="34" width="30" height="90" rx="10" {st(WOOD, 6)}/>'
                         f'<rect x="240" y="34" width="30" height="90" rx="10" {st(WOOD, 6)}/>')


def fish():
    b = [f'<path d="M22 40 L2 18 L2 62 Z" {st(DEEP, 5)}/>',
         f'<ellipse cx="60" cy="40" rx="42" ry="30" {st(PINK, 6)}/>',
         f'<path d="M52 12 Q62 0 74 12" {st(DEEP, 4)}/>',
         f'<circle cx="80" cy="34" r="8" fill="#FFFFFF" stroke="{OUT}" stroke-width="3"/><circle cx="82" cy="34" r="4" fill="#2B1D14"/>',
         f'<path d="M94 46 Q98 50 94 54" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>']
    return svg(110, 80, "\n".join(b))


def food_box():
    b = [f'<rect x="10" y="30" width="100" height="130" rx="14" {st(PINK, 7)}/>',
         f'<rect x="22" y="8" width="44" height="30" rx="8" {st("#FFFFFF", 6, OUT)}/>',
         f'<circle cx="60" cy="100" r="28" fill="#FFFFFF"/>',
         f'<path d="M40 100 Q60 80 80 100 Q60 120 40 100 Z M80 100 L92 90 L92 110 Z" {st(r.COLORS["Oranjevi"], 4, OUT)}/>']
    return svg(120, 170, "\n".join(b))


def flakes():
    pts = ((20, 10), (40, 24), (16, 40), (34, 58), (12, 74), (30, 90), (18, 108))
    return svg(56, 120, "".join(f'<circle cx="{x}" cy="{y}" r="7" {st("#FFB74D", 3, OUT)}/>' for x, y in pts))


def dog_body():
    b = [r.shadow(120, 232, 96, 9),
         f'<ellipse cx="120" cy="160" rx="84" ry="70" {st("#FFFFFF", 8, r.WHITE_OUT)}/>',
         f'<ellipse cx="120" cy="172" rx="48" ry="42" fill="#FCE4EC"/>',
         f'<ellipse cx="74" cy="222" rx="34" ry="16" {st("#FFFFFF", 6, r.WHITE_OUT)}/>',
         f'<ellipse cx="166" cy="222" rx="34" ry="16" {st("#FFFFFF", 6, r.WHITE_OUT)}/>',
         f'<rect x="78" y="84" width="84" height="18" rx="9" {st(PINK, 5)}/>',
         f'<circle cx="120" cy="110" r="10" {st(r.COLORS["Jelti"], 4)}/>']
    return svg(240, 245, "\n".join(b))


def dog_head():
    b = [f'<circle cx="110" cy="90" r="74" {st("#FFFFFF", 8, r.WHITE_OUT)}/>',
         f'<ellipse cx="110" cy="124" rx="40" ry="28" fill="#FCE4EC"/>',
         r.eye_whites(110, 78, 28, 19),
         f'<ellipse cx="110" cy="112" rx="16" ry="11" fill="#2B1D14"/>',
         f'<path d="M110 122 L110 134 M94 136 Q110 148 126 136" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>',
         r.cheeks(110, 120, 50, 10)]
    return svg(220, 170, "\n".join(b))


def ear():
    return svg(56, 104, f'<ellipse cx="28" cy="52" rx="24" ry="48" {st("#BCAAA4", 7)}/>')


def tail():
    return svg(90, 70, f'<path d="M10 60 Q30 10 80 14" fill="none" stroke="{r.WHITE_OUT}" stroke-width="26" stroke-linecap="round"/>'
                       f'<path d="M10 60 Q30 10 80 14" fill="none" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round"/>')


def tear():
    return svg(30, 40, f'<path d="M15 4 Q28 24 15 36 Q2 24 15 4 Z" {st("#81D4FA", 3, OUT)}/>')


def ball():
    return svg(140, 140, f'<circle cx="70" cy="70" r="62" {st(PINK, 7)}/>'
                         f'<path d="M12 62 Q70 90 128 62" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
                         f'<circle cx="48" cy="42" r="10" fill="#FFFFFF" opacity="0.8"/>')


def bone():
    return svg(170, 80, f'<path d="M36 26 Q20 4 10 22 Q0 40 18 44 Q0 52 12 66 Q24 78 38 56 L132 56 Q146 78 158 66 '
                        f'Q170 52 152 44 Q170 40 160 22 Q150 4 134 26 Z" {st("#FFF3E0", 6)}/>'
                        f'<path d="M50 40 L120 40" stroke="{PINK}" stroke-width="8" stroke-linecap="round"/>')


def main():
    put("komnata", background())
    put("polka", shelf())
    put("polka_mal", shelf(200))
    put("gnom", r.m.gnome(PINK))
    put("kot", cat())
    put("podushka", cushion())
    put("mish", mouse())
    put("plash", cape())
    put("koleso", wheel())
    put("koleso_stoika", wheel_stand())
    put("xomyak", hamster())
    put("kartinka", picture())
    put("akvarium", tank())
    put("podstavka", tank_stand())
    put("ribka", fish())
    put("korobka", food_box())
    put("korm", flakes())
    put("sobachka", dog_body())
    put("golova", dog_head())
    put("uxo", ear())
    put("xvost", tail())
    put("slezka", tear())
    put("zrachok", r.pupil(10))
    put("myach", ball())
    put("kost", bone())


if __name__ == "__main__":
    main()
