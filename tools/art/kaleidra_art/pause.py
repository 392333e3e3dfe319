"""The pause overlay: the veil over the frozen round, the menu panel, its cursor.

The game draws, unrotated and in this order: the veil at (0, 0), the panel with
its top-left at (608, 178), and the cursor centred at (785, y of the selected
item). The items' rows are centred on screen at y 472, 572 and 689.
"""

import math
import random

from .common import (FACETS, INK, PANEL_SHADE, PLAYER, Svg, darker, lighter, mix, n,
                     pts, rounded_rect_d)

PAUSE = "Images/Pause"
W, H = 1920, 1080

# The panel picture and where the game puts it.
PANEL_W, PANEL_H = 704, 640
PANEL_AT = (608, 178)
CURSOR_X = 785
ITEM_Y = [472, 572, 689]            # on screen, row centres
# Label, button colours (fill, shade): go, settings, leave.
ITEMS = [("Reprendre", PLAYER[3]), ("Options", PLAYER[1]), ("Quitter", PLAYER[2])]

LABEL_SIZE = 56
ROW_W, ROW_H = 480, 80
SLOT_R = 27                          # the socket the cursor lands in
CURSOR_SIZE, CURSOR_R = 80, 33       # picture, star radius: about 70 px across


# ----------------------------------------------------------------- veil

def veil() -> Svg:
    doc = Svg(W, H)
    doc.add(f'<rect width="{W}" height="{H}" fill="{INK}" opacity="0.55"/>')
    # A little darker towards the corners, so the eye goes to the panel.
    edge = doc.radial_gradient([(0, INK, 0), (0.6, INK, 0), (1, INK, 0.35)], r=0.75)
    doc.add(f'<rect width="{W}" height="{H}" fill="{edge}"/>')
    # A few faint facet stars along the edges, well clear of the panel.
    rng = random.Random(31)
    spots = [(70, 80), (250, 190), (120, 420), (60, 760), (230, 960), (470, 60),
             (1850, 90), (1660, 200), (1800, 470), (1870, 800), (1690, 980), (1450, 50),
             (560, 1020), (1360, 1030)]
    for x, y in spots:
        doc.facet_star(x, y, rng.uniform(12, 24), count=rng.choice((4, 5, 6)),
                       colours=FACETS[rng.randrange(6):] + FACETS, line=None,
                       turn=rng.uniform(0, 90), extra=f' opacity="{n(rng.uniform(0.16, 0.26))}"')
    return doc


# ---------------------------------------------------------------- panel

def _row(doc: Svg, cy: float, text: str, colour) -> None:
    fill, shade = colour
    cx = PANEL_W / 2
    x0 = cx - ROW_W / 2
    doc.shaded(rounded_rect_d(x0, cy - ROW_H / 2, ROW_W, ROW_H, ROW_H / 2), fill, shade, INK,
               4, (0, 7))
    # The socket on the left where the cursor sits when this row is chosen.
    sx = CURSOR_X - PANEL_AT[0]
    doc.add(f'<circle cx="{n(sx)}" cy="{n(cy - 2)}" r="{SLOT_R}" fill="{darker(shade, 0.2)}" '
            f'opacity="0.55"/>')
    doc.add(f'<circle cx="{n(sx)}" cy="{n(cy - 2)}" r="{SLOT_R - 7}" fill="none" '
            f'stroke="{lighter(fill, 0.45)}" stroke-width="3" opacity="0.6"/>')
    # A band of shine along the top of the button.
    doc.add(f'<path d="{rounded_rect_d(x0 + 86, cy - ROW_H / 2 + 9, ROW_W - 130, 12, 6)}" '
            f'fill="#FFFFFF" opacity="0.3"/>')
    # The label centred in the part of the row right of the socket; cap height
    # is about 0.68 em, so the baseline sits a third of an em below the centre.
    tx = (sx + SLOT_R + 10 + x0 + ROW_W - 10) / 2
    doc.label(tx, cy + LABEL_SIZE * 0.34, text, LABEL_SIZE, outline_w=LABEL_SIZE / 7)


