"""The end of the story: the long floor, the exit door, the big chicken, the
credits that rise through the middle of the screen and the congratulation
picture.

The game draws them (Images/Story/World_3/EndGame/):
- plateforme_fin_histoire.png ten times side by side, bottom-left corner at
  (1920 j, 1080): opaque, it tiles seamlessly; the players stand with their
  centre at y 940, soles at 1000, on its curb (top at y 996), and the flock
  runs in front of it (its ground at y 1021..1030);
- Porte_exit_credit/1.png behind the players and 2.png in front of them, both
  with their bottom-right corner at (8967, 1072): the frame and the light of
  the doorway, then the right jamb and the sign, so a player walks into it;
- Gros_poulet/1..20.png centred at y 740, shown at 0.5 (a 2-s loop): the big
  chicken flapping along above the flock;
- Credits/1..12.png 400 px apart, 13.png under 12, origin at the top centre,
  rising over black: text on transparent background, cropped;
- Felicitation.jpg full screen, fading in over black at the very end.
"""

import math
import random

from .common import (DEEP, FACETS, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER, PANEL_FILL,
                     PANEL_SHADE, PLAIN, PLAYER, SKY_BOTTOM, WHITE, Svg, circle_d, darker,
                     ellipse_d, ink_width, lighter, mix, n, polygon_d, pts, rounded_rect_d)
from .chaserush_art import COMB, FEATHER, FEATHER_SHADE, LEG
from .credits import game_name
from .selection_screen import rays

DIR = "Images/Story/World_3/EndGame"
NB = "\u00a0"                # non-breaking space before : ! ?
AP = "\u2019"                # the curly apostrophe
TEAM = f"L{AP}équipe Kaleidra"

# ------------------------------------------------------------------ floor

FLOOR_W, FLOOR_H = 1920, 84   # its top at y 996
SLAB = 160                    # 12 slabs a tile: the tiles join without a seam
CURB = 16


