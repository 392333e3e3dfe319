"""The HUD of rounds and levels: the player slots along the bottom and the timer
panel at the top.

Every slot picture is drawn centred on the slot centre (x 360/760/1160/1560,
y 980), one over the other in this order: the score tab (scoring modes only),
the card, the power timer ring, the character's head, the colour frame, the
K.O. mark, the power frame and the power icon; the score is written last,
top-left at (x + 50, y - 80), 40 px white.

In slot coordinates (origin at the slot centre):
- the head window is a disc of radius HEAD_R round HEAD = (-70, 0): the head
  pictures put the face there;
- the power medallion is round POWER = (100, 35): the game draws the timer
  ring there, radius 38 to 50, one rotated copy of powerTimerSprite per
  degree; the frames leave that groove clear so the ring shows;
- the score tab stands above the card's right half.

The timer panel hangs from the top of the screen, centred on (960, 0): only
its lower half shows, and the time is written top-left at (910, 0), 50 px.
"""

import math

from .common import (ACCENT, ACCENT_SHADE, FACETS, GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE,
                     INK, PANEL_BORDER, PLAYER, SKY_BOTTOM, SKY_TOP, WHITE, Svg, circle_d,
                     darker, lighter, mix, n, pts, rounded_rect_d, star_points)

HUD = "Images/HUD"

# All slot layers share one canvas, centred on the slot centre.
W, H = 336, 208
CX, CY = W / 2, H / 2

HEAD = (-70.0, 0.0)
HEAD_R = 50.0            # the window the head shows through
HEAD_RIM = 60.0          # its coloured ring
POWER = (100.0, 35.0)
RING_IN, RING_OUT = 38.0, 50.0        # where the game draws the timer ring
DISC_R = 36.0            # the icon's disc, inside the ring
RIM_R = 57.0             # the medallion's outer rim
CARD = (-150.0, -30.0, 300.0, 108.0, 26.0)   # x, y, w, h, corner radius
BAND = 7.0               # the colour frame's width
LW = 3.0                 # outlines: 3 px on screen

# The slot colours, in slot order: blue, yellow, red, green.
SLOTS = [("bleu", PLAYER[1]), ("jaune", PLAYER[4]), ("rouge", PLAYER[2]), ("vert", PLAYER[3])]
GREY = (mix(INK, WHITE, 0.62), mix(INK, WHITE, 0.45))

# Score tab: the text's top-left corner and its glyph box (DejaVu Sans Bold,
# 40 px: digits stand 29 px above a baseline 40 px below the text position).
SCORE_AT = (50.0, -80.0)

# Timer panel.
PANEL_W, PANEL_H = 360, 200


def _at(x: float, y: float) -> tuple[float, float]:
    """Slot coordinates to picture coordinates."""
    return CX + x, CY + y


# ----------------------------------------------------------- colours


def _lum(c: str) -> float:
    c = c.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return 0.3 * r + 0.59 * g + 0.11 * b


def ready_tone(c: str) -> str:
    return c


def cooldown_tone(c: str) -> str:
    """A greyed colour for what is not available yet: a dim, flat ink-grey."""
    return mix(INK, WHITE, 0.42 + 0.5 * _lum(c))


# ------------------------------------------------------------ shapes


def _card_shapes(grow: float) -> str:
    """The card outline (card, head bulge, power bulge) grown by `grow` px."""
    x, y, w, h, r = CARD
    hx, hy = _at(*HEAD)
    px, py = _at(*POWER)
    cx, cy = _at(x, y)
    return " ".join([
        rounded_rect_d(cx - grow, cy - grow, w + 2 * grow, h + 2 * grow, max(0.0, r + grow)),
        circle_d(hx, hy, HEAD_RIM + grow),
        circle_d(px, py, RIM_R + grow),
    ])


def _mask(doc: Svg, white: str, black: str = "", shift=(0.0, 0.0)) -> str:
    """A mask showing `white` (moved by `shift`) less `black`."""
    mid = doc.uid("mk")
    move = f' transform="translate({n(shift[0])},{n(shift[1])})"' if shift != (0.0, 0.0) else ""
    doc.define(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="{doc.width}" '
               f'height="{doc.height}"><path d="{white}" fill="#FFFFFF"{move}/>'
               + (f'<path d="{black}" fill="#000000"/>' if black else "") + "</mask>")
    return f"url(#{mid})"


