"""SciFi: a space station under the stars. A ringed planet, a turning station
wheel, a saucer gliding by, a comet, blinking beacons and control consoles."""

import math
import random

from .common import (ACCENT, DEEP, FACETS, GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT, INK, PANEL_BORDER,
                     PLAYER, WHITE, Svg, circle_d, darker, ellipse_d, mix, n,
                     rounded_rect_d)
from .map_common import (BLOCK, H, W, block_outputs, glow_circle, path, ring_d, sky,
                         soft_line, stars, twinkle)

THEME = "sciFi"
LINE = 3.0

SPACE_TOP = mix(INK, DEEP[2], 0.3)
SPACE_LOW = mix(DEEP[1], DEEP[2], 0.5)
METAL = mix(GLOW, PANEL_BORDER, 0.3)
METAL_SHADE = mix(METAL, DEEP[2], 0.4)
METAL_DARK = mix(METAL, INK, 0.55)
PLANET = mix(FACETS[1], SPACE_LOW, 0.18)
PLANET_SHADE = mix(PLANET, FACETS[0], 0.5)
LIGHT_ON = GLOW


# ------------------------------------------------------------ background


def background() -> Svg:
    doc = Svg(W, H)
    rng = random.Random("sciFi-fond")
    sky(doc, [(0, SPACE_TOP), (0.6, SPACE_LOW), (1, mix(SPACE_LOW, DEEP[0], 0.5))])
    # Nebula clouds, soft.
    neb = doc.blur(60)
    for cx, cy, rx, ry, colour in ((1300, 300, 520, 180, FACETS[5]), (500, 520, 420, 150, DEEP[3]),
                                   (1000, 150, 360, 120, ACCENT)):
        doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{colour}" '
                f'opacity="0.22" filter="{neb}"/>')
    stars(doc, rng, 320, WHITE, 860, 0.8, 2.4, 0.8)
    for _ in range(14):
        twinkle(doc, rng.uniform(40, W - 40), rng.uniform(30, 700), rng.uniform(7, 14), GLOW, 0.8)
    # The ringed planet, top left, and a small moon.
    px, py, pr = 330, 250, 150
    glow_circle(doc, px, py, 280, PLANET, 0.25)
    ring_back = (f"M{px - 260},{py + 20} A260,62 -12 0 1 {px + 260},{py - 20}")
    doc.add(f'<path d="{ring_back}" fill="none" stroke="{mix(GOLD_LIGHT, PLANET, 0.3)}" '
            f'stroke-width="22" opacity="0.7" transform="rotate(-12 {px} {py})"/>')
    doc.shaded(circle_d(px, py, pr), PLANET, PLANET_SHADE, soft_line(PLANET, 0.5), 3, (22, 22))
    clip = doc.clip(circle_d(px, py, pr))
    bands = "".join(f'<ellipse cx="{px}" cy="{py + dy}" rx="{pr + 20}" ry="{h}" '
                    f'fill="{c}" opacity="0.45"/>' for dy, h, c in
                    ((-70, 16, GOLD_LIGHT), (-20, 22, PLANET_SHADE), (40, 14, GOLD_LIGHT),
                     (90, 20, PLANET_SHADE)))
    doc.add(f'<g clip-path="{clip}" transform="rotate(-12 {px} {py})">{bands}</g>')
    ring_front = f"M{px - 260},{py + 20} A260,62 -12 0 0 {px + 260},{py - 20}"
    doc.add(f'<path d="{ring_front}" fill="none" stroke="{mix(GOLD_LIGHT, PLANET, 0.3)}" '
            f'stroke-width="22" opacity="0.9" transform="rotate(-12 {px} {py})"/>')
    moon = mix(GLOW, PANEL_BORDER, 0.35)
    doc.shaded(circle_d(1180, 120, 46), moon, darker(moon, 0.2), soft_line(moon, 0.5), 3, (8, 8))
    for cx, cy, r in ((1166, 108, 10), (1196, 134, 7), (1190, 100, 5)):
        doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{darker(moon, 0.15)}"/>')
    # The station deck below: domes, towers and modules, dimmed.
    deck = mix(SPACE_LOW, METAL, 0.3)
    deck_dark = mix(deck, INK, 0.25)
    line = soft_line(deck, 0.3)
    for cx, r in ((250, 150), (1500, 190), (880, 110)):
        doc.shaded(f"M{cx - r},900 A{r},{r} 0 0 1 {cx + r},900 Z", mix(deck, GLOW, 0.15),
                   deck, line, 2, (r * 0.2, 0))
        for k in range(1, 4):
            a = math.radians(180 + k * 45)
            doc.add(f'<line x1="{cx}" y1="900" x2="{n(cx + r * math.cos(a))}" '
                    f'y2="{n(900 + r * math.sin(a))}" stroke="{line}" stroke-width="2" '
                    f'opacity="0.6"/>')
    for tx, th in ((560, 300), (1160, 240), (1800, 340)):
        doc.shaded(rounded_rect_d(tx - 22, 900 - th, 44, th, 8), deck, deck_dark, line, 2, (8, 0))
        doc.add(f'<line x1="{tx}" y1="{900 - th}" x2="{tx}" y2="{860 - th}" stroke="{line}" '
                f'stroke-width="4"/>')
        glow_circle(doc, tx, 860 - th, 30, ACCENT, 0.6)
        doc.add(f'<circle cx="{tx}" cy="{860 - th}" r="6" fill="{ACCENT}"/>')
    doc.add(f'<rect x="0" y="890" width="{W}" height="{H - 890}" fill="{deck_dark}"/>')
    doc.add(f'<rect x="0" y="890" width="{W}" height="8" fill="{mix(deck, GLOW, 0.3)}" '
            f'opacity="0.6"/>')
    win = []
    for _ in range(70):
        win.append(f'<rect x="{n(rng.uniform(0, W))}" y="{n(rng.uniform(910, 1060))}" '
                   f'width="14" height="6" rx="3"/>')
    doc.add(f'<g fill="{GLOW}" opacity="0.3">' + "".join(win) + "</g>")
    return doc


