"""The two corrupted digital worlds.

glitch: magenta and cyan shards on a navy night, a sliced sun over a neon grid,
an error window that flickers, a spinning crystal.
glitchV2: darker and greener, made of other shapes: broken rings, hexagons,
voxel cubes, dripping data and a winking corrupted face.
"""

import math
import random

from .common import (ACCENT, DEEP, FACETS, GLOW, GLOW_DEEP, GOLD, INK, PANEL_FILL, PLAYER,
                     WHITE, Svg, darker, lighter, mix, n, polygon_d, pts, rounded_rect_d)
from .map_common import BLOCK, H, W, block_outputs, glow_circle, path, sky, stars

LINE = 3.0
MAGENTA = mix(ACCENT, FACETS[5], 0.25)
MAGENTA_SHADE = darker(MAGENTA, 0.25)
CYAN = GLOW_DEEP
CYAN_SHADE = darker(GLOW_DEEP, 0.25)
NAVY = DEEP[2]
PLUM = DEEP[0]


def sliced(doc: Svg, content: str, bands, tints=None) -> None:
    """Draws `content` with some horizontal bands cut out and drawn again
    shifted sideways: the offset-slice look of a broken picture. bands: (y, h, dx)."""
    if not bands:
        doc.add(content)
        return
    mask = doc.uid("mk")
    holes = "".join(f'<rect x="-4000" y="{n(y)}" width="10000" height="{n(h)}" fill="black"/>'
                    for y, h, _ in bands)
    doc.define(f'<mask id="{mask}" maskUnits="userSpaceOnUse" x="-4000" y="-4000" '
               f'width="10000" height="10000"><rect x="-4000" y="-4000" width="10000" '
               f'height="10000" fill="white"/>{holes}</mask>')
    doc.add(f'<g mask="url(#{mask})">{content}</g>')
    for k, (y, h, dx) in enumerate(bands):
        clip = doc.clip(f"M-4000,{n(y)} H6000 V{n(y + h)} H-4000 Z")
        tint = ""
        if tints:
            tint = (f'<rect x="-4000" y="{n(y)}" width="10000" height="{n(h)}" '
                    f'fill="{tints[k % len(tints)]}" opacity="0.25"/>')
        doc.add(f'<g clip-path="{clip}"><g transform="translate({n(dx)},0)">{content}</g>'
                f'{tint}</g>')


def shard_d(cx: float, cy: float, r: float, a: float, stretch: float = 1.6) -> str:
    p = [(0, -r * stretch), (r * 0.7, 0), (0, r * stretch * 0.6), (-r * 0.6, -r * 0.1)]
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return polygon_d([(cx + x * c - y * s, cy + x * s + y * c) for x, y in p])


def split_colour(doc: Svg, d: str, fill: str, offset: float = 4.0, opacity: float = 1.0,
                 extra: str = "") -> None:
    """A flat shape with a magenta ghost on its left and a cyan one on its right."""
    doc.add(f'<g opacity="{n(opacity)}"{extra}>'
            f'<path d="{d}" fill="{MAGENTA}" transform="translate({n(-offset)},0)" '
            f'opacity="0.8"/>'
            f'<path d="{d}" fill="{CYAN}" transform="translate({n(offset)},0)" opacity="0.8"/>'
            f'<path d="{d}" fill="{fill}"/></g>')


# ================================================================ glitch


