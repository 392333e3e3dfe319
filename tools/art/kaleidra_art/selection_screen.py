"""The player selection screen: background, frame, the player panel and what
is drawn on it, the row arrows, and the faint drifting mesh.

The game draws, at 1920 x 1080:
- background.jpg at (0, 0), cadreFond.png centred at (960, 540);
- four copies of maillage.png, centred, faint (white at alpha 10..49), at
  scales 0.4 to 0.8, drifting right;
- for each joined player k, with its top-left at (240 + k * (panel width x 0.4
  + 180), 300) and at scale 0.4: the panel, the "Joueur k" tab, the panel
  overlay, the chosen character's portrait and the chosen power's icon;
- the row arrows (Images/Options/curseur.png, lit: curseur2.png) centred 50 px
  left of the panel (mirrored) and 250 px right of its left edge, at y 450 on
  the character row and 610 on the power row.

So every picture laid on the panel is drawn in the panel's own coordinates,
2.5 times its size on screen, and the panel's card is 200 px wide on screen
(500 in the drawing) with its centre 100 px right of its left edge, halfway
between the two arrows. The panel picture is 562 px wide: the 62 px on its
right are clear (and hold the card's shadow), so the panels spread evenly
across the screen.
"""

from __future__ import annotations

import math
import random

from . import characters
from .character_parts import CENTRE_X, GROUND, draw_figure, end, group
from .common import (ACCENT, ACCENT_SHADE, COMIC, FACETS, GLOW, GLOW_DEEP, GOLD,
                     GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER, PANEL_FILL, PANEL_SHADE,
                     PLAIN, PLAYER, SKY_BOTTOM, SKY_TOP, TEXT, TEXT_SOFT, WHITE, Svg,
                     circle_d, darker, ink_width, lighter, mix, n, polygon_d, pts,
                     rounded_rect_d, star_points)

PP = "Images/SelectionPlayer/PP"
OPTIONS = "Images/Options"
W, H = 1920, 1080
NB = "\u00a0"                 # before : ! ?
AP = "\u2019"

SCALE = 0.4                   # everything on the panel
LW = ink_width(SCALE)         # 7.5 px: 3 px on screen

# The panel picture and, inside it, where things go (drawing coordinates).
PANEL_W, PANEL_H = 562, 1190
CARD_X0, CARD_X1 = 14, 486
CARD_Y0, CARD_Y1 = 58, 1156
MID_X = 250                   # the card's centre: 100 px on screen
WINDOW = (34, 132, 466, 616)  # the portrait's window: centred on the row at y 450
FEET_Y = 592
NAME_Y = 628                  # the name ribbon's centre
SOCKET_Y, SOCKET_R = 775, 96  # the power row at y 610
POWER_NAME_Y = 958            # baseline, then two lines telling what it does

PANEL_X0, PANEL_Y = 240, 300
PANEL_STEP = PANEL_W * SCALE + 180
ROW_Y = (450, 610)

# The four selectable characters are skins 0..3.
PORTRAITS = ["perso_pim_lo.png", "perso_velmora.png", "perso_ysolt.png", "perso_tovvan.png"]
NAMES = ["Pim-Lo", "Velmora", "Nuri", "Tovan"]

# Powers in the game's order, with their badge colours.
POWERS = [
    ("pouvoir_bouclier.png", "Bouclier", (GLOW_DEEP, darker(GLOW_DEEP, 0.25)),
     ("Protège", "des coups")),
    ("pouvoir_sprint.png", "Sprint", (FACETS[1], darker(FACETS[1], 0.22)),
     ("Deux fois", "plus rapide")),
    ("pouvoir_double_saut.png", "Double saut", (FACETS[3], darker(FACETS[3], 0.25)),
     ("Un second saut", "en plein vol")),
    ("pouvoir_onde.png", "Onde de choc", (FACETS[5], darker(FACETS[5], 0.25)),
     ("Repousse", "les voisins")),
    ("pouvoir_surprise.png", "Surprise", (ACCENT, ACCENT_SHADE),
     ("Un pouvoir", "au hasard")),
]

