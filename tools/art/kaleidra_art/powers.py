"""Power effects: jump dust, shield, shockwave, double-jump wings, sprint."""

import math

from .common import (DUST, DUST_LINE, DUST_SHADE, FACETS, GLOW, GLOW_DEEP, INK, WHITE, Svg,
                     circle_d, ellipse_d, ink_width, lighter, n, pts, rotate_point, star_points)

POWER = "Images/SelectionPlayer/Sprites/Power"


def _ease_out(t: float) -> float:
    return 1 - (1 - t) ** 2


# ------------------------------------------------------------ jump dust
# Shown at scale 0.4, centred on the player's feet: the ground line runs
# through the picture centre and the puff rises and spreads from there, a
# little of it kicked down below the line.

JUMP_W, JUMP_H, JUMP_FRAMES = 260, 130, 6


def jump_dust(i: int) -> Svg:
    t = i / (JUMP_FRAMES - 1)
    doc = Svg(JUMP_W, JUMP_H)
    cx, ground = JUMP_W / 2, JUMP_H / 2
    spread = 14 + 56 * _ease_out(t)
    lift = 14 * t
    circles = [(cx, ground - 4 - lift * 0.5, 14 + 4 * t)] if t < 0.5 else []
    for side in (-1, 1):
        x = cx + side * spread
        circles += [
            (x, ground - 8 - lift, 15 + 13 * t),
            (x - side * (20 + 6 * t), ground - 2 - lift * 0.4, 11 + 8 * t),
            (x + side * (18 + 8 * t), ground - 4 - lift * 1.2, 9 + 9 * t),
        ]
    opacity = 1.0 if t <= 0.2 else 1 - 0.8 * ((t - 0.2) / 0.8) ** 1.1
    doc.blob(circles, DUST, DUST_SHADE, DUST_LINE, ink_width(0.4) * 0.7, (5, 6),
             extra=f' opacity="{n(opacity)}"')
    return doc


# --------------------------------------------------------------- shield
# Centred on the player at scale 0.5; the shimmer goes once round per loop.

SHIELD_SIZE, SHIELD_FRAMES = 340, 5


def shield(i: int) -> Svg:
    doc = Svg(SHIELD_SIZE, SHIELD_SIZE)
    c, r = SHIELD_SIZE / 2, 146
    soft = doc.blur(5)
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{GLOW_DEEP}" '
            f'stroke-width="16" opacity="0.55" filter="{soft}"/>')
    body = doc.radial_gradient([(0, GLOW, 0.04), (0.7, GLOW, 0.16), (1, GLOW_DEEP, 0.5)])
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r}" fill="{body}"/>')

    # Faint hexagonal facets on the surface: the kaleidoscope look.
    clip = doc.clip(circle_d(c, c, r - 3))
    hexes = []
    step = 46
    for row in range(-5, 6):
        for col in range(-5, 6):
            hx = c + col * step * 0.866 * 2 + (row % 2) * step * 0.866
            hy = c + row * step * 1.5
            if math.hypot(hx - c, hy - c) > r + step:
                continue
            hexes.append(pts(star_points(hx, hy, step, step, 3, turn=-90)))
    doc.add(f'<g clip-path="{clip}" fill="none" stroke="{WHITE}" stroke-width="2" '
            f'opacity="0.16">' + "".join(f'<polygon points="{p}"/>' for p in hexes) + "</g>")

    doc.add(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{GLOW}" stroke-width="6" '
            f'opacity="0.95"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r - 12}" fill="none" stroke="{WHITE}" '
            f'stroke-width="3" opacity="0.3"/>')

    # The shimmer: a bright arc sliding round the rim.
    a0 = math.radians(-150 + i * 360 / SHIELD_FRAMES)
    span = math.radians(56)
    ra = r - 14
    p0 = (c + ra * math.cos(a0), c + ra * math.sin(a0))
    p1 = (c + ra * math.cos(a0 + span), c + ra * math.sin(a0 + span))
    arc = f"M{n(p0[0])},{n(p0[1])} A{ra},{ra} 0 0 1 {n(p1[0])},{n(p1[1])}"
    glow = doc.blur(4)
    doc.add(f'<path d="{arc}" fill="none" stroke="{WHITE}" stroke-width="16" '
            f'stroke-linecap="round" opacity="0.55" filter="{glow}"/>')
    doc.add(f'<path d="{arc}" fill="none" stroke="{WHITE}" stroke-width="7" '
            f'stroke-linecap="round" opacity="0.95"/>')
    sx, sy = c + r * math.cos(a0 + span), c + r * math.sin(a0 + span)
    doc.add(f'<polygon points="{pts(star_points(sx, sy, 17, 4, 4))}" fill="{WHITE}"/>')

    doc.gloss(c - 62, c - 78, 30, 13, angle=-38, opacity=0.45)
    doc.gloss(c - 96, c - 36, 7, 7, opacity=0.45)
    return doc


