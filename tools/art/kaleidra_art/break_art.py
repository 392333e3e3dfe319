"""The break between two tournament rounds: backdrop, hanging score boards,
floating podiums, and the roulette that draws the next mini-game.

The game draws, at 1920 x 1080 and with top-left origins (the score board is
centred):
- background.jpg at (0, 0); Plateforme.png at (91 + 236 k, 740) (the leader's
  at 640), a player's centre 60 px above it, so its top is the walking line;
- per slot k, the score text (white, 40 px) at (x - 20, 210 + 100) and
  ecran_interieur.png centred on (191 / 422 / 662 / 901, 180) over it: a board
  hanging from the top edge whose window lets the number through;
- four roulette bars BarreRoulette.jpg at (1173, 64 + 169 k), each laid over
  with BinaireAllume.png or Binaire.png; the drawn game's card on bar 1, with
  animation/0..8.png over it as it is revealed;
- Overlay.png at (1153, 0): the machine round the bars, with the window on
  bar 1 and the rules slot; TutoX.png at (1200, 654) once revealed.
"""

import math
import random
import textwrap

from . import goldrush_art
from . import coins
from .common import (ACCENT, ACCENT_SHADE, COMIC, DEEP, FACETS, GLOW, GLOW_DEEP, GOLD,
                     GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER, PANEL_FILL, PANEL_SHADE, PLAIN,
                     PLAYER, SKY_BOTTOM, SKY_TOP, TEXT, TEXT_SOFT, WHITE, Svg, circle_d, darker,
                     ellipse_d, lighter, mix, n, polygon_d, pts, rounded_rect_d, star_points)
from .selection_screen import hint, pad_button, rays

BREAK = "Images/InGame/Break"
W, H = 1920, 1080
NB = "\u00a0"
AP = "\u2019"

BAR_X, BAR_Y0, BAR_STEP = 1173, 64, 169
BAR_W, BAR_H = 727, 169
OVERLAY_X = 1153
OVERLAY_W = W - OVERLAY_X                      # 767: 20 px of frame each side of the bars
RULES_AT = (1200, 654)
RULES_W, RULES_H = 680, 400
BOARD_W, BOARD_H = 228, 380                    # centred at y 180: hangs from above the top edge
BOARD_TOP = 180 - BOARD_H / 2                  # -10
PLAT_W, PLAT_H = 182, 150

# id: card, French name, tagline, icon, rules lines
GAMES = [
    ("Collecte", f"Ruée vers l{AP}or", "Collecte", "coin",
     f"Ramasse les pièces (5 au plus) et rapporte-les au coffre. Frappe un rival{NB}: "
     f"il lâche tout{NB}! Le plus de pièces au coffre gagne."),
    ("Esquive", "Pluie de pics", "Esquive", "spike",
     f"Des pics tombent du ciel, toujours plus nombreux et plus vite. Un seul contact et tu "
     f"es éliminé{NB}! Le dernier debout gagne."),
    ("Securise", "Zone du drone", "Sécurise", "zone",
     f"Reste seul dans la zone du drone pour la capturer. Chaque capture vaut un point{NB}: "
     f"le plus de captures gagne."),
    ("Combat", "Bombardement", "Combat", "bomb",
     f"Les bombes te visent et les pièges t{AP}immobilisent. Évite les explosions{NB}: le "
     f"dernier survivant gagne."),
    ("Fuis", "Couloirs laser", "Fuis", "laser",
     f"Un couloir marqué de panneaux va tirer{NB}: quitte-le vite{NB}! Les tirs "
     f"accélèrent. Le dernier survivant gagne."),
    ("Cours", "Plateformes folles", "Cours", "run",
     f"Les plateformes filent vers la gauche, de plus en plus vite. Saute de l{AP}une à "
     f"l{AP}autre sans quitter l{AP}écran{NB}!"),
    ("Chasse", "Chasse aux poules", "Chasse", "chicken",
     f"Attrape une poule et porte-la jusqu{AP}au sac{NB}: un point. Touche un porteur pour "
     f"lui voler sa poule{NB}!"),
]


# ------------------------------------------------------------- backdrop

