"""The hub: a plaza 3840 px wide in three layers (data/Images/Menu/Menu.txt
names them).

- The background (hub_fond.jpg) is far and calm: dusk sky, clouds, a low
  kaleidoscope sun, distant crystal towers. The game draws it at
  (hubBackgroundX, 0), which drifts with the camera, so it is wider than the
  world (the extra on the right covers the drift).
- The middleground (hub_milieu.png) is drawn at (0, 0): the plaza itself, its
  floor, the two houses whose roofs are the high platforms, the terrace in the
  middle, trees, lamps, bunting.
- The foreground (hub_devant.png), also at (0, 0), is drawn before the
  players: low bushes and flower boxes along the bottom edge and ivy on the
  slabs, never over the floor line.

Where the game's physics puts the ground (players are drawn at scale 0.3, so
their soles show 60 px below their centre, 6 px under the physics' feet):
the floor's feet line is y 994 (soles at 1000), the terrace (x 1039..2820)
lands feet at y 730..740 and the two roofs (x 0..723 and 3114..3840) at
y 470..480. The drawn walking surfaces are a little longer than those
spans, so a player standing at an end still has the slab under him.
"""

from __future__ import annotations

import math
import random

from .common import (ACCENT, DEEP, DUST, DUST_LINE, DUST_SHADE, FACETS,
                     GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER,
                     PANEL_FILL, PANEL_SHADE, PLAYER, SKY_BOTTOM, SKY_TOP, WHITE, Svg,
                     circle_d, darker, ellipse_d, lighter, mix, n, polygon_d, pts,
                     rounded_rect_d, star_points)

BG_FOLDER = "Images/Menu/Background"
WORLD_W, H = 3840, 1080
BG_W = 4480
LW = 3.0

# Walking surfaces (top y of the drawn slab) and their drawn extents.
FLOOR_Y = 999
TERRACE = (1012, 2836, 741)
LEFT_ROOF = (-30, 756, 481)
RIGHT_ROOF = (3080, 3880, 481)
SLAB = 44                     # thickness of the roof and terrace slabs

# Where the game puts the portal signs (centres) and rings.
PORTALS = {
    "story": (1610, 280), "tournament": (2260, 280), "options": (3750, 680),
    "credits": (150, 180), "gallery": (3750, 180), "shop": (3506, 180),
    "quit": (150, 680), "achievements": (1820, 880), "add": (3506, 680),
}
RINGS = [(1610, 580), (2250, 580)]
ARROW_AT = (3037.5, 64)
SECRET = (1920, 377)          # the spot a punch can find, between the two big signs

# Colours of the plaza, from the palette.
STONE = (mix(DUST, PANEL_SHADE, 0.5), DUST_SHADE)
PAVING = (mix(DUST_SHADE, FACETS[1], 0.12), mix(DUST_LINE, FACETS[1], 0.1))
PINK_HOUSE = (mix(ACCENT, PANEL_FILL, 0.6), mix(ACCENT, PANEL_SHADE, 0.42))
BLUE_HOUSE = (mix(FACETS[4], PANEL_FILL, 0.55), mix(FACETS[4], PANEL_SHADE, 0.35))
TERRACE_STONE = (mix(FACETS[5], PANEL_FILL, 0.62), mix(FACETS[5], PANEL_SHADE, 0.45))
ARCADE = (mix(DEEP[1], FACETS[5], 0.35), mix(DEEP[1], INK, 0.2))
TRIM = (PANEL_BORDER, darker(PANEL_BORDER, 0.25))
LEAF = (FACETS[3], darker(FACETS[3], 0.25))
LEAF_DARK = (mix(FACETS[3], DEEP[3], 0.35), mix(FACETS[3], DEEP[3], 0.55))
BARK = (mix(FACETS[1], INK, 0.5), mix(FACETS[1], INK, 0.65))
IRON = (mix(INK, DEEP[1], 0.4), INK)
WINDOW_LIT = (GOLD_LIGHT, mix(GOLD_LIGHT, GOLD, 0.5))


# ------------------------------------------------------------- small parts

def _rect(doc: Svg, x, y, w, h, colour, r=6.0, lw=LW, off=(0.0, 5.0)) -> None:
    doc.shaded(rounded_rect_d(x, y, w, h, r), colour[0], colour[1], INK, lw, off)


