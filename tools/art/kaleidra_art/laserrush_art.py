"""LaserRush, the laser lanes: the seven pictures of a firing beam and the
warning on a lane about to fire.

The game draws them with their origin at (0, 100) on the lane's centre line,
across the whole screen (1920 x 200). A player is put out while the beam shows
picture 6.png (the sixth, from 0.5 s to 0.6 s of the firing) if his hitbox's
top or bottom edge is within 75 px of the centre line: 6.png fills exactly that
150-px band; the others only charge up (1..5) or die away (7), thinner than
the band, so the blast is what players see when it counts. The warning marks
the same band.
"""

import random

from .common import (ACCENT, GLOW, GOLD, GOLD_SHADE, INK, PANEL_BORDER, WHITE, Svg, darker,
                     lighter, mix, n, polygon_d, rounded_rect_d)

DIR = "Images/InGame/MiniGames/LaserRush"
W, H = 1920, 200
MID = 100
BAND = 75                                     # the killing half-height
BEAM = ACCENT
METAL = mix(WHITE, PANEL_BORDER, 0.22)
METAL_SHADE = mix(WHITE, PANEL_BORDER, 0.45)
NOZZLE_W = 54


def emitters(doc: Svg, lens: str, glow: float) -> None:
    """The two wall emitters at the screen's edges, lens towards the lane."""
    for side in (0, 1):
        x = 0 if side == 0 else W - NOZZLE_W
        doc.shaded(rounded_rect_d(x - 12 if side == 0 else x, MID - 34, NOZZLE_W + 12, 68, 14),
                   METAL, METAL_SHADE, INK, 3, (4, 5))
        lx = NOZZLE_W - 6 if side == 0 else W - NOZZLE_W + 6
        if glow > 0:
            doc.add(f'<circle cx="{lx}" cy="{MID}" r="{n(16 + 10 * glow)}" fill="{lens}" '
                    f'opacity="{n(0.6 * glow)}" filter="{doc.blur(6)}"/>')
        doc.add(f'<circle cx="{lx}" cy="{MID}" r="13" fill="{darker(lens, 0.35)}" stroke="{INK}" '
                f'stroke-width="3"/>')
        doc.add(f'<circle cx="{lx}" cy="{MID}" r="7" fill="{lighter(lens, 0.4)}"/>')
        for dy in (-22, 22):
            doc.add(f'<circle cx="{x + NOZZLE_W / 2 - (6 if side == 0 else -6)}" cy="{MID + dy}" '
                    f'r="3" fill="{METAL_SHADE}"/>')


def beam_line(doc: Svg, half: float, core: float, opacity: float) -> None:
    """A horizontal beam of glow `half` px each side of the line, white core."""
    x0, x1 = NOZZLE_W - 6, W - NOZZLE_W + 6
    if half > 0:
        g = doc.linear_gradient([(0, BEAM, 0), (0.3, BEAM, 0.55 * opacity), (0.5, lighter(BEAM, 0.3), 0.9 * opacity),
                                 (0.7, BEAM, 0.55 * opacity), (1, BEAM, 0)])
        doc.add(f'<rect x="{x0}" y="{n(MID - half)}" width="{x1 - x0}" height="{n(2 * half)}" '
                f'fill="{g}"/>')
    if core > 0:
        doc.add(f'<rect x="{x0}" y="{n(MID - core / 2)}" width="{x1 - x0}" height="{n(core)}" '
                f'rx="{n(core / 2)}" fill="{WHITE}" opacity="{n(opacity)}"/>')