# Controller buttons as their coloured circles.
BUTTONS = {"A": PLAYER[3], "B": PLAYER[2], "X": PLAYER[1], "Y": PLAYER[4]}


def panel_x(k: int) -> float:
    return PANEL_X0 + k * PANEL_STEP


# ------------------------------------------------------------ shared pieces

def pad_button(doc: Svg, cx: float, cy: float, r: float, letter: str,
               line_w: float = 2.5) -> None:
    """A controller button: its colour, a white letter, an ink ring."""
    fill, shade = BUTTONS[letter]
    doc.shaded(circle_d(cx, cy, r), fill, shade, INK, line_w, (0, r * 0.18))
    doc.gloss(cx - r * 0.35, cy - r * 0.45, r * 0.32, r * 0.16, angle=-25, opacity=0.5)
    size = r * 1.25
    doc.label(cx, cy + size * 0.36, letter, size, family=PLAIN, outline_w=max(1.5, size / 9))


def draw_character(doc: Svg, skin: int, x: float, feet_y: float, scale: float,
                   pose=None, expression: str = "happy") -> None:
    """A player character standing with his soles on (x, feet_y), drawn at
    `scale` times his animation frames (0.25 of which is his in-game size)."""
    look = characters.LOOKS[skin]()
    pose = (pose or characters.idle(0)).but(face=expression)
    group(doc, f"translate({n(x)},{n(feet_y)}) scale({n(scale)}) "
               f"translate({n(-CENTRE_X)},{n(-GROUND)})")
    draw_figure(doc, look, pose)
    end(doc)


def character_box(skin: int, pose=None):
    """The character's extent in frame units (x0, y0, x1, y1), soles at GROUND."""
    look = characters.LOOKS[skin]()
    return characters._extent(look, pose or characters.idle(0))


def rays(doc: Svg, cx: float, cy: float, count: int, far: float, colour: str,
         opacity: float, clip: str | None = None, turn: float = 0.0) -> None:
    """Kaleidoscope rays: every other wedge of a fan round (cx, cy)."""
    wedges = []
    for i in range(0, count, 2):
        a0 = math.radians(turn) + 2 * math.pi * i / count
        a1 = math.radians(turn) + 2 * math.pi * (i + 1) / count
        wedges.append(pts([(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)),
                           (cx + far * math.cos(a1), cy + far * math.sin(a1))]))
    c = f' clip-path="{clip}"' if clip else ""
    doc.add(f'<g fill="{colour}" opacity="{n(opacity)}"{c}>' +
            "".join(f'<polygon points="{p}"/>' for p in wedges) + "</g>")


def hint(doc: Svg, x: float, y: float, parts, size: float = 26, colour: str = WHITE) -> float:
    """A controller hint "(A) : text" starting at x on baseline y; returns its end x.
    `parts` mixes button letters ("A", "B", "X", "Y") and text."""
    r = size * 0.72
    for p in parts:
        if p in BUTTONS:
            pad_button(doc, x + r, y - size * 0.36, r, p, line_w=2)
            x += 2 * r + 4
        else:
            w = len(p) * size * 0.53
            doc.add(f'<text x="{n(x)}" y="{n(y)}" font-family="{PLAIN}" font-size="{n(size)}" '
                    f'fill="{colour}" xml:space="preserve">{p}</text>')
            x += w
    return x


# ----------------------------------------------------------------- backdrop

