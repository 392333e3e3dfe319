"""Retro: an 8-bit world drawn in big square pixels. Blocky clouds slide by, a
pixel bird flaps across, stars blink, a flag waves and a snail crawls."""

import math
import random

from .common import (DUST, DUST_LINE, FACETS, GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE,
                     INK, PLAYER, WHITE, Svg, lighter, mix, n)
from .map_common import H, W, block_outputs, path

THEME = "retro"

SKY = [mix(FACETS[4], FACETS[5], 0.35), mix(FACETS[4], WHITE, 0.1), mix(FACETS[4], WHITE, 0.3),
       mix(GLOW, WHITE, 0.2), mix(GOLD_LIGHT, WHITE, 0.3)]
GRASS = PLAYER[3][0]
GRASS_LIGHT = lighter(PLAYER[3][0], 0.4)
GRASS_SHADE = PLAYER[3][1]
DIRT = mix(FACETS[1], DUST_LINE, 0.6)
DIRT_SHADE = mix(DIRT, INK, 0.3)
DIRT_LIGHT = mix(DIRT, GOLD_LIGHT, 0.35)

# Letters of the pixel pictures below.
COLOURS = {
    "K": INK, "W": WHITE, "S": mix(WHITE, GLOW_DEEP, 0.3), "G": GRASS, "g": GRASS_SHADE,
    "L": GRASS_LIGHT, "D": DIRT, "d": DIRT_SHADE, "Y": GOLD, "y": GOLD_SHADE, "l": GOLD_LIGHT,
    "R": PLAYER[2][0], "r": PLAYER[2][1], "B": PLAYER[1][0], "b": PLAYER[1][1],
    "P": FACETS[0], "O": FACETS[1], "s": mix(DUST, DUST_LINE, 0.4), "t": DUST_LINE,
    "T": DUST,
}


def pixels(doc: Svg, rows, px: float, ox: float = 0, oy: float = 0, colours=None,
           opacity: float = 1.0) -> None:
    """Draws letter art: one square per letter, '.' left clear, runs merged."""
    colours = colours or COLOURS
    by_colour: dict[str, list[str]] = {}
    for y, row in enumerate(rows):
        x = 0
        while x < len(row):
            c = row[x]
            run = 1
            while x + run < len(row) and row[x + run] == c:
                run += 1
            if c != ".":
                by_colour.setdefault(colours[c], []).append(
                    f"M{n(ox + x * px)},{n(oy + y * px)}h{n(run * px)}v{n(px)}h{n(-run * px)}Z")
            x += run
    op = f' opacity="{n(opacity)}"' if opacity < 1 else ""
    for colour, parts in by_colour.items():
        doc.add(f'<path d="{"".join(parts)}" fill="{colour}" shape-rendering="crispEdges"{op}/>')


def art(text: str) -> list[str]:
    rows = [r.strip() for r in text.strip().splitlines()]
    width = max(len(r) for r in rows)
    return [r.ljust(width, ".") for r in rows]


def sprite(text: str, px: int, pad: int = 1) -> Svg:
    return _padded(art(text), px, pad)


def _padded(rows, px: int, pad: int = 1) -> Svg:
    doc = Svg((len(rows[0]) + 2 * pad) * px, (len(rows) + 2 * pad) * px)
    pixels(doc, rows, px, pad * px, pad * px)
    return doc


CLOUD = """
........KKKKK...........
......KKWWWWWKK.........
.....KWWWWWWWWWK..KKK...
..KKKWWWWWWWWWWWKKWWWK..
.KWWWWWWWWWWWWWWWWWWWWK.
KWWWWWWWWWWWWWWWWWWWWWWK
KWWWWWWWWWWWWWWWWWWWWSWK
KSWWWWWWWWWWWWWWWWWWSSWK
.KSSWWWWWSSWWWWWWSSSSSK.
..KKSSSSSSSSSSSSSSSSKK..
....KKKKKKKKKKKKKKKK....
"""

