"""The shop: backdrop, tab strips, arrows, select rings, the buy frame,
the confirmation card, padlocks, heads, bumper pictures, the refund coin,
the chests and the chest's opening frames.

Places on screen: the preview of a skin centred at (960, 405) at 0.7 of its
frames; the buy frame's top-left at (846, 193), 228 x 424 round it; the
heads centred at (355 + 175 k, 800), 150 px; the confirmation's top-left at
(1186, 241) (skins) or (1210, 270) (chests); the chest frames centred on
(960, 540 +- 30) at scale 0.5; the chest pictures at (665 + 300 k, 800);
the gold is written at (220, 90), 80 px, beside the coin at (160, 85).
"""

import random

from . import coins, selection_screen
from .collection_common import (AP, NB, backdrop, chest, draw_head, head_card, hint, pad_button,
                                padlock, pill, select_ring)
from .common import (ACCENT, ACCENT_SHADE, COMIC, FACETS, GOLD, GOLD_LIGHT, GOLD_SHADE, INK,
                     PANEL_BORDER, PANEL_FILL, PANEL_SHADE, PLAYER, TEXT, TEXT_SOFT, WHITE,
                     Svg, circle_d, darker, ellipse_d, lighter, mix, n, rounded_rect_d)

S = "Images/Shop"
HEAD = 150
HEADS = ["pim_lo", "velmora", "Nuri", "tovan", "plumko", "brindo", "rpz", "blond_raider",
         "Selka", "Kaka_kuku", "praise_the_stars", "good_guy", "blond_roh_da"]


def background() -> Svg:
    doc = backdrop("shop-backdrop")
    # A spotlight on the preview and a shelf under the strip.
    glow = doc.radial_gradient([(0, GOLD_LIGHT, 0.35), (1, GOLD_LIGHT, 0)])
    doc.add(f'<ellipse cx="960" cy="430" rx="360" ry="300" fill="{glow}"/>')
    doc.add(f'<ellipse cx="960" cy="620" rx="230" ry="34" fill="{INK}" opacity="0.35"/>')
    doc.add(f'<path d="{rounded_rect_d(150, 700, 1620, 200, 40)}" fill="{INK}" opacity="0.3"/>')
    doc.shaded(rounded_rect_d(140, 690, 1620, 200, 40), mix(PANEL_BORDER, INK, 0.15),
               mix(PANEL_BORDER, INK, 0.4), INK, 4, (0, 10))
    # The name and price plate on the left.
    doc.add(f'<path d="{rounded_rect_d(220, 300, 520, 210, 30)}" fill="{INK}" opacity="0.3"/>')
    return doc


def tab_strip(active: int) -> Svg:
    doc = Svg(1300, 160)
    for k, text in enumerate(("Skins", "Coffres")):
        pill(doc, 700 + 290 * k, 40, 260, 84, text, PLAYER[1] if k == 0 else PLAYER[3], 46,
             lit=k == active)
    return doc


def head(skin: int) -> Svg:
    return head_card(HEAD, HEAD, skin, 8, 26, 112, 3.5, 10)


def locked_head() -> Svg:
    doc = Svg(HEAD, HEAD)
    doc.add(f'<path d="{rounded_rect_d(10, 10, HEAD - 20, HEAD - 20, 24)}" fill="{INK}" '
            f'opacity="0.55"/>')
    return doc


def padlock_picture(size: int) -> Svg:
    doc = Svg(size, int(size * 1.2))
    padlock(doc, size / 2, size * 0.7, size * 0.72, lw=max(2.5, size / 30))
    return doc


def buy_frame() -> Svg:
    w, h = 228, 424
    doc = Svg(w, h)
    soft = doc.blur(6)
    doc.add(f'<path d="{rounded_rect_d(8, 8, w - 16, h - 16, 30)}" fill="none" '
            f'stroke="{GOLD_LIGHT}" stroke-width="14" opacity="0.8" filter="{soft}"/>')
    doc.add(f'<path d="{rounded_rect_d(10, 10, w - 20, h - 20, 28)}" fill="none" '
            f'stroke="{INK}" stroke-width="12"/>')
    doc.add(f'<path d="{rounded_rect_d(10, 10, w - 20, h - 20, 28)}" fill="none" '
            f'stroke="{GOLD}" stroke-width="6"/>')
    pad_button(doc, w / 2, h - 36, 24, "A", line_w=3)
    return doc


