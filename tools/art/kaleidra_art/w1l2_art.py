"""Act 1, level 2: Rouillon, the old temple robot, and the energy cells the
players bring him.

The game draws every picture centred:
- Chest_anim/1..11.png on the robot's point, his feet 110 px below it: 1 is
  the robot waiting, dim; 2..11 play once after a delivery (0.8 s): his chest
  fills with light, his eyes open, his arms go up, and he settles again;
- Idle_cellule/1..6.png on the cell's point, whose ground is 16 px below: the
  cell hums, its bolt pulsing;
- Pop_cellule/1..5.png 25 px above the cell: a burst of energy it appears in;
- Take_cellule/1..8.png 50 px above the taken cell: it jumps up and fades.
"""

import math

from .common import (DEEP, GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER,
                     WHITE, Svg, circle_d, darker, ellipse_d, lighter, mix, n, polygon_d,
                     rounded_rect_d, star_points, pts)

DIR = "Images/Story/World_1/Level_2"
ROBOT_W, ROBOT_H = 220, 320
METAL = mix("#8FA3B8", PANEL_BORDER, 0.15)
METAL_SHADE = darker(METAL, 0.28)
RUST = "#C77A3A"
CELL = 60


def _bolt(cx: float, cy: float, s: float) -> str:
    p = [(cx + 2 * s, cy - 10 * s), (cx - 5 * s, cy + 1 * s), (cx - 0.5 * s, cy + 1 * s),
         (cx - 2 * s, cy + 10 * s), (cx + 5 * s, cy - 1.5 * s), (cx + 0.5 * s, cy - 1.5 * s)]
    return polygon_d(p)


