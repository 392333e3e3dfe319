"""The options screen: the panel with its three rows, the volume slider's
parts, the fullscreen switch and the controls picture.

The game draws the panel centred on (960, 540); the cursor arrow points at
x 250 to the rows, centred at y 320 (volume), 549 (fullscreen) and 800
(controls). The slider's left end and the knob (borne_volume.png, centred)
sit at y 300, the knob between x 708 and 1365; the bar (barre_volume.png,
600 px long at scale 1) is drawn from (708, 300 - 75 + 65) with a vertical
scale of 0.2, so it runs centred on y 300 when the end is 75 px tall.
"""

from . import selection_screen
from .collection_common import AP, NB, GREY, backdrop, hint, pad_button, pill
from .common import (ACCENT, FACETS, GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE, INK,
                     PANEL_BORDER, PANEL_SHADE, PLAYER, TEXT, TEXT_SOFT, WHITE, COMIC, PLAIN,
                     Svg, circle_d, darker, lighter, mix, n, rounded_rect_d)

OPTIONS = "Images/Options"
PANEL_W, PANEL_H = 1560, 920
OX, OY = 960 - PANEL_W / 2, 540 - PANEL_H / 2      # the panel's top-left on screen
ROWS = [320, 549, 800]
KNOB_W, KNOB_H = 36, 75
TRACK = (708, 1365, 300)


def panel() -> Svg:
    doc = Svg(PANEL_W, PANEL_H)
    doc.panel(14, 70, PANEL_W - 36, PANEL_H - 90, r=36)
    # Title tab.
    tw, th = 420, 112
    tx = (PANEL_W - tw) / 2
    doc.shaded(rounded_rect_d(tx, 14, tw, th, th / 2), PLAYER[1][0], PLAYER[1][1], INK, 5, (0, 9))
    doc.label(PANEL_W / 2, 14 + th / 2 + 30, "Options", 88, outline_w=11)
    doc.facet_star(tx - 42, 84, 26, count=6, line_w=3.5)
    doc.facet_star(tx + tw + 42, 84, 26, count=6, line_w=3.5, colours=FACETS[3:] + FACETS[:3])
    labels = ["Volume", "Plein écran", "Commandes"]
    for y, text in zip(ROWS, labels):
        ly = y - OY
        doc.add(f'<path d="{rounded_rect_d(300 - OX, ly - 46, 1120, 92, 46)}" '
                f'fill="{PANEL_SHADE}" opacity="0.7"/>')
        doc.add(f'<text x="{n(310 - OX)}" y="{n(ly + 20)}" font-family="{COMIC}" font-size="58" '
                f'font-weight="bold" fill="{TEXT}">{text}</text>')
    # The slider's groove, where the bar fills in.
    x0, x1, y = TRACK[0] - OX, TRACK[1] - OX, TRACK[2] - OY
    doc.add(f'<path d="{rounded_rect_d(x0, y - 13, x1 - x0, 26, 13)}" fill="{INK}" opacity="0.25"/>')
    doc.add(f'<path d="{rounded_rect_d(x0, y - 10, x1 - x0, 20, 10)}" fill="{mix(PANEL_SHADE, INK, 0.2)}"/>')
    for x, t in ((x0, "0"), (x1, "100")):
        doc.add(f'<text x="{n(x)}" y="{n(y + 62)}" font-family="{PLAIN}" font-size="26" '
                f'text-anchor="middle" fill="{TEXT_SOFT}">{t}</text>')
    doc.add(f'<text x="{n(x1 + 40)}" y="{n(y + 12)}" font-family="{PLAIN}" font-size="26" '
            f'fill="{TEXT_SOFT}">♪</text>')
    # Row 1: the switch's caption; row 2: what A does.
    y = ROWS[1] - OY
    doc.add(f'<text x="{n(960 - OX)}" y="{n(y + 12)}" font-family="{PLAIN}" font-size="28" '
            f'fill="{TEXT_SOFT}">Bascule entre fenêtre et plein écran</text>')
    y = ROWS[2] - OY
    hint(doc, 960 - OX, y + 12, ["A", f" : voir les commandes"], size=28, colour=TEXT_SOFT)
    # Controller hints along the bottom.
    by = PANEL_H - 52
    end = hint(doc, 120, by, ["A", " : choisir     stick gauche : régler le volume     "],
               size=26, colour=TEXT_SOFT)
    hint(doc, end, by, ["B", " : retour"], size=26, colour=TEXT_SOFT)
    return doc


