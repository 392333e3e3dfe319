"""Gold coin: the money icon, and the coin of the Gold Rush mini-game.

spin_frame(k, count) draws step k of a turn seen from the front;
idle/1..8.png are its eight steps (1 is the still front face).
"""

import math

from .common import (GOLD, GOLD_LIGHT, GOLD_SHADE, INK, Svg, darker, ellipse_d, ink_width,
                     n, pts, star_points)

SIZE = 110
IDLE = "Images/InGame/MiniGames/GoldRush/idle"
IDLE_FRAMES = 8              # a full turn, looped by the game every 0.65 s


def spin_frame(k: int = 0, count: int = 8) -> Svg:
    doc = Svg(SIZE, SIZE)
    c = SIZE / 2
    r = 48
    lw = ink_width(0.7)
    # A turn squashes the face sideways; |cos| keeps it symmetric round the loop.
    turn = math.cos(math.pi * k / count)
    squash = max(0.12, abs(turn))
    rx = r * squash
    if squash < 0.99:
        # The rim seen side-on while the coin turns, on the side turning away.
        thick = 7 * (1 - squash) * (1 if turn >= 0 else -1)
        doc.shaded(ellipse_d(c + thick / 2, c, rx + abs(thick) / 2, r), darker(GOLD_SHADE, 0.1),
                   darker(GOLD_SHADE, 0.25), INK, lw, (0, 0))
    doc.shaded(ellipse_d(c, c, rx, r), GOLD, GOLD_SHADE, INK, lw, (3 * squash, 5))
    # Inner ring and the facet star, squashed with the face.
    doc.add(f'<g transform="translate({n(c)},{n(c)}) scale({n(squash)},1)">')
    doc.add(f'<circle cx="0" cy="0" r="{r - 10}" fill="none" stroke="{GOLD_SHADE}" '
            f'stroke-width="4"/>')
    p = star_points(0, 0, 27, 12, 5)
    doc.add(f'<polygon points="{pts(p)}" fill="{GOLD_SHADE}" stroke="{GOLD_SHADE}" '
            f'stroke-width="5" stroke-linejoin="round"/>')
    for i in range(5):
        tip, left, right = p[2 * i], p[2 * i - 1], p[(2 * i + 1) % 10]
        doc.add(f'<polygon points="{pts([(0, 0), left, tip])}" fill="{GOLD_LIGHT}"/>')
        doc.add(f'<polygon points="{pts([(0, 0), tip, right])}" fill="{GOLD}"/>')
    doc.add("</g>")
    if squash > 0.5:
        doc.gloss(c - rx * 0.45, c - r * 0.52, 11 * squash, 5.5, angle=-40, opacity=0.75)
    return doc


def outputs():
    return [spin_frame(k).output(f"{IDLE}/{k + 1}.png") for k in range(IDLE_FRAMES)]