def _band(doc: Svg, outer: str, inner: str, colour: str, opacity: float = 1.0) -> None:
    """Paints what lies inside `outer` and outside `inner`."""
    m = _mask(doc, outer, inner)
    doc.add(f'<rect width="{doc.width}" height="{doc.height}" fill="{colour}" '
            f'opacity="{n(opacity)}" mask="{m}"/>')


def _shaded_band(doc: Svg, outer: str, inner: str, fill: str, shade: str,
                 off=(3.0, 4.0)) -> None:
    """A band in `fill` with its shade along the lower right of its outer edge,
    as the cartoon shapes have (light from the upper left)."""
    _band(doc, outer, inner, shade)
    clip = doc.clip(outer)
    m = _mask(doc, outer, inner, (-off[0], -off[1]))
    doc.add(f'<rect width="{doc.width}" height="{doc.height}" fill="{fill}" mask="{m}" '
            f'clip-path="{clip}"/>')


def _ring_d(cx: float, cy: float, r_out: float, r_in: float) -> str:
    """An annulus as one path (the inner circle wound the other way)."""
    return (circle_d(cx, cy, r_out) +
            f" M{n(cx - r_in)},{n(cy)} A{n(r_in)},{n(r_in)} 0 1 0 {n(cx + r_in)},{n(cy)} "
            f"A{n(r_in)},{n(r_in)} 0 1 0 {n(cx - r_in)},{n(cy)} Z")


# ------------------------------------------------------- the slot card


def background() -> Svg:
    doc = Svg(W, H)
    # A soft shadow, then the dark translucent card.
    doc.add(f'<path d="{_card_shapes(0)}" fill="{INK}" opacity="0.3" '
            f'transform="translate(3,5)"/>')
    doc.add(f'<path d="{_card_shapes(0)}" fill="{INK}" opacity="0.74"/>')
    # Faint kaleidoscope rays across the card, tone on tone.
    clip = doc.clip(_card_shapes(-BAND))
    ox, oy = _at(-10, 90)
    rays = []
    for k in range(0, 18, 2):
        a0, a1 = math.pi * (1 + k / 18), math.pi * (1 + (k + 1) / 18)
        rays.append(pts([(ox, oy), (ox + 400 * math.cos(a0), oy + 400 * math.sin(a0)),
                         (ox + 400 * math.cos(a1), oy + 400 * math.sin(a1))]))
    doc.add(f'<g clip-path="{clip}" fill="{SKY_BOTTOM}" opacity="0.28">' +
            "".join(f'<polygon points="{p}"/>' for p in rays) + "</g>")
    # The head's well: a lighter disc the face stands out on.
    hx, hy = _at(*HEAD)
    well = doc.radial_gradient([(0, lighter(SKY_BOTTOM, 0.25)), (1, SKY_TOP)], fx=0.4, fy=0.35)
    doc.add(f'<circle cx="{n(hx)}" cy="{n(hy)}" r="{n(HEAD_R + 2)}" fill="{well}"/>')
    doc.facet_star(hx, hy, HEAD_R - 4, count=8, inner=0.55, line=None,
                   colours=[lighter(SKY_BOTTOM, 0.1), SKY_TOP], extra=' opacity="0.35"')
    # The power medallion's groove, where the timer ring runs.
    px, py = _at(*POWER)
    doc.add(f'<path d="{_ring_d(px, py, RING_OUT + 1, RING_IN - 1)}" fill="{INK}" '
            f'opacity="0.75"/>')
    doc.add(f'<circle cx="{n(px)}" cy="{n(py)}" r="{n((RING_IN + RING_OUT) / 2)}" fill="none" '
            f'stroke="{WHITE}" stroke-width="1.5" stroke-dasharray="2 5" opacity="0.25"/>')
    # A small facet star in the gap between the head and the medallion.
    sx, sy = _at(15, 52)
    doc.facet_star(sx, sy, 11, count=4, line=None, extra=' opacity="0.55"')
    return doc


