"""The shared body rig of the player characters.

Every character is the same skeleton (hips, torso, neck, head, two arms, two
legs) posed by a `Pose` and dressed by a `Look`. Limbs are two-bone chains
solved from where their hand or foot goes, so feet stay on the ground and a
punch reaches where it should. All drawings face right; the game mirrors them.

Frames are 360 x 440 and shown at scale 0.25: the soles sit on y = 420, the
picture centre (180, 220) is the player's centre.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field, replace
from typing import Callable

from .common import (ACCENT, FACETS, GLOW, GLOW_DEEP, GOLD, INK, WHITE, Svg, circle_d, darker,
                     ellipse_d, ink_width, lighter, mix, n, pts, rounded_rect_d, star_points)

FRAME_W, FRAME_H = 360, 440
GROUND = 420.0
CENTRE_X = 180.0
SCALE = 0.25
LW = ink_width(SCALE)            # 12 px: 3 px on screen
DETAIL = LW * 0.62               # lines inside a shape (mouth, folds)
SHADE_OFF = (10.0, 10.0)         # the shade crescent, lower right


# ------------------------------------------------------------------ vectors

def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def length(a):
    return math.hypot(a[0], a[1])


def rot(v, degrees):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def ik(root, target, l1, l2, bend):
    """Middle joint and end of a two-bone chain from `root` toward `target`.

    bend = +1 puts the joint forward of a limb hanging down (a knee), -1
    behind it (an elbow: behind a hanging arm, under an arm held forward).
    A target out of reach straightens the limb toward it.
    """
    d_vec = sub(target, root)
    d = length(d_vec)
    base = math.atan2(d_vec[1], d_vec[0])
    d = min(max(d, abs(l1 - l2) + 1e-3), (l1 + l2) * 0.999)
    c = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    a = math.acos(min(1.0, max(-1.0, c)))
    ang = base - bend * a
    mid = (root[0] + l1 * math.cos(ang), root[1] + l1 * math.sin(ang))
    end = (root[0] + d * math.cos(base), root[1] + d * math.sin(base))
    return mid, end


def _unit(v):
    d = length(v) or 1.0
    return (v[0] / d, v[1] / d)


def path_d(points) -> str:
    p = list(points)
    return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in p)


def _cut(points, t0, t1):
    """The part of a polyline between fractions t0 and t1 of its length."""
    seg = [length(sub(points[i + 1], points[i])) for i in range(len(points) - 1)]
    total = sum(seg) or 1.0
    a, b = t0 * total, t1 * total
    out = []
    acc = 0.0
    for i, s in enumerate(seg):
        p, q = points[i], points[i + 1]
        lo, hi = acc, acc + s
        if hi >= a and lo <= b and s > 0:
            u0 = max(0.0, (a - lo) / s)
            u1 = min(1.0, (b - lo) / s)
            pa, pb = lerp(p, q, u0), lerp(p, q, u1)
            if not out:
                out.append(pa)
            elif length(sub(out[-1], pa)) > 1e-6:
                out.append(pa)
            out.append(pb)
        acc = hi
    return out or [points[0], points[0]]


# ------------------------------------------------------------- drawing bits

def limb(doc: Svg, points, width: float, layers, lw: float = LW) -> None:
    """A rounded limb in one outline; `layers` are (t0, t1, fill, shade) bands
    along its length, drawn in order (a sleeve over the arm, a boot over the
    shin). Each band has its shade on the lower right."""
    doc.add(f'<path d="{path_d(points)}" fill="none" stroke="{INK}" '
            f'stroke-width="{n(width + 2 * lw)}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    off = width * 0.11
    for t0, t1, fill, shade in layers:
        d = path_d(_cut(points, t0, t1))
        doc.add(f'<path d="{d}" fill="none" stroke="{shade}" stroke-width="{n(width)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
        doc.add(f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{n(width * 0.74)}" '
                f'stroke-linecap="round" stroke-linejoin="round" '
                f'transform="translate({n(-off)},{n(-off)})"/>')


def line(doc: Svg, d: str, width: float = DETAIL, colour: str = INK, extra: str = "") -> None:
    doc.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def dot(doc: Svg, x: float, y: float, r: float, colour: str, extra: str = "") -> None:
    doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{colour}"{extra}/>')


def ell(doc: Svg, x, y, rx, ry, colour, angle=0.0, extra="") -> None:
    t = f' transform="rotate({n(angle)} {n(x)} {n(y)})"' if angle else ""
    doc.add(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" fill="{colour}"{t}'
            f'{extra}/>')


def rounded_body_d(wt: float, wb: float, h: float, rt: float, rb: float,
                   bulge: float = 0.0) -> str:
    """A torso-like shape standing on (0, 0): bottom width wb, top width wt at
    y = -h, rounded corners, sides bulging out by `bulge`."""
    xt, xb = wt / 2, wb / 2
    return (f"M{n(-xt + rt)},{n(-h)} L{n(xt - rt)},{n(-h)} "
            f"Q{n(xt)},{n(-h)} {n(xt)},{n(-h + rt)} "
            f"C{n(xt + bulge)},{n(-h * 0.62)} {n(xb + bulge)},{n(-h * 0.3)} {n(xb)},{n(-rb)} "
            f"Q{n(xb)},0 {n(xb - rb)},0 L{n(-xb + rb)},0 Q{n(-xb)},0 {n(-xb)},{n(-rb)} "
            f"C{n(-xb - bulge)},{n(-h * 0.3)} {n(-xt - bulge)},{n(-h * 0.62)} "
            f"{n(-xt)},{n(-h + rt)} Q{n(-xt)},{n(-h)} {n(-xt + rt)},{n(-h)} Z")


def group(doc: Svg, transform: str) -> None:
    doc.add(f'<g transform="{transform}">')


def end(doc: Svg) -> None:
    doc.add("</g>")


def sparkle(doc: Svg, x: float, y: float, r: float, colour: str = WHITE,
            line_w: float = LW * 0.5, angle: float = 0.0) -> None:
    """A four-point twinkle with a thin ink line."""
    p = star_points(x, y, r, r * 0.3, 4, turn=-90 + angle)
    doc.add(f'<polygon points="{pts(p)}" fill="{INK}" stroke="{INK}" '
            f'stroke-width="{n(2 * line_w)}" stroke-linejoin="round"/>')
    doc.add(f'<polygon points="{pts(p)}" fill="{colour}"/>')


def swoosh(doc: Svg, curve, width: float, opacity: float = 1.0) -> None:
    """A motion trail along `curve` (points from its tail to its head): thin at
    the tail, widest near the head, white with a soft energy glow."""
    m = len(curve)
    top, bottom = [], []
    for i, p in enumerate(curve):
        t = i / (m - 1)
        q = curve[min(i + 1, m - 1)] if i < m - 1 else p
        r = curve[max(i - 1, 0)] if i == m - 1 else p
        tangent = _unit(sub(q, r)) if i < m - 1 else _unit(sub(p, curve[i - 1]))
        normal = (-tangent[1], tangent[0])
        w = width * (t ** 1.4) * (1 - 0.35 * t ** 6)
        top.append(add(p, mul(normal, -w / 2)))
        bottom.append(add(p, mul(normal, w / 2)))
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in top + bottom[::-1]) + " Z"
    soft = doc.blur(width * 0.25)
    doc.add(f'<path d="{d}" fill="{GLOW_DEEP}" opacity="{n(0.6 * opacity)}" filter="{soft}"/>')
    doc.add(f'<path d="{d}" fill="{GLOW}" opacity="{n(opacity)}" '
            f'transform="translate(0,{n(width * 0.08)})"/>')
    doc.add(f'<path d="{d}" fill="{WHITE}" opacity="{n(opacity)}"/>')


def glow_path(doc: Svg, d: str, width: float, opacity: float = 1.0, core: str = WHITE,
              halo: str = GLOW_DEEP) -> None:
    """An energy stroke: no ink line, a blurred wider halo under a bright core."""
    soft = doc.blur(width * 0.6)
    doc.add(f'<path d="{d}" fill="none" stroke="{halo}" stroke-width="{n(width * 2.2)}" '
            f'stroke-linecap="round" opacity="{n(0.55 * opacity)}" filter="{soft}"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{GLOW}" stroke-width="{n(width * 1.4)}" '
            f'stroke-linecap="round" opacity="{n(0.8 * opacity)}"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{core}" stroke-width="{n(width * 0.7)}" '
            f'stroke-linecap="round" opacity="{n(opacity)}"/>')


# -------------------------------------------------------------------- faces
# A face is drawn in head-local coordinates: head centre (0, 0), the head's
# half sizes rx, ry. Facing right, the face sits right of the centre.

CHEEK = lighter(ACCENT, 0.25)


@dataclass(frozen=True)
class FaceStyle:
    centre: float = 0.3          # face centre, fraction of rx right of the head centre
    eye_y: float = -0.02         # fraction of ry
    eye_gap: float = 0.44        # distance between the eyes, fraction of rx
    eye_size: float = 1.0
    eye_colour: str = INK
    mouth_y: float = 0.4         # fraction of ry
    mouth: str = "human"         # human, beak, muzzle, none
    cheeks: bool = True
    cheek_y: float = 1.8         # below the eyes, in eye heights
    cheek_colour: str = ""       # "" for the usual blush
    cheek_size: float = 1.0
    lashes: bool = False
    big_eyes: bool = False       # white eyes with a big pupil instead of ink beads
    beak_size: float = 1.0
    rest_brows: str | None = None   # brows shown when the expression has none
    brows: bool = True
    nose: bool = False
    beak: tuple = (mix(FACETS[1], GOLD, 0.4), darker(FACETS[1], 0.15))   # bird faces


# The expressions: (eyes, mouth, brows)
EXPRESSIONS = {
    "smile": ("open", "smile", None),
    "happy": ("happy", "big", None),
    "calm": ("open", "soft", None),
    "blink": ("blink", "soft", None),
    "run": ("open", "grin", "up"),
    "effort": ("squint", "teeth", "down"),
    "fierce": ("open", "shout", "down"),
    "guard": ("open", "flat", "down"),
    "wow": ("wide", "o", "up"),
    "yell": ("wide", "shout", "up"),
    "hurt": ("squint", "wavy", "worry"),
    "dizzy": ("x", "wavy", None),
    "ko": ("spiral", "tongue", None),
}


def _eye(doc: Svg, kind: str, x: float, y: float, w: float, h: float, colour: str,
         side: int, lw: float) -> None:
    """One eye; side is -1 for the left one (nearer the ear), +1 for the right."""
    dw = lw * 0.75
    if kind == "open":
        ell(doc, x, y, w, h, colour)
        dot(doc, x - w * 0.3, y - h * 0.38, w * 0.42, WHITE)
    elif kind == "big":
        doc.add(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(w * 1.25)}" ry="{n(h * 1.05)}" '
                f'fill="{WHITE}" stroke="{INK}" stroke-width="{n(dw * 0.8)}"/>')
        ell(doc, x + w * 0.3, y + h * 0.12, w * 0.8, h * 0.78, colour)
        dot(doc, x + w * 0.05, y - h * 0.25, w * 0.32, WHITE)
    elif kind == "wide":
        doc.add(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(w * 1.3)}" ry="{n(h * 1.15)}" '
                f'fill="{WHITE}" stroke="{colour}" stroke-width="{n(dw * 0.8)}"/>')
        dot(doc, x + w * 0.25, y + h * 0.05, w * 0.55, colour)
    elif kind == "happy":
        line(doc, f"M{n(x - w * 1.1)},{n(y + h * 0.35)} Q{n(x)},{n(y - h * 1.1)} "
                  f"{n(x + w * 1.1)},{n(y + h * 0.35)}", dw, colour)
    elif kind == "blink":
        line(doc, f"M{n(x - w * 1.1)},{n(y + h * 0.1)} Q{n(x)},{n(y + h * 0.45)} "
                  f"{n(x + w * 1.1)},{n(y + h * 0.1)}", dw, colour)
    elif kind == "squint":     # "><": each chevron points at the nose
        line(doc, f"M{n(x + side * w)},{n(y - h * 0.7)} L{n(x - side * w * 0.9)},{n(y)} "
                  f"L{n(x + side * w)},{n(y + h * 0.7)}", dw, colour)
    elif kind == "x":
        r = max(w, h * 0.7) * 0.95
        line(doc, f"M{n(x - r)},{n(y - r)} L{n(x + r)},{n(y + r)} M{n(x + r)},{n(y - r)} "
                  f"L{n(x - r)},{n(y + r)}", dw, colour)
    elif kind == "spiral":
        r = max(w, h * 0.8) * 1.35
        p = []
        turns = 1.75
        for i in range(0, 41):
            t = i / 40
            a = side * t * turns * 2 * math.pi
            rr = r * (0.12 + 0.88 * t)
            p.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        line(doc, path_d(p), dw * 0.62, colour)


def _brow(doc: Svg, kind: str, x: float, y: float, w: float, side: int, lw: float,
          colour: str) -> None:
    if not kind:
        return
    inner, outer = x - side * w, x + side * w
    if kind == "down":     # frowning: inner end low
        a, b = (inner, y + w * 0.45), (outer, y - w * 0.35)
    elif kind == "worry":  # inner end high
        a, b = (inner, y - w * 0.4), (outer, y + w * 0.3)
    else:                  # raised
        a, b = (inner, y - w * 0.15), (outer, y - w * 0.15)
    mid = ((a[0] + b[0]) / 2, min(a[1], b[1]) - w * 0.25)
    line(doc, f"M{n(a[0])},{n(a[1])} Q{n(mid[0])},{n(mid[1])} {n(b[0])},{n(b[1])}",
         lw * 0.8, colour)


def _mouth(doc: Svg, kind: str, x: float, y: float, s: float, lw: float) -> None:
    dw = lw * 0.7
    tongue = lighter(ACCENT, 0.1)
    if kind == "soft":
        line(doc, f"M{n(x - s)},{n(y - s * 0.2)} Q{n(x)},{n(y + s * 0.55)} "
                  f"{n(x + s)},{n(y - s * 0.2)}", dw)
    elif kind in ("smile", "big", "grin"):
        k = {"smile": 1.0, "big": 1.3, "grin": 1.15}[kind]
        w, h = s * k, s * 0.9 * k
        d = (f"M{n(x - w)},{n(y - h * 0.25)} Q{n(x)},{n(y - h * 0.05)} "
             f"{n(x + w)},{n(y - h * 0.25)} "
             f"Q{n(x + w * 0.8)},{n(y + h)} {n(x)},{n(y + h)} "
             f"Q{n(x - w * 0.8)},{n(y + h)} {n(x - w)},{n(y - h * 0.25)} Z")
        doc.add(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{n(dw)}" '
                f'stroke-linejoin="round"/>')
        ell(doc, x, y + h * 0.62, w * 0.5, h * 0.3, tongue)
        if kind == "grin":
            doc.add(f'<path d="M{n(x - w * 0.78)},{n(y - h * 0.1)} L{n(x + w * 0.78)},'
                    f'{n(y - h * 0.1)} L{n(x + w * 0.6)},{n(y + h * 0.22)} L{n(x - w * 0.6)},'
                    f'{n(y + h * 0.22)} Z" fill="{WHITE}"/>')
    elif kind == "teeth":
        w, h = s * 1.05, s * 0.55
        doc.add(f'<rect x="{n(x - w)}" y="{n(y - h)}" width="{n(2 * w)}" height="{n(2 * h)}" '
                f'rx="{n(h * 0.9)}" fill="{WHITE}" stroke="{INK}" stroke-width="{n(dw)}"/>')
        line(doc, f"M{n(x - w * 0.8)},{n(y)} L{n(x + w * 0.8)},{n(y)}", dw * 0.7)
        line(doc, f"M{n(x)},{n(y - h)} L{n(x)},{n(y + h)} M{n(x - w * 0.5)},{n(y - h)} "
                  f"L{n(x - w * 0.5)},{n(y + h)} M{n(x + w * 0.5)},{n(y - h)} "
                  f"L{n(x + w * 0.5)},{n(y + h)}", dw * 0.5)
    elif kind == "shout":
        w, h = s * 0.85, s * 1.0
        doc.add(f'<path d="M{n(x - w)},{n(y - h * 0.4)} Q{n(x)},{n(y - h * 0.75)} '
                f'{n(x + w)},{n(y - h * 0.4)} Q{n(x + w)},{n(y + h)} {n(x)},{n(y + h)} '
                f'Q{n(x - w)},{n(y + h)} {n(x - w)},{n(y - h * 0.4)} Z" fill="{INK}" '
                f'stroke="{INK}" stroke-width="{n(dw)}" stroke-linejoin="round"/>')
        ell(doc, x, y + h * 0.55, w * 0.55, h * 0.32, tongue)
    elif kind == "o":
        doc.add(f'<ellipse cx="{n(x)}" cy="{n(y + s * 0.2)}" rx="{n(s * 0.42)}" '
                f'ry="{n(s * 0.55)}" fill="{INK}" stroke="{INK}" stroke-width="{n(dw)}"/>')
    elif kind == "flat":
        line(doc, f"M{n(x - s * 0.7)},{n(y + s * 0.1)} Q{n(x)},{n(y - s * 0.05)} "
                  f"{n(x + s * 0.7)},{n(y + s * 0.15)}", dw)
    elif kind == "wavy":
        p = [(x - s + i * s / 3, y + (s * 0.18 if i % 2 else -s * 0.18)) for i in range(7)]
        line(doc, path_d(p), dw)
    elif kind == "tongue":
        line(doc, f"M{n(x - s)},{n(y)} Q{n(x)},{n(y + s * 0.3)} {n(x + s)},{n(y - s * 0.05)}", dw)
        doc.add(f'<path d="M{n(x + s * 0.05)},{n(y + s * 0.1)} Q{n(x + s * 0.1)},'
                f'{n(y + s * 1.0)} {n(x + s * 0.45)},{n(y + s * 0.85)} Q{n(x + s * 0.75)},'
                f'{n(y + s * 0.6)} {n(x + s * 0.65)},{n(y + s * 0.02)} Z" fill="{tongue}" '
                f'stroke="{INK}" stroke-width="{n(dw * 0.8)}" stroke-linejoin="round"/>')


def _beak(doc: Svg, style: FaceStyle, kind: str, x: float, y: float, s: float,
          lw: float) -> None:
    fill, shade = style.beak
    open_ = kind in ("smile", "big", "grin", "shout", "o", "tongue")
    gape = {"shout": 0.9, "big": 0.7, "o": 0.55, "tongue": 0.5}.get(kind, 0.45 if open_ else 0.0)
    tip = s * 1.55
    upper = (f"M{n(x - s * 0.5)},{n(y - s * 0.55)} Q{n(x + tip * 0.55)},{n(y - s * 0.7)} "
             f"{n(x + tip)},{n(y + s * 0.05)} Q{n(x + s * 0.4)},{n(y + s * 0.2)} "
             f"{n(x - s * 0.5)},{n(y + s * 0.15)} Z")
    lower = (f"M{n(x - s * 0.45)},{n(y + s * 0.1)} "
             f"L{n(x + tip * 0.75)},{n(y + s * 0.12 + gape * s * 0.6)} "
             f"Q{n(x + s * 0.2)},{n(y + s * 0.6 + gape * s * 0.7)} "
             f"{n(x - s * 0.45)},{n(y + s * 0.5)} Z")
    if open_:
        doc.add(f'<path d="M{n(x - s * 0.3)},{n(y + s * 0.1)} '
                f'L{n(x + tip * 0.72)},{n(y + s * 0.1)} '
                f'L{n(x + tip * 0.7)},{n(y + s * 0.15 + gape * s * 0.6)} L{n(x - s * 0.3)},'
                f'{n(y + s * 0.45)} Z" fill="{INK}"/>')
    doc.shaded(lower, darker(fill, 0.06), shade, INK, lw * 0.7, (3, 3))
    doc.shaded(upper, fill, shade, INK, lw * 0.7, (3, 4))


def face(doc: Svg, style: FaceStyle, expression: str, rx: float, ry: float,
         lw: float = LW) -> None:
    """Eyes, brows, mouth (or beak or muzzle) and cheeks for an expression."""
    eyes, mouth, brows = EXPRESSIONS[expression]
    if style.big_eyes and eyes == "open":
        eyes = "big"
    cx = style.centre * rx
    gap = style.eye_gap * rx
    ey = style.eye_y * ry
    w, h = rx * 0.105 * style.eye_size, ry * 0.165 * style.eye_size
    left = (cx - gap / 2, ey)                    # the near eye, bigger
    right = (cx + gap / 2, ey - ry * 0.015)      # the far one, by the profile
    if style.cheeks and eyes not in ("x", "spiral"):
        cy = ey + h * style.cheek_y
        k = style.cheek_size
        colour = style.cheek_colour or CHEEK
        op = "1" if style.cheek_colour else "0.75"
        ell(doc, left[0] - w * 1.2, cy, w * 1.4 * k, h * 0.5 * k, colour, extra=f' opacity="{op}"')
        ell(doc, right[0] + w * 1.35, cy - h * 0.05, w * 0.95 * k, h * 0.45 * k, colour,
            extra=f' opacity="{op}"')
    _eye(doc, eyes, *left, w, h, style.eye_colour, -1, lw)
    _eye(doc, eyes, *right, w * 0.86, h * 0.97, style.eye_colour, 1, lw)
    if style.lashes and eyes in ("open", "wide", "happy", "blink"):
        for (x, y), ww, sd in ((left, w, -1), (right, w * 0.86, 1)):
            k = 1.3 if eyes == "wide" else 1.0
            line(doc, f"M{n(x + sd * ww * 0.8 * k)},{n(y - h * 0.75 * k)} l{n(sd * ww * 0.7)},"
                      f"{n(-h * 0.3)} M{n(x + sd * ww * 0.2 * k)},{n(y - h * 0.98 * k)} "
                      f"l{n(sd * ww * 0.3)},{n(-h * 0.42)}", lw * 0.55, style.eye_colour)
    brows = brows or style.rest_brows
    if style.brows and brows:
        _brow(doc, brows, left[0], ey - h * 1.75, w * 1.25, -1, lw, style.eye_colour)
        _brow(doc, brows, right[0], ey - h * 1.8, w * 1.05, 1, lw, style.eye_colour)
    my = style.mouth_y * ry
    ms = rx * 0.15
    if style.mouth == "beak":
        _beak(doc, style, mouth, cx + gap * 0.15, my - ry * 0.12, ms * 1.1 * style.beak_size, lw)
    elif style.mouth == "human":
        if style.nose:
            line(doc, f"M{n(cx + gap * 0.1)},{n(ey + h * 1.2)} q{n(ms * 0.45)},{n(ms * 0.4)} "
                      f"{n(-ms * 0.1)},{n(ms * 0.6)}", lw * 0.55)
        _mouth(doc, mouth, cx + gap * 0.05, my, ms, lw)
    elif style.mouth == "muzzle":
        _mouth(doc, mouth, cx + gap * 0.12, my, ms * 0.85, lw)


# --------------------------------------------------------------- the rig


@dataclass(frozen=True)
class Pose:
    """One frame's pose. Feet offsets are in units of a 96 px leg, hand
    offsets of a 90 px arm; each Look rescales them to its own limbs."""
    crouch: float = 0.0        # hips lowered (px); feet stay where they are
    lift: float = 0.0          # whole body raised off the ground (px)
    hip_dx: float = 0.0
    lean: float = 0.0          # torso tilt, degrees, + leans forward (right)
    head_tilt: float = 0.0
    head_dy: float = 0.0       # extra head drop (px)
    # Ankles: (x from the hips, height above the standing ankle, foot angle,
    # + = toes down).
    front_foot: tuple = (10.0, 0.0, 0.0)
    back_foot: tuple = (-12.0, 0.0, 0.0)
    # Wrists, from their shoulder.
    front_hand: tuple = (12.0, 84.0)
    back_hand: tuple = (-12.0, 84.0)
    front_reach: float = 1.0   # arm stretch (a punch stretches past its length)
    # Elbows, from their shoulder, when the pose wants them somewhere exact
    # (crossed arms); otherwise they bend naturally.
    front_elbow: tuple | None = None
    back_elbow: tuple | None = None
    back_arm_front: bool = False
    arms_under_head: bool = False   # raised arms pass behind the big head
    fist: tuple = (False, False)   # (front, back) hands closed
    face: str = "smile"
    flow: float = 0.0          # how far loose things (hair, cape, scarf) trail back
    rise: float = 0.0          # how far they float up (falling) or hang (rising)
    rot: float = 0.0           # whole body rotation (degrees) about `pivot`
    pivot: tuple = (180.0, 320.0)
    shift: tuple = (0.0, 0.0)  # whole body translation after rotation
    squash: tuple = (1.0, 1.0)  # about the feet
    zoom: float = 1.0          # whole figure, about the picture's foot point
    phase: float = 0.0         # 0..1 in the animation, for small secondary motion
    fx: tuple = ()             # effects drawn with the body

    def but(self, **kw) -> "Pose":
        return replace(self, **kw)


@dataclass
class Rig:
    """A solved skeleton, in picture coordinates (after hips and lean)."""
    look: "Look"
    pose: Pose
    hip: tuple
    lean: float
    neck: tuple
    shoulder_f: tuple
    shoulder_b: tuple
    elbow_f: tuple
    wrist_f: tuple
    elbow_b: tuple
    wrist_b: tuple
    hip_f: tuple
    hip_b: tuple
    knee_f: tuple
    ankle_f: tuple
    knee_b: tuple
    ankle_b: tuple
    head: tuple
    head_angle: float

    def to_world(self, p):
        """A point of the torso's own frame (hips at 0, 0, up is -y)."""
        return add(self.hip, rot(p, self.lean))


