"""Temps: the land of time. Sand dunes at dusk, a great clock sunk in the sand,
turning gears, a floating pocket watch, hourglasses and a ticking clock."""

import math
import random

from .common import (ACCENT, DEEP, DUST_LINE, DUST_SHADE, FACETS, GLOW, GOLD, GOLD_LIGHT,
                     GOLD_SHADE, INK, PANEL_FILL, WHITE, Svg, circle_d, darker,
                     mix, n, rounded_rect_d)
from .map_common import (BLOCK, H, W, block_outputs, gear_d, glow_circle, path, ridge_d,
                         ring_d, sky, smooth_d, soft_line, stars)

THEME = "temps"
LINE = 3.0

DUSK_TOP = mix(DEEP[3], DEEP[1], 0.35)
DUSK_MID = mix(FACETS[5], ACCENT, 0.45)
DUSK_LOW = mix(GOLD, FACETS[1], 0.35)
SAND = mix(DUST_SHADE, GOLD, 0.4)
SAND_SHADE = mix(SAND, FACETS[1], 0.35)
BRASS = GOLD_SHADE
BRASS_LIGHT = GOLD
BRASS_DARK = mix(GOLD_SHADE, INK, 0.35)
COPPER = mix(FACETS[1], DUST_LINE, 0.35)
STONE = mix(DUST_SHADE, COPPER, 0.5)
STONE_SHADE = mix(STONE, INK, 0.25)


# ------------------------------------------------------------ background


def _clock_face(doc: Svg, cx: float, cy: float, r: float, fill: str, line: str,
                hour: float, minute: float, lw: float = 3.0) -> None:
    doc.shaded(circle_d(cx, cy, r), fill, darker(fill, 0.1), line, lw, (r * 0.06, r * 0.06))
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r * 0.86)}" fill="none" stroke="{line}" '
            f'stroke-width="{n(lw * 0.8)}"/>')
    for k in range(12):
        a = math.radians(k * 30)
        r0, r1 = r * (0.66 if k % 3 == 0 else 0.72), r * 0.8
        doc.add(f'<line x1="{n(cx + r0 * math.sin(a))}" y1="{n(cy - r0 * math.cos(a))}" '
                f'x2="{n(cx + r1 * math.sin(a))}" y2="{n(cy - r1 * math.cos(a))}" '
                f'stroke="{line}" stroke-width="{n(lw * (1.6 if k % 3 == 0 else 1))}" '
                f'stroke-linecap="round"/>')
    for angle, length, width in ((hour, 0.42, 2.4), (minute, 0.62, 1.6)):
        a = math.radians(angle)
        doc.add(f'<line x1="{n(cx)}" y1="{n(cy)}" x2="{n(cx + r * length * math.sin(a))}" '
                f'y2="{n(cy - r * length * math.cos(a))}" stroke="{line}" '
                f'stroke-width="{n(lw * width)}" stroke-linecap="round"/>')
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(lw * 2.4)}" fill="{line}"/>')


