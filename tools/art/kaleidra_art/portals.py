"""The hub's portals: the nine signs and their frame, the two spinning ring
portals and their steps, the hint over player 0, the blinking arrow, and the
little sky portal a character keeps drifting out of.

How the game shows them (world coordinates of the 3840-wide hub):
- Each sign is drawn centred on its portal, "Jouer histoire" and "Jouer
  tournoi" at scale 1 at (1610, 280) and (2260, 280), the seven others at
  scale 0.5; the frame (cadre.png) is drawn behind each sign at the same
  scale. The sign picture's size also sets the portals' catch windows
  (half its width wide, from a quarter of its height above the centre to
  400 px below its bottom): 300 x 212 makes each window reachable from
  exactly one walking surface (the terrace for the two big ones, the roofs
  for credits, shop and gallery, the floor for the rest), and keeps the
  small signs at x 3750 inside the world.
- The rings (contour_1..3, then tunnel_bleu on top) and the steps are
  centred at (1610, 580) and (2250, 580) at scale 0.6 and turned by the game
  (60, 30, -60 and 15 degrees a second), so each is round about its centre.
  The steps are drawn over the rings; their bottom sits on the terrace.
- Y_button.png is centred 100 px above player 0's centre (scale 1), just
  over his head.
- fleche.png blinks at (3037.5, 64), pointing at the shop on the right roof.
- portails.png is centred at (1559.5 - half the background shift, 112), over
  perso.png, which slides from y 47.5 to 173.5 and starts again: the
  character comes out of the portal's swirl and sinks behind the cloud
  (and the story sign below it).
"""

from __future__ import annotations

import math
import random

from .character_parts import draw_figure, end, group
from . import characters
from .common import (ACCENT, ACCENT_SHADE, COMIC, DEEP, FACETS, GLOW, GLOW_DEEP, GOLD,
                     GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER, PANEL_FILL, PANEL_SHADE,
                     PLAYER, TEXT, WHITE, Svg, circle_d, darker, ellipse_d, ink_width, lighter,
                     mix, n, polygon_d, pts, rounded_rect_d, star_points)
from .selection_screen import pad_button

PANELS = "Images/Menu/Panels"
PORTALS = "Images/Menu/Portails"
NB = "\u00a0"

# ------------------------------------------------------------------- signs

SIGN_W, SIGN_H = 300, 212
FRAME_W, FRAME_H = 360, 270
SIGN_LW = 5.0                 # 5 px on the big signs, 2.5 on the small ones

# (file, label lines, badge colours, icon)
SIGNS = [
    ("jouer_histoire.png", ("Jouer", "histoire"), PLAYER[1], "book"),
    ("jouer_tournoi.png", ("Jouer", "tournoi"), (FACETS[1], darker(FACETS[1], 0.22)), "cup"),
    ("options.png", ("Options",), (FACETS[3], darker(FACETS[3], 0.25)), "gear"),
    ("credits.png", ("Crédits",), (GOLD, GOLD_SHADE), "star"),
    ("galerie.png", ("Galerie",), (FACETS[5], darker(FACETS[5], 0.25)), "picture"),
    ("boutique.png", ("Boutique",), (ACCENT, ACCENT_SHADE), "bag"),
    ("quitter.png", ("Quitter",), PLAYER[2], "door"),
    ("ajouter_joueurs.png", ("Ajouter", "des joueurs"), PLAYER[3], "join"),
    ("succes.png", ("Succès",), (GLOW_DEEP, darker(GLOW_DEEP, 0.25)), "medal"),
]