def floor() -> Svg:
    doc = Svg(FLOOR_W, FLOOR_H)
    face, face_shade = mix(DEEP[1], FACETS[5], 0.35), DEEP[1]
    doc.add(f'<rect width="{FLOOR_W}" height="{FLOOR_H}" fill="{face}"/>')
    # The slabs of the face, each with a kaleidoscope inlay.
    for i in range(FLOOR_W // SLAB):
        x = i * SLAB
        doc.add(f'<path d="{rounded_rect_d(x + 4, CURB + 6, SLAB - 8, FLOOR_H - CURB - 12, 8)}" '
                f'fill="{mix(face, WHITE, 0.08)}" stroke="{face_shade}" stroke-width="3"/>')
        cx, cy = x + SLAB / 2, CURB + (FLOOR_H - CURB) / 2
        colour = FACETS[i % len(FACETS)]
        doc.add(f'<polygon points="{pts([(cx, cy - 16), (cx + 22, cy), (cx, cy + 16)])}" '
                f'fill="{darker(colour, 0.1)}" opacity="0.8"/>')
        doc.add(f'<polygon points="{pts([(cx, cy - 16), (cx - 22, cy), (cx, cy + 16)])}" '
                f'fill="{lighter(colour, 0.15)}" opacity="0.8"/>')
    # The curb the players walk on, a light line along its top.
    doc.add(f'<rect x="0" y="0" width="{FLOOR_W}" height="{CURB}" fill="{mix(PANEL_SHADE, FACETS[5], 0.25)}"/>')
    doc.add(f'<rect x="0" y="0" width="{FLOOR_W}" height="4" fill="{PANEL_FILL}"/>')
    doc.add(f'<rect x="0" y="{CURB}" width="{FLOOR_W}" height="4" fill="{INK}"/>')
    return doc


# ------------------------------------------------------------------ door

DOOR_W, DOOR_H = 330, 560      # bottom-right corner at (8967, 1072): x 8637..8967
DOOR_X0, DOOR_X1 = 40, 290     # the opening
DOOR_TOP = 250                 # top of the arch's straight sides
DOOR_BASE = DOOR_H - 72        # the threshold on the curb, where the soles are (y 1000)
FRAME = mix(PANEL_BORDER, FACETS[5], 0.3)
FRAME_SHADE = darker(FRAME, 0.3)


def _arch_d(x0: float, x1: float, top: float, base: float) -> str:
    r = (x1 - x0) / 2
    return (f"M{n(x0)},{n(base)} L{n(x0)},{n(top)} A{n(r)},{n(r)} 0 0 1 {n(x1)},{n(top)} "
            f"L{n(x1)},{n(base)} Z")


def door_back() -> Svg:
    doc = Svg(DOOR_W, DOOR_H)
    lw = 3
    # The stone frame around the opening.
    doc.shaded(_arch_d(DOOR_X0 - 30, DOOR_X1 + 30, DOOR_TOP, DOOR_BASE), FRAME, FRAME_SHADE,
               INK, lw, (0, 6))
    # The light beyond the door, brightest at its heart.
    light = doc.radial_gradient([(0, WHITE), (0.55, GOLD_LIGHT), (1, GOLD)], cx=0.5, cy=0.62,
                                r=0.7)
    doc.add(f'<path d="{_arch_d(DOOR_X0, DOOR_X1, DOOR_TOP, DOOR_BASE)}" fill="{light}" '
            f'stroke="{INK}" stroke-width="{lw}"/>')
    rng = random.Random("exit")
    for _ in range(9):
        x = rng.uniform(DOOR_X0 + 30, DOOR_X1 - 30)
        y = rng.uniform(DOOR_TOP - 60, DOOR_BASE - 60)
        doc.facet_star(x, y, rng.uniform(7, 13), count=4, line=None,
                       colours=FACETS[rng.randrange(6):], extra=' opacity="0.75"')
    # The left door leaf, swung open against the frame.
    doc.shaded(polygon_d([(DOOR_X0 - 2, DOOR_TOP - 40), (DOOR_X0 + 30, DOOR_TOP - 12),
                          (DOOR_X0 + 30, DOOR_BASE - 18), (DOOR_X0 - 2, DOOR_BASE)]),
               mix(GOLD_SHADE, INK, 0.35), mix(GOLD_SHADE, INK, 0.55), INK, lw, (3, 0))
    doc.add(f'<circle cx="{DOOR_X0 + 20}" cy="{(DOOR_TOP + DOOR_BASE) / 2 + 20}" r="5" '
            f'fill="{GOLD}" stroke="{INK}" stroke-width="2"/>')
    return doc


def door_front() -> Svg:
    doc = Svg(DOOR_W, DOOR_H)
    lw = 3
    # The right jamb: what hides a player who walks through.
    jamb = rounded_rect_d(DOOR_X1 - 14, DOOR_TOP - 30, 48, DOOR_BASE - DOOR_TOP + 26, 10)
    doc.shaded(jamb, FRAME, FRAME_SHADE, INK, lw, (6, 0))
    for k in range(4):
        y = DOOR_TOP + 20 + k * 70
        doc.add(f'<path d="M{DOOR_X1 - 6},{y} h32" stroke="{FRAME_SHADE}" stroke-width="3" '
                f'stroke-linecap="round"/>')
    # The sign over the door.
    sx, sy, sw, sh = 35, 10, 260, 70
    for x in (sx + 40, sx + sw - 40):
        doc.add(f'<path d="M{x},{sy + sh} v26" stroke="{INK}" stroke-width="5"/>')
    doc.shaded(rounded_rect_d(sx, sy, sw, sh, 16), PLAYER[3][0], PLAYER[3][1], INK, lw, (0, 6))
    doc.label(sx + sw / 2, sy + 51, "Sortie", 46, outline_w=5)
    # An arrow on the sign pointing the way in.
    ax = sx + sw - 22
    doc.add(f'<path d="M{ax - 10},{sy + 24} l12,11 l-12,11" fill="none" stroke="{WHITE}" '
            f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return doc


# ------------------------------------------------------------- big chicken

BIG = 520                      # shown at 0.5: 260 px on screen
BIG_LW = ink_width(0.5)


def big_chicken(k: int) -> Svg:
    """Frame k of 20: a 2-s loop of four wing beats, the body bobbing."""
    doc = Svg(BIG, BIG)
    t = k / 20
    beat = math.sin(t * 4 * 2 * math.pi)          # four beats a loop
    bob = 14 * math.sin(t * 4 * 2 * math.pi + 1.2)
    cx, cy = 250, 265 + bob
    lw = BIG_LW
    # A faint shadow far below would cost the whole picture: none.
    # The far wing, behind the body.
    _wing(doc, cx - 20, cy - 40, beat, far=True)
    # Tail feathers.
    doc.blob([(cx - 150, cy - 60, 44), (cx - 135, cy - 105, 38), (cx - 165, cy - 15, 34)],
             FEATHER, FEATHER_SHADE, INK, lw, (8, 10))
    # Legs tucked back and kicking a little.
    for i, off in enumerate((-26, 22)):
        kick = 14 * math.sin(t * 4 * 2 * math.pi + i * math.pi)
        hip = (cx + off, cy + 80)
        knee = (cx + off - 24, cy + 130 + kick * 0.3)
        foot = (cx + off - 58 + kick, cy + 150 + kick * 0.5)
        doc.add(f'<path d="M{n(hip[0])},{n(hip[1])} L{n(knee[0])},{n(knee[1])} '
                f'L{n(foot[0])},{n(foot[1])}" fill="none" stroke="{INK}" '
                f'stroke-width="{n(18 + 2 * lw)}" stroke-linecap="round" stroke-linejoin="round"/>')
        doc.add(f'<path d="M{n(hip[0])},{n(hip[1])} L{n(knee[0])},{n(knee[1])} '
                f'L{n(foot[0])},{n(foot[1])}" fill="none" stroke="{LEG}" stroke-width="18" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
        toes = " ".join(f"M{n(foot[0])},{n(foot[1])} l{n(-20 * math.cos(math.radians(a)))},"
                        f"{n(20 * math.sin(math.radians(a)))}" for a in (-35, 0, 35))
        doc.add(f'<path d="{toes}" stroke="{INK}" stroke-width="{n(8 + 2 * lw)}" '
                f'stroke-linecap="round"/>')
        doc.add(f'<path d="{toes}" stroke="{LEG}" stroke-width="8" stroke-linecap="round"/>')
    # Body and neck in one outline, the head up front.
    hx, hy = cx + 110, cy - 105 + 6 * math.sin(t * 2 * 2 * math.pi)
    body = ellipse_d(cx, cy, 130, 100) + " " + ellipse_d((cx + hx) / 2 + 8, (cy + hy) / 2, 55, 62)
    doc.shaded(body, FEATHER, FEATHER_SHADE, INK, lw, (16, 20))
    doc.blob([(hx - 24, hy - 58, 22), (hx + 4, hy - 68, 24), (hx + 30, hy - 56, 20)], COMB,
             darker(COMB, 0.2), INK, lw, (4, 6))
    doc.shaded(circle_d(hx, hy, 56), FEATHER, FEATHER_SHADE, INK, lw, (8, 12))
    # Beak open in a cluck, wattle, a determined eye.
    gape = 8 + 6 * max(0.0, beat)
    doc.shaded(polygon_d([(hx + 40, hy - 14), (hx + 100, hy + 2), (hx + 40, hy + 12)]), GOLD,
               GOLD_SHADE, INK, lw, (0, 6))
    doc.shaded(polygon_d([(hx + 40, hy + 14), (hx + 88, hy + 12 + gape), (hx + 40, hy + 30)]),
               GOLD_SHADE, darker(GOLD_SHADE, 0.2), INK, lw, (0, 4))
    doc.shaded(ellipse_d(hx + 42, hy + 44, 14, 20), COMB, darker(COMB, 0.2), INK, lw, (3, 4))
    doc.add(f'<circle cx="{n(hx + 16)}" cy="{n(hy - 10)}" r="13" fill="{INK}"/>')
    doc.add(f'<circle cx="{n(hx + 20)}" cy="{n(hy - 15)}" r="4.5" fill="{WHITE}"/>')
    doc.add(f'<path d="M{n(hx - 6)},{n(hy - 34)} L{n(hx + 34)},{n(hy - 26)}" stroke="{INK}" '
            f'stroke-width="8" stroke-linecap="round"/>')
    # The near wing, over the body.
    _wing(doc, cx - 10, cy - 20, beat, far=False)
    # Speed lines behind it.
    for i, y in enumerate((cy - 40, cy + 10, cy + 60)):
        x0 = 22 + 10 * i
        doc.add(f'<path d="M{n(x0)},{n(y)} h{n(40 - 8 * i)}" stroke="{WHITE}" stroke-width="8" '
                f'stroke-linecap="round" opacity="0.8"/>')
    return doc


def _wing(doc: Svg, x: float, y: float, beat: float, far: bool) -> None:
    """A wing rooted at (x, y) and pointing back, raised with beat 1 and
    lowered with -1; its trailing edge in three feathers."""
    angle = 20 + 45 * beat + (18 if far else 0)
    fill = darker(FEATHER_SHADE, 0.1) if far else FEATHER
    shade = darker(FEATHER_SHADE, 0.22) if far else FEATHER_SHADE
    d = (f"M{n(x)},{n(y - 22)} C{n(x - 60)},{n(y - 64)} {n(x - 160)},{n(y - 52)} "
         f"{n(x - 215)},{n(y - 8)} Q{n(x - 196)},{n(y + 28)} {n(x - 160)},{n(y + 10)} "
         f"Q{n(x - 140)},{n(y + 40)} {n(x - 106)},{n(y + 16)} "
         f"Q{n(x - 82)},{n(y + 42)} {n(x - 52)},{n(y + 20)} "
         f"Q{n(x - 26)},{n(y + 36)} {n(x)},{n(y + 22)} Z")
    doc.add(f'<g transform="rotate({n(angle)} {n(x)} {n(y)})">')
    doc.shaded(d, fill, shade, INK, BIG_LW, (8, 10))
    doc.add(f'<path d="M{n(x - 30)},{n(y)} Q{n(x - 100)},{n(y - 14)} {n(x - 170)},{n(y - 6)}" '
            f'fill="none" stroke="{darker(FEATHER_SHADE, 0.25)}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    doc.add("</g>")


# ---------------------------------------------------------------- credits

# (heading, lines): every picture at most 400 px high, rising 400 px apart.
CREDITS = [
    None,                                          # 1: the title
    ("Conception et réalisation", [TEAM]),
    ("Programmation", [TEAM, "moteur, physique, écrans et modes de jeu"]),
    ("Graphismes", [f"dessinés par le générateur d{AP}images de Kaleidra",
                    "et rendus avec rsvg-convert"]),
    ("Histoire et dialogues", [TEAM]),
    ("Mini-jeux et niveaux", [TEAM]),
    ("Musiques et bruitages", [f"composés par l{AP}équipe Kaleidra", "et synthétisés avec SoX"]),
    ("Polices de caractères", ["Comic Neue et DejaVu", "tirées des paquets de Debian"]),
    ("Bibliothèques", ["SFML et son interface C, CSFML", "OpenAL pour le son"]),
    ("Essais", [TEAM, "et ses manettes de test"]),
    ("Remerciements", ["à toutes celles et à tous ceux", "qui ont joué avec nous"]),
]
HEAD, BODY = 54, 36
# Rough advance of a character, as a share of the font size (the pictures
# are cropped to the text they hold).
COMIC_ADVANCE = 0.47
PLAIN_ADVANCE = 0.56


def _width(text: str, size: float, advance: float) -> float:
    return len(text) * size * advance


def credit_entry(index: int, head: str, lines: list[str]) -> Svg:
    w = max([_width(head, HEAD, COMIC_ADVANCE) + 120] +
            [_width(line, BODY, PLAIN_ADVANCE) for line in lines]) + 40
    w = int(math.ceil(w / 2) * 2)
    h = 20 + HEAD + 30 + len(lines) * (BODY + 16) + 10
    doc = Svg(w, h)
    colour = FACETS[index % len(FACETS)]
    y = 20 + HEAD
    doc.label(w / 2, y, head, HEAD, fill=lighter(colour, 0.1), outline_w=6)
    half = _width(head, HEAD, COMIC_ADVANCE) / 2
    for side in (-1, 1):
        doc.facet_star(w / 2 + side * (half + 40), y - HEAD * 0.35, 16, count=4, line_w=3,
                       colours=FACETS[index % 6:] + FACETS[:index % 6])
    y += 30
    for line in lines:
        y += BODY + 10
        doc.label(w / 2, y, line, BODY, fill=WHITE, outline_w=4, family=PLAIN, bold=False)
    return doc


def credit_title() -> Svg:
    w, h = 980, 320
    doc = Svg(w, h)
    x, y, size = w / 2, 180, 150
    game_name(doc, x, y, size)
    doc.facet_star(80, 120, 50, count=6, line_w=5, turn=-75)
    doc.facet_star(w - 80, 120, 50, count=6, colours=FACETS[3:] + FACETS[:3], line_w=5,
                   turn=-105)
    doc.label(w / 2, 280, "Générique de fin", 56, fill=GOLD, outline_w=6)
    return doc


def credit_before_last() -> Svg:
    doc = Svg(460, 120)
    doc.label(230, 80, f"Et surtout{NB}…", 60, fill=GOLD_LIGHT, outline_w=6)
    return doc


def credit_last() -> Svg:
    w, h = 1160, 300
    doc = Svg(w, h)
    doc.label(w / 2, 150, f"Merci d{AP}avoir joué{NB}!", 100, fill=GOLD, outline_w=9)
    doc.label(w / 2, 250, "à vous, les joueuses et les joueurs", 44, fill=WHITE, outline_w=5)
    rng = random.Random("merci")
    for x, y in ((40, 60), (110, 170), (w - 40, 60), (w - 110, 170), (w / 2 - 320, 30),
                 (w / 2 + 320, 30)):
        doc.facet_star(x, y, rng.uniform(18, 30), count=rng.choice((4, 5, 6)), line_w=3,
                       colours=FACETS[rng.randrange(6):], turn=rng.uniform(0, 90))
    return doc


# ------------------------------------------------------- congratulation

W, H = 1920, 1080


def congratulation() -> Svg:
    doc = Svg(W, H)
    sky = doc.linear_gradient([(0, DEEP[1]), (1, SKY_BOTTOM)])
    doc.add(f'<rect width="{W}" height="{H}" fill="{sky}"/>')
    rays(doc, W / 2, 470, 32, 2300, WHITE, 0.07)
    # Confetti in the four players' colours and the facets.
    rng = random.Random("bravo")
    colours = [PLAYER[k][0] for k in (1, 2, 3, 4)] + FACETS
    for _ in range(90):
        x, y = rng.uniform(20, W - 20), rng.uniform(20, H - 20)
        if abs(y - 470) < 230 and abs(x - W / 2) < 720:
            continue                                 # keep the words clear
        c = rng.choice(colours)
        a = rng.uniform(0, 180)
        doc.add(f'<rect x="{n(x - 9)}" y="{n(y - 4)}" width="18" height="8" rx="3" '
                f'fill="{c}" transform="rotate({n(a)} {n(x)} {n(y)})"/>')
    for _ in range(14):
        x, y = rng.uniform(60, W - 60), rng.uniform(60, H - 60)
        if (abs(y - 470) < 260 and abs(x - W / 2) < 760) or (abs(y - 880) < 90 and
                                                              abs(x - W / 2) < 320):
            continue
        doc.facet_star(x, y, rng.uniform(16, 34), count=rng.choice((4, 5, 6)), line_w=3,
                       colours=FACETS[rng.randrange(6):], turn=rng.uniform(0, 90))
    # The words.
    doc.label(W / 2, 470, f"Félicitations{NB}!", 170, fill=GOLD, outline_w=14)
    doc.label(W / 2, 600, f"Vous avez vaincu Dralo et terminé l{AP}histoire de Kaleidra.", 50,
              fill=WHITE, outline_w=6)
    doc.label(W / 2, 680, f"Merci d{AP}avoir joué avec nous{NB}!", 50, fill=WHITE, outline_w=6)
    # The four heroes' colours as a row of badges along the bottom.
    for k in range(4):
        x = W / 2 + (k - 1.5) * 150
        fill, shade = PLAYER[k + 1]
        doc.shaded(circle_d(x, 880, 48), fill, shade, INK, 4, (6, 6))
        doc.gloss(x - 16, 864, 14, 8)
        doc.label(x, 900, f"J{k + 1}", 44, outline_w=5)
    return doc


def outputs():
    out = [floor().output(f"{DIR}/plateforme_fin_histoire.png"),
           door_back().output(f"{DIR}/Porte_exit_credit/1.png"),
           door_front().output(f"{DIR}/Porte_exit_credit/2.png"),
           congratulation().output(f"{DIR}/Felicitation.jpg")]
    out += [big_chicken(k).output(f"{DIR}/Gros_poulet/{k + 1}.png") for k in range(20)]
    credits = [credit_title()]
    credits += [credit_entry(i, head, lines) for i, (head, lines) in enumerate(CREDITS[1:], 1)]
    credits += [credit_before_last(), credit_last()]
    out += [doc.output(f"{DIR}/Credits/{i + 1}.png") for i, doc in enumerate(credits)]
    return out
