"""Pieces the collection screens share (options, board, gallery, shop):
padlocks, select rings, tab pills, chests, head cards and the screens'
calm backdrop.
"""

import math
import random

from . import characters, selection_screen
from .common import (ACCENT, ACCENT_SHADE, COMIC, DEEP, FACETS, GOLD, GOLD_LIGHT, GOLD_SHADE,
                     INK, PANEL_BORDER, PANEL_FILL, PANEL_SHADE, PLAYER, SKY_BOTTOM, SKY_TOP,
                     TEXT, WHITE, Svg, circle_d, darker, ellipse_d, lighter, mix, n, pts,
                     rounded_rect_d, star_points)

NB = "\u00a0"
AP = "\u2019"
GREY = (mix(INK, WHITE, 0.62), mix(INK, WHITE, 0.45))
WOOD = (mix(FACETS[1], INK, 0.45), mix(FACETS[1], INK, 0.62))
WOOD_DARK = (mix(FACETS[1], INK, 0.62), mix(FACETS[1], INK, 0.75))

# The thirteen skins' card colours, for thumbnails and heads.
SKIN_COLOURS = [PLAYER[1], (FACETS[5], darker(FACETS[5], 0.2)), PLAYER[3], PLAYER[2],
                (FACETS[0], darker(FACETS[0], 0.2)), (FACETS[1], darker(FACETS[1], 0.2)),
                (mix(DEEP[2], FACETS[4], 0.5), DEEP[2]), PLAYER[4],
                (FACETS[3], darker(FACETS[3], 0.2)), (FACETS[2], darker(FACETS[2], 0.2)),
                (FACETS[4], darker(FACETS[4], 0.2)), (ACCENT, ACCENT_SHADE),
                (mix(GOLD, FACETS[1], 0.4), GOLD_SHADE)]

hint = selection_screen.hint
pad_button = selection_screen.pad_button


def backdrop(seed: str, floor: bool = False) -> Svg:
    """A full-screen sky with soft facets and bokeh (opaque, for a JPEG)."""
    W, H = 1920, 1080
    doc = Svg(W, H)
    sky = doc.linear_gradient([(0, SKY_TOP), (1, SKY_BOTTOM)])
    doc.add(f'<rect width="{W}" height="{H}" fill="{sky}"/>')
    selection_screen.rays(doc, W / 2, 480, 32, 2400, WHITE, 0.045, turn=5)
    rng = random.Random(seed)
    for _ in range(40):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(10, 55)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{rng.choice(FACETS)}" '
                f'opacity="{n(rng.uniform(0.06, 0.13))}"/>')
    for _ in range(50):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.75)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(1.5, 3.2))}" '
                f'fill="{WHITE}" opacity="{n(rng.uniform(0.25, 0.55))}"/>')
    if floor:
        doc.add(f'<path d="M0,{H} L0,930 C480,900 1440,900 {W},930 L{W},{H} Z" '
                f'fill="{darker(SKY_BOTTOM, 0.25)}"/>')
        doc.add(f'<path d="M0,930 C480,900 1440,900 {W},930" fill="none" '
                f'stroke="{lighter(SKY_BOTTOM, 0.25)}" stroke-width="4" opacity="0.6"/>')
    return doc


def padlock(doc: Svg, cx: float, cy: float, s: float, lw: float = 3.0) -> None:
    """A gold padlock `s` px wide, centred on (cx, cy)."""
    bw, bh = s, s * 0.78
    top = cy - bh * 0.2
    shackle = (f"M{n(cx - bw * 0.3)},{n(top)} V{n(top - bh * 0.28)} "
               f"A{n(bw * 0.3)},{n(bw * 0.3)} 0 0 1 {n(cx + bw * 0.3)},{n(top - bh * 0.28)} "
               f"V{n(top)}")
    doc.add(f'<path d="{shackle}" fill="none" stroke="{INK}" stroke-width="{n(s * 0.16 + 2 * lw)}" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="{shackle}" fill="none" stroke="{mix(WHITE, INK, 0.35)}" '
            f'stroke-width="{n(s * 0.16)}" stroke-linecap="round"/>')
    doc.shaded(rounded_rect_d(cx - bw / 2, top, bw, bh, bw * 0.18), GOLD, GOLD_SHADE, INK, lw,
               (0, bh * 0.12))
    doc.gloss(cx - bw * 0.25, top + bh * 0.2, bw * 0.14, bh * 0.07, angle=-20, opacity=0.6)
    kx, ky = cx, top + bh * 0.45
    doc.add(f'<circle cx="{n(kx)}" cy="{n(ky)}" r="{n(bw * 0.09)}" fill="{INK}"/>')
    doc.add(f'<path d="M{n(kx)},{n(ky)} V{n(ky + bh * 0.25)}" stroke="{INK}" '
            f'stroke-width="{n(bw * 0.08)}" stroke-linecap="round"/>')


