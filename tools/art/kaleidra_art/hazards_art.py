"""The hazards of the survival mini-games: the falling spikes (XtremDodgeRush,
picpic and the story levels that drop them), the dark corners of FadeRush,
and the traps, bombs, warning sign, explosion and landing rings of FightRush.

How the game draws them:
- DodgeRush/pics/1..4.png at scale 0.5, origin (w / 2, 3h / 4) on the spike's
  point; the hit box is ((w - 170) / 2, (h - 240) / 2) around it, so the
  220 x 340 picture gives a 25 x 50 box over the lower body and the tip.
  The four frames turn the crystal (20 frames a second).
- Fade Rush/Coin_ecran_faderush.png: the top-left corner of the vignette;
  the game mirrors it into the four corners.
- FightRush/bomb/0..7.png centred on the bomb, which stops with its centre on
  the surface it lands on: the ball sits in the upper half, resting on the
  centre line. The fuse sparkles over the eight frames.
- FightRush/Trap/base.png (open) and 1..4.png (closing) centred 21 px above
  the block top: the plate's bottom lies on the block.
- FightRush/Signe_haut.png hangs from the top edge of the screen (origin at
  the middle of its top edge) over a bomb still above the screen.
- FightRush/Explosion/1..6.png centred 50 px above the bomb; the fourth is
  the one that kills, within 120 px.
- FightRush/Feedback/1..3.png at scale 1.5 on the landing point, 10 px below
  the top of the surface: the outer ring first, the inner ones as the bomb
  nears.
"""

import math
import random

from .common import (ACCENT, ACCENT_SHADE, DEEP, DUST, DUST_LINE, DUST_SHADE, FACETS, GLOW,
                     GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER, WHITE, Svg, circle_d,
                     darker, ellipse_d, ink_width, lighter, mix, n, polygon_d, pts,
                     rounded_rect_d, star_points)

MINI = "Images/InGame/MiniGames"

# ------------------------------------------------------------- the spikes

SPIKE_W, SPIKE_H = 220, 340
SPIKE_CX = SPIKE_W / 2
SPIKE_TOP = 64
SPIKE_TIP = 312
SPIKE_R = 62
SPIKE_LW = ink_width(0.5)


def spike_frame(k: int) -> Svg:
    """A faceted crystal icicle, point down, a quarter of a facet turned per frame."""
    doc = Svg(SPIKE_W, SPIKE_H)
    phase = k * 15.0                       # a hexagon repeats every 60 degrees
    tilt = 0.32                            # how much of the top we see
    angles = [math.radians(phase + 60 * i) for i in range(6)]
    top = [(SPIKE_CX + SPIKE_R * math.sin(a), SPIKE_TOP - SPIKE_R * tilt * math.cos(a))
           for a in angles]
    tip = (SPIKE_CX, SPIKE_TIP)
    left = (SPIKE_CX - SPIKE_R, SPIKE_TOP)
    right = (SPIKE_CX + SPIKE_R, SPIKE_TOP)
    # The outline, under everything: the top hexagon and the cone to the tip.
    outline = polygon_d(top) + " " + polygon_d([left, right, tip])
    doc.add(f'<path d="{outline}" fill="{INK}" stroke="{INK}" stroke-width="{n(2 * SPIKE_LW)}" '
            f'stroke-linejoin="round"/>')
    # The side faces that look at us, lit from the upper left.
    for i in range(6):
        a0, a1 = angles[i], angles[(i + 1) % 6]
        normal = (a0 + a1) / 2 if i < 5 else a0 + math.radians(30)
        if math.cos(normal) <= 0.02:
            continue
        x0 = SPIKE_CX + SPIKE_R * math.sin(a0)
        x1 = SPIKE_CX + SPIKE_R * math.sin(a1)
        colour = FACETS[(i + 4) % 6]
        light = -math.sin(normal)          # facing left is facing the light
        shade = lighter(colour, 0.25 * light) if light > 0 else darker(colour, -0.3 * light)
        face = [(x0, SPIKE_TOP), (x1, SPIKE_TOP), tip]
        doc.add(f'<polygon points="{pts(face)}" fill="{shade}" stroke="{darker(colour, 0.35)}" '
                f'stroke-width="2" stroke-linejoin="round"/>')
    # The top face, pale as ice.
    doc.add(f'<polygon points="{pts(top)}" fill="{lighter(GLOW, 0.4)}" stroke="{INK}" '
            f'stroke-width="{n(SPIKE_LW * 0.7)}" stroke-linejoin="round"/>')
    # A shine down the lit side and a glint near the point.
    doc.add(f'<path d="M{n(SPIKE_CX - SPIKE_R * 0.62)},{n(SPIKE_TOP + 14)} '
            f'L{n(SPIKE_CX - 10)},{n(SPIKE_TIP - 50)}" stroke="{WHITE}" stroke-width="9" '
            f'stroke-linecap="round" opacity="0.55"/>')
    star = star_points(SPIKE_CX - 6, SPIKE_TIP - 40, 13, 4, 4, -90 + phase)
    doc.add(f'<polygon points="{pts(star)}" fill="{WHITE}" opacity="0.9"/>')
    return doc


