"""The boss fight: Dralo, his levers and the chicken bombs.

The game draws them centred, at scale 1:
- HistoryMode/W3L5/Boss/<anim>/N.png at the boss's centre (300 x 300, the
  centre at (150, 150)): Idle 1..13 (a 1-s hover loop), idle_enerver 1..13
  (the same, angry), Levier_tirer 1..14 (1.5 s: he pulls the lever that
  stands 14 px right of and 38 px below his centre, its ground 82 px below
  it; the lever itself is hidden meanwhile, so the frames draw it) and
  Prise_degat 1..13 (0.5 s: a chicken bomb went off under him);
- HistoryMode/W3L5/Levier.png on the lever's point, its ground 44 px below;
  Levier_casser.png the same lever once blown up;
- Explosion_levier/1..5.png 70 px above the lever's point;
- GoldRush/Poulet_Bombe/1..20.png: the walking chicken bomb, its ground 41 px
  below its centre (the chicken's 0.9-s walk with a bomb on its back).
"""

import math

from .chaserush_art import CHICKEN, FEET, chicken
from .common import (ACCENT, ACCENT_SHADE, DEEP, DUST, DUST_LINE, DUST_SHADE, FACETS, GLOW,
                     GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, WHITE, Svg, circle_d, darker,
                     ellipse_d, lighter, limb, mix, n, polygon_d, pts, rounded_rect_d)

DIR = "Images/HistoryMode/W3L5"
BOMBS = "Images/InGame/MiniGames/GoldRush/Poulet_Bombe"

BOSS = 300
C = BOSS / 2
SKIN = FACETS[5]                       # violet
SKIN_SHADE = darker(SKIN, 0.28)
CAPE = ACCENT_SHADE
CAPE_SHADE = darker(ACCENT_SHADE, 0.3)
GLOVE = WHITE
GLOVE_SHADE = "#E6DCCF"
METAL = mix(DEEP[2], GLOW_DEEP, 0.35)
METAL_SHADE = darker(METAL, 0.3)
ANGRY = FACETS[0]

LEVER = (80, 100)                      # centre (40, 50), ground at 94
LEVER_GROUND = 50 + 44
# Where the lever stands in the pull frames, from the boss's centre.
PULL_LEVER = (C + 14, C + 38)
BLAST = 200


# ----------------------------------------------------------------- lever