def background() -> Svg:
    doc = Svg(W, H)
    rng = random.Random("temps-fond")
    sky(doc, [(0, DUSK_TOP), (0.45, mix(DUSK_TOP, DUSK_MID, 0.7)), (0.75, DUSK_MID),
              (1, DUSK_LOW)])
    stars(doc, rng, 110, GOLD_LIGHT, 420, 1.0, 2.4, 0.7)
    # Big faint gears turning in the sky (still here: the movers turn).
    for cx, cy, r, teeth in ((1560, 300, 230, 16), (1270, 520, 130, 10), (380, 420, 170, 12)):
        tone = mix(DUSK_MID, DUSK_TOP, 0.35)
        doc.add(f'<path d="{gear_d(cx, cy, r, r * 0.84, teeth, r * 0.3)}" fill="{tone}" '
                f'opacity="0.45"/>')
        doc.add(f'<circle cx="{cx}" cy="{cy}" r="{n(r * 0.6)}" fill="none" stroke="{tone}" '
                f'stroke-width="{n(r * 0.08)}" opacity="0.5"/>')
    # The setting sun and far dunes.
    glow_circle(doc, 960, 760, 520, GOLD_LIGHT, 0.45)
    doc.add(f'<circle cx="960" cy="760" r="150" fill="{mix(GOLD_LIGHT, WHITE, 0.3)}" '
            f'opacity="0.85"/>')
    doc.add(f'<path d="{ridge_d(rng, 780, 30, 320)}" fill="{mix(SAND_SHADE, DUSK_MID, 0.45)}"/>')
    # The great clock sunk in the sand, leaning.
    face = mix(PANEL_FILL, DUSK_LOW, 0.3)
    doc.add('<g transform="rotate(-12 470 760)" opacity="0.8">')
    doc.shaded(circle_d(470, 760, 200), mix(BRASS, DUSK_MID, 0.35), mix(BRASS_DARK, DUSK_MID, 0.3),
               soft_line(BRASS, 0.3), 3, (10, 10))
    _clock_face(doc, 470, 760, 168, face, soft_line(face, 0.45), 310, 60, 4)
    doc.add("</g>")
    doc.add(f'<path d="{ridge_d(rng, 880, 26, 260)}" fill="{mix(SAND, DUSK_MID, 0.3)}"/>')
    # A leaning hourglass on the far right.
    doc.add('<g transform="rotate(14 1640 800)" opacity="0.8">')
    glass = mix(GLOW, DUSK_MID, 0.35)
    frame = mix(COPPER, DUSK_MID, 0.3)
    doc.add(f'<path d="M1580,700 Q1640,800 1580,900 H1700 Q1640,800 1700,700 Z" fill="{glass}" '
            f'opacity="0.6"/>')
    doc.add(f'<path d="M1600,860 Q1640,826 1680,860 L1690,900 H1590 Z" fill="{SAND}"/>')
    for y in (690, 900):
        doc.add(f'<rect x="1560" y="{y - 8}" width="160" height="18" rx="8" fill="{frame}"/>')
    doc.add('</g>')
    doc.add(f'<path d="{ridge_d(rng, 990, 20, 220)}" fill="{mix(SAND, DUSK_LOW, 0.35)}"/>')
    # Sand blowing in thin streaks.
    for _ in range(16):
        x, y = rng.uniform(0, W), rng.uniform(760, 1060)
        doc.add(f'<path d="M{n(x)},{n(y)} q60,-8 140,0" fill="none" stroke="{GOLD_LIGHT}" '
                f'stroke-width="2.5" stroke-linecap="round" opacity="0.3"/>')
    return doc


# ---------------------------------------------------------------- decor


def gear(size: int, teeth: int, colour: str, shade: str) -> Svg:
    doc = Svg(size, size)
    c = size / 2
    r = c - 6
    doc.shaded(gear_d(c, c, r, r * 0.8, teeth, r * 0.2), colour, shade, INK, LINE,
               (r * 0.06, r * 0.06))
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r * 0.58)}" fill="none" stroke="{shade}" '
            f'stroke-width="{n(r * 0.07)}"/>')
    for k in range(5):
        a = math.radians(k * 72 + 18)
        doc.add(f'<circle cx="{n(c + r * 0.42 * math.cos(a))}" cy="{n(c + r * 0.42 * math.sin(a))}" '
                f'r="{n(r * 0.08)}" fill="{shade}"/>')
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r * 0.2)}" fill="none" stroke="{INK}" '
            f'stroke-width="{LINE}"/>')
    return doc