def _divider(doc: Svg, y: float) -> None:
    cx = PANEL_W / 2
    for k in range(-5, 6):
        if k == 0:
            continue
        x = cx + k * 30
        r = 6 - abs(k) * 0.6
        doc.add(f'<path d="M{n(x)},{n(y - r)} L{n(x + r)},{n(y)} L{n(x)},{n(y + r)} '
                f'L{n(x - r)},{n(y)} Z" fill="{mix(PANEL_SHADE, INK, 0.3)}"/>')
    doc.facet_star(cx, y, 13, count=4, line_w=2.5, colours=FACETS[4:] + FACETS[:4])


def panel() -> Svg:
    doc = Svg(PANEL_W, PANEL_H)
    x, y, w = 14, 78, PANEL_W - 36
    h = PANEL_H - 20 - y
    doc.panel(x, y, w, h, r=34)
    # Kaleidoscope rays from behind the title, tone on tone on the card.
    clip = doc.clip(rounded_rect_d(x + 4, y + 4, w - 8, h - 16, 30))
    cx, cy, far = PANEL_W / 2, 68, 900
    rays = []
    for k in range(0, 24, 2):
        a0, a1 = math.pi * k / 12, math.pi * (k + 1) / 12
        rays.append(pts([(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)),
                         (cx + far * math.cos(a1), cy + far * math.sin(a1))]))
    doc.add(f'<g clip-path="{clip}" fill="{PANEL_SHADE}" opacity="0.55">' +
            "".join(f'<polygon points="{p}"/>' for p in rays) + "</g>")

    # The title tab over the top border.
    tw, th = 300, 108
    tx, ty = (PANEL_W - tw) / 2, 14
    doc.shaded(rounded_rect_d(tx, ty, tw, th, th / 2), PLAYER[4][0], PLAYER[4][1], INK, 5,
               (0, 9))
    doc.add(f'<path d="{rounded_rect_d(tx + 44, ty + 12, tw - 88, 13, 6.5)}" fill="#FFFFFF" '
            f'opacity="0.35"/>')
    doc.label(PANEL_W / 2, ty + th / 2 + 84 * 0.34, "Pause", 84, outline_w=10)
    doc.facet_star(tx - 40, ty + th / 2 + 14, 26, count=6, line_w=3.5, turn=-75)
    doc.facet_star(tx + tw + 40, ty + th / 2 + 14, 26, count=6, line_w=3.5, turn=-105,
                   colours=FACETS[3:] + FACETS[:3])

    rows = [iy - PANEL_AT[1] for iy in ITEM_Y]
    for cy, (text, colour) in zip(rows, ITEMS):
        _row(doc, cy, text, colour)
    # Leaving stands a little apart from the other two.
    _divider(doc, (rows[1] + rows[2]) / 2 + 4)
    return doc


# --------------------------------------------------------------- cursor

def cursor() -> Svg:
    doc = Svg(CURSOR_SIZE, CURSOR_SIZE)
    c = CURSOR_SIZE / 2
    glow = doc.blur(3)
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{CURSOR_R - 4}" fill="#FFFFFF" opacity="0.7" '
            f'filter="{glow}"/>')
    # Five points, one aimed right at the label.
    doc.facet_star(c, c, CURSOR_R, count=5, inner=0.5, turn=0, line_w=3.5,
                   colours=[FACETS[2], FACETS[1], FACETS[0], FACETS[5], FACETS[4]])
    doc.gloss(c - 7, c - 8, 6, 3.5, angle=-35, opacity=0.8)
    return doc


def outputs():
    return [
        veil().output(f"{PAUSE}/fond_pause.png"),
        panel().output(f"{PAUSE}/cadre.png"),
        cursor().output(f"{PAUSE}/curseur_resize.PNG"),
    ]
