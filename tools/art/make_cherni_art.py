#!/usr/bin/env python3
"""Draws the black room's pictures (assets/art/rooms/cherni/).

Run from the repository root: python3 tools/art/make_cherni_art.py
"""
import sys

sys.dont_write_bytecode = True  # the helpers are imported from beside this script; leave no cache there
import room_art as r  # noqa: E402
from room_art import OUT, WHITE_OUT, st, svg  # noqa: E402

BLACK = r.COLORS["Cherni"]
SOFT = "#4A4A4A"  # a lighter black for shading; still plainly black
LIGHT = "#FFF59D"
WOOD = "#A1887F"


def put(name, text):
    r.write(f"rooms/cherni/{name}.svg", text)


def background():
    hx, hy = r.world_to_px(6.3, -2.15)
    hole = f'<path d="M{hx - 70} {hy + 55} L{hx - 70} {hy} Q{hx - 70} {hy - 60} {hx} {hy - 60} Q{hx + 70} {hy - 60} ' \
           f'{hx + 70} {hy} L{hx + 70} {hy + 55} Z" fill="#3E2723" stroke="{OUT}" stroke-width="8"/>'
    cx, cy = r.world_to_px(-0.6, -3.45)
    rug = f'<ellipse cx="{cx}" cy="{cy}" rx="500" ry="80" {st(BLACK, 10, OUT)}/>' \
          f'<ellipse cx="{cx}" cy="{cy}" rx="400" ry="50" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.6"/>'
    return r.room_background("#E3E3E8", "#D7C3A8", "#BCA382", dots="#D3D3DA", extra=[hole, rug])


def night():
    """The sleep picture over the whole view: a see-through night blue with a moon and stars."""
    W, H = r.W, r.H
    stars = []
    import random
    rnd = random.Random(5)
    for _ in range(60):
        x, y = rnd.randrange(40, W - 40), rnd.randrange(30, H - 300)
        s = rnd.choice((6, 8, 10))
        stars.append(f'<path d="M{x} {y - s} L{x + s * 0.3:.1f} {y - s * 0.3:.1f} L{x + s} {y} L{x + s * 0.3:.1f} {y + s * 0.3:.1f} '
                     f'L{x} {y + s} L{x - s * 0.3:.1f} {y + s * 0.3:.1f} L{x - s} {y} L{x - s * 0.3:.1f} {y - s * 0.3:.1f} Z" '
                     f'fill="#FFF9C4" opacity="0.9"/>')
    return svg(W, H, f'<rect x="0" y="0" width="{W}" height="{H}" fill="#1A237E" opacity="0.55"/>' + "".join(stars))


def window():
    b = [f'<rect x="10" y="10" width="300" height="260" rx="24" {st("#FFFFFF", 10, OUT)}/>',
         f'<rect x="30" y="30" width="260" height="220" rx="12" fill="#283593"/>',
         f'<circle cx="200" cy="100" r="44" fill="{LIGHT}"/><circle cx="222" cy="86" r="40" fill="#283593"/>',
         *[f'<circle cx="{x}" cy="{y}" r="5" fill="#FFF9C4"/>' for x, y in ((70, 60), (110, 120), (60, 180), (150, 70),
                                                                            (250, 200), (130, 200), (240, 160))],
         f'<path d="M160 30 L160 250 M30 140 L290 140" stroke="#FFFFFF" stroke-width="8"/>',
         f'<rect x="2" y="262" width="316" height="24" rx="12" {st("#FFFFFF", 7, WHITE_OUT)}/>']
    return svg(320, 290, "\n".join(b))


def blinds():
    slats = "".join(f'<rect x="8" y="{y}" width="264" height="26" rx="8" {st(BLACK, 4, "#000000")}/>'
                    f'<path d="M20 {y + 13} L260 {y + 13}" stroke="{SOFT}" stroke-width="3"/>'
                    for y in range(6, 220, 28))
    return svg(280, 240, slats)


def blinds_bar():
    return svg(320, 40, f'<rect x="6" y="6" width="308" height="26" rx="12" {st(SOFT, 6, OUT)}/>')