def blast(doc: Svg) -> None:
    """The killing picture: the whole band ablaze, its edges crackling."""
    x0, x1 = NOZZLE_W - 6, W - NOZZLE_W + 6
    g = doc.linear_gradient([(0, BEAM, 0.55), (0.2, lighter(BEAM, 0.2), 0.9),
                             (0.5, lighter(BEAM, 0.75), 1), (0.8, lighter(BEAM, 0.2), 0.9),
                             (1, BEAM, 0.55)])
    doc.add(f'<rect x="{x0}" y="{MID - BAND}" width="{x1 - x0}" height="{2 * BAND}" fill="{g}"/>')
    doc.add(f'<rect x="{x0}" y="{MID - 28}" width="{x1 - x0}" height="56" rx="28" fill="{WHITE}"/>')
    # Crackle along both edges of the band.
    rng = random.Random("laser-blast")
    for edge in (-1, 1):
        pts_ = []
        x = x0
        while x < x1:
            pts_.append((x, MID + edge * (BAND - rng.uniform(0, 10))))
            x += rng.uniform(30, 60)
        pts_.append((x1, MID + edge * BAND))
        d = "M" + " L".join(f"{n(px)},{n(py)}" for px, py in pts_)
        doc.add(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="4" '
                f'stroke-linejoin="round" opacity="0.9"/>')
    # Sparks thrown off the beam.
    for _ in range(26):
        x = rng.uniform(x0 + 40, x1 - 40)
        y = MID + rng.choice((-1, 1)) * rng.uniform(BAND - 14, BAND - 2)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(2.5, 5))}" fill="{GOLD}"/>')


def beam(k: int) -> Svg:
    doc = Svg(W, H)
    if k < 5:
        # Charging: a thin line that thickens and flickers, harmless so far.
        half = [6, 12, 20, 30, 42][k]
        core = [2, 4, 6, 10, 16][k]
        beam_line(doc, half, core, [0.6, 0.7, 0.8, 0.9, 1.0][k])
        rng = random.Random(f"laser-charge-{k}")
        for _ in range(6 + 3 * k):
            x = rng.uniform(80, W - 80)
            y = MID + rng.uniform(-half, half)
            doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(1.5, 3))}" '
                    f'fill="{WHITE}" opacity="0.8"/>')
    elif k == 5:
        blast(doc)
    else:
        # Dying away, thinner than the band.
        beam_line(doc, 34, 8, 0.55)
    emitters(doc, BEAM, [0.3, 0.45, 0.6, 0.8, 1.0, 1.0, 0.5][k])
    return doc


def warning_sign(doc: Svg, x: float) -> None:
    tri = [(x, MID - 30), (x + 34, MID + 28), (x - 34, MID + 28)]
    doc.shaded(polygon_d(tri), GOLD, GOLD_SHADE, INK, 4, (0, 4))
    doc.add(f'<path d="M{n(x)},{MID - 10} V{MID + 8}" stroke="{INK}" stroke-width="7" '
            f'stroke-linecap="round"/>')
    doc.add(f'<circle cx="{n(x)}" cy="{MID + 19}" r="4" fill="{INK}"/>')


def indicator() -> Svg:
    doc = Svg(W, H)
    x0, x1 = NOZZLE_W - 6, W - NOZZLE_W + 6
    # The band about to fire, tinted, with dashed edges.
    doc.add(f'<rect x="{x0}" y="{MID - BAND}" width="{x1 - x0}" height="{2 * BAND}" '
            f'fill="{BEAM}" opacity="0.16"/>')
    for y in (MID - BAND + 2, MID + BAND - 2):
        doc.add(f'<path d="M{x0},{y} H{x1}" stroke="{INK}" stroke-width="8" '
                f'stroke-dasharray="44 26" opacity="0.6"/>')
        doc.add(f'<path d="M{x0},{y} H{x1}" stroke="{BEAM}" stroke-width="4" '
                f'stroke-dasharray="44 26"/>')
    # The aiming line the beam will follow.
    doc.add(f'<path d="M{x0},{MID} H{x1}" stroke="{lighter(BEAM, 0.4)}" stroke-width="2" '
            f'stroke-dasharray="10 14" opacity="0.8"/>')
    for x in range(240, W - 100, 360):
        warning_sign(doc, x)
    emitters(doc, lighter(BEAM, 0.1), 0.6)
    return doc


def outputs():
    out = [beam(k).output(f"{DIR}/Laser2/{k + 1}.png") for k in range(7)]
    out.append(indicator().output(f"{DIR}/indicator.png"))
    return out
