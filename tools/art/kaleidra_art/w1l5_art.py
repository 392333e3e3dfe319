"""Act 1, level 5: the temple's great door, its padlocks and the keys.

The game draws every picture centred:
- Porte.png on the door's point, the ground 150 px below it; the same
  picture serves all eight frames of the door's delivery animation;
- Cadenas.png, one per key still missing, scattered over the door within
  60 px across and 125 px up and down of its point, tinted by the game with
  one of seven colours: drawn in near-white so every tint shows;
- HistoryMode/Clef/Idle/1..6.png on a key, whose ground is 33 px below: the
  key sways and glints; Pop/1..6.png the same place, the key appearing in a
  burst; Take/1..6.png 50 px above a taken key: it rises, spins and fades.
"""

import math

from .common import (DEEP, FACETS, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER, WHITE, Svg,
                     circle_d, darker, lighter, mix, n, pts, rounded_rect_d, star_points)

DIR = "Images/Story/World_1/Level_5"
KEYS = "Images/HistoryMode/Clef"
DOOR_W, DOOR_H = 260, 304
STONE = mix("#D8C6AE", "#C9B48F", 0.5)
STONE_SHADE = darker(STONE, 0.22)
WOOD = darker("#C77A3A", 0.05)
WOOD_SHADE = darker("#C77A3A", 0.3)
KEY = 72


def door() -> Svg:
    doc = Svg(DOOR_W, DOOR_H)
    cx, cy = DOOR_W / 2, DOOR_H / 2
    ground = cy + 150
    # The stone arch, then the two wooden leaves inside it.
    top = cy - 30                                   # centre of the arch's round top
    arch = (f"M{n(cx - 116)},{n(ground)} V{n(top)} A116,116 0 0 1 {n(cx + 116)},{n(top)} "
            f"V{n(ground)} Z")
    doc.shaded(arch, STONE, STONE_SHADE, INK, 3.5, (6, 4))
    for k in range(7):
        a = math.pi * (k + 0.5) / 7
        x0, y0 = cx - 116 * math.cos(a), top - 116 * math.sin(a)
        x1, y1 = cx - 92 * math.cos(a), top - 92 * math.sin(a)
        doc.add(f'<path d="M{n(x0)},{n(y0)} L{n(x1)},{n(y1)}" stroke="{STONE_SHADE}" '
                f'stroke-width="3"/>')
    inner = (f"M{n(cx - 88)},{n(ground - 2)} V{n(top)} A88,88 0 0 1 {n(cx + 88)},{n(top)} "
             f"V{n(ground - 2)} Z")
    doc.shaded(inner, WOOD, WOOD_SHADE, INK, 3, (4, 0))
    doc.add(f'<path d="M{n(cx)},{n(top - 88)} V{n(ground - 2)}" stroke="{INK}" stroke-width="4"/>')
    for y in (cy - 40, cy + 30, cy + 100):
        doc.add(f'<path d="M{n(cx - 86)},{n(y)} H{n(cx + 86)}" stroke="{PANEL_BORDER}" '
                f'stroke-width="9"/>')
        for x in (cx - 66, cx - 20, cx + 20, cx + 66):
            doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="3" fill="{GOLD_LIGHT}"/>')
    # The kaleidoscope seal above the door.
    doc.facet_star(cx, top - 62, 18)
    return doc


