"""Shared pieces of the art generator: palette, SVG building, shapes, rendering.

Every picture is an SVG text built here and rendered by rsvg-convert. The SVG
text is the cache key, so everything a family draws must be deterministic
(seeded random.Random, fixed float formatting).
"""

from __future__ import annotations

import concurrent.futures
import math
import os
import shutil
import struct
import subprocess
from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import escape

# ---------------------------------------------------------------- palette
# docs/art.md lists these; keep the two in step.

INK = "#2B1A3F"          # every cartoon outline
WHITE = "#FFFFFF"

PLAYER = {               # J1..J4: (fill, shade)
    1: ("#3D8BFF", "#2A63C9"),
    2: ("#FF4B5C", "#C7303F"),
    3: ("#3CCB5A", "#27963F"),
    4: ("#FFC93C", "#E09A1A"),
}

PANEL_FILL = "#FFF6E4"
PANEL_SHADE = "#F2DFC0"
PANEL_BORDER = "#5B3C88"
TEXT = "#2B1A3F"
TEXT_SOFT = "#5B3C88"
ACCENT = "#FF5FA2"
ACCENT_SHADE = "#D63F82"
GOLD = "#FFC21A"
GOLD_SHADE = "#E08A00"
GOLD_LIGHT = "#FFF0A6"

# Kaleidoscope facets: the bright ones for motifs, the deep ones for
# backgrounds and the screen transition.
FACETS = ["#FF5C8A", "#FF9F1C", "#FFD23F", "#3DDC97", "#3BB3FF", "#8A5CFF"]
DEEP = ["#4E1A5E", "#2A1660", "#142F5C", "#113F4A"]     # plum, violet, navy, teal

SKY_TOP = "#3A2A86"
SKY_BOTTOM = "#8A3FA8"

DUST = "#F1E6D6"
DUST_SHADE = "#D8C6AE"
DUST_LINE = "#A8927A"    # effects take a darker tint of their own colour, not INK

GLOW = "#BFF3FF"
GLOW_DEEP = "#5CC8FF"

COMIC = "Comic Neue"     # cartoon labels (bold)
PLAIN = "DejaVu Sans"    # plain text

# ------------------------------------------------------------ line widths


def ink_width(scale: float, small: bool = False) -> float:
    """Outline width in drawing pixels for a sprite shown at `scale`.

    3 px on screen (about 1/36 of a player's height) for everything; tiny
    pictures (under ~40 px on screen) take 2 px so the line does not eat them.
    """
    return (2.0 if small else 3.0) / scale


# ----------------------------------------------------------------- colour


def _rgb(c: str) -> tuple[int, int, int]:
    c = c.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def mix(a: str, b: str, t: float) -> str:
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    t = min(1.0, max(0.0, t))
    return "#%02X%02X%02X" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t),
                              round(ba + (bb - ba) * t))


def darker(c: str, t: float = 0.25) -> str:
    return mix(c, "#000000", t)


def lighter(c: str, t: float = 0.35) -> str:
    return mix(c, "#FFFFFF", t)


# ------------------------------------------------------------ formatting


def n(x: float) -> str:
    """A number for SVG text: two decimals at most, never '-0'."""
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points) -> str:
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


# ------------------------------------------------------------ path data


def polygon_d(points) -> str:
    p = list(points)
    return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in p) + " Z"


def circle_d(cx: float, cy: float, r: float) -> str:
    return ellipse_d(cx, cy, r, r)


def ellipse_d(cx: float, cy: float, rx: float, ry: float) -> str:
    # Two arcs, same winding for every circle so unions fill solid (nonzero).
    return (f"M{n(cx - rx)},{n(cy)} A{n(rx)},{n(ry)} 0 1 1 {n(cx + rx)},{n(cy)} "
            f"A{n(rx)},{n(ry)} 0 1 1 {n(cx - rx)},{n(cy)} Z")


