"""The unlocked achievements' pictures (JPEG, opaque): one square tile each,
the achievement's own emblem on a round badge. The same file is the board's
unlocked icon, shown whole at its grid spot (150 px apart, rows 100 px
apart), and the pop-up that slides in at the top right when it unlocks, so
the tile is drawn at the size both show it. The locked tiles (board_art.py)
share its frame and size.
"""

import math

from . import characters
from .common import (ACCENT, ACCENT_SHADE, DEEP, DUST, DUST_SHADE, FACETS, GLOW, GLOW_DEEP,
                     GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_BORDER, PANEL_FILL, PANEL_SHADE,
                     PLAYER, WHITE, Svg, circle_d, darker, ellipse_d, lighter, mix, n, pts,
                     rounded_rect_d, star_points)
from .hud import POWERS, ready_tone

ICONS = "Images/Success/Icons"
SIDE = 90                          # shown at scale 1, a gap left on the board's grid
BADGE = (50, 50, 38)               # centre and radius of the emblem's badge, on a 100 tile
LW = 3.0
THIN = 2.0
NB = "\u00a0"                      # French puts a non-breaking space before ! and ?
AP = "\u2019"

SKIN = (mix(PANEL_FILL, FACETS[1], 0.3), mix(PANEL_FILL, mix(FACETS[1], ACCENT, 0.3), 0.55))
SKIN_TAN = (mix(mix(DUST, FACETS[1], 0.45), ACCENT, 0.1),
            mix(mix(DUST_SHADE, FACETS[1], 0.55), ACCENT, 0.2))


def _poly(points) -> str:
    return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in points) + " Z"


