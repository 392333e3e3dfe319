"""Horreur: a funny haunted night. Purple sky, a sleepy moon, a crooked house,
pumpkins, bats, a ghost that floats by and a spider dangling in the corner."""

import math
import random

from .common import (ACCENT, DEEP, DUST_LINE, FACETS, GLOW, GOLD, GOLD_LIGHT, GOLD_SHADE, INK,
                     PANEL_BORDER, PLAYER, SKY_BOTTOM, WHITE, Svg, circle_d, darker, ellipse_d,
                     lighter, limb, mix, n, rotate_point, rounded_rect_d)
from .map_common import (BLOCK, H, W, block_outputs, glow_circle, path, ridge_d, sky,
                         smooth_d, soft_line, stars, twinkle)

THEME = "horreur"
LINE = 3.0

NIGHT_TOP = DEEP[1]
NIGHT_LOW = mix(SKY_BOTTOM, DEEP[0], 0.35)
HILL_FAR = mix(SKY_BOTTOM, DEEP[1], 0.5)
HILL_NEAR = mix(DEEP[0], DEEP[1], 0.45)
STONE = mix(PANEL_BORDER, "#B7A9C9", 0.55)
STONE_SHADE = mix(STONE, DEEP[1], 0.35)
MOSS = mix(FACETS[3], PLAYER[3][0], 0.5)
MOSS_SHADE = mix(MOSS, DEEP[3], 0.4)
PUMPKIN = FACETS[1]
PUMPKIN_SHADE = mix(FACETS[1], ACCENT, 0.45)
BAT = mix(PANEL_BORDER, INK, 0.3)
BAT_SHADE = mix(BAT, INK, 0.4)
GHOST = mix(WHITE, GLOW, 0.25)
GHOST_SHADE = mix(WHITE, PANEL_BORDER, 0.28)
WOOD = mix(DEEP[0], DUST_LINE, 0.45)
WOOD_SHADE = mix(WOOD, INK, 0.35)


# ------------------------------------------------------------ background


def _house(doc: Svg, x: float, base: float, fill: str) -> None:
    """The crooked house on the far hill, windows lit."""
    line = soft_line(fill, 0.35)
    lw = 2.5
    body = [(x - 120, base), (x - 112, base - 150), (x + 96, base - 162), (x + 110, base)]
    doc.shaded("M" + " L".join(f"{n(a)},{n(b)}" for a, b in body) + " Z", fill,
               darker(fill, 0.15), line, lw, (6, 0))
    roof = smooth_d([(x - 140, base - 140), (x - 40, base - 270), (x + 10, base - 300),
                     (x + 20, base - 286), (x + 126, base - 150)])
    doc.shaded(roof + " Z", darker(fill, 0.12), darker(fill, 0.25), line, lw, (0, 6))
    # The bent tower.
    tower = [(x + 40, base - 150), (x + 46, base - 330), (x + 100, base - 338), (x + 96, base - 156)]
    doc.shaded("M" + " L".join(f"{n(a)},{n(b)}" for a, b in tower) + " Z", fill,
               darker(fill, 0.15), line, lw, (5, 0))
    spire = (f"M{n(x + 30)},{n(base - 326)} Q{n(x + 62)},{n(base - 380)} {n(x + 92)},{n(base - 440)} "
             f"Q{n(x + 104)},{n(base - 466)} {n(x + 132)},{n(base - 458)} "
             f"Q{n(x + 112)},{n(base - 430)} {n(x + 112)},{n(base - 392)} "
             f"Q{n(x + 112)},{n(base - 360)} {n(x + 114)},{n(base - 332)} Z")
    doc.shaded(spire, darker(fill, 0.12), darker(fill, 0.25), line, lw, (0, 5))
    lit = mix(GOLD, fill, 0.3)
    glow = doc.blur(6)
    for wx, wy, ww, wh, a in ((x - 80, base - 120, 34, 42, -4), (x + 0, base - 112, 30, 38, 3),
                              (x + 56, base - 280, 24, 34, -3), (x - 26, base - 210, 26, 30, 5),
                              (x + 60, base - 60, 30, 60, 0)):
        d = rounded_rect_d(wx, wy, ww, wh, 5)
        t = f' transform="rotate({a} {n(wx + ww / 2)} {n(wy + wh / 2)})"'
        doc.add(f'<path d="{d}" fill="{GOLD}" opacity="0.45" filter="{glow}"{t}/>')
        doc.add(f'<path d="{d}" fill="{lit}" stroke="{line}" stroke-width="2"{t}/>')
        doc.add(f'<path d="M{n(wx + ww / 2)},{n(wy)} v{n(wh)} M{n(wx)},{n(wy + wh / 2)} '
                f'h{n(ww)}" stroke="{line}" stroke-width="2"{t}/>')