def rounded_rect_d(x: float, y: float, w: float, h: float, r: float) -> str:
    r = min(r, w / 2, h / 2)
    return (f"M{n(x + r)},{n(y)} H{n(x + w - r)} A{n(r)},{n(r)} 0 0 1 {n(x + w)},{n(y + r)} "
            f"V{n(y + h - r)} A{n(r)},{n(r)} 0 0 1 {n(x + w - r)},{n(y + h)} "
            f"H{n(x + r)} A{n(r)},{n(r)} 0 0 1 {n(x)},{n(y + h - r)} "
            f"V{n(y + r)} A{n(r)},{n(r)} 0 0 1 {n(x + r)},{n(y)} Z")


def star_points(cx: float, cy: float, r_out: float, r_in: float, count: int,
                turn: float = -90.0):
    """Outer and inner points alternating, the first outer one at `turn` degrees."""
    out = []
    for i in range(count * 2):
        a = math.radians(turn + i * 180.0 / count)
        r = r_out if i % 2 == 0 else r_in
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rotate_point(p, centre, degrees: float):
    a = math.radians(degrees)
    x, y = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + x * math.cos(a) - y * math.sin(a),
            centre[1] + x * math.sin(a) + y * math.cos(a))


# ----------------------------------------------------------- SVG document