def switch(on: bool) -> Svg:
    w, h = 200, 84
    doc = Svg(w, h)
    colour = PLAYER[3] if on else GREY
    doc.shaded(rounded_rect_d(6, 8, w - 12, h - 16, (h - 16) / 2), colour[0], colour[1], INK, 3,
               (0, 5))
    kx = w - 6 - (h - 16) / 2 if on else 6 + (h - 16) / 2
    doc.shaded(circle_d(kx, h / 2, (h - 16) / 2 - 6), WHITE, mix(WHITE, INK, 0.15), INK, 3, (0, 4))
    doc.label(w / 2 + (-24 if on else 24), h / 2 + 13, "OUI" if on else "NON", 36,
              outline_w=5)
    return doc


def knob() -> Svg:
    doc = Svg(KNOB_W, KNOB_H)
    doc.shaded(rounded_rect_d(4, 4, KNOB_W - 8, KNOB_H - 8, 12), GOLD, GOLD_SHADE, INK, 3, (0, 5))
    doc.gloss(13, 18, 4, 9, angle=0, opacity=0.7)
    return doc


def bar() -> Svg:
    """Shown squashed to a fifth of its height: its outline is drawn five
    times thicker along the top and bottom."""
    doc = Svg(600, 100)
    doc.add(f'<rect x="0" y="0" width="600" height="100" fill="{INK}"/>')
    doc.add(f'<rect x="0" y="15" width="600" height="70" fill="{FACETS[4]}"/>')
    doc.add(f'<rect x="0" y="20" width="600" height="22" fill="{lighter(FACETS[4], 0.4)}"/>')
    return doc


# ------------------------------------------------------------- controls

CW, CH = 1600, 900


def _callout(doc: Svg, x0, y0, x1, y1, text: str, anchor: str) -> None:
    doc.add(f'<path d="M{n(x0)},{n(y0)} L{n(x1)},{n(y1)}" stroke="{TEXT_SOFT}" stroke-width="4" '
            f'stroke-linecap="round"/>')
    doc.add(f'<circle cx="{n(x0)}" cy="{n(y0)}" r="7" fill="{TEXT_SOFT}"/>')
    dx = 12 if anchor == "start" else -12
    doc.add(f'<text x="{n(x1 + dx)}" y="{n(y1 + 11)}" font-family="{COMIC}" font-size="32" '
            f'font-weight="bold" text-anchor="{anchor}" fill="{TEXT}">{text}</text>')