def background() -> Svg:
    """Calm, shared with the options screen: no words on it."""
    doc = Svg(W, H)
    sky = doc.linear_gradient([(0, SKY_TOP), (1, SKY_BOTTOM)])
    doc.add(f'<rect width="{W}" height="{H}" fill="{sky}"/>')
    rays(doc, W / 2, 560, 36, 2400, WHITE, 0.05, turn=3)
    # A large soft rosette of facets behind everything.
    cx, cy = W / 2, 560
    for ring, (r0, r1, count, alpha) in enumerate(((430, 620, 12, 0.07), (620, 860, 18, 0.05),
                                                    (860, 1150, 24, 0.04))):
        for i in range(count):
            a0 = 2 * math.pi * i / count + ring * 0.2
            a1 = 2 * math.pi * (i + 1) / count + ring * 0.2
            am = (a0 + a1) / 2
            p = [(cx + r0 * math.cos(am), cy + r0 * math.sin(am)),
                 (cx + r1 * math.cos(a0), cy + r1 * math.sin(a0)),
                 (cx + r1 * math.cos(a1), cy + r1 * math.sin(a1))]
            doc.add(f'<polygon points="{pts(p)}" fill="{FACETS[(i + ring) % 6]}" '
                    f'opacity="{n(alpha)}"/>')
    glow = doc.radial_gradient([(0, lighter(SKY_BOTTOM, 0.3), 0.45), (1, SKY_BOTTOM, 0)])
    doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="900" ry="520" fill="{glow}"/>')
    # Bokeh: soft round lights in the facet colours.
    rng = random.Random("selection-bokeh")
    for _ in range(46):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(10, 60)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{rng.choice(FACETS)}" '
                f'opacity="{n(rng.uniform(0.06, 0.14))}"/>')
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.8)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(1.5, 3.5))}" fill="{WHITE}" '
                f'opacity="{n(rng.uniform(0.25, 0.6))}"/>')
    # Hills along the bottom, tone on tone.
    hills = [(mix(SKY_BOTTOM, FACETS[5], 0.3), 930, [(0, 0), (420, -60), (900, 10),
                                                     (1400, -50), (1920, 0)]),
             (darker(SKY_BOTTOM, 0.2), 1000, [(0, -10), (560, 30), (1100, -30), (1600, 20),
                                              (1920, -20)])]
    for colour, base, wave in hills:
        d = f"M0,{H} L0,{base + wave[0][1]} "
        for (x0, y0), (x1, y1) in zip(wave, wave[1:]):
            mx = (x0 + x1) / 2
            d += f"C{n(mx)},{base + y0} {n(mx)},{base + y1} {x1},{base + y1} "
        d += f"L{W},{H} Z"
        doc.add(f'<path d="{d}" fill="{colour}"/>')
    return doc


def _slot(doc: Svg, k: int) -> None:
    """An empty seat where a joined player's panel will stand; the panel
    covers it entirely."""
    x0 = panel_x(k) + CARD_X0 * SCALE + 6
    x1 = panel_x(k) + CARD_X1 * SCALE - 6
    y0 = PANEL_Y + CARD_Y0 * SCALE + 6
    y1 = PANEL_Y + CARD_Y1 * SCALE - 6
    d = rounded_rect_d(x0, y0, x1 - x0, y1 - y0, 14)
    doc.add(f'<path d="{d}" fill="{INK}" opacity="0.35"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="4" '
            f'stroke-dasharray="14 10" stroke-linecap="round" opacity="0.55"/>')
    cx = (x0 + x1) / 2
    doc.facet_star(cx, 440, 34, count=6, line=None, extra=' opacity="0.45"')
    doc.label(cx, 535, "Appuyez sur", 26, family=COMIC)
    pad_button(doc, cx, 580, 24, "A", line_w=2.5)
    doc.label(cx, 640, "pour ajouter", 26, family=COMIC)
    doc.label(cx, 672, "un joueur", 26, family=COMIC)