CLOUD_SMALL = """
.....KKKK.......
...KKWWWWK.KK...
..KWWWWWWWKWWK..
.KWWWWWWWWWWWWK.
KWWWWWWWWWWWWSWK
KSWWWWWWWWWSSSWK
.KSSSWWWSSSSSSK.
..KKKKKKKKKKKK..
"""

BIRD = [
    """
    ...KK.........
    ..KRRK...KK...
    ..KRRRK.KRRK..
    ...KRRRKRRK...
    .KKKKRRRRK....
    KYKWKRRRRRK...
    .KKRRRRRRRRKK.
    ...KRRRRRRRrK.
    ....KKrrrrKK..
    ......KKKK....
    """,
    """
    ..............
    ..............
    .....KKKK.....
    ....KRRRRK....
    .KKKKRRRRK....
    KYKWKRRRRRKKK.
    .KKRRRRRRRRRRK
    ...KRRRRRRRrK.
    ....KKrrrrKK..
    ......KKKK....
    """,
    """
    ..............
    ..............
    ..............
    ..............
    .KKK..........
    KYKWKRRRRRK...
    .KKRRRRRRRRKK.
    ...KRRRKRRRrK.
    ....KRRKKrrK..
    ....KRRK.KK...
    .....KK.......
    """,
]

STAR = [
    """
    .....
    ..Y..
    .YlY.
    ..Y..
    .....
    """,
    """
    ..Y..
    ..Y..
    YYlYY
    ..Y..
    ..Y..
    """,
    """
    Y.Y.Y
    .YlY.
    YlWlY
    .YlY.
    Y.Y.Y
    """,
]

BUSH = """
.......KKKK.......KKK....
.....KKGGGGKK...KKGGGK...
....KGGLLGGGGK.KGGLGGGK..
...KGGLLGGGGGGKGGLLGGGGK.
..KGGGGGGGgGGGGGGGGGgGGK.
.KGGGLGGGGGGGgGGGLGGGGGGK
KGGGLLGGGGgGGGGGLLGGGgGGK
KGGGGGGGgGGGGGGGGGGGGGGgK
KgGGGGGGGGGGgGGGGGGGgGggK
KggGGgGGGGGGGGGGgGGGGgggK
.KggggggggggggggggggggggK
..KKKKKKKKKKKKKKKKKKKKKK.
"""

TREE = """
.....KKKKKK.....
...KKGGGGGGKK...
..KGGLLGGGGGGK..
.KGGLLGGGGgGGGK.
.KGGGGGGGGGGGGK.
KGGGGGgGGGGGGgGK
KGLGGGGGGGLGGGGK
KGGGGGGgGGGGGGgK
KgGGGGGGGGGGGggK
.KggGGGgGGGgggK.
..KKggggggggKK..
....KKKddKKK....
......KdDK......
......KdDK......
......KdDK......
......KdDK......
.....KddDDK.....
....KKKKKKKK....
"""

def tower_art() -> list[str]:
    """A little stone keep: merlons, two lit windows, a door, a few bricks."""
    rows = ["KKK.KKK.KKK.KKK", "KsK.KsK.KsK.KsK", "KsKKKsKKKsKKKsK", "KsssssssssssssK",
            "KKsssssssssssKK"]
    inner = [["s"] * 11 for _ in range(18)]
    for wy in (3, 9):
        for y in range(wy, wy + 3):
            for x in (4, 5, 6):
                inner[y][x] = "K"
        for y in (wy + 1, wy + 2):
            inner[y][5] = "l"
    for y in range(14, 18):
        for x in (3, 4, 5, 6, 7):
            inner[y][x] = "K" if x in (3, 7) or y == 14 else "d"
    for x, y in ((1, 1), (2, 1), (8, 6), (9, 6), (1, 12), (2, 12), (8, 15), (9, 15)):
        inner[y][x] = "t"
    rows += [".K" + "".join(r) + "K." for r in inner]
    rows.append(".KKKKKKKKKKKKK.")
    return rows