# ---------------------------------------------------------------- decor


def station() -> Svg:
    doc = Svg(300, 300)
    c = 150
    for a in range(0, 360, 90):
        x = c + 100 * math.cos(math.radians(a))
        y = c + 100 * math.sin(math.radians(a))
        doc.add(f'<line x1="{c}" y1="{c}" x2="{n(x)}" y2="{n(y)}" stroke="{INK}" '
                f'stroke-width="16" stroke-linecap="round"/>')
        doc.add(f'<line x1="{c}" y1="{c}" x2="{n(x)}" y2="{n(y)}" stroke="{METAL_SHADE}" '
                f'stroke-width="9" stroke-linecap="round"/>')
    doc.shaded(ring_d(c, c, 132, 100), METAL, METAL_SHADE, INK, LINE, (8, 8))
    for a in range(0, 360, 30):
        x = c + 116 * math.cos(math.radians(a))
        y = c + 116 * math.sin(math.radians(a))
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="5" fill="{LIGHT_ON if a % 60 else GOLD}"/>')
    doc.shaded(circle_d(c, c, 36), METAL, METAL_SHADE, INK, LINE, (5, 5))
    doc.add(f'<circle cx="{c}" cy="{c}" r="16" fill="{GLOW_DEEP}" stroke="{INK}" '
            f'stroke-width="3"/>')
    doc.gloss(c - 6, c - 6, 6, 3, -30, 0.8)
    return doc


def saucer() -> Svg:
    doc = Svg(220, 130)
    doc.shaded(ellipse_d(110, 52, 44, 36), mix(GLOW, WHITE, 0.4), GLOW, INK, LINE, (4, 4))
    # A little green pilot waving inside the dome.
    doc.add(f'<circle cx="110" cy="50" r="16" fill="{PLAYER[3][0]}" stroke="{INK}" '
            f'stroke-width="2.5"/>')
    for ex in (104, 116):
        doc.add(f'<circle cx="{ex}" cy="47" r="4" fill="{WHITE}"/><circle cx="{ex}" cy="47" '
                f'r="2" fill="{INK}"/>')
    doc.add(f'<path d="M104,56 q6,5 12,0" fill="none" stroke="{INK}" stroke-width="2" '
            f'stroke-linecap="round"/>')
    doc.gloss(96, 36, 10, 5, -30, 0.7)
    doc.shaded(ellipse_d(110, 80, 100, 26), METAL, METAL_SHADE, INK, LINE, (0, 8))
    for k, x in enumerate((40, 75, 110, 145, 180)):
        colour = (GOLD, ACCENT, LIGHT_ON, ACCENT, GOLD)[k]
        doc.add(f'<circle cx="{x}" cy="{84 + (2 if k in (0, 4) else 6)}" r="7" fill="{colour}" '
                f'stroke="{INK}" stroke-width="2.5"/>')
    doc.shaded(ellipse_d(110, 106, 30, 9), METAL_SHADE, METAL_DARK, INK, LINE, (0, 3))
    return doc