def window(doc: Svg, x, y, w, h, lit=True, arch=False) -> None:
    """A window with its frame, cross bars and a sill."""
    fill = WINDOW_LIT if lit else (mix(DEEP[2], GLOW_DEEP, 0.3), DEEP[2])
    if arch:
        d = (f"M{n(x)},{n(y + h)} V{n(y + w / 2)} A{n(w / 2)},{n(w / 2)} 0 0 1 "
             f"{n(x + w)},{n(y + w / 2)} V{n(y + h)} Z")
    else:
        d = rounded_rect_d(x, y, w, h, 6)
    doc.shaded(d, fill[0], fill[1], INK, LW, (6, 6))
    doc.add(f'<path d="M{n(x + w / 2)},{n(y + 4)} V{n(y + h)} M{n(x)},{n(y + h * 0.55)} '
            f'H{n(x + w)}" stroke="{INK}" stroke-width="4"/>')
    doc.add(f'<path d="M{n(x + 8)},{n(y + h * 0.48)} L{n(x + w * 0.32)},{n(y + 10 + w * 0.1)}" '
            f'stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    _rect(doc, x - 8, y + h - 2, w + 16, 12, STONE, 4)


def door(doc: Svg, x, w, top, colour, glass=GLOW) -> None:
    """An arched door standing on the floor."""
    base = FLOOR_Y
    d = (f"M{n(x)},{base} V{n(top + w / 2)} A{n(w / 2)},{n(w / 2)} 0 0 1 {n(x + w)},"
         f"{n(top + w / 2)} V{base} Z")
    doc.shaded(d, STONE[0], STONE[1], INK, LW, (0, 0))
    inner = 10
    d2 = (f"M{n(x + inner)},{base} V{n(top + w / 2)} A{n(w / 2 - inner)},{n(w / 2 - inner)} "
          f"0 0 1 {n(x + w - inner)},{n(top + w / 2)} V{base} Z")
    doc.shaded(d2, colour[0], colour[1], INK, LW, (8, 0))
    cx = x + w / 2
    doc.add(f'<path d="M{n(cx)},{n(top + inner + 6)} V{base}" stroke="{INK}" stroke-width="3" '
            f'opacity="0.6"/>')
    # A round window of light and two knobs.
    doc.shaded(circle_d(cx, top + w / 2, w * 0.18), glass, mix(glass, GLOW_DEEP, 0.4), INK, LW,
               (3, 3))
    for kx in (cx - 12, cx + 12):
        doc.shaded(circle_d(kx, base - (base - top) * 0.42, 5), GOLD, GOLD_SHADE, INK, 2, (1, 1))
    # The step in front of it.
    _rect(doc, x - 14, base - 10, w + 28, 12, STONE, 4, off=(0, 3))


def awning(doc: Svg, x, y, w, h, colours, stripes=7) -> None:
    """A striped shop awning with a scalloped edge."""
    sw = w / stripes
    d = f"M{n(x)},{n(y)} H{n(x + w)} L{n(x + w + 14)},{n(y + h)} "
    for i in range(stripes, 0, -1):
        x1 = x - 14 + (i - 1) * (w + 28) / stripes
        d += f"A{n((w + 28) / stripes / 2)},{n(14)} 0 0 1 {n(x1)},{n(y + h)} "
    d += "Z"
    doc.shaded(d, colours[0][0], colours[0][1], INK, LW, (0, 6))
    clip = doc.clip(d)
    parts = []
    for i in range(1, stripes, 2):
        x0, x1 = x + i * sw, x + (i + 1) * sw
        spread0, spread1 = (x0 - x - w / 2) * 28 / w, (x1 - x - w / 2) * 28 / w
        parts.append(polygon_d([(x0, y), (x1, y), (x1 + spread1, y + h + 20),
                                (x0 + spread0, y + h + 20)]))
    doc.add(f'<path d="{" ".join(parts)}" fill="{colours[1][0]}" clip-path="{clip}"/>')
    doc.add(f'<path d="M{n(x)},{n(y)} H{n(x + w)}" stroke="{INK}" stroke-width="{LW * 2}" '
            f'stroke-linecap="round"/>')


def tree(doc: Svg, x, base, size, seed, colour=LEAF) -> None:
    """A round cartoon tree: a trunk and a cloud of leaves with a few fruit."""
    rng = random.Random(seed)
    h = size * 1.5
    s = size
    doc.shaded(f"M{n(x - s * 0.1)},{base} C{n(x - s * 0.06)},{n(base - h * 0.4)} "
               f"{n(x - s * 0.12)},{n(base - h * 0.6)} {n(x - s * 0.05)},{n(base - h * 0.75)} "
               f"L{n(x + s * 0.07)},{n(base - h * 0.75)} C{n(x + s * 0.1)},{n(base - h * 0.5)} "
               f"{n(x + s * 0.08)},{n(base - h * 0.3)} {n(x + s * 0.13)},{base} Z",
               BARK[0], BARK[1], INK, LW, (5, 0))
    cy = base - h * 0.78
    blobs = [(x, cy - size * 0.3, size * 0.52)]
    for i in range(7):
        a = math.radians(i * 360 / 7 + rng.uniform(-15, 15))
        blobs.append((x + math.cos(a) * size * 0.45, cy - size * 0.28 + math.sin(a) * size * 0.32,
                      size * rng.uniform(0.28, 0.36)))
    doc.blob(blobs, colour[0], colour[1], INK, LW, (10, 12))
    for i in range(4):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0.1, 0.5) * size
        fx, fy = x + math.cos(a) * r, cy - size * 0.3 + math.sin(a) * r * 0.6
        doc.facet_star(fx, fy, size * 0.08, count=4, line_w=2,
                       colours=FACETS[i:] + FACETS[:i])
    doc.add(f'<ellipse cx="{n(x - size * 0.18)}" cy="{n(cy - size * 0.55)}" rx="{n(size * 0.2)}" '
            f'ry="{n(size * 0.09)}" fill="{WHITE}" opacity="0.25" '
            f'transform="rotate(-25 {n(x - size * 0.18)} {n(cy - size * 0.55)})"/>')


def lamp(doc: Svg, x, base, height, lit_glow=True) -> float:
    """A street lamp with a faceted lantern; returns the y of its hook."""
    top = base - height
    doc.shaded(f"M{n(x - 16)},{base} L{n(x - 9)},{n(base - 30)} L{n(x - 5)},{n(top + 30)} "
               f"L{n(x + 5)},{n(top + 30)} L{n(x + 9)},{n(base - 30)} L{n(x + 16)},{base} Z",
               IRON[0], IRON[1], INK, LW, (3, 0))
    _rect(doc, x - 22, base - 14, 44, 14, IRON, 4, off=(0, 3))
    if lit_glow:
        soft = doc.blur(14)
        doc.add(f'<circle cx="{n(x)}" cy="{n(top + 4)}" r="46" fill="{GOLD_LIGHT}" opacity="0.55" '
                f'filter="{soft}"/>')
    lantern = [(x - 20, top - 14), (x, top - 34), (x + 20, top - 14), (x + 14, top + 26),
               (x - 14, top + 26)]
    doc.shaded(polygon_d(lantern), GOLD_LIGHT, GOLD, INK, LW, (4, 4),
               extra=' stroke-linejoin="round"')
    doc.add(f'<path d="M{n(x)},{n(top - 34)} V{n(top + 26)} M{n(x - 20)},{n(top - 14)} '
            f'L{n(x + 20)},{n(top - 14)}" stroke="{GOLD_SHADE}" stroke-width="2.5"/>')
    doc.shaded(polygon_d([(x - 24, top - 14), (x, top - 46), (x + 24, top - 14)]), IRON[0],
               IRON[1], INK, LW, (0, 3), extra=' stroke-linejoin="round"')
    doc.shaded(circle_d(x, top - 50, 6), IRON[0], IRON[1], INK, 2.5, (1, 1))
    return top - 10