def _bare_tree(doc: Svg, x: float, base: float, h: float, fill: str, lean: float) -> None:
    line = soft_line(fill, 0.3)
    limb(doc, [(x, base), (x + lean * 0.3, base - h * 0.5), (x + lean, base - h)], h * 0.09,
         fill, line, 2)
    for t, side, length in ((0.45, -1, 0.45), (0.62, 1, 0.38), (0.8, -1, 0.3), (0.9, 1, 0.22)):
        sx = x + lean * t * 0.9
        sy = base - h * t
        ex = sx + side * h * length
        ey = sy - h * length * 0.6
        limb(doc, [(sx, sy), ((sx + ex) / 2, sy - h * 0.04), (ex, ey),
                   (ex + side * 12, ey + 14)], h * 0.035, fill, line, 2)


def _grave(doc: Svg, x: float, base: float, w: float, h: float, a: float, fill: str) -> None:
    d = (f"M{n(x - w / 2)},{n(base)} V{n(base - h + w / 2)} "
         f"A{n(w / 2)},{n(w / 2)} 0 0 1 {n(x + w / 2)},{n(base - h + w / 2)} V{n(base)} Z")
    doc.shaded(d, fill, darker(fill, 0.15), soft_line(fill, 0.3), 2,
               (4, 0), extra=f' transform="rotate({a} {n(x)} {n(base)})"')
    doc.add(f'<path d="M{n(x)},{n(base - h * 0.7)} v{n(h * 0.35)} M{n(x - w * 0.2)},'
            f'{n(base - h * 0.58)} h{n(w * 0.4)}" stroke="{darker(fill, 0.2)}" stroke-width="4" '
            f'stroke-linecap="round" transform="rotate({a} {n(x)} {n(base)})"/>')


