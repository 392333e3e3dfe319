"""Dialogue portraits: the speakers' framed busts.

A portrait is drawn centred at (620, 790) over the dialogue box, and the page
text starts at x 680: so the frame, though the picture is 220 x 220, is a
portrait-shaped card 100 px wide centred in it, its bottom kept clear of the
name plate that the box draws below it (at y 845 to 875 on screen).

- mira.png: Mira, the owl sorceress who guards the portals of the hub;
- drone.png: Bipbop, the little drone of the race against the clock;
- narrateur.png: the narrator, a kaleidoscope emblem;
- rouillon.png: Rouillon, the old robot who guards the jungle temple.
"""

import math

from .common import (ACCENT, DEEP, FACETS, GLOW, GLOW_DEEP, GOLD, GOLD_LIGHT, GOLD_SHADE, INK,
                     PANEL_FILL, PANEL_SHADE, WHITE, Svg, circle_d, darker, ellipse_d, lighter,
                     mix, n, pts, rounded_rect_d, star_points)

PORTRAITS = "Dialogues/Portraits"
SIZE = 220
FRAME = (60, 4, 100, 156, 18)      # x, y, w, h, corner radius
BUST = 0.9                          # the busts are drawn for a 112 px frame
BORDER = 7
LW = 3.0


def _frame_inner():
    x, y, w, h, r = FRAME
    return x + BORDER, y + BORDER, w - 2 * BORDER, h - 2 * BORDER, r - BORDER + 2


def _frame(doc: Svg, backdrop: str, rays: str, draw) -> None:
    """The card, its backdrop and rays, the bust clipped inside, the gold border."""
    x, y, w, h, r = FRAME
    doc.add(f'<path d="{rounded_rect_d(x + 3, y + 4, w, h, r)}" fill="{INK}" opacity="0.4"/>')
    ix, iy, iw, ih, ir = _frame_inner()
    inner = rounded_rect_d(ix, iy, iw, ih, ir)
    clip = doc.clip(inner)
    doc.add(f'<g clip-path="{clip}">')
    doc.add(f'<path d="{inner}" fill="{backdrop}"/>')
    cx, cy = x + w / 2, y + h * 0.42
    fan = []
    for k in range(0, 20, 2):
        a0, a1 = math.pi * k / 10, math.pi * (k + 1) / 10
        fan.append(pts([(cx, cy), (cx + 200 * math.cos(a0), cy + 200 * math.sin(a0)),
                        (cx + 200 * math.cos(a1), cy + 200 * math.sin(a1))]))
    doc.add(f'<g fill="{rays}" opacity="0.5">' +
            "".join(f'<polygon points="{p}"/>' for p in fan) + "</g>")
    doc.add(f'<g transform="translate(110,{n(y + h)}) scale({BUST}) translate(-110,-160)">')
    draw(doc)
    doc.add("</g></g>")
    # The gold border: an INK line outside and inside it.
    ring = rounded_rect_d(x, y, w, h, r) + " " + _reverse_rect(ix, iy, iw, ih, ir)
    doc.shaded(ring, GOLD, GOLD_SHADE, INK, LW, (2, 3))
    doc.add(f'<path d="{inner}" fill="none" stroke="{INK}" stroke-width="2"/>')
    doc.gloss(x + 13, y + 12, 6, 2.5, angle=-45, opacity=0.75)
    # Little facet gems on the corners.
    for gx, gy, k in ((x + 6, y + h - 6, 3), (x + w - 6, y + 6, 0)):
        doc.facet_star(gx, gy, 9, count=4, line_w=2, colours=FACETS[k:] + FACETS[:k])


def _reverse_rect(x, y, w, h, r) -> str:
    """A rounded rectangle wound the other way (a hole in a nonzero path)."""
    return (f"M{n(x + r)},{n(y)} A{n(r)},{n(r)} 0 0 0 {n(x)},{n(y + r)} V{n(y + h - r)} "
            f"A{n(r)},{n(r)} 0 0 0 {n(x + r)},{n(y + h)} H{n(x + w - r)} "
            f"A{n(r)},{n(r)} 0 0 0 {n(x + w)},{n(y + h - r)} V{n(y + r)} "
            f"A{n(r)},{n(r)} 0 0 0 {n(x + w - r)},{n(y)} Z")