@dataclass(frozen=True)
class Body:
    """Proportions of a character's rig."""
    leg: float = 90.0           # hip to ankle
    leg_w: float = 32.0
    hip_w: float = 24.0         # distance between the hip joints
    torso_h: float = 98.0
    torso_wt: float = 88.0
    torso_wb: float = 96.0
    torso_rt: float = 30.0
    torso_rb: float = 22.0
    torso_bulge: float = 4.0
    shoulder_drop: float = 18.0
    shoulder_w: float = 20.0    # the shoulders' spread (3/4 view)
    arm: float = 96.0
    arm_w: float = 28.0
    hand_r: float = 18.0
    head_at: tuple = (6.0, -76.0)   # head centre from the neck
    knee_bend: float = 1.0


def solve(look, pose: Pose) -> Rig:
    b: Body = look.body
    kl = b.leg / 96.0
    ka = b.arm / 90.0
    # The outline of the soles touches y = GROUND; no foot goes below it.
    back, front, bottom = getattr(look.leg, "foot", FOOT_BOXES["sneaker"])
    ankle_rest = GROUND - LW - bottom

    def lowest(angle):
        a = math.radians(angle)
        return max(x * math.sin(a) + bottom * math.cos(a) for x in (-back, front))

    hip = (CENTRE_X + pose.hip_dx * kl + look.x_shift,
           ankle_rest - b.leg * 0.965 + pose.crouch * kl - pose.lift)
    lean = pose.lean

    def world(p):
        return add(hip, rot(p, lean))

    neck = world((0.0, -b.torso_h))
    # Three-quarter view: the near (front) side is the one on the left.
    shoulder_f = world((-b.shoulder_w * 0.5, -b.torso_h + b.shoulder_drop))
    shoulder_b = world((b.shoulder_w * 0.5, -b.torso_h + b.shoulder_drop))
    hip_f = world((-b.hip_w * 0.5, -8.0))
    hip_b = world((b.hip_w * 0.5, -8.0))

    def leg(h, foot):
        fx, fy, fa = foot
        y = min(ankle_rest - pose.lift - fy * kl, GROUND - LW - lowest(fa))
        return ik(h, (hip[0] + fx * kl, y), b.leg / 2, b.leg / 2, b.knee_bend)

    knee_f, ankle_f = leg(hip_f, pose.front_foot)
    knee_b, ankle_b = leg(hip_b, pose.back_foot)
    l1 = b.arm * 0.52
    l2 = b.arm * 0.48

    def arm(shoulder, hand, elbow, reach):
        target = add(shoulder, mul(hand, ka))
        if elbow is None:
            return ik(shoulder, target, l1 * reach, l2 * reach, -1)
        e = add(shoulder, mul(_unit(elbow), l1))
        return e, add(e, mul(_unit(sub(target, e)), l2))

    elbow_f, wrist_f = arm(shoulder_f, pose.front_hand, pose.front_elbow, pose.front_reach)
    elbow_b, wrist_b = arm(shoulder_b, pose.back_hand, pose.back_elbow, 1.0)
    head_angle = lean * 0.5 + pose.head_tilt
    head = add(neck, rot((b.head_at[0], b.head_at[1] + pose.head_dy), lean * 0.5))
    return Rig(look, pose, hip, lean, neck, shoulder_f, shoulder_b, elbow_f, wrist_f,
               elbow_b, wrist_b, hip_f, hip_b, knee_f, ankle_f, knee_b, ankle_b, head,
               head_angle)