def _icon(doc: Svg, kind: str, cx: float, cy: float, s: float) -> None:
    """The white pictogram on a sign's badge; s is the badge radius."""
    lw = SIGN_LW * 0.7
    w = WHITE
    ws = mix(WHITE, PANEL_SHADE, 0.9)
    if kind == "book":
        for sgn in (-1, 1):
            d = (f"M{n(cx)},{n(cy - s * 0.3)} C{n(cx + sgn * s * 0.25)},{n(cy - s * 0.46)} "
                 f"{n(cx + sgn * s * 0.5)},{n(cy - s * 0.44)} {n(cx + sgn * s * 0.62)},"
                 f"{n(cy - s * 0.36)} L{n(cx + sgn * s * 0.62)},{n(cy + s * 0.4)} "
                 f"C{n(cx + sgn * s * 0.5)},{n(cy + s * 0.32)} {n(cx + sgn * s * 0.25)},"
                 f"{n(cy + s * 0.32)} {n(cx)},{n(cy + s * 0.48)} Z")
            doc.shaded(d, w, ws, INK, lw, (0, 2), extra=' stroke-linejoin="round"')
        for k in range(3):
            y = cy - s * 0.18 + k * s * 0.18
            for sgn in (-1, 1):
                doc.add(f'<path d="M{n(cx + sgn * s * 0.14)},{n(y)} L{n(cx + sgn * s * 0.48)},'
                        f'{n(y - s * 0.05)}" stroke="{PANEL_BORDER}" stroke-width="{n(s * 0.06)}" '
                        f'stroke-linecap="round" opacity="0.6"/>')
    elif kind == "cup":
        d = (f"M{n(cx - s * 0.42)},{n(cy - s * 0.46)} H{n(cx + s * 0.42)} "
             f"C{n(cx + s * 0.42)},{n(cy + s * 0.02)} {n(cx + s * 0.16)},{n(cy + s * 0.12)} "
             f"{n(cx + s * 0.1)},{n(cy + s * 0.16)} V{n(cy + s * 0.32)} H{n(cx + s * 0.3)} "
             f"V{n(cy + s * 0.48)} H{n(cx - s * 0.3)} V{n(cy + s * 0.32)} H{n(cx - s * 0.1)} "
             f"V{n(cy + s * 0.16)} C{n(cx - s * 0.16)},{n(cy + s * 0.12)} "
             f"{n(cx - s * 0.42)},{n(cy + s * 0.02)} {n(cx - s * 0.42)},{n(cy - s * 0.46)} Z")
        for sgn in (-1, 1):
            doc.add(f'<path d="M{n(cx + sgn * s * 0.4)},{n(cy - s * 0.34)} q{n(sgn * s * 0.3)},0 '
                    f'{n(sgn * s * 0.2)},{n(s * 0.3)} q{n(-sgn * s * 0.06)},{n(s * 0.1)} '
                    f'{n(-sgn * s * 0.26)},{n(s * 0.14)}" fill="none" stroke="{INK}" '
                    f'stroke-width="{n(s * 0.12 + 2 * lw)}" stroke-linecap="round"/>')
            doc.add(f'<path d="M{n(cx + sgn * s * 0.4)},{n(cy - s * 0.34)} q{n(sgn * s * 0.3)},0 '
                    f'{n(sgn * s * 0.2)},{n(s * 0.3)} q{n(-sgn * s * 0.06)},{n(s * 0.1)} '
                    f'{n(-sgn * s * 0.26)},{n(s * 0.14)}" fill="none" stroke="{w}" '
                    f'stroke-width="{n(s * 0.12)}" stroke-linecap="round"/>')
        doc.shaded(d, w, ws, INK, lw, (2, 3), extra=' stroke-linejoin="round"')
        doc.add(f'<polygon points="{pts(star_points(cx, cy - s * 0.18, s * 0.18, s * 0.08, 5))}" '
                f'fill="{GOLD}"/>')
    elif kind == "gear":
        teeth = []
        for i in range(16):
            a = math.radians(i * 22.5)
            r = s * (0.56 if i % 2 == 0 else 0.44)
            teeth.append((cx + r * math.cos(a - 0.12), cy + r * math.sin(a - 0.12)))
            teeth.append((cx + r * math.cos(a + 0.12), cy + r * math.sin(a + 0.12)))
        doc.shaded(polygon_d(teeth) + " " + circle_d(cx, cy, s * 0.18), w, ws, INK, lw, (2, 3),
                   extra=' stroke-linejoin="round" fill-rule="evenodd"')
        doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(s * 0.18)}" fill="{INK}" '
                f'opacity="0.25"/>')
    elif kind == "star":
        doc.shaded(polygon_d(star_points(cx, cy + s * 0.04, s * 0.58, s * 0.26, 5)), w, ws, INK,
                   lw, (2, 3), extra=' stroke-linejoin="round"')
        twinkle = star_points(cx + s * 0.5, cy - s * 0.42, s * 0.16, s * 0.05, 4)
        doc.add(f'<polygon points="{pts(twinkle)}" fill="{w}"/>')
    elif kind == "picture":
        doc.shaded(rounded_rect_d(cx - s * 0.56, cy - s * 0.44, s * 1.12, s * 0.88, s * 0.1), w,
                   ws, INK, lw, (2, 3))
        doc.add(f'<path d="M{n(cx - s * 0.44)},{n(cy + s * 0.32)} L{n(cx - s * 0.12)},'
                f'{n(cy - s * 0.1)} L{n(cx + s * 0.1)},{n(cy + s * 0.14)} L{n(cx + s * 0.24)},'
                f'{n(cy)} L{n(cx + s * 0.44)},{n(cy + s * 0.32)} Z" fill="{FACETS[3]}" '
                f'stroke="{INK}" stroke-width="{n(lw * 0.6)}" stroke-linejoin="round"/>')
        doc.add(f'<circle cx="{n(cx + s * 0.24)}" cy="{n(cy - s * 0.2)}" r="{n(s * 0.1)}" '
                f'fill="{GOLD}" stroke="{INK}" stroke-width="{n(lw * 0.5)}"/>')
    elif kind == "bag":
        d = (f"M{n(cx - s * 0.46)},{n(cy - s * 0.2)} H{n(cx + s * 0.46)} L{n(cx + s * 0.54)},"
             f"{n(cy + s * 0.5)} H{n(cx - s * 0.54)} Z")
        doc.add(f'<path d="M{n(cx - s * 0.24)},{n(cy - s * 0.16)} V{n(cy - s * 0.34)} '
                f'A{n(s * 0.24)},{n(s * 0.24)} 0 0 1 {n(cx + s * 0.24)},{n(cy - s * 0.34)} '
                f'V{n(cy - s * 0.16)}" fill="none" stroke="{INK}" '
                f'stroke-width="{n(s * 0.1 + 2 * lw)}" '
                f'stroke-linecap="round"/>')
        doc.add(f'<path d="M{n(cx - s * 0.24)},{n(cy - s * 0.16)} V{n(cy - s * 0.34)} '
                f'A{n(s * 0.24)},{n(s * 0.24)} 0 0 1 {n(cx + s * 0.24)},{n(cy - s * 0.34)} '
                f'V{n(cy - s * 0.16)}" fill="none" stroke="{w}" stroke-width="{n(s * 0.1)}" '
                f'stroke-linecap="round"/>')
        doc.shaded(d, w, ws, INK, lw, (2, 3), extra=' stroke-linejoin="round"')
        doc.shaded(circle_d(cx, cy + s * 0.16, s * 0.2), GOLD, GOLD_SHADE, INK, lw * 0.7, (1, 2))
    elif kind == "door":
        doc.shaded(f"M{n(cx - s * 0.34)},{n(cy + s * 0.52)} V{n(cy - s * 0.2)} "
                   f"A{n(s * 0.34)},{n(s * 0.34)} 0 0 1 {n(cx + s * 0.34)},{n(cy - s * 0.2)} "
                   f"V{n(cy + s * 0.52)} Z", w, ws, INK, lw, (2, 3))
        doc.add(f'<circle cx="{n(cx + s * 0.16)}" cy="{n(cy + s * 0.14)}" r="{n(s * 0.07)}" '
                f'fill="{INK}"/>')
        doc.add(f'<path d="M{n(cx - s * 0.2)},{n(cy + s * 0.06)} H{n(cx - s * 0.62)} '
                f'M{n(cx - s * 0.46)},{n(cy - s * 0.1)} L{n(cx - s * 0.64)},{n(cy + s * 0.06)} '
                f'L{n(cx - s * 0.46)},{n(cy + s * 0.22)}" fill="none" stroke="{INK}" '
                f'stroke-width="{n(s * 0.2)}" stroke-linecap="round" stroke-linejoin="round"/>')
        doc.add(f'<path d="M{n(cx - s * 0.2)},{n(cy + s * 0.06)} H{n(cx - s * 0.62)} '
                f'M{n(cx - s * 0.46)},{n(cy - s * 0.1)} L{n(cx - s * 0.64)},{n(cy + s * 0.06)} '
                f'L{n(cx - s * 0.46)},{n(cy + s * 0.22)}" fill="none" stroke="{GOLD_LIGHT}" '
                f'stroke-width="{n(s * 0.1)}" stroke-linecap="round" stroke-linejoin="round"/>')
    elif kind == "join":
        doc.shaded(circle_d(cx - s * 0.12, cy - s * 0.2, s * 0.22), w, ws, INK, lw, (1, 2))
        doc.shaded(f"M{n(cx - s * 0.5)},{n(cy + s * 0.5)} C{n(cx - s * 0.5)},{n(cy + s * 0.04)} "
                   f"{n(cx + s * 0.26)},{n(cy + s * 0.04)} {n(cx + s * 0.26)},{n(cy + s * 0.5)} Z",
                   w, ws, INK, lw, (1, 2))
        px, py = cx + s * 0.36, cy - s * 0.12
        for d in (f"M{n(px - s * 0.2)},{n(py)} H{n(px + s * 0.2)}",
                  f"M{n(px)},{n(py - s * 0.2)} V{n(py + s * 0.2)}"):
            doc.add(f'<path d="{d}" stroke="{INK}" stroke-width="{n(s * 0.14 + 2 * lw)}" '
                    f'stroke-linecap="round"/>')
        for d in (f"M{n(px - s * 0.2)},{n(py)} H{n(px + s * 0.2)}",
                  f"M{n(px)},{n(py - s * 0.2)} V{n(py + s * 0.2)}"):
            doc.add(f'<path d="{d}" stroke="{GOLD_LIGHT}" stroke-width="{n(s * 0.14)}" '
                    f'stroke-linecap="round"/>')
    elif kind == "medal":
        for sgn, c in ((-1, ACCENT), (1, PLAYER[1][0])):
            strap = [(cx + sgn * s * 0.1, cy - s * 0.56), (cx + sgn * s * 0.42, cy - s * 0.56),
                     (cx + sgn * s * 0.14, cy), (cx - sgn * s * 0.12, cy)]
            doc.add(f'<polygon points="{pts(strap)}" fill="{c}" stroke="{INK}" '
                    f'stroke-width="{n(lw)}" stroke-linejoin="round"/>')
        doc.shaded(circle_d(cx, cy + s * 0.18, s * 0.34), GOLD, GOLD_SHADE, INK, lw, (2, 3))
        doc.add(f'<polygon points="{pts(star_points(cx, cy + s * 0.18, s * 0.2, s * 0.09, 5))}" '
                f'fill="{GOLD_LIGHT}"/>')