def select_ring(size: int, colour=(GOLD_LIGHT, GOLD), r_frac: float = 0.36) -> Svg:
    """A glowing ring with sparkles: marks what has the cursor."""
    doc = Svg(size, size)
    c = size / 2
    r = size * r_frac
    soft = doc.blur(size * 0.04)
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="none" stroke="{colour[0]}" '
            f'stroke-width="{n(size * 0.09)}" opacity="0.8" filter="{soft}"/>')
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="none" stroke="{INK}" '
            f'stroke-width="{n(size * 0.06)}"/>')
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="none" stroke="{colour[1]}" '
            f'stroke-width="{n(size * 0.035)}"/>')
    for a in (-40, 140):
        x = c + (r + size * 0.03) * math.cos(math.radians(a))
        y = c + (r + size * 0.03) * math.sin(math.radians(a))
        doc.add(f'<polygon points="{pts(star_points(x, y, size * 0.07, size * 0.022, 4))}" '
                f'fill="{WHITE}" stroke="{INK}" stroke-width="1.5"/>')
    return doc


def square_ring(w: int, h: int, colour, lw: float = 3.0, band: float = 8.0, glow: bool = False,
                r: float = 18.0) -> Svg:
    """A rounded frame border of a player colour, transparent inside."""
    doc = Svg(w, h)
    m = band / 2 + lw + (6 if glow else 2)
    if glow:
        soft = doc.blur(5)
        doc.add(f'<path d="{rounded_rect_d(m, m, w - 2 * m, h - 2 * m, r)}" fill="none" '
                f'stroke="{WHITE}" stroke-width="{n(band + 6)}" opacity="0.9" filter="{soft}"/>')
    d = rounded_rect_d(m, m, w - 2 * m, h - 2 * m, r)
    doc.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{n(band + 2 * lw)}"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{colour[0]}" stroke-width="{n(band)}"/>')
    return doc


def pill(doc: Svg, x: float, y: float, w: float, h: float, text: str, colour, size: float,
         lit: bool = True, lw: float = 3.0) -> None:
    """A rounded button with a label."""
    fill, shade = colour if lit else GREY
    if lit:
        soft = doc.blur(6)
        doc.add(f'<path d="{rounded_rect_d(x - 2, y - 2, w + 4, h + 4, h / 2)}" '
                f'fill="{GOLD_LIGHT}" opacity="0.55" filter="{soft}"/>')
    doc.shaded(rounded_rect_d(x, y, w, h, h / 2), fill, shade, INK, lw, (0, h * 0.1))
    doc.add(f'<path d="{rounded_rect_d(x + h * 0.4, y + h * 0.14, w - h * 0.8, h * 0.14, h * 0.07)}" '
            f'fill="{WHITE}" opacity="0.3"/>')
    doc.label(x + w / 2, y + h / 2 + size * 0.34, text, size,
              fill=WHITE if lit else mix(WHITE, INK, 0.15), outline_w=size / 7)


def draw_head(doc: Svg, skin: int, cx: float, cy: float, height: float, lw: float = 3.0) -> None:
    characters.draw_head(doc, skin, cx, cy, height, "smile", lw)


def head_card(w: int, h: int, skin: int, inset: float, radius: float, head_h: float,
              lw: float, head_dy: float) -> Svg:
    """A skin's head on a rounded card of its colour (gallery thumbnails,
    shop heads)."""
    doc = Svg(w, h)
    fill, shade = SKIN_COLOURS[skin]
    doc.shaded(rounded_rect_d(inset, inset, w - 2 * inset, h - 2 * inset, radius),
               lighter(fill, 0.3), fill, INK, lw, (0, h * 0.06))
    m = inset + lw + 1
    clip = doc.clip(rounded_rect_d(m, m, w - 2 * m, h - 2 * m, radius - lw))
    doc.add(f'<g clip-path="{clip}">')
    draw_head(doc, skin, w / 2, h / 2 + head_dy, head_h, lw=lw * 0.85)
    doc.add("</g>")
    return doc