# ------------------------------------------------------------------ Mira

PLUM = (FACETS[5], darker(FACETS[5], 0.22))
CLOAK = (lighter(DEEP[2], 0.12), DEEP[2])
FACE = (PANEL_FILL, PANEL_SHADE)
BEAK = (FACETS[1], darker(FACETS[1], 0.2))


def _mira(doc: Svg) -> None:
    cx = 110
    # The starry cloak over the shoulders.
    cloak = "M44,172 C46,136 70,118 110,116 C150,118 174,136 176,172 Z"
    doc.shaded(cloak, CLOAK[0], CLOAK[1], INK, LW, (4, 5))
    for sx, sy, r in ((70, 146, 4), (150, 140, 3.5), (136, 158, 3), (82, 162, 3)):
        doc.add(f'<polygon points="{pts(star_points(sx, sy, r, r * 0.45, 5))}" fill="{GOLD}"/>')
    # Folded wings peeking out of the cloak.
    for side in (-1, 1):
        d = (f"M{cx + side * 22},122 C{cx + side * 46},124 {cx + side * 50},146 "
             f"{cx + side * 44},164 C{cx + side * 34},150 {cx + side * 26},138 "
             f"{cx + side * 22},122 Z")
        doc.shaded(d, PLUM[0], PLUM[1], INK, LW, (2, 3))
    # The head: ear tufts, then a round head with its pale heart-shaped face.
    for side in (-1, 1):
        s = side
        tuft = (f"M{cx + s * 12},48 C{cx + s * 18},36 {cx + s * 28},24 {cx + s * 38},14 "
                f"C{cx + s * 37},24 {cx + s * 38},28 {cx + s * 42},32 "
                f"C{cx + s * 37},38 {cx + s * 35},44 {cx + s * 34},54 Z")
        doc.shaded(tuft, PLUM[0], PLUM[1], INK, LW, (1, 2))
    doc.shaded(ellipse_d(cx, 80, 40, 38), PLUM[0], PLUM[1], INK, LW, (4, 5))
    # Breast feathers under the face.
    doc.add(f'<path d="M92,112 q6,6 12,0 q6,6 12,0 q6,6 12,0" fill="none" '
            f'stroke="{PLUM[1]}" stroke-width="2.5" stroke-linecap="round"/>')
    doc.blob([(cx - 15, 80, 19), (cx + 15, 80, 19), (cx, 92, 15)], FACE[0], FACE[1], INK, 2.5,
             (2, 3))
    # A golden circlet and its kaleidoscope gem: she is a sorceress.
    doc.add(f'<path d="M78,58 Q110,44 142,58" fill="none" stroke="{INK}" stroke-width="8" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="M78,58 Q110,44 142,58" fill="none" stroke="{GOLD}" stroke-width="4" '
            f'stroke-linecap="round"/>')
    doc.facet_star(cx, 52, 8, count=4, line_w=2, colours=FACETS[4:] + FACETS[:4])
    # Big round owl eyes, gold irises, a wink of light.
    for side in (-1, 1):
        ex = cx + side * 15
        doc.add(f'<circle cx="{ex}" cy="79" r="12" fill="{INK}"/>')
        doc.add(f'<circle cx="{ex}" cy="79" r="10" fill="{GOLD}"/>')
        doc.add(f'<circle cx="{ex + side * 1}" cy="80" r="5.5" fill="{INK}"/>')
        doc.add(f'<circle cx="{ex - 3}" cy="75" r="3" fill="{WHITE}"/>')
        doc.add(f'<circle cx="{ex + 3}" cy="83" r="1.4" fill="{WHITE}"/>')
    doc.add(f'<ellipse cx="{cx - 29}" cy="94" rx="5" ry="3" fill="{ACCENT}" opacity="0.55"/>')
    doc.add(f'<ellipse cx="{cx + 29}" cy="94" rx="5" ry="3" fill="{ACCENT}" opacity="0.55"/>')
    doc.shaded("M104,90 L116,90 L110,102 Z", BEAK[0], BEAK[1], INK, 2.2, (1, 2))
    # The brooch that closes the cloak.
    doc.facet_star(cx, 128, 10, count=6, line_w=2)


# ---------------------------------------------------------------- Bipbop

SHELL = (WHITE, mix(WHITE, GLOW_DEEP, 0.3))