FLAG = [
    """
    KK............
    KYKKKKKKKK....
    KtKPPPPPPPKK..
    KtKPPWWPPPPPK.
    KtKPPPPPPPPK..
    KtKKPPPPPPK...
    KtK.KKKKKK....
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KKKK..........
    """,
    """
    KK............
    KYKKKKKK......
    KtKPPPPPKKKK..
    KtKPPWWPPPPPK.
    KtKPPPPPPPPPK.
    KtKKKPPPPPKK..
    KtK..KKKKK....
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KKKK..........
    """,
    """
    KK............
    KYKKKKK.......
    KtKPPPPKKKKKK.
    KtKPPWWPPPPPPK
    KtKPPPPPPPPKK.
    KtKKKKPPPPK...
    KtK...KKKK....
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KKKK..........
    """,
    """
    KK............
    KYKKKKKKK.....
    KtKPPPPPPKKK..
    KtKPPWWPPPPPK.
    KtKPPPPPPPPPK.
    KtKKPPPPPPKK..
    KtK.KKKKKK....
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KtK...........
    KKKK..........
    """,
]

SNAIL = """
......KKKK.....
....KKOOOOKK...
...KOOyyyyOOK..
...KOyOOOOyOK..
...KOyOyyOyOK..
.K.KOyOOyOyOK..
KYKKOOyyyOOOK..
KYYKKOOOOOOK...
KYYYYKKKKKKYKK.
.KYYYYYYYYYYYYK
..KKKKKKKKKKKK.
"""


# ------------------------------------------------------------ background


