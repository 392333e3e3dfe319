"""GoldRush, the coin mini-game: the take animation of a coin, the chest, the
pile a player carries and the sparkle a new coin pops in with.

All its pictures are drawn centred on the item by the game:
- piece/1..8.png at scale 0.7, 50 px above the taken coin: it jumps up, spins
  fast and vanishes in a sparkle (0.4 s);
- coffre/1..6.png at scale 1 on the chest's point, whose ground is 65 px
  below it: 1 is the closed chest, 2..6 play once after a deposit (0.6 s);
- Stack/1..6.png at (player x, player y - 100): k coins in picture k + 1,
  1 empty, so the pile sits just over the player's head;
- Pop/1..5.png at scale (1, -1): drawn upside down by the game, so drawn
  here upside down too and it reads the right way up on screen.
"""

import math
import re

from . import coins
from .common import (GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, WHITE, Svg, darker,
                     ellipse_d, ink_width, lighter, n, polygon_d, pts, rounded_rect_d,
                     star_points)

DIR = "Images/InGame/MiniGames/GoldRush"
WOOD = darker("#C77A3A", 0.05)          # the chest, a warm brown between GOLD_SHADE and INK
WOOD_SHADE = darker("#C77A3A", 0.3)
IRON = "#5B3C88"                          # PANEL_BORDER: the chest's bands


def embed(doc: Svg, sub: Svg, transform: str, opacity: float = 1.0, tag: str = "e") -> None:
    """Draws another picture inside `doc`, its ids renamed so they cannot clash."""
    tag = doc.uid(tag)
    ren = lambda t: re.sub(r'(id="|#)([a-z]+\d+)', lambda m: f"{m.group(1)}{tag}_{m.group(2)}", t)
    for d in sub._defs:
        doc.define(ren(d))
    op = f' opacity="{n(opacity)}"' if opacity < 1 else ""
    doc.add(f'<g transform="{transform}"{op}>' + "".join(ren(b) for b in sub._body) + "</g>")


def sparkle(doc: Svg, x: float, y: float, r: float, colour: str = WHITE, opacity: float = 1.0,
            turn: float = 0.0) -> None:
    """A four-point twinkle with a soft glow, no outline (light)."""
    p = star_points(x, y, r, r * 0.28, 4, turn - 90)
    blur = doc.blur(r * 0.25)
    doc.add(f'<polygon points="{pts(p)}" fill="{GOLD_LIGHT}" opacity="{n(0.8 * opacity)}" '
            f'filter="{blur}" transform="translate({n(x)},{n(y)}) scale(1.35) '
            f'translate({n(-x)},{n(-y)})"/>')
    doc.add(f'<polygon points="{pts(p)}" fill="{colour}" opacity="{n(opacity)}"/>')


# ------------------------------------------------------------- the take

TAKE = 170                                  # drawn at 0.7: about 120 px on screen


def take_frame(k: int) -> Svg:
    doc = Svg(TAKE, TAKE)
    t = k / 7
    c = TAKE / 2
    rise = 34 * math.sin(t * math.pi / 2)            # jumps up and slows
    size = 1.0 - 0.55 * t * t                        # shrinks as it goes
    fade = 1.0 if k < 5 else (8 - k) / 4
    cy = c + 22 - rise
    # Light ring rising behind it.
    glow = doc.radial_gradient([(0, GOLD_LIGHT, 0.9 * fade), (0.6, GOLD, 0.35 * fade),
                                (1, GOLD, 0)])
    doc.add(f'<circle cx="{n(c)}" cy="{n(cy)}" r="{n(48 + 24 * t)}" fill="{glow}"/>')
    sub = coins.spin_frame((k * 3) % 8)             # three times the idle spin
    s = 0.92 * size
    embed(doc, sub, f"translate({n(c)},{n(cy)}) scale({n(s)}) translate(-55,-55)", fade)
    # Sparkles bursting outwards in the second half.
    if k >= 2:
        spread = 30 + 42 * (t - 2 / 7) / (5 / 7)
        for i in range(6):
            a = math.radians(i * 60 + 30 * (k % 2) - 90)
            sparkle(doc, c + spread * math.cos(a), cy + spread * math.sin(a) * 0.9,
                    11 * (1.1 - 0.5 * t), WHITE if i % 2 else GOLD_LIGHT, max(0.0, min(1, 1.4 - t)),
                    turn=15 * k)
    return doc


# ------------------------------------------------------------- the chest

CHEST_W, CHEST_H = 220, 190


