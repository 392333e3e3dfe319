"""The start-up intro: the Vexo school's logo, then the game's logo in its
two colourings (the blue one flickers in over the first, like a glitch).

All three are drawn centred at (960, 540) over a black curtain, the school's
logo fading in and out first, then logo.png fading in, flickering to
logo_bleu.png and fading out. The two game logos share one layout, so the
flicker changes only the colours.
"""

from __future__ import annotations

import math

from .common import (COMIC, DEEP, FACETS, GLOW, GLOW_DEEP, GOLD_LIGHT, INK, PLAIN, PLAYER,
                     WHITE, Svg, darker, lighter, mix, n, pts, star_points)

INTRO = "Images/Intro"

# ---------------------------------------------------------------- the school

SCHOOL_W, SCHOOL_H = 900, 720
# The school's own colours: the cool half of the palette.
V_LEFT = (lighter(GLOW_DEEP, 0.25), FACETS[4], darker(FACETS[4], 0.2))
V_RIGHT = (lighter(FACETS[5], 0.25), FACETS[5], darker(FACETS[5], 0.25))


def school_logo() -> Svg:
    doc = Svg(SCHOOL_W, SCHOOL_H)
    cx, cy = SCHOOL_W / 2, 250
    # A faint halo so the emblem does not sit flat on the black.
    halo = doc.radial_gradient([(0, DEEP[1], 0.9), (0.6, DEEP[1], 0.35), (1, DEEP[1], 0)])
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="245" fill="{halo}"/>')
    # The hexagon the V sits in: a thin double rim.
    hexagon = [(cx + 216 * math.cos(math.radians(60 * i - 90)),
                cy + 216 * math.sin(math.radians(60 * i - 90))) for i in range(6)]
    doc.add(f'<polygon points="{pts(hexagon)}" fill="{mix(DEEP[1], INK, 0.3)}" '
            f'stroke="{INK}" stroke-width="20" stroke-linejoin="round"/>')
    doc.add(f'<polygon points="{pts(hexagon)}" fill="none" stroke="{GLOW_DEEP}" '
            f'stroke-width="7" stroke-linejoin="round"/>')
    inner = [(cx + 190 * math.cos(math.radians(60 * i - 90)),
              cy + 190 * math.sin(math.radians(60 * i - 90))) for i in range(6)]
    doc.add(f'<polygon points="{pts(inner)}" fill="none" stroke="{WHITE}" stroke-width="2.5" '
            f'stroke-linejoin="round" opacity="0.35"/>')
    # Rays of facets behind the V, tone on tone.
    for i in range(6):
        a, b = hexagon[i], hexagon[(i + 1) % 6]
        doc.add(f'<polygon points="{pts([(cx, cy), a, b])}" '
                f'fill="{WHITE}" opacity="{n(0.03 + 0.03 * (i % 2))}"/>')

    # The V: two arms, each split lengthwise into a light and a dark facet,
    # and a small keystone facet where they meet.
    top, bottom, arm = cy - 118, cy + 140, 86
    lx0, lx1 = cx - 158, cx - 158 + arm
    rx0, rx1 = cx + 158 - arm, cx + 158
    tip = (cx, bottom)
    notch = (cx, cy + 30)
    left_mid = ((lx0 + lx1) / 2, top)
    right_mid = ((rx0 + rx1) / 2, top)
    shapes = [
        ([(lx0, top), left_mid, tip], V_LEFT[0]),
        ([left_mid, (lx1, top), notch, tip], V_LEFT[1]),
        ([(rx0, top), right_mid, tip, notch], V_RIGHT[1]),
        ([right_mid, (rx1, top), tip], V_RIGHT[2]),
    ]
    outline = [(lx0, top), (lx1, top), notch, (rx0, top), (rx1, top), tip]
    doc.add(f'<polygon points="{pts(outline)}" fill="{INK}" stroke="{INK}" stroke-width="22" '
            f'stroke-linejoin="round"/>')
    for p, c in shapes:
        doc.add(f'<polygon points="{pts(p)}" fill="{c}"/>')
    # A bevel of light along the top edges.
    for x0, x1 in ((lx0, lx1), (rx0, rx1)):
        doc.add(f'<path d="M{n(x0 + 8)},{n(top + 8)} H{n(x1 - 8)}" stroke="{WHITE}" '
                f'stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    doc.add(f'<polygon points="{pts([notch, (cx - 26, cy + 86), tip, (cx + 26, cy + 86)])}" '
            f'fill="{WHITE}" opacity="0.35"/>')
    # A spark on the right arm's tip.
    sx, sy = rx1 - 4, top - 6
    doc.add(f'<polygon points="{pts(star_points(sx, sy, 34, 8, 4))}" fill="{WHITE}"/>')
    doc.add(f'<polygon points="{pts(star_points(sx, sy, 18, 6, 4, turn=-45))}" '
            f'fill="{GLOW}" opacity="0.8"/>')

    # The name, spaced capitals in a plain heavy face.
    ty = 630
    common = (f'x="{cx}" y="{ty}" font-family="{PLAIN}" font-size="150" font-weight="bold" '
              f'text-anchor="middle" letter-spacing="34"')
    doc.add(f'<text {common} fill="{INK}" stroke="{INK}" stroke-width="20" '
            f'stroke-linejoin="round">VEXO</text>')
    grad = doc.linear_gradient([(0, WHITE), (0.55, WHITE), (1, lighter(GLOW_DEEP, 0.3))])
    doc.add(f'<text {common} fill="{grad}">VEXO</text>')
    doc.add(f'<text x="{cx}" y="{ty + 62}" font-family="{PLAIN}" font-size="38" '
            f'text-anchor="middle" letter-spacing="10" fill="{GLOW}">présente</text>')
    return doc


