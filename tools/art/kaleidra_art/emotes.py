"""Emotes: little pictures in a speech bubble shown above a player."""

from .common import (ACCENT, FACETS, INK, PLAYER, WHITE, Svg, circle_d, ellipse_d, ink_width,
                     limb, n, pts, rotate_point, star_points)

W, H = 170, 160
LINE = ink_width(1)
BUBBLE_SHADE = "#E6E0F4"

SKIN = "#FFD3A8"
SKIN_SHADE = "#EDB07E"
CHEEK = "#FF8FA8"


def _bubble(doc: Svg) -> None:
    """The bubble, its tail pointing down at the player."""
    x0, y0, x1, y1, r = 6, 5, 164, 130, 36
    tail = (f"H{W / 2 + 16} Q{W / 2 + 6},{y1 + 10} {W / 2 - 2},{H - 5} "
            f"Q{W / 2 - 4},{y1 + 12} {W / 2 - 18},{y1}")
    d = (f"M{x0 + r},{y0} H{x1 - r} A{r},{r} 0 0 1 {x1},{y0 + r} V{y1 - r} "
         f"A{r},{r} 0 0 1 {x1 - r},{y1} {tail} H{x0 + r} A{r},{r} 0 0 1 {x0},{y1 - r} "
         f"V{y0 + r} A{r},{r} 0 0 1 {x0 + r},{y0} Z")
    doc.shaded(d, WHITE, BUBBLE_SHADE, INK, LINE, (0, 6))


def _sparkle(doc: Svg, x: float, y: float, r: float, colour: str) -> None:
    doc.add(f'<polygon points="{pts(star_points(x, y, r, r * 0.32, 4))}" fill="{colour}" '
            f'stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')