def chest_frame(k: int) -> Svg:
    """k 0 closed; 1..5 the lid opens, coins pour in with a golden light, it closes."""
    doc = Svg(CHEST_W, CHEST_H)
    lw = ink_width(1.0)
    cx, cy = CHEST_W / 2, CHEST_H / 2                 # the chest's point
    ground = cy + 65
    bw, bh = 112, 58                                  # the box
    bx, by = cx - bw / 2, ground - bh - 4
    lid = [0, 35, 80, 95, 70, 25][k]                  # degrees the lid is open
    light = [0, 0.5, 1.0, 0.9, 0.55, 0.2][k]
    # Shadow on the ground.
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(ground - 2)}" rx="66" ry="7" fill="{INK}" opacity="0.3"/>')
    hinge = (bx + bw - 4, by + 2)
    if light > 0:
        # Golden light rising out of the open chest (no line, a glow).
        blur = doc.blur(10)
        beam = [(bx + 10, by + 4), (bx + bw - 10, by + 4), (cx + 75, by - 70), (cx - 75, by - 70)]
        g = doc.linear_gradient([(0, GOLD_LIGHT, 0.95 * light), (1, GOLD_LIGHT, 0)],
                                0, 1, 0, 0)
        doc.add(f'<polygon points="{pts(beam)}" fill="{g}" filter="{blur}"/>')
        doc.add(f'<ellipse cx="{n(cx)}" cy="{n(by + 4)}" rx="{n(bw / 2 - 4)}" ry="12" '
                f'fill="{GOLD_LIGHT}" opacity="{n(light)}" filter="{doc.blur(5)}"/>')
    # The lid, behind the box when open (seen from the front it tilts back).
    def lid_shape():
        h = 34
        d = (f"M{n(bx - 4)},{n(by + 4)} L{n(bx - 4)},{n(by - h + 14)} "
             f"Q{n(bx - 4)},{n(by - h)} {n(bx + 14)},{n(by - h)} H{n(bx + bw - 10)} "
             f"Q{n(bx + bw + 4)},{n(by - h)} {n(bx + bw + 4)},{n(by - h + 14)} "
             f"L{n(bx + bw + 4)},{n(by + 4)} Z")
        return d
    if lid == 0:
        pass
    else:
        # Open: the lid's inside shows above the box, squashed by its tilt.
        sq = max(0.15, math.sin(math.radians(lid)))
        top = by + 4
        doc.add(f'<g transform="translate(0,{n(top)}) scale(1,{n(sq)}) translate(0,{n(-top)})">')
        doc.shaded(lid_shape(), lighter(WOOD_SHADE, 0.15), WOOD_SHADE, INK, lw / max(sq, 0.5),
                   (0, 0))
        doc.add("</g>")
    # Coins heaped inside, seen when open.
    if lid:
        for i, (dx, dy) in enumerate([(-30, 0), (-10, -4), (12, -2), (32, 1), (0, -9), (-20, -8),
                                      (22, -8)]):
            doc.shaded(ellipse_d(cx + dx, by + 6 + dy, 14, 6), GOLD, GOLD_SHADE, INK, 2, (0, 2))
    # Box.
    doc.shaded(rounded_rect_d(bx, by, bw, bh, 10), WOOD, WOOD_SHADE, INK, lw, (6, 6))
    for x in (bx + 18, bx + bw - 26):
        doc.add(f'<rect x="{n(x)}" y="{n(by + 2)}" width="8" height="{n(bh - 4)}" fill="{IRON}"/>')
    doc.add(f'<path d="M{n(bx + 6)},{n(by + 18)} H{n(bx + bw - 6)}" stroke="{darker(WOOD_SHADE, 0.2)}" '
            f'stroke-width="3" opacity="0.6"/>')
    # The lock: a gold plate with a facet star.
    doc.shaded(rounded_rect_d(cx - 13, by + 6, 26, 28, 6), GOLD, GOLD_SHADE, INK, 2.5, (2, 3))
    doc.add(f'<circle cx="{n(cx)}" cy="{n(by + 17)}" r="3.5" fill="{INK}"/>')
    doc.add(f'<path d="M{n(cx)},{n(by + 17)} V{n(by + 27)}" stroke="{INK}" stroke-width="3" '
            f'stroke-linecap="round"/>')
    if lid == 0:
        doc.shaded(lid_shape(), WOOD, WOOD_SHADE, INK, lw, (5, 6))
        for x in (bx + 18, bx + bw - 26):
            doc.add(f'<rect x="{n(x)}" y="{n(by - 30)}" width="8" height="33" fill="{IRON}"/>')
        doc.gloss(bx + 24, by - 22, 14, 4, angle=-8, opacity=0.45)
        doc.facet_star(cx, by - 14, 10, count=5, line_w=2)
    # Coins raining in and sparkles while it glows.
    if 1 <= k <= 4:
        for i, (dx, h0) in enumerate([(-22, 10), (6, 34), (26, 2), (-4, 58)]):
            y = by - 60 + h0 + 22 * (k - 1) - 10 * i % 3
            if y < by - 2:
                doc.shaded(ellipse_d(cx + dx, y, 10, 10), GOLD, GOLD_SHADE, INK, 2, (2, 2))
                doc.add(f'<circle cx="{n(cx + dx)}" cy="{n(y)}" r="5" fill="none" '
                        f'stroke="{GOLD_SHADE}" stroke-width="2"/>')
    if k >= 2:
        for i, (dx, dy) in enumerate([(-62, -58), (60, -66), (-40, -96), (44, -30), (4, -108),
                                      (-78, -20), (78, -28)]):
            if (i + k) % 3 == 0:
                continue
            sparkle(doc, cx + dx, max(16.0, by + dy + 4 * (k - 2)), 8 + 3 * ((i + k) % 2), WHITE,
                    min(1.0, light + 0.35), turn=20 * k)
    return doc