def clock():
    b = [f'<path d="M20 110 L110 20 L200 110 Z" {st(BLACK, 8, OUT)}/>',
         f'<rect x="30" y="100" width="160" height="170" rx="16" {st(BLACK, 8, OUT)}/>',
         f'<circle cx="110" cy="190" r="58" {st("#FFFFFF", 6, OUT)}/>',
         *[f'<circle cx="{110 + 44 * c:.1f}" cy="{190 + 44 * s:.1f}" r="5" fill="{OUT}"/>'
           for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1))],
         f'<path d="M110 190 L110 152 M110 190 L136 200" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>',
         f'<rect x="84" y="50" width="52" height="48" rx="8" {st("#3E2723", 5, OUT)}/>']
    return svg(220, 280, "\n".join(b))


def clock_door():
    return svg(56, 52, f'<rect x="4" y="4" width="48" height="44" rx="8" {st(SOFT, 5, OUT)}/>'
                       f'<circle cx="40" cy="26" r="4" fill="{LIGHT}"/>')


def cuckoo():
    return svg(90, 70, f'<ellipse cx="44" cy="40" rx="30" ry="22" {st("#FFFFFF", 5, WHITE_OUT)}/>'
                       f'<path d="M72 34 L88 40 L72 46 Z" {st("#FFB300", 3, OUT)}/>'
                       f'<circle cx="58" cy="32" r="5" fill="#2B1D14"/>')


def pendulum():
    return svg(60, 180, f'<path d="M30 0 L30 130" stroke="{OUT}" stroke-width="6"/>'
                        f'<circle cx="30" cy="150" r="24" {st(LIGHT, 6, OUT)}/>')


def lamp():
    b = [r.shadow(90, 492, 70, 8),
         f'<ellipse cx="90" cy="482" rx="66" ry="14" {st(BLACK, 7, OUT)}/>',
         f'<rect x="82" y="130" width="16" height="350" rx="8" {st(BLACK, 5, OUT)}/>']
    return svg(180, 500, "\n".join(b))


def lampshade(lit):
    fill = "#FFE082" if lit else BLACK
    return svg(220, 150, f'<path d="M50 10 L170 10 L210 130 L10 130 Z" {st(fill, 8, OUT)}/>'
                         f'<rect x="10" y="124" width="200" height="18" rx="9" {st(SOFT, 5, OUT)}/>')


def glow():
    return svg(500, 500, '<circle cx="250" cy="250" r="240" fill="#FFF59D" opacity="0.35"/>'
                         '<circle cx="250" cy="250" r="160" fill="#FFF59D" opacity="0.35"/>')


def chain():
    return svg(40, 150, f'<path d="M20 0 L20 110" stroke="{OUT}" stroke-width="5" stroke-dasharray="2 10" stroke-linecap="round"/>'
                        f'<circle cx="20" cy="126" r="16" {st(BLACK, 5, OUT)}/>')


def pot():
    return svg(150, 130, f'<path d="M10 12 L140 12 L124 122 L26 122 Z" {st(BLACK, 8, OUT)}/>'
                         f'<rect x="2" y="4" width="146" height="28" rx="12" {st(SOFT, 7, OUT)}/>'
                         f'<path d="M40 70 Q75 90 110 70" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')


def flower(h=200, head=50):
    """A black tulip on a green stem, standing on its bottom centre (the picture's pivot is its centre)."""
    g = r.COLORS["Zeleni"]
    w = head * 2 + 40
    c = w / 2
    b = [f'<path d="M{c} {h} L{c} {head}" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>',
         f'<path d="M{c} {h} L{c} {head}" stroke="{g}" stroke-width="7" stroke-linecap="round"/>',
         f'<path d="M{c} {h - 30} Q{c - 50} {h - 70} {c - 40} {h - 110} Q{c - 10} {h - 80} {c} {h - 40}" {st(g, 5, OUT)}/>',
         f'<path d="M{c - head} {head - 10} Q{c - head} {head + head * 0.9} {c} {head + head * 0.9} '
         f'Q{c + head} {head + head * 0.9} {c + head} {head - 10} L{c + head * 0.5} {head + 10} L{c} {head - 30} '
         f'L{c - head * 0.5} {head + 10} Z" {st(BLACK, 6, OUT)}/>',
         f'<path d="M{c - head * 0.5} {head + 20} Q{c - head * 0.4} {head + 50} {c - head * 0.1} {head + 56}" fill="none" '
         f'stroke="{SOFT}" stroke-width="6" stroke-linecap="round"/>']
    return svg(w, h + 4, "\n".join(b))


