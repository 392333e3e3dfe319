"""The achievements board: its frame (a JPEG centred on the screen) and the
locked icons. The game shows each icon whole, centred on its spot of a grid
of 150 px: x 200..1700, rows y 200 and 300; the unlocked tiles come from
achievement_icons.py, the locked ones share their frame and size. The
description is written at (200, 880), 42 px, white.
"""

import math

from .achievement_icons import SIDE, tile_frame
from .collection_common import NB, hint, padlock
from .common import (FACETS, INK, PANEL_BORDER, PANEL_FILL, PANEL_SHADE, PLAYER, SKY_BOTTOM,
                     SKY_TOP, TEXT_SOFT, WHITE, Svg, circle_d, darker, lighter, mix, n,
                     rounded_rect_d)

W, H = 1680, 920
OX, OY = 960 - W / 2, 540 - H / 2


def frame() -> Svg:
    doc = Svg(W, H)
    # A JPEG is opaque: the frame fills its picture.
    doc.add(f'<rect width="{W}" height="{H}" fill="{PANEL_BORDER}"/>')
    doc.add(f'<path d="{rounded_rect_d(8, 8, W - 16, H - 16, 30)}" fill="{INK}"/>')
    doc.shaded(rounded_rect_d(12, 12, W - 24, H - 24, 28), PANEL_FILL, PANEL_SHADE, None, 0, (0, 8))
    doc.label(W / 2, 62, "Succès", 50, fill=WHITE, outline_w=7)
    doc.facet_star(W / 2 - 120, 46, 18, count=6, line_w=3)
    doc.facet_star(W / 2 + 120, 46, 18, count=6, line_w=3, colours=FACETS[3:] + FACETS[:3])
    # The grid's shelf, behind the two rows of icons.
    for y in (200, 300):
        doc.add(f'<path d="{rounded_rect_d(150 - OX, y - 50 - OY, 1600, 100, 22)}" '
                f'fill="{PANEL_SHADE}" opacity="0.6"/>')
    # The description's box at the bottom (the game writes in white).
    bx, by, bw, bh = 170 - OX, 860 - OY, 1580, 130
    doc.add(f'<path d="{rounded_rect_d(bx + 6, by + 8, bw, bh, 24)}" fill="{INK}" opacity="0.3"/>')
    doc.shaded(rounded_rect_d(bx, by, bw, bh, 24), mix(PANEL_BORDER, INK, 0.2), INK, INK, 4,
               (0, 6))
    doc.add(f'<text x="{n(bx + 18)}" y="{n(by - 16)}" font-family="DejaVu Sans" font-size="28" '
            f'fill="{TEXT_SOFT}">Description</text>')
    # A quiet rosette fills the middle of the board.
    cx, cy = W / 2, 590 - OY
    for k in range(12):
        doc.facet_star(cx + 420 * math.cos(k * 0.5236),
                       cy + 150 * math.sin(k * 0.5236), 16, count=4, line=None,
                       extra=' opacity="0.35"', colours=FACETS[k % 6:] + FACETS)
    doc.facet_star(cx, cy, 110, count=8, line_w=5, extra=' opacity="0.5"')
    y = by - 16
    end = hint(doc, W - 700, y, ["stick gauche : choisir      "], size=28, colour=TEXT_SOFT)
    hint(doc, end, y, ["B", " : retour"], size=28, colour=TEXT_SOFT)
    return doc


def locked(k: int) -> Svg:
    doc = Svg(SIDE, SIDE)
    doc.add(f'<g transform="scale({n(SIDE / 100)})">')
    tile_frame(doc, PANEL_SHADE, PANEL_SHADE)
    grey = mix(INK, WHITE, 0.55)
    doc.shaded(circle_d(50, 50, 38), grey, darker(grey, 0.2), INK, 3, (3, 4))
    padlock(doc, 50, 56, 34, lw=2.5)
    doc.facet_star(84, 16, 7, count=4, line_w=1.5,
                   colours=[mix(c, grey, 0.7) for c in FACETS[k % 6:] + FACETS])
    doc.add("</g>")
    return doc


def outputs():
    out = [frame().output("Images/Success/cadre.jpg")]
    out += [locked(k).output(f"Images/Success/Icons/{k}.jpg") for k in range(20)]
    return out