def controls() -> Svg:
    doc = Svg(CW, CH)
    doc.panel(14, 70, CW - 36, CH - 90, r=36)
    tw, th = 500, 112
    tx = (CW - tw) / 2
    doc.shaded(rounded_rect_d(tx, 14, tw, th, th / 2), PLAYER[3][0], PLAYER[3][1], INK, 5, (0, 9))
    doc.label(CW / 2, 14 + th / 2 + 30, "Commandes", 84, outline_w=11)
    # The pad, seen from the front, centred.
    cx, cy = CW / 2 + 90, 440
    body = (f"M{n(cx - 250)},{n(cy - 110)} C{n(cx - 120)},{n(cy - 150)} {n(cx + 120)},{n(cy - 150)} "
            f"{n(cx + 250)},{n(cy - 110)} C{n(cx + 330)},{n(cy - 80)} {n(cx + 370)},{n(cy + 120)} "
            f"{n(cx + 330)},{n(cy + 210)} C{n(cx + 300)},{n(cy + 270)} {n(cx + 220)},{n(cy + 250)} "
            f"{n(cx + 170)},{n(cy + 160)} C{n(cx + 100)},{n(cy + 120)} {n(cx - 100)},{n(cy + 120)} "
            f"{n(cx - 170)},{n(cy + 160)} C{n(cx - 220)},{n(cy + 250)} {n(cx - 300)},{n(cy + 270)} "
            f"{n(cx - 330)},{n(cy + 210)} C{n(cx - 370)},{n(cy + 120)} {n(cx - 330)},{n(cy - 80)} "
            f"{n(cx - 250)},{n(cy - 110)} Z")
    # Bumpers and triggers behind the body.
    for side in (-1, 1):
        bx = cx + side * 220
        doc.shaded(rounded_rect_d(bx - 80, cy - 175, 160, 60, 28), mix(INK, WHITE, 0.35),
                   mix(INK, WHITE, 0.2), INK, 4, (0, 6))
        doc.label(bx, cy - 135, "LB" if side < 0 else "RB", 32, outline_w=4)
        doc.shaded(rounded_rect_d(bx - 60, cy - 225, 120, 60, 24), mix(INK, WHITE, 0.5),
                   mix(INK, WHITE, 0.3), INK, 4, (0, 6))
        doc.label(bx, cy - 186, "LT" if side < 0 else "RT", 28, outline_w=4)
    doc.shaded(body, mix(INK, WHITE, 0.78), mix(INK, WHITE, 0.62), INK, 5, (0, 14))
    # Left stick, D-pad, right stick.
    ls = (cx - 200, cy - 20)
    doc.shaded(circle_d(*ls, 52), mix(INK, WHITE, 0.4), mix(INK, WHITE, 0.25), INK, 4, (0, 6))
    doc.shaded(circle_d(ls[0], ls[1] - 4, 36), mix(INK, WHITE, 0.25), INK, INK, 3, (0, 5))
    dp = (cx - 95, cy + 80)
    arm = ("M-14,-44 H14 V-14 H44 V14 H14 V44 H-14 V14 H-44 V-14 H-14 Z")
    doc.add(f'<g transform="translate({n(dp[0])},{n(dp[1])})">')
    doc.shaded(arm, mix(INK, WHITE, 0.3), mix(INK, WHITE, 0.15), INK, 4, (0, 4))
    doc.add("</g>")
    rs = (cx + 95, cy + 80)
    doc.shaded(circle_d(*rs, 44), mix(INK, WHITE, 0.4), mix(INK, WHITE, 0.25), INK, 4, (0, 6))
    doc.shaded(circle_d(rs[0], rs[1] - 3, 30), mix(INK, WHITE, 0.25), INK, INK, 3, (0, 4))
    # Face buttons.
    fb = (cx + 200, cy - 20)
    places = {"Y": (0, -58), "X": (-58, 0), "B": (58, 0), "A": (0, 58)}
    for letter, (dx, dy) in places.items():
        pad_button(doc, fb[0] + dx, fb[1] + dy, 27, letter, line_w=3)
    # Start.
    st = (cx + 40, cy - 60)
    doc.shaded(rounded_rect_d(st[0] - 22, st[1] - 12, 44, 24, 12), mix(INK, WHITE, 0.35), INK, INK,
               3, (0, 3))
    # What each does, as the game uses them.
    L = 490
    _callout(doc, cx - 280, cy - 200, L, 170, "LT / RT : se protéger", "end")
    _callout(doc, cx - 300, cy - 140, L, 250, "LB / RB : changer d" + AP + "onglet", "end")
    _callout(doc, ls[0] - 52, ls[1], L, 400, "se déplacer, menus", "end")
    _callout(doc, dp[0] - 44, dp[1], L, 560, "émotes", "end")
    _callout(doc, st[0] + 22, st[1] - 8, CW - 330, 170, "Start : pause", "start")
    # The face buttons, by their colours.
    y0 = 730
    for k, (letter, text) in enumerate((("A", "sauter, valider"), ("B", "frapper, retour"),
                                        ("X", "pouvoir"), ("Y", "prendre un portail"))):
        hint(doc, 150 + 560 * (k % 2), y0 + 66 * (k // 2), [letter, " : " + text], size=32,
             colour=TEXT)
    hint(doc, CW - 300, CH - 52, ["B", " : retour"], size=30, colour=TEXT_SOFT)
    return doc


def gallery_background() -> Svg:
    return backdrop("gallery-backdrop", floor=True)


def outputs():
    return [
        panel().output(f"{OPTIONS}/options.png"),
        switch(True).output(f"{OPTIONS}/bouton_on.png"),
        switch(False).output(f"{OPTIONS}/bouton_off.png"),
        knob().output(f"{OPTIONS}/borne_volume.png"),
        bar().output(f"{OPTIONS}/barre_volume.png"),
        # The game asks for this one with the folder in lower case.
        controls().output("images/Options/controles.png"),
        gallery_background().output(f"{OPTIONS}/fond.jpg"),
    ]
