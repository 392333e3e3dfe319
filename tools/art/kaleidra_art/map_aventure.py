"""Aventure: jungle and temple ruins on a bright day. A turning sun, drifting
clouds, a parrot, flickering torches, ferns and vines at the edges."""

import math
import random

from .common import (ACCENT, DUST, DUST_LINE, DUST_SHADE, FACETS, GLOW, GLOW_DEEP, GOLD,
                     GOLD_LIGHT, GOLD_SHADE, INK, PLAYER, WHITE, Svg, circle_d, darker,
                     ellipse_d, lighter, mix, n, rotate_point, rounded_rect_d,
                     star_points)
from .map_common import (BLOCK, H, W, block_outputs, glow_circle, path, ridge_d, sky,
                         smooth_d, soft_line)

THEME = "aventure"
LINE = 3.0

SKY_HIGH = mix(GLOW_DEEP, WHITE, 0.25)
SKY_LOW = mix(GOLD_LIGHT, WHITE, 0.45)
HAZE = mix(SKY_HIGH, SKY_LOW, 0.5)
LEAF = PLAYER[3][0]
LEAF_SHADE = PLAYER[3][1]
STONE = mix(DUST_SHADE, GOLD, 0.22)
STONE_SHADE = mix(STONE, DUST_LINE, 0.6)
STONE_DARK = mix(STONE, INK, 0.35)
FLAME = FACETS[1]


# ------------------------------------------------------------ background


def _crowns(doc: Svg, rng: random.Random, y: float, r: float, fill: str, step: float) -> None:
    """A row of round tree crowns, closed down to the bottom."""
    circles = []
    x = -r
    while x < W + r:
        circles.append((x, y + rng.uniform(-r * 0.35, r * 0.25), r * rng.uniform(0.75, 1.15)))
        x += step * rng.uniform(0.75, 1.2)
    d = " ".join(circle_d(cx, cy, cr) for cx, cy, cr in circles)
    d += f" M-20,{n(y)} H{W + 20} V{H} H-20 Z"
    doc.add(f'<path d="{d}" fill="{fill}"/>')


def _temple(doc: Svg, cx: float, base: float, fill: str) -> None:
    line = soft_line(fill, 0.25)
    steps = 6
    for k in range(steps):
        w = 520 - k * 70
        h = 44
        y = base - (k + 1) * h
        doc.shaded(rounded_rect_d(cx - w / 2, y, w, h + 2, 4), fill, darker(fill, 0.08), line,
                   2, (0, 6))
    # Stairs up the middle and the shrine on top.
    doc.add(f'<path d="M{cx - 40},{base} L{cx - 26},{base - steps * 44} H{cx + 26} L{cx + 40},'
            f'{base} Z" fill="{darker(fill, 0.1)}" stroke="{line}" stroke-width="2"/>')
    for k in range(1, steps * 3):
        y = base - k * 44 / 3
        half = 40 - 14 * k / (steps * 3)
        doc.add(f'<line x1="{n(cx - half)}" y1="{n(y)}" x2="{n(cx + half)}" y2="{n(y)}" '
                f'stroke="{line}" stroke-width="1.5" opacity="0.6"/>')
    top = base - steps * 44
    doc.shaded(rounded_rect_d(cx - 60, top - 80, 120, 82, 6), fill, darker(fill, 0.08), line, 2,
               (0, 6))
    doc.add(f'<path d="{rounded_rect_d(cx - 20, top - 56, 40, 58, 16)}" '
            f'fill="{darker(fill, 0.25)}"/>')
    doc.shaded(f"M{cx - 74},{top - 78} L{cx},{top - 116} L{cx + 74},{top - 78} Z", fill,
               darker(fill, 0.08), line, 2, (0, 4))


