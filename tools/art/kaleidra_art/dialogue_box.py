"""The dialogue box of the story and the hub.

The game draws, in this order: the box centred at (960, 864), the speaker's
portrait centred at (620, 790), the speaker's name centred at (620, 860) in
20 px, and the page's text from its top-left corner at (680, 780) in 30 px,
up to four lines. Both texts are white, so the box is dark.

The picture is wider than the card it holds: the card starts at x 548 on
screen so that the portrait (100 px wide, see portraits.py) sits in the
middle of its column, left of the text, and the text has x 680 to 1440 and
y 770 to 980 clear. The name plate under the portrait belongs to the box.
"""

import math

from .common import (COMIC, FACETS, GOLD, INK, PANEL_BORDER, PLAIN, PLAYER, SKY_BOTTOM, WHITE,
                     Svg, circle_d, lighter, mix, n, pts, rounded_rect_d)

W, H = 1000, 316
AT = (960 - W / 2, 864 - H / 2)       # the picture's top-left corner on screen

CARD = (548, 744, 1452, 1004)         # on screen: x0, y0, x1, y1
PLATE = (620, 860, 116, 30)           # centre x, y, width, height (the name's box)
NAME_SIZE, TEXT_SIZE = 20, 30
TEXT_AT = (680, 780)

FILL = mix(PANEL_BORDER, INK, 0.55)
FILL_SHADE = mix(PANEL_BORDER, INK, 0.72)


def _local(x: float, y: float) -> tuple[float, float]:
    return x - AT[0], y - AT[1]


def box() -> Svg:
    doc = Svg(W, H)
    x0, y0 = _local(CARD[0], CARD[1])
    x1, y1 = _local(CARD[2], CARD[3])
    w, h = x1 - x0, y1 - y0
    doc.add(f'<path d="{rounded_rect_d(x0 + 6, y0 + 9, w, h, 30)}" fill="{INK}" opacity="0.4"/>')
    doc.shaded(rounded_rect_d(x0, y0, w, h, 30), FILL, FILL_SHADE, INK, 3.5, (0, 8))
    doc.add(f'<path d="{rounded_rect_d(x0 + 8, y0 + 8, w - 16, h - 22, 23)}" fill="none" '
            f'stroke="{GOLD}" stroke-width="4"/>')
    doc.add(f'<path d="{rounded_rect_d(x0 + 40, y0 + 15, w - 80, 5, 2.5)}" fill="{WHITE}" '
            f'opacity="0.12"/>')

    # The portrait's column: kaleidoscope rays, tone on tone, left of the text.
    tx = _local(*TEXT_AT)[0]
    clip = doc.clip(rounded_rect_d(x0 + 12, y0 + 12, tx - 14 - (x0 + 12), h - 30, 20))
    ox, oy = _local(PLATE[0], PLATE[1])
    rays = []
    for k in range(0, 24, 2):
        a0, a1 = math.pi * k / 12, math.pi * (k + 1) / 12
        rays.append(pts([(ox, oy), (ox + 300 * math.cos(a0), oy + 300 * math.sin(a0)),
                         (ox + 300 * math.cos(a1), oy + 300 * math.sin(a1))]))
    doc.add(f'<g clip-path="{clip}" fill="{SKY_BOTTOM}" opacity="0.35">' +
            "".join(f'<polygon points="{p}"/>' for p in rays) + "</g>")
    # A dotted divider between the column and the text.
    dx = tx - 8
    for k in range(9):
        y = y0 + 40 + k * 24
        doc.add(f'<circle cx="{n(dx)}" cy="{n(y)}" r="2.2" fill="{lighter(FILL, 0.3)}"/>')

    # The name plate under the portrait.
    cx, cy = _local(PLATE[0], PLATE[1])
    pw, ph = PLATE[2], PLATE[3]
    doc.shaded(rounded_rect_d(cx - pw / 2, cy - ph / 2, pw, ph, ph / 2),
               mix(PANEL_BORDER, INK, 0.1), mix(PANEL_BORDER, INK, 0.3), INK, 3, (0, 3))
    rim = rounded_rect_d(cx - pw / 2 + 3, cy - ph / 2 + 3, pw - 6, ph - 6, ph / 2 - 3)
    doc.add(f'<path d="{rim}" fill="none" stroke="{GOLD}" stroke-width="2"/>')

    # Ornaments on the card's corners, outside the text.
    doc.facet_star(x1 - 14, y0 + 6, 22, count=6, line_w=3, turn=-75)
    doc.facet_star(x1 - 46, y0 - 4, 11, count=4, line_w=2.5, colours=FACETS[3:] + FACETS[:3])
    doc.facet_star(x0 + 16, y1 - 14, 14, count=4, line_w=2.5, colours=FACETS[4:] + FACETS[:4])

    # "(A) suite" on the bottom border, bottom right.
    bx, by = x1 - 100, y1
    doc.add(f'<path d="{rounded_rect_d(bx - 58, by - 17, 128, 34, 17)}" fill="{INK}"/>')
    doc.add(f'<path d="{rounded_rect_d(bx - 56, by - 15, 124, 30, 15)}" fill="{FILL}" '
            f'stroke="{GOLD}" stroke-width="2"/>')
    doc.shaded(circle_d(bx - 37, by, 14), PLAYER[3][0], PLAYER[3][1], WHITE, 1.5, (0, 2))
    doc.add(f'<text x="{n(bx - 37)}" y="{n(by + 7)}" font-family="{PLAIN}" font-size="20" '
            f'font-weight="bold" fill="{WHITE}" text-anchor="middle">A</text>')
    doc.add(f'<text x="{n(bx - 16)}" y="{n(by + 7)}" font-family="{COMIC}" font-size="22" '
            f'font-weight="bold" fill="{WHITE}">suite</text>')
    return doc


def outputs():
    return [box().output("Dialogues/background.PNG")]