def padlock() -> Svg:
    doc = Svg(44, 52)
    light, shade = mix(WHITE, "#D0D0D8", 0.2), "#B8B8C4"
    doc.add('<path d="M12,24 V16 A10,10 0 0 1 32,16 V24" fill="none" '
            f'stroke="{INK}" stroke-width="9" stroke-linecap="round"/>')
    doc.add('<path d="M12,24 V16 A10,10 0 0 1 32,16 V24" fill="none" '
            f'stroke="{shade}" stroke-width="4" stroke-linecap="round"/>')
    doc.shaded(rounded_rect_d(5, 22, 34, 26, 6), light, shade, INK, 2.5, (0, 3))
    doc.add(f'<circle cx="22" cy="33" r="4" fill="{INK}"/>'
            f'<path d="M22,33 V41" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    doc.gloss(13, 28, 4, 2, opacity=0.8)
    return doc


def _key(doc: Svg, cx: float, cy: float, scale: float, angle: float,
         opacity: float = 1.0) -> None:
    """A golden key, its bow a facet ring, laid along x, centred on (cx, cy)."""
    op = f' opacity="{n(opacity)}"' if opacity < 1 else ""
    doc.add(f'<g transform="translate({n(cx)},{n(cy)}) rotate({n(angle)}) scale({n(scale)})"{op}>')
    shaft = rounded_rect_d(-6, -4, 34, 8, 4)
    teeth = rounded_rect_d(18, 2, 6, 10, 2) + " " + rounded_rect_d(8, 2, 5, 8, 2)
    doc.shaded(shaft + " " + teeth, GOLD, GOLD_SHADE, INK, 2.5, (0, 2))
    ring = circle_d(-16, 0, 14) + " " + circle_d(-16, 0, 6)
    doc.add(f'<path d="{circle_d(-16, 0, 14)}" fill="{INK}" stroke="{INK}" stroke-width="5"/>')
    doc.add(f'<path d="{ring}" fill="{GOLD}" fill-rule="evenodd"/>')
    doc.add(f'<path d="{circle_d(-16, 0, 6)}" fill="{DEEP[1]}"/>')
    doc.facet_star(-16, 0, 5, count=4, line=None)
    doc.gloss(-21, -6, 4, 2, opacity=0.8)
    doc.add("</g>")


def _glint(doc: Svg, x: float, y: float, r: float, opacity: float) -> None:
    p = star_points(x, y, r, r * 0.3, 4, -90)
    doc.add(f'<polygon points="{pts(p)}" fill="{WHITE}" opacity="{n(opacity)}"/>')


def idle_frame(k: int) -> Svg:
    doc = Svg(KEY, KEY)
    c = KEY / 2
    sway = 8 * math.sin(2 * math.pi * k / 6)
    doc.add(f'<ellipse cx="{n(c)}" cy="{n(c + 31)}" rx="18" ry="3.5" fill="{INK}" opacity="0.25"/>')
    _key(doc, c + 2, c + 6, 0.9, -20 + sway)
    if k in (1, 2):
        _glint(doc, c + 14, c - 6, 7 if k == 1 else 4, 0.9)
    return doc


def pop_frame(k: int) -> Svg:
    doc = Svg(KEY, KEY)
    c = KEY / 2
    t = (k + 1) / 6
    for i in range(6):
        a = 2 * math.pi * i / 6
        r = 8 + 26 * t
        doc.add(f'<circle cx="{n(c + r * math.cos(a))}" cy="{n(c + 6 + r * math.sin(a))}" '
                f'r="{n(4 * (1 - t) + 1)}" fill="{lighter(FACETS[i], 0.2)}" opacity="{n(1 - 0.6 * t)}"/>')
    _key(doc, c + 2, c + 6, 0.3 + 0.6 * t, -20)
    return doc


def take_frame(k: int) -> Svg:
    doc = Svg(KEY, KEY + 20)
    c = KEY / 2
    t = k / 5
    _key(doc, c + 2, c + 20 - 16 * t, 0.9 - 0.4 * t, -20 + 300 * t, opacity=max(0.0, 1 - t * t))
    if t > 0.2:
        _glint(doc, c, c + 10 - 16 * t, 14 * t, 1 - t)
    return doc


def outputs():
    out = [door().output(f"{DIR}/Porte.png"), padlock().output(f"{DIR}/Cadenas.png")]
    for k in range(6):
        out.append(idle_frame(k).output(f"{KEYS}/Idle/{k + 1}.png"))
        out.append(pop_frame(k).output(f"{KEYS}/Pop/{k + 1}.png"))
        out.append(take_frame(k).output(f"{KEYS}/Take/{k + 1}.png"))
    return out