def dab() -> Svg:
    doc = Svg(W, H)
    _bubble(doc)
    shirt, shirt_shade = PLAYER[1]
    trousers = "#5B3C88"
    # Motion marks behind the stretched arm.
    for dx, dy in ((0, 0), (8, 10)):
        doc.add(f'<path d="M{112 + dx},{66 + dy} l12,-10" stroke="{INK}" stroke-width="3" '
                f'stroke-linecap="round"/>')
    limb(doc, [(80, 96), (73, 117)], 9, trousers, INK, 2.5)
    limb(doc, [(91, 96), (100, 117)], 9, trousers, INK, 2.5)
    doc.shaded(ellipse_d(70, 119, 8, 4.5), INK, INK, INK, 1)
    doc.shaded(ellipse_d(103, 119, 8, 4.5), INK, INK, INK, 1)
    # The stretched arm, up and away.
    limb(doc, [(95, 73), (136, 38)], 8, shirt, INK, 2.5)
    doc.shaded(circle_d(138, 36, 6), SKIN, SKIN_SHADE, INK, 2.5, (1, 1))
    doc.shaded(
        "M73,70 Q85,64 97,70 L100,98 Q85,103 71,98 Z", shirt, shirt_shade, INK, 2.5, (3, 3))
    # Head bowed into the other elbow.
    doc.shaded(circle_d(72, 58, 15), SKIN, SKIN_SHADE, INK, 2.5, (2, 3))
    doc.add(f'<path d="M64,64 q5,4 10,1" fill="none" stroke="{INK}" stroke-width="2.5" '
            f'stroke-linecap="round"/>')
    doc.add(f'<ellipse cx="62" cy="60" rx="3.5" ry="2.2" fill="{CHEEK}"/>')
    doc.add(f'<path d="M60,46 q8,-9 20,-4" fill="none" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    limb(doc, [(77, 72), (55, 60), (93, 39)], 8, shirt, INK, 2.5)
    doc.shaded(circle_d(95, 38, 6), SKIN, SKIN_SHADE, INK, 2.5, (1, 1))
    _sparkle(doc, 36, 34, 9, FACETS[2])
    _sparkle(doc, 140, 100, 7, FACETS[4])
    return doc


def what_the_cot() -> Svg:
    doc = Svg(W, H)
    _bubble(doc)
    red, red_shade = "#FF4B5C", "#C7303F"
    beak, beak_shade = "#FFA62B", "#E07B00"
    feather_shade = "#DCD6E8"
    # Feet.
    for x in (68, 84):
        doc.add(f'<path d="M{x},110 v9 m-6,3 l6,-3 l6,3" fill="none" stroke="{INK}" '
                f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
        doc.add(f'<path d="M{x},110 v9 m-6,3 l6,-3 l6,3" fill="none" stroke="{beak}" '
                f'stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    # Wings flung up in fright.
    doc.shaded(ellipse_d(0, 0, 9, 15), WHITE, feather_shade, INK, 2.5,
               extra=' transform="translate(45,82) rotate(40)"')
    doc.shaded(ellipse_d(0, 0, 9, 15), WHITE, feather_shade, INK, 2.5,
               extra=' transform="translate(107,82) rotate(-40)"')
    doc.shaded(circle_d(67, 32, 6) + " " + circle_d(76, 29, 7) + " " + circle_d(85, 33, 6),
               red, red_shade, INK, 2.5, (1, 2))
    doc.blob([(76, 90, 25), (76, 57, 21), (98, 80, 10)], WHITE, feather_shade, INK, 2.5, (3, 4))
    # Eyes popping.
    for x in (68, 85):
        doc.add(f'<circle cx="{x}" cy="51" r="8" fill="{WHITE}" stroke="{INK}" '
                f'stroke-width="2.5"/>')
        doc.add(f'<circle cx="{x}" cy="51" r="2.3" fill="{INK}"/>')
    doc.shaded("M68,60 L87,60 L77.5,67 Z", beak, beak_shade, INK, 2, (0, 1))
    doc.shaded(ellipse_d(77.5, 81, 4, 5.5), red, red_shade, INK, 2, (1, 1))
    doc.shaded("M70,70 L85,70 L77.5,77 Z", beak, beak_shade, INK, 2, (0, 1))
    # Fright marks and a loose feather.
    for a in (-40, -15, 10):
        p0 = rotate_point((52, 28), (76, 48), a)
        p1 = rotate_point((45, 20), (76, 48), a)
        doc.add(f'<line x1="{n(p0[0] - 12)}" y1="{n(p0[1])}" x2="{n(p1[0] - 12)}" '
                f'y2="{n(p1[1])}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    doc.shaded(ellipse_d(0, 0, 4, 9), WHITE, feather_shade, INK, 2,
               extra=' transform="translate(112,112) rotate(60)"')
    doc.add(f'<path d="M104,116 L119,108" stroke="{INK}" stroke-width="1.8" '
            f'stroke-linecap="round"/>')
    doc.label(132, 70, "?!", 48, fill=ACCENT, outline_w=3.5, extra=' font-style="normal"')
    return doc


def patate() -> Svg:
    doc = Svg(W, H)
    _bubble(doc)
    skin, shade, spot = "#E0A968", "#BF8446", "#A86C36"
    leaf, leaf_shade = "#3CCB5A", "#27963F"
    # Little feet and waving arms.
    doc.shaded(ellipse_d(72, 116, 9, 5), skin, shade, INK, 2.5, (1, 2))
    doc.shaded(ellipse_d(98, 116, 9, 5), skin, shade, INK, 2.5, (1, 2))
    limb(doc, [(48, 82), (34, 66), (30, 52)], 6, skin, INK, 2.5)
    limb(doc, [(118, 84), (138, 76), (144, 62)], 6, skin, INK, 2.5)
    # A sprout on top.
    doc.shaded("M85,34 C80,22 70,18 62,22 C66,32 76,36 85,34 Z", leaf, leaf_shade, INK, 2.5,
               (1, 2))
    doc.shaded("M86,34 C90,20 102,16 110,20 C104,32 94,36 86,34 Z", leaf, leaf_shade, INK, 2.5,
               (1, 2))
    # The lumpy potato itself.
    doc.blob([(85, 76, 38), (62, 80, 26), (108, 74, 26), (85, 95, 28), (82, 52, 22)], skin,
             shade, INK, LINE, (5, 6))
    for x, y, r in ((60, 64, 2.5), (110, 96, 3), (104, 56, 2), (66, 100, 2)):
        doc.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{spot}"/>')
    # Happy face: eyes shut with joy, wide smile, rosy cheeks.
    for x in (73, 97):
        doc.add(f'<path d="M{x - 7},{68} q7,-9 14,0" fill="none" stroke="{INK}" '
                f'stroke-width="3.5" stroke-linecap="round"/>')
    doc.add(f'<path d="M70,78 Q85,80 100,78 Q98,98 85,98 Q72,98 70,78 Z" fill="{INK}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    doc.add('<path d="M76,92 Q85,85 94,92 Q90,97 85,97 Q80,97 76,92 Z" fill="#FF7A8A"/>')
    doc.add(f'<ellipse cx="63" cy="80" rx="6" ry="4" fill="{CHEEK}" opacity="0.8"/>')
    doc.add(f'<ellipse cx="107" cy="80" rx="6" ry="4" fill="{CHEEK}" opacity="0.8"/>')
    _sparkle(doc, 132, 34, 8, FACETS[2])
    _sparkle(doc, 30, 104, 6, FACETS[0])
    return doc


def outputs():
    return [
        dab().output("Images/Emotes/DAB.png"),
        what_the_cot().output("Images/Emotes/What_the_cot.png"),
        patate().output("Images/Emotes/Patate.png"),
    ]