def background() -> Svg:
    doc = Svg(W, H)
    sky = doc.linear_gradient([(0, SKY_TOP), (1, SKY_BOTTOM)])
    doc.add(f'<rect width="{W}" height="{H}" fill="{sky}"/>')
    rays(doc, 575, 900, 32, 2400, WHITE, 0.05, turn=4)
    rng = random.Random("break-bg")
    for _ in range(40):
        x, y = rng.uniform(0, 1150), rng.uniform(0, H)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(10, 55))}" '
                f'fill="{rng.choice(FACETS)}" opacity="{n(rng.uniform(0.06, 0.13))}"/>')
    for _ in range(50):
        x, y = rng.uniform(0, 1150), rng.uniform(0, H)
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(1.5, 3.2))}" fill="{WHITE}" '
                f'opacity="{n(rng.uniform(0.25, 0.6))}"/>')
    # Soft light under the podiums.
    glow = doc.radial_gradient([(0, lighter(SKY_BOTTOM, 0.35), 0.5), (1, SKY_BOTTOM, 0)])
    doc.add(f'<ellipse cx="540" cy="820" rx="640" ry="220" fill="{glow}"/>')
    # Title between the boards and the podiums.
    doc.facet_star(250, 452, 30, line_w=3)
    doc.facet_star(830, 452, 30, line_w=3, turn=-60)
    doc.label(540, 485, "Entracte", 104, outline_w=13)
    # Hint along the bottom.
    doc.add(f'<path d="{rounded_rect_d(40, 982, 400, 64, 32)}" fill="{INK}" opacity="0.45"/>')
    hint(doc, 62, 1024, ["A", f" {NB}: manche suivante"], size=28)
    return doc


def score_board() -> Svg:
    """ecran_interieur: a board hanging on two cords, its dark window at the
    bottom where the game writes the score."""
    doc = Svg(BOARD_W, BOARD_H)
    cx = BOARD_W / 2
    for x in (cx - 60, cx + 60):
        doc.add(f'<path d="M{n(x)},0 V120" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>')
        doc.add(f'<path d="M{n(x)},0 V120" stroke="{PANEL_SHADE}" stroke-width="4" '
                f'stroke-linecap="round"/>')
    # The window (x 40..188, y 300..364) is a hole: the game writes the score
    # under the board and it shows through.
    hole = rounded_rect_d(38, 300, BOARD_W - 76, 64, 14)
    mid = doc.uid("mk")
    doc.define(f'<mask id="{mid}"><rect width="{BOARD_W}" height="{BOARD_H}" fill="#FFFFFF"/>'
               f'<path d="{hole}" fill="#000000"/></mask>')
    doc.add(f'<g mask="url(#{mid})">')
    doc.panel(14, 110, BOARD_W - 28, BOARD_H - 120, r=26)
    doc.add(f'<path d="{rounded_rect_d(cx - 70, 128, 140, 44, 22)}" fill="{ACCENT}" '
            f'stroke="{INK}" stroke-width="3"/>')
    doc.label(cx, 161, "Points", 30, outline_w=4)
    doc.facet_star(cx, 232, 46, count=6, line_w=3)
    doc.gloss(cx - 16, 210, 9, 4, opacity=0.5)
    doc.add("</g>")
    doc.add(f'<path d="{hole}" fill="none" stroke="{INK}" stroke-width="4"/>')
    return doc