def background() -> Svg:
    doc = Svg(W, H)
    rng = random.Random("horreur-fond")
    sky(doc, [(0, NIGHT_TOP), (0.55, mix(NIGHT_TOP, NIGHT_LOW, 0.6)), (1, NIGHT_LOW)])
    stars(doc, rng, 160, GLOW, 620, 1.0, 2.6, 0.7)
    for _ in range(10):
        twinkle(doc, rng.uniform(60, W - 60), rng.uniform(40, 420), rng.uniform(7, 13), GLOW,
                0.6)
    # The sleepy moon, smiling in its sleep.
    mx, my, mr = 1500, 240, 118
    glow_circle(doc, mx, my, 360, GOLD_LIGHT, 0.35)
    moon = mix(GOLD_LIGHT, WHITE, 0.35)
    doc.shaded(circle_d(mx, my, mr), moon, mix(GOLD_LIGHT, GOLD, 0.35), soft_line(moon, 0.5),
               3, (12, 12))
    for cx, cy, r in ((-52, -48, 16), (44, -62, 10), (60, 40, 20), (-70, 30, 9)):
        doc.add(f'<circle cx="{mx + cx}" cy="{my + cy}" r="{r}" '
                f'fill="{mix(GOLD_LIGHT, GOLD, 0.3)}" opacity="0.6"/>')
    face = soft_line(moon, 0.65)
    for ex in (-38, 22):
        doc.add(f'<path d="M{mx + ex},{my - 6} q12,12 24,0" fill="none" stroke="{face}" '
                f'stroke-width="5" stroke-linecap="round"/>')
    doc.add(f'<path d="M{mx - 22},{my + 34} q22,20 44,0" fill="none" stroke="{face}" '
            f'stroke-width="5" stroke-linecap="round"/>')
    for ex in (-56, 52):
        doc.add(f'<ellipse cx="{mx + ex}" cy="{my + 22}" rx="13" ry="8" fill="{ACCENT}" '
                f'opacity="0.35"/>')
    doc.label(mx + 120, my - 90, "z", 46, fill=moon, outline=face, outline_w=4)
    doc.label(mx + 160, my - 140, "z", 34, fill=moon, outline=face, outline_w=3)
    # Thin clouds drifting over the sky.
    cloud = mix(SKY_BOTTOM, WHITE, 0.25)
    for cx, cy, s in ((1330, 330, 1.0), (420, 190, 0.8), (900, 120, 0.6)):
        circles = " ".join(circle_d(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in
                           ((-90, 10, 40), (-40, -10, 55), (20, -20, 60), (80, 0, 45),
                            (130, 14, 30), (0, 20, 40)))
        doc.add(f'<path d="{circles}" fill="{cloud}" opacity="0.28"/>')
    # Far hills with the crooked house and bare trees.
    doc.add(f'<path d="{ridge_d(rng, 760, 34, 260)}" fill="{HILL_FAR}"/>')
    hill = smooth_d([(-40, 760), (120, 700), (330, 676), (520, 700), (700, 770)])
    doc.add(f'<path d="{hill} L700,1080 L-40,1080 Z" fill="{HILL_FAR}"/>')
    _house(doc, 330, 700, mix(HILL_FAR, INK, 0.22))
    for tx, tb, th, lean in ((640, 752, 150, 30), (1180, 770, 120, -25), (1760, 740, 170, -40)):
        _bare_tree(doc, tx, tb, th, mix(HILL_FAR, INK, 0.2), lean)
    # Soft fog between the layers.
    fog = doc.blur(30)
    for cx, cy, rx in ((300, 800, 420), (1000, 790, 520), (1650, 805, 400)):
        doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="46" fill="{WHITE}" '
                f'opacity="0.13" filter="{fog}"/>')
    # Near ground with crooked graves.
    doc.add(f'<path d="{ridge_d(rng, 930, 22, 220)}" fill="{HILL_NEAR}"/>')
    grave = mix(HILL_NEAR, HILL_FAR, 0.55)
    for gx, gw, gh, a in ((90, 58, 92, -8), (250, 46, 70, 6), (560, 50, 76, -4),
                          (1380, 54, 84, 7), (1560, 44, 66, -6), (1850, 60, 96, 5)):
        _grave(doc, gx, 950, gw, gh, a, grave)
    for cx, cy, rx in ((500, 1000, 600), (1400, 1010, 650)):
        doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="60" fill="{WHITE}" '
                f'opacity="0.12" filter="{fog}"/>')
    return doc


# ---------------------------------------------------------------- decor