def frame() -> Svg:
    """cadreFond: the title, the empty seats, the hints along the bottom."""
    doc = Svg(W, H)
    # A thin kaleidoscope border round the screen.
    doc.add(f'<path d="{rounded_rect_d(22, 22, W - 44, H - 44, 40)}" fill="none" '
            f'stroke="{INK}" stroke-width="10" opacity="0.35"/>')
    doc.add(f'<path d="{rounded_rect_d(22, 22, W - 44, H - 44, 40)}" fill="none" '
            f'stroke="{lighter(PANEL_BORDER, 0.35)}" stroke-width="4" opacity="0.8"/>')
    for i, (x, y) in enumerate(((22, 22), (W - 22, 22), (22, H - 22), (W - 22, H - 22))):
        doc.facet_star(x + (30 if x < W / 2 else -30), y + (30 if y < H / 2 else -30), 26,
                       count=4, colours=FACETS[i:] + FACETS[:i], line_w=3)

    # Title on a ribbon of light.
    title = "Choisissez votre héros"
    doc.add(f'<ellipse cx="{W / 2}" cy="130" rx="760" ry="80" fill="{INK}" opacity="0.25"/>')
    doc.label(W / 2, 170, title, 112, outline_w=14)
    doc.facet_star(W / 2 - 700, 128, 44, count=6, line_w=4, turn=-75)
    doc.facet_star(W / 2 + 700, 128, 44, count=6, line_w=4, turn=-105,
                   colours=FACETS[3:] + FACETS[:3])
    doc.label(W / 2, 240, "Chaque joueur choisit son personnage et son pouvoir avec son stick",
              30, family=COMIC, fill=GOLD_LIGHT, outline_w=4.5)

    for k in range(4):
        _slot(doc, k)

    # The hints along the bottom.
    bar_w, bar_y = 1560, 960
    doc.add(f'<path d="{rounded_rect_d(W / 2 - bar_w / 2, bar_y - 40, bar_w, 76, 38)}" '
            f'fill="{INK}" opacity="0.72"/>')
    groups = [["A", f"{NB}: ajouter un joueur"], ["B", f"{NB}: retirer un joueur"],
              ["Y", f"{NB}: maintenir pour valider"]]
    widths = [len("".join(p for p in g if p not in BUTTONS)) * 26 * 0.53 + 2 * 26 * 0.72 + 4
              for g in groups]
    stick = f"Stick{NB}: choisir"
    widths.insert(2, len(stick) * 26 * 0.53)
    gap = (bar_w - 80 - sum(widths)) / 3
    x = W / 2 - bar_w / 2 + 40
    items = groups[:2] + [[stick]] + groups[2:]
    for g, w in zip(items, widths):
        hint(doc, x, bar_y + 9, g)
        x += w + gap
    return doc


def mesh() -> Svg:
    """maillage: a hexagon of kaleidoscope triangles, drawn bold; the game
    shows it at alpha 10..49, so it reads as a faint drifting lattice."""
    size = 800
    doc = Svg(size, size)
    c = size / 2
    R = 380
    step = R / 5
    rng = random.Random("mesh")
    # Triangular lattice clipped to a hexagon.
    hexagon = [(c + R * math.cos(math.radians(60 * i - 90)),
                c + R * math.sin(math.radians(60 * i - 90))) for i in range(6)]
    clip = doc.clip(polygon_d(hexagon))
    h = step * math.sqrt(3) / 2
    tris = []
    rows = int(2 * R / h) + 3
    for j in range(-rows, rows):
        y = c + j * h
        off = (j % 2) * step / 2
        for i in range(-12, 13):
            x = c + i * step + off
            tris.append([(x, y), (x + step, y), (x + step / 2, y + h)])
            tris.append([(x + step / 2, y + h), (x + step, y), (x + 3 * step / 2, y + h)])
    body = []
    for t in tris:
        mx = sum(p[0] for p in t) / 3 - c
        my = sum(p[1] for p in t) / 3 - c
        # Mirror-symmetric colouring: the colour depends on the ring and the sector.
        ang = (math.degrees(math.atan2(my, mx)) + 360) % 60
        ring = int(math.hypot(mx, my) / step)
        pick = (ring + (1 if ang > 30 else 0)) % 6
        if rng.random() < 0.45:
            body.append(f'<polygon points="{pts(t)}" fill="{FACETS[pick]}" '
                        f'opacity="{n(0.35 + 0.4 * rng.random())}"/>')
    doc.add(f'<g clip-path="{clip}">' + "".join(body) + "</g>")
    lines = []
    for j in range(-rows, rows):
        y = c + j * h
        lines.append(f"M{n(c - R - 40)},{n(y)} H{n(c + R + 40)}")
    for sgn in (1, -1):
        for i in range(-14, 15):
            x = c + i * step
            dx = 2 * R / math.sqrt(3) * sgn
            lines.append(f"M{n(x - dx)},{n(c - 2 * R)} L{n(x + dx)},{n(c + 2 * R)}")
    doc.add(f'<g clip-path="{clip}"><path d="{" ".join(lines)}" fill="none" stroke="{WHITE}" '
            f'stroke-width="5"/></g>')
    doc.add(f'<polygon points="{pts(hexagon)}" fill="none" stroke="{WHITE}" '
            f'stroke-width="10" stroke-linejoin="round"/>')
    return doc