def sign(i: int) -> Svg:
    file, lines, colour, icon = SIGNS[i]
    doc = Svg(SIGN_W, SIGN_H)
    x, y, w, h = 8, 8, SIGN_W - 16, SIGN_H - 24
    doc.add(f'<path d="{rounded_rect_d(x + 6, y + 8, w, h, 26)}" fill="{INK}" opacity="0.4"/>')
    doc.shaded(rounded_rect_d(x, y, w, h, 26), PANEL_FILL, PANEL_SHADE, PANEL_BORDER, SIGN_LW,
               (0, 8))
    cx = x + w / 2
    two = len(lines) == 2
    by, br = (56, 38) if two else (66, 46)
    # A band of the portal's colour behind the badge.
    clip = doc.clip(rounded_rect_d(x + 3, y + 3, w - 6, h - 12, 23))
    doc.add(f'<rect x="0" y="{by - 8}" width="{SIGN_W}" height="16" fill="{colour[0]}" '
            f'opacity="0.35" clip-path="{clip}"/>')
    doc.shaded(circle_d(cx, by, br), colour[0], colour[1], INK, SIGN_LW, (4, 5))
    doc.gloss(cx - br * 0.45, by - br * 0.5, br * 0.26, br * 0.12, angle=-30, opacity=0.45)
    _icon(doc, icon, cx, by, br)
    for sx, k in ((x + 26, 0), (x + w - 26, 3)):
        doc.facet_star(sx, by - 18, 12, count=4, colours=FACETS[k:] + FACETS[:k], line_w=2)
    if two:
        for k, line in enumerate(lines):
            doc.add(f'<text x="{n(cx)}" y="{136 + 44 * k}" font-family="{COMIC}" font-size="46" '
                    f'font-weight="bold" text-anchor="middle" fill="{TEXT}">{line}</text>')
    else:
        doc.add(f'<text x="{n(cx)}" y="164" font-family="{COMIC}" font-size="58" '
                f'font-weight="bold" text-anchor="middle" fill="{TEXT}">{lines[0]}</text>')
    return doc


