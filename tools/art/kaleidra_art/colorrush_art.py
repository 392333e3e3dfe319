"""ColorRush, the drone zone: the capture zone in its three looks, the drone
that carries it and the capture gauge over the players.

How the game draws them:
- Zone/zone_*.png centred on the zone's point, while the capture rectangle
  runs 100 px right and 200 px down from that point: the zone is drawn in the
  picture's lower right quarter (x 100..200, y 200..400), so what players see
  is exactly what counts; the rest stays clear;
- drone.png / drone2.png with their top-left corner 135 px left of and 180 px
  above the zone's point: 370 px wide, the drone is centred over the zone and
  its light reaches the rectangle's top edge at the picture's bottom;
- jauge/Jauge.png centred 90 px above a player's centre and jauge/Barre.png
  centred at 76 + j px above it for bars j = 0..29: the bars fill the frame's
  window (rows 5..38) upward. The player's badge hangs centred 30 px left of
  him at that same height and covers x - 62..x + 2, so both pictures keep
  their left half clear and draw the gauge right of the badge (x + 3..x + 61):
  the badge and the fill read side by side, whichever is drawn last.
"""

from .common import (ACCENT, DEEP, FACETS, GLOW, GLOW_DEEP, INK, PANEL_BORDER, WHITE, Svg,
                     circle_d, darker, ellipse_d, lighter, mix, n, polygon_d, rounded_rect_d)
from .goldrush_art import sparkle

DIR = "Images/InGame/MiniGames/colorRush"

ZONE_W, ZONE_H = 100, 200
METAL = mix(WHITE, PANEL_BORDER, 0.22)
METAL_SHADE = mix(WHITE, PANEL_BORDER, 0.45)
TAKEN = FACETS[3]

LOOKS = {
    # name: (colour, dashed border, fill opacity)
    "libre": (GLOW, True, 0.16),
    "prise": (TAKEN, False, 0.3),
    "contest": (ACCENT, False, 0.3),
}


def zone(look: str) -> Svg:
    colour, dashed, fill = LOOKS[look]
    doc = Svg(2 * ZONE_W, 2 * ZONE_H)
    x0, y0 = ZONE_W, ZONE_H                         # the zone's point: the capture corner
    inner = rounded_rect_d(x0 + 3, y0 + 3, ZONE_W - 6, ZONE_H - 6, 6)
    doc.add(f'<path d="{inner}" fill="{colour}" opacity="{n(fill)}"/>')
    # Light falling from the drone, brightest at the top.
    light = doc.linear_gradient([(0, WHITE, 0.35), (1, WHITE, 0)])
    doc.add(f'<path d="{inner}" fill="{light}"/>')
    # Scan lines.
    for y in range(y0 + 14, y0 + ZONE_H - 6, 16):
        doc.add(f'<rect x="{x0 + 8}" y="{y}" width="{ZONE_W - 16}" height="2" fill="{WHITE}" '
                f'opacity="0.18"/>')
    if look == "contest":
        # Hazard stripes: two or more inside, nobody scores.
        clip = doc.clip(inner)
        doc.add(f'<g clip-path="{clip}" opacity="0.35">')
        for k in range(-6, 8):
            y = y0 + k * 34
            doc.add(f'<path d="M{x0},{y + 40} L{x0 + ZONE_W},{y} v16 L{x0},{y + 56} Z" '
                    f'fill="{darker(ACCENT, 0.25)}"/>')
        doc.add("</g>")
    dash = ' stroke-dasharray="16 10"' if dashed else ""
    doc.add(f'<path d="{inner}" fill="none" stroke="{INK}" stroke-width="7"{dash} opacity="0.7"/>')
    doc.add(f'<path d="{inner}" fill="none" stroke="{colour}" stroke-width="4"{dash}/>')
    # Corner brackets in white: the edge counts.
    for cx, cy, sx, sy in ((x0 + 3, y0 + 3, 1, 1), (x0 + ZONE_W - 3, y0 + 3, -1, 1),
                           (x0 + 3, y0 + ZONE_H - 3, 1, -1),
                           (x0 + ZONE_W - 3, y0 + ZONE_H - 3, -1, -1)):
        doc.add(f'<path d="M{cx},{cy + sy * 20} V{cy} H{cx + sx * 20}" fill="none" '
                f'stroke="{INK}" stroke-width="8" stroke-linecap="round"/>')
        doc.add(f'<path d="M{cx},{cy + sy * 20} V{cy} H{cx + sx * 20}" fill="none" '
                f'stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>')
    mid_x, mid_y = x0 + ZONE_W / 2, y0 + ZONE_H / 2
    if look == "prise":
        doc.facet_star(mid_x, mid_y, 18, count=6, line_w=2.5)
        sparkle(doc, mid_x + 26, mid_y - 40, 8)
    elif look == "contest":
        doc.label(mid_x, mid_y + 22, "!", 64, fill=WHITE, outline_w=7)
    return doc


DRONE_W, DRONE_H = 370, 180
DRONE_CX = DRONE_W / 2                         # over the zone's middle