def background() -> Svg:
    doc = Svg(W, H)
    rng = random.Random("aventure-fond")
    sky(doc, [(0, SKY_HIGH), (0.65, mix(SKY_HIGH, SKY_LOW, 0.7)), (1, SKY_LOW)])
    glow_circle(doc, 250, 170, 420, GOLD_LIGHT, 0.55)
    # Far blue mountains, the temple in the haze, then jungle rows.
    far = mix(HAZE, GLOW_DEEP, 0.3)
    doc.add(f'<path d="{ridge_d(rng, 600, 70, 300)}" fill="{far}" opacity="0.55"/>')
    _temple(doc, 1260, 760, mix(HAZE, STONE, 0.35))
    cliff = smooth_d([(250, 900), (290, 640), (360, 572), (450, 566), (530, 590), (590, 660),
                      (630, 900)])
    doc.add(f'<path d="{cliff} Z" fill="{mix(far, LEAF, 0.45)}"/>')
    # A waterfall on the left, far away.
    water = mix(GLOW, WHITE, 0.4)
    doc.add(f'<path d="M424,572 C432,700 422,800 440,900 L504,900 C482,800 492,700 478,570 Z" '
            f'fill="{water}" opacity="0.75"/>')
    for k in range(5):
        x = 430 + k * 11
        doc.add(f'<path d="M{x},{590 + k * 34} v{80 + k * 10}" stroke="{WHITE}" '
                f'stroke-width="3" opacity="0.5" stroke-linecap="round"/>')
    _crowns(doc, rng, 760, 70, mix(LEAF, HAZE, 0.62), 90)
    _crowns(doc, rng, 850, 80, mix(LEAF, HAZE, 0.42), 110)
    _crowns(doc, rng, 960, 90, mix(LEAF_SHADE, HAZE, 0.3), 120)
    mist = doc.blur(28)
    for cx, cy, rx in ((500, 880, 520), (1450, 870, 560)):
        doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="50" fill="{WHITE}" opacity="0.22" '
                f'filter="{mist}"/>')
    return doc


# ---------------------------------------------------------------- decor


def sun() -> Svg:
    doc = Svg(300, 300)
    c = 150
    rays = star_points(c, c, 140, 92, 12)
    doc.shaded("M" + " L".join(f"{n(x)},{n(y)}" for x, y in rays) + " Z", GOLD, GOLD_SHADE,
               soft_line(GOLD, 0.3), LINE, (0, 0))
    doc.shaded(circle_d(c, c, 84), lighter(GOLD, 0.35), GOLD, soft_line(GOLD, 0.3), LINE,
               (8, 8))
    # Carved like a temple disc, with a happy face.
    doc.add(f'<circle cx="{c}" cy="{c}" r="64" fill="none" stroke="{GOLD_SHADE}" '
            f'stroke-width="4" stroke-dasharray="10 8"/>')
    ink = soft_line(GOLD, 0.55)
    for ex in (-24, 24):
        doc.add(f'<path d="M{c + ex - 10},{c - 8} q10,-12 20,0" fill="none" stroke="{ink}" '
                f'stroke-width="6" stroke-linecap="round"/>')
    doc.add(f'<path d="M{c - 26},{c + 18} q26,26 52,0" fill="none" stroke="{ink}" '
            f'stroke-width="6" stroke-linecap="round"/>')
    for ex in (-42, 42):
        doc.add(f'<ellipse cx="{c + ex}" cy="{c + 12}" rx="10" ry="6" fill="{ACCENT}" '
                f'opacity="0.45"/>')
    return doc


def cloud(big: bool) -> Svg:
    doc = Svg(320 if big else 220, 140 if big else 100)
    s = 1.0 if big else 0.68
    circles = [(x * s, y * s, r * s) for x, y, r in
               ((70, 90, 40), (120, 62, 50), (180, 56, 44), (230, 80, 40), (160, 96, 36),
                (100, 100, 30), (260, 100, 26))]
    doc.blob(circles, WHITE, mix(WHITE, GLOW_DEEP, 0.2), soft_line(SKY_HIGH, 0.45), LINE,
             (6, 8))
    return doc


def parrot(i: int) -> Svg:
    doc = Svg(160, 150)
    doc.add('<g transform="translate(0,32)">')
    red, red_shade = PLAYER[2]
    blue, blue_shade = PLAYER[1]
    yellow = PLAYER[4][0]
    angle = (-15, 25, 75, 25)[i]
    # Back wing (behind the body), then tail, body, front wing, head.
    def wing(dx, colour, shade, a):
        p = [(0, 0), (-12, -30), (-4, -58), (12, -50), (20, -58), (26, -38), (36, -40),
             (24, -8)]
        q = [rotate_point((88 + dx + x, 54 + y), (88 + dx, 54), a) for x, y in p]
        doc.shaded(smooth_d(q, closed=True, tension=0.5), colour, shade, INK, LINE, (2, 3))
    wing(-4, blue, blue_shade, angle - 12)
    doc.shaded("M104,62 Q130,70 152,92 Q136,92 120,84 Q128,96 140,110 Q118,102 100,78 Z",
               blue, blue_shade, INK, LINE, (2, 2))
    doc.shaded(ellipse_d(84, 64, 30, 18), red, red_shade, INK, LINE, (3, 4),
               extra=' transform="rotate(10 84 64)"')
    doc.shaded(circle_d(50, 50, 18), red, red_shade, INK, LINE, (2, 3))
    doc.shaded("M34,44 Q20,46 18,58 Q24,64 34,58 Z", yellow, PLAYER[4][1], INK, 2.5, (1, 1))
    doc.add(f'<circle cx="46" cy="46" r="7" fill="{WHITE}"/>')
    doc.add(f'<circle cx="44" cy="46" r="3.5" fill="{INK}"/>')
    wing(4, yellow, PLAYER[4][1], angle)
    doc.add("</g>")
    return doc