def platform() -> Svg:
    doc = Svg(PLAT_W, PLAT_H)
    cx = PLAT_W / 2
    # Crystal underside: facets hanging from the slab.
    shards = [(-70, 70), (-40, 112), (-8, 140), (26, 118), (58, 84)]
    for i, (dx, depth) in enumerate(shards):
        x = cx + dx
        p = [(x - 26, 30), (x + 26, 30), (x + 3, depth)]
        doc.add(f'<polygon points="{pts(p)}" fill="{INK}" stroke="{INK}" stroke-width="6" '
                f'stroke-linejoin="round"/>')
    for i, (dx, depth) in enumerate(shards):
        x = cx + dx
        c = FACETS[(i + 3) % 6]
        doc.add(f'<polygon points="{pts([(x - 26, 30), (x, 30), (x + 3, depth)])}" fill="{lighter(c, 0.15)}"/>')
        doc.add(f'<polygon points="{pts([(x, 30), (x + 26, 30), (x + 3, depth)])}" fill="{darker(c, 0.2)}"/>')
    # The slab the player stands on; its top is the walking line.
    doc.shaded(rounded_rect_d(5, 5, PLAT_W - 10, 34, 14), PANEL_FILL, PANEL_SHADE, INK, 3.5,
               (0, 7))
    doc.add(f'<path d="{rounded_rect_d(18, 10, PLAT_W - 60, 6, 3)}" fill="{WHITE}" opacity="0.7"/>')
    for x in (32, cx, PLAT_W - 32):
        doc.facet_star(x, 25, 6, count=4, line=None)
    return doc


# -------------------------------------------------------------- roulette

def bar() -> Svg:
    doc = Svg(BAR_W, BAR_H)
    doc.add(f'<rect width="{BAR_W}" height="{BAR_H}" fill="{darker(PANEL_BORDER, 0.35)}"/>')
    screen = rounded_rect_d(10, 10, BAR_W - 20, BAR_H - 20, 22)
    g = doc.linear_gradient([(0, DEEP[2]), (0.5, DEEP[1]), (1, DEEP[2])])
    doc.add(f'<path d="{screen}" fill="{g}" stroke="{INK}" stroke-width="5"/>')
    for y in range(18, BAR_H - 14, 6):
        doc.add(f'<rect x="16" y="{y}" width="{BAR_W - 32}" height="2" fill="{GLOW_DEEP}" opacity="0.07"/>')
    doc.add(f'<path d="{rounded_rect_d(24, 16, BAR_W - 48, 10, 5)}" fill="{WHITE}" opacity="0.08"/>')
    for x in (6, BAR_W - 6):
        for y in (8, BAR_H - 8):
            doc.add(f'<circle cx="{x}" cy="{y}" r="3" fill="{PANEL_SHADE}" opacity="0.5"/>')
    return doc


def digits(lit: bool) -> Svg:
    doc = Svg(BAR_W, BAR_H)
    rng = random.Random("binaire-lit" if lit else "binaire")
    rows = [52, 98, 144]
    cols = 20
    group = []
    for y in rows:
        for i in range(cols):
            x = 48 + i * (BAR_W - 96) / (cols - 1)
            d = rng.choice("01")
            bright = rng.random() < (0.55 if lit else 0.2)
            group.append((x, y, d, bright))
    colour = GLOW if lit else GLOW_DEEP
    body = "".join(f'<text x="{n(x)}" y="{y}" opacity="{n(1.0 if b else 0.45)}">{d}</text>'
                   for x, y, d, b in group)
    attrs = (f'font-family="DejaVu Sans Mono" font-size="40" font-weight="bold" '
             f'text-anchor="middle" fill="{colour}"')
    if lit:
        doc.add(f'<g {attrs} filter="{doc.blur(5)}" opacity="0.9">{body}</g>')
        doc.add(f'<g {attrs}>{body}</g>')
    else:
        doc.add(f'<g {attrs} opacity="0.4">{body}</g>')
    return doc