def _drone(doc: Svg) -> None:
    cx = 110
    # Rotors blurring on their arms.
    for side in (-1, 1):
        arm = f"M{cx + side * 18},62 L{cx + side * 32},40"
        doc.add(f'<path d="{arm}" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>')
        doc.add(f'<path d="{arm}" stroke="{mix(WHITE, INK, 0.35)}" stroke-width="4" '
                f'stroke-linecap="round"/>')
        doc.add(f'<ellipse cx="{cx + side * 32}" cy="36" rx="17" ry="4.5" fill="{GLOW}" '
                f'opacity="0.6" stroke="{WHITE}" stroke-width="2"/>')
        doc.add(f'<circle cx="{cx + side * 32}" cy="38" r="4" fill="{INK}"/>')
    # Antenna with a blinking light.
    doc.add(f'<path d="M{cx},52 V32" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    doc.shaded(circle_d(cx, 28, 6), ACCENT, darker(ACCENT, 0.2), INK, 2.5, (1, 1.5))
    # Little arms, then the round shell and its screen face.
    for side in (-1, 1):
        d = f"M{cx + side * 34},112 Q{cx + side * 46},122 {cx + side * 42},136"
        doc.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="9" '
                f'stroke-linecap="round"/>')
        doc.add(f'<path d="{d}" fill="none" stroke="{mix(WHITE, GLOW_DEEP, 0.3)}" '
                f'stroke-width="4" stroke-linecap="round"/>')
        doc.shaded(circle_d(cx + side * 42, 139, 5.5), GOLD, GOLD_SHADE, INK, 2.2, (1, 1))
    doc.shaded(ellipse_d(cx, 96, 40, 40), SHELL[0], SHELL[1], INK, LW, (4, 6))
    doc.shaded(rounded_rect_d(cx - 29, 74, 58, 40, 15), mix(DEEP[2], INK, 0.3), DEEP[2], INK,
               2.5, (0, 0))
    glow = doc.blur(1.5)
    for side in (-1, 1):
        ex = cx + side * 13
        doc.add(f'<path d="M{ex - 7},96 Q{ex},85 {ex + 7},96" fill="none" stroke="{GLOW_DEEP}" '
                f'stroke-width="7" stroke-linecap="round" filter="{glow}"/>')
        doc.add(f'<path d="M{ex - 7},96 Q{ex},85 {ex + 7},96" fill="none" stroke="{GLOW}" '
                f'stroke-width="4" stroke-linecap="round"/>')
    doc.add(f'<path d="M{cx - 6},104 Q{cx},109 {cx + 6},104" fill="none" stroke="{GLOW}" '
            f'stroke-width="3" stroke-linecap="round"/>')
    doc.gloss(cx - 22, 68, 8, 3.5, angle=-35, opacity=0.9)
    # A gold band, and a stopwatch painted on its belly: the race against the clock.
    doc.add(f'<path d="M{cx - 39},122 Q{cx},134 {cx + 39},122" fill="none" stroke="{GOLD}" '
            f'stroke-width="5"/>')
    doc.add(f'<circle cx="{cx}" cy="127" r="7" fill="{WHITE}" stroke="{INK}" stroke-width="2.5"/>')
    doc.add(f'<path d="M{cx},127 V122.5 M{cx},127 L{cx + 3.5},128.5" stroke="{INK}" '
            f'stroke-width="1.8" stroke-linecap="round"/>')


# ------------------------------------------------------------- narrator