def lever_base(doc: Svg, cx: float, ground: float, cracked: bool = False) -> None:
    """The lever's box: dark metal, a glowing slot and a facet emblem."""
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(ground - 1)}" rx="34" ry="5" fill="{INK}" '
            f'opacity="0.3"/>')
    doc.shaded(rounded_rect_d(cx - 30, ground - 28, 60, 28, 8), METAL, METAL_SHADE, INK, 3,
               (3, 4))
    doc.add(f'<path d="{rounded_rect_d(cx - 16, ground - 25, 32, 7, 3.5)}" '
            f'fill="{GLOW if not cracked else DEEP[1]}"/>')
    doc.facet_star(cx, ground - 10, 7, count=4, line_w=1.5)
    if cracked:
        doc.add(f'<path d="M{n(cx - 22)},{n(ground - 28)} l8,10 l-5,7 l9,9" fill="none" '
                f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
        doc.add(f'<path d="M{n(cx + 18)},{n(ground)} l-6,-9 l7,-6" fill="none" '
                f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')


def lever_handle(doc: Svg, px: float, py: float, angle: float, length: float = 46) -> tuple:
    """The stick from its pivot at `angle` degrees from upright; returns the knob."""
    a = math.radians(angle)
    kx, ky = px + length * math.sin(a), py - length * math.cos(a)
    limb(doc, [(px, py), (kx, ky)], 6, lighter(METAL, 0.3), INK, 3)
    doc.shaded(circle_d(kx, ky, 9), ACCENT, ACCENT_SHADE, INK, 3, (2, 3))
    doc.gloss(kx - 3, ky - 3, 3, 1.6)
    return kx, ky


def lever_at(doc: Svg, cx: float, ground: float, angle: float) -> tuple:
    knob = lever_handle(doc, cx, ground - 24, angle)
    lever_base(doc, cx, ground)
    return knob


def lever() -> Svg:
    doc = Svg(*LEVER)
    lever_at(doc, 40, LEVER_GROUND, -28)
    return doc


def broken_lever() -> Svg:
    doc = Svg(*LEVER)
    cx, ground = 40, LEVER_GROUND
    # The stick snapped: a stump, and its top half lying beside the box.
    limb(doc, [(cx, ground - 24), (cx - 4, ground - 40)], 6, lighter(METAL, 0.3), INK, 3)
    doc.add(f'<path d="M{n(cx - 9)},{n(ground - 40)} l4,-6 l3,5 l4,-5 l2,6" fill="none" '
            f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    lever_base(doc, cx, ground, cracked=True)
    limb(doc, [(cx + 14, ground - 4), (cx + 32, ground - 12)], 6, lighter(METAL, 0.3), INK, 3)
    doc.shaded(circle_d(cx + 34, ground - 13, 7), darker(ACCENT, 0.25), ACCENT_SHADE, INK, 2.5,
               (1, 2))
    # A last wisp of smoke and two sparks.
    doc.blob([(cx - 8, 20, 9), (cx + 2, 14, 8), (cx + 8, 24, 7)], DUST, DUST_SHADE, DUST_LINE,
             2, (2, 2), extra=' opacity="0.8"')
    for x, y in ((cx - 20, ground - 36), (cx + 18, ground - 42)):
        doc.facet_star(x, y, 6, count=4, line=None)
    return doc


def blast(k: int) -> Svg:
    """The lever blowing up: flash, fireball, flying shards, smoke."""
    doc = Svg(BLAST, BLAST)
    cx, cy = BLAST / 2, BLAST / 2 + 20
    t = k / 4
    r = 30 + 55 * t
    if k < 3:
        doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r * 0.9)}" fill="{GOLD_LIGHT}" '
                f'opacity="0.55"/>')
        ring = [(cx + r * 0.55 * math.cos(a * math.pi / 4), cy + r * 0.5 * math.sin(a * math.pi / 4),
                 r * (0.42 - 0.04 * (a % 2))) for a in range(8)]
        doc.blob(ring + [(cx, cy, r * 0.6)], FACETS[1], GOLD_SHADE, INK, 3, (5, 5))
        doc.blob([(cx - r * 0.1, cy - r * 0.1, r * 0.38)], GOLD, FACETS[1], None)
        doc.add(f'<circle cx="{n(cx - r * 0.15)}" cy="{n(cy - r * 0.15)}" r="{n(r * 0.18)}" '
                f'fill="{WHITE}"/>')
    else:
        op = 1.0 if k == 3 else 0.55
        puffs = [(cx + r * 0.5 * math.cos(a * 1.3), cy - 10 + r * 0.35 * math.sin(a * 1.3),
                  r * 0.34) for a in range(6)]
        doc.blob(puffs, DUST, DUST_SHADE, DUST_LINE, 3, (4, 4), extra=f' opacity="{n(op)}"')
    # Shards of the lever's kaleidoscope flying out.
    for i in range(6):
        a = -math.pi / 2 + (i - 2.5) * 0.55
        d = 20 + 70 * t
        sx, sy = cx + d * math.cos(a), cy + d * math.sin(a) * 0.9
        if 10 < sx < BLAST - 10 and 10 < sy < BLAST - 10 and k < 4:
            doc.facet_star(sx, sy, 9 - k, count=4, line_w=1.5,
                           colours=FACETS[i % 6:] + FACETS[:i % 6])
    return doc


# ------------------------------------------------------------------ Dralo

def _horn(doc: Svg, x: float, y: float, side: int) -> None:
    d = (f"M{n(x - 9 * side)},{n(y + 6)} Q{n(x - 2 * side)},{n(y - 22)} {n(x + 14 * side)},{n(y - 30)} "
         f"Q{n(x + 6 * side)},{n(y - 12)} {n(x + 10 * side)},{n(y + 4)} Z")
    doc.shaded(d, GOLD, GOLD_SHADE, INK, 3, (2, 3))


def _hand(doc: Svg, x: float, y: float, r: float = 11) -> None:
    doc.blob([(x, y, r), (x + r * 0.6, y - r * 0.5, r * 0.5)], GLOVE, GLOVE_SHADE, INK, 3, (2, 2))