class Svg:
    """One picture: a body of SVG elements plus the <defs> they need."""

    def __init__(self, width: int, height: int):
        self.width = width
        self.height = height
        self._defs: list[str] = []
        self._body: list[str] = []
        self._ids = 0

    def uid(self, prefix: str = "k") -> str:
        self._ids += 1
        return f"{prefix}{self._ids}"

    def define(self, element: str) -> None:
        self._defs.append(element)

    def add(self, element: str) -> None:
        self._body.append(element)

    def text(self) -> str:
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" '
                f'xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = "<defs>\n" + "\n".join(self._defs) + "\n</defs>" if self._defs else ""
        return "\n".join([head, defs, *self._body, "</svg>", ""])

    def output(self, path: str) -> "Output":
        return Output(path, self.text(), self.width, self.height)

    # --- definitions that return a url(#id)

    def linear_gradient(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0) -> str:
        gid = self.uid("lg")
        s = "".join(f'<stop offset="{n(o)}" stop-color="{c}" stop-opacity="{n(a)}"/>'
                    for o, c, a in _stops(stops))
        self.define(f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" '
                    f'x2="{n(x2)}" y2="{n(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial_gradient(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None) -> str:
        gid = self.uid("rg")
        s = "".join(f'<stop offset="{n(o)}" stop-color="{c}" stop-opacity="{n(a)}"/>'
                    for o, c, a in _stops(stops))
        focus = ""
        if fx is not None:
            focus = f' fx="{n(fx)}" fy="{n(fy)}"'
        self.define(f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"'
                    f'{focus}>{s}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, deviation: float) -> str:
        fid = self.uid("bl")
        self.define(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                    f'<feGaussianBlur stdDeviation="{n(deviation)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, d: str) -> str:
        cid = self.uid("cp")
        self.define(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return f"url(#{cid})"

    # --- the cartoon look

    def shaded(self, d: str, fill: str, shade: str, line: str | None = INK,
               line_w: float = 3.0, shade_off: tuple[float, float] = (4.0, 4.0),
               extra: str = "") -> None:
        """A flat shape with one shade crescent on its lower right and an outline.

        The outline is stroked at twice its width *under* the fill, so only the
        outer half shows: unions of circles and text areas stay clean.
        """
        pid = self.uid("sh")
        self.define(f'<path id="{pid}" d="{d}"/>')
        cid = self.uid("cp")
        self.define(f'<clipPath id="{cid}"><use xlink:href="#{pid}"/></clipPath>')
        parts = [f"<g{extra}>"]
        if line:
            parts.append(f'<use xlink:href="#{pid}" fill="{line}" stroke="{line}" '
                         f'stroke-width="{n(2 * line_w)}" stroke-linejoin="round"/>')
        parts.append(f'<g clip-path="url(#{cid})"><use xlink:href="#{pid}" fill="{shade}"/>'
                     f'<use xlink:href="#{pid}" fill="{fill}" '
                     f'transform="translate({n(-shade_off[0])},{n(-shade_off[1])})"/></g>')
        parts.append("</g>")
        self.add("".join(parts))

    def blob(self, circles, fill: str, shade: str, line: str | None = INK,
             line_w: float = 3.0, shade_off: tuple[float, float] = (4.0, 4.0),
             extra: str = "") -> None:
        """A union of circles (cloud, dust, puff) drawn as one shaded shape."""
        d = " ".join(circle_d(cx, cy, r) for cx, cy, r in circles)
        self.shaded(d, fill, shade, line, line_w, shade_off, extra)

    def gloss(self, cx: float, cy: float, rx: float, ry: float, angle: float = -30.0,
              opacity: float = 0.7) -> None:
        """The small white shine allowed on shiny things (coins, bubbles, eyes)."""
        self.add(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" '
                 f'fill="#FFFFFF" opacity="{n(opacity)}" '
                 f'transform="rotate({n(angle)} {n(cx)} {n(cy)})"/>')

    def label(self, x: float, y: float, text: str, size: float, fill: str = WHITE,
              outline: str | None = INK, outline_w: float | None = None,
              family: str = COMIC, bold: bool = True, anchor: str = "middle",
              extra: str = "") -> None:
        """Text with a round outline under it, so it reads on any background."""
        weight = "bold" if bold else "normal"
        common = (f'x="{n(x)}" y="{n(y)}" font-family="{family}" font-size="{n(size)}" '
                  f'font-weight="{weight}" text-anchor="{anchor}"')
        t = escape(text)
        if outline:
            w = outline_w if outline_w is not None else max(2.0, size / 7)
            self.add(f'<text {common} fill="{outline}" stroke="{outline}" '
                     f'stroke-width="{n(2 * w)}" stroke-linejoin="round"{extra}>{t}</text>')
        self.add(f'<text {common} fill="{fill}"{extra}>{t}</text>')

    def panel(self, x: float, y: float, w: float, h: float, r: float = 28.0,
              fill: str = PANEL_FILL, shade: str = PANEL_SHADE, border: str = PANEL_BORDER,
              border_w: float = 5.0, shadow: bool = True) -> None:
        """The UI panel: cream card, purple border, soft drop shadow."""
        if shadow:
            self.add(f'<path d="{rounded_rect_d(x + 8, y + 12, w, h, r)}" fill="{INK}" '
                     f'opacity="0.35"/>')
        self.shaded(rounded_rect_d(x, y, w, h, r), fill, shade, border, border_w,
                    shade_off=(0.0, 8.0))

    def facet_star(self, cx: float, cy: float, r: float, count: int = 6,
                   colours=None, inner: float = 0.42, turn: float = -90.0,
                   line: str | None = INK, line_w: float = 3.0, extra: str = "") -> None:
        """The Kaleidra motif: a star whose every point is split in a light and a
        dark facet, like the mirrors of a kaleidoscope."""
        colours = colours or FACETS
        p = star_points(cx, cy, r, r * inner, count, turn)
        parts = [f"<g{extra}>"]
        if line:
            parts.append(f'<polygon points="{pts(p)}" fill="{line}" stroke="{line}" '
                         f'stroke-width="{n(2 * line_w)}" stroke-linejoin="round"/>')
        for i in range(count):
            c = colours[i % len(colours)]
            tip = p[2 * i]
            left = p[2 * i - 1]
            right = p[(2 * i + 1) % len(p)]
            parts.append(f'<polygon points="{pts([(cx, cy), left, tip])}" fill="{lighter(c, 0.2)}"/>')
            parts.append(f'<polygon points="{pts([(cx, cy), tip, right])}" fill="{darker(c, 0.12)}"/>')
        parts.append("</g>")
        self.add("".join(parts))


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1.0
        else:
            yield s


def limb(doc: Svg, points, width: float, fill: str, line: str = INK, line_w: float = 3.0) -> None:
    """A rounded stroke (arm, leg, neck) with its outline."""
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in points)
    doc.add(f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{n(width + 2 * line_w)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{n(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


# ------------------------------------------------------------ rendering


@dataclass(frozen=True)
class Output:
    path: str        # relative to the data tree, exact case (".PNG", accents...)
    svg: str
    width: int
    height: int


class ArtError(Exception):
    pass


def _png_size(path: Path) -> tuple[int, int]:
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ArtError(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


def _run(cmd: list[str], what: str) -> None:
    try:
        r = subprocess.run(cmd, capture_output=True, text=True)
    except OSError as e:
        raise ArtError(f"{what}: cannot run {cmd[0]}: {e.strerror}") from None
    if r.returncode != 0:
        msg = (r.stderr or r.stdout).strip()
        raise ArtError(f"{what}: {cmd[0]} failed (exit {r.returncode}): {msg}")


def _svg_file(cache: Path, o: Output) -> Path:
    return cache / "svg" / (o.path + ".svg")


# Bumped when the way a rendered picture is written changes, so that pictures
# rendered the old way are written again.
_ENCODING = "imgconv: unfiltered PNG rows at zlib's best level"


def _is_fresh(o: Output, tree: Path, cache: Path) -> bool:
    try:
        old = _svg_file(cache, o).read_text(encoding="utf-8")
    except FileNotFoundError:
        return False
    return old == o.svg and (tree / o.path).exists()


def _render(o: Output, tree: Path, cache: Path, convert_tool: str) -> None:
    svg_file = _svg_file(cache, o)
    target = tree / o.path
    svg_file.parent.mkdir(parents=True, exist_ok=True)
    target.parent.mkdir(parents=True, exist_ok=True)
    svg_file.write_text(o.svg, encoding="utf-8")
    # rsvg-convert's PNG, then the converter writes the picture the game opens.
    png = target.with_name("." + target.name + ".rsvg.png")
    tmp = target.with_name("." + target.stem + ".tmp" + target.suffix)
    try:
        _run(["rsvg-convert", "-f", "png", "-o", str(png), str(svg_file)], o.path)
        size = _png_size(png)
        if size != (o.width, o.height):
            raise ArtError(f"{o.path}: rendered {size[0]}x{size[1]}, "
                           f"expected {o.width}x{o.height}")
        _run([convert_tool, str(png), str(tmp)], o.path)
        os.replace(tmp, target)
    except BaseException:
        # Forget the SVG so the next run tries this picture again.
        svg_file.unlink(missing_ok=True)
        tmp.unlink(missing_ok=True)
        raise
    finally:
        png.unlink(missing_ok=True)


def build(outputs: list[Output], tree: Path, cache: Path, convert_tool: str,
          jobs: int | None = None) -> tuple[int, int]:
    """Renders what changed, in parallel. Returns (rendered, up to date)."""
    seen: dict[str, str] = {}
    for o in outputs:
        key = o.path.lower()
        if key in seen:
            raise ArtError(f"two pictures write {o.path} (and {seen[key]})")
        seen[key] = o.path
    encoding = cache / "encoding"
    if not encoding.exists() or encoding.read_text(encoding="utf-8") != _ENCODING:
        shutil.rmtree(cache / "svg", ignore_errors=True)
    todo = [o for o in outputs if not _is_fresh(o, tree, cache)]
    if todo and shutil.which("rsvg-convert") is None:
        raise ArtError("rsvg-convert not found (Debian package librsvg2-bin)")
    errors: list[str] = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs or os.cpu_count() or 1) as pool:
        futures = [pool.submit(_render, o, tree, cache, convert_tool) for o in todo]
        for fut in futures:
            try:
                fut.result()
            except ArtError as e:
                errors.append(str(e))
    if errors:
        raise ArtError("\n".join(errors))
    cache.mkdir(parents=True, exist_ok=True)
    encoding.write_text(_ENCODING, encoding="utf-8")
    return len(todo), len(outputs) - len(todo)