def overlay() -> Svg:
    doc = Svg(OVERLAY_W, H)
    x0, x1 = BAR_X - OVERLAY_X, BAR_X - OVERLAY_X + BAR_W
    top, bottom = BAR_Y0, BAR_Y0 + 3 * BAR_STEP            # window over bars 0..2
    body = darker(PANEL_BORDER, 0.15)
    frame = (f"M0,0 H{OVERLAY_W} V{H} H0 Z " + rounded_rect_d(x0, top, BAR_W, bottom - top, 18))
    doc.add(f'<path d="{frame}" fill="{INK}" fill-rule="evenodd"/>')
    doc.add(f'<path d="M6,6 H{OVERLAY_W} V{H - 6} H6 Z ' +
            rounded_rect_d(x0 - 5, top - 5, BAR_W + 10, bottom - top + 10, 22) +
            f'" fill="{body}" fill-rule="evenodd"/>')
    # Bars 0 and 2 dimmed, bar 1 framed and pointed at.
    for y in (top, top + 2 * BAR_STEP):
        doc.add(f'<rect x="{x0}" y="{y}" width="{BAR_W}" height="{BAR_STEP}" fill="{INK}" '
                f'opacity="0.5"/>')
    y1 = top + BAR_STEP
    doc.add(f'<path d="{rounded_rect_d(x0 + 3, y1 + 3, BAR_W - 6, BAR_STEP - 6, 16)}" '
            f'fill="none" stroke="{GOLD}" stroke-width="6"/>')
    for side in (-1, 1):
        bx = x0 - 2 if side < 0 else x1 + 2
        yc = y1 + BAR_STEP / 2
        tri = [(bx - side * 16, yc - 22), (bx + side * 14, yc), (bx - side * 16, yc + 22)]
        doc.shaded(polygon_d(tri), GOLD, GOLD_SHADE, INK, 3, (0, 3))
    # Heading in the top band.
    doc.label(OVERLAY_W / 2, 48, "Prochain mini-jeu", 40, fill=GOLD_LIGHT, outline_w=6)
    # Studs along the frame.
    for y in range(100, bottom, 90):
        for x in (10, OVERLAY_W - 10):
            doc.add(f'<circle cx="{x}" cy="{y}" r="4" fill="{lighter(body, 0.3)}"/>')
    # The rules slot and what shows until the draw is done.
    rx, ry = RULES_AT[0] - OVERLAY_X, RULES_AT[1]
    doc.label(OVERLAY_W / 2, 624, "Règles du jeu", 36, fill=WHITE, outline_w=5)
    doc.add(f'<path d="{rounded_rect_d(rx - 8, ry - 8, RULES_W + 16, RULES_H + 16, 30)}" '
            f'fill="{INK}" opacity="0.55"/>')
    doc.add(f'<path d="{rounded_rect_d(rx, ry, RULES_W, RULES_H, 26)}" fill="none" '
            f'stroke="{GLOW_DEEP}" stroke-width="4" stroke-dasharray="18 12" opacity="0.7"/>')
    doc.label(rx + RULES_W / 2, ry + 230, "?", 170, fill=GOLD, outline_w=14)
    doc.label(rx + RULES_W / 2, ry + 320, f"Tirage en cours…", 32, fill=WHITE, outline_w=5)
    return doc


def reveal(k: int) -> Svg:
    """animation/k: a flash of facets over bar 1; the card appears under it at 4."""
    doc = Svg(BAR_W, BAR_H)
    cover = [0.25, 0.5, 0.8, 1.0, 1.0, 0.65, 0.4, 0.18, 0.05][k]
    flash = [0.0, 0.1, 0.3, 0.6, 0.85, 0.45, 0.2, 0.08, 0.0][k]
    rng = random.Random("reveal")
    cols, rows = 14, 3
    cw, rh = BAR_W / cols, BAR_H / rows
    for r in range(rows):
        for c in range(cols):
            for half in range(2):
                th = rng.random()
                # Grows from the middle out, then leaves from the edges in.
                centre = abs((c + 0.5) / cols - 0.5) * 1.2
                if th * 0.4 + centre * 0.6 > cover:
                    continue
                x, y = c * cw, r * rh
                tri = ([(x, y), (x + cw, y), (x, y + rh)] if half == 0 else
                       [(x + cw, y), (x + cw, y + rh), (x, y + rh)])
                col = FACETS[(r * 5 + c * 2 + half) % 6]
                doc.add(f'<polygon points="{pts(tri)}" fill="{lighter(col, 0.25)}" '
                        f'opacity="0.85" stroke="{WHITE}" stroke-width="1.5"/>')
    if flash:
        doc.add(f'<rect width="{BAR_W}" height="{BAR_H}" fill="{WHITE}" opacity="{n(flash)}"/>')
    if k in (4, 5, 6):
        for i in range(5):
            x = 80 + i * 140 + 20 * (k - 4)
            goldrush_art.sparkle(doc, x, 40 + (i % 2) * 90, 14, WHITE)
    return doc


# ------------------------------------------------------------ game icons