# -------------------------------------------------------------------- panel

def panel() -> Svg:
    doc = Svg(PANEL_W, PANEL_H)
    x, y, w, h = CARD_X0, CARD_Y0, CARD_X1 - CARD_X0, CARD_Y1 - CARD_Y0
    doc.add(f'<path d="{rounded_rect_d(x + 14, y + 18, w, h, 60)}" fill="{INK}" '
            f'opacity="0.4"/>')
    doc.shaded(rounded_rect_d(x, y, w, h, 60), PANEL_FILL, PANEL_SHADE, PANEL_BORDER, 10,
               (0, 20))
    # Tone-on-tone rays from the top, and a divider between the two rows.
    clip = doc.clip(rounded_rect_d(x + 10, y + 10, w - 20, h - 40, 52))
    rays(doc, MID_X, y - 40, 26, 1400, PANEL_SHADE, 0.6, clip, turn=1)
    for k in range(-4, 5):
        if k:
            r = 9 - abs(k) * 1.2
            cx = MID_X + k * 44
            doc.add(f'<path d="M{n(cx)},{n(676 - r)} L{n(cx + r)},676 L{n(cx)},{n(676 + r)} '
                    f'L{n(cx - r)},676 Z" fill="{mix(PANEL_SHADE, INK, 0.3)}"/>')
    return doc


def label(player: int) -> Svg:
    """texte_jN: the tab over the panel's top border."""
    doc = Svg(500, 120)
    fill, shade = PLAYER[player]
    tw, th, ty = 380, 98, 11
    tx = MID_X - tw / 2
    doc.shaded(rounded_rect_d(tx, ty, tw, th, th / 2), fill, shade, INK, LW, (0, 12))
    doc.add(f'<path d="{rounded_rect_d(tx + 50, ty + 12, tw - 100, 14, 7)}" fill="{WHITE}" '
            f'opacity="0.35"/>')
    doc.label(MID_X, ty + th / 2 + 72 * 0.34, f"Joueur {player}", 72, outline_w=9)
    return doc


