"""The story's act and level selection.

The game draws at 1920 x 1080: background.jpg at (0, 0); cadre.png centred at
(960, 540); the act panels centred at x 480 / 960 / 1440, y 540; the level
buttons centred at y 540 from x 450 on, one every half act-panel width + 200
px (180 / 2 + 200 = 290); bouton_locked.png in place of a locked act or level;
curseur.png centred left of the item; the title panels top-left at (631, 54);
the mission line in dark text (no outline), centred at y 690 on the panel.
"""

from .common import (ACCENT, ACCENT_SHADE, DEEP, FACETS, GOLD, GOLD_LIGHT, GOLD_SHADE, INK,
                     PANEL_BORDER, PANEL_FILL, PANEL_SHADE, PLAYER, TEXT_SOFT, WHITE, Svg,
                     circle_d, darker, ellipse_d, lighter, mix, n, polygon_d, rounded_rect_d)
from .selection_screen import background as sky_background
from .tournament_menu_art import row_cursor

DIR = "Images/HistoryMode"
NB = "\u00a0"
AP = "\u2019"
ACT_W, ACT_H = 180, 260
BUTTON = 140
TITLE_W, TITLE_H = 658, 140
FRAME_W, FRAME_H = 1700, 560

# Act colours and names, in the order of the acts.
ACTS = [(PLAYER[3], "La jungle", "des miroirs"),
        (PLAYER[1], "Les couloirs", "du temps"),
        (PLAYER[2], f"L{AP}empire", "de Dralo")]


def frame() -> Svg:
    doc = Svg(FRAME_W, FRAME_H)
    doc.panel(6, 6, FRAME_W - 24, FRAME_H - 28, r=34)
    for x, y, r, k in ((44, 44, 20, 0), (FRAME_W - 62, 44, 20, 2), (44, FRAME_H - 64, 20, 4),
                       (FRAME_W - 62, FRAME_H - 64, 20, 1)):
        doc.facet_star(x, y, r, colours=FACETS[k:] + FACETS[:k])
    return doc


def _emblem(doc: Svg, act: int, cx: float, cy: float) -> None:
    """A small picture of the act's world."""
    if act == 0:  # a palm tree before a temple step
        doc.shaded(rounded_rect_d(cx - 44, cy + 8, 88, 30, 6), mix(GOLD, PANEL_SHADE, 0.5),
                   darker(GOLD_SHADE, 0.1), INK, 3, (0, 4))
        doc.shaded(rounded_rect_d(cx - 6, cy - 34, 12, 46, 5), darker(GOLD_SHADE, 0.35),
                   darker(GOLD_SHADE, 0.5), INK, 3, (2, 0))
        for dx, dy in ((-30, -40), (30, -40), (0, -54)):
            doc.shaded(ellipse_d(cx + dx * 0.7, cy - 40 + (dy + 40) * 0.6, 24, 11),
                       PLAYER[3][0], PLAYER[3][1], INK, 3, (0, 3))
    elif act == 1:  # an hourglass
        top = [(cx - 30, cy - 44), (cx + 30, cy - 44), (cx, cy - 4)]
        bottom = [(cx - 30, cy + 36), (cx + 30, cy + 36), (cx, cy - 4)]
        doc.shaded(polygon_d(top), GOLD_LIGHT, GOLD, INK, 3, (0, 3))
        doc.shaded(polygon_d(bottom), GOLD, GOLD_SHADE, INK, 3, (0, 3))
        for y in (cy - 48, cy + 36):
            doc.shaded(rounded_rect_d(cx - 38, y, 76, 12, 5), PLAYER[1][0], PLAYER[1][1], INK,
                       3, (0, 2))
    else:  # a planet with its ring
        doc.shaded(circle_d(cx, cy - 6, 32), PLAYER[2][0], PLAYER[2][1], INK, 3, (3, 3))
        doc.add(f'<ellipse cx="{n(cx)}" cy="{n(cy - 2)}" rx="50" ry="12" fill="none" '
                f'stroke="{INK}" stroke-width="9"/>')
        doc.add(f'<ellipse cx="{n(cx)}" cy="{n(cy - 2)}" rx="50" ry="12" fill="none" '
                f'stroke="{GOLD}" stroke-width="4"/>')
        doc.gloss(cx - 12, cy - 22, 8, 4)


def act_panel(act: int, highlighted: bool) -> Svg:
    doc = Svg(ACT_W, ACT_H)
    colour, line1, line2 = ACTS[act]
    border = GOLD if highlighted else PANEL_BORDER
    fill = lighter(colour[0], 0.72) if highlighted else PANEL_FILL
    doc.add(f'<path d="{rounded_rect_d(10, 12, ACT_W - 18, ACT_H - 18, 24)}" fill="{INK}" '
            f'opacity="0.35"/>')
    doc.shaded(rounded_rect_d(6, 6, ACT_W - 18, ACT_H - 18, 24), fill, PANEL_SHADE, border,
               6 if highlighted else 4.5, (0, 6))
    cx = (ACT_W - 12) / 2 + 3
    doc.shaded(rounded_rect_d(cx - 62, 18, 124, 44, 22), colour[0], colour[1], INK, 3, (0, 4))
    doc.label(cx, 50, f"Acte {act + 1}", 30, outline_w=4)
    _emblem(doc, act, cx, 124)
    doc.label(cx, 196, line1, 24, fill=TEXT_SOFT, outline=None)
    doc.label(cx, 224, line2, 24, fill=TEXT_SOFT, outline=None)
    if highlighted:
        doc.facet_star(ACT_W - 24, 22, 16, line_w=2.5)
    return doc