def glitch_background() -> Svg:
    doc = Svg(W, H)
    rng = random.Random("glitch-fond")
    sky(doc, [(0, mix(NAVY, INK, 0.35)), (0.5, mix(NAVY, PLUM, 0.5)), (0.66, PLUM),
              (1, mix(PLUM, INK, 0.3))])
    stars(doc, rng, 120, GLOW, 600, 1.0, 2.4, 0.6)
    # The sliced sun on the horizon, its stripes cut away.
    cx, cy, r = 960, 560, 300
    glow_circle(doc, cx, cy, 520, MAGENTA, 0.35)
    grad = doc.linear_gradient([(0, mix(GOLD, ACCENT, 0.3)), (1, MAGENTA)])
    cuts = "".join(f'<rect x="{cx - r}" y="{cy + 20 + k * 44 - k * k}" width="{2 * r}" '
                   f'height="{6 + k * 3}" fill="black"/>' for k in range(7))
    mask = doc.uid("mk")
    doc.define(f'<mask id="{mask}"><rect x="0" y="0" width="{W}" height="{H}" fill="white"/>'
               f'{cuts}</mask>')
    sun = (f'<g mask="url(#{mask})" opacity="0.8"><circle cx="{cx}" cy="{cy}" r="{r}" '
           f'fill="{grad}"/></g>')
    sliced(doc, sun, [(330, 26, 40), (420, 14, -60), (470, 30, 24)])
    # A blocky skyline of broken towers in front of it.
    city = []
    x = -20
    tone = mix(NAVY, PLUM, 0.35)
    while x < W + 40:
        w = rng.choice((60, 80, 100, 120))
        h = rng.uniform(80, 260)
        city.append(f'<rect x="{n(x)}" y="{n(700 - h)}" width="{w}" height="{n(h + 2)}"/>')
        x += w + rng.choice((0, 0, 10, 20))
    windows = []
    for _ in range(140):
        wx, wy = rng.uniform(0, W), rng.uniform(470, 690)
        windows.append(f'<rect x="{n(wx)}" y="{n(wy)}" width="8" height="5"/>')
    city_svg = (f'<g fill="{tone}">' + "".join(city) + "</g>"
                f'<g fill="{CYAN}" opacity="0.35">' + "".join(windows) + "</g>")
    sliced(doc, city_svg, [(520, 22, -50), (600, 12, 70), (650, 30, -30)],
           tints=[MAGENTA, CYAN])
    # The neon grid floor, fading into the distance.
    lines = []
    horizon = 700
    for k in range(1, 14):
        y = horizon + (H - horizon) * (k / 13) ** 1.8
        lines.append(f'<line x1="0" y1="{n(y)}" x2="{W}" y2="{n(y)}"/>')
    for k in range(-16, 17):
        lines.append(f'<line x1="{n(960 + k * 40)}" y1="{horizon}" x2="{n(960 + k * 260)}" '
                     f'y2="{H}"/>')
    doc.add(f'<rect x="0" y="{horizon}" width="{W}" height="{H - horizon}" '
            f'fill="{mix(PLUM, INK, 0.35)}"/>')
    doc.add(f'<g stroke="{CYAN}" stroke-width="2" opacity="0.3">' + "".join(lines) + "</g>")
    doc.add(f'<line x1="0" y1="{horizon}" x2="{W}" y2="{horizon}" stroke="{MAGENTA}" '
            f'stroke-width="4" opacity="0.7"/>')
    # Floating shards, dim, kept away from the middle.
    for _ in range(26):
        sx = rng.choice((rng.uniform(20, 520), rng.uniform(1400, 1900)))
        sy = rng.uniform(40, 640)
        d = shard_d(sx, sy, rng.uniform(8, 26), rng.uniform(0, 360))
        doc.add(f'<path d="{d}" fill="{rng.choice((MAGENTA, CYAN, FACETS[5]))}" '
                f'opacity="{n(rng.uniform(0.2, 0.45))}"/>')
    # Noise bars across the whole picture.
    for _ in range(12):
        y = rng.uniform(0, H)
        doc.add(f'<rect x="{n(rng.uniform(-100, W - 200))}" y="{n(y)}" '
                f'width="{n(rng.uniform(120, 600))}" height="{n(rng.uniform(2, 7))}" '
                f'fill="{rng.choice((MAGENTA, CYAN, WHITE))}" opacity="0.22"/>')
    return doc


