"""Shared drawing helpers for the colour rooms' own pictures (white, pink and black rooms).

Builds on the menu drawing helpers (palette, outlines, faces). Pictures whose pupils follow
something are drawn without pupils; the pupils are pictures of their own.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_menus_art as m  # noqa: E402

OUT = m.OUT
WHITE_OUT = m.WHITE_OUT
COLORS = m.COLORS
SKIN = m.SKIN
CREAM = m.CREAM
st = m.st
svg = m.svg
write = m.write
mix = m.mix
line_for = m.line_for
smile = m.smile
cheeks = m.cheeks
shadow = m.shadow_ellipse
eyes = m.eyes

# A room background covers the widest screen (21:9 shows 23.3 x 10 units) and the tallest
# (4:3 shows 16 x 12): 24 x 12.4 units, the floor line at world y = -2.4.
W, H = 2400, 1240
FLOOR_Y = H // 2 + 240  # px from the top: world y -2.4 with the picture centred on the origin


def world_to_px(x, y):
    return W / 2 + x * 100, H / 2 - y * 100


def room_background(wall, floor, plank, dots=None, extra=()):
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{wall}"/>']
    if dots:
        for row, y in enumerate(range(60, FLOOR_Y - 80, 130)):
            for x in range(60 + (row % 2) * 65, W, 130):
                b.append(f'<circle cx="{x}" cy="{y}" r="13" fill="{dots}"/>')
    b += [f'<rect x="0" y="{FLOOR_Y - 40}" width="{W}" height="40" fill="{mix(wall, OUT, 0.12)}"/>',
          f'<rect x="0" y="{FLOOR_Y}" width="{W}" height="{H - FLOOR_Y}" fill="{floor}"/>',
          f'<path d="M0 {FLOOR_Y} L{W} {FLOOR_Y}" stroke="{OUT}" stroke-width="8"/>',
          f'<path d="M0 {FLOOR_Y - 40} L{W} {FLOOR_Y - 40}" stroke="{OUT}" stroke-width="4" opacity="0.5"/>']
    b += [f'<path d="M{x} {FLOOR_Y} L{x - 140} {H}" stroke="{plank}" stroke-width="5"/>' for x in range(100, W + 200, 240)]
    b += list(extra)
    return svg(W, H, "\n".join(b))


def eye_whites(cx, cy, gap, r, line=OUT):
    return "\n".join(f'<circle cx="{cx + dx}" cy="{cy}" r="{r}" {st("#FFFFFF", 4, line)}/>' for dx in (-gap, gap))


def pupil(r=9):
    """A pupil with its highlight, centred in a square picture of 2r + 4 px."""
    s = 2 * r + 4
    c = s / 2
    return svg(s, s, f'<circle cx="{c}" cy="{c}" r="{r}" fill="#2B1D14"/>'
                     f'<circle cx="{c + r * 0.35}" cy="{c - r * 0.45}" r="{r * 0.35}" fill="#FFFFFF"/>')


def gnome_body(fill, right_mitten=True, eyes_closed=False):
    """The room's gnome (260 x 400, centred), without pupils: they are objects of their own at
    (+-0.24, 0.26) from the centre. Without the right mitten an arm object takes its place."""
    ln = line_for(fill)
    b = [shadow(130, 390, 100, 10),
         f'<rect x="62" y="352" width="58" height="36" rx="16" {st("#6D4C41", 7)}/>',
         f'<rect x="140" y="352" width="58" height="36" rx="16" {st("#6D4C41", 7)}/>',
         f'<path d="M56 360 Q60 250 130 236 Q200 250 204 360 Z" {st(fill, 8, ln)}/>',
         f'<rect x="70" y="318" width="120" height="18" rx="8" {st("#6D4C41", 5)}/>',
         f'<circle cx="52" cy="318" r="20" {st(fill, 6, ln)}/>']
    if right_mitten:
        b.append(f'<circle cx="208" cy="318" r="20" {st(fill, 6, ln)}/>')
    b += [f'<path d="M70 196 Q74 300 130 312 Q186 300 190 196 Z" {st("#FFFFFF", 7, WHITE_OUT)}/>',
          f'<circle cx="130" cy="180" r="62" {st(SKIN, 8, OUT)}/>']
    if eyes_closed:
        b += [f'<path d="M{x - 13} 174 Q{x} 184 {x + 13} 174" fill="none" stroke="{OUT}" stroke-width="5" '
              f'stroke-linecap="round"/>' for x in (106, 154)]
    else:
        b.append(eye_whites(130, 172, 24, 17))
    b += [cheeks(130, 204, 40, 11),
          f'<circle cx="130" cy="198" r="12" {st("#FFAB91", 4, OUT)}/>',
          f'<path d="M96 236 Q130 262 164 236" fill="none" stroke="{WHITE_OUT}" stroke-width="4" stroke-linecap="round"/>',
          f'<path d="M62 142 Q96 70 150 14 Q176 90 200 142 Q130 160 62 142 Z" {st(fill, 8, ln)}/>',
          f'<rect x="56" y="128" width="148" height="26" rx="13" {st(fill, 7, ln)}/>',
          f'<circle cx="152" cy="16" r="16" {st("#FFFFFF", 6, WHITE_OUT)}/>']
    return svg(260, 400, "\n".join(b))


def arm(fill, length=120):
    """A gnome's arm hanging from its top centre (the shoulder), 50 px wide, with a mitten."""
    ln = line_for(fill)
    b = [f'<rect x="9" y="6" width="32" height="{length - 40}" rx="16" {st(fill, 6, ln)}/>',
         f'<circle cx="25" cy="{length - 24}" r="19" {st(SKIN, 6, OUT)}/>']
    return svg(50, length, "\n".join(b))


def mouse(body, ear="#F8BBD0", w=160, h=120):
    ln = line_for(body)
    b = [shadow(80, 112, 60, 6),
         f'<path d="M20 92 Q-4 80 10 60" fill="none" stroke="{ln}" stroke-width="6" stroke-linecap="round"/>',
         f'<ellipse cx="78" cy="80" rx="56" ry="32" {st(body, 6, ln)}/>',
         f'<circle cx="112" cy="40" r="20" {st(body, 6, ln)}/>',
         f'<circle cx="112" cy="40" r="10" fill="{ear}"/>',
         f'<circle cx="128" cy="70" r="30" {st(body, 6, ln)}/>',
         f'<circle cx="136" cy="62" r="7" fill="#2B1D14"/><circle cx="138.5" cy="59.5" r="2.5" fill="#FFFFFF"/>',
         f'<circle cx="156" cy="76" r="7" {st(ear, 3, OUT)}/>',
         f'<path d="M60 108 L60 98 M96 108 L96 98" stroke="{ln}" stroke-width="6" stroke-linecap="round"/>']
    return svg(w, h, "\n".join(b))