def bunting(doc: Svg, p0, p1, sag, seed, size=22) -> None:
    """A garland of little pennants in the facet colours."""
    rng = random.Random(seed)
    (x0, y0), (x1, y1) = p0, p1
    cxm, cym = (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2
    doc.add(f'<path d="M{n(x0)},{n(y0)} Q{n(cxm)},{n(cym)} {n(x1)},{n(y1)}" fill="none" '
            f'stroke="{INK}" stroke-width="3"/>')
    length = math.hypot(x1 - x0, y1 - y0)
    count = max(3, int(length / (size * 1.7)))
    for i in range(1, count):
        t = i / count
        bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cxm + t * t * x1
        by = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cym + t * t * y1
        c = FACETS[(i + rng.randrange(2)) % 6]
        flag = [(bx - size * 0.55, by), (bx + size * 0.55, by), (bx, by + size * 1.1)]
        doc.add(f'<polygon points="{pts(flag)}" fill="{c}" stroke="{INK}" stroke-width="2.5" '
                f'stroke-linejoin="round"/>')
        doc.add(f'<polygon points="{pts([flag[0], (bx, by), flag[2]])}" fill="{WHITE}" '
                f'opacity="0.25"/>')


def bench(doc: Svg, x, base, w=150) -> None:
    """A park bench seen from the front: legs, seat, a backrest on two uprights."""
    wood = (mix(FACETS[1], PANEL_FILL, 0.35), mix(FACETS[1], INK, 0.3))
    for lx in (x + 14, x + w - 26):
        _rect(doc, lx, base - 44, 12, 44, IRON, 3, off=(0, 0))
        _rect(doc, lx, base - 104, 12, 56, IRON, 3, off=(0, 0))
    _rect(doc, x + 4, base - 100, w - 8, 16, wood, 6)
    _rect(doc, x + 4, base - 78, w - 8, 14, wood, 6)
    _rect(doc, x - 6, base - 54, w + 12, 16, wood, 6)


def planter(doc: Svg, x, base, w, seed, flowers=True) -> None:
    """A box of flowers standing on a ledge or the floor."""
    rng = random.Random(seed)
    blobs = []
    for i in range(int(w / 26) + 1):
        blobs.append((x + 12 + i * (w - 24) / max(1, int(w / 26)), base - 34 - rng.uniform(0, 10),
                      rng.uniform(16, 22)))
    doc.blob(blobs, LEAF[0], LEAF[1], INK, LW, (4, 5))
    if flowers:
        for bx, by, r in blobs[::1]:
            c = rng.choice((FACETS[0], FACETS[2], WHITE, FACETS[5], ACCENT))
            fx, fy = bx + rng.uniform(-8, 8), by - r * 0.5
            doc.add(f'<g>' + "".join(
                f'<circle cx="{n(fx + 6 * math.cos(a))}" cy="{n(fy + 6 * math.sin(a))}" r="5" '
                f'fill="{c}" stroke="{INK}" stroke-width="1.5"/>'
                for a in (0, 1.26, 2.51, 3.77, 5.03)) +
                f'<circle cx="{n(fx)}" cy="{n(fy)}" r="3.5" fill="{GOLD}"/></g>')
    _rect(doc, x, base - 30, w, 30, (mix(FACETS[1], INK, 0.25), mix(FACETS[1], INK, 0.45)), 6)
    doc.add(f'<path d="M{n(x + 10)},{n(base - 20)} H{n(x + w - 10)}" stroke="{GOLD}" '
            f'stroke-width="3" opacity="0.7"/>')


def balustrade(doc: Svg, x0, x1, base, height=40, colour=STONE) -> None:
    """A low stone railing: a rail on little round posts."""
    step = 34
    k = int((x1 - x0) / step)
    for i in range(k + 1):
        px = x0 + i * (x1 - x0) / k
        doc.shaded(f"M{n(px - 6)},{base} C{n(px - 12)},{n(base - height * 0.4)} "
                   f"{n(px - 4)},{n(base - height * 0.7)} {n(px - 5)},{n(base - height + 8)} "
                   f"H{n(px + 5)} C{n(px + 4)},{n(base - height * 0.7)} {n(px + 12)},"
                   f"{n(base - height * 0.4)} {n(px + 6)},{base} Z", colour[0], colour[1], INK,
                   2.5, (2, 0))
    _rect(doc, x0 - 10, base - height, x1 - x0 + 20, 12, colour, 5, 2.5, (0, 3))


def slab(doc: Svg, x0, x1, top, colour, trim=TRIM, label: str | None = None) -> None:
    """A walking surface: a lit top, a face with a trim of facets, an ink edge."""
    doc.shaded(rounded_rect_d(x0, top, x1 - x0, SLAB, 8), colour[0], colour[1], INK, LW,
               (0, 8))
    doc.add(f'<path d="{rounded_rect_d(x0 + 4, top + 2, x1 - x0 - 8, 8, 4)}" fill="{WHITE}" '
            f'opacity="0.45"/>')
    # Gold rivets and diamond inlays along the face.
    step = 64
    for i in range(int((x1 - x0) / step)):
        cx = x0 + step / 2 + i * step
        if label and abs(cx - (x0 + x1) / 2) < 190:
            continue
        c = FACETS[i % 6]
        gem = [(cx, top + 16), (cx + 9, top + 26), (cx, top + 36), (cx - 9, top + 26)]
        doc.add(f'<polygon points="{pts(gem)}" fill="{c}" stroke="{INK}" stroke-width="2"/>')
    doc.add(f'<path d="M{n(x0 + 6)},{n(top + SLAB + 1)} H{n(x1 - 6)}" stroke="{trim[0]}" '
            f'stroke-width="6"/>')
    if label:
        doc.label((x0 + x1) / 2, top + 35, label, 30, fill=GOLD_LIGHT, outline_w=4.5)


def column(doc: Svg, x, top, base, w=44, colour=TERRACE_STONE) -> None:
    _rect(doc, x - w / 2 - 8, top, w + 16, 16, colour, 4, off=(0, 3))
    doc.shaded(rounded_rect_d(x - w / 2, top + 14, w, base - top - 30, 6), colour[0], colour[1],
               INK, LW, (8, 0))
    for fx in (x - w / 4, x + w / 4 - 2):
        doc.add(f'<path d="M{n(fx)},{n(top + 26)} V{n(base - 28)}" stroke="{colour[1]}" '
                f'stroke-width="4" stroke-linecap="round"/>')
    _rect(doc, x - w / 2 - 10, base - 18, w + 20, 18, colour, 4, off=(0, 3))


# -------------------------------------------------------------- background

def _cloud(doc: Svg, x, y, w, colour, alpha, seed) -> None:
    rng = random.Random(seed)
    parts = []
    k = 5
    for i in range(k):
        cx = x - w / 2 + w * (i + 0.5) / k
        r = w / k * rng.uniform(0.7, 1.05) * (1.3 if 0 < i < k - 1 else 0.9)
        parts.append(circle_d(cx, y - r * 0.45, r))
    parts.append(rounded_rect_d(x - w / 2, y - w / k * 0.6, w, w / k * 0.6 + 8, 20))
    doc.add(f'<path d="{" ".join(parts)}" fill="{colour}" opacity="{n(alpha)}"/>')


def _tower(doc: Svg, x, base, w, h, colour, window_colour, seed, alpha=1.0) -> None:
    """A distant crystal tower: a faceted prism with a pointed crown."""
    rng = random.Random(seed)
    light, dark = lighter(colour, 0.12), darker(colour, 0.1)
    top = base - h
    crown = top - w * rng.uniform(0.7, 1.3)
    left = [(x - w / 2, base), (x - w / 2, top), (x, crown), (x, base)]
    right = [(x, base), (x, crown), (x + w / 2, top), (x + w / 2, base)]
    g = f'<g opacity="{n(alpha)}">'
    g += f'<polygon points="{pts(left)}" fill="{light}"/>'
    g += f'<polygon points="{pts(right)}" fill="{dark}"/>'
    # Bands of facets up the tower.
    for k in range(1, int(h / 90) + 1):
        y = base - k * 90
        g += (f'<polygon points="{pts([(x - w / 2, y), (x, y - 22), (x + w / 2, y), (x, y + 8)])}" '
              f'fill="{WHITE}" opacity="0.07"/>')
    # Lit windows.
    if window_colour:
        for k in range(int(h / 46)):
            for side in (-1, 1):
                if rng.random() < 0.45:
                    wy = top + 30 + k * 46
                    wx = x + side * w * 0.22
                    g += (f'<rect x="{n(wx - 4)}" y="{n(wy)}" width="8" height="14" rx="3" '
                          f'fill="{window_colour}" opacity="0.75"/>')
    g += "</g>"
    doc.add(g)


def background() -> Svg:
    doc = Svg(BG_W, H)
    sky = doc.linear_gradient([(0, darker(SKY_TOP, 0.1)), (0.45, SKY_TOP),
                               (0.8, mix(SKY_BOTTOM, ACCENT, 0.3)),
                               (1, mix(SKY_BOTTOM, FACETS[1], 0.35))])
    doc.add(f'<rect width="{BG_W}" height="{H}" fill="{sky}"/>')
    rng = random.Random("hub-sky")
    # Stars in the upper sky.
    for _ in range(160):
        x, y = rng.uniform(0, BG_W), rng.uniform(0, 520)
        r = rng.uniform(1.2, 3.2)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{WHITE}" '
                f'opacity="{n(rng.uniform(0.3, 0.8) * (1 - y / 700))}"/>')
    for _ in range(16):
        x, y = rng.uniform(0, BG_W), rng.uniform(20, 380)
        r = rng.uniform(7, 14)
        doc.add(f'<polygon points="{pts(star_points(x, y, r, r * 0.28, 4))}" fill="{WHITE}" '
                f'opacity="0.6"/>')
    # A low kaleidoscope sun, soft, far to the right of the start.
    sx, sy, sr = 2700, 600, 230
    halo = doc.radial_gradient([(0, GOLD_LIGHT, 0.55), (0.5, mix(GOLD_LIGHT, ACCENT, 0.4), 0.25),
                                (1, ACCENT, 0)])
    doc.add(f'<circle cx="{sx}" cy="{sy}" r="{sr * 2.6}" fill="{halo}"/>')
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians((i + 1) * 22.5)
        c = mix(GOLD_LIGHT, FACETS[i % 6], 0.28)
        wedge = [(sx, sy), (sx + sr * math.cos(a0), sy + sr * math.sin(a0)),
                 (sx + sr * math.cos(a1), sy + sr * math.sin(a1))]
        doc.add(f'<polygon points="{pts(wedge)}" fill="{c}" opacity="0.85"/>')
    doc.add(f'<circle cx="{sx}" cy="{sy}" r="{sr * 0.45}" fill="{GOLD_LIGHT}" opacity="0.7"/>')
    # Clouds at three depths.
    for i in range(22):
        x = rng.uniform(-100, BG_W + 100)
        y = rng.uniform(160, 620)
        w = rng.uniform(240, 520)
        c = mix(SKY_BOTTOM, WHITE, rng.uniform(0.25, 0.5))
        _cloud(doc, x, y, w, c, rng.uniform(0.25, 0.5), f"c{i}")
    # Distant towers: a pale far row, then a nearer, richer one.
    for layer, (count, base, hmin, hmax, mixk, alpha, lit) in enumerate(
            ((26, 930, 180, 420, 0.72, 0.9, None), (20, 960, 240, 560, 0.5, 1.0, GOLD_LIGHT))):
        xs = sorted(rng.uniform(-80, BG_W + 80) for _ in range(count))
        for i, x in enumerate(xs):
            c = mix(FACETS[rng.randrange(6)], SKY_BOTTOM if layer else SKY_TOP, mixk)
            c = mix(c, DEEP[1], 0.25 if layer else 0.1)
            _tower(doc, x, base, rng.uniform(70, 130), rng.uniform(hmin, hmax), c, lit,
                   f"t{layer}{i}", alpha)
    # Floating balloons with facet patterns.
    for i, (bx, by, r) in enumerate(((620, 300, 44), (1900, 190, 34), (3350, 330, 40),
                                     (4200, 220, 30))):
        c = FACETS[(i * 2 + 1) % 6]
        g = '<g opacity="0.8">'
        g += f'<path d="{ellipse_d(bx, by, r, r * 1.15)}" fill="{mix(c, SKY_TOP, 0.25)}"/>'
        g += (f'<path d="M{n(bx)},{n(by - r * 1.15)} Q{n(bx + r * 0.55)},{n(by)} {n(bx)},'
              f'{n(by + r * 1.15)} Q{n(bx - r * 0.55)},{n(by)} {n(bx)},{n(by - r * 1.15)} Z" '
              f'fill="{mix(GOLD_LIGHT, c, 0.3)}" opacity="0.8"/>')
        g += (f'<path d="M{n(bx - r * 0.4)},{n(by + r * 1.05)} '
              f'L{n(bx - r * 0.25)},{n(by + r * 1.6)} '
              f'M{n(bx + r * 0.4)},{n(by + r * 1.05)} L{n(bx + r * 0.25)},{n(by + r * 1.6)}" '
              f'stroke="{mix(INK, SKY_TOP, 0.4)}" stroke-width="2"/>')
        g += (f'<rect x="{n(bx - r * 0.3)}" y="{n(by + r * 1.6)}" width="{n(r * 0.6)}" '
              f'height="{n(r * 0.4)}" rx="4" fill="{mix(FACETS[1], INK, 0.4)}"/>')
        doc.add(g + "</g>")
    # Hills that the towers stand on.
    for colour, base, amp, seed in ((mix(SKY_BOTTOM, DEEP[1], 0.35), 900, 50, 1),
                                    (mix(SKY_BOTTOM, DEEP[1], 0.55), 950, 40, 2)):
        r2 = random.Random(seed)
        d = f"M0,{H} L0,{base} "
        x = 0
        while x < BG_W:
            x1 = x + r2.uniform(300, 600)
            y1 = base + r2.uniform(-amp, amp)
            d += f"Q{n((x + x1) / 2)},{n(y1 - amp)} {n(x1)},{n(y1)} "
            x = x1
        d += f"L{BG_W + 600},{H} Z"
        doc.add(f'<path d="{d}" fill="{colour}"/>')
    return doc