# ------------------------------------------------------- FadeRush corners

CORNER_W, CORNER_H = 620, 400


def fade_corner() -> Svg:
    """The top-left corner of the dark frame round the scrolling map."""
    doc = Svg(CORNER_W, CORNER_H)
    dark = DEEP[1]
    g = doc.radial_gradient([(0, dark, 0.92), (0.45, dark, 0.55), (0.8, dark, 0.15),
                             (1, dark, 0)], cx=0, cy=0, r=1)
    doc.add(f'<rect width="{CORNER_W}" height="{CORNER_H}" fill="{g}"/>')
    # Kaleidoscope shards in the very corner, faint.
    rng = random.Random("fade-corner")
    for i in range(7):
        a0 = math.radians(i * 90 / 7)
        a1 = math.radians((i + 1) * 90 / 7)
        r = rng.uniform(150, 230)
        shard = [(0, 0), (r * math.cos(a0) * 1.5, r * math.sin(a0)),
                 (r * math.cos(a1) * 1.5, r * math.sin(a1))]
        doc.add(f'<polygon points="{pts(shard)}" fill="{FACETS[i % 6]}" '
                f'opacity="{n(rng.uniform(0.1, 0.18))}"/>')
    return doc


# ------------------------------------------------------------ FightRush

FIGHT = f"{MINI}/FightRush"
BOMB_W, BOMB_H = 120, 180
BOMB_CX, BOMB_CY, BOMB_R = 60, 60, 30
BOMB_BODY = mix(PANEL_BORDER, DEEP[1], 0.45)
BOMB_SHADE = DEEP[1]


def bomb_frame(k: int) -> Svg:
    doc = Svg(BOMB_W, BOMB_H)
    wobble = 6 * math.sin(k * math.pi / 4)
    doc.add(f'<g transform="rotate({n(wobble)} {n(BOMB_CX)} {n(BOMB_CY + BOMB_R)})">')
    # The fuse, then the collar and the ball over its root.
    fuse = f"M{BOMB_CX + 2},{BOMB_CY - BOMB_R - 6} Q{BOMB_CX + 10},{BOMB_CY - BOMB_R - 24} " \
           f"{BOMB_CX + 24},{BOMB_CY - BOMB_R - 20}"
    doc.add(f'<path d="{fuse}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>')
    doc.add(f'<path d="{fuse}" fill="none" stroke="{DUST_SHADE}" stroke-width="4" '
            f'stroke-linecap="round"/>')
    doc.shaded(circle_d(BOMB_CX, BOMB_CY, BOMB_R), BOMB_BODY, BOMB_SHADE, INK, 3, (4, 4))
    doc.shaded(rounded_rect_d(BOMB_CX - 11, BOMB_CY - BOMB_R - 9, 22, 13, 4), DUST_LINE,
               darker(DUST_LINE, 0.3), INK, 3, (2, 2))
    doc.facet_star(BOMB_CX + 3, BOMB_CY + 4, 13, count=6, line_w=2)
    doc.gloss(BOMB_CX - 13, BOMB_CY - 13, 8, 4.5, opacity=0.6)
    doc.add("</g>")
    # The spark at the fuse's end: it flickers and turns.
    sx, sy = BOMB_CX + 25, BOMB_CY - BOMB_R - 20
    size = 10 + 3 * math.sin(k * 1.7)
    glow = doc.blur(3)
    doc.add(f'<circle cx="{n(sx)}" cy="{n(sy)}" r="{n(size)}" fill="{GOLD}" opacity="0.7" '
            f'filter="{glow}"/>')
    doc.add(f'<polygon points="{pts(star_points(sx, sy, size, size * 0.35, 5, k * 29))}" '
            f'fill="{GOLD_LIGHT}"/>')
    doc.add(f'<circle cx="{n(sx)}" cy="{n(sy)}" r="2.5" fill="{WHITE}"/>')
    return doc