def hand_angle(rig: Rig, front: bool) -> float:
    e, w = (rig.elbow_f, rig.wrist_f) if front else (rig.elbow_b, rig.wrist_b)
    return math.degrees(math.atan2(w[1] - e[1], w[0] - e[0]))


def foot_angle(rig: Rig, front: bool) -> float:
    return (rig.pose.front_foot if front else rig.pose.back_foot)[2]


# The parts a Look draws; each receives (doc, rig, ...).
Part = Callable[..., None]


@dataclass
class Look:
    """Everything that makes a character: colours, proportions, parts."""
    name: str
    body: Body
    skin: tuple                       # (fill, shade)
    head: Part                        # head(doc, look, expression, lw, flow, rise)
    torso: Part                       # torso(doc, rig): drawn in torso-local coordinates
    arm: Part                         # arm(doc, rig, front)
    leg: Part                         # leg(doc, rig, front)
    behind: Part | None = None        # cape, backpack, tail: behind everything
    neck: Part | None = None          # scarf, collar: over the torso, under the head
    over: Part | None = None          # in front of everything (a strap, a shoulder pad)
    head_back: Part | None = None     # long hair behind the body: (doc, look, lw, flow, rise)
    x_shift: float = 0.0
    head_box: tuple = (-110.0, -120.0, 110.0, 100.0)   # head extent, head-local
    extra: dict = field(default_factory=dict)