# ------------------------------------------------------------ middleground

def _floor(doc: Svg) -> None:
    top = FLOOR_Y
    doc.add(f'<rect x="0" y="{top}" width="{WORLD_W}" height="{H - top}" fill="{PAVING[0]}"/>')
    # Paving stones in staggered rows, a rosette inlay every so often.
    rng = random.Random("paving")
    parts = []
    y = top + 22
    row = 0
    while y < H:
        h = 26 + row * 4
        x = -rng.uniform(0, 60)
        while x < WORLD_W:
            w = rng.uniform(70, 120)
            parts.append(rounded_rect_d(x + 3, y + 3, w - 6, h - 6, 6))
            x += w
        y += h
        row += 1
    doc.add(f'<path d="{" ".join(parts)}" fill="{mix(PAVING[0], WHITE, 0.15)}" '
            f'stroke="{PAVING[1]}" stroke-width="2.5"/>')
    for cx in (480, 1920, 3360):
        doc.add(f'<ellipse cx="{cx}" cy="{top + 46}" rx="150" ry="22" fill="{PAVING[1]}" '
                f'opacity="0.5"/>')
        pts_ = []
        for i in range(12):
            a = math.radians(i * 30)
            cy = top + 46
            pts_.append(polygon_d([(cx, cy), (cx + 140 * math.cos(a), cy + 20 * math.sin(a)),
                                   (cx + 140 * math.cos(a + 0.26), cy + 20 * math.sin(a + 0.26))]))
        doc.add(f'<path d="{" ".join(pts_)}" fill="{GOLD_LIGHT}" opacity="0.5"/>')
    # The curb the players walk on.
    doc.add(f'<rect x="-10" y="{top}" width="{WORLD_W + 20}" height="18" fill="{STONE[0]}" '
            f'stroke="{INK}" stroke-width="{LW * 2}"/>')
    doc.add(f'<rect x="0" y="{top + 2}" width="{WORLD_W}" height="14" fill="{STONE[0]}"/>')
    doc.add(f'<rect x="0" y="{top + 11}" width="{WORLD_W}" height="6" fill="{STONE[1]}"/>')
    doc.add(f'<rect x="0" y="{top + 2}" width="{WORLD_W}" height="4" fill="{WHITE}" '
            f'opacity="0.5"/>')


