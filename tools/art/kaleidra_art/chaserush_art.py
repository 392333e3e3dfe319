"""ChaseRush, the chicken mini-game: the walking chicken, the chicken held over
a player's head and the sack the chickens are dropped into.

The game draws them centred, at scale 1:
- Poulet/1..20.png at the chicken's point, whose ground is 41 px below it: a
  0.9-s walk cycle facing right (the game mirrors it when it walks left);
- Poulet Take.png at 60 px above the carrier's centre: the chicken sits above
  the player's badge (whose top is 90 px above his centre), flapping;
- Sac A Poulet/1..12.png at the sack's point, whose ground is 44 px below it:
  1 is the sack at rest, 2..12 play once after a delivery (0.8 s).
"""

import math

from .common import (ACCENT, DUST_SHADE, FACETS, GOLD, GOLD_SHADE, INK, TEXT, WHITE, Svg,
                     circle_d, darker, ellipse_d, lighter, limb, mix, n, polygon_d, pts)
from .goldrush_art import sparkle

DIR = "Images/InGame/MiniGames/GoldRush"

FEATHER = WHITE
FEATHER_SHADE = "#E6DCCF"            # as the chicken of the break's rules card
COMB = FACETS[0]
LEG = GOLD_SHADE
BURLAP = mix(DUST_SHADE, GOLD_SHADE, 0.4)
BURLAP_SHADE = darker(BURLAP, 0.22)

CHICKEN = 96                          # picture size; centre 48, ground at 89
FEET = 48 + 41


def chicken(doc: Svg, cx: float, cy: float, phase: float = 0.0, step: float = 0.0,
            flap: float | None = None, legs_down: bool = False) -> None:
    """A chicken facing right, its body centred on (cx, cy).

    `step` (-1..1) swings the legs, `phase` bobs the head; `flap` (0..1) raises
    both wings (a held chicken), `legs_down` lets the legs dangle."""
    lw = 3
    if flap is not None:
        # Both wings spread out behind the body, tips up.
        for side in (-1, 1):
            a = -side * (10 + 30 * flap)
            wx, wy = cx + side * 16, cy - 4
            doc.add(f'<g transform="rotate({n(a)} {n(wx)} {n(wy)})">')
            doc.shaded(ellipse_d(wx + side * 14, wy, 18, 8), FEATHER_SHADE,
                       darker(FEATHER_SHADE, 0.12), INK, 2.5, (2, 2))
            doc.add("</g>")
    # Tail feathers behind the body.
    doc.blob([(cx - 26, cy - 12, 9), (cx - 22, cy - 20, 8), (cx - 30, cy - 4, 7)],
             FEATHER, FEATHER_SHADE, INK, lw, (2, 3))
    # Legs under the body, drawn first so the body covers their tops.
    hips = [(cx - 6, cy + 14), (cx + 6, cy + 14)]
    for i, (hx, hy) in enumerate(hips):
        if legs_down:
            swing = 10 * math.sin(phase * 2 * math.pi + i * math.pi)
            foot = (hx + swing * 0.4, hy + 22)
            limb(doc, [(hx, hy), foot], 4, LEG, INK, 2.5)
            doc.add(f'<path d="M{n(foot[0] - 4)},{n(foot[1] + 3)} L{n(foot[0])},{n(foot[1])} '
                    f'L{n(foot[0] + 4)},{n(foot[1] + 3)}" fill="none" stroke="{INK}" '
                    f'stroke-width="2.5" stroke-linecap="round"/>')
            continue
        s = step if i == 0 else -step
        foot = (hx + 10 * s, FEET - 3)
        knee = ((hx + foot[0]) / 2 + 4, (hy + foot[1]) / 2)
        limb(doc, [(hx, hy), knee, foot], 4, LEG, INK, 2.5)
        doc.add(f'<path d="M{n(foot[0] - 3)},{n(foot[1])} H{n(foot[0] + 9)}" stroke="{INK}" '
                f'stroke-width="7" stroke-linecap="round"/>')
        doc.add(f'<path d="M{n(foot[0] - 3)},{n(foot[1])} H{n(foot[0] + 9)}" stroke="{LEG}" '
                f'stroke-width="3" stroke-linecap="round"/>')
    # Body and neck in one outline.
    hx = cx + 18 + 3 * math.sin(phase * 2 * math.pi)
    hy = cy - 22 + 1.5 * math.cos(phase * 4 * math.pi)
    body = (ellipse_d(cx, cy, 25, 19) + " " + ellipse_d((cx + hx) / 2 + 2, (cy + hy) / 2, 12, 14))
    doc.shaded(body, FEATHER, FEATHER_SHADE, INK, lw, (4, 5))
    # Comb on top of the head, then the head.
    doc.blob([(hx - 5, hy - 12, 5), (hx + 1, hy - 14, 5.5), (hx + 7, hy - 11, 4.5)], COMB,
             darker(COMB, 0.2), INK, 2.5, (1, 2))
    doc.shaded(circle_d(hx, hy, 12), FEATHER, FEATHER_SHADE, INK, lw, (2, 3))
    # Beak and wattle.
    doc.shaded(polygon_d([(hx + 9, hy - 3), (hx + 21, hy + 1), (hx + 9, hy + 5)]), GOLD,
               GOLD_SHADE, INK, 2.5, (0, 2))
    doc.shaded(ellipse_d(hx + 9, hy + 9, 3.5, 4.5), COMB, darker(COMB, 0.2), INK, 2, (1, 1))
    doc.add(f'<circle cx="{n(hx + 4)}" cy="{n(hy - 2)}" r="2.8" fill="{INK}"/>')
    doc.add(f'<circle cx="{n(hx + 4.8)}" cy="{n(hy - 3)}" r="0.9" fill="{WHITE}"/>')
    # The folded wing on the side.
    if flap is None:
        wing = ellipse_d(cx - 3, cy + 1, 14, 9)
        doc.shaded(wing, FEATHER_SHADE, darker(FEATHER_SHADE, 0.12), INK, 2.5, (2, 3))
        doc.add(f'<path d="M{n(cx - 10)},{n(cy + 2)} q6,4 13,1" fill="none" '
                f'stroke="{darker(FEATHER_SHADE, 0.25)}" stroke-width="2" stroke-linecap="round"/>')