def _torch(doc: Svg, cx: float, base: float, k: int) -> None:
    doc.shaded(f"M{cx - 14},{base - 100} L{cx + 14},{base - 100} L{cx + 8},{base} "
               f"L{cx - 8},{base} Z", mix(DUST_LINE, INK, 0.2), mix(DUST_LINE, INK, 0.45), INK,
               LINE, (3, 0))
    doc.shaded(rounded_rect_d(cx - 22, base - 114, 44, 20, 6), STONE, STONE_SHADE, INK, LINE,
               (2, 3))
    sway = (0, 5, -3, -6, 2)[k]
    tall = (62, 70, 58, 66, 74)[k]
    glow_circle(doc, cx, base - 140, 90 - k * 3, GOLD, 0.4)
    top = (cx + sway, base - 114 - tall)
    d = (f"M{cx - 22},{base - 112} Q{cx - 30},{base - 150} {n(top[0])},{n(top[1])} "
         f"Q{cx + 30},{base - 150} {cx + 22},{base - 112} Z")
    doc.shaded(d, FLAME, mix(FLAME, FACETS[0], 0.5), INK, LINE, (3, 2))
    d2 = (f"M{cx - 12},{base - 114} Q{cx - 14},{base - 138} {n(cx + sway * 0.6)},"
          f"{n(base - 114 - tall * 0.6)} Q{cx + 14},{base - 138} {cx + 12},{base - 114} Z")
    doc.add(f'<path d="{d2}" fill="{GOLD_LIGHT}"/>')


def torch(k: int) -> Svg:
    doc = Svg(120, 230)
    _torch(doc, 60, 226, k)
    return doc


def pillar() -> Svg:
    doc = Svg(220, 560)
    line = INK
    doc.shaded(rounded_rect_d(20, 500, 180, 56, 10), STONE, STONE_SHADE, line, LINE, (0, 6))
    # The broken column, in drums.
    for k, (w, top) in enumerate(((140, 370), (136, 250), (132, 150))):
        d = rounded_rect_d(110 - w / 2, top, w, (500 if k == 0 else (370, 250)[k - 1]) - top + 2,
                           10)
        doc.shaded(d, STONE, STONE_SHADE, line, LINE, (8, 0))
        for fx in (-w / 4, 0, w / 4):
            doc.add(f'<line x1="{n(110 + fx)}" y1="{top + 12}" x2="{n(110 + fx)}" '
                    f'y2="{(500 if k == 0 else (370, 250)[k - 1]) - 12}" stroke="{STONE_SHADE}" '
                    f'stroke-width="5" stroke-linecap="round"/>')
    doc.shaded("M40,150 L60,124 L90,140 L112,116 L140,138 L160,126 L180,150 Z", STONE,
               STONE_SHADE, line, LINE, (0, 4))
    # A vine winding round it.
    vine = smooth_d([(60, 120), (150, 200), (70, 290), (160, 380), (80, 470), (120, 540)])
    doc.add(f'<path d="{vine}" fill="none" stroke="{INK}" stroke-width="12" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="{vine}" fill="none" stroke="{LEAF_SHADE}" stroke-width="6" '
            f'stroke-linecap="round"/>')
    for lx, ly, a in ((104, 160, 30), (150, 210, -40), (92, 270, 200), (120, 330, 20),
                      (158, 386, -30), (100, 436, 210), (86, 478, 160)):
        doc.shaded(ellipse_d(lx, ly, 18, 9), LEAF, LEAF_SHADE, INK, 2.5, (2, 2),
                   extra=f' transform="rotate({a} {lx} {ly})"')
    return doc