def overlay() -> Svg:
    """Under the portrait and the icon: the portrait's window and the power's socket."""
    doc = Svg(500, 1000)
    x0, y0, x1, y1 = WINDOW
    d = rounded_rect_d(x0, y0, x1 - x0, y1 - y0, 44)
    back = mix(PANEL_FILL, SKY_BOTTOM, 0.22)
    doc.shaded(d, back, mix(PANEL_FILL, SKY_BOTTOM, 0.3), PANEL_BORDER, 6, (0, 0))
    clip = doc.clip(d)
    rays(doc, MID_X, FEET_Y - 190, 20, 700, WHITE, 0.35, clip, turn=4)
    doc.add(f'<ellipse cx="{MID_X}" cy="{FEET_Y + 40}" rx="240" ry="70" '
            f'fill="{mix(PANEL_FILL, SKY_BOTTOM, 0.45)}" clip-path="{clip}"/>')
    doc.add(f'<ellipse cx="{MID_X}" cy="{FEET_Y}" rx="130" ry="20" fill="{INK}" opacity="0.22"/>')
    for (sx, sy, r, i) in ((78, 180, 18, 0), (420, 200, 14, 3), (430, 470, 11, 1),
                           (70, 430, 12, 4)):
        doc.facet_star(sx, sy, r, count=4, colours=FACETS[i:] + FACETS[:i], line=None,
                       extra=' opacity="0.7"')
    # The socket the power badge sits in.
    doc.add(f'<circle cx="{MID_X}" cy="{SOCKET_Y + 6}" r="{SOCKET_R + 10}" '
            f'fill="{mix(PANEL_SHADE, INK, 0.25)}"/>')
    doc.add(f'<circle cx="{MID_X}" cy="{SOCKET_Y}" r="{SOCKET_R + 4}" fill="{PANEL_SHADE}" '
            f'stroke="{PANEL_BORDER}" stroke-width="5"/>')
    return doc


def portrait(skin: int) -> Svg:
    doc = Svg(500, 700)
    x0, y0, x1, y1 = WINDOW
    bx0, by0, bx1, by1 = character_box(skin)
    # The tallest that fits the window above the feet line, never wider than it.
    room_h = FEET_Y - (y0 + 14)
    room_w = (x1 - x0) - 40
    s = min(room_h / (GROUND - by0), room_w / (bx1 - bx0))
    cx = MID_X - ((bx0 + bx1) / 2 - CENTRE_X) * s
    draw_character(doc, skin, cx, FEET_Y, s)
    # Name ribbon over the window's bottom edge.
    name = NAMES[skin]
    rw, rh = 90 + 30 * len(name), 64
    doc.shaded(rounded_rect_d(MID_X - rw / 2, NAME_Y - rh / 2, rw, rh, rh / 2), PANEL_BORDER,
               darker(PANEL_BORDER, 0.25), INK, LW * 0.8, (0, 8))
    doc.label(MID_X, NAME_Y + 52 * 0.34, name, 52, outline_w=6)
    return doc


# ------------------------------------------------------------- power icons

def _badge(doc: Svg, colour) -> None:
    doc.shaded(circle_d(MID_X, SOCKET_Y, SOCKET_R - 8), colour[0], colour[1], INK, LW,
               (8, 10))
    doc.gloss(MID_X - 38, SOCKET_Y - 46, 22, 11, angle=-35, opacity=0.45)


def _shield_icon(doc: Svg) -> None:
    cx, cy = MID_X, SOCKET_Y
    soft = doc.blur(6)
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="58" fill="{GLOW}" opacity="0.7" filter="{soft}"/>')
    d = (f"M{cx},{cy - 56} C{cx + 30},{cy - 40} {cx + 44},{cy - 44} {cx + 48},{cy - 42} "
         f"C{cx + 50},{cy + 4} {cx + 34},{cy + 40} {cx},{cy + 60} "
         f"C{cx - 34},{cy + 40} {cx - 50},{cy + 4} {cx - 48},{cy - 42} "
         f"C{cx - 44},{cy - 44} {cx - 30},{cy - 40} {cx},{cy - 56} Z")
    doc.shaded(d, WHITE, mix(WHITE, GLOW_DEEP, 0.35), INK, LW * 0.8, (6, 8))
    doc.facet_star(cx, cy + 2, 26, count=4, inner=0.45, line_w=4,
                   colours=[GLOW_DEEP, FACETS[4], FACETS[5], GLOW_DEEP])