def walk_frame(k: int) -> Svg:
    doc = Svg(CHICKEN, CHICKEN)
    t = k / 20
    step = math.sin(t * 2 * math.pi * 2)          # two steps a loop
    bob = -2.0 * abs(math.sin(t * 2 * math.pi * 2))
    doc.add(f'<ellipse cx="46" cy="{FEET - 1}" rx="24" ry="4" fill="{INK}" opacity="0.25"/>')
    chicken(doc, 44, FEET - 30 + bob, phase=t * 2, step=step)
    return doc


TAKE_W, TAKE_H = 120, 220                # centre (60, 110); the badge's top at 80, clear of the legs


def take() -> Svg:
    doc = Svg(TAKE_W, TAKE_H)
    # Flapping, legs dangling, a feather or two coming loose.
    chicken(doc, 56, 44, phase=0.1, flap=0.7, legs_down=True)
    for x, y, a in ((18, 22, -30), (102, 60, 25)):
        doc.add(f'<g transform="rotate({a} {x} {y})">')
        doc.shaded(ellipse_d(x, y, 7, 3), FEATHER, FEATHER_SHADE, INK, 2, (1, 1))
        doc.add("</g>")
    # Motion marks of the flapping.
    for side in (-1, 1):
        x = 60 + side * 50
        doc.add(f'<path d="M{n(x)},{n(20)} q{n(side * 6)},8 0,16" fill="none" stroke="{WHITE}" '
                f'stroke-width="3" stroke-linecap="round" opacity="0.85"/>')
    return doc


SACK = 150                               # centre 75, ground at 119
SACK_GROUND = 75 + 44


