"""The tournament set-up screen: backdrop, the panel with its three rows, the
row and choice cursors and the two button pictures.

The game draws, at 1920 x 1080, top-left origins but the panel's:
background.jpg at (0, 0); pannel.png centred at (960, 540); smallCursor.png at
(347 / 842 / 1300, 694) under the third row's choice; bouton_A.png at (843, 889),
bouton_B.png at (1360, 889); curseur.png at (304, 261 / 427 / 593) by the
chosen row; the two values in white, 40 px, at (1057, 260) and (921, 430).
The panel leaves a dark box under each value.
"""

from .common import (ACCENT, ACCENT_SHADE, COMIC, FACETS, GOLD, GOLD_SHADE, INK, PANEL_SHADE,
                     PLAIN, PLAYER, TEXT, TEXT_SOFT, DEEP, WHITE, Svg, darker, lighter, n,
                     polygon_d, rounded_rect_d)
from .selection_screen import background as sky_background, pad_button

DIR = "Images/InGame/Tournament"
NB = "\u00a0"
AP = "\u2019"
PW, PH = 1520, 920
PX, PY = 960 - PW / 2, 540 - PH / 2             # panel's top-left on screen
ROW_Y = [291, 457, 623]                          # row centres on screen (cursor top + 30)
# The third row's three choices: nothing in the game reads them, so they are
# only numbered.
CHOICES = [(347, "1"), (842, "2"), (1300, "3")]


def _l(x, y):
    return x - PX, y - PY


def panel() -> Svg:
    doc = Svg(PW, PH)
    doc.panel(6, 40, PW - 20, PH - 56, r=34)
    tw = 420
    doc.shaded(rounded_rect_d(PW / 2 - tw / 2, 6, tw, 76, 38), PLAYER[4][0], PLAYER[4][1], INK,
               4, (0, 6))
    doc.label(PW / 2, 62, "Tournoi", 56, outline_w=8)
    doc.facet_star(PW / 2 - tw / 2 - 40, 44, 26)
    doc.facet_star(PW / 2 + tw / 2 + 40, 44, 26, turn=-60)
    # Rows: label, value box.
    rows = [("Nombre de manches", (1040, 252, 150, 62), ""),
            (f"Durée d{AP}une manche", (904, 422, 130, 62), "secondes"),
            ("Choix", None, "")]
    for (label, box, unit), y in zip(rows, ROW_Y):
        lx, ly = _l(390, y)
        doc.add(f'<path d="{rounded_rect_d(lx - 30, ly - 50, 1190, 100, 30)}" fill="{PANEL_SHADE}" '
                f'opacity="0.55"/>')
        doc.add(f'<text x="{n(lx)}" y="{n(ly + 15)}" font-family="{COMIC}" font-weight="bold" '
                f'font-size="44" fill="{TEXT}">{label}{NB}:</text>')
        if box:
            bx, by = _l(box[0], box[1])
            doc.shaded(rounded_rect_d(bx, by, box[2], box[3], 16), DEEP[1], darker(DEEP[1], 0.3),
                       INK, 4, (0, -5))
            for side, ax in ((-1, bx - 24), (1, bx + box[2] + 24)):
                tri = [(ax - side * 10, by + 18), (ax + side * 10, by + 33), (ax - side * 10, by + 48)]
                doc.shaded(polygon_d(tri), ACCENT, ACCENT_SHADE, INK, 2.5, (0, 2))
            if unit:
                doc.add(f'<text x="{n(bx + box[2] + 50)}" y="{n(ly + 13)}" font-family="{PLAIN}" '
                        f'font-size="30" fill="{TEXT_SOFT}">{unit}</text>')
    # The three choices on the line under the third row.
    for x, word in CHOICES:
        cx, cy = _l(x + 52, 716)
        doc.add(f'<text x="{n(cx)}" y="{n(cy + 12)}" font-family="{COMIC}" font-weight="bold" '
                f'font-size="36" fill="{TEXT_SOFT}">{word}</text>')
    hx, hy = _l(960, 820)
    doc.add(f'<text x="{n(hx)}" y="{n(hy)}" font-family="{PLAIN}" font-size="24" '
            f'fill="{TEXT_SOFT}" text-anchor="middle">Stick : choisir une ligne, puis régler '
            f'sa valeur à gauche ou à droite</text>')
    return doc


def row_cursor() -> Svg:
    doc = Svg(64, 60)
    tri = [(10, 8), (54, 30), (10, 52)]
    doc.shaded(polygon_d(tri), GOLD, GOLD_SHADE, INK, 3.5, (0, 5))
    doc.facet_star(24, 30, 9, count=4, line=None)
    return doc


def small_cursor() -> Svg:
    doc = Svg(44, 44)
    doc.facet_star(22, 22, 18, count=5, line_w=2.5)
    return doc


def button(letter: str, text: str, colour) -> Svg:
    doc = Svg(330, 92)
    doc.add(f'<path d="{rounded_rect_d(8, 14, 316, 72, 36)}" fill="{INK}" opacity="0.35"/>')
    doc.shaded(rounded_rect_d(4, 6, 316, 72, 36), colour[0], colour[1], INK, 4, (0, 6))
    pad_button(doc, 42, 42, 26, letter, line_w=3)
    doc.label(194, 54, text, 32, outline_w=5)
    return doc


def outputs():
    return [sky_background().output(f"{DIR}/background.jpg"),
            panel().output(f"{DIR}/pannel.png"),
            small_cursor().output(f"{DIR}/smallCursor.png"),
            row_cursor().output(f"{DIR}/curseur.png"),
            button("A", f"Commencer", PLAYER[3]).output(f"{DIR}/bouton_A.png"),
            # Shared by the set-up (back to the hub) and the story selection (back a row).
            button("B", "Retour", PLAYER[2]).output(f"{DIR}/bouton_B.png")]
