"""Acts 2 and 3: the manor's ghosts, the rocks of the time corridors and the
cell machine of Dralo's station.

The game draws them:
- Story/World_2/Fantome_idle/1..7.png centred on a falling ghost (14 a
  second, looping): it floats down, its tail waving;
- Fantome_Coup/1..5.png 50 px above the ghost where it touched a player:
  it swells and lashes out, picture 4 is the blow (everybody within 120 px);
- Fantome_impact/1..4.png centred on the same point, over the strike: a
  ring of cold light;
- World_2/Level_3/Rocher_anim/1..8.png shown at 0.5 with the origin at
  (w/2, 3h/4): a tumbling rock, its hit box the picture less 100 px;
- World_3/Level_3/Coin_rush_refonte/1..11.png centred on the machine, its
  feet 110 px below: 1 waiting, 2..11 once after a delivery (0.5 s).
"""

import math

from .common import (DEEP, DUST_LINE, DUST_SHADE, GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT,
                     INK, PANEL_BORDER, WHITE, Svg, circle_d, darker, ink_width, mix, n,
                     polygon_d, rounded_rect_d, star_points, pts)

W2 = "Images/Story/World_2"
W3 = "Images/Story/World_3/Level_3"

GHOST = mix(WHITE, GLOW, 0.35)
GHOST_SHADE = mix(GLOW, GLOW_DEEP, 0.45)
GHOST_W, GHOST_H = 150, 170


def _ghost_d(cx: float, top: float, w: float, h: float, wave: float) -> str:
    """A round head and a body ending in three waving tails."""
    r = w / 2
    bottom = top + h
    d = f"M{n(cx - r)},{n(top + r)} A{n(r)},{n(r)} 0 0 1 {n(cx + r)},{n(top + r)} "
    d += f"L{n(cx + r + 4 * wave)},{n(bottom - 14)} "
    tails = 3
    for i in range(tails):
        x0 = cx + r - (i + 1) * w / tails
        xm = x0 + w / tails / 2
        dip = 16 if i % 2 == 0 else 6
        d += f"Q{n(xm + 6 * wave)},{n(bottom + dip)} {n(x0 + 3 * wave)},{n(bottom - 14)} "
    d += "Z"
    return d


def _ghost(doc: Svg, cx: float, top: float, w: float, h: float, wave: float,
           anger: float) -> None:
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(top + h / 2)}" rx="{n(w * 0.7)}" ry="{n(h * 0.6)}" '
            f'fill="{GLOW}" opacity="0.35" filter="{doc.blur(8)}"/>')
    body = mix(GHOST, "#B8A8FF", anger * 0.5)
    doc.shaded(_ghost_d(cx, top, w, h, wave), body, GHOST_SHADE, INK, 3, (w * 0.08, 0))
    doc.gloss(cx - w * 0.22, top + w * 0.22, w * 0.1, w * 0.05, angle=-30, opacity=0.7)
    # Eyes: hollow ovals, narrowed when it strikes; a round mouth.
    ey = top + w * 0.45
    for side in (-1, 1):
        ex = cx + side * w * 0.18
        ry = w * (0.11 - 0.05 * anger)
        doc.add(f'<ellipse cx="{n(ex)}" cy="{n(ey)}" rx="{n(w * 0.07)}" ry="{n(ry)}" '
                f'fill="{DEEP[1]}"/>')
        if anger > 0.3:
            doc.add(f'<path d="M{n(ex - side * w * 0.12)},{n(ey - w * 0.16)} '
                    f'L{n(ex + side * w * 0.06)},{n(ey - w * 0.09)}" stroke="{INK}" '
                    f'stroke-width="4" stroke-linecap="round"/>')
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(ey + w * 0.25)}" rx="{n(w * (0.06 + 0.06 * anger))}" '
            f'ry="{n(w * (0.08 + 0.05 * anger))}" fill="{DEEP[1]}"/>')


def ghost_idle(k: int) -> Svg:
    doc = Svg(GHOST_W, GHOST_H)
    wave = math.sin(2 * math.pi * k / 7)
    _ghost(doc, GHOST_W / 2, 14 + 3 * wave, 100, 120, wave, 0.0)
    return doc


STRIKE_W, STRIKE_H = 300, 300