def _left_house(doc: Svg) -> None:
    x0, x1, roof = LEFT_ROOF
    # The facade.
    face = rounded_rect_d(x0, roof + SLAB - 10, x1 - 16 - x0, FLOOR_Y - roof - SLAB + 20, 0)
    doc.shaded(face, PINK_HOUSE[0], PINK_HOUSE[1], INK, LW, (14, 0))
    # Corner stones.
    for i in range(8):
        y = roof + SLAB + 10 + i * 56
        _rect(doc, x1 - 16 - 34 - (i % 2) * 10, y, 34 + (i % 2) * 10, 44, STONE, 5, 2.5, (0, 3))
    # Upper windows and the café on the ground floor.
    for wx in (320, 470, 620):
        window(doc, wx - 40, 560, 80, 100, lit=True, arch=True)
        planter(doc, wx - 46, 686, 92, f"lw{wx}")
    awning(doc, 300, 750, 380, 56, (PLAYER[2], (WHITE, WHITE)))
    _rect(doc, 318, 812, 344, 160, (mix(GOLD_LIGHT, WHITE, 0.3), GOLD_LIGHT), 8)
    for k in range(3):
        doc.add(f'<path d="M{n(318 + 344 * (k + 1) / 4)},812 V972" stroke="{INK}" '
                f'stroke-width="4"/>')
    # Cups and cakes in the window.
    for i, cx in enumerate((360, 450, 540, 620)):
        doc.shaded(rounded_rect_d(cx - 18, 918, 36, 30, 8), FACETS[i], darker(FACETS[i], 0.2),
                   INK, 2.5, (2, 3))
        doc.add(f'<path d="M{cx + 18},{926} a10,10 0 0 1 0,16" fill="none" stroke="{INK}" '
                f'stroke-width="4"/>')
    doc.label(490, 890, "Café des Reflets", 30, fill=WHITE, outline_w=4.5)
    _rect(doc, 300, 970, 380, 30, STONE, 4)
    # The exit door under the quit sign.
    door(doc, 96, 110, 780, (mix(PLAYER[2][0], INK, 0.2), mix(PLAYER[2][1], INK, 0.35)))
    # The roof slab.
    slab(doc, x0, x1, roof, PINK_HOUSE, TRIM)
    # On the roof: the credits sign's posts, a railing and a great kaleidoscope.
    balustrade(doc, 300, x1 - 40, roof, 36)
    for px in (80, 220):
        _rect(doc, px - 7, 236, 14, roof - 236, IRON, 4, off=(3, 0))
    bunting(doc, (80, 250), (220, 250), 16, "credits-bunting", 16)
    # The giant kaleidoscope on its tripod, pointed at the sky.
    kx, ky = 530, 380
    for lx in (470, 530, 600):
        doc.add(f'<path d="M{kx},{ky} L{lx},{roof}" stroke="{INK}" stroke-width="{LW * 2 + 8}" '
                f'stroke-linecap="round"/>')
        doc.add(f'<path d="M{kx},{ky} L{lx},{roof}" stroke="{IRON[0]}" stroke-width="8" '
                f'stroke-linecap="round"/>')
    ang = -28
    group = f' transform="rotate({ang} {kx} {ky})"'
    doc.shaded(rounded_rect_d(kx - 120, ky - 34, 250, 68, 30), FACETS[5], darker(FACETS[5], 0.25),
               INK, LW, (0, 8), extra=group)
    for i, bx in enumerate((kx - 70, kx - 10, kx + 50)):
        doc.add(f'<rect x="{bx}" y="{ky - 34}" width="20" height="68" fill="{FACETS[i * 2]}" '
                f'stroke="{INK}" stroke-width="2.5"{group}/>')
    doc.shaded(ellipse_d(kx + 134, ky, 22, 44), GOLD, GOLD_SHADE, INK, LW, (2, 3), extra=group)
    doc.add(f'<g{group}>')
    doc.facet_star(kx + 134, ky, 20, count=6, line_w=2, inner=0.45)
    doc.add("</g>")
    doc.shaded(ellipse_d(kx - 122, ky, 14, 30), IRON[0], IRON[1], INK, LW, (2, 2), extra=group)
    planter(doc, 640, roof, 90, "roof-l", flowers=True)