def frame() -> Svg:
    """cadre.png: the marquee board behind every sign (drawn at scale 1 for
    the two big ones, 0.5 for the others): a purple band with bulbs."""
    doc = Svg(FRAME_W, FRAME_H)
    x, y, w, h = 10, 8, FRAME_W - 20, FRAME_H - 22
    doc.add(f'<path d="{rounded_rect_d(x + 5, y + 6, w, h, 40)}" fill="{INK}" opacity="0.4"/>')
    doc.shaded(rounded_rect_d(x, y, w, h, 40), PANEL_BORDER, darker(PANEL_BORDER, 0.25), INK,
               SIGN_LW, (0, 8))
    doc.add(f'<path d="{rounded_rect_d(x + 8, y + 8, w - 16, h - 16, 32)}" fill="none" '
            f'stroke="{lighter(PANEL_BORDER, 0.3)}" stroke-width="3"/>')
    # Bulbs round the band, outside the sign (which covers 30..330 x 29..241).
    bulbs = []
    for i in range(9):
        bulbs.append((x + 36 + i * (w - 72) / 8, y + 13))
        bulbs.append((x + 36 + i * (w - 72) / 8, y + h - 14))
    for j in range(1, 5):
        bulbs.append((x + 13, y + 20 + j * (h - 40) / 5))
        bulbs.append((x + w - 13, y + 20 + j * (h - 40) / 5))
    soft = doc.blur(3)
    for k, (bx, by) in enumerate(bulbs):
        c = GOLD_LIGHT if k % 2 else WHITE
        doc.add(f'<circle cx="{n(bx)}" cy="{n(by)}" r="9" fill="{GOLD_LIGHT}" opacity="0.7" '
                f'filter="{soft}"/>')
        doc.add(f'<circle cx="{n(bx)}" cy="{n(by)}" r="5.5" fill="{c}" stroke="{GOLD_SHADE}" '
                f'stroke-width="1.5"/>')
    for i, (cx, cy) in enumerate(((x + 10, y + 10), (x + w - 10, y + 10), (x + 10, y + h - 10),
                                  (x + w - 10, y + h - 10))):
        gx = cx + (12 if cx < FRAME_W / 2 else -12)
        gy = cy + (12 if cy < FRAME_H / 2 else -12)
        doc.facet_star(gx, gy, 17, count=4, colours=FACETS[i:] + FACETS[:i], line_w=2.5)
    return doc