def colour_frame(slot: int, colour) -> Svg:
    """Slot `slot`'s colour (1 to 4): its frame, the ring round the head, the J badge."""
    fill, shade = colour
    doc = Svg(W, H)
    # INK outline outside, the colour band, a thin INK line inside it.
    _band(doc, _card_shapes(LW), _card_shapes(0), INK)
    _shaded_band(doc, _card_shapes(0), _card_shapes(-BAND), fill, shade)
    _band(doc, _card_shapes(-BAND), _card_shapes(-BAND - 2), INK, 0.8)
    # The ring round the head window.
    hx, hy = _at(*HEAD)
    _shaded_band(doc, circle_d(hx, hy, HEAD_RIM), circle_d(hx, hy, HEAD_R), fill, shade)
    doc.add(f'<path d="{_ring_d(hx, hy, HEAD_R + 1, HEAD_R - 2)}" fill="{INK}"/>')
    doc.gloss(hx - 34, hy - 39, 9, 3.5, angle=-40, opacity=0.6)
    # The J badge on the bottom of the ring.
    bw, bh = 46, 28
    bx, by = hx - bw / 2, hy + HEAD_R + 2 - bh / 2
    doc.shaded(rounded_rect_d(bx, by, bw, bh, bh / 2), fill, shade, INK, LW, (0, 3))
    doc.label(hx, by + bh / 2 + 7, f"J{slot}", 20, outline_w=2.8)
    return doc


def score_tab() -> Svg:
    """The tab above the card's right half that holds the score."""
    doc = Svg(W, H)
    x0, x1 = _at(18, 0)[0], _at(150, 0)[0]
    y0, y1 = _at(0, -94)[1], _at(0, -22)[1]
    r = 18
    d = (f"M{n(x0)},{n(y1)} V{n(y0 + r)} A{r},{r} 0 0 1 {n(x0 + r)},{n(y0)} "
         f"H{n(x1 - r)} A{r},{r} 0 0 1 {n(x1)},{n(y0 + r)} V{n(y1)} Z")
    doc.add(f'<path d="{d}" fill="{INK}" opacity="0.3" transform="translate(3,4)"/>')
    doc.shaded(d, GOLD, GOLD_SHADE, INK, LW, (0, 0))
    inner = (f"M{n(x0 + 6)},{n(y1)} V{n(y0 + r)} A{r - 6},{r - 6} 0 0 1 {n(x0 + r)},{n(y0 + 6)} "
             f"H{n(x1 - r)} A{r - 6},{r - 6} 0 0 1 {n(x1 - 6)},{n(y0 + r)} V{n(y1)} Z")
    doc.add(f'<path d="{inner}" fill="{mix(PANEL_BORDER, INK, 0.35)}"/>')
    doc.add(f'<path d="{rounded_rect_d(x0 + 24, y0 + 9, x1 - x0 - 48, 4, 2)}" fill="{WHITE}" '
            f'opacity="0.18"/>')
    # A little star before the number (the score starts 50 px right of the centre).
    sx, sy = _at(33, -55)
    doc.facet_star(sx, sy, 10, count=5, inner=0.5, line_w=2,
                   colours=[GOLD, GOLD_LIGHT, FACETS[1], GOLD, GOLD_LIGHT])
    return doc


# ------------------------------------------------------ power medallion