def background() -> Svg:
    doc = Svg(W, H)
    px = 8
    rng = random.Random("retro-fond")
    # Sky in flat bands, no gradient: the 8-bit way.
    bands = [0, 160, 320, 440, 540, 640]
    for k, colour in enumerate(SKY):
        doc.add(f'<rect x="0" y="{bands[k]}" width="{W}" height="{H - bands[k]}" '
                f'fill="{colour}" shape-rendering="crispEdges"/>')
    # Pixel stars high up, a pixel sun.
    for _ in range(40):
        x, y = rng.randrange(0, W // px) * px, rng.randrange(0, 18) * px
        doc.add(f'<rect x="{x}" y="{y}" width="{px}" height="{px}" fill="{WHITE}" '
                f'opacity="{n(rng.uniform(0.3, 0.7))}"/>')
    sun = []
    for y in range(-9, 10):
        for x in range(-9, 10):
            if x * x + y * y <= 81:
                sun.append(f"M{1640 + x * px},{140 + y * px}h{px}v{px}h-{px}Z")
    doc.add(f'<path d="{"".join(sun)}" fill="{mix(GOLD_LIGHT, WHITE, 0.3)}" '
            f'shape-rendering="crispEdges"/>')
    # Stepped mountains, far and pale.
    far = mix(FACETS[5], SKY[3], 0.55)
    far_light = mix(far, WHITE, 0.25)
    for peak_x, peak_y, base in ((200, 520, 760), (620, 440, 760), (1120, 500, 760),
                                 (1560, 430, 760), (1900, 540, 760)):
        steps = (base - peak_y) // px
        parts, light = [], []
        for s in range(steps):
            half = (s + 1) * px
            y = peak_y + s * px
            parts.append(f"M{peak_x - half},{y}h{2 * half}v{px}h{-2 * half}Z")
            if s < steps // 4:
                light.append(f"M{peak_x - half},{y}h{half}v{px}h{-half}Z")
        doc.add(f'<path d="{"".join(parts)}" fill="{far}" shape-rendering="crispEdges"/>')
        doc.add(f'<path d="{"".join(light)}" fill="{far_light}" shape-rendering="crispEdges"/>')
    # Rolling pixel hills in two rows, soft greens, a few far clouds.
    for row_y, colour, amp, seed in ((780, mix(GRASS, SKY[3], 0.55), 60, 1),
                                     (900, mix(GRASS, SKY[3], 0.35), 40, 2)):
        r2 = random.Random(f"retro-hill{seed}")
        phase = r2.uniform(0, 6)
        parts = []
        for col in range(W // px):
            x = col * px
            h = row_y - amp * (0.6 * math.sin(x / 190 + phase) + 0.4 * math.sin(x / 83 + phase * 2))
            top = int(h // px) * px
            parts.append(f"M{x},{top}h{px}V{H}h-{px}Z")
        doc.add(f'<path d="{"".join(parts)}" fill="{colour}" shape-rendering="crispEdges"/>')
    for cx, cy in ((260, 210), (980, 130), (1300, 300)):
        pixels(doc, art(CLOUD_SMALL), px, cx, cy, opacity=0.55)
    # Pixel trees along the near hills, faded.
    for tx in (90, 430, 1500, 1780):
        pixels(doc, art(TREE), px, tx, 820, opacity=0.5)
    # The ground strip at the very bottom.
    doc.add(f'<rect x="0" y="1016" width="{W}" height="64" fill="{mix(DIRT, SKY[3], 0.35)}" '
            f'shape-rendering="crispEdges"/>')
    doc.add(f'<rect x="0" y="1008" width="{W}" height="16" fill="{mix(GRASS, SKY[3], 0.3)}" '
            f'shape-rendering="crispEdges"/>')
    return doc


# ---------------------------------------------------------------- decor


def decor_outputs() -> list:
    out = [sprite(CLOUD, 8).output(path(THEME, "decor/nuage1.png")),
           sprite(CLOUD_SMALL, 8).output(path(THEME, "decor/nuage2.png")),
           sprite(BUSH, 8).output(path(THEME, "decor/buisson.png")),
           sprite(TREE, 8).output(path(THEME, "decor/arbre.png")),
           _padded(tower_art(), 8).output(path(THEME, "decor/tour.png")),
           sprite(SNAIL, 6).output(path(THEME, "decor/escargot.png"))]
    # Frames of one animation share one size: pad the bird frames alike.
    for i, frame in enumerate(BIRD):
        rows = art(frame)
        rows = rows + ["." * len(rows[0])] * (11 - len(rows))
        doc = Svg(16 * 7, 13 * 7)
        pixels(doc, rows, 7, 7, 7)
        out.append(doc.output(path(THEME, f"decor/oiseau{i + 1}.png")))
    for i, frame in enumerate(STAR + STAR[1:2]):
        out.append(sprite(frame, 8).output(path(THEME, f"decor/etoile{i + 1}.png")))
    for i, frame in enumerate(FLAG):
        out.append(sprite(frame, 8).output(path(THEME, f"decor/drapeau{i + 1}.png")))
    return out


# ---------------------------------------------------------------- blocks


def slab(doc: Svg, count: int, rng: random.Random) -> None:
    """A grass-topped earth slab on a 4 px grid, 16 pixels per block."""
    cols = 16 * count
    drip = [rng.random() < 0.3 for _ in range(cols)]
    rows = []
    for y in range(16):
        row = []
        for x in range(cols):
            left, right = x == 0, x == cols - 1
            bx = x % 16
            corner = (x in (0, cols - 1)) and y in (0, 15)
            if corner:
                row.append(".")
            elif y == 0 or y == 15 or left or right:
                row.append("K")
            elif (x in (1, cols - 2)) and y in (1, 14):
                row.append("K")
            elif y == 1:
                row.append("L")
            elif y <= 3:
                row.append("L" if (x * 7 + y) % 11 == 0 else "G")
            elif y == 4:
                row.append("g" if not drip[x] else "G")
            elif y == 5 and drip[x]:
                row.append("g")
            elif bx == 15 or bx == 0:
                row.append("d")            # the joint between two blocks
            elif y == 14:
                row.append("d")
            else:
                h = (x * 37 + y * 11 + (x // 16) * 5) % 23
                row.append("d" if h == 0 else ("T" if h == 7 else "D"))
        rows.append("".join(row))
    colours = dict(COLOURS)
    colours["T"] = DIRT_LIGHT
    pixels(doc, rows, 4, 0, 0, colours)


# --------------------------------------------------------------- outputs


def outputs():
    out = [background().output(path(THEME, "fond.png"))]
    out += decor_outputs()
    out += block_outputs(THEME, slab)
    return out