def _sprint_icon(doc: Svg) -> None:
    cx, cy = MID_X + 8, SOCKET_Y
    for dy, l in ((-30, 50), (0, 64), (30, 44)):
        doc.add(f'<path d="M{cx - 40 - l},{cy + dy} H{cx - 46}" stroke="{WHITE}" '
                f'stroke-width="12" stroke-linecap="round" opacity="0.9"/>')
    bolt = [(cx + 14, cy - 62), (cx - 30, cy + 8), (cx - 2, cy + 8), (cx - 16, cy + 62),
            (cx + 34, cy - 10), (cx + 6, cy - 10), (cx + 22, cy - 62)]
    doc.shaded(polygon_d(bolt), GOLD_LIGHT, GOLD, INK, LW * 0.8, (5, 6),
               extra=' stroke-linejoin="round"')


def _double_jump_icon(doc: Svg) -> None:
    cx, cy = MID_X, SOCKET_Y
    for dy, c in ((22, mix(WHITE, FACETS[3], 0.35)), (-20, WHITE)):
        d = (f"M{cx - 44},{cy + dy + 18} L{cx},{cy + dy - 26} L{cx + 44},{cy + dy + 18} "
             f"L{cx + 26},{cy + dy + 34} L{cx},{cy + dy + 8} L{cx - 26},{cy + dy + 34} Z")
        doc.shaded(d, c, mix(c, FACETS[3], 0.3), INK, LW * 0.75, (0, 6))
    # Little wings on either side.
    for sgn in (-1, 1):
        x = cx + sgn * 56
        d = (f"M{x},{cy - 4} q{sgn * 26},-30 {sgn * 30},-44 q{sgn * -2},22 {sgn * -8},32 "
             f"q{sgn * 14},-6 {sgn * 18},-14 q{sgn * -6},22 {sgn * -40},26 Z")
        doc.shaded(d, WHITE, mix(WHITE, GLOW_DEEP, 0.25), INK, LW * 0.55, (2, 3))


def _wave_icon(doc: Svg) -> None:
    cx, cy = MID_X, SOCKET_Y
    # Two rings of the wave bursting out of a white star.
    for r, w, a in ((64, 9, 0.6), (44, 11, 0.9)):
        d = " ".join(f"M{n(cx + r * math.cos(math.radians(a0)))},"
                     f"{n(cy + r * math.sin(math.radians(a0)))} "
                     f"A{r},{r} 0 0 1 {n(cx + r * math.cos(math.radians(a0 + 70)))},"
                     f"{n(cy + r * math.sin(math.radians(a0 + 70)))}"
                     for a0 in (-80 + 10 * (r > 50), 10, 100, 190))
        doc.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w + 8}" '
                f'stroke-linecap="round" opacity="{n(a)}"/>')
        doc.add(f'<path d="{d}" fill="none" stroke="{GLOW}" stroke-width="{w}" '
                f'stroke-linecap="round" opacity="{n(a)}"/>')
    p = star_points(cx, cy, 30, 13, 8, turn=-90)
    doc.shaded(polygon_d(p), WHITE, GLOW, INK, LW * 0.6, (3, 4), extra=' stroke-linejoin="round"')


def _surprise_icon(doc: Svg) -> None:
    cx, cy = MID_X, SOCKET_Y + 8
    doc.shaded(rounded_rect_d(cx - 46, cy - 18, 92, 66, 12), GOLD, GOLD_SHADE, INK, LW * 0.7,
               (4, 6))
    doc.shaded(rounded_rect_d(cx - 54, cy - 36, 108, 26, 10), GOLD_LIGHT, GOLD, INK,
               LW * 0.7, (0, 4))
    doc.add(f'<rect x="{cx - 9}" y="{cy - 34}" width="18" height="80" fill="{ACCENT}"/>')
    for sgn in (-1, 1):
        d = (f"M{cx},{cy - 36} C{cx + sgn * 10},{cy - 70} {cx + sgn * 44},{cy - 66} "
             f"{cx + sgn * 30},{cy - 42} Z")
        doc.shaded(d, ACCENT, ACCENT_SHADE, INK, LW * 0.6, (2, 3))
    doc.label(cx, cy + 38, "?", 58, fill=WHITE, outline_w=6)