def icon(doc: Svg, kind: str, cx: float, cy: float, s: float = 1.0) -> None:
    """A 120 px icon of the game (s scales it)."""
    lw = 4
    if kind == "coin":
        goldrush_art.embed(doc, coins.spin_frame(0), f"translate({n(cx)},{n(cy)}) scale({n(1.1 * s)}) translate(-55,-55)")
    elif kind == "spike":
        for i, (dx, dy) in enumerate([(-30, -18), (6, 10), (38, -26)]):
            x, y = cx + dx * s, cy + dy * s
            p = [(x - 16 * s, y - 34 * s), (x + 16 * s, y - 34 * s), (x, y + 34 * s)]
            doc.shaded(polygon_d(p), lighter(GLOW_DEEP, 0.4), GLOW_DEEP, INK, lw, (3, 0))
    elif kind == "zone":
        doc.add(f'<rect x="{n(cx - 52 * s)}" y="{n(cy - 20 * s)}" width="{n(104 * s)}" height="{n(64 * s)}" '
                f'rx="10" fill="{FACETS[3]}" opacity="0.45" stroke="{FACETS[3]}" stroke-width="4" '
                f'stroke-dasharray="12 8"/>')
        doc.shaded(ellipse_d(cx, cy - 40 * s, 40 * s, 16 * s), "#B8C0D8", "#8890B0", INK, lw, (0, 4))
        doc.shaded(ellipse_d(cx, cy - 46 * s, 16 * s, 10 * s), GLOW, GLOW_DEEP, INK, 3, (0, 2))
        for side in (-1, 1):
            doc.add(f'<path d="M{n(cx + side * 30 * s)},{n(cy - 56 * s)} h{n(side * 26 * s)}" '
                    f'stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
    elif kind == "bomb":
        doc.shaded(circle_d(cx - 4 * s, cy + 8 * s, 40 * s), "#4A3A66", INK, INK, lw, (5, 5))
        doc.gloss(cx - 20 * s, cy - 10 * s, 10 * s, 6 * s, opacity=0.5)
        doc.add(f'<path d="M{n(cx + 20 * s)},{n(cy - 24 * s)} q{n(14 * s)},{n(-20 * s)} {n(30 * s)},{n(-14 * s)}" '
                f'fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
        doc.facet_star(cx + 50 * s, cy - 42 * s, 14 * s, count=6, colours=[FACETS[0], FACETS[1], FACETS[2]],
                       line_w=2)
    elif kind == "laser":
        for i, y in enumerate((-30, 0, 30)):
            colour = FACETS[0] if i == 1 else GLOW_DEEP
            yy = cy + y * s
            doc.add(f'<path d="M{n(cx - 60 * s)},{n(yy)} H{n(cx + 60 * s)}" stroke="{colour}" '
                    f'stroke-width="{n(14 * s)}" stroke-linecap="round" opacity="0.5" filter="{doc.blur(4)}"/>')
            doc.add(f'<path d="M{n(cx - 60 * s)},{n(yy)} H{n(cx + 60 * s)}" stroke="{lighter(colour, 0.6)}" '
                    f'stroke-width="{n(5 * s)}" stroke-linecap="round"/>')
    elif kind == "run":
        for i, (dx, dy) in enumerate([(-34, 20), (22, -14)]):
            doc.shaded(rounded_rect_d(cx + (dx - 34) * s, cy + dy * s, 68 * s, 20 * s, 9 * s),
                       FACETS[3], darker(FACETS[3], 0.25), INK, lw, (0, 4))
        for i in range(3):
            x = cx + (-40 + i * 26) * s
            doc.add(f'<path d="M{n(x + 12 * s)},{n(cy - 46 * s)} l{n(-12 * s)},{n(10 * s)} l{n(12 * s)},{n(10 * s)}" '
                    f'fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    elif kind == "chicken":
        doc.shaded(ellipse_d(cx, cy + 10 * s, 42 * s, 34 * s), WHITE, "#E6DCCF", INK, lw, (4, 5))
        doc.shaded(circle_d(cx + 30 * s, cy - 26 * s, 22 * s), WHITE, "#E6DCCF", INK, lw, (3, 3))
        doc.blob([(cx + 26 * s, cy - 50 * s, 8 * s), (cx + 36 * s, cy - 48 * s, 7 * s)],
                 FACETS[0], darker(FACETS[0], 0.2), INK, 3)
        doc.shaded(polygon_d([(cx + 50 * s, cy - 30 * s), (cx + 66 * s, cy - 24 * s),
                              (cx + 50 * s, cy - 18 * s)]), GOLD, GOLD_SHADE, INK, 3, (0, 2))
        doc.add(f'<circle cx="{n(cx + 36 * s)}" cy="{n(cy - 30 * s)}" r="{n(4 * s)}" fill="{INK}"/>')


def game_card(g) -> Svg:
    """The drawn game on bar 1: its icon, its name and its one-word order."""
    card, name, tag, kind, _ = g
    doc = Svg(BAR_W, BAR_H)
    bg = doc.linear_gradient([(0, lighter(SKY_TOP, 0.15)), (1, SKY_BOTTOM)], 0, 0, 1, 0)
    doc.add(f'<path d="{rounded_rect_d(10, 10, BAR_W - 20, BAR_H - 20, 22)}" fill="{bg}" '
            f'stroke="{INK}" stroke-width="5"/>')
    rays(doc, 110, BAR_H / 2, 20, 900, WHITE, 0.07, clip=doc.clip(rounded_rect_d(12, 12, BAR_W - 24, BAR_H - 24, 20)))
    doc.add(f'<circle cx="110" cy="{BAR_H / 2}" r="66" fill="{WHITE}" opacity="0.18"/>')
    icon(doc, kind, 110, BAR_H / 2 + 4, 0.95)
    doc.label(430, 88, name, 62, outline_w=8)
    tw = len(tag) * 22 + 60
    doc.shaded(rounded_rect_d(430 - tw / 2, 104, tw, 46, 23), ACCENT, ACCENT_SHADE, INK, 3, (0, 4))
    doc.label(430, 139, f"{tag}{NB}!", 34, outline_w=5)
    return doc


def rules_card(g) -> Svg:
    card, name, tag, kind, text = g
    doc = Svg(RULES_W, RULES_H)
    doc.panel(6, 26, RULES_W - 20, RULES_H - 40, r=28)
    # Title tab overlapping the top border.
    tw = len(name) * 20 + 70
    doc.shaded(rounded_rect_d(RULES_W / 2 - 7 - tw / 2, 4, tw, 50, 25), PLAYER[1][0], PLAYER[1][1],
               INK, 3, (0, 5))
    doc.label(RULES_W / 2 - 7, 41, name, 34, outline_w=5)
    icon(doc, kind, 92, 150, 0.75)
    y = 100
    for line in textwrap.wrap(text, 34):
        doc.add(f'<text x="170" y="{y}" font-family="{PLAIN}" font-size="26" fill="{TEXT}">'
                f'{line}</text>')
        y += 36
    # The controls.
    doc.add(f'<path d="M40,{RULES_H - 84} H{RULES_W - 54}" stroke="{PANEL_SHADE}" stroke-width="3"/>')
    x = 52
    for b, word in (("A", "sauter"), ("B", "frapper"), ("X", "pouvoir")):
        x = hint(doc, x, RULES_H - 40, [b, f" {word}"], size=26, colour=TEXT_SOFT) + 40
    return doc


def outputs():
    out = [background().output(f"{BREAK}/background.jpg"),
           score_board().output(f"{BREAK}/ecran_interieur.png"),
           platform().output(f"{BREAK}/Plateforme.png"),
           bar().output(f"{BREAK}/BarreRoulette.jpg"),
           digits(True).output(f"{BREAK}/BinaireAllume.png"),
           digits(False).output(f"{BREAK}/Binaire.png"),
           overlay().output(f"{BREAK}/Overlay.png")]
    out += [reveal(k).output(f"{BREAK}/animation/{k}.png") for k in range(9)]
    for g in GAMES:
        out.append(game_card(g).output(f"{BREAK}/{g[0]}.png"))
        out.append(rules_card(g).output(f"{BREAK}/Tuto{g[0]}.png"))
    return out