# ------------------------------------------------------------ shockwave
# Scale 0.5, centred 70 px above the player's centre; spreads sideways.

SHOCK_W, SHOCK_H, SHOCK_FRAMES = 900, 360, 7


def shockwave(i: int) -> Svg:
    t = i / (SHOCK_FRAMES - 1)
    doc = Svg(SHOCK_W, SHOCK_H)
    cx, cy = SHOCK_W / 2, SHOCK_H / 2
    e = _ease_out(t)
    fade = 1.0 - 0.8 * t ** 1.3
    rx = 70 + 318 * e
    ry = 40 + 108 * e
    width = 38 * (1 - t) + 8

    if t < 0.5:
        flash = doc.radial_gradient([(0, WHITE, 1), (0.4, GLOW, 0.8), (1, GLOW_DEEP, 0)])
        fr = 120 * (1 - t)
        doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{n(fr * 1.6)}" ry="{n(fr)}" fill="{flash}" '
                f'opacity="{n(1 - 2 * t)}"/>')

    glow = doc.blur(10)
    g = [f'<g opacity="{n(fade)}">']
    inner = 0.6
    g.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{n(rx * inner)}" ry="{n(ry * inner)}" '
             f'fill="none" stroke="{GLOW}" stroke-width="{n(width * 0.4)}" opacity="0.45"/>')
    # The ring is thicker at its sides: the blast pushes sideways.
    side, top = width * 1.3, width * 0.55
    ring = (ellipse_d(cx, cy, rx + side / 2, ry + top / 2) + " " +
            ellipse_d(cx, cy, rx - side / 2, ry - top / 2))
    g.append(f'<path d="{ring}" fill="{GLOW_DEEP}" fill-rule="evenodd" opacity="0.8" '
             f'filter="{glow}"/>')
    g.append(f'<path d="{ring}" fill="{GLOW}" fill-rule="evenodd"/>')
    g.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{n(rx)}" ry="{n(ry)}" fill="none" '
             f'stroke="{WHITE}" stroke-width="{n(width * 0.3)}"/>')

    # Whoosh arcs hugging the ring's sides.
    for k, gap in enumerate((16, 34)):
        ax, ay = rx + side / 2 + gap, ry + top / 2 + gap * 0.6
        for sgn in (-1, 1):
            p0 = (cx + sgn * ax * math.cos(0.5), cy - ay * math.sin(0.5))
            p1 = (cx + sgn * ax * math.cos(0.5), cy + ay * math.sin(0.5))
            sweep = 1 if sgn > 0 else 0
            g.append(f'<path d="M{n(p0[0])},{n(p0[1])} A{n(ax)},{n(ay)} 0 0 {sweep} '
                     f'{n(p1[0])},{n(p1[1])}" fill="none" stroke="{WHITE}" '
                     f'stroke-width="{n(5 - 2 * k)}" stroke-linecap="round" '
                     f'opacity="{n(0.85 - 0.3 * k)}"/>')

    # Bright shards thrown out with the ring.
    for k in range(8):
        side = -1 if k % 2 else 1
        ang = math.radians(-50 + (k // 2) * 33)
        dist = 0.95 + 0.08 * (k % 3)
        sx = cx + side * rx * dist * math.cos(ang)
        sy = cy + ry * dist * math.sin(ang)
        size = 15 - 6 * t
        tri = [rotate_point(p, (sx, sy), k * 47 + 140 * t * side)
               for p in [(sx, sy - size), (sx + size * 0.8, sy + size * 0.6),
                         (sx - size * 0.8, sy + size * 0.6)]]
        g.append(f'<polygon points="{pts(tri)}" fill="{lighter(FACETS[k % 6], 0.25)}" '
                 f'stroke="{WHITE}" stroke-width="2" stroke-linejoin="round"/>')
    g.append("</g>")
    doc.add("".join(g))
    return doc


# ---------------------------------------------------------------- wings
# Scale 1, for a player facing left: the root sits at the picture centre and
# the wing spreads to the right. Frame 1 is the still pose.

WING_W, WING_H = 80, 90
ROOT = (36, 52)              # a little low: the raised wing needs the room above
# Per frame: rotation about the root (degrees) and stretch; rest, up, up,
# down, down, back.
WING_POSES = [(0, 1.0), (-6, 1.02), (-10, 1.03), (3, 0.97), (11, 0.9), (5, 0.96)]
# The arm goes up from the root; the feathers sweep back from it, nearly
# parallel, longest at the tip: (start on the arm, direction in degrees, length).
# Each lower one overlaps the one above, so the tips make a stepped edge.
ARM = [(0, 0), (5, -18), (12, -33)]
FEATHERS = [((10, -33), 12, 28), ((8, -26), 22, 27), ((6, -19), 32, 26),
            ((4, -12), 42, 24), ((2, -6), 52, 21), ((0, 0), 62, 17)]
COVERTS = [(0, -1, 6), (2, -8, 7), (4, -15, 7.5), (6, -22, 7.5), (8, -29, 6.5),
           (10, -34, 5.5)]

FEATHER = WHITE
FEATHER_SHADE = "#C9DEFF"


def _feather_d(start, degrees, length, half_width=5.0):
    """A feather: narrow at its quill, widest past the middle, round-tipped."""
    a = math.radians(degrees)
    ux, uy = math.cos(a), math.sin(a)

    def at(u, v):
        return f"{n(start[0] + ux * u - uy * v)},{n(start[1] + uy * u + ux * v)}"

    L, w = length, half_width
    return (f"M{at(0, 0)} Q{at(0.3 * L, -1.1 * w)} {at(0.68 * L, -w)} "
            f"Q{at(1.02 * L, -0.85 * w)} {at(L, 0)} Q{at(1.02 * L, 0.85 * w)} {at(0.68 * L, w)} "
            f"Q{at(0.3 * L, 1.1 * w)} {at(0, 0)} Z")


def wing(i: int) -> Svg:
    angle, stretch = WING_POSES[i]
    doc = Svg(WING_W, WING_H)
    lw = ink_width(1, small=True)
    doc.add(f'<g transform="translate({ROOT[0]},{ROOT[1]}) rotate({angle}) '
            f'scale({n(0.92 * stretch)})">')
    for start, degrees, length in FEATHERS:
        doc.shaded(_feather_d(start, degrees, length), FEATHER, FEATHER_SHADE, INK, lw,
                   (0, 2.4))
    # The leading edge: a scalloped row of small coverts over the feathers' roots.
    doc.blob(COVERTS, FEATHER, FEATHER_SHADE, INK, lw, (-1.5, 2.2))
    doc.add("</g>")
    return doc


# --------------------------------------------------------------- sprint

def sprint_particle() -> Svg:
    doc = Svg(18, 18)
    soft = doc.blur(1.2)
    doc.add(f'<ellipse cx="9" cy="9" rx="5" ry="3.5" fill="{GLOW}" opacity="0.8" '
            f'filter="{soft}"/>')
    doc.add(f'<polygon points="{pts(star_points(9, 9, 8.5, 1.8, 4, turn=0))}" '
            f'fill="{WHITE}" transform="translate(9 9) scale(1 0.7) translate(-9 -9)"/>')
    doc.add(f'<circle cx="9" cy="9" r="2.6" fill="{WHITE}"/>')
    return doc


def sprint_dust() -> Svg:
    doc = Svg(64, 44)
    doc.blob([(21, 27, 11), (33, 20, 13), (45, 27, 10), (31, 30, 10)], DUST, DUST_SHADE,
             DUST_LINE, ink_width(0.5, small=True) * 0.75, (3, 3))
    return doc


def outputs():
    out = []
    out += [jump_dust(i).output(f"{POWER}/Jump/{i + 1}.png") for i in range(JUMP_FRAMES)]
    out += [shield(i).output(f"{POWER}/shield/{i + 1}.png") for i in range(SHIELD_FRAMES)]
    out += [shockwave(i).output(f"{POWER}/Shockwave/{i + 1}.png") for i in range(SHOCK_FRAMES)]
    out += [wing(i).output(f"{POWER}/Ailes_double_saut/{i + 1}.png")
            for i in range(len(WING_POSES))]
    out.append(sprint_particle().output(f"{POWER}/Sprint/Particule.png"))
    out.append(sprint_dust().output(f"{POWER}/Sprint/Tache.png"))
    return out