def drone(capturing: bool) -> Svg:
    doc = Svg(DRONE_W, DRONE_H)
    cx, cy = DRONE_CX, 58
    colour = TAKEN if capturing else GLOW_DEEP
    # The light beam down to the zone's top edge (100 px wide there).
    beam = [(cx - 20, cy + 30), (cx + 20, cy + 30), (cx + 50, DRONE_H), (cx - 50, DRONE_H)]
    g = doc.linear_gradient([(0, lighter(colour, 0.4), 0.8 if capturing else 0.6),
                             (1, colour, 0.3 if capturing else 0.18)])
    doc.add(f'<polygon points="{" ".join(f"{n(x)},{n(y)}" for x, y in beam)}" fill="{g}"/>')
    if capturing:
        for k in range(3):
            y = cy + 60 + k * 30
            half = 20 + 30 * (y - cy - 30) / (DRONE_H - cy - 30)
            doc.add(f'<rect x="{n(cx - half)}" y="{y}" width="{n(2 * half)}" height="3" '
                    f'fill="{WHITE}" opacity="0.5"/>')
    # Arms to the two rotors.
    for side in (-1, 1):
        doc.add(f'<path d="M{n(cx)},{n(cy)} L{n(cx + side * 112)},{n(cy - 16)}" stroke="{INK}" '
                f'stroke-width="16" stroke-linecap="round"/>')
        doc.add(f'<path d="M{n(cx)},{n(cy)} L{n(cx + side * 112)},{n(cy - 16)}" '
                f'stroke="{METAL_SHADE}" stroke-width="9" stroke-linecap="round"/>')
    for side in (-1, 1):
        rx = cx + side * 112
        # The spinning blades: a blurred disc and a still hub.
        doc.add(f'<ellipse cx="{n(rx)}" cy="{n(cy - 24)}" rx="54" ry="9" fill="{WHITE}" '
                f'opacity="0.45" filter="{doc.blur(2.5)}"/>')
        doc.add(f'<ellipse cx="{n(rx)}" cy="{n(cy - 24)}" rx="54" ry="9" fill="none" '
                f'stroke="{INK}" stroke-width="2" opacity="0.5"/>')
        doc.shaded(rounded_rect_d(rx - 11, cy - 30, 22, 18, 6), METAL, METAL_SHADE, INK, 3, (2, 3))
    # Body.
    doc.shaded(rounded_rect_d(cx - 62, cy - 22, 124, 50, 24), METAL, METAL_SHADE, INK, 3.5, (5, 6))
    doc.add(f'<path d="{rounded_rect_d(cx - 48, cy - 16, 60, 8, 4)}" fill="{WHITE}" opacity="0.6"/>')
    # The eye: blue and calm, green while a player captures.
    doc.shaded(circle_d(cx, cy + 6, 16), darker(DEEP[2], 0.1), INK, INK, 3, (2, 2))
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy + 6)}" r="10" fill="{colour}"/>')
    if capturing:
        doc.add(f'<circle cx="{n(cx)}" cy="{n(cy + 6)}" r="16" fill="{colour}" opacity="0.6" '
                f'filter="{doc.blur(5)}"/>')
    doc.gloss(cx - 4, cy + 1, 4, 2.5, opacity=0.8)
    # Emitter under the body.
    doc.shaded(polygon_d([(cx - 18, cy + 26), (cx + 18, cy + 26), (cx + 11, cy + 36),
                          (cx - 11, cy + 36)]), METAL_SHADE, darker(METAL_SHADE, 0.15), INK, 3,
               (0, 2))
    # Side lights.
    for side in (-1, 1):
        lit = colour if capturing else lighter(GLOW_DEEP, 0.3)
        doc.add(f'<circle cx="{n(cx + side * 44)}" cy="{n(cy + 6)}" r="5" fill="{lit}" '
                f'stroke="{INK}" stroke-width="2"/>')
    return doc


GAUGE_W, GAUGE_H = 128, 44                     # centred 90 px above the player
FRAME_X, FRAME_W = 67, 58                      # the frame, right of the badge
WINDOW = (FRAME_X + 6, 5, FRAME_W - 12, 34)    # x, y, w, h: where the bars fill
BAR_W, BAR_H = GAUGE_W, 2                      # same centre, so the bars line up


def gauge_frame() -> Svg:
    doc = Svg(GAUGE_W, GAUGE_H)
    x, y, w, h = WINDOW
    doc.add(f'<path d="{rounded_rect_d(FRAME_X, 1, FRAME_W, GAUGE_H - 2, 10)}" fill="{INK}"/>')
    doc.add(f'<path d="{rounded_rect_d(FRAME_X + 2, 3, FRAME_W - 4, GAUGE_H - 6, 8)}" '
            f'fill="{PANEL_BORDER}"/>')
    doc.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="{darker(DEEP[1], 0.2)}"/>')
    # Marks at a third and two thirds of the way.
    for k in (1, 2):
        yy = y + h - k * h / 3
        doc.add(f'<rect x="{x}" y="{n(yy)}" width="6" height="2" fill="{GLOW}" opacity="0.5"/>')
        doc.add(f'<rect x="{x + w - 6}" y="{n(yy)}" width="6" height="2" fill="{GLOW}" '
                f'opacity="0.5"/>')
    return doc


def gauge_bar() -> Svg:
    doc = Svg(BAR_W, BAR_H)
    x, _, w, _ = WINDOW
    # The top row is lighter: the last bar drawn leaves a shine on the fill.
    doc.add(f'<rect x="{x}" width="{w}" height="1" fill="{lighter(TAKEN, 0.45)}"/>')
    doc.add(f'<rect x="{x}" y="1" width="{w}" height="1" fill="{TAKEN}"/>')
    return doc


def outputs():
    out = [zone(look).output(f"{DIR}/Zone/zone_{look}.png") for look in LOOKS]
    out.append(drone(False).output(f"{DIR}/drone.png"))
    out.append(drone(True).output(f"{DIR}/drone2.png"))
    out.append(gauge_frame().output(f"{DIR}/jauge/Jauge.png"))
    out.append(gauge_bar().output(f"{DIR}/jauge/Barre.png"))
    return out