def ghost() -> Svg:
    doc = Svg(150, 170)
    body = ("M26,66 A49,49 0 0 1 124,66 L126,134 Q116,152 105,138 Q94,124 86,142 "
            "Q75,160 64,140 Q54,124 44,142 Q32,156 24,134 Z")
    doc.shaded(body, GHOST, GHOST_SHADE, INK, LINE, (8, 8), extra=' opacity="0.94"')
    doc.shaded(ellipse_d(20, 96, 13, 9), GHOST, GHOST_SHADE, INK, LINE, (2, 2),
               extra=' transform="rotate(-30 20 96)"')
    doc.shaded(ellipse_d(130, 92, 13, 9), GHOST, GHOST_SHADE, INK, LINE, (2, 2),
               extra=' transform="rotate(35 130 92)"')
    for ex in (58, 92):
        doc.add(f'<ellipse cx="{ex}" cy="66" rx="8" ry="12" fill="{INK}"/>')
        doc.add(f'<circle cx="{ex - 3}" cy="61" r="3.2" fill="{WHITE}"/>')
    doc.add(f'<ellipse cx="75" cy="94" rx="8" ry="10" fill="{INK}"/>')
    doc.add(f'<ellipse cx="75" cy="99" rx="5" ry="4" fill="{ACCENT}"/>')
    for ex in (44, 106):
        doc.add(f'<ellipse cx="{ex}" cy="84" rx="9" ry="5" fill="{ACCENT}" opacity="0.55"/>')
    doc.gloss(52, 40, 12, 6, -30, 0.8)
    return doc


def _wing_d(angle: float, side: int) -> str:
    base = [(0, -6), (-26, -24), (-56, -16), (-48, -2), (-40, 6), (-32, -2), (-24, 8),
            (-15, 0), (-6, 10)]
    p = [rotate_point((x, y), (0, 0), angle) for x, y in base]
    if side > 0:
        p = [(-x, y) for x, y in p]
    return p


def bat(i: int) -> Svg:
    doc = Svg(140, 100)
    cx, cy = 70, 54
    angle = (-38, -8, 26, -8)[i]
    for side in (-1, 1):
        p = [(cx + side * 14 + x, cy - 6 + y) for x, y in _wing_d(angle, side)]
        d = (f"M{n(p[0][0])},{n(p[0][1])} Q{n(p[1][0])},{n(p[1][1])} {n(p[2][0])},{n(p[2][1])} "
             + " ".join(f"Q{n(p[k][0])},{n(p[k][1])} {n(p[k + 1][0])},{n(p[k + 1][1])}"
                        for k in range(3, 8, 2)) + f" L{n(p[8][0])},{n(p[8][1])} Z")
        doc.shaded(d, BAT, BAT_SHADE, INK, LINE, (3, 4))
    bob = (-3, 0, 3, 0)[i]
    ears = (f"M{cx - 16},{cy - 10 + bob} L{cx - 14},{cy - 34 + bob} L{cx - 4},{cy - 18 + bob} Z "
            f"M{cx + 16},{cy - 10 + bob} L{cx + 14},{cy - 34 + bob} L{cx + 4},{cy - 18 + bob} Z "
            + ellipse_d(cx, cy + bob, 19, 20))
    doc.shaded(ears, BAT, BAT_SHADE, INK, LINE, (3, 4))
    for ex in (-8, 7):
        doc.add(f'<circle cx="{cx + ex}" cy="{cy - 4 + bob}" r="6.5" fill="{WHITE}"/>')
        doc.add(f'<circle cx="{cx + ex - 2}" cy="{cy - 4 + bob}" r="3" fill="{INK}"/>')
    doc.add(f'<path d="M{cx - 6},{cy + 8 + bob} q6,5 12,0" fill="none" stroke="{INK}" '
            f'stroke-width="2.5" stroke-linecap="round"/>')
    doc.add(f'<path d="M{cx - 4},{cy + 9 + bob} l2,5 l2,-4 Z" fill="{WHITE}"/>')
    return doc