TRAP_W, TRAP_H = 84, 52
TRAP_PIVOT = (42, 40)
STEEL = mix(DUST_LINE, GLOW, 0.3)
STEEL_SHADE = darker(STEEL, 0.3)


def _jaw(doc: Svg, side: int, angle: float) -> None:
    """One jaw lying along the plate, `angle` degrees raised about the pivot."""
    px, py = TRAP_PIVOT
    length = 28
    d = side * length
    teeth = []
    for t in range(5):
        x = px + d * (t / 4.5 + 0.05)
        teeth.append((x, py - 2))
        teeth.append((x + side * length / 9, py - 12))
    body = [(px, py + 2), (px + d, py + 2)] + list(reversed(teeth))
    rot = -angle * side
    doc.add(f'<g transform="rotate({n(rot)} {n(px)} {n(py)})">')
    doc.add(f'<polygon points="{pts(body)}" fill="{lighter(STEEL, 0.35)}" stroke="{INK}" '
            f'stroke-width="2" stroke-linejoin="round"/>')
    doc.add("</g>")


def trap_frame(k: int) -> Svg:
    """0: open, jaws flat on the plate; 1..4: the jaws rising shut."""
    doc = Svg(TRAP_W, TRAP_H)
    doc.shaded(rounded_rect_d(10, 38, 64, 12, 5), STEEL, STEEL_SHADE, INK, 2, (2, 3))
    angle = 22.5 * k
    _jaw(doc, -1, angle)
    _jaw(doc, 1, angle)
    doc.shaded(circle_d(*TRAP_PIVOT, 5), ACCENT, ACCENT_SHADE, INK, 2, (1.5, 1.5))
    return doc


SIGN_W, SIGN_H = 100, 132