def idol() -> Svg:
    doc = Svg(260, 260)
    doc.shaded(rounded_rect_d(20, 210, 220, 46, 10), STONE, STONE_SHADE, INK, LINE, (0, 6))
    doc.shaded(rounded_rect_d(40, 40, 180, 180, 40), STONE, STONE_SHADE, INK, LINE, (10, 10))
    doc.shaded(rounded_rect_d(30, 26, 200, 40, 14), STONE_SHADE, darker(STONE_SHADE, 0.1), INK,
               LINE, (0, 5))
    # Big square eyes, one winking, and a wide toothy grin.
    doc.add(f'<path d="{rounded_rect_d(70, 92, 44, 40, 10)}" fill="{STONE_DARK}"/>')
    doc.add(f'<circle cx="92" cy="112" r="10" fill="{GOLD}"/>')
    doc.add(f'<path d="M148,114 q18,-16 36,0" fill="none" stroke="{STONE_DARK}" '
            f'stroke-width="8" stroke-linecap="round"/>')
    doc.add(f'<path d="{rounded_rect_d(78, 150, 104, 40, 14)}" fill="{STONE_DARK}"/>')
    for k in range(5):
        doc.add(f'<rect x="{86 + k * 18}" y="150" width="14" height="14" rx="3" '
                f'fill="{DUST}"/>')
    doc.add(f'<path d="M196,60 q16,-10 20,6 q-12,4 -20,-6 Z" fill="{LEAF}" stroke="{INK}" '
            f'stroke-width="2.5"/>')
    return doc


def _frond(doc: Svg, root, angle: float, length: float, colour: str, shade: str) -> None:
    a = math.radians(angle)
    tip = (root[0] + length * math.cos(a), root[1] + length * math.sin(a))
    ctrl = (root[0] + length * 0.5 * math.cos(a) - 30 * math.sin(a) * 0.3,
            root[1] + length * 0.5 * math.sin(a) - 40)
    d = (f"M{n(root[0])},{n(root[1])} Q{n(ctrl[0])},{n(ctrl[1] - 24)} {n(tip[0])},{n(tip[1])} "
         f"Q{n(ctrl[0] + 12)},{n(ctrl[1] + 30)} {n(root[0] + 8)},{n(root[1])} Z")
    doc.shaded(d, colour, shade, INK, LINE, (3, 5))
    doc.add(f'<path d="M{n(root[0] + 4)},{n(root[1])} Q{n(ctrl[0] + 6)},{n(ctrl[1] + 2)} '
            f'{n(tip[0])},{n(tip[1])}" fill="none" stroke="{shade}" stroke-width="3" '
            f'stroke-linecap="round"/>')


def ferns(mirror: bool) -> Svg:
    doc = Svg(400, 260)
    if mirror:
        doc.add('<g transform="translate(400,0) scale(-1,1)">')
    root = (70, 262)
    dark, dark_shade = mix(LEAF_SHADE, INK, 0.15), mix(LEAF_SHADE, INK, 0.4)
    for a, length, c, s in ((-100, 210, dark, dark_shade), (-60, 260, dark, dark_shade),
                            (-130, 150, LEAF, LEAF_SHADE), (-80, 220, LEAF, LEAF_SHADE),
                            (-35, 270, LEAF, LEAF_SHADE), (-15, 230, dark, dark_shade)):
        _frond(doc, root, a, length, c, s)
    for fx, fy in ((170, 130), (250, 196)):
        doc.shaded(circle_d(fx, fy, 10) + " " + circle_d(fx + 14, fy + 4, 9) + " "
                   + circle_d(fx + 4, fy + 14, 9), ACCENT, darker(ACCENT, 0.2), INK, 2.5, (1, 2))
        doc.add(f'<circle cx="{fx + 6}" cy="{fy + 6}" r="5" fill="{GOLD}"/>')
    if mirror:
        doc.add("</g>")
    return doc


def vines() -> Svg:
    doc = Svg(420, 300)
    rng = random.Random("aventure-lianes")
    for x0, length in ((30, 260), (120, 180), (220, 230), (310, 140), (380, 200)):
        pts_ = [(x0 + 14 * math.sin(t * 2.2), t * length / 4) for t in range(5)]
        d = smooth_d(pts_)
        doc.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="12" '
                f'stroke-linecap="round"/>')
        doc.add(f'<path d="{d}" fill="none" stroke="{LEAF_SHADE}" stroke-width="6" '
                f'stroke-linecap="round"/>')
        for k in range(1, 5):
            lx, ly = pts_[k][0] + rng.choice((-12, 12)), pts_[k][1] - 10
            a = rng.uniform(-60, 60) + (90 if lx < pts_[k][0] else -90) * 0.4
            doc.shaded(ellipse_d(lx, ly, 16, 8), LEAF, LEAF_SHADE, INK, 2.5, (2, 2),
                       extra=f' transform="rotate({n(a)} {n(lx)} {n(ly)})"')
    # Leaves of the canopy along the top edge.
    leaves = [(x, rng.uniform(-10, 14), rng.uniform(34, 50)) for x in range(-10, 440, 44)]
    doc.blob(leaves, LEAF, LEAF_SHADE, INK, LINE, (4, 6))
    return doc