def tree() -> Svg:
    doc = Svg(380, 540)
    trunk = ("M130,530 C150,470 160,400 150,330 C142,270 120,230 130,170 L176,160 "
             "C170,220 196,260 200,330 C206,420 214,480 250,530 Z")
    for pts_, w in (([(140, 210), (90, 150), (40, 140), (20, 100)], 22),
                    ([(175, 190), (240, 120), (300, 110), (340, 60)], 24),
                    ([(150, 170), (140, 90), (170, 40)], 18),
                    ([(200, 300), (270, 270), (320, 280)], 16),
                    ([(300, 110), (320, 150), (350, 150)], 10),
                    ([(90, 150), (80, 90), (96, 60)], 10)):
        limb(doc, pts_, w, WOOD, INK, LINE)
    doc.shaded(trunk, WOOD, WOOD_SHADE, INK, LINE, (10, 0))
    # Roots.
    doc.shaded("M100,532 Q130,500 150,496 L170,532 Z M236,532 Q226,504 200,498 L196,532 Z",
               WOOD, WOOD_SHADE, INK, LINE, (4, 0))
    # A surprised, friendly face in the bark.
    for ex, ey in ((158, 330), (192, 326)):
        doc.add(f'<ellipse cx="{ex}" cy="{ey}" rx="11" ry="15" fill="{INK}"/>')
        doc.add(f'<circle cx="{ex - 3}" cy="{ey - 5}" r="3.5" fill="{GOLD_LIGHT}"/>')
    doc.add(f'<ellipse cx="176" cy="384" rx="14" ry="18" fill="{INK}"/>')
    doc.add(f'<path d="M150,300 q8,-8 18,-2 M184,296 q10,-6 18,2" fill="none" stroke="{INK}" '
            f'stroke-width="4" stroke-linecap="round"/>')
    for y in (430, 470):
        doc.add(f'<path d="M{150 + (y - 430) // 4},{y} q16,-8 30,2" fill="none" '
                f'stroke="{WOOD_SHADE}" stroke-width="4" stroke-linecap="round"/>')
    # An owl-less hole and a little lantern hanging from a branch.
    limb(doc, [(300, 112), (300, 150)], 2, INK, INK, 0.5)
    doc.shaded(rounded_rect_d(290, 150, 20, 26, 5), GOLD, GOLD_SHADE, INK, 2.5, (2, 2))
    return doc


def spider() -> Svg:
    doc = Svg(100, 500)
    doc.add(f'<line x1="50" y1="0" x2="50" y2="420" stroke="{mix(WHITE, SKY_BOTTOM, 0.3)}" '
            f'stroke-width="2.5"/>')
    body = mix(INK, PANEL_BORDER, 0.45)
    shade = mix(body, INK, 0.5)
    for side in (-1, 1):
        for k, (a, b) in enumerate(((-30, -50), (-8, -24), (14, 8), (34, 40))):
            sx, sy = 50 + side * 10, 446 + k * 4 - 6
            kx, ky = 50 + side * 34, sy + a * 0.5 - 8
            fx, fy = 50 + side * 44, sy + b * 0.3 + 22
            limb(doc, [(sx, sy), (kx, ky), (fx, fy)], 4, body, INK, 2)
    doc.shaded(circle_d(50, 452, 24) + " " + circle_d(50, 424, 16), body, shade, INK, LINE,
               (4, 4))
    for ex in (43, 57):
        doc.add(f'<circle cx="{ex}" cy="422" r="6" fill="{WHITE}"/>')
        doc.add(f'<circle cx="{ex}" cy="424" r="3" fill="{INK}"/>')
    doc.add(f'<path d="M44,434 q6,5 12,0" fill="none" stroke="{WHITE}" stroke-width="2" '
            f'stroke-linecap="round"/>')
    doc.add(f'<ellipse cx="50" cy="458" rx="8" ry="6" fill="{ACCENT}" opacity="0.8"/>')
    doc.gloss(40, 442, 7, 4, -30, 0.45)
    return doc