def warning_sign() -> Svg:
    """A badge hanging from the top edge, pointing down at the bomb's column."""
    doc = Svg(SIGN_W, SIGN_H)
    cx = SIGN_W / 2
    doc.add(f'<path d="M{n(cx)},0 V22" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
    tri = [(cx - 42, 24), (cx + 42, 24), (cx, 98)]
    doc.shaded(polygon_d(tri), ACCENT, ACCENT_SHADE, INK, 3.5, (0, 5))
    doc.label(cx, 70, "!", 46, fill=WHITE, outline=INK, outline_w=5)
    arrow = [(cx - 16, 104), (cx + 16, 104), (cx, 126)]
    doc.shaded(polygon_d(arrow), GOLD, GOLD_SHADE, INK, 3, (0, 3))
    return doc


BLAST_SIZE = 320
BLAST_C = BLAST_SIZE / 2


def explosion_frame(k: int) -> Svg:
    """0 flash, 1-2 the fireball swelling, 3 at full size (the deadly one),
    4-5 breaking into smoke and shards."""
    doc = Svg(BLAST_SIZE, BLAST_SIZE)
    radius = [34, 72, 104, 124, 118, 100][k]
    rng = random.Random(f"blast{k}")
    c = BLAST_C
    if k >= 3:
        # Shards flying out.
        for i in range(9):
            a = math.radians(i * 40 + rng.uniform(-10, 10))
            r = radius * (0.95 + 0.12 * (k - 3))
            x, y = c + r * math.cos(a), c + r * math.sin(a)
            s = 12 - 2 * (k - 3)
            shard = [(x + s * math.cos(a), y + s * math.sin(a)),
                     (x + s * 0.6 * math.cos(a + 2.2), y + s * 0.6 * math.sin(a + 2.2)),
                     (x + s * 0.6 * math.cos(a - 2.2), y + s * 0.6 * math.sin(a - 2.2))]
            doc.add(f'<polygon points="{pts(shard)}" fill="{FACETS[i % 6]}" stroke="{INK}" '
                    f'stroke-width="2" stroke-linejoin="round"/>')
    if k <= 3:
        lobes = [(c + radius * 0.62 * math.cos(math.radians(a + 15 * k)),
                  c + radius * 0.62 * math.sin(math.radians(a + 15 * k)), radius * 0.42)
                 for a in range(0, 360, 45)]
        lobes.append((c, c, radius * 0.7))
        doc.blob(lobes, ACCENT, ACCENT_SHADE, INK, 3, (5, 6))
        inner = [(x + (c - x) * 0.35, y + (c - y) * 0.35, r * 0.7) for x, y, r in lobes]
        doc.blob(inner, GOLD, GOLD_SHADE, None, 0, (3, 4))
        doc.add(f'<circle cx="{n(c - radius * 0.1)}" cy="{n(c - radius * 0.1)}" '
                f'r="{n(radius * 0.32)}" fill="{GOLD_LIGHT}"/>')
        if k == 0:
            doc.add(f'<polygon points="{pts(star_points(c, c, radius * 1.5, radius * 0.4, 8))}" '
                    f'fill="{WHITE}" opacity="0.85"/>')
    else:
        # Smoke puffs thinning out.
        opacity = 0.9 if k == 4 else 0.55
        for i in range(7):
            a = math.radians(i * 360 / 7 + 20 * k)
            r = radius * 0.55
            doc.blob([(c + r * math.cos(a), c + r * math.sin(a), radius * 0.3)], DUST, DUST_SHADE,
                     DUST_LINE, 3, (4, 5), extra=f' opacity="{n(opacity)}"')
        if k == 4:
            doc.blob([(c, c, radius * 0.4)], GOLD, GOLD_SHADE, INK, 3, (3, 4),
                     extra=' opacity="0.8"')
    return doc


RING_W, RING_H = 124, 44


def marker_ring(k: int) -> Svg:
    """The landing marker, shown at 1.5: k 0 outer ring, 1 middle, 2 the centre."""
    doc = Svg(RING_W, RING_H)
    cx, cy = RING_W / 2, RING_H / 2
    if k < 2:
        rx, ry = (54, 17) if k == 0 else (35, 11)
        d = ellipse_d(cx, cy, rx, ry)
        doc.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="7"/>')
        doc.add(f'<path d="{d}" fill="none" stroke="{ACCENT}" stroke-width="3.5"/>')
    else:
        doc.shaded(ellipse_d(cx, cy, 15, 5.5), ACCENT, ACCENT_SHADE, INK, 2, (0, 1.5))
    return doc


def outputs():
    out = []
    for k in range(4):
        out.append(spike_frame(k).output(f"{MINI}/DodgeRush/pics/{k + 1}.png"))
    out.append(fade_corner().output(f"{MINI}/Fade Rush/Coin_ecran_faderush.png"))
    for k in range(8):
        out.append(bomb_frame(k).output(f"{FIGHT}/bomb/{k}.png"))
    out.append(trap_frame(0).output(f"{FIGHT}/Trap/base.png"))
    for k in range(1, 5):
        out.append(trap_frame(k).output(f"{FIGHT}/Trap/{k}.png"))
    out.append(warning_sign().output(f"{FIGHT}/Signe_haut.png"))
    for k in range(6):
        out.append(explosion_frame(k).output(f"{FIGHT}/Explosion/{k + 1}.png"))
    for k in range(3):
        out.append(marker_ring(k).output(f"{FIGHT}/Feedback/{k + 1}.png"))
    return out