# --------------------------------------------------------------- the hint

def y_hint() -> Svg:
    """Y_button.png: "(Y) : entrer" over player 0's head."""
    doc = Svg(200, 64)
    doc.add(f'<path d="{rounded_rect_d(4, 6, 188, 52, 26)}" fill="{INK}" opacity="0.8"/>')
    doc.add(f'<path d="{rounded_rect_d(4, 6, 188, 52, 26)}" fill="none" stroke="{WHITE}" '
            f'stroke-width="2.5" opacity="0.6"/>')
    pad_button(doc, 34, 32, 21, "Y", line_w=2.5)
    doc.label(118, 42, f"{NB}: entrer", 28, fill=WHITE, outline=None, family=COMIC)
    return doc


def arrow() -> Svg:
    """fleche.png: a fat arrow pointing at the shop on the right roof."""
    W, H = 260, 140
    doc = Svg(W, H)
    cx, cy, ang = W / 2, H / 2, 10
    body = [(-104, -22), (40, -22), (40, -40), (104, 0), (40, 40), (40, 22), (-104, 22)]
    p = [(cx + x * math.cos(math.radians(ang)) - y * math.sin(math.radians(ang)),
          cy + x * math.sin(math.radians(ang)) + y * math.cos(math.radians(ang))) for x, y in body]
    soft = doc.blur(6)
    doc.add(f'<polygon points="{pts(p)}" fill="{GOLD_LIGHT}" opacity="0.6" filter="{soft}" '
            f'stroke="{GOLD_LIGHT}" stroke-width="10" stroke-linejoin="round"/>')
    doc.shaded(polygon_d(p), GOLD, GOLD_SHADE, INK, 3.0, (0, 5), extra=' stroke-linejoin="round"')
    doc.label(cx - 26, cy + 9, "Boutique", 26, outline_w=4,
              extra=f' transform="rotate({ang} {n(cx - 22)} {n(cy)})"')
    return doc


# ---------------------------------------------------------------- the rings

RING_SCALE = 0.6
RING_LW = ink_width(RING_SCALE)       # 5 px: 3 on screen


def _annulus(cx, cy, r0, r1) -> str:
    return circle_d(cx, cy, r1) + " " + (
        f"M{n(cx - r0)},{n(cy)} A{n(r0)},{n(r0)} 0 1 0 {n(cx + r0)},{n(cy)} "
        f"A{n(r0)},{n(r0)} 0 1 0 {n(cx - r0)},{n(cy)} Z")