def _pumpkin(doc: Svg, cx: float, cy: float, rx: float, ry: float, face: str | None) -> None:
    d = " ".join(ellipse_d(cx + dx * rx, cy, rx * w, ry) for dx, w in
                 ((-0.42, 0.58), (0.42, 0.58), (0, 0.6)))
    doc.shaded(d, PUMPKIN, PUMPKIN_SHADE, INK, LINE, (rx * 0.12, ry * 0.12))
    for dx in (-0.3, 0.3):
        doc.add(f'<path d="M{n(cx + dx * rx)},{n(cy - ry * 0.9)} Q{n(cx + dx * rx * 1.6)},{n(cy)} '
                f'{n(cx + dx * rx)},{n(cy + ry * 0.9)}" fill="none" stroke="{PUMPKIN_SHADE}" '
                f'stroke-width="3.5" stroke-linecap="round"/>')
    stem = mix(PLAYER[3][1], DUST_LINE, 0.5)
    doc.shaded(f"M{n(cx - 6)},{n(cy - ry + 6)} Q{n(cx - 4)},{n(cy - ry - 16)} "
               f"{n(cx + 10)},{n(cy - ry - 20)} L{n(cx + 8)},{n(cy - ry + 6)} Z",
               stem, darker(stem, 0.3), INK, 2.5, (2, 0))
    if face:
        s = rx / 60
        eye = lambda ex: (f"M{n(cx + ex * s - 12 * s)},{n(cy - 4 * s)} L{n(cx + ex * s)},"
                          f"{n(cy - 26 * s)} L{n(cx + ex * s + 12 * s)},{n(cy - 4 * s)} Z")
        mouth = (f"M{n(cx - 34 * s)},{n(cy + 10 * s)} Q{n(cx)},{n(cy + 22 * s)} "
                 f"{n(cx + 34 * s)},{n(cy + 10 * s)} Q{n(cx + 24 * s)},{n(cy + 40 * s)} "
                 f"{n(cx)},{n(cy + 40 * s)} Q{n(cx - 24 * s)},{n(cy + 40 * s)} "
                 f"{n(cx - 34 * s)},{n(cy + 10 * s)} Z")
        d = eye(-22) + " " + eye(22) + " " + mouth
        doc.add(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="5" '
                f'stroke-linejoin="round"/>')
        doc.add(f'<path d="{d}" fill="{face}"/>')
        doc.add(f'<path d="M{n(cx - 10 * s)},{n(cy + 17 * s)} h{n(9 * s)} v{n(8 * s)} '
                f'h{n(-9 * s)} Z" fill="{INK}"/>')


def pumpkins() -> Svg:
    doc = Svg(320, 210)
    leaf = mix(PLAYER[3][0], DEEP[3], 0.35)
    for lx, ly, a in ((40, 176, -30), (280, 184, 40), (160, 196, 0)):
        doc.shaded(ellipse_d(lx, ly, 34, 12), leaf, darker(leaf, 0.25), INK, 2.5, (2, 3),
                   extra=f' transform="rotate({a} {lx} {ly})"')
    _pumpkin(doc, 236, 150, 56, 40, None)
    _pumpkin(doc, 94, 132, 72, 56, GOLD_LIGHT)
    _pumpkin(doc, 196, 86, 38, 28, None)
    return doc


def lantern(i: int) -> Svg:
    doc = Svg(160, 160)
    flick = (0.0, 0.55, 0.25, 0.8)[i]
    glow_circle(doc, 80, 92, 78 - 10 * flick, GOLD, 0.55 - 0.25 * flick)
    face = mix(GOLD_LIGHT, GOLD, flick * 0.8)
    _pumpkin(doc, 80, 96, 56, 42, face)
    return doc


def fog(i: int) -> Svg:
    doc = Svg(960, 180)
    rng = random.Random("horreur-brume")
    blur = doc.blur(16)
    parts = []
    for k in range(9):
        x = 200 + k * 70 + rng.uniform(-15, 15)
        y = 100 + rng.uniform(-10, 8)
        phase = k * 1.7 + i * 2 * math.pi / 3
        rx = 90 + 20 * math.sin(phase)
        ry = 26 + 6 * math.cos(phase)
        parts.append(f'<ellipse cx="{n(x + 14 * math.cos(phase))}" cy="{n(y)}" rx="{n(rx)}" '
                     f'ry="{n(ry)}"/>')
    doc.add(f'<g fill="{mix(WHITE, GLOW, 0.4)}" opacity="0.5" filter="{blur}">'
            + "".join(parts) + "</g>")
    return doc