def watch() -> Svg:
    doc = Svg(200, 250)
    doc.shaded(ring_d(100, 30, 20, 11), BRASS_LIGHT, BRASS, INK, LINE, (2, 2))
    doc.shaded(rounded_rect_d(86, 44, 28, 22, 6), BRASS_LIGHT, BRASS, INK, LINE, (2, 2))
    doc.shaded(circle_d(100, 150, 86), BRASS_LIGHT, BRASS, INK, LINE, (8, 8))
    _clock_face(doc, 100, 150, 70, PANEL_FILL, INK, 300, 130, 3)
    doc.gloss(66, 116, 14, 7, -40, 0.6)
    # A little chain dangling.
    for k in range(5):
        doc.add(f'<ellipse cx="{n(122 + k * 11)}" cy="{n(22 - k * 3 + (k % 2) * 2)}" rx="6" '
                f'ry="4" fill="none" stroke="{INK}" stroke-width="5"/>')
        doc.add(f'<ellipse cx="{n(122 + k * 11)}" cy="{n(22 - k * 3 + (k % 2) * 2)}" rx="6" '
                f'ry="4" fill="none" stroke="{BRASS_LIGHT}" stroke-width="2"/>')
    return doc


def hourglass(i: int, frames: int = 5) -> Svg:
    """The sand runs from the top bulb to the bottom one over the frames."""
    doc = Svg(150, 240)
    t = i / (frames - 1)
    wood, wood_shade = COPPER, darker(COPPER, 0.3)
    glass = mix(GLOW, WHITE, 0.35)
    # Glass, then sand inside it, then the frame.
    bulbs = "M35,36 Q35,96 70,118 L80,118 Q115,96 115,36 Z M35,204 Q35,144 70,122 L80,122 Q115,144 115,204 Z"
    doc.shaded(bulbs, glass, mix(glass, GLOW, 0.6), INK, LINE, (0, 0), extra=' opacity="0.85"')
    clip = doc.clip(bulbs)
    top_level = 50 + 60 * t
    bottom_level = 204 - 60 * (0.2 + 0.8 * t)
    sand = (f'<rect x="0" y="{n(top_level)}" width="150" height="{n(120 - top_level)}" '
            f'fill="{SAND}"/>'
            f'<path d="M30,205 L30,{n(bottom_level + 14)} Q75,{n(bottom_level - 14)} 120,'
            f'{n(bottom_level + 14)} L120,205 Z" fill="{SAND}"/>'
            f'<rect x="73" y="112" width="4" height="{n(bottom_level - 112)}" fill="{SAND}"/>')
    doc.add(f'<g clip-path="{clip}">{sand}</g>')
    for k in range(3):
        y = 126 + ((k * 22 + i * 9) % 60)
        if y < bottom_level:
            doc.add(f'<circle cx="{75 + (k - 1) * 1.5}" cy="{y}" r="2.5" fill="{SAND_SHADE}"/>')
    doc.gloss(48, 60, 6, 16, 10, 0.6)
    for y in (14, 204):
        doc.shaded(rounded_rect_d(18, y, 114, 22, 9), wood, wood_shade, INK, LINE, (0, 4))
    for x in (24, 118):
        doc.shaded(rounded_rect_d(x, 30, 8, 178, 4), wood, wood_shade, INK, LINE, (2, 0))
    return doc


def clock(i: int) -> Svg:
    """A wall clock whose minute hand goes round once over the eight frames."""
    doc = Svg(240, 280)
    doc.shaded("M40,70 Q40,20 120,14 Q200,20 200,70 L210,250 Q120,270 30,250 Z", COPPER,
               darker(COPPER, 0.3), INK, LINE, (10, 8))
    _clock_face(doc, 120, 118, 74, PANEL_FILL, INK, 10 * 30 + i * 3.75, i * 45, 3)
    # Pendulum window below, swinging with the frames.
    doc.add(f'<path d="{rounded_rect_d(78, 200, 84, 52, 14)}" fill="{mix(DEEP[3], COPPER, 0.3)}"/>')
    swing = 22 * math.cos(i * math.pi / 2)
    doc.add(f'<line x1="120" y1="196" x2="{n(120 + swing)}" y2="236" stroke="{BRASS_DARK}" '
            f'stroke-width="3"/>')
    doc.shaded(circle_d(120 + swing, 238, 10), BRASS_LIGHT, BRASS, INK, 2.5, (2, 2))
    return doc