def _right_house(doc: Svg) -> None:
    x0, x1, roof = RIGHT_ROOF
    face = rounded_rect_d(x0 + 16, roof + SLAB - 10, x1 - x0, FLOOR_Y - roof - SLAB + 20, 0)
    doc.shaded(face, BLUE_HOUSE[0], BLUE_HOUSE[1], INK, LW, (14, 0))
    for i in range(8):
        y = roof + SLAB + 10 + i * 56
        _rect(doc, x0 + 16, y, 34 + (i % 2) * 10, 44, STONE, 5, 2.5, (0, 3))
    # Windows upstairs, then a toy shop window full of kaleidoscope stars.
    window(doc, 3150, 550, 70, 62, lit=True)
    window(doc, 3260, 550, 70, 62, lit=False)
    _rect(doc, 3120, 700, 230, 230, (mix(GOLD_LIGHT, WHITE, 0.3), GOLD_LIGHT), 12)
    doc.add(f'<path d="M3235,700 V930 M3120,815 H3350" stroke="{INK}" stroke-width="4"/>')
    rng = random.Random("toys")
    for i, (tx, ty) in enumerate(((3175, 760), (3292, 756), (3176, 874), (3294, 878))):
        doc.facet_star(tx, ty, 30, count=rng.choice((5, 6)), line_w=2.5,
                       colours=FACETS[i:] + FACETS[:i])
    _rect(doc, 3108, 928, 254, 18, STONE, 4)
    awning(doc, 3110, 648, 250, 44, (PLAYER[1], (WHITE, WHITE)), 5)
    doc.label(3235, 976, "Jouets", 30, outline_w=4.5)
    # Two doors under the add-players and options signs.
    door(doc, 3452, 108, 800, (mix(PLAYER[3][0], INK, 0.15), mix(PLAYER[3][1], INK, 0.3)))
    door(doc, 3698, 104, 800, (mix(GLOW_DEEP, INK, 0.25), mix(GLOW_DEEP, INK, 0.4)))
    # The roof slab, a railing, and on the roof the shop's stall and the gallery's easel.
    slab(doc, x0, x1, roof, BLUE_HOUSE, TRIM)
    balustrade(doc, x0 + 30, 3360, roof, 36)
    for px in (3436, 3576, 3680, 3820):
        _rect(doc, px - 7, 236, 14, roof - 236, IRON, 4, off=(3, 0))
    bunting(doc, (3436, 250), (3576, 250), 16, "shop-bunting", 16)
    bunting(doc, (3680, 250), (3820, 250), 16, "gallery-bunting", 16)
    # Shop stall: a little counter with goods, behind the players.
    _rect(doc, 3430, 396, 150, 86, (mix(FACETS[1], PANEL_FILL, 0.4), mix(FACETS[1], INK, 0.3)), 8)
    awning(doc, 3420, 340, 170, 40, (PLAYER[2], (WHITE, WHITE)), 5)
    for i, gx in enumerate((3458, 3505, 3552)):
        doc.shaded(circle_d(gx, 384, 14), GOLD, GOLD_SHADE, INK, 2.5, (2, 2))
        doc.add(f'<polygon points="{pts(star_points(gx, 384, 8, 3, 4))}" fill="{GOLD_LIGHT}"/>')
    # Gallery easel with a little framed picture.
    ex = 3750
    for lx in (ex - 40, ex + 40):
        doc.add(f'<path d="M{ex},{300} L{lx},{roof}" stroke="{INK}" stroke-width="14" '
                f'stroke-linecap="round"/>')
        doc.add(f'<path d="M{ex},{300} L{lx},{roof}" stroke="{BARK[0]}" stroke-width="8" '
                f'stroke-linecap="round"/>')
    _rect(doc, ex - 56, 320, 112, 90, (GOLD, GOLD_SHADE), 6)
    _rect(doc, ex - 44, 332, 88, 66, (mix(FACETS[4], WHITE, 0.4), FACETS[4]), 3)
    doc.add(f'<path d="M{ex - 44},{392} L{ex - 14},{356} L{ex + 8},{380} L{ex + 22},{366} '
            f'L{ex + 44},{392} Z" fill="{LEAF[0]}" stroke="{INK}" stroke-width="2"/>')
    doc.shaded(circle_d(ex + 22, 348, 8), GOLD_LIGHT, GOLD, INK, 2, (1, 1))