def sack_shape(cx: float, ground: float, sx: float, sy: float) -> str:
    """A fat sack standing on `ground`, open at the top; sx, sy squash it."""
    h = 78 * sy
    w = 54 * sx
    top = ground - h
    neck = 26 * sx
    return (f"M{n(cx - neck)},{n(top + 8)} "
            f"C{n(cx - neck - 6)},{n(top + 26)} {n(cx - w - 6)},{n(top + 34)} {n(cx - w)},{n(ground - 22)} "
            f"C{n(cx - w + 4)},{n(ground + 1)} {n(cx + w - 4)},{n(ground + 1)} {n(cx + w)},{n(ground - 22)} "
            f"C{n(cx + w + 6)},{n(top + 34)} {n(cx + neck + 6)},{n(top + 26)} {n(cx + neck)},{n(top + 8)} Z")


def sack_frame(k: int) -> Svg:
    doc = Svg(SACK, SACK)
    cx, ground = SACK / 2, SACK_GROUND
    # 0 at rest; 1..11 the chicken lands in it: squash, stretch, settle.
    squash = [0, -0.16, -0.2, -0.05, 0.1, 0.06, -0.04, -0.03, 0.02, 0.01, 0, 0][k]
    sx, sy = 1 - 0.6 * squash, 1 + squash
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(ground - 1)}" rx="{n(58 * sx)}" ry="6" fill="{INK}" '
            f'opacity="0.28"/>')
    d = sack_shape(cx, ground, sx, sy)
    doc.shaded(d, BURLAP, BURLAP_SHADE, INK, 3, (6, 5))
    top = ground - 78 * sy
    # Weave marks, clipped to the sack.
    clip = doc.clip(d)
    doc.add(f'<g clip-path="{clip}" opacity="0.35">')
    for i in range(-6, 7):
        x = cx + i * 10
        doc.add(f'<path d="M{n(x)},{n(top)} l8,{n(80 * sy)}" stroke="{BURLAP_SHADE}" stroke-width="2"/>')
    doc.add("</g>")
    # The open mouth with its rolled rim.
    mouth_w = 27 * sx
    doc.shaded(ellipse_d(cx, top + 8, mouth_w + 4, 9), lighter(BURLAP, 0.15), BURLAP, INK, 3, (0, 3))
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(top + 9)}" rx="{n(mouth_w - 3)}" ry="5" fill="{INK}" '
            f'opacity="0.85"/>')
    # A feather always peeks out; after a delivery more of them fly up.
    doc.add(f'<g transform="rotate(-25 {n(cx + 10)} {n(top + 2)})">')
    doc.shaded(ellipse_d(cx + 12, top - 2, 4, 10), WHITE, "#E6DCCF", INK, 2, (1, 1))
    doc.add("</g>")
    # The label: who goes in there.
    doc.label(cx, ground - 24 * sy, "Poules", 22, fill=WHITE, outline=INK, outline_w=3.5)
    if 1 <= k <= 10:
        t = (k - 1) / 9
        for i, (dx, spin) in enumerate(((-30, -40), (4, 20), (30, 50))):
            y = top - 6 - 48 * t + 6 * i
            x = cx + dx * (0.5 + t)
            if y > 16:
                op = max(0.0, 1 - t * 0.9)
                doc.add(f'<g transform="rotate({n(spin + 90 * t)} {n(x)} {n(y)})" opacity="{n(op)}">')
                doc.shaded(ellipse_d(x, y, 4, 9), WHITE, "#E6DCCF", INK, 2, (1, 1))
                doc.add("</g>")
        if k >= 2:
            y = top - 10 - 30 * t
            op = 1.0 if k < 8 else (11 - k) / 4
            doc.add(f'<g opacity="{n(op)}">')
            doc.label(cx - 34, max(30.0, y), "+1", 30, fill=GOLD, outline=INK, outline_w=4.5)
            doc.add("</g>")
            if k in (2, 4, 6):
                sparkle(doc, cx + 40, max(16.0, y - 12), 9)
    return doc


def outputs():
    out = [walk_frame(k).output(f"{DIR}/Poulet/{k + 1}.png") for k in range(20)]
    out.append(take().output(f"{DIR}/Poulet Take.png"))
    out += [sack_frame(k).output(f"{DIR}/Sac A Poulet/{k + 1}.png") for k in range(12)]
    return out
