"""The victory podium: backdrop, the swaying crowd and the four podium places.

The game draws, top-left origins: background.jpg at (0, 0); public.png at
(12, 8) and (1482, 8), bobbing by 6 px; Plat1..4.png at (868, 165),
(561, 319), (1120, 473), (782, 627). The players of place k stand centred at
(970, 342), (660, 508), (1221, 651), (885, 805), so each podium's top, where
their feet are, lies 233 px under the picture's top and 102 px right of its
left edge; the medal of the place floats above their heads.
"""

import math
import random

from .common import (ACCENT, FACETS, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_FILL, PANEL_SHADE,
                     PLAYER, SKY_BOTTOM, SKY_TOP, WHITE, DEEP, Svg, circle_d, darker, ellipse_d,
                     lighter, mix, n, pts, rounded_rect_d)
from .selection_screen import rays

DIR = "Images/InGame/Victory"
W, H = 1920, 1080
NB = "\u00a0"
PLAT_W, PLAT_H, TOP = 204, 372, 233
MEDALS = [(GOLD, GOLD_SHADE), ("#D8DCE8", "#A9AEC2"), ("#E09A5A", "#B8703A"),
          (PANEL_FILL, PANEL_SHADE)]


def background() -> Svg:
    doc = Svg(W, H)
    sky = doc.linear_gradient([(0, SKY_TOP), (1, SKY_BOTTOM)])
    doc.add(f'<rect width="{W}" height="{H}" fill="{sky}"/>')
    rays(doc, 960, 330, 36, 2600, GOLD_LIGHT, 0.07, turn=2)
    glow = doc.radial_gradient([(0, GOLD_LIGHT, 0.35), (1, GOLD_LIGHT, 0)])
    doc.add(f'<circle cx="970" cy="330" r="520" fill="{glow}"/>')
    rng = random.Random("victory")
    for _ in range(90):          # confetti
        x, y = rng.uniform(0, W), rng.uniform(150, H)
        a = rng.uniform(0, 180)
        doc.add(f'<rect x="{n(x)}" y="{n(y)}" width="14" height="7" rx="2" '
                f'fill="{rng.choice(FACETS)}" opacity="0.8" transform="rotate({n(a)} {n(x)} {n(y)})"/>')
    doc.facet_star(690, 105, 32)
    doc.facet_star(1250, 105, 32, turn=-60)
    doc.label(970, 140, f"Victoire{NB}!", 124, fill=GOLD, outline_w=16)
    # Hint, bottom left.
    doc.add(f'<path d="{rounded_rect_d(36, 984, 470, 62, 31)}" fill="{INK}" opacity="0.45"/>')
    doc.shaded(rounded_rect_d(52, 994, 104, 42, 21), "#6E6A80", "#4E4A60", INK, 3, (0, 4))
    doc.label(104, 1024, "Start", 26, outline_w=4)
    doc.add(f'<text x="168" y="1026" font-family="DejaVu Sans" font-size="28" fill="{WHITE}">'
            f'{NB}: retour au monde</text>')
    return doc


def crowd() -> Svg:
    doc = Svg(426, 330)
    rng = random.Random("public")
    doc.shaded(rounded_rect_d(6, 170, 414, 150, 24), darker(SKY_TOP, 0.2), darker(SKY_TOP, 0.4),
               INK, 3, (0, 6))
    for row, (y, count, r) in enumerate(((150, 7, 27), (205, 8, 25), (262, 9, 23))):
        for i in range(count):
            x = 34 + i * (358 / (count - 1)) + rng.uniform(-6, 6)
            col = PLAYER[rng.randint(1, 4)]
            body = mix(col[0], SKY_TOP, 0.15 * row)
            doc.shaded(ellipse_d(x, y + 34, r + 6, 26), body, col[1], INK, 3, (3, 4))
            doc.shaded(circle_d(x, y, r * 0.8), "#F2C9A0", "#D8A880", INK, 3, (2, 3))
            if rng.random() < 0.6:       # arms up
                for s in (-1, 1):
                    doc.add(f'<path d="M{n(x + s * r * 0.8)},{n(y + 26)} L{n(x + s * (r + 8))},{n(y - 18)}" '
                            f'stroke="{INK}" stroke-width="11" stroke-linecap="round"/>')
                    doc.add(f'<path d="M{n(x + s * r * 0.8)},{n(y + 26)} L{n(x + s * (r + 8))},{n(y - 18)}" '
                            f'stroke="{body}" stroke-width="5" stroke-linecap="round"/>')
            doc.add(f'<circle cx="{n(x - 6)}" cy="{n(y - 2)}" r="2.5" fill="{INK}"/>'
                    f'<circle cx="{n(x + 6)}" cy="{n(y - 2)}" r="2.5" fill="{INK}"/>'
                    f'<path d="M{n(x - 6)},{n(y + 7)} q6,6 12,0" stroke="{INK}" stroke-width="2.5" fill="none"/>')
    for i, (x, y) in enumerate(((60, 40), (210, 24), (360, 46))):
        doc.facet_star(x, y, 20, count=5, turn=15 * i)
    return doc


def place(k: int) -> Svg:
    doc = Svg(PLAT_W, PLAT_H)
    cx = PLAT_W / 2
    fill, shade = MEDALS[k]
    # The medal above the players' heads.
    doc.add(f'<path d="M{n(cx - 20)},4 L{n(cx - 8)},50 M{n(cx + 20)},4 L{n(cx + 8)},50" '
            f'stroke="{ACCENT}" stroke-width="10" stroke-linecap="round"/>')
    doc.shaded(circle_d(cx, 70, 40), fill, shade, INK, 3.5, (4, 5))
    doc.add(f'<circle cx="{n(cx)}" cy="70" r="29" fill="none" stroke="{shade}" stroke-width="4"/>')
    doc.label(cx, 90, str(k + 1), 54, outline_w=7)
    doc.gloss(cx - 18, 50, 9, 4, opacity=0.6)
    # The podium: a slab on a block of facets.
    body = DEEP[1]
    doc.shaded(rounded_rect_d(16, TOP + 20, PLAT_W - 32, PLAT_H - TOP - 28, 16),
               lighter(body, 0.15), body, INK, 3.5, (6, 6))
    for i in range(4):
        x = 26 + i * 40
        doc.add(f'<polygon points="{pts([(x, TOP + 36), (x + 36, TOP + 36), (x + 18, TOP + 70)])}" '
                f'fill="{FACETS[(i + k) % 6]}" opacity="0.55"/>')
    doc.label(cx, PLAT_H - 26, ["1er", "2e", "3e", "4e"][k], 34, fill=fill, outline_w=5)
    doc.shaded(rounded_rect_d(4, TOP, PLAT_W - 8, 30, 14), fill, shade, INK, 3.5, (0, 6))
    doc.add(f'<path d="{rounded_rect_d(18, TOP + 5, PLAT_W - 60, 6, 3)}" fill="{WHITE}" opacity="0.6"/>')
    return doc


def outputs():
    out = [background().output(f"{DIR}/background.jpg"), crowd().output(f"{DIR}/public.png")]
    out += [place(k).output(f"{DIR}/Plat{k + 1}.png") for k in range(4)]
    return out