def dralo(doc: Svg, cx: float, cy: float, t: float, mood: str = "calm", hurt: float = 0.0,
          arms=None, squash: float = 0.0) -> None:
    """Dralo floating, his body centred on (cx, cy); `t` in 0..1 drives the
    hover and the cape. mood: calm, angry, hurt. `arms` gives both hands'
    points (else they rest on his belly)."""
    sx, sy = 1 + squash, 1 - squash
    wave = math.sin(t * 2 * math.pi)
    skin = SKIN if mood == "calm" else mix(SKIN, ANGRY, 0.45 if mood == "angry" else 0.25)
    skin_shade = darker(skin, 0.28)
    if hurt > 0:
        skin = mix(skin, WHITE, 0.5 * hurt)
    # Hover jet under him: light, no outline.
    flame = 16 + 5 * abs(wave)
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(cy + 70 * sy + flame / 2)}" rx="15" ry="{n(flame)}" '
            f'fill="{GLOW_DEEP}" opacity="0.55"/>')
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(cy + 68 * sy + flame / 3)}" rx="8" '
            f'ry="{n(flame * 0.6)}" fill="{GLOW}"/>')
    # The cape behind, its hem waving.
    hem = cy + 64 * sy
    cape = (f"M{n(cx - 40 * sx)},{n(cy - 40 * sy)} "
            f"C{n(cx - 78 * sx)},{n(cy)} {n(cx - 86 * sx)},{n(hem - 10)} {n(cx - 70 * sx)},{n(hem + 6 * wave)} "
            f"Q{n(cx - 35)},{n(hem - 8 - 6 * wave)} {n(cx)},{n(hem + 4)} "
            f"Q{n(cx + 35)},{n(hem - 8 + 6 * wave)} {n(cx + 70 * sx)},{n(hem - 6 * wave)} "
            f"C{n(cx + 86 * sx)},{n(hem - 10)} {n(cx + 78 * sx)},{n(cy)} {n(cx + 40 * sx)},{n(cy - 40 * sy)} Z")
    doc.shaded(cape, CAPE, CAPE_SHADE, INK, 3, (6, 5))
    # Horns, then the round body.
    for side in (-1, 1):
        _horn(doc, cx + side * 34 * sx, cy - 50 * sy, side)
    body = ellipse_d(cx, cy, 52 * sx, 58 * sy)
    doc.shaded(body, skin, skin_shade, INK, 3, (7, 6))
    doc.gloss(cx - 28 * sx, cy - 36 * sy, 9, 5, angle=-35, opacity=0.45)
    # The stolen shard of the Grand Kaleidoscope on his chest, glowing.
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy + 26 * sy)}" r="16" fill="{GLOW}" opacity="0.45"/>')
    doc.facet_star(cx, cy + 26 * sy, 13, count=6, line_w=2, turn=-90 + 30 * t)
    # Face: big eyes, brows, a wide grin with one fang, blush.
    ey = cy - 14 * sy
    brow = {"calm": 8, "angry": 18, "hurt": -6}[mood]
    for side in (-1, 1):
        ex = cx + side * 19 * sx
        if mood == "hurt":
            # Swirly, dazed eyes.
            doc.add(f'<circle cx="{n(ex)}" cy="{n(ey)}" r="12" fill="{WHITE}" stroke="{INK}" '
                    f'stroke-width="3"/>')
            doc.add(f'<path d="M{n(ex - 6)},{n(ey - 6)} L{n(ex + 6)},{n(ey + 6)} M{n(ex + 6)},{n(ey - 6)} '
                    f'L{n(ex - 6)},{n(ey + 6)}" stroke="{INK}" stroke-width="3.5" '
                    f'stroke-linecap="round"/>')
        else:
            doc.add(f'<ellipse cx="{n(ex)}" cy="{n(ey)}" rx="12" ry="14" fill="{WHITE}" '
                    f'stroke="{INK}" stroke-width="3"/>')
            look = 3 * math.sin(t * 2 * math.pi + 1)
            doc.add(f'<circle cx="{n(ex + look)}" cy="{n(ey + 2)}" r="6" fill="{INK}"/>')
            doc.add(f'<circle cx="{n(ex + look - 2)}" cy="{n(ey)}" r="2" fill="{WHITE}"/>')
        # Eyebrows tilt down toward the nose: mischief when calm, fury when angry.
        inner, outer = (ex - side * 12, ey - 16 + brow * 0.35), (ex + side * 12, ey - 20 - brow * 0.3)
        limb(doc, [outer, inner], 5, darker(SKIN, 0.55), INK, 1.5)
        doc.add(f'<ellipse cx="{n(cx + side * 34 * sx)}" cy="{n(ey + 16)}" rx="8" ry="4.5" '
                f'fill="{ACCENT}" opacity="0.6"/>')
    my = cy + 4 * sy
    if mood == "hurt":
        doc.shaded(ellipse_d(cx, my + 4, 11, 8), DEEP[0], DEEP[1], INK, 3, (0, 2))
    else:
        width = 24 if mood == "calm" else 20
        drop = 12 if mood == "calm" else 7
        grin = (f"M{n(cx - width)},{n(my)} Q{n(cx)},{n(my + drop * 2)} {n(cx + width)},{n(my)} "
                f"Q{n(cx)},{n(my + drop * 0.7)} {n(cx - width)},{n(my)} Z")
        doc.shaded(grin, DEEP[0], DEEP[1], INK, 2.5, (0, 2))
        doc.add(f'<path d="M{n(cx + 7)},{n(my + drop * 0.5)} l4,8 l4,-7 Z" fill="{WHITE}" '
                f'stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')
    # Arms: short sleeves of the cape, white gloves.
    shoulders = [(cx - 42 * sx, cy + 6), (cx + 42 * sx, cy + 6)]
    hands = arms or [(cx - 30 * sx, cy + 30 * sy), (cx + 30 * sx, cy + 30 * sy)]
    for (shx, shy), (hx, hy) in zip(shoulders, hands):
        elbow = ((shx + hx) / 2 + (6 if hx > shx else -6), (shy + hy) / 2 + 6)
        limb(doc, [(shx, shy), elbow, (hx, hy)], 11, skin, INK, 3)
        _hand(doc, hx, hy)