def dune(mirror: bool) -> Svg:
    doc = Svg(420, 220)
    if mirror:
        doc.add('<g transform="translate(420,0) scale(-1,1)">')
    d = smooth_d([(-10, 60), (80, 40), (200, 90), (320, 160), (440, 236)])
    doc.shaded(f"{d} L440,240 L-10,240 Z", SAND, SAND_SHADE, INK, LINE, (14, 0))
    doc.add(f'<path d="M40,100 q60,-14 120,6 M90,150 q70,-10 140,14" fill="none" '
            f'stroke="{SAND_SHADE}" stroke-width="4" stroke-linecap="round"/>')
    # A sunk clock hand and a cog poking out of the sand.
    doc.shaded("M120,70 L166,8 L178,16 L138,78 Z", BRASS_DARK, INK, INK, 2.5, (0, 0))
    doc.shaded(gear_d(70, 70, 34, 27, 8, 8), BRASS_LIGHT, BRASS, INK, LINE, (3, 3))
    if mirror:
        doc.add("</g>")
    return doc


# ---------------------------------------------------------------- blocks


def slab(doc: Svg, count: int, rng: random.Random) -> None:
    width = BLOCK * count
    for k in range(count):
        x = BLOCK * k
        r = 14 if k in (0, count - 1) else 6
        doc.shaded(rounded_rect_d(x + 2, 12, 60, 49, r), STONE, STONE_SHADE, INK, LINE, (4, 6))
        pick = rng.random()
        if pick < 0.35:
            doc.add(f'<path d="{gear_d(x + 32, 38, 13, 10, 8, 4)}" fill="none" '
                    f'stroke="{STONE_SHADE}" stroke-width="2.5"/>')
        elif pick < 0.6:
            # A tiny engraved clock numeral.
            doc.add(f'<path d="M{x + 22},28 v18 M{x + 30},28 l14,18 M{x + 44},28 l-14,18" '
                    f'fill="none" stroke="{STONE_SHADE}" stroke-width="3" stroke-linecap="round" '
                    f'stroke-linejoin="round"/>')
        doc.add(f'<path d="M{x + 8},54 H{x + 56}" stroke="{STONE_SHADE}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.6"/>')
    # The brass rail on top, with its rivets; a dusting of sand here and there.
    rail = rounded_rect_d(3, 3, width - 6, 14, 6)
    doc.shaded(rail, BRASS_LIGHT, BRASS, INK, LINE, (0, 4))
    doc.add(f'<path d="M10,7 H{width - 10}" stroke="{GOLD_LIGHT}" stroke-width="2.5" '
            f'stroke-linecap="round" opacity="0.9"/>')
    for k in range(count):
        for rx in (16, 48):
            doc.add(f'<circle cx="{BLOCK * k + rx}" cy="12" r="2.6" fill="{BRASS_DARK}"/>')


# --------------------------------------------------------------- outputs


def outputs():
    out = [background().output(path(THEME, "fond.png")),
           gear(300, 14, BRASS_LIGHT, BRASS).output(path(THEME, "decor/engrenage1.png")),
           gear(190, 10, COPPER, darker(COPPER, 0.3)).output(path(THEME, "decor/engrenage2.png")),
           gear(130, 8, BRASS_LIGHT, BRASS).output(path(THEME, "decor/engrenage3.png")),
           watch().output(path(THEME, "decor/montre.png")),
           dune(False).output(path(THEME, "decor/dune_g.png")),
           dune(True).output(path(THEME, "decor/dune_d.png"))]
    out += [hourglass(i).output(path(THEME, f"decor/sablier{i + 1}.png")) for i in range(5)]
    out += [clock(i).output(path(THEME, f"decor/horloge{i + 1}.png")) for i in range(8)]
    out += block_outputs(THEME, slab)
    return out