def _terrace(doc: Svg) -> None:
    x0, x1, top = TERRACE
    under = top + SLAB
    # The arcade under the terrace: a shaded back wall with warm lights.
    doc.add(f'<rect x="{x0 + 20}" y="{under - 4}" width="{x1 - x0 - 40}" '
            f'height="{FLOOR_Y - under + 4}" fill="{ARCADE[0]}" stroke="{INK}" '
            f'stroke-width="{LW * 2}"/>')
    doc.add(f'<rect x="{x0 + 20}" y="{under - 4}" width="{x1 - x0 - 40}" height="40" '
            f'fill="{ARCADE[1]}" opacity="0.6"/>')
    cols = [1050, 1400, 1620, 2260, 2540, 2800]
    # Arches between the columns.
    for a, b in zip(cols, cols[1:]):
        w = b - a
        d = (f"M{a},{FLOOR_Y} V{under + 60} Q{a},{under + 10} {(a + b) / 2},{under + 10} "
             f"Q{b},{under + 10} {b},{under + 60} V{FLOOR_Y} Z")
        doc.add(f'<path d="{d}" fill="{mix(ARCADE[0], GOLD_LIGHT, 0.12)}"/>')
    # Shop windows in the arcade.
    window(doc, 1160, 830, 120, 110, lit=True)
    window(doc, 2340, 830, 120, 110, lit=True)
    window(doc, 2640, 830, 90, 110, lit=False)
    bench(doc, 1462, FLOOR_Y, 120)
    # The trophy case to the right of the achievements sign, where the
    # portal catches the player.
    cx = 1970
    _rect(doc, cx - 70, 940, 140, 58, (mix(FACETS[5], PANEL_FILL, 0.4), FACETS[5]), 8)
    doc.shaded(f"M{cx - 36},{872} H{cx + 36} C{cx + 36},{912} {cx + 14},{918} {cx + 8},{922} "
               f"V{936} H{cx + 24} V{944} H{cx - 24} V{936} H{cx - 8} V{922} "
               f"C{cx - 14},{918} {cx - 36},{912} {cx - 36},{872} Z", GOLD, GOLD_SHADE, INK, LW,
               (5, 5))
    for sgn in (-1, 1):
        handle = (f"M{cx + sgn * 36},882 q{sgn * 22},2 {sgn * 14},22 q{sgn * -4},8 "
                  f"{sgn * -20},10")
        for colour, width in ((INK, 9), (GOLD, 4)):
            doc.add(f'<path d="{handle}" fill="none" stroke="{colour}" stroke-width="{width}" '
                    f'stroke-linecap="round"/>')
    doc.facet_star(cx, 894, 12, count=5, line_w=2)
    doc.gloss(cx - 20, 884, 6, 12, angle=10, opacity=0.5)
    for sx, sy in ((cx - 58, 880), (cx + 56, 868)):
        doc.add(f'<polygon points="{pts(star_points(sx, sy, 12, 3.5, 4))}" fill="{GOLD_LIGHT}"/>')
    # Lanterns hanging in the arcade.
    for lx in (1225, 1510, 2400, 2670):
        doc.add(f'<path d="M{lx},{under} V{under + 40}" stroke="{INK}" stroke-width="3"/>')
        soft = doc.blur(10)
        doc.add(f'<circle cx="{lx}" cy="{under + 58}" r="30" fill="{GOLD_LIGHT}" opacity="0.5" '
                f'filter="{soft}"/>')
        doc.shaded(ellipse_d(lx, under + 58, 16, 20), FACETS[0], darker(FACETS[0], 0.2), INK,
                   LW, (3, 3))
        doc.add(f'<path d="M{lx - 14},{under + 50} H{lx + 14} M{lx - 14},{under + 66} H{lx + 14}" '
                f'stroke="{GOLD_LIGHT}" stroke-width="3"/>')
    # The chains the achievements sign hangs from.
    sx, sy = PORTALS["achievements"]
    for cxn in (sx - 66, sx + 66):
        doc.add(f'<path d="M{cxn},{under} V{sy - 60}" stroke="{INK}" stroke-width="6" '
                f'stroke-dasharray="8 5"/>')
    for c in cols:
        column(doc, c, under, FLOOR_Y)
    # The terrace's back railing and trees behind it.
    for tx, size, seed in ((1180, 130, "t1"), (2000, 110, "t2"), (2660, 140, "t3")):
        tree(doc, tx, top, size, seed)
    balustrade(doc, x0 + 20, x1 - 20, top, 40, TERRACE_STONE)
    slab(doc, x0, x1, top, TERRACE_STONE, TRIM, "Place Kaleidra")
    # Lamps on the terrace, garlands between them.
    hooks = []
    for lx in (1080, 1900, 2780):
        hooks.append((lx, lamp(doc, lx, top, 170)))
    bunting(doc, (hooks[0][0] + 22, hooks[0][1] + 16), (1420, 470), 30, "terrace-b1")
    bunting(doc, (2400, 470), (hooks[2][0] - 22, hooks[2][1] + 16), 30, "terrace-b2")