def _steam(doc: Svg, cx: float, top: float, t: float) -> None:
    for side in (-1, 1):
        rise = 10 * ((t * 2 + (0.5 if side > 0 else 0)) % 1)
        x, y = cx + side * 46, top - 4 - rise
        doc.blob([(x, y, 8), (x + side * 7, y - 6, 6)], DUST, DUST_SHADE, DUST_LINE, 2, (1, 2),
                 extra=f' opacity="{n(1 - rise / 12)}"')


def idle(k: int, angry: bool) -> Svg:
    doc = Svg(BOSS, BOSS)
    t = k / 13
    bob = 6 * math.sin(t * 2 * math.pi)
    shake = 2.5 * math.sin(t * 2 * math.pi * 5) if angry else 0
    cy = C - 8 + bob
    if angry:
        arms = [(C - 66 + shake, cy - 28), (C + 66 + shake, cy - 28)]   # fists up
        dralo(doc, C + shake, cy, t, "angry", arms=arms)
        _steam(doc, C + shake, cy - 58, t)
    else:
        dralo(doc, C, cy, t, "calm")
    return doc


def pull(k: int) -> Svg:
    """The pull: he grabs the knob of the lever standing at PULL_LEVER and
    throws it over, from right to left, then lets go."""
    doc = Svg(BOSS, BOSS)
    t = k / 13
    lx, ly = PULL_LEVER
    ground = ly + 44
    # The lever swings from +35 to -28 degrees over the middle of the pull.
    swing = min(1.0, max(0.0, (t - 0.2) / 0.5))
    angle = 35 - 63 * (0.5 - 0.5 * math.cos(swing * math.pi))
    a = math.radians(angle)
    knob = (lx + 46 * math.sin(a), ground - 24 - 46 * math.cos(a))
    # He leans toward the knob: above and a little left of it.
    cx = C - 22 + 10 * math.sin(a)
    cy = C - 46 - 6 * math.sin(t * math.pi)
    holds = 0.1 <= t <= 0.8
    arms = [(knob[0] - 6, knob[1] - 4), (knob[0] + 6, knob[1] - 2)] if holds else None
    dralo(doc, cx, cy, t, "calm", arms=arms)
    lever_at(doc, lx, ground, angle)
    if holds:
        # The gloves over the knob.
        _hand(doc, knob[0] - 6, knob[1] - 4, 9)
        _hand(doc, knob[0] + 6, knob[1] - 2, 9)
    if 0.55 <= t <= 0.8:
        # The clunk of the lever going over.
        for i in range(3):
            ang = -2.4 + 0.5 * i
            doc.add(f'<path d="M{n(lx - 34 + 10 * math.cos(ang))},{n(ground - 40 + 10 * math.sin(ang))} '
                    f'l{n(12 * math.cos(ang))},{n(12 * math.sin(ang))}" stroke="{GOLD}" '
                    f'stroke-width="4" stroke-linecap="round"/>')
    return doc