def draw_head_at(doc: Svg, look: Look, x: float, y: float, angle: float, scale: float,
                 expression: str, flow: float = 0.0, rise: float = 0.0,
                 lw: float = LW, with_back: bool = False) -> None:
    group(doc, f"translate({n(x)},{n(y)}) rotate({n(angle)}) scale({n(scale)})")
    if with_back and look.head_back:
        look.head_back(doc, look, lw / scale, flow, rise)
    look.head(doc, look, expression, lw / scale, flow, rise)
    end(doc)


def draw_figure(doc: Svg, look: Look, pose: Pose, effects_behind=None, effects_front=None) -> Rig:
    """The whole character in a pose. Returns the solved rig."""
    rig = solve(look, pose)
    sx, sy = pose.squash
    tr = []
    if pose.shift != (0.0, 0.0):
        tr.append(f"translate({n(pose.shift[0])},{n(pose.shift[1])})")
    if pose.zoom != 1.0:
        tr.append(f"translate({n(CENTRE_X)},{n(GROUND)}) scale({n(pose.zoom)}) "
                  f"translate({n(-CENTRE_X)},{n(-GROUND)})")
    if pose.rot:
        tr.append(f"rotate({n(pose.rot)} {n(pose.pivot[0])} {n(pose.pivot[1])})")
    if (sx, sy) != (1.0, 1.0):
        tr.append(f"translate({n(CENTRE_X)},{n(GROUND)}) scale({n(sx)},{n(sy)}) "
                  f"translate({n(-CENTRE_X)},{n(-GROUND)})")
    group(doc, " ".join(tr) or "translate(0,0)")
    if effects_behind:
        effects_behind(doc, rig)
    if look.behind:
        look.behind(doc, rig)
    if look.head_back:
        group(doc, f"translate({n(rig.head[0])},{n(rig.head[1])}) rotate({n(rig.head_angle)})")
        look.head_back(doc, look, LW, pose.flow, pose.rise)
        end(doc)
    if not pose.back_arm_front:
        look.arm(doc, rig, False)
    look.leg(doc, rig, False)
    look.leg(doc, rig, True)
    group(doc, f"translate({n(rig.hip[0])},{n(rig.hip[1])}) rotate({n(rig.lean)})")
    look.torso(doc, rig)
    end(doc)
    if look.neck:
        look.neck(doc, rig)
    if pose.back_arm_front:
        look.arm(doc, rig, False)
    if pose.arms_under_head:
        look.arm(doc, rig, True)
    draw_head_at(doc, look, rig.head[0], rig.head[1], rig.head_angle, 1.0, pose.face,
                 pose.flow, pose.rise)
    if not pose.arms_under_head:
        look.arm(doc, rig, True)
    if look.over:
        look.over(doc, rig)
    if effects_front:
        effects_front(doc, rig)
    end(doc)
    return rig