# ------------------------------------------------------------- the pile

STACK = 100


def stack_frame(count: int) -> Svg:
    """count coins piled over a player's head; shown at (x, y - 100) so the
    pile's bottom, 32 px below the picture's centre, clears the head."""
    doc = Svg(STACK, STACK)
    c = STACK / 2
    for i in range(count):
        y = c + 30 - i * 11
        dx = [0, 3, -2, 2, -3][i]
        # A coin seen from the side: its edge, then its face.
        doc.shaded(rounded_rect_d(c + dx - 22, y - 6, 44, 12, 6), GOLD_SHADE,
                   darker(GOLD_SHADE, 0.15), INK, 2.5, (0, 2))
        doc.shaded(ellipse_d(c + dx, y - 6, 22, 7), GOLD, GOLD_SHADE, INK, 2.5, (0, 0))
        doc.add(f'<ellipse cx="{n(c + dx)}" cy="{n(y - 6)}" rx="13" ry="3.5" fill="none" '
                f'stroke="{GOLD_SHADE}" stroke-width="2"/>')
    if count:
        top = c + 30 - (count - 1) * 11 - 6
        doc.gloss(c - 9, top - 1, 6, 2, angle=0, opacity=0.8)
        if count == 5:
            # Full: a twinkle says the hands are full.
            sparkle(doc, c + 30, top - 10, 9)
            sparkle(doc, c - 30, top + 6, 6, GOLD_LIGHT)
    return doc


# -------------------------------------------------------------- the pop

POP = 130


def pop_frame(k: int) -> Svg:
    """k 0..4: a flash, a ring of light and facet shards, the coin growing in."""
    doc = Svg(POP, POP)
    c = POP / 2
    doc.add(f'<g transform="translate(0,{POP}) scale(1,-1)">')      # undone by the game
    t = k / 4
    # Ring of light widening and thinning.
    r = 18 + 40 * t
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="none" stroke="{GLOW_DEEP}" '
            f'stroke-width="{n(10 * (1 - t) + 2)}" opacity="{n(0.6 * (1 - t) + 0.15)}" '
            f'filter="{doc.blur(3)}"/>')
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="none" stroke="{GLOW}" '
            f'stroke-width="{n(5 * (1 - t) + 1.5)}" opacity="{n(0.9 * (1 - t) + 0.1)}"/>')
    if k <= 1:
        flash = doc.radial_gradient([(0, WHITE, 1), (0.5, GOLD_LIGHT, 0.7), (1, GOLD, 0)])
        doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(26 + 10 * k)}" fill="{flash}"/>')
    # Shards flying out.
    for i in range(6):
        a = math.radians(i * 60 + 15)
        d = 16 + 38 * t
        x, y = c + d * math.cos(a), c + d * math.sin(a)
        s = 7 * (1 - 0.6 * t)
        tri = [(x + s * math.cos(a), y + s * math.sin(a)),
               (x + s * math.cos(a + 2.3), y + s * math.sin(a + 2.3)),
               (x + s * math.cos(a - 2.3), y + s * math.sin(a - 2.3))]
        from .common import FACETS
        doc.add(f'<polygon points="{pts(tri)}" fill="{FACETS[i]}" opacity="{n(1 - 0.7 * t)}"/>')
    # The coin grows in from the third frame (it ends at the idle coin's 0.7).
    if k >= 2:
        s = 0.7 * [0.45, 0.8, 1.0][k - 2]
        embed(doc, coins.spin_frame(0), f"translate({n(c)},{n(c)}) scale({n(s)}) "
              f"translate(-55,-55)")
    if k in (1, 3):
        sparkle(doc, c + 30, c - 30, 10)
        sparkle(doc, c - 34, c + 24, 7, GOLD_LIGHT)
    doc.add("</g>")
    return doc


def outputs():
    out = []
    out += [take_frame(k).output(f"{DIR}/piece/{k + 1}.png") for k in range(8)]
    out += [chest_frame(k).output(f"{DIR}/coffre/{k + 1}.png") for k in range(6)]
    out += [stack_frame(k).output(f"{DIR}/Stack/{k + 1}.png") for k in range(6)]
    out += [pop_frame(k).output(f"{DIR}/Pop/{k + 1}.png") for k in range(5)]
    return out