def can():
    b = [f'<path d="M150 70 L206 26" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>',
         f'<path d="M150 70 L206 26" stroke="{BLACK}" stroke-width="12" stroke-linecap="round"/>',
         f'<ellipse cx="210" cy="22" rx="16" ry="10" {st(SOFT, 5, OUT)}/>',
         f'<rect x="30" y="40" width="130" height="100" rx="20" {st(BLACK, 8, OUT)}/>',
         f'<path d="M40 46 Q20 -10 95 10 Q150 20 140 46" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>',
         f'<path d="M40 46 Q20 -10 95 10 Q150 20 140 46" fill="none" stroke="{SOFT}" stroke-width="6" stroke-linecap="round"/>',
         f'<circle cx="80" cy="90" r="18" fill="#FFFFFF" opacity="0.85"/>']
    return svg(230, 150, "\n".join(b))


def drops():
    pts = ((20, 10), (34, 40), (14, 70), (30, 100))
    return svg(50, 120, "".join(f'<path d="M{x} {y} Q{x + 9} {y + 14} {x} {y + 20} Q{x - 9} {y + 14} {x} {y} Z" '
                                f'{st("#4FC3F7", 3, OUT)}/>' for x, y in pts))


def popcorn():
    b = [f'<path d="M14 40 L96 40 L84 120 L26 120 Z" {st("#FFFFFF", 6, OUT)}/>',
         *[f'<path d="M{x} 42 L{x - 4} 118" stroke="#E53935" stroke-width="10"/>' for x in (34, 56, 78)],
         *[f'<circle cx="{x}" cy="{y}" r="15" {st("#FFF8E1", 4, OUT)}/>' for x, y in
           ((26, 34), (48, 24), (70, 30), (88, 38), (58, 12), (38, 14))]]
    return svg(110, 126, "\n".join(b))


def zzz():
    return svg(120, 110, "".join(f'<path d="M{x} {y} L{x + s} {y} L{x} {y + s} L{x + s} {y + s}" fill="none" stroke="#FFFFFF" '
                                 f'stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"/>'
                                 for x, y, s, w in ((10, 70, 30, 7), (50, 40, 24, 6), (84, 10, 20, 5))))


def mouth_open():
    return svg(40, 40, f'<ellipse cx="20" cy="20" rx="14" ry="16" {st("#B71C1C", 4, OUT)}/>')


def main():
    put("komnata", background())
    put("noch", night())
    put("okno", window())
    put("jalyuzi", blinds())
    put("karniz", blinds_bar())
    put("chasi", clock())
    put("dverca", clock_door())
    put("kukushka", cuckoo())
    put("mayatnik", pendulum())
    put("lampa", lamp())
    put("abajur", lampshade(True))
    put("abajur_temni", lampshade(False))
    put("svet", glow())
    put("cepochka", chain())
    put("gnom", r.m.gnome(BLACK))
    put("gnom_spit", r.gnome_body(BLACK, eyes_closed=True))
    put("rot", mouth_open())
    put("zzz", zzz())
    put("gorshok", pot())
    put("cvetok", flower(200, 50))
    put("cvetochek", flower(130, 34))
    put("leyka", can())
    put("kapli", drops())
    put("mish", r.mouse(r.COLORS["Seri"], ear=r.COLORS["Rozovi"]))
    put("popkorn", popcorn())


if __name__ == "__main__":
    main()