def comet(i: int) -> Svg:
    doc = Svg(260, 90)
    glow = doc.blur(6)
    wag = (0, 5, -4, 2)[i]
    tail = (f"M60,45 C120,{20 + wag} 190,{28 + wag} 252,{36 + wag} "
            f"C200,{48 + wag} 130,{66 - wag} 60,52 Z")
    doc.add(f'<path d="{tail}" fill="{GLOW_DEEP}" opacity="0.5" filter="{glow}"/>')
    doc.add(f'<path d="{tail}" fill="{GLOW}" opacity="0.8"/>')
    doc.shaded(circle_d(54, 48, 22), WHITE, GLOW, GLOW_DEEP, 3, (4, 4))
    for k in range(3):
        x = 110 + k * 40 + (i * 13) % 20
        twinkle(doc, x, 40 + (k * 17 + i * 7) % 20 - 10 + wag, 7, WHITE, 0.9)
    return doc


def beacon(i: int) -> Svg:
    doc = Svg(120, 320)
    doc.shaded(f"M40,316 L52,60 L68,60 L80,316 Z", METAL, METAL_SHADE, INK, LINE, (4, 0))
    for y in (110, 170, 230, 290):
        doc.add(f'<line x1="{n(52 - (y - 60) * 0.05)}" y1="{y}" x2="{n(68 + (y - 60) * 0.05)}" '
                f'y2="{y - 40}" stroke="{METAL_DARK}" stroke-width="3"/>')
    on = i == 0
    colour = ACCENT if on else mix(ACCENT, INK, 0.4 if i == 1 else 0.6)
    if on:
        glow_circle(doc, 60, 44, 56, ACCENT, 0.8)
    elif i == 1:
        glow_circle(doc, 60, 44, 36, ACCENT, 0.4)
    doc.shaded(circle_d(60, 44, 16), colour, darker(colour, 0.2), INK, LINE, (2, 3))
    doc.gloss(55, 39, 5, 3, -30, 0.7)
    return doc


def console(mirror: bool) -> Svg:
    doc = Svg(340, 240)
    if mirror:
        doc.add('<g transform="translate(340,0) scale(-1,1)">')
    doc.shaded("M20,240 L30,110 Q32,96 46,94 L250,70 Q268,68 272,86 L300,240 Z", METAL,
               METAL_SHADE, INK, LINE, (10, 0))
    doc.shaded(rounded_rect_d(46, 96, 218, 68, 10), METAL_DARK, mix(METAL_DARK, INK, 0.3), INK,
               LINE, (0, 4))
    for k, colour in enumerate((PLAYER[2][0], PLAYER[4][0], PLAYER[3][0], PLAYER[1][0])):
        x = 70 + k * 48
        doc.shaded(circle_d(x, 200 - k * 2, 13), colour, darker(colour, 0.2), INK, 2.5, (2, 2))
    doc.shaded(rounded_rect_d(240, 180, 44, 30, 6), METAL_SHADE, METAL_DARK, INK, 2.5, (0, 3))
    if mirror:
        doc.add("</g>")
    return doc


def screen(i: int) -> Svg:
    """The glowing screen of a console, three steps of a blinking read-out."""
    doc = Svg(204, 60)
    doc.add(f'<path d="{rounded_rect_d(2, 2, 200, 56, 8)}" fill="{mix(GLOW_DEEP, DEEP[2], 0.45)}"/>')
    rng = random.Random(f"sciFi-ecran{i}")
    for k in range(3):
        y = 16 + k * 13
        w = rng.uniform(40, 130)
        doc.add(f'<path d="M14,{y} H{n(14 + w)}" stroke="{GLOW}" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.9"/>')
    # A little wave read-out and a blinking dot.
    wave = " ".join(f"L{160 + j * 4},{30 + 10 * math.sin(j * 1.3 + i * 2)}" for j in range(9))
    doc.add(f'<path d="M156,30 {wave}" fill="none" stroke="{PLAYER[3][0]}" stroke-width="3" '
            f'stroke-linejoin="round"/>')
    if i != 1:
        doc.add(f'<circle cx="{(186, 0, 170)[i]}" cy="12" r="5" fill="{GOLD}"/>')
    return doc