def ghost_strike(k: int) -> Svg:
    """Drawn 50 px above the touch point: swelling, then the blow (k 3)."""
    doc = Svg(STRIKE_W, STRIKE_H)
    cx = STRIKE_W / 2
    grow = [1.0, 1.1, 1.2, 1.3, 1.15][k]
    anger = min(1.0, k / 3)
    w, h = 100 * grow, 120 * grow
    top = STRIKE_H / 2 + 50 - h / 2 - 40
    if k == 3:
        # The blow: claws of cold light reaching out all round.
        for i in range(8):
            a = 2 * math.pi * i / 8
            x1, y1 = cx + 60 * math.cos(a), STRIKE_H / 2 + 50 + 60 * math.sin(a)
            x2, y2 = cx + 135 * math.cos(a), STRIKE_H / 2 + 50 + 135 * math.sin(a)
            doc.add(f'<path d="M{n(x1)},{n(y1)} L{n(x2)},{n(y2)}" stroke="{GLOW}" '
                    f'stroke-width="14" stroke-linecap="round" opacity="0.8" '
                    f'filter="{doc.blur(3)}"/>')
            doc.add(f'<path d="M{n(x1)},{n(y1)} L{n(x2)},{n(y2)}" stroke="{WHITE}" '
                    f'stroke-width="5" stroke-linecap="round"/>')
    _ghost(doc, cx, top, w, h, 0.6 * (k % 2 * 2 - 1), anger)
    return doc


IMPACT = 260


def ghost_impact(k: int) -> Svg:
    doc = Svg(IMPACT, IMPACT)
    c = IMPACT / 2
    t = (k + 1) / 4
    r = 40 + 80 * t
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="none" stroke="{GLOW}" '
            f'stroke-width="{n(16 * (1.2 - t))}" opacity="{n(1.1 - 0.6 * t)}" '
            f'filter="{doc.blur(4)}"/>')
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="none" stroke="{WHITE}" '
            f'stroke-width="{n(5 * (1.2 - t))}" opacity="{n(1.0 - 0.5 * t)}"/>')
    for i in range(6):
        a = 2 * math.pi * i / 6 + t
        p = star_points(c + r * math.cos(a), c + r * math.sin(a), 10, 3, 4, -90)
        doc.add(f'<polygon points="{pts(p)}" fill="{WHITE}" opacity="{n(1 - 0.6 * t)}"/>')
    return doc


ROCK = 320
ROCK_STONE = mix(DUST_SHADE, PANEL_BORDER, 0.25)
ROCK_DARK = darker(ROCK_STONE, 0.3)