def ring_outer() -> Svg:
    """contour_1: a toothed gold-and-violet ring, the outermost."""
    S = 520
    c = S / 2
    doc = Svg(S, S)
    teeth = []
    count = 18
    for i in range(count):
        a = 2 * math.pi * i / count
        for da, r in ((-0.07, 236), (-0.045, 250), (0.045, 250), (0.07, 236)):
            teeth.append((c + r * math.cos(a + da), c + r * math.sin(a + da)))
        for da in (0.1, 2 * math.pi / count - 0.1):
            teeth.append((c + 236 * math.cos(a + da), c + 236 * math.sin(a + da)))
    inner = (f"M{n(c - 212)},{n(c)} A212,212 0 1 0 {n(c + 212)},{n(c)} "
             f"A212,212 0 1 0 {n(c - 212)},{n(c)} Z")
    doc.shaded(polygon_d(teeth) + " " + inner, GOLD, GOLD_SHADE, INK, RING_LW, (4, 6),
               extra=' fill-rule="evenodd" stroke-linejoin="round"')
    doc.shaded(_annulus(c, c, 212, 234), FACETS[5], darker(FACETS[5], 0.25), INK, RING_LW,
               (3, 4), extra=' fill-rule="evenodd"')
    # Gems round the band, so the turn shows.
    for i in range(6):
        a = 2 * math.pi * i / 6
        gx, gy = c + 223 * math.cos(a), c + 223 * math.sin(a)
        doc.facet_star(gx, gy, 14, count=4, inner=0.45, turn=math.degrees(a),
                       colours=FACETS[i:] + FACETS[:i], line_w=2.5)
    return doc


def ring_facets() -> Svg:
    """contour_2: a ring of mirror facets in the kaleidoscope colours."""
    S = 460
    c = S / 2
    doc = Svg(S, S)
    r0, r1 = 190, 212
    doc.add(f'<path d="{_annulus(c, c, r0, r1)}" fill="{INK}" stroke="{INK}" '
            f'stroke-width="{n(2 * RING_LW)}" fill-rule="evenodd"/>')
    count = 24
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = 2 * math.pi * (i + 1) / count
        am = (a0 + a1) / 2
        col = FACETS[i % 6]
        outer0 = (c + r1 * math.cos(a0), c + r1 * math.sin(a0))
        outer1 = (c + r1 * math.cos(a1), c + r1 * math.sin(a1))
        inner0 = (c + r0 * math.cos(a0), c + r0 * math.sin(a0))
        inner1 = (c + r0 * math.cos(a1), c + r0 * math.sin(a1))
        mid = (c + (r0 + r1) / 2 * math.cos(am), c + (r0 + r1) / 2 * math.sin(am))
        doc.add(f'<polygon points="{pts([inner0, outer0, outer1, mid])}" '
                f'fill="{lighter(col, 0.2)}"/>')
        doc.add(f'<polygon points="{pts([inner0, mid, outer1, inner1])}" '
                f'fill="{darker(col, 0.15)}"/>')
    return doc


def ring_inner() -> Svg:
    """contour_3: a thin glowing ring with runes of light, turning the other way."""
    S = 420
    c = S / 2
    doc = Svg(S, S)
    r0, r1 = 174, 192
    doc.shaded(_annulus(c, c, r0, r1), DEEP[1], DEEP[2], INK, RING_LW, (0, 0),
               extra=' fill-rule="evenodd"')
    for i in range(12):
        a = 2 * math.pi * i / 12
        x, y = c + (r0 + r1) / 2 * math.cos(a), c + (r0 + r1) / 2 * math.sin(a)
        if i % 3 == 0:
            doc.add(f'<polygon points="{pts(star_points(x, y, 9, 3, 4, turn=math.degrees(a)))}" '
                    f'fill="{WHITE}"/>')
        else:
            a2 = a + 0.16
            doc.add(f'<path d="M{n(x)},{n(y)} A{(r0 + r1) / 2},{(r0 + r1) / 2} 0 0 1 '
                    f'{n(c + (r0 + r1) / 2 * math.cos(a2))},{n(c + (r0 + r1) / 2 * math.sin(a2))}" '
                    f'stroke="{GLOW}" stroke-width="5" stroke-linecap="round" fill="none"/>')
    return doc


