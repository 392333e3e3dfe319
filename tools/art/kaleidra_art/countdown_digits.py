"""The countdown digits: 3-2-1 before a round, 5-to-1 at the end of a timed one.

The game draws each digit centred, growing from scale 0 to 1, then shrinking
and fading it when the next one comes: the start digits at (960, 540), big
and in the kaleidoscope colours; the end digits at (960, 300), smaller and in
alarm reds and oranges.

A digit is a Comic Neue glyph fattened by a stroke of its own fill (the font
is slim for a cartoon numeral), filled with facet wedges radiating from its
centre, with the INK outline under it, one shade crescent on the lower right
and a shine on the upper left.
"""

import math

from .common import (ACCENT, FACETS, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PLAYER, WHITE, COMIC,
                     Svg, darker, lighter, mix, n, pts, star_points)

CHIFFRE = "Images/InGame/Chiffre"

# Comic Neue Bold digits: the glyph stands 0.66 em above its baseline.
GLYPH_H = 0.66

START_SIZE = 420
END_SIZE = 260

# Alarm colours for the last seconds: reds, oranges and a hot yellow.
ALARM = [PLAYER[2][0], FACETS[1], FACETS[0], GOLD, PLAYER[2][1], FACETS[1]]


def _glyph(x: float, y: float, size: float, ch: str, attrs: str) -> str:
    return (f'<text x="{n(x)}" y="{n(y)}" font-family="{COMIC}" font-size="{n(size)}" '
            f'font-weight="bold" text-anchor="middle" {attrs}>{ch}</text>')


def _fat(x, y, size, ch, colour, fat, extra=""):
    """The glyph with a stroke of its own colour: a chunkier numeral."""
    return _glyph(x, y, size, ch, f'fill="{colour}" stroke="{colour}" stroke-width="{n(fat)}" '
                                  f'stroke-linejoin="round"{extra}')


def _mask(doc: Svg, inner: str) -> str:
    mid = doc.uid("mk")
    doc.define(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" '
               f'width="{doc.width}" height="{doc.height}">{inner}</mask>')
    return f"url(#{mid})"


def _wedges(cx: float, cy: float, r: float, count: int, colours, turn: float) -> str:
    """Facet wedges round (cx, cy): each one split in a light and a dark half."""
    out = []
    for i in range(count):
        a0 = math.radians(turn + 360.0 * i / count)
        am = math.radians(turn + 360.0 * (i + 0.5) / count)
        a1 = math.radians(turn + 360.0 * (i + 1) / count)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        pm = (cx + r * math.cos(am), cy + r * math.sin(am))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        c = colours[i % len(colours)]
        out.append(f'<polygon points="{pts([(cx, cy), p0, pm])}" fill="{lighter(c, 0.22)}"/>')
        out.append(f'<polygon points="{pts([(cx, cy), pm, p1])}" fill="{darker(c, 0.1)}"/>')
    return "".join(out)


def _numeral(doc: Svg, ch: str, cx: float, cy: float, size: float, colours,
             line_w: float, turn: float) -> None:
    fat = size * 0.09
    base = cy + size * GLYPH_H / 2
    # A soft INK drop shadow, then the outline, both under the glyph.
    sh = line_w * 0.8
    doc.add(_glyph(cx + sh, base + sh * 1.4, size, ch,
                   f'fill="{INK}" stroke="{INK}" stroke-width="{n(fat + 2 * line_w)}" '
                   f'stroke-linejoin="round" opacity="0.35"'))
    doc.add(_glyph(cx, base, size, ch,
                   f'fill="{INK}" stroke="{INK}" stroke-width="{n(fat + 2 * line_w)}" '
                   f'stroke-linejoin="round"'))
    body = _mask(doc, _fat(cx, base, size, ch, WHITE, fat))
    doc.add(f'<g mask="{body}">{_wedges(cx, cy, size, 14, colours, turn)}</g>')
    # The shade: the glyph less itself moved up-left leaves a lower-right crescent.
    off = size * 0.022
    shade = _mask(doc, _fat(cx, base, size, ch, WHITE, fat) +
                  _fat(cx - off, base - off, size, ch, "#000000", fat))
    doc.add(f'<rect width="{doc.width}" height="{doc.height}" fill="{INK}" opacity="0.3" '
            f'mask="{shade}"/>')
    # The shine: the same trick the other way, a rim of light along the upper left.
    off = size * 0.013
    shine = _mask(doc, _fat(cx, base, size, ch, WHITE, fat) +
                  _fat(cx + off, base + off, size, ch, "#000000", fat))
    doc.add(f'<rect width="{doc.width}" height="{doc.height}" fill="{WHITE}" opacity="0.6" '
            f'mask="{shine}"/>')