def robot_frame(k: int) -> Svg:
    """k 0 waiting; 1..10 the delivery: light rises then fades, arms up and down."""
    doc = Svg(ROBOT_W, ROBOT_H)
    cx, cy = ROBOT_W / 2, ROBOT_H / 2
    ground = cy + 110
    t = k / 10
    joy = math.sin(t * math.pi) if k else 0.0        # 0 .. 1 .. 0 over the animation
    hop = 10 * joy
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(ground - 3)}" rx="{n(62 - 10 * joy)}" ry="8" '
            f'fill="{INK}" opacity="0.3"/>')
    base = ground - hop
    doc.add(f'<g transform="translate({n(cx)},{n(ground)}) scale(0.85) translate({n(-cx)},{n(-ground)})">')
    # Legs and feet.
    for side in (-1, 1):
        doc.shaded(rounded_rect_d(cx + side * 26 - 9, base - 46, 18, 40, 8), METAL_SHADE,
                   darker(METAL_SHADE, 0.2), INK, 3, (2, 0))
        doc.shaded(rounded_rect_d(cx + side * 30 - 22, base - 14, 44, 16, 8), RUST,
                   darker(RUST, 0.3), INK, 3, (0, 3))
    # Arms: hanging, raised with the joy.
    for side in (-1, 1):
        angle = side * (20 + 130 * joy)
        sx, sy = cx + side * 58, base - 150
        doc.add(f'<g transform="rotate({n(-angle)} {n(sx)} {n(sy)})">')
        doc.shaded(rounded_rect_d(sx - 9, sy - 4, 18, 62, 9), METAL, METAL_SHADE, INK, 3, (2, 2))
        doc.shaded(circle_d(sx, sy + 64, 13), RUST, darker(RUST, 0.3), INK, 3, (2, 2))
        doc.add("</g>")
    # Body with its battery hatch.
    bx, by, bw, bh = cx - 56, base - 176, 112, 132
    doc.shaded(rounded_rect_d(bx, by, bw, bh, 26), METAL, METAL_SHADE, INK, 3.5, (6, 6))
    for rx, ry in ((bx + 12, by + 14), (bx + bw - 18, by + 16), (bx + 16, by + bh - 20)):
        doc.add(f'<ellipse cx="{n(rx)}" cy="{n(ry)}" rx="6" ry="4" fill="{RUST}" opacity="0.8"/>')
    light = 0.25 + 0.75 * joy
    hatch = rounded_rect_d(cx - 30, by + 38, 60, 70, 14)
    doc.shaded(hatch, DEEP[2], darker(DEEP[2], 0.3), INK, 3, (0, 3))
    level = 70 * (0.2 + 0.8 * joy)
    fill_d = rounded_rect_d(cx - 24, by + 102 - level, 48, level, 9)
    doc.add(f'<path d="{fill_d}" fill="{mix(DEEP[2], GLOW_DEEP, light)}"/>')
    if joy > 0.3:
        doc.add(f'<circle cx="{n(cx)}" cy="{n(by + 72)}" r="{n(40 * joy)}" fill="{GLOW}" '
                f'opacity="{n(0.45 * joy)}" filter="{doc.blur(10)}"/>')
    doc.add(f'<path d="{_bolt(cx, by + 72, 2.2)}" fill="{mix(GLOW_DEEP, WHITE, joy)}" '
            f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    # Head: a rounded box, an antenna, two round eyes.
    hx, hy, hw, hh = cx - 46, by - 74, 92, 70
    doc.shaded(rounded_rect_d(cx - 10, hy + hh - 4, 20, 12, 4), METAL_SHADE, METAL_SHADE, INK, 3)
    doc.add(f'<path d="M{n(cx)},{n(hy + 2)} V{n(hy - 22)}" stroke="{INK}" stroke-width="7" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="M{n(cx)},{n(hy + 2)} V{n(hy - 22)}" stroke="{METAL_SHADE}" '
            f'stroke-width="3" stroke-linecap="round"/>')
    bulb = mix(RUST, GOLD_LIGHT, joy)
    doc.shaded(circle_d(cx, hy - 26, 9), bulb, darker(bulb, 0.25), INK, 3, (2, 2))
    doc.shaded(rounded_rect_d(hx, hy, hw, hh, 22), METAL, METAL_SHADE, INK, 3.5, (4, 5))
    doc.gloss(hx + 22, hy + 14, 12, 5, angle=-10, opacity=0.45)
    for side in (-1, 1):
        ex, ey = cx + side * 22, hy + 34
        doc.shaded(circle_d(ex, ey, 15), DEEP[1], DEEP[1], INK, 3, (0, 0))
        if k == 0:
            # Dim, half asleep: a lid over the top of each eye.
            doc.add(f'<circle cx="{n(ex)}" cy="{n(ey + 3)}" r="6" fill="{GLOW_DEEP}" opacity="0.6"/>')
            doc.add(f'<path d="M{n(ex - 15)},{n(ey)} A15,15 0 0 1 {n(ex + 15)},{n(ey)} Z" '
                    f'fill="{METAL_SHADE}" stroke="{INK}" stroke-width="2.5"/>')
        else:
            doc.add(f'<circle cx="{n(ex)}" cy="{n(ey)}" r="{n(7 + 3 * joy)}" fill="{GLOW}"/>')
            doc.add(f'<circle cx="{n(ex - 3)}" cy="{n(ey - 3)}" r="2.5" fill="{WHITE}"/>')
    doc.add(f'<path d="M{n(cx - 14)},{n(hy + 56)} Q{n(cx)},{n(hy + 56 + 8 * joy)} '
            f'{n(cx + 14)},{n(hy + 56)}" fill="none" stroke="{INK}" stroke-width="3.5" '
            f'stroke-linecap="round"/>')
    if joy > 0.5:
        for i in range(3):
            a = -math.pi / 2 + (i - 1) * 0.8
            sx, sy = cx + 100 * math.cos(a), base - 200 + 70 * math.sin(a)
            p = star_points(sx, sy, 12 * joy, 4 * joy, 4, -90)
            doc.add(f'<polygon points="{pts(p)}" fill="{GOLD_LIGHT}" stroke="{GOLD_SHADE}" '
                    f'stroke-width="1.5"/>')
    doc.add("</g>")
    return doc


def _cell(doc: Svg, cx: float, bottom: float, scale: float, glow: float,
          opacity: float = 1.0) -> None:
    """A battery standing on `bottom`: glass body, gold caps, a bolt."""
    w, h = 26 * scale, 38 * scale
    top = bottom - h
    op = f' opacity="{n(opacity)}"' if opacity < 1 else ""
    doc.add(f"<g{op}>")
    if glow > 0:
        doc.add(f'<ellipse cx="{n(cx)}" cy="{n(top + h / 2)}" rx="{n(w * 0.9)}" '
                f'ry="{n(h * 0.7)}" fill="{GLOW}" opacity="{n(0.55 * glow)}" '
                f'filter="{doc.blur(5 * scale)}"/>')
    doc.shaded(rounded_rect_d(cx - w / 2, top + 5 * scale, w, h - 8 * scale, 7 * scale),
               GLOW_DEEP, darker(GLOW_DEEP, 0.25), INK, 2.5, (2 * scale, 2 * scale))
    doc.shaded(rounded_rect_d(cx - w / 2 - 1, bottom - 9 * scale, w + 2, 9 * scale, 3 * scale),
               GOLD, GOLD_SHADE, INK, 2.5, (0, 2))
    doc.shaded(rounded_rect_d(cx - w * 0.3, top, w * 0.6, 8 * scale, 3 * scale), GOLD,
               GOLD_SHADE, INK, 2.5, (0, 2))
    doc.add(f'<path d="{_bolt(cx, top + h * 0.5, 1.2 * scale)}" '
            f'fill="{mix(GOLD_LIGHT, WHITE, glow)}"/>')
    doc.gloss(cx - w * 0.22, top + 14 * scale, 2.5 * scale, 6 * scale, angle=0, opacity=0.6)
    doc.add("</g>")


def idle_frame(k: int) -> Svg:
    doc = Svg(CELL, CELL)
    glow = 0.5 + 0.5 * math.sin(2 * math.pi * k / 6)
    doc.add(f'<ellipse cx="30" cy="{n(CELL / 2 + 15)}" rx="16" ry="3.5" fill="{INK}" opacity="0.3"/>')
    _cell(doc, 30, CELL / 2 + 15, 1.0, glow)
    return doc


def pop_frame(k: int) -> Svg:
    """Drawn 25 px above the cell: a ring of sparks opening, the cell inside."""
    size = 100
    doc = Svg(size, size)
    c = size / 2
    t = (k + 1) / 5
    r = 12 + 30 * t
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.3
        sx, sy = c + r * math.cos(a), c + r * math.sin(a)
        p = star_points(sx, sy, 8 * (1 - 0.6 * t), 2.5, 4, -90)
        doc.add(f'<polygon points="{pts(p)}" fill="{GLOW}" opacity="{n(1 - 0.7 * t)}"/>')
    _cell(doc, c, c + 25 + 15, 0.4 + 0.6 * t, 1.0 - 0.5 * t)
    return doc


def take_frame(k: int) -> Svg:
    """Drawn 50 px above the cell: it jumps up, shrinks and fades in a flash."""
    doc = Svg(100, 120)
    t = k / 7
    rise = 40 * math.sin(t * math.pi / 2)
    bottom = 60 + 50 + 15 - 8 - rise
    _cell(doc, 50, bottom, 1.0 - 0.5 * t, 1.0, opacity=max(0.0, 1 - t * t))
    if t > 0.3:
        p = star_points(50, bottom - 20, 22 * t, 6 * t, 4, -90)
        doc.add(f'<polygon points="{pts(p)}" fill="{WHITE}" opacity="{n(1 - t)}"/>')
    return doc


def outputs():
    out = []
    out += [robot_frame(k).output(f"{DIR}/Chest_anim/{k + 1}.png") for k in range(11)]
    out += [idle_frame(k).output(f"{DIR}/Idle_cellule/{k + 1}.png") for k in range(6)]
    out += [pop_frame(k).output(f"{DIR}/Pop_cellule/{k + 1}.png") for k in range(5)]
    out += [take_frame(k).output(f"{DIR}/Take_cellule/{k + 1}.png") for k in range(8)]
    return out