def tunnel() -> Svg:
    """tunnel_bleu: the swirl inside the rings, light without an ink line."""
    S = 370
    c = S / 2
    R = 178
    doc = Svg(S, S)
    bg = doc.radial_gradient([(0, WHITE), (0.18, GLOW), (0.55, GLOW_DEEP), (0.85, DEEP[2]),
                              (1, DEEP[1])])
    doc.add(f'<circle cx="{c}" cy="{c}" r="{R}" fill="{bg}"/>')
    clip = doc.clip(circle_d(c, c, R))
    arms = []
    for k in range(6):
        base = 2 * math.pi * k / 6
        pts_ = []
        for j in range(40):
            t = j / 39
            r = R * (0.08 + 0.95 * t)
            a = base + 2.4 * t
            pts_.append((c + r * math.cos(a), c + r * math.sin(a)))
        back = []
        for j in range(39, -1, -1):
            t = j / 39
            r = R * (0.08 + 0.95 * t)
            a = base + 2.4 * t + 0.22 + 0.3 * t
            back.append((c + r * math.cos(a), c + r * math.sin(a)))
        arms.append(("M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts_ + back) + " Z",
                     GLOW if k % 2 else FACETS[5]))
    for d, col in arms:
        doc.add(f'<path d="{d}" fill="{col}" opacity="0.45" clip-path="{clip}"/>')
    soft = doc.blur(10)
    doc.add(f'<circle cx="{c}" cy="{c}" r="40" fill="{WHITE}" opacity="0.85" filter="{soft}"/>')
    rng = random.Random("tunnel")
    for _ in range(14):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(40, R - 20)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        s = rng.uniform(4, 9)
        doc.add(f'<polygon points="{pts(star_points(x, y, s, s * 0.3, 4))}" fill="{WHITE}" '
                f'opacity="0.85"/>')
    return doc


def stairs() -> Svg:
    """escaliers: the stepped dais under each ring; centred on the ring, its
    bottom on the terrace (y 741 on screen: 267 px below the centre / 0.6)."""
    W, H = 700, 560
    cx, cy = W / 2, H / 2
    doc = Svg(W, H)
    bottom = cy + 267
    steps = [(640, 26), (540, 26), (440, 26)]
    y = bottom
    stone = (mix(FACETS[5], PANEL_FILL, 0.62), mix(FACETS[5], PANEL_SHADE, 0.45))
    for k, (w, h) in enumerate(steps):
        y -= h
        doc.shaded(rounded_rect_d(cx - w / 2, y, w, h + 4, 8), stone[0], stone[1], INK, RING_LW,
                   (0, 6))
        doc.add(f'<path d="M{n(cx - w / 2 + 10)},{n(y + 5)} H{n(cx + w / 2 - 10)}" '
                f'stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>')
    # The top step glows with the portal's light; gems on the risers.
    soft = doc.blur(8)
    doc.add(f'<ellipse cx="{cx}" cy="{n(y + 4)}" rx="180" ry="12" fill="{GLOW}" opacity="0.8" '
            f'filter="{soft}"/>')
    for k in range(5):
        gx = cx - 200 + k * 100
        gy = bottom - 13
        gem = [(gx, gy - 6), (gx + 7, gy), (gx, gy + 6), (gx - 7, gy)]
        doc.add(f'<polygon points="{pts(gem)}" fill="{FACETS[k]}" stroke="{INK}" '
                f'stroke-width="2"/>')
    # Two little pillars with crystals flanking the steps.
    for sgn in (-1, 1):
        px = cx + sgn * 290
        doc.shaded(rounded_rect_d(px - 18, bottom - 130, 36, 104, 8), stone[0], stone[1], INK,
                   RING_LW, (4, 0))
        doc.add(f'<circle cx="{n(px)}" cy="{n(bottom - 152)}" r="30" fill="{GLOW}" opacity="0.6" '
                f'filter="{soft}"/>')
        doc.shaded(polygon_d([(px, bottom - 186), (px + 18, bottom - 150), (px, bottom - 130),
                              (px - 18, bottom - 150)]), GLOW, GLOW_DEEP, INK, RING_LW, (3, 3),
                   extra=' stroke-linejoin="round"')
    return doc


# ------------------------------------------------------ the sky portal

SKY_W, SKY_H = 340, 224