def power_frame(colour, grey: bool = False) -> Svg:
    fill, shade = colour
    doc = Svg(W, H)
    px, py = _at(*POWER)
    # Outer rim, outside the timer ring; INK lines on both its sides.
    doc.add(f'<path d="{_ring_d(px, py, RIM_R + LW, RING_OUT - 2)}" fill="{INK}"/>')
    _shaded_band(doc, circle_d(px, py, RIM_R), circle_d(px, py, RING_OUT), fill, shade)
    # Four studs on the rim, like a dial.
    for k in range(4):
        a = math.radians(-45 + 90 * k)
        sx = px + (RING_OUT + RIM_R) / 2 * math.cos(a)
        sy = py + (RING_OUT + RIM_R) / 2 * math.sin(a)
        doc.add(f'<circle cx="{n(sx)}" cy="{n(sy)}" r="2.2" fill="{lighter(fill, 0.55)}"/>')
    # The icon's disc inside the ring.
    disc = lighter(fill, 0.55) if not grey else mix(INK, WHITE, 0.22)
    disc_shade = lighter(fill, 0.3) if not grey else mix(INK, WHITE, 0.14)
    doc.shaded(circle_d(px, py, DISC_R), disc, disc_shade, INK, LW, (3, 4))
    if not grey:
        doc.gloss(px - 15, py - 20, 8, 4, angle=-35, opacity=0.55)
    doc.gloss(px - 30, py - 38, 7, 3, angle=-45, opacity=0.45 if not grey else 0.25)
    return doc


# ---------------------------------------------------------- power icons
# Each draws round (0, 0) within a radius of about 34, with outlines `lw`
# wide, in colours passed through `tone` (ready or cooldown).


def icon_shield(doc: Svg, tone, lw: float) -> None:
    d = ("M0,-31 C10,-25 20,-24 28,-24 C29,-2 22,18 0,32 C-22,18 -29,-2 -28,-24 "
         "C-20,-24 -10,-25 0,-31 Z")
    doc.shaded(d, tone(GLOW_DEEP), tone(darker(GLOW_DEEP, 0.22)), INK, lw, (3, 4))
    inner = ("M0,-22 C7,-18 14,-17 20,-17 C20,0 15,12 0,23 C-15,12 -20,0 -20,-17 "
             "C-14,-17 -7,-18 0,-22 Z")
    doc.add(f'<path d="{inner}" fill="{tone(GLOW)}"/>')
    doc.add(f'<path d="M0,-22 C7,-18 14,-17 20,-17 C20,0 15,12 0,23 Z" '
            f'fill="{tone(lighter(GLOW_DEEP, 0.35))}"/>')
    doc.facet_star(0, -1, 12, count=4, inner=0.42, line_w=lw * 0.6,
                   colours=[tone(c) for c in (FACETS[4], FACETS[5], FACETS[3], FACETS[4])])
    doc.gloss(-14, -16, 5, 2.5, angle=-50, opacity=0.8)


def icon_sprint(doc: Svg, tone, lw: float) -> None:
    # Speed lines behind the shoe.
    for y, x0, x1 in ((-13, -33, -14), (-1, -35, -18), (11, -30, -16)):
        doc.add(f'<path d="M{x0},{y} H{x1}" stroke="{INK}" stroke-width="{n(5 + 2 * lw)}" '
                f'stroke-linecap="round"/>')
        doc.add(f'<path d="M{x0},{y} H{x1}" stroke="{tone(WHITE)}" stroke-width="5" '
                f'stroke-linecap="round"/>')
    # The shoe, toe to the right.
    upper = ("M-16,-18 C-12,-22 -4,-22 -2,-17 C2,-9 8,-6 18,-4 C28,-2 33,4 32,11 "
             "L-18,11 C-22,2 -20,-10 -16,-18 Z")
    doc.shaded(upper, tone(FACETS[0]), tone(darker(FACETS[0], 0.22)), INK, lw, (2, 3))
    sole = "M-20,10 L33,10 C34,16 30,20 24,20 L-16,20 C-21,20 -22,14 -20,10 Z"
    doc.shaded(sole, tone(WHITE), tone(mix(WHITE, GLOW_DEEP, 0.25)), INK, lw, (0, 2))
    # Laces and a stripe.
    for k in range(3):
        x = -4 + 6 * k
        doc.add(f'<path d="M{x},{-14 + 3 * k} l5,4" stroke="{tone(WHITE)}" stroke-width="2.6" '
                f'stroke-linecap="round"/>')
    doc.add(f'<path d="M-13,3 C-2,-1 10,0 22,4" stroke="{tone(GOLD)}" stroke-width="4" '
            f'fill="none" stroke-linecap="round"/>')
    doc.gloss(-12, -13, 4, 2, angle=-60, opacity=0.7)