def rock_frame(k: int) -> Svg:
    """Shown at 0.5; the origin (w/2, 3h/4) sits a little below the rock's
    centre, so it is drawn centred there and turns round it."""
    doc = Svg(ROCK, ROCK)
    cx, cy = ROCK / 2, ROCK * 0.6
    angle = 360 * k / 8
    lw = ink_width(0.5)
    points = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        r = 100 * (1 + 0.12 * math.sin(3 * i + 1))
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    doc.add(f'<g transform="rotate({n(angle)} {n(cx)} {n(cy)})">')
    doc.shaded(polygon_d(points), ROCK_STONE, ROCK_DARK, INK, lw, (14, 14))
    # Cracks and a few flecks of time-sand.
    doc.add(f'<path d="M{n(cx - 40)},{n(cy - 30)} L{n(cx - 8)},{n(cy - 4)} L{n(cx - 20)},'
            f'{n(cy + 30)}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    doc.add(f'<path d="M{n(cx + 30)},{n(cy + 40)} L{n(cx + 55)},{n(cy + 20)}" fill="none" '
            f'stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
    for fx, fy in ((cx + 35, cy - 45), (cx - 50, cy + 50), (cx + 60, cy - 5)):
        doc.add(f'<circle cx="{n(fx)}" cy="{n(fy)}" r="7" fill="{GOLD}" stroke="{DUST_LINE}" '
                f'stroke-width="2"/>')
    doc.add("</g>")
    doc.gloss(cx - 45, cy - 50, 18, 9, angle=-30, opacity=0.35)
    return doc


MACHINE_W, MACHINE_H = 240, 320
STEEL = mix("#8FA3B8", GLOW_DEEP, 0.2)
STEEL_SHADE = darker(STEEL, 0.3)


def machine_frame(k: int) -> Svg:
    """k 0 waiting; 1..10 a delivery: the cells sink in, the core lights up,
    the dial turns and the light fades again."""
    doc = Svg(MACHINE_W, MACHINE_H)
    cx = MACHINE_W / 2
    ground = MACHINE_H / 2 + 110
    t = k / 10
    joy = math.sin(t * math.pi) if k else 0.0
    doc.add(f'<ellipse cx="{n(cx)}" cy="{n(ground - 2)}" rx="95" ry="9" fill="{INK}" '
            f'opacity="0.3"/>')
    # Base and body.
    doc.shaded(rounded_rect_d(cx - 96, ground - 40, 192, 38, 12), STEEL_SHADE,
               darker(STEEL_SHADE, 0.25), INK, 3.5, (0, 5))
    doc.shaded(rounded_rect_d(cx - 80, ground - 200, 160, 166, 24), STEEL, STEEL_SHADE, INK,
               3.5, (7, 7))
    doc.gloss(cx - 50, ground - 180, 16, 6, angle=-10, opacity=0.45)
    # The core window.
    core = mix(DEEP[2], GLOW_DEEP, 0.2 + 0.8 * joy)
    doc.shaded(circle_d(cx, ground - 120, 46), DEEP[1], DEEP[1], INK, 3.5, (0, 0))
    doc.add(f'<circle cx="{n(cx)}" cy="{n(ground - 120)}" r="{n(30 + 10 * joy)}" '
            f'fill="{core}"/>')
    if joy > 0.2:
        doc.add(f'<circle cx="{n(cx)}" cy="{n(ground - 120)}" r="{n(60 * joy)}" fill="{GLOW}" '
                f'opacity="{n(0.5 * joy)}" filter="{doc.blur(10)}"/>')
    # A turning dial needle in the core.
    a = -math.pi / 2 + 2 * math.pi * t
    doc.add(f'<path d="M{n(cx)},{n(ground - 120)} L{n(cx + 26 * math.cos(a))},'
            f'{n(ground - 120 + 26 * math.sin(a))}" stroke="{WHITE}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    # The intake on top, with a cell sinking into it during the first frames.
    doc.shaded(rounded_rect_d(cx - 40, ground - 226, 80, 30, 10), STEEL_SHADE,
               darker(STEEL_SHADE, 0.25), INK, 3.5, (0, 3))
    if 0 < k <= 4:
        sink = 12 * k
        doc.add(f'<g clip-path="{doc.clip(rounded_rect_d(0, 0, MACHINE_W, ground - 214, 0))}">')
        doc.shaded(rounded_rect_d(cx - 13, ground - 262 + sink, 26, 36, 7), GLOW_DEEP,
                   darker(GLOW_DEEP, 0.25), INK, 2.5, (2, 2))
        doc.add("</g>")
    # Side lamps: a row that fills with the delivery.
    for i in range(5):
        lx = cx - 52 + 26 * i
        on = joy * 5 > i
        colour = GOLD_LIGHT if on else darker(STEEL_SHADE, 0.3)
        doc.shaded(circle_d(lx, ground - 56, 8), colour, darker(colour, 0.2), INK, 2.5, (1, 1))
    # Antennas sparking at the top of the delivery.
    for side in (-1, 1):
        ax = cx + side * 62
        doc.add(f'<path d="M{n(ax)},{n(ground - 198)} L{n(ax + side * 10)},{n(ground - 238)}" '
                f'stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
        bulb = mix(PANEL_BORDER, GOLD_LIGHT, joy)
        doc.shaded(circle_d(ax + side * 10, ground - 242, 8), bulb, darker(bulb, 0.25), INK,
                   2.5, (1, 1))
        if joy > 0.5:
            p = star_points(ax + side * 10, ground - 242, 18 * joy, 5 * joy, 4, -90)
            doc.add(f'<polygon points="{pts(p)}" fill="{GLOW}" opacity="{n(joy)}"/>')
    return doc


def outputs():
    out = []
    out += [ghost_idle(k).output(f"{W2}/Fantome_idle/{k + 1}.png") for k in range(7)]
    out += [ghost_strike(k).output(f"{W2}/Fantome_Coup/{k + 1}.png") for k in range(5)]
    out += [ghost_impact(k).output(f"{W2}/Fantome_impact/{k + 1}.png") for k in range(4)]
    out += [rock_frame(k).output(f"{W2}/Level_3/Rocher_anim/{k + 1}.png") for k in range(8)]
    out += [machine_frame(k).output(f"{W3}/Coin_rush_refonte/{k + 1}.png") for k in range(11)]
    return out
