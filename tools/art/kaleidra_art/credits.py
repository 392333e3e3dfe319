"""The credits page (full screen, opaque, saved as JPEG)."""

import math
import random

from xml.sax.saxutils import escape

from .common import (ACCENT, ACCENT_SHADE, COMIC, FACETS, GOLD, INK, PLAIN, PLAYER, SKY_BOTTOM,
                     SKY_TOP, TEXT, TEXT_SOFT, WHITE, Svg, darker, lighter, mix, n, pts,
                     rounded_rect_d)

W, H = 1920, 1080
NB = "\u00a0"                # French puts a non-breaking space before : and !
AP = "\u2019"                # and a curly apostrophe

GAME = [
    "Moteur de jeu et physique",
    "Écran de sélection et monde central",
    "Tournoi et mini-jeux",
    "Mode histoire en trois actes",
    "Boutique, galerie et succès",
]
MAKING = [
    ("Graphismes", f"dessinés par le générateur d{AP}images de Kaleidra"),
    ("Musiques et bruitages", "synthétisés avec SoX"),
    ("Polices", "Comic Neue et DejaVu"),
    ("Bibliothèque multimédia", "SFML (CSFML)"),
]
TEAM = f"L{AP}équipe Kaleidra"


def _background(doc: Svg) -> None:
    sky = doc.linear_gradient([(0, SKY_TOP), (1, SKY_BOTTOM)])
    doc.add(f'<rect width="{W}" height="{H}" fill="{sky}"/>')
    # Kaleidoscope rays from behind the title.
    cx, cy, r = W / 2, 150, 2400
    rays = []
    count = 28
    for i in range(0, count, 2):
        a0 = 2 * math.pi * i / count
        a1 = 2 * math.pi * (i + 1) / count
        rays.append(pts([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                         (cx + r * math.cos(a1), cy + r * math.sin(a1))]))
    doc.add('<g fill="#FFFFFF" opacity="0.06">' +
            "".join(f'<polygon points="{p}"/>' for p in rays) + "</g>")
    # Scattered facet stars, kept clear of the panels by placing them in the margins.
    rng = random.Random(7)
    spots = [(40, 60), (300, 130), (1620, 120), (1870, 60), (140, 300), (1800, 300),
             (40, 560), (1880, 600), (220, 40), (1700, 30), (50, 850), (1880, 860)]
    for x, y in spots:
        r0 = rng.uniform(14, 26)
        doc.facet_star(x, y, r0, count=rng.choice((4, 5, 6)), colours=FACETS[rng.randrange(6):],
                       line=None, turn=rng.uniform(0, 90), extra=' opacity="0.55"')
    # Layered hills along the bottom.
    hills = [
        (mix(SKY_BOTTOM, FACETS[5], 0.35), 900, [(0, 0), (380, -70), (820, 10), (1300, -60),
                                                 (1920, 10)]),
        (darker(SKY_BOTTOM, 0.22), 960, [(0, -20), (520, 40), (980, -40), (1500, 30),
                                         (1920, -30)]),
    ]
    for colour, base, wave in hills:
        d = f"M0,{H} L0,{base + wave[0][1]} "
        for (x0, y0), (x1, y1) in zip(wave, wave[1:]):
            mx = (x0 + x1) / 2
            d += f"C{n(mx)},{base + y0} {n(mx)},{base + y1} {x1},{base + y1} "
        d += f"L{W},{H} Z"
        doc.add(f'<path d="{d}" fill="{colour}"/>')


def game_name(doc: Svg, x: float, y: float, size: float) -> None:
    """"Kaleidra" in the facet colours, letter by letter, on a thick outline."""
    doc.add(f'<text x="{x}" y="{y}" font-family="{COMIC}" font-size="{size}" '
            f'font-weight="bold" text-anchor="middle" fill="{INK}" stroke="{INK}" '
            f'stroke-width="22" stroke-linejoin="round">Kaleidra</text>')
    letters = "".join(f'<tspan fill="{lighter(FACETS[i % 6], 0.1)}">{c}</tspan>'
                      for i, c in enumerate("Kaleidra"))
    doc.add(f'<text x="{x}" y="{y}" font-family="{COMIC}" font-size="{size}" '
            f'font-weight="bold" text-anchor="middle" stroke="{WHITE}" stroke-width="3" '
            f'paint-order="stroke">{letters}</text>')