def drone() -> Svg:
    doc = Svg(150, 120)
    for x in (30, 120):
        doc.add(f'<line x1="{x}" y1="30" x2="75" y2="60" stroke="{INK}" stroke-width="10" '
                f'stroke-linecap="round"/>')
        doc.add(f'<line x1="{x}" y1="30" x2="75" y2="60" stroke="{METAL_SHADE}" '
                f'stroke-width="5" stroke-linecap="round"/>')
        doc.shaded(ellipse_d(x, 26, 26, 7), mix(GLOW, WHITE, 0.3), GLOW, INK, 2.5, (0, 2),
                   extra=' opacity="0.9"')
    doc.shaded(circle_d(75, 66, 30), METAL, METAL_SHADE, INK, LINE, (5, 5))
    doc.add(f'<path d="{rounded_rect_d(55, 56, 40, 22, 10)}" fill="{INK}"/>')
    for ex in (66, 84):
        doc.add(f'<circle cx="{ex}" cy="67" r="5" fill="{LIGHT_ON}"/>')
    doc.add(f'<line x1="75" y1="96" x2="75" y2="108" stroke="{INK}" stroke-width="4"/>')
    doc.add(f'<circle cx="75" cy="110" r="5" fill="{ACCENT}" stroke="{INK}" stroke-width="2"/>')
    return doc


# ---------------------------------------------------------------- blocks


def slab(doc: Svg, count: int, rng: random.Random) -> None:
    width = BLOCK * count
    for k in range(count):
        x = BLOCK * k
        r = 14 if k in (0, count - 1) else 6
        doc.shaded(rounded_rect_d(x + 2, 12, 60, 49, r), METAL, METAL_SHADE, INK, LINE, (4, 6))
        doc.add(f'<path d="{rounded_rect_d(x + 10, 22, 44, 30, 5)}" fill="none" '
                f'stroke="{METAL_SHADE}" stroke-width="2.5"/>')
        for rx, ry in ((8, 18), (56, 18), (8, 55), (56, 55)):
            doc.add(f'<circle cx="{x + rx}" cy="{ry}" r="2.6" fill="{METAL_DARK}"/>')
        pick = rng.random()
        if pick < 0.4:
            for j in range(3):
                doc.add(f'<rect x="{x + 18}" y="{28 + j * 7}" width="28" height="3.5" rx="1.75" '
                        f'fill="{METAL_DARK}"/>')
        elif pick < 0.7:
            doc.add(f'<circle cx="{x + 32}" cy="37" r="6" fill="{mix(GLOW_DEEP, DEEP[2], 0.3)}" '
                    f'stroke="{METAL_DARK}" stroke-width="2.5"/>')
            doc.add(f'<circle cx="{x + 30}" cy="35" r="2" fill="{GLOW}"/>')
    # The rail on top with its glowing strip.
    rail = rounded_rect_d(3, 3, width - 6, 13, 6)
    doc.shaded(rail, METAL_DARK, mix(METAL_DARK, INK, 0.35), INK, LINE, (0, 3))
    glow = doc.blur(2.5)
    doc.add(f'<path d="M10,9 H{width - 10}" stroke="{GLOW_DEEP}" stroke-width="6" '
            f'stroke-linecap="round" filter="{glow}"/>')
    doc.add(f'<path d="M10,9 H{width - 10}" stroke="{GLOW}" stroke-width="3" '
            f'stroke-linecap="round"/>')


# --------------------------------------------------------------- outputs


def outputs():
    out = [background().output(path(THEME, "fond.png")),
           station().output(path(THEME, "decor/station.png")),
           saucer().output(path(THEME, "decor/soucoupe.png")),
           console(False).output(path(THEME, "decor/console_g.png")),
           console(True).output(path(THEME, "decor/console_d.png")),
           drone().output(path(THEME, "decor/drone.png"))]
    out += [comet(i).output(path(THEME, f"decor/comete{i + 1}.png")) for i in range(4)]
    out += [beacon(i).output(path(THEME, f"decor/balise{i + 1}.png")) for i in range(3)]
    out += [screen(i).output(path(THEME, f"decor/ecran{i + 1}.png")) for i in range(3)]
    out += block_outputs(THEME, slab)
    return out