# ------------------------------------------------------------ 3, 2, 1


def start_digit(ch: str, k: int) -> Svg:
    doc = Svg(START_SIZE, START_SIZE)
    c = START_SIZE / 2
    # A burst of kaleidoscope rays behind the numeral, soft at the edge.
    rays = doc.radial_gradient([(0, WHITE, 0.55), (0.55, WHITE, 0.22), (1, WHITE, 0)])
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(c - 4)}" fill="{rays}"/>')
    colours = FACETS[2 * k:] + FACETS[:2 * k]
    doc.facet_star(c, c, 196, count=8, inner=0.62, turn=-90 + 22.5 * k, colours=colours,
                   line=None, extra=' opacity="0.45"')
    # Sparkles round it, on the corners of the square.
    for i, (sx, sy, r) in enumerate(((62, 70, 26), (360, 92, 20), (352, 350, 24),
                                     (70, 342, 18))):
        doc.facet_star(sx, sy, r, count=4, line_w=3, colours=colours[i:] + colours[:i],
                       turn=-90 + 12 * i)
    _numeral(doc, ch, c, c, 456, colours, 13, -90 + 11 * k)
    return doc


# ------------------------------------------------------ 5, 4, 3, 2, 1


def _alarm_marks(doc: Svg, c: float, r0: float, r1: float, count: int, turn: float) -> None:
    """Short strokes round the numeral, as round a ringing alarm clock."""
    marks = []
    for i in range(count):
        a = math.radians(turn + 360.0 * i / count)
        p0 = (c + r0 * math.cos(a), c + r0 * math.sin(a))
        p1 = (c + r1 * math.cos(a), c + r1 * math.sin(a))
        marks.append(f"M{n(p0[0])},{n(p0[1])} L{n(p1[0])},{n(p1[1])}")
    d = " ".join(marks)
    doc.add(f'<path d="{d}" stroke="{INK}" stroke-width="15" stroke-linecap="round" '
            f'fill="none"/>')
    doc.add(f'<path d="{d}" stroke="{GOLD}" stroke-width="7" stroke-linecap="round" '
            f'fill="none"/>')


def end_digit(ch: str, k: int) -> Svg:
    doc = Svg(END_SIZE, END_SIZE)
    c = END_SIZE / 2
    # A red-hot jagged burst behind the numeral.
    glow = doc.radial_gradient([(0, GOLD_LIGHT, 0.7), (0.5, FACETS[1], 0.35),
                                (1, PLAYER[2][0], 0)])
    doc.add(f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(c - 3)}" fill="{glow}"/>')
    burst = star_points(c, c, 112, 84, 12, turn=-90 + 15 * (k % 2))
    doc.add(f'<polygon points="{pts(burst)}" fill="{INK}" stroke="{INK}" stroke-width="8" '
            f'stroke-linejoin="round"/>')
    doc.add(f'<polygon points="{pts(burst)}" fill="{mix(PLAYER[2][1], INK, 0.2)}"/>')
    inner = star_points(c, c, 98, 74, 12, turn=-90 + 15 * (k % 2))
    doc.add(f'<polygon points="{pts(inner)}" fill="{PLAYER[2][0]}"/>')
    _alarm_marks(doc, c, 112, 124, 12, -75 + 15 * (k % 2))
    _numeral(doc, ch, c, c + 2, 240, [GOLD, FACETS[1], GOLD_LIGHT, GOLD_SHADE, FACETS[2],
                                      mix(FACETS[1], ACCENT, 0.3)], 8, -90 + 13 * k)
    return doc


def outputs():
    out = [start_digit(ch, k).output(f"{CHIFFRE}/{ch}.png") for k, ch in enumerate("321")]
    names = ["5", "4", "3fin", "2fin", "1fin"]
    out += [end_digit(ch, k).output(f"{CHIFFRE}/{name}.png")
            for k, (ch, name) in enumerate(zip("54321", names))]
    return out