def _title(doc: Svg) -> None:
    x, y, size = W / 2, 192, 150
    # The outline goes under the letters, one text so both line up exactly.
    doc.add(f'<text x="{x}" y="{y + 8}" font-family="{COMIC}" font-size="{size}" '
            f'font-weight="bold" text-anchor="middle" fill="{INK}" stroke="{INK}" '
            f'stroke-width="26" stroke-linejoin="round" opacity="0.45">Kaleidra</text>')
    game_name(doc, x, y, size)
    doc.facet_star(W / 2 - 420, 140, 62, count=6, line_w=5, turn=-75)
    doc.facet_star(W / 2 + 420, 140, 62, count=6, colours=FACETS[3:] + FACETS[:3], line_w=5,
                   turn=-105)
    doc.facet_star(W / 2 - 340, 60, 24, count=4, line_w=3, colours=FACETS[2:])
    doc.facet_star(W / 2 + 345, 215, 22, count=4, line_w=3, colours=FACETS[4:])


def _ribbon(doc: Svg, cx: float, cy: float, text: str) -> None:
    w, h = 360, 70
    x0, x1 = cx - w / 2, cx + w / 2
    for sgn, x in ((-1, x0), (1, x1)):
        tail = [(x - sgn * 20, cy - h / 2 + 18), (x + sgn * 60, cy - h / 2 + 18),
                (x + sgn * 40, cy + 8 + 10), (x + sgn * 60, cy + h / 2 + 18),
                (x - sgn * 20, cy + h / 2 + 18)]
        doc.shaded("M" + " L".join(f"{n(a)},{n(b)}" for a, b in tail) + " Z", ACCENT_SHADE,
                   darker(ACCENT_SHADE, 0.2), INK, 4, (0, 0))
    doc.shaded(rounded_rect_d(x0, cy - h / 2, w, h, 14), ACCENT, ACCENT_SHADE, INK, 4, (0, 8))
    doc.label(cx, cy + 19, text, 54, outline_w=5)


def _entry(doc: Svg, x: float, y: float, head: str, body: str, star: int) -> None:
    doc.facet_star(x + 20, y - 13, 17, count=4, colours=FACETS[star:] + FACETS[:star], line_w=3)
    doc.add(f'<text x="{x + 54}" y="{y}" font-family="{COMIC}" font-size="38" '
            f'font-weight="bold" fill="{TEXT}">{escape(head)}</text>')
    doc.add(f'<text x="{x + 56}" y="{y + 40}" font-family="{PLAIN}" font-size="27" '
            f'fill="{TEXT_SOFT}">{escape(body)}</text>')


def _section(doc: Svg, x: float, y: float, w: float, h: float, title: str, colour) -> None:
    doc.panel(x, y, w, h, r=34)
    tw = 40 + 24 * len(title)
    doc.shaded(rounded_rect_d(x + 40, y - 30, tw, 58, 29), colour[0], colour[1], INK, 4, (0, 6))
    doc.label(x + 40 + tw / 2, y + 12, title, 40, outline_w=4.5)


def credits_page() -> Svg:
    doc = Svg(W, H)
    _background(doc)
    _title(doc)
    _ribbon(doc, W / 2, 282, "Crédits")

    lx, ly, lw, lh = 80, 372, 790, 540
    _section(doc, lx, ly, lw, lh, "Le jeu", PLAYER[1])
    for i, head in enumerate(GAME):
        _entry(doc, lx + 40, ly + 84 + i * 96, head, TEAM, i)

    rx, ry, rw, rh = 920, 372, 920, 540
    _section(doc, rx, ry, rw, rh, "Fabrication", PLAYER[3])
    for i, (head, body) in enumerate(MAKING):
        _entry(doc, rx + 40, ry + 100 + i * 120, head, body, i + 2)

    doc.label(W / 2, 1000, f"Merci d{AP}avoir joué{NB}!", 76, fill=GOLD, outline_w=7)
    # The way back, with the controller's B drawn as its button.
    bx, by = 1560, 1042
    doc.add(f'<path d="{rounded_rect_d(bx - 36, by - 30, 330, 56, 28)}" fill="{INK}" '
            f'opacity="0.7"/>')
    doc.shaded(f"M{bx - 20},{by - 2} a20,20 0 1 1 40,0 a20,20 0 1 1 -40,0 Z", PLAYER[2][0],
               PLAYER[2][1], WHITE, 2, (0, 3))
    doc.add(f'<text x="{bx}" y="{by + 8}" font-family="{PLAIN}" font-size="24" '
            f'font-weight="bold" fill="{WHITE}" text-anchor="middle">B</text>')
    doc.add(f'<text x="{bx + 30}" y="{by + 8}" font-family="{PLAIN}" font-size="26" '
            f'fill="{WHITE}">{NB}: retour au monde</text>')
    return doc


def outputs():
    return [credits_page().output("Images/Menu/Background/credits.jpg")]