# ------------------------------------------------------ standard body parts

def std_arm(sleeve, sleeve_len: float = 0.55, hand=None, shape: str = "hand",
            band=None) -> Part:
    """An arm: skin (or fur) with a sleeve over its top part and a hand at its
    end: "hand" (a fist when the pose says so), "glove" (boxing), "mitt"
    (a round paw or robot hand), "wing" (feather tips), "flipper".
    `band` is a stripe colour down the sleeve."""

    def draw(doc: Svg, rig: Rig, front: bool) -> None:
        b: Body = rig.look.body
        skin = hand or rig.look.skin
        tint = 0.0 if front else 0.14
        s = (rig.shoulder_f, rig.elbow_f, rig.wrist_f) if front else \
            (rig.shoulder_b, rig.elbow_b, rig.wrist_b)
        arm_fill = rig.look.extra.get("arm_skin", rig.look.skin)
        layers = [(0.0, 1.0, darker(arm_fill[0], tint), darker(arm_fill[1], tint))]
        if sleeve and sleeve_len > 0:
            layers.append((0.0, sleeve_len, darker(sleeve[0], tint), darker(sleeve[1], tint)))
        limb(doc, list(s), b.arm_w, layers)
        if band:
            d = path_d(_cut(list(s), 0.08, sleeve_len - 0.08))
            doc.add(f'<path d="{d}" fill="none" stroke="{darker(band, tint)}" '
                    f'stroke-width="{n(b.arm_w * 0.22)}" stroke-linecap="round" '
                    f'stroke-linejoin="round" transform="translate({n(-b.arm_w * 0.12)},'
                    f'{n(-b.arm_w * 0.12)})"/>')
        fist = rig.pose.fist[0 if front else 1]
        w = s[2]
        ang = hand_angle(rig, front)
        fill, shade = darker(skin[0], tint), darker(skin[1], tint)
        r = b.hand_r
        if shape == "glove":
            r *= 1.55
            c = add(w, rot((r * 0.55, 0.0), ang))
            thumb = add(c, rot((-r * 0.1, -r * 0.75), ang))
            cuff_c = add(w, rot((-r * 0.2, 0.0), ang))
            group(doc, f"translate({n(cuff_c[0])},{n(cuff_c[1])}) rotate({n(ang)})")
            doc.shaded(rounded_rect_d(-r * 0.4, -r * 0.62, r * 0.7, r * 1.24, r * 0.2), WHITE,
                       darker(WHITE, 0.12 + tint), INK, LW * 0.8, (3, 3))
            end(doc)
            doc.blob([(c[0], c[1], r), (thumb[0], thumb[1], r * 0.42)], fill, shade, INK, LW,
                     (6, 6))
            doc.gloss(c[0] - r * 0.35, c[1] - r * 0.4, r * 0.28, r * 0.14, ang - 30, 0.5)
            return
        if shape == "wing":
            group(doc, f"translate({n(w[0])},{n(w[1])}) rotate({n(ang)})")
            for da, ln in ((-28, 0.9), (0, 1.15), (28, 0.9)):
                doc.shaded(ellipse_d(r * ln, 0, r * ln, r * 0.42), fill, shade, INK, LW,
                           (3, 3), extra=f' transform="rotate({da})"')
            end(doc)
            return
        if shape == "flipper":
            group(doc, f"translate({n(w[0])},{n(w[1])}) rotate({n(ang + 12)})")
            doc.shaded(f"M{n(-r * 0.4)},{n(-r * 0.6)} Q{n(r * 1.6)},{n(-r * 0.9)} "
                       f"{n(r * 2.1)},{n(r * 0.1)} Q{n(r * 1.4)},{n(r * 0.9)} "
                       f"{n(-r * 0.4)},{n(r * 0.6)} Z", fill, shade, INK, LW, (4, 4))
            line(doc, f"M{n(r * 0.9)},{n(-r * 0.2)} L{n(r * 1.6)},{n(-r * 0.1)} "
                      f"M{n(r * 0.9)},{n(r * 0.25)} L{n(r * 1.5)},{n(r * 0.35)}",
                 LW * 0.4, shade)
            end(doc)
            return
        c = add(w, rot((r * 0.35, 0.0), ang))
        if shape == "mitt" or fist:
            doc.blob([(c[0], c[1], r * 1.08)], fill, shade, INK, LW, (5, 5))
            if shape == "hand":
                k = add(c, rot((r * 0.1, -r * 0.5), ang))
                q = rot((r * 0.55, 0), ang + 75)
                line(doc, f"M{n(k[0])},{n(k[1])} l{n(q[0])},{n(q[1])}", LW * 0.45, shade)
        else:
            thumb = add(c, rot((r * 0.2, -r * 0.85), ang))
            doc.blob([(c[0], c[1], r), (thumb[0], thumb[1], r * 0.45)], fill, shade, INK, LW,
                     (5, 5))

    return draw


