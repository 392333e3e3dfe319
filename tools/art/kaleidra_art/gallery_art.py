"""The gallery: its title, tab buttons, frames, thumbnails, lock, power
cases and icons, and the players' markers (also the board's cursor).

Layout (top-left origins unless said): the title picture at (0, 0); tab
buttons at (186, 244) and (433, 244), 230 x 64; the tab's frame at
(174, 322); thumbnails 110 x 92 from (209, 359), four a row, rows 100 px
apart; power cases 110 x 110 on the first row and one below; the markers
are centred on a thumbnail or a power icon.
"""

from . import hud
from .collection_common import GREY, head_card, padlock, pill, square_ring
from .common import (ACCENT, FACETS, GOLD, GOLD_LIGHT, INK, PANEL_BORDER, PANEL_FILL,
                     PANEL_SHADE, PLAYER, TEXT_SOFT, WHITE, Svg, circle_d, darker, lighter, mix,
                     n, rounded_rect_d)

G = "Images/Galerie"
TAB_W, TAB_H = 230, 64
THUMB_W, THUMB_H = 110, 92
CASE = 110
FRAME_W, FRAME_H = 570, 470


def title() -> Svg:
    doc = Svg(640, 220)
    doc.shaded(rounded_rect_d(150, 60, 440, 120, 60), PLAYER[4][0], PLAYER[4][1], INK, 5, (0, 9))
    doc.label(370, 150, "Galerie", 90, outline_w=11)
    doc.facet_star(112, 120, 34, count=6, line_w=4)
    doc.facet_star(620 - 6, 80, 18, count=4, line_w=3, colours=FACETS[3:] + FACETS[:3])
    return doc


def tab(text: str, lit: bool) -> Svg:
    doc = Svg(TAB_W, TAB_H)
    pill(doc, 6, 6, TAB_W - 12, TAB_H - 14, text, PLAYER[1], 34, lit)
    return doc


def arrow() -> Svg:
    doc = Svg(60, 60)
    d = "M18,10 Q12,8 12,16 V44 Q12,52 18,50 L50,34 Q56,30 50,26 Z"
    doc.shaded(d, GOLD, darker(GOLD, 0.2), INK, 3, (0, 4))
    doc.gloss(22, 22, 5, 3, angle=20, opacity=0.6)
    return doc


def frame(caption: str) -> Svg:
    doc = Svg(FRAME_W, FRAME_H)
    doc.panel(6, 6, FRAME_W - 20, FRAME_H - 22, r=26)
    doc.add(f'<text x="{FRAME_W - 30}" y="{FRAME_H - 34}" font-family="DejaVu Sans" '
            f'font-size="24" text-anchor="end" fill="{TEXT_SOFT}">{caption}</text>')
    return doc


def thumbnail(skin: int) -> Svg:
    return head_card(THUMB_W, THUMB_H, skin, 3, 14, 76, 3, 6)


def lock() -> Svg:
    doc = Svg(THUMB_W, THUMB_H)
    doc.add(f'<rect width="{THUMB_W}" height="{THUMB_H}" fill="{PANEL_FILL}"/>')
    doc.shaded(rounded_rect_d(3, 3, THUMB_W - 6, THUMB_H - 6, 14), GREY[0], GREY[1], INK, 3,
               (0, 6))
    doc.label(THUMB_W / 2, 30, "?", 26, fill=mix(WHITE, INK, 0.2), outline_w=3)
    padlock(doc, THUMB_W / 2, THUMB_H / 2 + 12, 36, lw=2.5)
    return doc


def case() -> Svg:
    doc = Svg(CASE, CASE)
    doc.shaded(rounded_rect_d(4, 4, CASE - 8, CASE - 8, 20), PANEL_SHADE,
               mix(PANEL_SHADE, INK, 0.15), PANEL_BORDER, 4, (0, 6))
    return doc


def power_icon(draw) -> Svg:
    doc = Svg(90, 90)
    doc.add('<g transform="translate(45,45) scale(1.15)">')
    doc.shaded(circle_d(0, 0, 36), mix(INK, WHITE, 0.2), INK, INK, 2.5, (0, 3))
    draw(doc, hud.ready_tone, 2.6)
    doc.add("</g>")
    return doc


def marker(player: int, confirmed: bool) -> Svg:
    colour = PLAYER[player]
    doc = square_ring(THUMB_W + 16, THUMB_H + 16, colour, lw=3, band=7, glow=confirmed)
    # The player's tag in the top-left corner.
    doc.shaded(rounded_rect_d(2, 2, 40, 26, 12), colour[0], colour[1], INK, 2.5, (0, 3))
    doc.label(22, 22, f"J{player}", 20, outline_w=3)
    if confirmed:
        doc.add(f'<path d="M{THUMB_W - 16},{THUMB_H + 2} l8,8 l16,-18" fill="none" '
                f'stroke="{INK}" stroke-width="11" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')
        doc.add(f'<path d="M{THUMB_W - 16},{THUMB_H + 2} l8,8 l16,-18" fill="none" '
                f'stroke="{WHITE}" stroke-width="5" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')
    return doc


def outputs():
    out = [
        title().output(f"{G}/cadre.png"),
        tab("Skins", False).output(f"{G}/bouton_skin_inactif.png"),
        tab("Skins", True).output(f"{G}/bouton_skin_actif.png"),
        tab("Pouvoirs", False).output(f"{G}/bouton_pouvoir_inactif.png"),
        tab("Pouvoirs", True).output(f"{G}/bouton_pouvoir_actif.png"),
        case().output(f"{G}/case.PNG"),
        frame("A : choisir   B : retour").output(f"{G}/cadre_skins.PNG"),
        frame("A : valider   B : retour").output(f"{G}/cadre_pouvoirs.PNG"),
        lock().output(f"{G}/skinLock.jpg"),
        arrow().output("Images/Shop/fleche.png"),
    ]
    for skin in range(13):
        out.append(thumbnail(skin).output(f"{G}/{skin}.png"))
    for (name, draw) in hud.POWERS:
        out.append(power_icon(draw).output(f"{G}/Powers/pouvoir_{name}_disponible.png"))
    for p in (1, 2, 3, 4):
        out.append(marker(p, False).output(f"{G}/Powers/J{p}.png"))
        out.append(marker(p, True).output(f"{G}/Powers/selection_j{p}_valider.PNG"))
    # The board's cursor: player 1's marker round a 90 px icon.
    out.append(square_ring(116, 116, PLAYER[1], lw=3, band=7, glow=True)
               .output(f"{G}/Powers/selection_j1.PNG"))
    return out
