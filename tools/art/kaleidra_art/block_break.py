"""A block bursting into debris (Dodge Rush and the falling spikes).

Five frames over half a second, drawn at the top-left corner (block x - 45,
block y - 45) at scale 0.7: the burst centre sits at (45 + 32) / 0.7 = 110 px
from the picture's top-left, on the centre of the broken block. The debris is
neutral stone with a few kaleidoscope shards, so it suits every map theme.
"""

import math
import random

from .common import (DUST, DUST_LINE, DUST_SHADE, FACETS, GOLD_LIGHT, INK, WHITE, Svg,
                     ink_width, lighter, mix, n, polygon_d, star_points)

SIZE = 220
C = 110                       # burst centre
FRAMES = 5
LW = ink_width(0.7)
FOLDER = "Images/InGame/MiniGames/DodgeRush/Destruction-Bloc"
STONE = mix(DUST_SHADE, DUST_LINE, 0.35)
STONE_SHADE = mix(DUST_LINE, INK, 0.25)


def _chunks():
    """Each chunk: start offset, flight direction, spin, size, shape, colour."""
    rng = random.Random("block-break")
    out = []
    count = 9
    for k in range(count):
        a = math.radians(k * 360 / count + rng.uniform(-14, 14) - 90)
        size = rng.uniform(14, 24)
        corners = rng.choice((4, 5))
        shape = [(math.cos(math.radians(j * 360 / corners + rng.uniform(-20, 20))) *
                  size * rng.uniform(0.75, 1.1),
                  math.sin(math.radians(j * 360 / corners + rng.uniform(-20, 20))) *
                  size * rng.uniform(0.75, 1.1)) for j in range(corners)]
        shard = k % 3 == 1
        colour = (FACETS[0], FACETS[4], FACETS[3])[k // 3] if shard else STONE
        out.append((a, rng.uniform(0.8, 1.1), rng.uniform(-160, 160), shape, colour, shard))
    return out


CHUNKS = _chunks()


def frame(i: int) -> Svg:
    doc = Svg(SIZE, SIZE)
    t = i / (FRAMES - 1)
    ease = 1 - (1 - t) ** 2
    # Dust puff swelling then thinning.
    if i >= 1:
        r = 24 + 34 * ease
        opacity = 0.95 if i < 3 else (0.7 if i == 3 else 0.4)
        puff = [(C + r * 0.75 * math.cos(math.radians(a)), C + 6 + r * 0.55 * math.sin(math.radians(a)),
                 r * (0.42 - 0.1 * t)) for a in range(0, 360, 60)]
        puff.append((C, C + 6, r * 0.5))
        doc.blob(puff, DUST, DUST_SHADE, DUST_LINE, LW * 0.7, (4, 5),
                 extra=f' opacity="{n(opacity)}"')
    # The flash of the impact, first two frames.
    if i <= 1:
        r = (58, 40)[i]
        glow = doc.blur(6)
        p = star_points(C, C, r, r * 0.4, 8, -90 + 11 * i)
        doc.add(f'<polygon points="{" ".join(f"{n(x)},{n(y)}" for x, y in p)}" '
                f'fill="{GOLD_LIGHT}" opacity="0.8" filter="{glow}"/>')
        doc.add(f'<polygon points="{" ".join(f"{n(x)},{n(y)}" for x, y in p)}" '
                f'fill="{WHITE}" opacity="{n(0.9 - 0.3 * i)}"/>')
    # The chunks fly out, spin and fall a little.
    for a, speed, spin, shape, colour, shard in CHUNKS:
        dist = 12 + 58 * ease * speed
        x = C + dist * math.cos(a)
        y = C + dist * math.sin(a) + 16 * t * t
        scale = 1.0 - 0.45 * t
        angle = math.radians(spin * t)
        pts_ = [(x + (px * math.cos(angle) - py * math.sin(angle)) * scale,
                 y + (px * math.sin(angle) + py * math.cos(angle)) * scale) for px, py in shape]
        opacity = 1.0 if i < 4 else 0.6
        shade = mix(colour, INK, 0.3) if shard else STONE_SHADE
        fill = lighter(colour, 0.1) if shard else colour
        doc.shaded(polygon_d(pts_), fill, shade, INK, LW * (0.8 if i < 4 else 0.6),
                   (3 * scale, 3 * scale), extra=f' opacity="{n(opacity)}"')
    # Little sparks between the chunks.
    if 1 <= i <= 3:
        for k in range(6):
            a = math.radians(k * 60 + 30)
            d = 40 + 55 * ease
            sx, sy = C + d * math.cos(a), C + d * math.sin(a)
            r = 9 - 2 * i
            p = star_points(sx, sy, r, r * 0.35, 4)
            doc.add(f'<polygon points="{" ".join(f"{n(x)},{n(y)}" for x, y in p)}" '
                    f'fill="{FACETS[k % len(FACETS)]}" stroke="{INK}" stroke-width="2" '
                    f'stroke-linejoin="round"/>')
    return doc


def outputs():
    return [frame(i).output(f"{FOLDER}/{i + 1}.png") for i in range(FRAMES)]