# Each shoe's extent from its ankle, at size 1: (heel, toe, sole).
FOOT_BOXES = {"sneaker": (24, 44, 22), "boot": (22, 42, 22), "paw": (22, 38, 23),
              "bird": (20, 44, 20), "talon": (16, 38, 22)}


def shoe_d(size: float, style: str = "sneaker") -> str:
    """A shoe around its ankle (0, 0), toes to the right, sole at y = 22 * size."""
    s = size
    if style == "boot":
        return (f"M{n(-20 * s)},{n(-18 * s)} L{n(12 * s)},{n(-18 * s)} L{n(14 * s)},{n(-2 * s)} "
                f"Q{n(40 * s)},{n(0)} {n(42 * s)},{n(12 * s)} L{n(42 * s)},{n(22 * s)} "
                f"L{n(-22 * s)},{n(22 * s)} Q{n(-25 * s)},{n(0)} {n(-20 * s)},{n(-18 * s)} Z")
    if style == "paw":
        return ellipse_d(8 * s, 10 * s, 30 * s, 13 * s)
    if style == "bird":
        return (f"M{n(-10 * s)},{n(4 * s)} Q{n(6 * s)},{n(-2 * s)} {n(24 * s)},{n(6 * s)} "
                f"L{n(40 * s)},{n(8 * s)} Q{n(48 * s)},{n(14 * s)} {n(40 * s)},{n(20 * s)} "
                f"L{n(-16 * s)},{n(20 * s)} Q{n(-26 * s)},{n(16 * s)} {n(-20 * s)},{n(10 * s)} Z")
    if style == "claw":
        return (f"M{n(-6 * s)},{n(12 * s)} Q{n(12 * s)},{n(4 * s)} {n(40 * s)},{n(16 * s)} "
                f"Q{n(44 * s)},{n(22 * s)} {n(36 * s)},{n(22 * s)} L{n(-18 * s)},{n(22 * s)} "
                f"Q{n(-24 * s)},{n(14 * s)} {n(-6 * s)},{n(12 * s)} Z")
    return (f"M{n(-16 * s)},{n(-10 * s)} Q{n(-2 * s)},{n(-16 * s)} {n(12 * s)},{n(-8 * s)} "
            f"Q{n(40 * s)},{n(-4 * s)} {n(44 * s)},{n(12 * s)} Q{n(46 * s)},{n(22 * s)} "
            f"{n(34 * s)},{n(22 * s)} L{n(-16 * s)},{n(22 * s)} Q{n(-26 * s)},{n(22 * s)} "
            f"{n(-24 * s)},{n(6 * s)} Q{n(-24 * s)},{n(-6 * s)} {n(-16 * s)},{n(-10 * s)} Z")