def _narrator(doc: Svg) -> None:
    cx, cy = 110, 84
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="46" fill="none" stroke="{GOLD_LIGHT}" '
            f'stroke-width="2" opacity="0.5" stroke-dasharray="3 6"/>')
    # A ring of small facet diamonds round the emblem.
    for k in range(12):
        a = math.radians(-90 + 30 * k)
        x, y = cx + 40 * math.cos(a), cy + 40 * math.sin(a)
        doc.add(f'<polygon points="{pts(star_points(x, y, 5, 2.5, 2, turn=-90 + 30 * k))}" '
                f'fill="{lighter(FACETS[k % 6], 0.2)}"/>')
    doc.shaded(circle_d(cx, cy, 30), mix(DEEP[1], INK, 0.2), DEEP[1], INK, LW, (0, 0))
    doc.facet_star(cx, cy, 34, count=8, inner=0.4, line_w=LW, turn=-90)
    doc.facet_star(cx, cy, 13, count=4, inner=0.45, line_w=2, turn=-45,
                   colours=[WHITE, GOLD_LIGHT, WHITE, GOLD_LIGHT])
    doc.gloss(cx - 10, cy - 14, 5, 2.5, opacity=0.7)
    # A scroll of lines under it: the one who tells the story.
    for k, w in enumerate((54, 44, 30)):
        y = 136 + k * 8
        doc.add(f'<path d="M{n(cx - w / 2)},{y} H{n(cx + w / 2)}" stroke="{GOLD_LIGHT}" '
                f'stroke-width="3" stroke-linecap="round" opacity="{n(0.8 - 0.2 * k)}"/>')


# ------------------------------------------------------------- Rouillon

METAL = (mix("#8FA3B8", "#5B3C88", 0.15), darker(mix("#8FA3B8", "#5B3C88", 0.15), 0.28))
RUST = "#C77A3A"


def _rouillon(doc: Svg) -> None:
    cx = 110
    # Shoulders and the top of the battery hatch.
    doc.shaded(rounded_rect_d(cx - 48, 126, 96, 60, 22), METAL[0], METAL[1], INK, LW, (4, 4))
    doc.shaded(rounded_rect_d(cx - 20, 138, 40, 40, 10), DEEP[2], darker(DEEP[2], 0.3), INK, 2.5,
               (0, 2))
    doc.add(f'<path d="M{cx + 2},{144} L{cx - 6},{158} H{cx + 1} L{cx - 2},{170} L{cx + 8},{154} '
            f'H{cx + 1} Z" fill="{GLOW}"/>')
    # Neck, antenna, head with two big round eyes and rust spots.
    doc.shaded(rounded_rect_d(cx - 9, 116, 18, 14, 4), METAL[1], METAL[1], INK, 2.5, (0, 0))
    doc.add(f'<path d="M{cx},52 V32" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
    doc.add(f'<path d="M{cx},52 V32" stroke="{METAL[1]}" stroke-width="2.5" '
            f'stroke-linecap="round"/>')
    doc.shaded(circle_d(cx, 28, 7), GOLD, GOLD_SHADE, INK, 2.5, (1, 1.5))
    doc.shaded(rounded_rect_d(cx - 40, 50, 80, 68, 20), METAL[0], METAL[1], INK, LW, (4, 5))
    for rx, ry in ((cx - 28, 60), (cx + 30, 108), (cx + 24, 58)):
        doc.add(f'<ellipse cx="{rx}" cy="{ry}" rx="5" ry="3.5" fill="{RUST}" opacity="0.85"/>')
    for side in (-1, 1):
        ex = cx + side * 18
        doc.shaded(circle_d(ex, 82, 13), DEEP[1], DEEP[1], INK, 2.5, (0, 0))
        doc.add(f'<circle cx="{ex}" cy="82" r="8" fill="{GLOW}"/>')
        doc.add(f'<circle cx="{ex - 3}" cy="79" r="2.5" fill="{WHITE}"/>')
    doc.add(f'<path d="M{cx - 12},104 Q{cx},111 {cx + 12},104" fill="none" stroke="{INK}" '
            f'stroke-width="3" stroke-linecap="round"/>')
    doc.gloss(cx - 22, 60, 9, 3.5, angle=-20, opacity=0.5)


def portrait(backdrop: str, rays: str, draw) -> Svg:
    doc = Svg(SIZE, SIZE)
    _frame(doc, backdrop, rays, draw)
    return doc


def outputs():
    return [
        portrait(mix(DEEP[3], GLOW_DEEP, 0.3), DEEP[3], _mira).output(f"{PORTRAITS}/mira.png"),
        portrait(mix(DEEP[2], GLOW_DEEP, 0.2), DEEP[2], _drone).output(f"{PORTRAITS}/drone.png"),
        portrait(DEEP[1], mix(DEEP[1], FACETS[5], 0.4), _narrator).output(
            f"{PORTRAITS}/narrateur.png"),
        portrait(mix(DEEP[3], GOLD, 0.25), DEEP[3], _rouillon).output(f"{PORTRAITS}/rouillon.png"),
    ]