def crystal() -> Svg:
    """A spinning octahedron of facets (seen from the front), for the mover."""
    doc = Svg(180, 180)
    c = 90
    top, bot, left, right, mid = (c, 10), (c, 170), (20, c), (160, c), (c + 10, c - 6)
    faces = [((top, left, mid), lighter(MAGENTA, 0.2)), ((top, mid, right), MAGENTA_SHADE),
             ((bot, left, mid), CYAN), ((bot, mid, right), CYAN_SHADE)]
    outline = polygon_d([top, right, bot, left])
    doc.add(f'<path d="{outline}" fill="{INK}" stroke="{INK}" stroke-width="{2 * LINE}" '
            f'stroke-linejoin="round"/>')
    for tri, colour in faces:
        doc.add(f'<polygon points="{pts(tri)}" fill="{colour}"/>')
    doc.add(f'<path d="M{pts([top, mid, bot])} M{pts([left, mid, right])}" fill="none" '
            f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    doc.add(f'<polygon points="{pts([(c - 6, 30), (c - 30, c - 10), (c - 14, c - 14)])}" '
            f'fill="{WHITE}" opacity="0.55"/>')
    return doc


def error_window(i: int) -> Svg:
    doc = Svg(340, 220)
    x, y, w, h = 14, 14, 300, 180
    body = rounded_rect_d(x, y, w, h, 14)
    shift = (0, 10, -6, 0)[i]
    doc.add(f'<path d="{rounded_rect_d(x + 6, y + 10, w, h, 14)}" fill="{INK}" opacity="0.35"/>')
    doc.shaded(body, PANEL_FILL, mix(PANEL_FILL, CYAN, 0.25), INK, LINE, (0, 6))
    doc.shaded(rounded_rect_d(x, y, w, 44, 14) + f" M{x},{y + 30} h{w} v14 h{-w} Z", MAGENTA,
               MAGENTA_SHADE, INK, LINE, (0, 3))
    for k, colour in enumerate((PLAYER[2][0], PLAYER[4][0], PLAYER[3][0])):
        doc.add(f'<circle cx="{x + w - 24 - k * 26}" cy="{y + 22}" r="8" fill="{colour}" '
                f'stroke="{INK}" stroke-width="2.5"/>')
    doc.label(x + 20, y + 32, "erreur.exe", 22, anchor="start", outline_w=3)
    # The message, cut and shifted in some frames.
    msg = (f'<g><circle cx="{x + 56}" cy="{y + 104}" r="26" fill="{GOLD}" stroke="{INK}" '
           f'stroke-width="3"/><text x="{x + 56}" y="{y + 116}" font-family="Comic Neue" '
           f'font-weight="bold" font-size="36" text-anchor="middle" fill="{INK}">!</text>'
           f'<text x="{x + 100}" y="{y + 98}" font-family="Comic Neue" font-weight="bold" '
           f'font-size="26" fill="{INK}">Monde</text><text x="{x + 100}" y="{y + 128}" '
           f'font-family="Comic Neue" font-weight="bold" font-size="26" fill="{INK}">'
           f'introuvable…</text></g>')
    if shift:
        sliced(doc, msg, [(y + 80 + 10 * i, 14, shift), (y + 118, 10, -shift)],
               tints=[CYAN, MAGENTA])
    else:
        doc.add(msg)
    doc.shaded(rounded_rect_d(x + w - 110, y + h - 46, 90, 32, 10), CYAN, CYAN_SHADE, INK, 2.5,
               (0, 3))
    doc.label(x + w - 65, y + h - 23, "OK\u00a0?", 20, outline_w=2.5)
    if i == 2:
        doc.add(f'<rect x="0" y="{y + 60}" width="340" height="8" fill="{CYAN}" opacity="0.6"/>')
    if i == 3:
        doc.add(f'<rect x="0" y="{y + 150}" width="340" height="6" fill="{MAGENTA}" '
                f'opacity="0.6"/>')
    return doc


def cube(i: int) -> Svg:
    """A floating cube whose slices jump sideways, a different cut each frame."""
    doc = Svg(160, 160)
    c = 80
    s = 46
    top = [(c, c - s), (c + s, c - s / 2), (c, c), (c - s, c - s / 2)]
    left = [(c - s, c - s / 2), (c, c), (c, c + s), (c - s, c + s / 2)]
    right = [(c, c), (c + s, c - s / 2), (c + s, c + s / 2), (c, c + s)]
    body = (f'<path d="{polygon_d([top[0], top[1], right[2], right[3], left[3], left[0]])}" '
            f'fill="{INK}" stroke="{INK}" stroke-width="{2 * LINE}" stroke-linejoin="round"/>'
            f'<polygon points="{pts(top)}" fill="{lighter(CYAN, 0.3)}"/>'
            f'<polygon points="{pts(left)}" fill="{MAGENTA}"/>'
            f'<polygon points="{pts(right)}" fill="{MAGENTA_SHADE}"/>'
            f'<path d="M{pts([top[3], top[2], top[1]])} M{n(c)},{n(c)} V{n(c + s)}" '
            f'fill="none" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    cuts = ([], [(60, 14, 10)], [(84, 10, -12), (110, 8, 8)], [(40, 12, -8)])[i]
    sliced(doc, body, cuts, tints=[CYAN, MAGENTA])
    return doc


def shards(mirror: bool) -> Svg:
    doc = Svg(360, 300)
    if mirror:
        doc.add('<g transform="translate(360,0) scale(-1,1)">')
    rng = random.Random("glitch-eclats")
    for bx, h, w, a, colour in ((70, 220, 44, -14, MAGENTA), (130, 280, 54, 4, CYAN),
                                (190, 170, 40, 18, FACETS[5]), (40, 120, 32, -30, CYAN),
                                (250, 110, 30, 30, MAGENTA), (300, 70, 24, 40, CYAN)):
        p = [(bx - w / 2, 300), (bx - w * 0.45, 300 - h * 0.7), (bx, 300 - h),
             (bx + w * 0.45, 300 - h * 0.72), (bx + w / 2, 300)]
        t = f' transform="rotate({a} {bx} 300)"'
        doc.shaded(polygon_d(p), colour, darker(colour, 0.25), INK, LINE, (w * 0.25, 0), extra=t)
        doc.add(f'<path d="M{n(bx)},{n(300 - h)} L{n(bx - w * 0.1)},300" stroke="{WHITE}" '
                f'stroke-width="3" opacity="0.4"{t}/>')
    for _ in range(8):
        doc.add(f'<rect x="{n(rng.uniform(10, 330))}" y="{n(rng.uniform(120, 280))}" width="10" '
                f'height="10" fill="{rng.choice((MAGENTA, CYAN, WHITE))}" opacity="0.8"/>')
    if mirror:
        doc.add("</g>")
    return doc


def noise(i: int) -> Svg:
    doc = Svg(300, 200)
    rng = random.Random(f"glitch-bruit{i}")
    for _ in range(40):
        w = rng.choice((8, 16, 24, 40))
        doc.add(f'<rect x="{rng.randrange(0, 280, 8)}" y="{rng.randrange(0, 190, 8)}" '
                f'width="{w}" height="8" fill="{rng.choice((MAGENTA, CYAN, WHITE, FACETS[5]))}" '
                f'opacity="{n(rng.uniform(0.4, 0.9))}"/>')
    return doc


def bar() -> Svg:
    doc = Svg(1920, 40)
    rng = random.Random("glitch-barre")
    doc.add(f'<rect x="0" y="14" width="1920" height="10" fill="{CYAN}" opacity="0.12"/>')
    for _ in range(30):
        x = rng.uniform(0, 1880)
        doc.add(f'<rect x="{n(x)}" y="{n(rng.uniform(4, 30))}" width="{n(rng.uniform(20, 160))}" '
                f'height="{n(rng.uniform(2, 6))}" fill="{rng.choice((MAGENTA, CYAN, WHITE))}" '
                f'opacity="0.28"/>')
    return doc


def glitch_slab(doc: Svg, count: int, rng: random.Random) -> None:
    width = BLOCK * count
    body = mix(NAVY, FACETS[5], 0.42)
    shade = mix(body, INK, 0.35)
    trace = mix(body, CYAN, 0.45)
    for k in range(count):
        x = BLOCK * k
        r = 12 if k in (0, count - 1) else 5
        tile = rounded_rect_d(x + 2, 8, 60, 53, r)
        doc.shaded(tile, body, shade, INK, LINE, (4, 5))
        # Circuit traces and a chip of noise inside each block.
        y1 = rng.choice((26, 34, 42))
        doc.add(f'<path d="M{x + 8},{y1} H{x + 30} L{x + 38},{y1 + 8} H{x + 56}" fill="none" '
                f'stroke="{trace}" stroke-width="2.5" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')
        doc.add(f'<circle cx="{x + 30}" cy="{y1}" r="3.5" fill="{CYAN}"/>')
        for _ in range(2):
            doc.add(f'<rect x="{n(x + rng.randrange(8, 48, 4))}" y="{n(rng.randrange(18, 52, 4))}" '
                    f'width="8" height="4" fill="{rng.choice((MAGENTA, CYAN))}" opacity="0.7"/>')
    # The neon top, split in colour like a broken screen.
    top = rounded_rect_d(4, 3, width - 8, 10, 5)
    doc.add(f'<path d="{top}" fill="{INK}" stroke="{INK}" stroke-width="{2 * LINE}" '
            f'stroke-linejoin="round"/>')
    split_colour(doc, top, lighter(CYAN, 0.55), 2.5)
    # A few slices of the top jump sideways.
    for k in range(count):
        if rng.random() < 0.3:
            x = BLOCK * k + rng.uniform(8, 36)
            doc.add(f'<rect x="{n(x)}" y="3" width="{n(rng.uniform(10, 20))}" height="10" '
                    f'fill="{MAGENTA}"/>')


# ================================================================ glitchV2

ACID = FACETS[3]
ACID_SHADE = darker(FACETS[3], 0.3)
VIOLET = FACETS[5]
VOID = mix(INK, DEEP[1], 0.35)
V2_RED = PLAYER[2][0]


def hexagon_pts(cx: float, cy: float, r: float):
    return [(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * math.sin(math.radians(60 * k + 30)))
            for k in range(6)]


def v2_background() -> Svg:
    doc = Svg(W, H)
    rng = random.Random("glitchV2-fond")
    sky(doc, [(0, mix(VOID, INK, 0.4)), (0.55, VOID), (1, mix(DEEP[3], VOID, 0.5))])
    # A faint hexagon lattice.
    hexes = []
    r = 56
    for row in range(-1, 13):
        for col in range(-1, 20):
            cx = col * r * math.sqrt(3) + (row % 2) * r * math.sqrt(3) / 2
            cy = row * r * 1.5
            hexes.append(f'<polygon points="{pts(hexagon_pts(cx, cy, r - 4))}"/>')
    doc.add(f'<g fill="none" stroke="{ACID}" stroke-width="2" opacity="0.07">'
            + "".join(hexes) + "</g>")
    # The broken portal: rings of arcs with pieces missing.
    cx, cy = 960, 430
    glow_circle(doc, cx, cy, 480, VIOLET, 0.3)
    for k, (radius, width) in enumerate(((380, 16), (320, 10), (260, 22), (190, 8), (130, 14))):
        gaps = 3 + k
        arcs = []
        a = rng.uniform(0, 360)
        for g in range(gaps):
            span = 360 / gaps * rng.uniform(0.45, 0.8)
            a0, a1 = math.radians(a), math.radians(a + span)
            p0 = (cx + radius * math.cos(a0), cy + radius * math.sin(a0))
            p1 = (cx + radius * math.cos(a1), cy + radius * math.sin(a1))
            large = 1 if span > 180 else 0
            arcs.append(f"M{n(p0[0])},{n(p0[1])} A{radius},{radius} 0 {large} 1 "
                        f"{n(p1[0])},{n(p1[1])}")
            a += 360 / gaps
        colour = (ACID, VIOLET, mix(ACID, VIOLET, 0.5), V2_RED, ACID)[k]
        content = (f'<path d="{" ".join(arcs)}" fill="none" stroke="{colour}" '
                   f'stroke-width="{width}" stroke-linecap="butt" opacity="0.4"/>')
        doc.add(content)
    # Data rain: columns of little squares, dim, at the sides.
    for col in range(60):
        x = rng.choice((rng.uniform(0, 600), rng.uniform(1320, 1920)))
        y0 = rng.uniform(-200, 700)
        length = rng.randint(5, 18)
        squares = "".join(f'<rect x="{n(x)}" y="{n(y0 + k * 16)}" width="9" height="9" '
                          f'opacity="{n(0.08 + 0.4 * k / length)}"/>' for k in range(length))
        doc.add(f'<g fill="{ACID}">{squares}</g>')
    # Dark voxel hills at the bottom, stepped.
    step = 48
    for row_y, colour, amp, seed in ((800, mix(VOID, DEEP[3], 0.6), 90, 1),
                                     (930, mix(VOID, INK, 0.25), 50, 2)):
        r2 = random.Random(f"v2-hill{seed}")
        parts = []
        for col in range(W // step + 1):
            h = row_y - amp * abs(math.sin(col * 0.35 + r2.uniform(0, 0.4) + seed))
            top = int(h // 24) * 24
            parts.append(f"M{col * step},{top}h{step}V{H}h-{step}Z")
        doc.add(f'<path d="{"".join(parts)}" fill="{colour}"/>')
        doc.add(f'<path d="{"".join(p.split("V")[0] + "v4h-" + str(step) + "Z" for p in parts)}" '
                f'fill="{ACID}" opacity="0.25"/>')
    for _ in range(10):
        y = rng.uniform(0, H)
        doc.add(f'<rect x="{n(rng.uniform(-100, W - 200))}" y="{n(y)}" '
                f'width="{n(rng.uniform(100, 500))}" height="{n(rng.uniform(2, 6))}" '
                f'fill="{rng.choice((ACID, VIOLET, V2_RED))}" opacity="0.2"/>')
    return doc


def broken_ring() -> Svg:
    doc = Svg(240, 240)
    c = 120
    pieces = []
    for k in range(5):
        a0 = math.radians(k * 72 + 8)
        a1 = math.radians(k * 72 + 58)
        ro, ri = 104, 74
        p = [(c + ro * math.cos(a0), c + ro * math.sin(a0)),
             (c + ro * math.cos(a1), c + ro * math.sin(a1)),
             (c + ri * math.cos(a1), c + ri * math.sin(a1)),
             (c + ri * math.cos(a0), c + ri * math.sin(a0))]
        pieces.append(f"M{n(p[0][0])},{n(p[0][1])} A{ro},{ro} 0 0 1 {n(p[1][0])},{n(p[1][1])} "
                      f"L{n(p[2][0])},{n(p[2][1])} A{ri},{ri} 0 0 0 {n(p[3][0])},{n(p[3][1])} Z")
    doc.shaded(" ".join(pieces[::2]), ACID, ACID_SHADE, INK, LINE, (4, 4))
    doc.shaded(" ".join(pieces[1::2]), VIOLET, darker(VIOLET, 0.3), INK, LINE, (4, 4))
    doc.shaded(polygon_d(hexagon_pts(c, c, 36)), VOID, INK, INK, LINE, (0, 0))
    doc.add(f'<polygon points="{pts(hexagon_pts(c, c, 20))}" fill="{ACID}"/>')
    return doc


def voxel(scale: float = 1.0, seed: int = 0) -> Svg:
    doc = Svg(int(170 * scale), int(170 * scale))
    c = 85 * scale
    s = 50 * scale
    top = [(c, c - s), (c + s, c - s / 2), (c, c), (c - s, c - s / 2)]
    left = [(c - s, c - s / 2), (c, c), (c, c + s), (c - s, c + s / 2)]
    right = [(c, c), (c + s, c - s / 2), (c + s, c + s / 2), (c, c + s)]
    doc.add(f'<path d="{polygon_d([top[0], top[1], right[2], right[3], left[3], left[0]])}" '
            f'fill="{INK}" stroke="{INK}" stroke-width="{2 * LINE}" stroke-linejoin="round"/>')
    doc.add(f'<polygon points="{pts(top)}" fill="{ACID}"/>')
    doc.add(f'<polygon points="{pts(left)}" fill="{mix(VOID, VIOLET, 0.5)}"/>')
    doc.add(f'<polygon points="{pts(right)}" fill="{mix(VOID, VIOLET, 0.25)}"/>')
    # Missing cubelets: the corruption eats a corner.
    rng = random.Random(f"voxel{seed}")
    for _ in range(5):
        u, v = rng.uniform(0.2, 0.8), rng.uniform(0.2, 0.8)
        px_ = left[0][0] + (c - left[0][0]) * u
        py_ = left[0][1] + (left[3][1] - left[0][1]) * v + (c - left[0][0]) * u * 0.5
        doc.add(f'<rect x="{n(px_)}" y="{n(py_)}" width="{n(10 * scale)}" '
                f'height="{n(10 * scale)}" fill="{ACID}" opacity="0.8"/>')
    doc.add(f'<path d="M{pts([top[3], top[2], top[1]])} M{n(c)},{n(c)} V{n(c + s)}" '
            f'fill="none" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    return doc


def face(i: int) -> Svg:
    """A corrupted smiley on an old monitor: blinks, winks, glitches."""
    doc = Svg(260, 240)
    doc.shaded(rounded_rect_d(20, 16, 220, 180, 30), mix(VOID, VIOLET, 0.35), VOID, INK, LINE,
               (8, 8))
    doc.add(f'<path d="{rounded_rect_d(40, 36, 180, 140, 18)}" fill="{mix(INK, DEEP[3], 0.5)}"/>')
    doc.shaded(rounded_rect_d(90, 196, 80, 22, 6) + " " + rounded_rect_d(60, 214, 140, 20, 8),
               mix(VOID, VIOLET, 0.35), VOID, INK, LINE, (0, 4))
    eyes = {0: ("o", "o"), 1: ("-", "o"), 2: ("o", "o"), 3: ("x", "x")}[i]
    parts = []
    for (ex, kind) in ((100, eyes[0]), (160, eyes[1])):
        if kind == "o":
            parts.append(f'<rect x="{ex - 12}" y="76" width="24" height="30" rx="4"/>')
        elif kind == "-":
            parts.append(f'<rect x="{ex - 14}" y="90" width="28" height="8" rx="3"/>')
        else:
            parts.append(f'<path d="M{ex - 12},{78} l24,24 m0,-24 l-24,24" fill="none" '
                         f'stroke="{ACID}" stroke-width="8" stroke-linecap="round"/>')
    parts.append('<path d="M92,128 h12 v10 h52 v-10 h12 v20 h-76 Z"/>')
    content = f'<g fill="{ACID}">' + "".join(parts) + "</g>"
    if i == 2:
        sliced(doc, content, [(84, 16, 14), (130, 10, -12)], tints=[V2_RED, VIOLET])
    else:
        doc.add(content)
    doc.add(f'<g opacity="0.12" fill="{WHITE}">' + "".join(
        f'<rect x="40" y="{36 + k * 10}" width="180" height="3"/>' for k in range(14)) + "</g>")
    return doc


def rain(i: int) -> Svg:
    doc = Svg(200, 420)
    rng = random.Random("v2-pluie")
    for col in range(9):
        x = 12 + col * 20
        length = rng.randint(8, 20)
        head = (rng.randint(0, 25) + i * 4) % 26
        for k in range(length):
            y = (head - k) * 16
            if 0 <= y < 410:
                o = 1.0 - k / length
                colour = WHITE if k == 0 else ACID
                doc.add(f'<rect x="{x}" y="{y}" width="11" height="11" fill="{colour}" '
                        f'opacity="{n(o)}"/>')
    return doc


def drips(mirror: bool) -> Svg:
    """A stack of corrupted voxels for a bottom corner."""
    doc = Svg(340, 300)
    if mirror:
        doc.add('<g transform="translate(340,0) scale(-1,1)">')
    for x, y, s in ((20, 200, 100), (120, 200, 100), (70, 100, 100), (220, 240, 60),
                    (170, 140, 50)):
        doc.shaded(rounded_rect_d(x, y, s, s, 10), mix(VOID, VIOLET, 0.4), VOID, INK, LINE,
                   (s * 0.1, s * 0.1))
        doc.add(f'<rect x="{x + 6}" y="{y + 6}" width="{s - 12}" height="8" rx="4" '
                f'fill="{ACID}" opacity="0.8"/>')
        doc.add(f'<polygon points="{pts(hexagon_pts(x + s / 2, y + s / 2 + 4, s * 0.18))}" '
                f'fill="none" stroke="{ACID}" stroke-width="3" opacity="0.7"/>')
    if mirror:
        doc.add("</g>")
    return doc


def v2_slab(doc: Svg, count: int, rng: random.Random) -> None:
    width = BLOCK * count
    body = mix(VOID, VIOLET, 0.28)
    shade = mix(body, INK, 0.45)
    for k in range(count):
        x = BLOCK * k
        r = 14 if k in (0, count - 1) else 6
        doc.shaded(rounded_rect_d(x + 2, 8, 60, 53, r), body, shade, INK, LINE, (5, 6))
        doc.add(f'<polygon points="{pts(hexagon_pts(x + 32, 38, 13))}" fill="none" '
                f'stroke="{mix(body, ACID, 0.5)}" stroke-width="3"/>')
        if rng.random() < 0.5:
            doc.add(f'<polygon points="{pts(hexagon_pts(x + 32, 38, 5))}" fill="{ACID}" '
                    f'opacity="0.8"/>')
    # The acid top, dripping square pixels of data.
    top, low = 3, 15
    d = [f"M10,{top} H{width - 10} Q{width - 3},{top} {width - 3},{top + 6} V{low} H10 "
         f"Q3,{low} 3,{top + 6} Q3,{top} 10,{top} Z"]
    x = 14
    while x < width - 20:
        if rng.random() < 0.45:
            length = rng.choice((8, 12, 16, 22))
            d.append(f"M{n(x)},{low - 2} h6 v{length} h-6 Z")
        x += rng.uniform(9, 18)
    doc.shaded(" ".join(d), ACID, ACID_SHADE, INK, LINE, (0, 3))
    doc.add(f'<path d="M10,7 H{width - 10}" stroke="{lighter(ACID, 0.5)}" stroke-width="2.5" '
            f'stroke-linecap="round"/>')
    for k in range(count):
        if rng.random() < 0.25:
            doc.add(f'<rect x="{n(BLOCK * k + rng.uniform(8, 40))}" y="3" width="14" height="12" '
                    f'fill="{V2_RED}" opacity="0.85"/>')


# --------------------------------------------------------------- outputs


def outputs():
    g = "glitch"
    out = [glitch_background().output(path(g, "fond.png")),
           crystal().output(path(g, "decor/cristal.png")),
           shards(False).output(path(g, "decor/eclats_g.png")),
           shards(True).output(path(g, "decor/eclats_d.png")),
           bar().output(path(g, "decor/barre.png"))]
    out += [error_window(i).output(path(g, f"decor/erreur{i + 1}.png")) for i in range(4)]
    out += [cube(i).output(path(g, f"decor/cube{i + 1}.png")) for i in range(4)]
    out += [noise(i).output(path(g, f"decor/bruit{i + 1}.png")) for i in range(3)]
    out += block_outputs(g, glitch_slab)
    v = "glitchV2"
    out += [v2_background().output(path(v, "fond.png")),
            broken_ring().output(path(v, "decor/anneau.png")),
            voxel(1.0, 1).output(path(v, "decor/voxel.png")),
            voxel(0.6, 2).output(path(v, "decor/voxel_petit.png")),
            drips(False).output(path(v, "decor/pile_g.png")),
            drips(True).output(path(v, "decor/pile_d.png"))]
    out += [face(i).output(path(v, f"decor/ecran{i + 1}.png")) for i in range(4)]
    out += [rain(i).output(path(v, f"decor/pluie{i + 1}.png")) for i in range(4)]
    out += block_outputs(v, v2_slab)
    return out