def std_leg(trousers, shoe, trouser_len: float = 1.0, shoe_style: str = "sneaker",
            shoe_size: float = 1.0, sole=WHITE, lace=None, leg_skin=None, band=None,
            sock=None, knee=None) -> Part:
    """A leg: skin or fur under trousers (down to `trouser_len` of the leg),
    a shoe turned with the foot. `band`: a stripe down the trousers; `sock`:
    (from, colours) a sock or boot top; `knee`: colours of a knee patch."""

    def draw(doc: Svg, rig: Rig, front: bool) -> None:
        b: Body = rig.look.body
        tint = 0.0 if front else 0.14
        h, k, a = (rig.hip_f, rig.knee_f, rig.ankle_f) if front else \
            (rig.hip_b, rig.knee_b, rig.ankle_b)
        base = leg_skin or rig.look.skin
        layers = [(0.0, 1.0, darker(base[0], tint), darker(base[1], tint))]
        if sock:
            layers.append((sock[0], 1.0, darker(sock[1][0], tint), darker(sock[1][1], tint)))
        if trousers and trouser_len > 0:
            layers.append((0.0, trouser_len, darker(trousers[0], tint), darker(trousers[1], tint)))
        limb(doc, [h, k, a], b.leg_w, layers)
        if band:
            d = path_d(_cut([h, k, a], 0.05, trouser_len - 0.06))
            doc.add(f'<path d="{d}" fill="none" stroke="{darker(band, tint)}" '
                    f'stroke-width="{n(b.leg_w * 0.2)}" stroke-linecap="round" '
                    f'stroke-linejoin="round" transform="translate({n(-b.leg_w * 0.14)},0)"/>')
        if knee:
            doc.shaded(ellipse_d(k[0], k[1], b.leg_w * 0.36, b.leg_w * 0.3), darker(knee[0], tint),
                       darker(knee[1], tint), INK, LW * 0.5, (2, 2))
        if shoe is None:
            return
        ang = foot_angle(rig, front)
        if shoe_style == "talon":
            fill, shade = darker(shoe[0], tint), darker(shoe[1], tint)
            group(doc, f"translate({n(a[0])},{n(a[1])}) rotate({n(ang)})")
            s_ = shoe_size
            for toe in ([(0, 0), (30 * s_, 14 * s_)], [(0, 0), (36 * s_, 4 * s_)],
                        [(0, 0), (-14 * s_, 16 * s_)]):
                limb(doc, toe, 10 * s_, [(0, 1, fill, shade)], LW * 0.8)
            doc.shaded(circle_d(0, 2, 11 * s_), fill, shade, INK, LW * 0.8, (2, 2))
            end(doc)
            return
        fill, shade = darker(shoe[0], tint), darker(shoe[1], tint)
        doc.add(f'<g transform="translate({n(a[0])},{n(a[1])}) rotate({n(ang)})">')
        doc.shaded(shoe_d(shoe_size, shoe_style), fill, shade, INK, LW, (5, 6))
        if sole and shoe_style in ("sneaker", "boot"):
            s = shoe_size
            doc.add(f'<path d="M{n(-22 * s)},{n(15 * s)} L{n(42 * s)},{n(15 * s)}" '
                    f'stroke="{INK}" stroke-width="{n(LW * 0.5)}" stroke-linecap="round"/>')
            doc.add(f'<path d="M{n(-20 * s)},{n(18.5 * s)} L{n(40 * s)},{n(18.5 * s)}" '
                    f'stroke="{darker(sole, tint)}" stroke-width="{n(6 * s)}" '
                    f'stroke-linecap="round"/>')
        if shoe_style == "bird":
            s = shoe_size
            line(doc, f"M{n(22 * s)},{n(20 * s)} L{n(18 * s)},{n(12 * s)} M{n(6 * s)},{n(20 * s)} "
                      f"L{n(4 * s)},{n(12 * s)}", LW * 0.5)
        if lace:
            s = shoe_size
            line(doc, f"M{n(8 * s)},{n(-6 * s)} l{n(6 * s)},{n(8 * s)} M{n(16 * s)},{n(-4 * s)} "
                      f"l{n(6 * s)},{n(8 * s)}", LW * 0.45, darker(lace, tint))
        end(doc)

    h0, t0, b0 = FOOT_BOXES[shoe_style] if shoe is not None else (0, 0, 0)
    draw.foot = (h0 * shoe_size, t0 * shoe_size, b0 * shoe_size)
    return draw