def _medallion(doc: Svg, fill: str, shade: str, ring: str) -> float:
    c = BUTTON / 2
    doc.add(f'<path d="{circle_d(c + 3, c + 5, c - 10)}" fill="{INK}" opacity="0.35"/>')
    doc.shaded(circle_d(c, c, c - 10), ring, darker(ring, 0.25), INK, 3.5, (0, 4))
    doc.shaded(circle_d(c, c, c - 22), fill, shade, INK, 2.5, (2, 4))
    return c


def level_button(level: int, highlighted: bool) -> Svg:
    doc = Svg(BUTTON, BUTTON)
    if highlighted:
        c = _medallion(doc, GOLD_LIGHT, GOLD, ACCENT)
    else:
        c = _medallion(doc, PANEL_FILL, PANEL_SHADE, PANEL_BORDER)
    doc.label(c, c + 20, str(level + 1), 58, fill=WHITE if highlighted else TEXT_SOFT,
              outline=INK if highlighted else None, outline_w=6)
    doc.gloss(c - 24, c - 28, 10, 5, opacity=0.6)
    if highlighted:
        doc.facet_star(BUTTON - 22, 22, 15, line_w=2.5)
    return doc


def locked_button() -> Svg:
    doc = Svg(BUTTON, BUTTON)
    grey, grey_shade = mix(PANEL_SHADE, DEEP[1], 0.35), mix(PANEL_SHADE, DEEP[1], 0.5)
    c = _medallion(doc, grey, grey_shade, mix(PANEL_BORDER, WHITE, 0.2))
    # The padlock: shackle, then body with its keyhole.
    doc.add(f'<path d="M{n(c - 18)},{n(c - 2)} V{n(c - 16)} A18,18 0 0 1 {n(c + 18)},{n(c - 16)} '
            f'V{n(c - 2)}" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>')
    doc.add(f'<path d="M{n(c - 18)},{n(c - 2)} V{n(c - 16)} A18,18 0 0 1 {n(c + 18)},{n(c - 16)} '
            f'V{n(c - 2)}" fill="none" stroke="{lighter(DEEP[1], 0.55)}" stroke-width="7" '
            f'stroke-linecap="round"/>')
    doc.shaded(rounded_rect_d(c - 28, c - 4, 56, 42, 9), GOLD, GOLD_SHADE, INK, 3, (0, 5))
    doc.shaded(circle_d(c, c + 12, 6) + " " + rounded_rect_d(c - 3, c + 12, 6, 14, 2), INK, INK,
               None)
    return doc


def title_panel(text: str, colour, size: float = 52) -> Svg:
    doc = Svg(TITLE_W, TITLE_H)
    doc.add(f'<path d="{rounded_rect_d(16, 22, TITLE_W - 28, TITLE_H - 34, 40)}" fill="{INK}" '
            f'opacity="0.35"/>')
    doc.shaded(rounded_rect_d(8, 10, TITLE_W - 28, TITLE_H - 34, 40), colour[0], colour[1], INK,
               4.5, (0, 8))
    doc.label((TITLE_W - 12) / 2, 58 + size * 0.36, text, size, outline_w=size / 7.5)
    r = 22 if size >= 50 else 15
    doc.facet_star(16 + 2 * r, 58, r)
    doc.facet_star(TITLE_W - 30 - 2 * r, 58, r, turn=-60)
    return doc


def outputs():
    out = [sky_background().output(f"{DIR}/background.jpg"),
           frame().output(f"{DIR}/cadre.png"),
           row_cursor().output(f"{DIR}/curseur.png"),
           locked_button().output(f"{DIR}/bouton_locked.png"),
           title_panel(f"Choisissez un acte", (ACCENT, ACCENT_SHADE)).output(
               f"{DIR}/Panneaux/panneau_aventure.png")]
    for a, (colour, line1, line2) in enumerate(ACTS):
        out.append(act_panel(a, False).output(f"{DIR}/Acte{a + 1}_1.png"))
        out.append(act_panel(a, True).output(f"{DIR}/Acte{a + 1}_2.png"))
        out.append(title_panel(f"Acte {a + 1}{NB}: {line1} {line2}", colour, 36).output(
            f"{DIR}/Panneaux/panneau_acte_{a + 1}.png"))
    for level in range(5):
        out.append(level_button(level, False).output(f"{DIR}/Level{level + 1}.png"))
        out.append(level_button(level, True).output(f"{DIR}/Level{level + 1}_select.png"))
    return out