def hit(k: int) -> Svg:
    doc = Svg(BOSS, BOSS)
    t = k / 12
    jolt = math.sin(t * math.pi)
    squash = 0.14 * math.sin(t * math.pi * 3) * (1 - t)
    cy = C - 8 - 14 * jolt
    dralo(doc, C + 5 * math.sin(t * 18), cy, t, "hurt", hurt=max(0.0, 1 - 2.5 * t),
          squash=squash, arms=[(C - 72, cy - 20), (C + 72, cy - 24)])
    # Stars circling his head.
    for i in range(3):
        a = t * 2 * math.pi + i * 2 * math.pi / 3
        doc.facet_star(C + 50 * math.cos(a), cy - 70 + 10 * math.sin(a), 10, count=5,
                       line_w=2, colours=[GOLD, FACETS[1]])
    return doc


# --------------------------------------------------------- chicken bombs

def bomb_chicken(k: int) -> Svg:
    doc = Svg(CHICKEN, CHICKEN)
    t = k / 20
    step = math.sin(t * 2 * math.pi * 2)
    bob = -2.0 * abs(math.sin(t * 2 * math.pi * 2))
    doc.add(f'<ellipse cx="46" cy="{FEET - 1}" rx="24" ry="4" fill="{INK}" opacity="0.25"/>')
    cy = FEET - 30 + bob
    chicken(doc, 44, cy, phase=t * 2, step=step)
    # The bomb strapped on its back, its fuse fizzing.
    bx, by = 34, cy - 18
    limb(doc, [(bx + 6, by - 10), (bx + 12, by - 20), (bx + 8, by - 27)], 2.5, GOLD_SHADE, INK, 1.5)
    doc.shaded(circle_d(bx, by, 13), DEEP[1], INK, INK, 2.5, (3, 3))
    doc.gloss(bx - 5, by - 5, 4, 2)
    doc.add(f'<path d="M{n(bx - 14)},{n(by + 6)} Q{n(bx)},{n(by + 16)} {n(bx + 16)},{n(by + 8)}" '
            f'fill="none" stroke="{ACCENT_SHADE}" stroke-width="3"/>')
    spark = 5 + 2 * math.sin(t * 2 * math.pi * 5)
    doc.facet_star(bx + 8, by - 29, spark, count=4, line=None, colours=[GOLD, FACETS[1]])
    return doc


def outputs():
    out = [idle(k, False).output(f"{DIR}/Boss/Idle/{k + 1}.png") for k in range(13)]
    out += [idle(k, True).output(f"{DIR}/Boss/idle_enerver/{k + 1}.png") for k in range(13)]
    out += [pull(k).output(f"{DIR}/Boss/Levier_tirer/{k + 1}.png") for k in range(14)]
    out += [hit(k).output(f"{DIR}/Boss/Prise_degat/{k + 1}.png") for k in range(13)]
    out.append(lever().output(f"{DIR}/Levier.png"))
    out.append(broken_lever().output(f"{DIR}/Levier_casser.png"))
    out += [blast(k).output(f"{DIR}/Explosion_levier/{k + 1}.png") for k in range(5)]
    out += [bomb_chicken(k).output(f"{BOMBS}/{k + 1}.png") for k in range(20)]
    return out