ICONS = [_shield_icon, _sprint_icon, _double_jump_icon, _wave_icon, _surprise_icon]


def power_icon(i: int) -> Svg:
    doc = Svg(500, 1140)
    _, name, colour, about = POWERS[i]
    _badge(doc, colour)
    ICONS[i](doc)
    doc.add(f'<text x="{MID_X}" y="{POWER_NAME_Y}" font-family="{COMIC}" font-size="60" '
            f'font-weight="bold" text-anchor="middle" fill="{TEXT}">{name}</text>')
    for k, line in enumerate(about):
        doc.add(f'<text x="{MID_X}" y="{POWER_NAME_Y + 66 + 56 * k}" font-family="{COMIC}" '
                f'font-size="52" font-weight="bold" text-anchor="middle" '
                f'fill="{TEXT_SOFT}">{line}</text>')
    return doc


# ------------------------------------------------------------------ arrows

ARROW = 120


def _arrow_d(grow: float = 0.0) -> str:
    c = ARROW / 2
    tip, back, half = 40 + grow, 26 + grow * 0.6, 36 + grow
    return (f"M{n(c - back + 8)},{n(c - half)} Q{n(c - back)},{n(c - half - 4)} "
            f"{n(c - back)},{n(c - half + 10)} L{n(c - back)},{n(c + half - 10)} "
            f"Q{n(c - back)},{n(c + half + 4)} {n(c - back + 8)},{n(c + half)} "
            f"L{n(c + tip - 6)},{n(c + 5)} Q{n(c + tip + 2)},{n(c)} {n(c + tip - 6)},{n(c - 5)} Z")


def arrow(lit: bool) -> Svg:
    """Points right; the game mirrors it for the left arrow (so the shade is
    kept along the bottom, which mirroring leaves in place)."""
    doc = Svg(ARROW, ARROW)
    c = ARROW / 2
    if lit:
        soft = doc.blur(7)
        doc.add(f'<circle cx="{c}" cy="{c}" r="40" fill="{GOLD_LIGHT}" opacity="0.9" '
                f'filter="{soft}"/>')
        doc.shaded(_arrow_d(4), GOLD_LIGHT, GOLD, INK, LW, (0, 8))
        doc.gloss(c - 8, c - 18, 10, 4.5, angle=20, opacity=0.9)
        for (x, y, r) in ((22, 24, 9), (96, 90, 7), (30, 98, 6)):
            doc.add(f'<polygon points="{pts(star_points(x, y, r, r * 0.3, 4))}" '
                    f'fill="{WHITE}"/>')
    else:
        doc.shaded(_arrow_d(), GOLD, GOLD_SHADE, INK, LW, (0, 8))
        doc.gloss(c - 8, c - 18, 9, 4, angle=20, opacity=0.6)
    return doc


def outputs():
    out = [
        background().output(f"{PP}/background.jpg"),
        frame().output(f"{PP}/cadreFond.png"),
        panel().output(f"{PP}/panneau.png"),
        overlay().output(f"{PP}/panneau_dessus.png"),
        mesh().output("Images/InGame/Break/maillage.png"),
        arrow(False).output(f"{OPTIONS}/curseur.png"),
        arrow(True).output(f"{OPTIONS}/curseur2.png"),
    ]
    for p in (1, 2, 3, 4):
        out.append(label(p).output(f"{PP}/texte_j{p}.png"))
    for skin, name in enumerate(PORTRAITS):
        out.append(portrait(skin).output(f"{PP}/{name}"))
    for i, (name, _, _, _) in enumerate(POWERS):
        out.append(power_icon(i).output(f"{PP}/{name}"))
    return out