def _street(doc: Svg) -> None:
    """Between the houses and the terrace: trees, lamps, benches, flowers."""
    tree(doc, 900, FLOOR_Y, 170, "s1")
    planter(doc, 780, FLOOR_Y, 110, "p1")
    lamp(doc, 1000, FLOOR_Y, 250)
    tree(doc, 2960, FLOOR_Y, 180, "s2", LEAF_DARK)
    lamp(doc, 2880, FLOOR_Y, 250)
    planter(doc, 2990, FLOOR_Y, 80, "p2")
    # A small secret: a crystal between the two big signs, where a punch finds it.
    sx, sy = SECRET
    soft = doc.blur(6)
    doc.add(f'<circle cx="{sx}" cy="{sy}" r="18" fill="{GLOW}" opacity="0.5" filter="{soft}"/>')
    doc.facet_star(sx, sy, 13, count=4, inner=0.4, line_w=2,
                   colours=[GLOW_DEEP, FACETS[5], GLOW_DEEP, FACETS[4]])


def middleground() -> Svg:
    doc = Svg(WORLD_W, H)
    _terrace(doc)
    _left_house(doc)
    _right_house(doc)
    _street(doc)
    _floor(doc)
    return doc


# -------------------------------------------------------------- foreground

def _bush(doc: Svg, x, w, seed, height=40) -> None:
    rng = random.Random(seed)
    base = H + 20
    blobs = []
    k = max(2, int(w / 40))
    for i in range(k):
        bx = x + w * (i + 0.5) / k
        r = rng.uniform(24, 34)
        blobs.append((bx, base - height + r * 0.3 + rng.uniform(-4, 6), r))
    blobs.append((x + w / 2, base, w * 0.35))
    colour = LEAF if rng.random() < 0.6 else LEAF_DARK
    doc.blob(blobs, colour[0], colour[1], INK, LW, (6, 6))
    for bx, by, r in blobs[:-1]:
        if rng.random() < 0.6:
            c = rng.choice((FACETS[0], FACETS[2], WHITE, ACCENT, FACETS[5]))
            fx, fy = bx + rng.uniform(-10, 10), by - r * 0.55
            doc.add("".join(f'<circle cx="{n(fx + 5 * math.cos(a))}" '
                            f'cy="{n(fy + 5 * math.sin(a))}" r="4.5" fill="{c}" '
                            f'stroke="{INK}" stroke-width="1.5"/>'
                            for a in (0, 1.26, 2.51, 3.77, 5.03)))
            doc.add(f'<circle cx="{n(fx)}" cy="{n(fy)}" r="3" fill="{GOLD}"/>')


def _railing(doc: Svg, x0, x1) -> None:
    """A short iron railing along the bottom edge, low enough to leave the
    floor line clear."""
    top = 1046
    k = int((x1 - x0) / 26)
    bars = " ".join(f"M{n(x0 + i * (x1 - x0) / k)},{top} V{H + 4}" for i in range(k + 1))
    doc.add(f'<path d="{bars}" stroke="{INK}" stroke-width="10"/>')
    doc.add(f'<path d="{bars}" stroke="{IRON[0]}" stroke-width="4"/>')
    doc.shaded(rounded_rect_d(x0 - 8, top - 6, x1 - x0 + 16, 12, 6), IRON[0], IRON[1], INK, LW,
               (0, 3))
    for i in range(0, k + 1, 3):
        px = x0 + i * (x1 - x0) / k
        doc.shaded(circle_d(px, top - 10, 6), GOLD, GOLD_SHADE, INK, 2.5, (1, 1))


def _ivy(doc: Svg, x0, x1, y, seed) -> None:
    rng = random.Random(seed)
    x = x0
    while x < x1:
        length = rng.uniform(30, 90)
        doc.add(f'<path d="M{n(x)},{y} q{n(rng.uniform(-10, 10))},{n(length / 2)} '
                f'{n(rng.uniform(-6, 6))},{n(length)}" fill="none" stroke="{INK}" '
                f'stroke-width="6" stroke-linecap="round"/>')
        doc.add(f'<path d="M{n(x)},{y} q{n(rng.uniform(-10, 10))},{n(length / 2)} '
                f'{n(rng.uniform(-6, 6))},{n(length)}" fill="none" stroke="{LEAF_DARK[0]}" '
                f'stroke-width="2.5" stroke-linecap="round"/>')
        for k in range(int(length / 16)):
            ly = y + 8 + k * 16
            lx = x + rng.uniform(-6, 6)
            side = 1 if k % 2 else -1
            doc.add(f'<path d="{ellipse_d(lx + side * 6, ly, 7, 5)}" fill="{LEAF[0]}" '
                    f'stroke="{INK}" stroke-width="2"/>')
        x += rng.uniform(24, 70)


def foreground() -> Svg:
    doc = Svg(WORLD_W, H)
    # Ivy from the slabs' faces, over the facades and the arcade.
    _ivy(doc, 20, 280, LEFT_ROOF[2] + SLAB, "ivy-l")
    _ivy(doc, 3400, 3450, RIGHT_ROOF[2] + SLAB, "ivy-r")
    _ivy(doc, 3600, 3660, RIGHT_ROOF[2] + SLAB, "ivy-r2")
    _ivy(doc, TERRACE[0] + 10, TERRACE[0] + 140, TERRACE[2] + SLAB, "ivy-t1")
    _ivy(doc, 2040, 2200, TERRACE[2] + SLAB, "ivy-t2")
    _ivy(doc, TERRACE[1] - 150, TERRACE[1] - 10, TERRACE[2] + SLAB, "ivy-t3")
    # Low bushes and railings along the bottom edge.
    rng = random.Random("front")
    x = -40
    i = 0
    while x < WORLD_W + 40:
        w = rng.uniform(120, 260)
        if i % 4 == 2:
            _railing(doc, x + 10, x + w - 10)
        else:
            _bush(doc, x, w, f"b{i}", rng.uniform(34, 52))
        x += w + rng.uniform(60, 200)
        i += 1
    return doc


def outputs():
    return [
        background().output(f"{BG_FOLDER}/hub_fond.jpg"),
        middleground().output(f"{BG_FOLDER}/hub_milieu.png"),
        foreground().output(f"{BG_FOLDER}/hub_devant.png"),
    ]