def _wing_d(side: int) -> str:
    s = side
    return (f"M{4 * s},-2 C{10 * s},-16 {22 * s},-26 {33 * s},-26 "
            f"C{31 * s},-19 {30 * s},-15 {27 * s},-12 C{31 * s},-10 {31 * s},-5 {25 * s},-1 "
            f"C{28 * s},2 {27 * s},6 {20 * s},9 C{21 * s},13 {17 * s},16 {11 * s},15 "
            f"C{7 * s},14 {4 * s},8 {4 * s},-2 Z")


def icon_double_jump(doc: Svg, tone, lw: float) -> None:
    # Two wings low on the sides, and a double chevron going up between them.
    doc.add(f'<g transform="translate(0,8) scale(0.82)">')
    for side in (-1, 1):
        doc.shaded(_wing_d(side), tone(WHITE), tone(mix(WHITE, GLOW_DEEP, 0.3)), INK,
                   lw / 0.82, (0, 3))
        for k, (a, b) in enumerate(((27, -12), (25, -1))):
            doc.add(f'<path d="M{9 * side},{-4 + 6 * k} L{(a - 6) * side},{b + 1}" '
                    f'stroke="{tone(mix(WHITE, GLOW_DEEP, 0.45))}" stroke-width="2.4" '
                    f'stroke-linecap="round"/>')
    doc.add("</g>")
    # An arrow going up twice: the outlines first, so the strokes join cleanly.
    chevrons, stem = "M-11,0 L0,-12 L11,0 M-11,-14 L0,-26 L11,-14", "M0,24 V-8"
    for d, w in ((stem, 9), (chevrons, 7)):
        doc.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{n(w + 2 * lw)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    for d, w in ((stem, 9), (chevrons, 7)):
        doc.add(f'<path d="{d}" fill="none" stroke="{tone(GOLD)}" stroke-width="{w}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    doc.add(f'<path d="M-2,20 V-2" stroke="{tone(GOLD_LIGHT)}" stroke-width="3" '
            f'stroke-linecap="round"/>')


def icon_shockwave(doc: Svg, tone, lw: float) -> None:
    # A bright core and rings of energy spreading to both sides.
    for k, (rx, ry, w) in enumerate(((31, 22, 4), (22, 15, 5))):
        for side in (-1, 1):
            a = 0.95
            x0, y0 = side * rx * math.cos(a), -ry * math.sin(a)
            x1, y1 = x0, -y0
            sweep = 1 if side > 0 else 0
            arc = f"M{n(x0)},{n(y0)} A{rx},{ry} 0 0 {sweep} {n(x1)},{n(y1)}"
            doc.add(f'<path d="{arc}" fill="none" stroke="{INK}" '
                    f'stroke-width="{n(w + 2 * lw)}" stroke-linecap="round"/>')
            doc.add(f'<path d="{arc}" fill="none" stroke="{tone(GLOW if k else GLOW_DEEP)}" '
                    f'stroke-width="{w}" stroke-linecap="round"/>')
    doc.add(f'<ellipse cx="0" cy="20" rx="16" ry="4" fill="{tone(GLOW_DEEP)}" opacity="0.5"/>')
    doc.shaded(circle_d(0, 0, 10), tone(WHITE), tone(GLOW), INK, lw, (2, 2))
    doc.add(f'<polygon points="{pts(star_points(0, 0, 7, 2.2, 4))}" fill="{tone(GLOW_DEEP)}"/>')


def icon_surprise(doc: Svg, tone, lw: float) -> None:
    # The bow, then the box and its lid, the ribbon and a big "?".
    for side in (-1, 1):
        loop = (f"M0,-14 C{-4 * side},-26 {-18 * side},-30 {-18 * side},-21 "
                f"C{-18 * side},-15 {-8 * side},-14 0,-14 Z")
        doc.shaded(loop, tone(GOLD), tone(GOLD_SHADE), INK, lw, (0, 2))
    doc.shaded(rounded_rect_d(-22, -6, 44, 36, 5), tone(ACCENT), tone(ACCENT_SHADE), INK, lw,
               (3, 3))
    doc.shaded(rounded_rect_d(-26, -16, 52, 13, 4), tone(lighter(ACCENT, 0.15)),
               tone(ACCENT), INK, lw, (0, 2))
    doc.add(f'<rect x="-5" y="-16" width="10" height="46" fill="{tone(GOLD)}"/>')
    doc.add(f'<rect x="-5" y="-3" width="10" height="3" fill="{tone(GOLD_SHADE)}"/>')
    doc.label(-13, 25, "?", 26, fill=tone(WHITE), outline_w=3)
    doc.label(13.5, 25, "?", 26, fill=tone(WHITE), outline_w=3)
    doc.add(f'<circle cx="0" cy="-14" r="4.5" fill="{tone(GOLD_SHADE)}" stroke="{INK}" '
            f'stroke-width="2"/>')


POWERS = [("bouclier", icon_shield), ("sprint", icon_sprint),
          ("double_saut", icon_double_jump), ("onde", icon_shockwave),
          ("surprise", icon_surprise)]


def power_icon(draw, grey: bool) -> Svg:
    doc = Svg(W, H)
    px, py = _at(*POWER)
    tone = cooldown_tone if grey else ready_tone
    doc.add(f'<g transform="translate({n(px)},{n(py)})"'
            + (' opacity="0.85"' if grey else "") + ">")
    draw(doc, tone, LW)
    doc.add("</g>")
    return doc


# --------------------------------------------------------------- K.O.


KO_W, KO_H = 280, 150


def ko_mark() -> Svg:
    doc = Svg(KO_W, KO_H)
    cx, cy = KO_W / 2 + HEAD[0], KO_H / 2 + HEAD[1]
    # The head dims behind a big red cross.
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(HEAD_R)}" fill="{INK}" opacity="0.6"/>')
    arm = 31
    cross = (f"M{n(cx - arm)},{n(cy - arm)} L{n(cx + arm)},{n(cy + arm)} "
             f"M{n(cx + arm)},{n(cy - arm)} L{n(cx - arm)},{n(cy + arm)}")
    doc.add(f'<path d="{cross}" stroke="{INK}" stroke-width="{n(18 + 2 * LW)}" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="{cross}" stroke="{PLAYER[2][1]}" stroke-width="18" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="{cross}" stroke="{PLAYER[2][0]}" stroke-width="18" '
            f'stroke-linecap="round" transform="translate(-1.5,-2)"/>')
    # Dizzy stars above.
    for k, (dx, dy, r) in enumerate(((-36, -40, 10), (0, -50, 12), (36, -40, 10))):
        doc.facet_star(cx + dx, cy + dy, r, count=5, inner=0.5, line_w=2.2,
                       colours=[GOLD, GOLD_LIGHT, FACETS[1], GOLD, GOLD_LIGHT],
                       turn=-90 + 14 * (k - 1))
    # "K.O." on a tilted red tag.
    tw, th, ty = 96, 38, cy + 10
    doc.add(f'<g transform="rotate(-8 {n(cx)} {n(ty)})">')
    doc.shaded(rounded_rect_d(cx - tw / 2, ty - th / 2, tw, th, 10), WHITE,
               mix(WHITE, PLAYER[2][0], 0.25), INK, LW, (0, 4))
    doc.label(cx, ty + 11, "K.O.", 32, fill=PLAYER[2][0], outline_w=4)
    doc.add("</g>")
    return doc