def sky_portal() -> Svg:
    """portails.png: a swirl in the sky the little character comes out of,
    and a cloud he sinks into."""
    doc = Svg(SKY_W, SKY_H)
    cx, cy, rx, ry = SKY_W / 2, 56, 124, 42
    soft = doc.blur(5)
    doc.add(f'<ellipse cx="{cx}" cy="{cy + 2}" rx="{rx + 8}" ry="{ry}" fill="{GLOW}" opacity="0.5" '
            f'filter="{soft}"/>')
    # The rim: facets round an ellipse.
    doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" stroke="{INK}" '
            f'stroke-width="6"/>')
    count = 16
    for i in range(count):
        a0, a1 = 2 * math.pi * i / count, 2 * math.pi * (i + 1) / count
        p = [(cx + rx * math.cos(a0), cy + ry * math.sin(a0)),
             (cx + rx * math.cos(a1), cy + ry * math.sin(a1)),
             (cx + (rx - 16) * math.cos(a1), cy + (ry - 9) * math.sin(a1)),
             (cx + (rx - 16) * math.cos(a0), cy + (ry - 9) * math.sin(a0))]
        tone = lighter(FACETS[i % 6], 0.1) if i % 2 else darker(FACETS[i % 6], 0.1)
        doc.add(f'<polygon points="{pts(p)}" fill="{tone}"/>')
    # The swirl: opaque, so the character is hidden until he drops out.
    sw = doc.radial_gradient([(0, WHITE), (0.3, GLOW), (0.7, GLOW_DEEP), (1, DEEP[1])])
    doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 18}" ry="{ry - 10}" fill="{sw}"/>')
    clip = doc.clip(ellipse_d(cx, cy, rx - 18, ry - 10))
    arms = []
    for k in range(4):
        base = 2 * math.pi * k / 4
        line = []
        for j in range(30):
            t = j / 29
            a = base + 3.0 * t
            line.append((cx + (rx - 18) * t * math.cos(a), cy + (ry - 10) * t * math.sin(a)))
        arms.append("M" + " L".join(f"{n(x)},{n(y)}" for x, y in line))
    doc.add(f'<path d="{" ".join(arms)}" fill="none" stroke="{FACETS[5]}" stroke-width="8" '
            f'stroke-linecap="round" opacity="0.5" clip-path="{clip}"/>')
    # Sparkles drifting down from it.
    for x, y, r in ((cx - 80, 112, 7), (cx + 70, 124, 9), (cx - 30, 136, 5), (cx + 110, 96, 6)):
        doc.add(f'<polygon points="{pts(star_points(x, y, r, r * 0.3, 4))}" fill="{WHITE}" '
                f'opacity="0.9"/>')
    # The cloud at the bottom, whole inside the picture.
    cloud = [(cx - 100, 196, 22), (cx - 52, 182, 34), (cx + 10, 172, 44), (cx + 70, 184, 34),
             (cx + 114, 198, 20)]
    d = " ".join(circle_d(x, y, r) for x, y, r in cloud)
    d += " " + rounded_rect_d(cx - 124, 186, 248, 32, 16)
    doc.shaded(d, WHITE, mix(WHITE, GLOW_DEEP, 0.25), mix(INK, GLOW_DEEP, 0.3), 3, (6, 8))
    return doc


def little_character() -> Svg:
    """perso.png: a character falling slowly, arms up, about 60 px tall."""
    W, H = 64, 66
    doc = Svg(W, H)
    look = characters.LOOKS[4]()
    pose = characters.down(0).but(face="wow")
    x0, y0, x1, y1 = characters._extent(look, pose)
    s = min((H - 6) / (y1 - y0), (W - 6) / (x1 - x0))
    ox = W / 2 - (x0 + x1) / 2 * s
    oy = H / 2 - (y0 + y1) / 2 * s
    group(doc, f"translate({n(ox)},{n(oy)}) scale({n(s)})")
    draw_figure(doc, look, pose)
    end(doc)
    return doc


def outputs():
    out = [sign(i).output(f"{PANELS}/{SIGNS[i][0]}") for i in range(len(SIGNS))]
    out += [
        frame().output(f"{PANELS}/cadre.png"),
        y_hint().output(f"{PANELS}/Y_button.png"),
        arrow().output(f"{PANELS}/fleche.png"),
        ring_outer().output(f"{PORTALS}/contour_1.png"),
        ring_facets().output(f"{PORTALS}/contour_2.png"),
        ring_inner().output(f"{PORTALS}/contour_3.png"),
        tunnel().output(f"{PORTALS}/tunnel_bleu.png"),
        stairs().output(f"{PORTALS}/escaliers.png"),
        sky_portal().output(f"{PORTALS}/portails.png"),
        little_character().output(f"{PORTALS}/perso.png"),
    ]
    return out