def _stroke(doc: Svg, d: str, colour: str, width: float, line: str = INK,
            line_w: float = LW) -> None:
    """A round-capped stroke with its outline."""
    doc.add(f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{n(width + 2 * line_w)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


# ------------------------------------------------------------ emblems
# Each draws round (0, 0), within a radius of about 32.


def globe(doc: Svg) -> None:
    doc.shaded(circle_d(0, 0, 25), FACETS[4], darker(FACETS[4], 0.2), INK, LW, (3, 4))
    clip = doc.clip(circle_d(0, 0, 25))
    doc.add(f'<g clip-path="{clip}">')
    for circles in ([(-12, -10, 9), (-4, -14, 7), (-14, 2, 6)], [(10, 4, 8), (14, 14, 7)],
                    [(2, -22, 5)]):
        d = " ".join(circle_d(x, y, r) for x, y, r in circles)
        doc.add(f'<path d="{d}" fill="{FACETS[3]}"/>')
    doc.add(f'<ellipse cx="0" cy="0" rx="11" ry="25" fill="none" stroke="{WHITE}" '
            f'stroke-width="1.6" opacity="0.5"/>')
    doc.add(f'<path d="M-25,0 H25" stroke="{WHITE}" stroke-width="1.6" opacity="0.5"/>')
    doc.add("</g>")
    doc.gloss(-10, -13, 6, 3, opacity=0.6)
    # The trip round the world, from one end to the other.
    doc.add(f'<path d="M-29,14 C-34,-20 12,-40 29,-14" fill="none" stroke="{INK}" '
            f'stroke-width="6" stroke-linecap="round" stroke-dasharray="0.1 9"/>')
    doc.add(f'<path d="M-29,14 C-34,-20 12,-40 29,-14" fill="none" stroke="{WHITE}" '
            f'stroke-width="3.4" stroke-linecap="round" stroke-dasharray="0.1 9"/>')
    for x, y, c in ((-29, 16, PLAYER[3]), (29, -14, PLAYER[2])):
        pin = (f"M{x},{y + 8} C{x - 7},{y - 1} {x - 7},{y - 9} {x},{y - 9} "
               f"C{x + 7},{y - 9} {x + 7},{y - 1} {x},{y + 8} Z")
        doc.shaded(pin, c[0], c[1], INK, THIN, (1, 1.5))
        doc.add(f'<circle cx="{x}" cy="{y - 3}" r="2.4" fill="{WHITE}"/>')


def _footprint(doc: Svg, x: float, y: float, angle: float, colour) -> None:
    doc.add(f'<g transform="translate({n(x)},{n(y)}) rotate({n(angle)})">')
    doc.shaded("M0,-12 C8,-12 8,2 5,8 C3,13 -3,13 -5,8 C-8,2 -8,-12 0,-12 Z", colour[0],
               colour[1], INK, THIN, (1, 1.5))
    doc.blob([(-6, -18, 2.8), (-1.5, -20.5, 3.2), (3.5, -20, 2.8), (7.5, -17, 2.3)], colour[0],
             colour[1], INK, THIN, (0.5, 1))
    doc.add("</g>")


def feet(doc: Svg) -> None:
    _footprint(doc, -10, 12, -12, SKIN)
    _footprint(doc, 11, -6, 12, SKIN)
    for x, y in ((-22, -18), (24, 20)):
        doc.add(f'<polygon points="{pts(star_points(x, y, 6, 2, 4))}" fill="{WHITE}"/>')


def _act_banner(numeral: str):
    def draw(doc: Svg) -> None:
        for side in (-1, 1):
            tail = _poly([(side * 22, -4), (side * 34, -4), (side * 28, 5), (side * 34, 14),
                          (side * 22, 14)])
            doc.shaded(tail, ACCENT_SHADE, darker(ACCENT_SHADE, 0.2), INK, THIN, (0, 0))
        doc.shaded(rounded_rect_d(-26, -12, 52, 22, 5), ACCENT, ACCENT_SHADE, INK, LW, (0, 3))
        doc.add(f'<path d="M-22,-8 H22" stroke="{WHITE}" stroke-width="2" opacity="0.35"/>')
        doc.label(0, 6, numeral, 20, family="DejaVu Serif", outline_w=3)
        # A laurel of facet stars above and a gold star for the act completed.
        doc.facet_star(0, -24, 10, count=5, inner=0.5, line_w=THIN,
                       colours=[GOLD, GOLD_LIGHT, GOLD_SHADE, GOLD, GOLD_LIGHT])
        for side in (-1, 1):
            doc.facet_star(side * 17, -20, 5, count=4, line=None,
                           colours=[WHITE, GOLD_LIGHT, WHITE, GOLD_LIGHT])
        doc.add(f'<path d="M-14,24 Q0,31 14,24" fill="none" stroke="{GOLD_LIGHT}" '
                f'stroke-width="3" stroke-linecap="round"/>')
    return draw


def lightning(doc: Svg) -> None:
    bolt = _poly([(6, -30), (-16, 4), (-2, 4), (-8, 30), (16, -6), (2, -6), (10, -30)])
    doc.shaded(bolt, GOLD, GOLD_SHADE, INK, LW, (2, 3))
    doc.add(f'<path d="M4,-24 L-9,0" stroke="{WHITE}" stroke-width="2.5" opacity="0.7" '
            f'stroke-linecap="round"/>')
    for x, y, r in ((-20, -18, 5), (20, 16, 6), (18, -22, 4)):
        doc.add(f'<polygon points="{pts(star_points(x, y, r, r * 0.3, 4))}" fill="{WHITE}"/>')


def skull(doc: Svg) -> None:
    head = ("M0,-26 C16,-26 25,-14 25,-2 C25,8 20,13 15,15 L15,22 C15,26 -15,26 -15,22 "
            "L-15,15 C-20,13 -25,8 -25,-2 C-25,-14 -16,-26 0,-26 Z")
    doc.shaded(head, WHITE, mix(WHITE, DUST_SHADE, 0.8), INK, LW, (3, 3))
    for side in (-1, 1):
        doc.add(f'<ellipse cx="{side * 10}" cy="-1" rx="7" ry="8" fill="{INK}"/>')
        doc.add(f'<circle cx="{side * 10 - 2}" cy="-4" r="2.2" fill="{WHITE}"/>')
    doc.add(f'<path d="M0,7 L-3,12 H3 Z" fill="{INK}" stroke="{INK}" stroke-width="1.5" '
            f'stroke-linejoin="round"/>')
    for x in (-7, 0, 7):
        doc.add(f'<path d="M{x},17 V24" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')
    # A ghostly wisp leaving it, a little cheeky.
    doc.add(f'<path d="M20,-26 q6,-4 4,-10 q-2,-4 3,-6" fill="none" stroke="{WHITE}" '
            f'stroke-width="3" stroke-linecap="round" opacity="0.8"/>')


def trophy(doc: Svg) -> None:
    for side in (-1, 1):
        handle = f"M{side * 14},-18 C{side * 30},-20 {side * 30},2 {side * 10},4"
        _stroke(doc, handle, GOLD_SHADE, 4)
    cup = "M-17,-24 H17 C17,-2 10,8 0,9 C-10,8 -17,-2 -17,-24 Z"
    doc.shaded(cup, GOLD, GOLD_SHADE, INK, LW, (3, 3))
    doc.shaded(rounded_rect_d(-4, 8, 8, 10, 2), GOLD_SHADE, darker(GOLD_SHADE, 0.2), INK, THIN,
               (0, 0))
    doc.shaded(rounded_rect_d(-15, 17, 30, 10, 3), mix(PANEL_BORDER, INK, 0.2), PANEL_BORDER,
               INK, LW, (0, 2))
    doc.add(f'<path d="M-8,26 H8" stroke="{GOLD}" stroke-width="2" stroke-linecap="round"/>')
    doc.facet_star(0, -10, 8, count=5, inner=0.5, line=None,
                   colours=[WHITE, GOLD_LIGHT, WHITE, GOLD_LIGHT, WHITE])
    doc.gloss(-10, -17, 3, 6, angle=0, opacity=0.7)


def _hand(doc: Svg, colour, cuff) -> None:
    """A raised open hand, palm out, wrist at (0, 0)."""
    doc.shaded(rounded_rect_d(-8, -4, 16, 12, 3), cuff[0], cuff[1], INK, THIN, (0, 2))
    fingers = [(-7.5, -28, 10), (-2.5, -32, 14), (2.5, -31, 13), (7.2, -27, 10)]
    parts = [rounded_rect_d(x - 2.6, y, 5.2, h + 8, 2.6) for x, y, h in fingers]
    parts.append(rounded_rect_d(-10, -20, 20, 18, 7))
    thumb = "M-8,-12 C-14,-16 -18,-20 -15,-23 C-12,-25 -8,-20 -4,-16 Z"
    doc.shaded(" ".join(parts) + " " + thumb, colour[0], colour[1], INK, THIN, (1.5, 2))
    for x in (-5, 0, 5):
        doc.add(f'<path d="M{x},-24 V-15" stroke="{colour[1]}" stroke-width="1.6" '
                f'stroke-linecap="round"/>')


def hands(doc: Svg) -> None:
    doc.add('<g transform="translate(-17,20) rotate(22)">')
    _hand(doc, SKIN, PLAYER[1])
    doc.add("</g>")
    doc.add('<g transform="translate(17,20) rotate(-22) scale(-1,1)">')
    _hand(doc, SKIN_TAN, PLAYER[2])
    doc.add("</g>")
    # The clap.
    for a in (-60, -90, -120):
        r0, r1 = 30, 36
        x0, y0 = r0 * math.cos(math.radians(a)), 4 + r0 * math.sin(math.radians(a))
        x1, y1 = r1 * math.cos(math.radians(a)), 4 + r1 * math.sin(math.radians(a))
        doc.add(f'<path d="M{n(x0)},{n(y0)} L{n(x1)},{n(y1)}" stroke="{WHITE}" '
                f'stroke-width="3" stroke-linecap="round"/>')


def _die(doc: Svg, x: float, y: float, angle: float, face: int, size: float) -> None:
    doc.add(f'<g transform="translate({n(x)},{n(y)}) rotate({n(angle)})">')
    s = size / 2
    doc.shaded(rounded_rect_d(-s, -s, size, size, size * 0.22), WHITE,
               mix(WHITE, DUST_SHADE, 0.8), INK, LW, (2, 3))
    q = s * 0.5
    spots = {1: [(0, 0)], 2: [(-q, -q), (q, q)], 3: [(-q, -q), (0, 0), (q, q)],
             4: [(-q, -q), (q, -q), (-q, q), (q, q)],
             5: [(-q, -q), (q, -q), (0, 0), (-q, q), (q, q)],
             6: [(-q, -q), (q, -q), (-q, 0), (q, 0), (-q, q), (q, q)]}[face]
    for px, py in spots:
        doc.add(f'<circle cx="{n(px)}" cy="{n(py)}" r="{n(size * 0.085)}" '
                f'fill="{PLAYER[2][0] if face == 1 else INK}"/>')
    doc.add("</g>")


def dice(doc: Svg) -> None:
    _die(doc, -9, 8, -14, 5, 28)
    _die(doc, 12, -8, 16, 1, 24)


def eye(doc: Svg) -> None:
    almond = "M-28,0 C-16,-20 16,-20 28,0 C16,20 -16,20 -28,0 Z"
    doc.shaded(almond, WHITE, mix(WHITE, GLOW_DEEP, 0.2), INK, LW, (0, 3))
    clip = doc.clip(almond)
    doc.add(f'<g clip-path="{clip}">')
    doc.add(f'<circle cx="2" cy="0" r="13" fill="{FACETS[3]}"/>')
    doc.facet_star(2, 0, 12, count=8, inner=0.55, line=None,
                   colours=[FACETS[3], FACETS[4], FACETS[3], FACETS[4]])
    doc.add(f'<circle cx="2" cy="0" r="6" fill="{INK}"/>')
    doc.add(f'<circle cx="-2" cy="-4" r="3" fill="{WHITE}"/>')
    doc.add("</g>")
    for k in range(5):
        a = math.radians(-150 + 30 * k)
        x0, y0 = 27 * math.cos(a), 4 + 20 * math.sin(a)
        x1, y1 = 34 * math.cos(a), 2 + 28 * math.sin(a)
        doc.add(f'<path d="M{n(x0)},{n(y0)} L{n(x1)},{n(y1)}" stroke="{INK}" '
                f'stroke-width="3" stroke-linecap="round"/>')


def heart(doc: Svg) -> None:
    d = "M0,26 C-20,12 -30,0 -28,-12 C-26,-24 -8,-28 0,-14 C8,-28 26,-24 28,-12 C30,0 20,12 0,26 Z"
    doc.shaded(d, ACCENT, ACCENT_SHADE, INK, LW, (3, 4))
    doc.gloss(-15, -14, 6, 3.5, angle=-40, opacity=0.8)
    for x, y, r in ((22, -24, 6), (-26, 18, 5)):
        doc.facet_star(x, y, r, count=4, line=None, colours=[WHITE, GOLD_LIGHT, WHITE, GOLD_LIGHT])


def muted_speaker(doc: Svg) -> None:
    grey = (mix(INK, WHITE, 0.7), mix(INK, WHITE, 0.5))
    body = "M-26,-8 H-16 L-2,-22 V22 L-16,8 H-26 Z"
    doc.shaded(body, grey[0], grey[1], INK, LW, (2, 3))
    doc.add(f'<path d="M-24,-5 H-17" stroke="{WHITE}" stroke-width="2" opacity="0.7" '
            f'stroke-linecap="round"/>')
    cross = "M8,-10 L26,8 M26,-10 L8,8"
    _stroke(doc, cross, PLAYER[2][0], 5)


def all_powers(doc: Svg) -> None:
    """The five powers of the HUD on little discs, in a ring."""
    for k, (name, draw) in enumerate(POWERS):
        a = math.radians(-90 + 72 * k)
        x, y = 19 * math.cos(a), 2 + 19 * math.sin(a)
        doc.shaded(circle_d(x, y, 12.5), lighter(FACETS[k + 1], 0.45), lighter(FACETS[k + 1], 0.2),
                   INK, THIN, (1, 1.5))
        s = 0.33
        doc.add(f'<g transform="translate({n(x)},{n(y)}) scale({s})">')
        draw(doc, ready_tone, THIN / s)
        doc.add("</g>")


def scales(doc: Svg) -> None:
    gold = (GOLD, GOLD_SHADE)
    for side in (-1, 1):
        # Strings, then the pan.
        doc.add(f'<path d="M{side * 22},-14 L{side * 13},6 M{side * 22},-14 L{side * 31},6" '
                f'stroke="{INK}" stroke-width="1.8"/>')
        x = side * 22
        doc.shaded(f"M{x - 12},5 H{x + 12} C{x + 10},13 {x - 10},13 {x - 12},5 Z", gold[0],
                   gold[1], INK, THIN, (1, 2))
    _stroke(doc, "M-24,-15 H24", GOLD_SHADE, 4)
    _stroke(doc, "M0,-20 V20", GOLD_SHADE, 4)
    doc.shaded(rounded_rect_d(-13, 18, 26, 8, 3), gold[0], gold[1], INK, THIN, (0, 2))
    doc.shaded(circle_d(0, -22, 4.5), gold[0], gold[1], INK, THIN, (1, 1))


def _coin(doc: Svg, x: float, y: float, r: float) -> None:
    doc.shaded(ellipse_d(x, y, r, r * 0.45), GOLD, GOLD_SHADE, INK, THIN, (0, 2.5))
    doc.add(f'<ellipse cx="{n(x)}" cy="{n(y - 0.5)}" rx="{n(r * 0.6)}" ry="{n(r * 0.24)}" '
            f'fill="none" stroke="{GOLD_SHADE}" stroke-width="1.5"/>')


def gold_pile(doc: Svg) -> None:
    pile = "M-30,22 C-26,4 -12,-6 0,-8 C12,-6 26,4 30,22 Z"
    doc.shaded(pile, GOLD, GOLD_SHADE, INK, LW, (3, 3))
    for x, y in ((-14, 10), (6, 2), (16, 14), (-4, 16), (-20, 18), (22, 20)):
        doc.add(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="2.2" fill="none" stroke="{GOLD_SHADE}" '
                f'stroke-width="1.5"/>')
    # A stack on top and one coin standing with the facet star.
    for k in range(4):
        _coin(doc, -8, -8 - 5 * k, 10)
    doc.shaded(circle_d(15, -12, 11), GOLD, GOLD_SHADE, INK, THIN, (1.5, 2))
    doc.facet_star(15, -12, 7, count=5, inner=0.45, line=None,
                   colours=[GOLD_LIGHT, GOLD, GOLD_LIGHT, GOLD, GOLD_LIGHT])
    doc.gloss(11, -17, 3, 1.5, opacity=0.8)
    doc.add(f'<polygon points="{pts(star_points(-24, -18, 6, 1.8, 4))}" fill="{WHITE}"/>')


def four_heads(doc: Svg) -> None:
    """Four of the characters, one per player colour behind them."""
    spots = [(-15, -14, 0, PLAYER[1]), (15, -14, 1, PLAYER[2]), (-15, 15, 4, PLAYER[3]),
             (15, 15, 8, PLAYER[4])]
    for x, y, skin, colour in spots:
        doc.shaded(circle_d(x, y, 14.5), colour[0], colour[1], INK, THIN, (1, 1.5))
    for x, y, skin, _ in spots:
        characters.draw_head(doc, skin, x, y + 1, 27, "happy", 1.6)


def chicken(doc: Svg) -> None:
    white = (WHITE, mix(WHITE, DUST_SHADE, 0.8))
    red = PLAYER[2]
    beak = (FACETS[1], darker(FACETS[1], 0.2))
    # Tail feathers, body, wing.
    doc.blob([(-20, -2, 8), (-24, 6, 7), (-18, -10, 6)], white[0], white[1], INK, LW, (1, 2))
    doc.shaded(ellipse_d(-2, 10, 20, 15), white[0], white[1], INK, LW, (2, 3))
    doc.shaded("M-10,6 C-4,2 6,4 8,12 C2,18 -8,16 -10,6 Z", white[1], darker(white[1], 0.1),
               INK, THIN, (0, 0))
    # Neck and head, comb and wattle.
    doc.blob([(10, -6, 10), (12, -16, 9)], white[0], white[1], INK, LW, (1, 2))
    doc.blob([(8, -27, 4), (13, -28, 4.5), (18, -25, 3.5)], red[0], red[1], INK, THIN, (0.5, 1))
    doc.shaded("M19,-17 L29,-14 L19,-11 Z", beak[0], beak[1], INK, THIN, (0, 1))
    doc.blob([(20, -8, 3)], red[0], red[1], INK, THIN, (0, 1))
    doc.add(f'<circle cx="14" cy="-18" r="2.4" fill="{INK}"/>')
    doc.add(f'<circle cx="13.3" cy="-18.8" r="0.9" fill="{WHITE}"/>')
    # Legs, and the winner's medal.
    for x in (-6, 4):
        doc.add(f'<path d="M{x},24 V30 M{x - 4},31 H{x + 4}" stroke="{beak[1]}" stroke-width="2.6" '
                f'stroke-linecap="round"/>')
    doc.add(f'<path d="M6,-2 L2,10 M14,-2 L18,10" stroke="{PLAYER[1][0]}" stroke-width="3"/>')
    doc.shaded(circle_d(10, 14, 6), GOLD, GOLD_SHADE, INK, THIN, (1, 1))
    doc.add(f'<polygon points="{pts(star_points(10, 14, 3.5, 1.5, 5))}" fill="{GOLD_LIGHT}"/>')


def loop_arrow(doc: Svg) -> None:
    r = 21
    a0, a1 = math.radians(-50), math.radians(200)
    p0 = (r * math.cos(a0), r * math.sin(a0))
    p1 = (r * math.cos(a1), r * math.sin(a1))
    arc = f"M{n(p0[0])},{n(p0[1])} A{r},{r} 0 1 1 {n(p1[0])},{n(p1[1])}"
    # The head at the arc's end, pointing on round the loop (clockwise).
    dx, dy = -math.sin(a1), math.cos(a1)
    px, py = -dy, dx
    bx, by = p1[0] - 3 * dx, p1[1] - 3 * dy
    head = _poly([(bx + 11 * px, by + 11 * py), (p1[0] + 13 * dx, p1[1] + 13 * dy),
                  (bx - 11 * px, by - 11 * py)])
    doc.add(f'<path d="{arc}" fill="none" stroke="{INK}" stroke-width="{n(7 + 2 * LW)}" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="{head}" fill="{INK}" stroke="{INK}" stroke-width="{n(2 * LW)}" '
            f'stroke-linejoin="round"/>')
    doc.add(f'<path d="{arc}" fill="none" stroke="{GLOW_DEEP}" stroke-width="7" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="{head}" fill="{GLOW_DEEP}"/>')
    doc.add(f'<path d="{arc}" fill="none" stroke="{GLOW}" stroke-width="2.2" '
            f'stroke-linecap="round" opacity="0.8" transform="translate(-1.2,-1.2)"/>')
    # A little clock in the middle: the same moment again.
    doc.shaded(circle_d(0, 0, 9), WHITE, mix(WHITE, GLOW_DEEP, 0.2), INK, THIN, (1, 1.5))
    doc.add(f'<path d="M0,0 V-6 M0,0 L-4,3" stroke="{INK}" stroke-width="2" '
            f'stroke-linecap="round"/>')


def dpad(doc: Svg) -> None:
    arm = 9.5
    cross = (rounded_rect_d(-arm, -28, 2 * arm, 56, 5) + " " +
             rounded_rect_d(-28, -arm, 56, 2 * arm, 5))
    doc.shaded(cross, mix(INK, WHITE, 0.3), mix(INK, WHITE, 0.18), INK, LW, (2, 3))
    doc.add(f'<circle cx="0" cy="0" r="5" fill="{mix(INK, WHITE, 0.18)}"/>')
    for k, c in enumerate((FACETS[4], FACETS[3], FACETS[0], FACETS[2])):
        a = -90 + 90 * k
        tri = [(0, -24), (-5.5, -15), (5.5, -15)]
        p = [(x * math.cos(math.radians(a + 90)) - y * math.sin(math.radians(a + 90)),
              x * math.sin(math.radians(a + 90)) + y * math.cos(math.radians(a + 90)))
             for x, y in tri]
        doc.add(f'<polygon points="{pts(p)}" fill="{c}" stroke="{INK}" stroke-width="1.2" '
                f'stroke-linejoin="round"/>')


# --------------------------------------------------------------- cards

# Emblem, badge colour, title (the name the tile stands for).
ACHIEVEMENTS = [
    (globe, FACETS[3], "Globe-trotteur"),
    (feet, FACETS[1], "Premiers pas"),
    (_act_banner("I"), FACETS[5], "Acte I terminé"),
    (_act_banner("II"), FACETS[4], "Acte II terminé"),
    (_act_banner("III"), FACETS[3], "Acte III terminé"),
    (lightning, FACETS[5], f"Pouvoirs{NB}!"),
    (skull, mix(DEEP[0], FACETS[5], 0.4), "Vous êtes mort..."),
    (trophy, FACETS[0], f"Jusqu{AP}au bout"),
    (hands, FACETS[2], "Meilleurs amis"),
    (dice, FACETS[0], f"Y a pas d{AP}hasard"),
    (eye, FACETS[5], f"Curieux{NB}!"),
    (heart, FACETS[2], f"Merci{NB}!"),
    (muted_speaker, FACETS[4], "Silence..."),
    (all_powers, mix(DEEP[1], FACETS[5], 0.5), "Attrapez-les tous"),
    (scales, FACETS[4], "Égalité"),
    (gold_pile, FACETS[5], "Richesse"),
    (four_heads, mix(DEEP[1], FACETS[4], 0.35), f"À quatre{NB}!"),
    (chicken, FACETS[3], "Winner chicken"),
    (loop_arrow, FACETS[0], "Déjà vu"),
    (dpad, FACETS[1], "Cheat code"),
]

def tile_frame(doc: Svg, fill: str, shade: str) -> None:
    """The tile's frame, drawn on a 100-px square (scaled to SIDE by the caller)."""
    doc.add(f'<rect width="100" height="100" fill="{PANEL_BORDER}"/>')
    doc.add(f'<path d="{rounded_rect_d(4, 4, 92, 92, 14)}" fill="{INK}"/>')
    doc.shaded(rounded_rect_d(6, 6, 88, 88, 12), fill, shade, None, 0, (0, 4))


def tile(draw, colour: str, k: int) -> Svg:
    doc = Svg(SIDE, SIDE)
    doc.add(f'<g transform="scale({n(SIDE / 100)})">')
    tile_frame(doc, PANEL_FILL, PANEL_SHADE)
    # The badge: a coloured disc with kaleidoscope rays, the emblem over it.
    bx, by, br = BADGE
    doc.shaded(circle_d(bx, by, br), colour, darker(colour, 0.2), INK, LW, (3, 4))
    clip = doc.clip(circle_d(bx, by, br - 2))
    rays = []
    for i in range(0, 16, 2):
        a0, a1 = math.pi * i / 8, math.pi * (i + 1) / 8
        rays.append(pts([(bx, by), (bx + 60 * math.cos(a0), by + 60 * math.sin(a0)),
                         (bx + 60 * math.cos(a1), by + 60 * math.sin(a1))]))
    doc.add(f'<g clip-path="{clip}" fill="{WHITE}" opacity="0.16">' +
            "".join(f'<polygon points="{p}"/>' for p in rays) + "</g>")
    doc.add(f'<g transform="translate({bx},{by})">')
    draw(doc)
    doc.add("</g>")
    # The corner sparkle in full colour (the locked tile's is greyed).
    doc.facet_star(84, 16, 8, count=4, line_w=1.5, colours=FACETS[k % 6:] + FACETS)
    doc.add("</g>")
    return doc


def outputs():
    return [tile(draw, colour, k).output(f"{ICONS}/{k}Success.jpg")
            for k, (draw, colour, _title) in enumerate(ACHIEVEMENTS)]