# -------------------------------------------------------- timer ring


def ring_segment() -> Svg:
    """One degree of the power ring: the game turns it round (50, 2) and tints it.
    Only its outer end is drawn, so the copies make a ring of radius 38 to 50."""
    doc = Svg(100, 4)
    doc.add(f'<rect x="{n(RING_IN + 50)}" y="0" width="{n(RING_OUT - RING_IN)}" height="4" '
            f'fill="{WHITE}"/>')
    return doc


# ------------------------------------------------------ timer panel


def timer_panel() -> Svg:
    doc = Svg(PANEL_W, PANEL_H)
    c = PANEL_W / 2
    half = PANEL_H / 2                      # the picture's middle sits on the screen's top edge
    x0, x1 = 12, PANEL_W - 12
    y0, y1 = 8, PANEL_H - 8
    doc.add(f'<path d="{rounded_rect_d(x0 + 4, y0 + 6, x1 - x0, y1 - y0, 34)}" fill="{INK}" '
            f'opacity="0.35"/>')
    doc.shaded(rounded_rect_d(x0, y0, x1 - x0, y1 - y0, 34), mix(PANEL_BORDER, INK, 0.25),
               mix(PANEL_BORDER, INK, 0.5), INK, LW, (0, 6))
    doc.add(f'<path d="{rounded_rect_d(x0 + 7, y0 + 7, x1 - x0 - 14, y1 - y0 - 20, 28)}" '
            f'fill="none" stroke="{GOLD}" stroke-width="4"/>')
    # The window behind the time: the text starts 50 px left of the centre,
    # 50 px DejaVu Sans Bold digits stand from 14 to 50 px below the top.
    wx0, wx1 = c - 66, c + 78
    wy0, wy1 = half + 4, half + 64
    doc.add(f'<path d="{rounded_rect_d(wx0, wy0, wx1 - wx0, wy1 - wy0, 16)}" fill="{INK}" '
            f'opacity="0.85"/>')
    doc.add(f'<path d="{rounded_rect_d(wx0 + 3, wy0 + 3, wx1 - wx0 - 6, wy1 - wy0 - 6, 13)}" '
            f'fill="none" stroke="{lighter(PANEL_BORDER, 0.3)}" stroke-width="2" '
            f'opacity="0.8"/>')
    # A stopwatch on the left, a facet star on the right.
    sx, sy = c - 118, half + 40
    doc.shaded(rounded_rect_d(sx - 6, sy - 34, 12, 10, 3), GOLD_SHADE, darker(GOLD_SHADE, 0.2),
               INK, LW, (0, 0))
    doc.shaded(circle_d(sx, sy, 24), WHITE, mix(WHITE, GLOW_DEEP, 0.25), INK, LW, (3, 3))
    doc.add(f'<circle cx="{sx}" cy="{sy}" r="18" fill="none" stroke="{GOLD}" stroke-width="4"/>')
    doc.add(f'<path d="M{sx},{sy} V{sy - 14} M{sx},{sy} L{sx + 10},{sy + 5}" stroke="{INK}" '
            f'stroke-width="3.5" stroke-linecap="round"/>')
    doc.add(f'<circle cx="{sx}" cy="{sy}" r="3" fill="{PLAYER[2][0]}"/>')
    doc.facet_star(c + 122, half + 38, 20, count=6, line_w=2.5, turn=-90)
    # Small studs along the visible edge.
    for dx in (-150, 150):
        doc.add(f'<circle cx="{n(c + dx)}" cy="{n(half + 14)}" r="3.5" '
                f'fill="{lighter(PANEL_BORDER, 0.45)}"/>')
    return doc


# ----------------------------------------------------------- outputs


def outputs():
    out = [
        background().output(f"{HUD}/background.png"),
        score_tab().output(f"{HUD}/cadre_scores.png"),
        ko_mark().output(f"{HUD}/statut_KO.png"),
        timer_panel().output(f"{HUD}/panneau.png"),
        ring_segment().output("Images/InGame/HUD/powerTimerSprite.png"),
        power_frame(GREY, grey=True).output(f"{HUD}/cadre_pouvoir_cooldown.png"),
    ]
    for slot, (name, colour) in enumerate(SLOTS, 1):
        out.append(colour_frame(slot, colour).output(f"{HUD}/fg_{name}.png"))
        out.append(power_frame(colour).output(f"{HUD}/cadre_pouvoir_{name}.png"))
    for name, draw in POWERS:
        out.append(power_icon(draw, False).output(f"{HUD}/pouvoir_{name}_disponible.png"))
        out.append(power_icon(draw, True).output(f"{HUD}/pouvoir_{name}_cooldown.png"))
    return out