# ------------------------------------------------------------------ the game

LOGO_W, LOGO_H = 1560, 720
LOGO_DY = 40                  # room above and below for the glow
WORD = "Kaleidra"


def _palette(blue: bool):
    if blue:
        letters = [PLAYER[1][0], GLOW_DEEP, FACETS[5], FACETS[4], lighter(PLAYER[1][0], 0.3),
                   mix(FACETS[5], GLOW_DEEP, 0.5)]
        facets = [PLAYER[1][0], GLOW_DEEP, FACETS[5], FACETS[4], DEEP[2], mix(FACETS[5], GLOW, 0.3)]
        return letters, facets, GLOW_DEEP, GLOW
    return [lighter(c, 0.1) for c in FACETS], FACETS, FACETS[0], GOLD_LIGHT


def game_logo(blue: bool) -> Svg:
    doc = Svg(LOGO_W, LOGO_H)
    letters, facets, halo, spark = _palette(blue)
    cx, cy = LOGO_W / 2, 300
    doc.add(f'<g transform="translate(0,{LOGO_DY})">')

    # The kaleidoscope lens behind the word: a disc of mirrored facet pairs.
    glow = doc.blur(26)
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="290" fill="{halo}" opacity="0.35" filter="{glow}"/>')
    R, count = 262, 12
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{R + 10}" fill="{INK}"/>')
    for i in range(count):
        a0 = math.radians(360 * i / count - 90)
        a1 = math.radians(360 * (i + 1) / count - 90)
        am = (a0 + a1) / 2
        base = facets[i % 6]
        edge0 = (cx + R * math.cos(a0), cy + R * math.sin(a0))
        edge1 = (cx + R * math.cos(a1), cy + R * math.sin(a1))
        mid = (cx + R * math.cos(am), cy + R * math.sin(am))
        doc.add(f'<polygon points="{pts([(cx, cy), edge0, mid])}" fill="{lighter(base, 0.18)}"/>')
        doc.add(f'<polygon points="{pts([(cx, cy), mid, edge1])}" fill="{darker(base, 0.12)}"/>')
        doc.add(f'<path d="M{n(cx)},{n(cy)} L{n(edge0[0])},{n(edge0[1])}" stroke="{INK}" '
                f'stroke-width="6"/>')
    # Rings of the lens: an inner mirror ring and the rim.
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{R * 0.62}" fill="none" stroke="{INK}" '
            f'stroke-width="6"/>')
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{R * 0.62 - 8}" fill="none" stroke="{WHITE}" '
            f'stroke-width="3" opacity="0.45"/>')
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{R - 10}" fill="none" stroke="{WHITE}" '
            f'stroke-width="4" opacity="0.4"/>')
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="60" fill="{INK}"/>')
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="48" fill="{mix(INK, halo, 0.3)}"/>')
    doc.gloss(cx - 120, cy - 170, 70, 24, angle=-30, opacity=0.35)

    # The word: ink under everything, coloured letters with a white rim.
    x, y, size = cx, cy + 84, 250
    common = (f'x="{x}" y="{y}" font-family="{COMIC}" font-size="{size}" font-weight="bold" '
              f'text-anchor="middle"')
    doc.add(f'<text {common} fill="{halo}" stroke="{halo}" stroke-width="44" '
            f'stroke-linejoin="round" opacity="0.45" filter="{doc.blur(14)}">{WORD}</text>')
    doc.add(f'<text x="{x}" y="{y + 12}" font-family="{COMIC}" font-size="{size}" '
            f'font-weight="bold" text-anchor="middle" fill="{INK}" stroke="{INK}" '
            f'stroke-width="40" stroke-linejoin="round">{WORD}</text>')
    doc.add(f'<text {common} fill="{INK}" stroke="{INK}" stroke-width="34" '
            f'stroke-linejoin="round">{WORD}</text>')
    spans = "".join(f'<tspan fill="{letters[i % len(letters)]}">{c}</tspan>'
                    for i, c in enumerate(WORD))
    doc.add(f'<text {common} stroke="{WHITE}" stroke-width="5" paint-order="stroke">{spans}</text>')
    # A shine across the top of the letters.
    clip = doc.uid("tc")
    doc.define(f'<clipPath id="{clip}"><text {common}>{WORD}</text></clipPath>')
    doc.add(f'<rect x="0" y="{y - 175}" width="{LOGO_W}" height="52" fill="{WHITE}" '
            f'opacity="0.28" clip-path="url(#{clip})"/>')

    # Facet stars on either side and a few sparks.
    doc.facet_star(150, 230, 92, count=6, colours=facets, line_w=8, turn=-75)
    doc.facet_star(LOGO_W - 150, 230, 92, count=6, colours=facets[3:] + facets[:3], line_w=8,
                   turn=-105)
    doc.facet_star(300, 84, 36, count=4, colours=facets[2:] + facets[:2], line_w=5)
    doc.facet_star(LOGO_W - 290, 470, 34, count=4, colours=facets[4:] + facets[:4], line_w=5)
    for sx, sy, r in ((cx - 560, 470, 20), (cx + 430, 60, 24), (cx - 150, 40, 16),
                      (cx + 620, 380, 14)):
        doc.add(f'<polygon points="{pts(star_points(sx, sy, r, r * 0.28, 4))}" fill="{spark}"/>')

    # A ribbon under the word.
    rw, rh, ry = 560, 74, 530
    d = (f"M{n(cx - rw / 2)},{ry} H{n(cx + rw / 2)} L{n(cx + rw / 2 - 24)},{ry + rh / 2} "
         f"L{n(cx + rw / 2)},{ry + rh} H{n(cx - rw / 2)} L{n(cx - rw / 2 + 24)},{ry + rh / 2} Z")
    ribbon = (PLAYER[1][1] if blue else FACETS[0])
    doc.shaded(d, ribbon, darker(ribbon, 0.2), INK, 6, (0, 8), extra=' stroke-linejoin="round"')
    doc.label(cx, ry + rh / 2 + 44 * 0.35, "la fête des reflets", 44, outline_w=6)
    doc.add("</g>")
    return doc


def outputs():
    return [
        school_logo().output(f"{INTRO}/LogoVexo.png"),
        game_logo(False).output(f"{INTRO}/logo.png"),
        game_logo(True).output(f"{INTRO}/logo_bleu.png"),
    ]
