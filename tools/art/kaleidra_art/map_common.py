"""Pieces shared by the map themes: folders, block sets, soft background shapes.

A theme's platform set is drawn as whole slabs (3, 5 and 15 blocks long) and
cut into 64x64 windows, one picture per block, so neighbouring blocks always
join. Each block still carries its own joints, so a broken block leaves
neighbours that look whole.
"""

from __future__ import annotations

import math
import random

from .common import INK, Svg, mix, n

W, H = 1920, 1080
BLOCK = 64
MAPS = "Images/InGame/maps"
SETS = (("small", 3), ("medium", 5), ("big", 15))


def path(theme: str, name: str) -> str:
    return f"{MAPS}/{theme}/{name}"


def block_outputs(theme: str, draw_slab) -> list:
    """draw_slab(doc, count, rng) draws a slab of `count` blocks from x 0.

    The rng is seeded by theme and size so every block of a slab sees the same
    drawing; block k is the window [64k, 64k + 64).
    """
    out = []
    for size, count in SETS:
        for k in range(count):
            doc = Svg(BLOCK, BLOCK)
            doc.add(f'<g transform="translate({-BLOCK * k},0)">')
            draw_slab(doc, count, random.Random(f"{theme}-{size}"))
            doc.add("</g>")
            out.append(doc.output(path(theme, f"blocs/{size}{k + 1}.png")))
    return out


# ------------------------------------------------------------ soft shapes


def smooth_d(points, closed: bool = False, tension: float = 1.0) -> str:
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    p = list(points)
    if closed:
        ext = [p[-1]] + p + [p[0], p[1]]
    else:
        ext = [p[0]] + p + [p[-1]]
    d = [f"M{n(p[0][0])},{n(p[0][1])}"]
    segs = len(p) if closed else len(p) - 1
    for i in range(segs):
        p0, p1, p2, p3 = ext[i], ext[i + 1], ext[i + 2], ext[i + 3]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(p2[0])},{n(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def ridge_d(rng: random.Random, y: float, amp: float, step: float, bottom: float = H,
            x0: float = -40, x1: float = W + 40) -> str:
    """A rolling hill line across the picture, closed down to `bottom`."""
    pts_ = []
    x = x0
    while x < x1 + step:
        pts_.append((x, y + rng.uniform(-amp, amp)))
        x += step * rng.uniform(0.7, 1.3)
    d = smooth_d(pts_)
    return d + f" L{n(pts_[-1][0])},{n(bottom)} L{n(pts_[0][0])},{n(bottom)} Z"


def sky(doc: Svg, stops) -> None:
    doc.add(f'<rect x="0" y="0" width="{W}" height="{H}" '
            f'fill="{doc.linear_gradient(stops)}"/>')


def stars(doc: Svg, rng: random.Random, count: int, colour: str, y_max: float,
          r_min: float = 1.2, r_max: float = 3.0, opacity: float = 0.8,
          avoid=None) -> None:
    parts = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, y_max) ** 1.0
        if avoid and avoid(x, y):
            continue
        r = rng.uniform(r_min, r_max)
        o = opacity * rng.uniform(0.4, 1.0)
        parts.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" opacity="{n(o)}"/>')
    doc.add(f'<g fill="{colour}">' + "".join(parts) + "</g>")


def twinkle(doc: Svg, x: float, y: float, r: float, colour: str, opacity: float = 1.0) -> None:
    """A four-pointed sparkle without outline."""
    d = (f"M{n(x)},{n(y - r)} Q{n(x + r * 0.16)},{n(y - r * 0.16)} {n(x + r)},{n(y)} "
         f"Q{n(x + r * 0.16)},{n(y + r * 0.16)} {n(x)},{n(y + r)} "
         f"Q{n(x - r * 0.16)},{n(y + r * 0.16)} {n(x - r)},{n(y)} "
         f"Q{n(x - r * 0.16)},{n(y - r * 0.16)} {n(x)},{n(y - r)} Z")
    doc.add(f'<path d="{d}" fill="{colour}" opacity="{n(opacity)}"/>')


def glow_circle(doc: Svg, cx: float, cy: float, r: float, colour: str,
                opacity: float = 0.5) -> None:
    g = doc.radial_gradient([(0, colour, opacity), (0.45, colour, opacity * 0.45),
                             (1, colour, 0)])
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{g}"/>')


def soft_line(fill: str, t: float = 0.45) -> str:
    """The outline of background shapes: a darker tint of their own colour, so
    far things stay softer than the ink-lined platforms and players."""
    return mix(fill, INK, t)


def gear_d(cx: float, cy: float, r_out: float, r_in: float, teeth: int,
           hole: float = 0.0, turn: float = 0.0) -> str:
    """A toothed wheel (trapezoid teeth), with an optional round hole."""
    p = []
    for i in range(teeth):
        a0 = math.radians(turn + i * 360 / teeth)
        step = math.radians(360 / teeth)
        for frac, r in ((0.0, r_in), (0.12, r_out), (0.42, r_out), (0.54, r_in)):
            a = a0 + step * frac
            p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in p) + " Z"
    if hole > 0:
        # Opposite winding so the hole stays open under the nonzero rule.
        d += (f" M{n(cx + hole)},{n(cy)} A{n(hole)},{n(hole)} 0 1 0 {n(cx - hole)},{n(cy)} "
              f"A{n(hole)},{n(hole)} 0 1 0 {n(cx + hole)},{n(cy)} Z")
    return d


def ring_d(cx: float, cy: float, r_out: float, r_in: float) -> str:
    return (f"M{n(cx - r_out)},{n(cy)} A{n(r_out)},{n(r_out)} 0 1 1 {n(cx + r_out)},{n(cy)} "
            f"A{n(r_out)},{n(r_out)} 0 1 1 {n(cx - r_out)},{n(cy)} Z "
            f"M{n(cx + r_in)},{n(cy)} A{n(r_in)},{n(r_in)} 0 1 0 {n(cx - r_in)},{n(cy)} "
            f"A{n(r_in)},{n(r_in)} 0 1 0 {n(cx + r_in)},{n(cy)} Z")