# ---------------------------------------------------------------- blocks


def slab(doc: Svg, count: int, rng: random.Random) -> None:
    width = BLOCK * count
    joint = mix(STONE, INK, 0.4)
    for k in range(count):
        x = BLOCK * k
        r = 14 if k in (0, count - 1) else 7
        doc.shaded(rounded_rect_d(x + 2, 12, 60, 49, r), STONE, STONE_SHADE, INK, LINE, (4, 5))
        jy = 36 + rng.uniform(-3, 3)
        j1 = x + rng.uniform(20, 44)
        j2 = x + rng.uniform(14, 50)
        doc.add(f'<path d="M{n(x + 6)},{n(jy)} H{n(x + 58)} M{n(j1)},{n(jy)} V16 '
                f'M{n(j2)},{n(jy)} V57" fill="none" stroke="{joint}" stroke-width="2.5" '
                f'stroke-linecap="round"/>')
        if rng.random() < 0.35:
            cx = x + rng.uniform(12, 50)
            doc.add(f'<path d="M{n(cx)},{n(jy + 4)} l5,7 l-4,5 l6,6" fill="none" '
                    f'stroke="{joint}" stroke-width="2" stroke-linecap="round" '
                    f'stroke-linejoin="round"/>')
    # The ghostly moss on top, dripping here and there.
    top, low = 3, 17
    d = [f"M{n(4 + 8)},{top} H{n(width - 12)} Q{n(width - 4)},{top} {n(width - 4)},{top + 8}"]
    x = width - 4
    d.append(f"Q{n(width - 4)},{low} {n(width - 14)},{low}")
    x = width - 14
    while x > 18:
        step = rng.uniform(14, 24)
        nx = max(14, x - step)
        if rng.random() < 0.28 and x - nx > 12:
            depth = rng.uniform(10, 20)
            mid = (x + nx) / 2
            d.append(f"Q{n(x - 2)},{low} {n(mid + 4)},{n(low + depth * 0.5)} "
                     f"Q{n(mid + 5)},{n(low + depth)} {n(mid)},{n(low + depth)} "
                     f"Q{n(mid - 5)},{n(low + depth)} {n(mid - 4)},{n(low + depth * 0.5)} "
                     f"Q{n(nx + 2)},{low} {n(nx)},{low}")
        else:
            d.append(f"Q{n((x + nx) / 2)},{n(low + rng.uniform(2, 6))} {n(nx)},{low}")
        x = nx
    d.append(f"L12,{low} Q4,{low} 4,{top + 8} Q4,{top} 12,{top} Z")
    doc.shaded(" ".join(d), MOSS, MOSS_SHADE, INK, LINE, (0, 4))
    doc.add(f'<path d="M12,7 H{n(width - 12)}" stroke="{lighter(MOSS, 0.45)}" stroke-width="2.5" '
            f'stroke-linecap="round" opacity="0.7"/>')


# --------------------------------------------------------------- outputs


def outputs():
    out = [background().output(path(THEME, "fond.png")),
           ghost().output(path(THEME, "decor/fantome.png")),
           tree().output(path(THEME, "decor/arbre.png")),
           spider().output(path(THEME, "decor/araignee.png")),
           pumpkins().output(path(THEME, "decor/citrouilles.png"))]
    out += [bat(i).output(path(THEME, f"decor/chauve_souris{i + 1}.png")) for i in range(4)]
    out += [lantern(i).output(path(THEME, f"decor/lanterne{i + 1}.png")) for i in range(4)]
    out += [fog(i).output(path(THEME, f"decor/brume{i + 1}.png")) for i in range(3)]
    out += block_outputs(THEME, slab)
    return out