def leaf() -> Svg:
    doc = Svg(70, 70)
    doc.shaded("M12,58 Q10,20 58,12 Q60,52 12,58 Z", mix(LEAF, GOLD, 0.45),
               mix(LEAF_SHADE, GOLD_SHADE, 0.4), INK, 2.5, (2, 3))
    doc.add(f'<path d="M12,58 Q34,36 56,14" fill="none" stroke="{mix(LEAF_SHADE, GOLD_SHADE, 0.4)}" '
            f'stroke-width="2.5" stroke-linecap="round"/>')
    return doc


# ---------------------------------------------------------------- blocks


def slab(doc: Svg, count: int, rng: random.Random) -> None:
    width = BLOCK * count
    for k in range(count):
        x = BLOCK * k
        r = 14 if k in (0, count - 1) else 6
        doc.shaded(rounded_rect_d(x + 2, 10, 60, 51, r), STONE, STONE_SHADE, INK, LINE, (5, 5))
        # A carved glyph on some blocks, a crack on others.
        pick = rng.random()
        cx, cy = x + 32, 40
        if pick < 0.3:
            doc.add(f'<path d="M{cx},{cy} m-2,0 a2,2 0 1 1 4,0 a6,6 0 1 1 -10,0 '
                    f'a10,10 0 1 1 18,0" fill="none" stroke="{STONE_DARK}" stroke-width="3" '
                    f'stroke-linecap="round" opacity="0.7"/>')
        elif pick < 0.5:
            doc.add(f'<path d="{rounded_rect_d(cx - 12, cy - 10, 24, 20, 4)} M{cx - 5},{cy - 3} '
                    f'h10 M{cx - 5},{cy + 3} h10" fill="none" stroke="{STONE_DARK}" '
                    f'stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
        elif pick < 0.7:
            sx = x + rng.uniform(14, 44)
            doc.add(f'<path d="M{n(sx)},28 l6,8 l-5,6 l4,9" fill="none" stroke="{STONE_DARK}" '
                    f'stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round" '
                    f'opacity="0.6"/>')
        doc.add(f'<path d="M{x + 8},54 H{x + 54}" stroke="{STONE_SHADE}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.8"/>')
    # The grassy top, with leaves spilling over the edge.
    top, low = 3, 16
    d = [f"M12,{top} H{width - 12} Q{width - 3},{top} {width - 3},{top + 8} "
         f"Q{width - 3},{low} {width - 12},{low}"]
    x = width - 12
    while x > 16:
        nx = max(12, x - rng.uniform(10, 18))
        d.append(f"Q{n((x + nx) / 2)},{n(low + rng.uniform(4, 10))} {n(nx)},{low}")
        x = nx
    d.append(f"L12,{low} Q3,{low} 3,{top + 8} Q3,{top} 12,{top} Z")
    doc.shaded(" ".join(d), LEAF, LEAF_SHADE, INK, LINE, (0, 4))
    doc.add(f'<path d="M12,7 H{width - 12}" stroke="{lighter(LEAF, 0.45)}" stroke-width="2.5" '
            f'stroke-linecap="round" opacity="0.8"/>')
    for k in range(count):
        if rng.random() < 0.6:
            lx = BLOCK * k + rng.uniform(14, 50)
            a = rng.uniform(60, 120)
            doc.shaded(ellipse_d(lx, 24, 9, 5), LEAF, LEAF_SHADE, INK, 2.5, (1, 2),
                       extra=f' transform="rotate({n(a)} {n(lx)} 20)"')


# --------------------------------------------------------------- outputs


def outputs():
    out = [background().output(path(THEME, "fond.png")),
           sun().output(path(THEME, "decor/soleil.png")),
           cloud(True).output(path(THEME, "decor/nuage1.png")),
           cloud(False).output(path(THEME, "decor/nuage2.png")),
           pillar().output(path(THEME, "decor/colonne.png")),
           idol().output(path(THEME, "decor/idole.png")),
           ferns(False).output(path(THEME, "decor/fougere_g.png")),
           ferns(True).output(path(THEME, "decor/fougere_d.png")),
           vines().output(path(THEME, "decor/lianes.png")),
           leaf().output(path(THEME, "decor/feuille.png"))]
    out += [parrot(i).output(path(THEME, f"decor/perroquet{i + 1}.png")) for i in range(4)]
    out += [torch(i).output(path(THEME, f"decor/torche{i + 1}.png")) for i in range(5)]
    out += block_outputs(THEME, slab)
    return out