def confirm() -> Svg:
    w, h = 480, 210
    doc = Svg(w, h)
    doc.panel(8, 8, w - 24, h - 28, r=26)
    doc.label(w / 2 - 8, 70, f"Confirmer l{AP}achat{NB}?", 40, fill=WHITE, outline_w=6)
    hint(doc, 40, 150, ["A", " : acheter"], size=30, colour=TEXT)
    hint(doc, 250, 150, ["B", " : annuler"], size=30, colour=TEXT)
    return doc


def bumper(text: str, caption: str) -> Svg:
    # Short: centred at y 540, its top must stay clear of the price line above.
    doc = Svg(180, 90)
    doc.shaded(rounded_rect_d(24, 2, 132, 44, 22), mix(INK, WHITE, 0.4), mix(INK, WHITE, 0.22),
               INK, 4, (0, 5))
    doc.label(90, 36, text, 30, outline_w=5)
    doc.label(90, 84, caption, 26, fill=WHITE, outline_w=5)
    return doc


def shop_arrow() -> Svg:
    return selection_screen.arrow(False)


def chest_picture(count: int) -> Svg:
    doc = Svg(240, 170)
    widths = {1: [130], 2: [110, 110], 3: [84, 84, 84]}[count]
    xs = {1: [120], 2: [70, 170], 3: [44, 120, 196]}[count]
    for k, (x, w) in enumerate(zip(xs, widths)):
        chest(doc, x, 150 - (12 if count == 3 and k == 1 else 0), w, 0.0, lw=3)
    return doc


def chest_frame(k: int) -> Svg:
    """Frame k (0..9) of the opening, drawn at twice its size."""
    doc = Svg(600, 600)
    t = k / 9
    rng = random.Random(k)
    chest(doc, 300, 520, 360, open_t=t, lw=6)
    if t > 0.5:
        for _ in range(int(12 * t)):
            x, y = rng.uniform(80, 520), rng.uniform(60, 300)
            doc.facet_star(x, y, rng.uniform(8, 18), count=4, line=None,
                           colours=[WHITE, GOLD_LIGHT, WHITE, GOLD_LIGHT])
    return doc


def outputs():
    out = [
        background().output(f"{S}/background.jpg"),
        tab_strip(0).output(f"{S}/cadre1.png"),
        tab_strip(1).output(f"{S}/cadre2.png"),
        shop_arrow().output(f"{S}/curseur.png"),
        select_ring(160).output(f"{S}/select.png"),
        select_ring(190, r_frac=0.42).output(f"{S}/selectHead.png"),
        buy_frame().output(f"{S}/buySkin.png"),
        confirm().output(f"{S}/Confirmer.png"),
        padlock_picture(60).output(f"{S}/Cadenas1.png"),
        padlock_picture(120).output(f"{S}/Cadenas2.png"),
        locked_head().output(f"{S}/cadre_skin_locked.png"),
        bumper("LB", "Skins").output(f"{S}/XboxOne_LB.png"),
        bumper("RB", "Coffres").output(f"{S}/XboxOne_RB.png"),
        coins.spin_frame(0).output(f"{S}/Piece.png"),
        chest_picture(1).output(f"{S}/Coffre_expo1.png"),
        chest_picture(2).output(f"{S}/Double_coffre.png"),
        chest_picture(3).output(f"{S}/Triple_coffre.png"),
    ]
    for skin, name in enumerate(HEADS):
        out.append(head(skin).output(f"{S}/cadre_skin_{name}.png"))
    for k in range(10):
        out.append(chest_frame(k).output(f"{S}/chest/{k + 1}.png"))
    # The skin bank's small pictures (read at start-up, shown by no screen).
    for skin in range(13):
        doc = Svg(64, 64)
        draw_head(doc, skin, 32, 34, 56, lw=2)
        out.append(doc.output(f"skinBank/skin{skin}.png"))
    return out
