"""Screen transition: kaleidoscope facets closing in from the edges.

Frames 1..13 are played when leaving a screen and 13..1 when entering one, so
coverage only grows with the frame number and 13 is fully opaque.
"""

import math

from .common import DEEP, FACETS, Svg, lighter, mix, n, pts

W, H = 1920, 1080
FRAMES = 13
SIDE = 132.0                 # facet triangle side
GROW = 0.3                   # share of the progress a facet takes to grow in
EDGE = "#6B4FC0"             # facet edges, a little lighter than the facets
FRONT = [FACETS[0], FACETS[5], FACETS[4], FACETS[3]]   # bright twin of each DEEP


def _facets():
    """The triangles of a lattice with a vertex at the screen centre, each with
    its reveal order p (0 = first, at the corners; 1 = last, at the centre) and
    a colour index that repeats by the kaleidoscope's 12 mirrors."""
    h = SIDE * math.sqrt(3) / 2
    cx, cy = W / 2, H / 2
    rows = math.ceil(cy / h) + 1
    cols = math.ceil(cx / (SIDE / 2)) + 2
    out = []
    for j in range(-rows, rows):
        y0, y1 = cy + j * h, cy + (j + 1) * h
        shift = (j % 2) * SIDE / 2
        for k in range(-cols, cols):
            bx = cx + shift + k * SIDE / 2
            if k % 2 == 0:   # pointing up
                tri = [(bx, y1), (bx + SIDE, y1), (bx + SIDE / 2, y0)]
            else:            # pointing down
                tri = [(bx, y0), (bx + SIDE, y0), (bx + SIDE / 2, y1)]
            mx = sum(p[0] for p in tri) / 3
            my = sum(p[1] for p in tri) / 3
            if not (-SIDE < mx < W + SIDE and -SIDE < my < H + SIDE):
                continue
            dx, dy = mx - cx, my - cy
            ex, ey = dx / (W / 2), dy / (H / 2)
            r = math.hypot(ex, ey) / math.sqrt(2)
            # A six-pointed star of a hole rather than a plain ellipse.
            p = 1.0 - r + 0.06 * math.cos(6 * math.atan2(ey, ex))
            a = math.degrees(math.atan2(dy, dx)) % 60.0
            a = min(a, 60.0 - a)
            band = int(math.hypot(dx, dy) / (SIDE * 0.95))
            colour = (band + int(a / 12.0)) % len(DEEP)
            out.append((tri, (mx, my), p, colour, k % 2 == 0))
    # Order by rank, not by raw distance, so each frame covers about as much
    # more of the screen as the one before.
    out.sort(key=lambda f: f[2])
    last = len(out) - 1
    return [(t, c, i / last, col, up) for i, (t, c, _, col, up) in enumerate(out)]


def frame(index: int) -> Svg:
    doc = Svg(W, H)
    full = index == FRAMES
    progress = index / FRAMES * (1 + GROW)
    if full:
        doc.add(f'<rect width="{W}" height="{H}" fill="{DEEP[1]}"/>')
    parts = []
    for tri, (mx, my), p, colour, up in _facets():
        s = 1.0 if full else min(1.0, max(0.0, (progress - p) / GROW))
        if s <= 0.02:
            continue
        deep = lighter(DEEP[colour], 0.07) if up else DEEP[colour]
        # The growing edge of the wipe glows with the bright colour of the
        # same hue, so the blend never goes muddy.
        fill = mix(FRONT[colour], deep, s ** 1.6)
        # Full-size facets overlap a hair so no seam lets the screen through.
        k = min(1.015, s * 1.04)
        shape = [(mx + (x - mx) * k, my + (y - my) * k) for x, y in tri]
        parts.append(f'<polygon points="{pts(shape)}" fill="{fill}" stroke="{EDGE}" '
                     f'stroke-width="{n(2.0 * s)}" stroke-linejoin="round"/>')
    doc.add('<g stroke-opacity="0.55">' + "".join(parts) + "</g>")
    return doc


def outputs():
    return [frame(i).output(f"Images/InGame/transition/{i}.png") for i in range(1, FRAMES + 1)]