def chest(doc: Svg, cx: float, base: float, w: float, open_t: float = 0.0,
          lw: float = 3.0) -> None:
    """A treasure chest `w` px wide standing on y = base, its lid lifted by
    open_t (0 shut .. 1 wide open, with light pouring out)."""
    h = w * 0.55
    lid_h = w * 0.36
    x0 = cx - w / 2
    top = base - h
    if open_t > 0:
        glow = doc.blur(w * 0.05)
        rad = w * (0.35 + 0.55 * open_t)
        doc.add(f'<ellipse cx="{n(cx)}" cy="{n(top)}" rx="{n(rad)}" ry="{n(rad * 0.7)}" '
                f'fill="{GOLD_LIGHT}" opacity="{n(0.25 + 0.5 * open_t)}" filter="{glow}"/>')
        # Rays out of the opening.
        rays = []
        for k in range(9):
            a = math.radians(-160 + 17.5 * k)
            a0, a1 = a - 0.06, a + 0.06
            far = w * (0.4 + 0.7 * open_t)
            rays.append(pts([(cx, top), (cx + far * math.cos(a0), top + far * math.sin(a0)),
                             (cx + far * math.cos(a1), top + far * math.sin(a1))]))
        doc.add(f'<g fill="{WHITE}" opacity="{n(0.55 * open_t)}">' +
                "".join(f'<polygon points="{p}"/>' for p in rays) + "</g>")
        # The inside, dark, with gold heaped in it.
        doc.shaded(rounded_rect_d(x0 + w * 0.04, top - w * 0.05, w * 0.92, w * 0.16, w * 0.05),
                   darker(WOOD_DARK[1], 0.3), darker(WOOD_DARK[1], 0.4), INK, lw, (0, 2))
        for k in range(5):
            gx = x0 + w * (0.18 + 0.16 * k)
            doc.shaded(circle_d(gx, top - w * 0.03, w * 0.06), GOLD, GOLD_SHADE, INK, lw * 0.8,
                       (1, 2))
    # The body.
    doc.shaded(rounded_rect_d(x0, top, w, h, w * 0.06), WOOD[0], WOOD[1], INK, lw, (0, w * 0.05))
    for k in (0.3, 0.62):
        doc.add(f'<path d="M{n(x0 + w * 0.04)},{n(top + h * k)} H{n(x0 + w * 0.96)}" '
                f'stroke="{WOOD_DARK[1]}" stroke-width="{n(lw)}" opacity="0.7"/>')
    for bx in (x0 + w * 0.1, x0 + w * 0.9):
        doc.shaded(rounded_rect_d(bx - w * 0.05, top, w * 0.1, h, w * 0.02), GOLD, GOLD_SHADE,
                   INK, lw, (0, 3))
    # The lid: lifted and tipped back as it opens.
    lift = open_t * w * 0.42
    tilt = -open_t * 28
    doc.add(f'<g transform="translate(0,{n(-lift)}) rotate({n(tilt)} {n(x0 + w)} {n(top)})">')
    lid = (f"M{n(x0)},{n(top)} V{n(top - lid_h * 0.45)} "
           f"C{n(x0)},{n(top - lid_h * 1.25)} {n(x0 + w)},{n(top - lid_h * 1.25)} "
           f"{n(x0 + w)},{n(top - lid_h * 0.45)} V{n(top)} Z")
    doc.shaded(lid, lighter(WOOD[0], 0.1), WOOD[1], INK, lw, (0, w * 0.04))
    for bx in (x0 + w * 0.1, x0 + w * 0.9):
        doc.add(f'<path d="M{n(bx)},{n(top)} V{n(top - lid_h * 0.75)}" stroke="{INK}" '
                f'stroke-width="{n(w * 0.1 + 2 * lw)}"/>')
        doc.add(f'<path d="M{n(bx)},{n(top - lw)} V{n(top - lid_h * 0.75 + lw)}" '
                f'stroke="{GOLD}" stroke-width="{n(w * 0.1)}"/>')
    doc.gloss(x0 + w * 0.3, top - lid_h * 0.7, w * 0.12, lid_h * 0.1, angle=-8, opacity=0.45)
    doc.add("</g>")
    # The lock plate.
    doc.shaded(rounded_rect_d(cx - w * 0.08, top - w * 0.04, w * 0.16, w * 0.17, w * 0.03),
               GOLD, GOLD_SHADE, INK, lw, (0, 2))
    doc.add(f'<circle cx="{n(cx)}" cy="{n(top + w * 0.04)}" r="{n(w * 0.025)}" fill="{INK}"/>')
    if open_t >= 0.99:
        rng = random.Random(int(w))
        for _ in range(7):
            x = cx + rng.uniform(-w * 0.6, w * 0.6)
            y = top - rng.uniform(w * 0.2, w * 0.7)
            r = rng.uniform(w * 0.02, w * 0.045)
            doc.add(f'<polygon points="{pts(star_points(x, y, r, r * 0.3, 4))}" fill="{WHITE}"/>')
