#!/usr/bin/env python3
"""Checks the seven map themes of an assembled data tree, and draws previews.

    python3 tools/art/check_maps.py TREE [--preview DIR] [--assets tests/assets.txt]

TREE is the data tree (pictures from make_art.py plus the text files of
data/). Every theme folder TREE/Images/InGame/maps/<theme>/ is read with the
same rules as the game's map loader: def.txt, the two decor layer files, the
platform-set file and every layout it may pick. The checker then verifies that
every picture named exists and has a sensible size, that the counts agree, and
that each layout is playable: at most 10 platforms, solid ground under the four
spawn points, moving platforms starting inside their limits, blocks on screen,
and every platform reachable by jumps from the ground.

With --assets, every file the map files name (and the five block-break
frames) must also be listed in that manifest.

With --preview, one PNG per layout is written to DIR: background, decor at
its starting place (first frame of each animation), platforms, the ranges of
the moving platforms and the four players standing where they land.
Exit status 1 when anything is wrong.
"""

from __future__ import annotations

import argparse
import base64
import math
import re
import struct
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path

MAPS = "Images/InGame/maps"
THEMES = ["horreur", "aventure", "retro", "glitch", "sciFi", "temps", "glitchV2"]
GAME_FOLDER = "../" + MAPS            # what the game puts before "/<theme>/"
WORD_MAX = 59                         # name buffers of the game's readers
PICTURE_PATH_MAX = 59
FILE_PATH_MAX = 49
SCREEN_W, SCREEN_H = 1920, 1080
BLOCK = 64
MAX_PLATFORMS = 10
MAX_SET = 15
SPAWN_X = (735, 885, 1035, 1185)
SPAWN_Y = 400
FEET = 50                             # feet below the player's centre
BODY_HALF_W, BODY_TOP = 30, 60        # a standing player's box round his centre
JUMP_SPEED, GRAVITY, RUN_SPEED = 1000.0, 1750.0, 450.0
MAX_STEP_UP = 240                     # highest climb allowed between two tops
MAX_REACH = 400                       # widest horizontal gap allowed
SKY = (600, 1320, 420, 760)           # kept free of fixed blocks for mini-game items
SET_KEYS = ("SMALL", "MEDIUM", "BIG")
BREAK_FRAMES = [f"Images/InGame/MiniGames/DodgeRush/Destruction-Bloc/{k}.png" for k in range(1, 6)]
BREAK_SIZE = (220, 220)


def manifest(path: Path) -> set[str]:
    """The lines of tests/assets.txt, with {A..B} expanded."""
    def expand(entry: str) -> list[str]:
        m = re.search(r"\{(\d+)\.\.(\d+)\}", entry)
        if not m:
            return [entry]
        return [x for k in range(int(m[1]), int(m[2]) + 1)
                for x in expand(entry[:m.start()] + str(k) + entry[m.end():])]
    out: set[str] = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            out.update(expand(line))
    return out


class Words:
    """A map file as the game reads it: whitespace-separated words."""

    def __init__(self, text: str, where: str, errors: list[str]):
        self.words = text.split()
        self.i = 0
        self.where = where
        self.errors = errors

    def more(self) -> bool:
        return self.i < len(self.words)

    def word(self) -> str | None:
        if not self.more():
            self.errors.append(f"{self.where}: ends early")
            return None
        w = self.words[self.i]
        self.i += 1
        if len(w) >= WORD_MAX:
            self.errors.append(f"{self.where}: word too long for the reader: {w}")
        return w

    def integer(self, what: str) -> int:
        w = self.word()
        try:
            return int(w)
        except (TypeError, ValueError):
            self.errors.append(f"{self.where}: {what} should be an integer, not {w!r}")
            return 0

    def number(self, what: str) -> float:
        w = self.word()
        try:
            return float(w)
        except (TypeError, ValueError):
            self.errors.append(f"{self.where}: {what} should be a number, not {w!r}")
            return 0.0


@dataclass
class Decor:
    kind: str              # rotate, translate, sprite
    x: float
    y: float
    picture: str
    axis: int = 0
    limits: tuple = (0, 0, 0, 0)   # x0 x1 y0 y1
    speed: int = 0
    layer: int = 1


@dataclass
class AnimItem:
    x: float
    y: float
    cycle: float
    scale: float
    alpha: int
    moving: bool
    axis: int = 4
    flip: int = 0
    limits: tuple = (0, 0, 0, 0)
    speed: float = 0.0


@dataclass
class Anim:
    items: list
    frames: list
    layer: int = 1


@dataclass
class Platform:
    size: str
    count: int
    x: float
    y: float
    move: int
    wrap: int = 0
    limits: tuple = (0, 0, 0, 0)
    speed: int = 0

    @property
    def width(self) -> int:
        return self.count * BLOCK

    @property
    def centre(self) -> tuple[int, int]:
        return (int(self.x + self.count * BLOCK // 2), int(self.y + BLOCK // 2))

    def places(self) -> list[tuple[float, float]]:
        """Top-left corners the platform passes through (a sample)."""
        if self.move == 0:
            return [(self.x, self.y)]
        xs, ys = [self.x], [self.y]
        if self.wrap:
            if self.move in (1, 3):
                xs = [float(x) for x in range(-self.width, SCREEN_W + 1, 32)]
            if self.move in (2, 3):
                ys = [float(y) for y in range(-BLOCK, SCREEN_H + 1, 32)]
        else:
            x0, x1, y0, y1 = self.limits
            half_w, half_h = self.width / 2, BLOCK / 2
            if self.move in (1, 3):
                xs = _span(x0 - half_w, x1 - half_w)
            if self.move in (2, 3):
                ys = _span(y0 - half_h, y1 - half_h)
        return [(x, y) for x in xs for y in ys]


def _span(a: float, b: float, step: float = 16.0) -> list[float]:
    if b < a:
        a, b = b, a
    count = max(1, int((b - a) / step))
    return [a + (b - a) * k / count for k in range(count + 1)]


@dataclass
class Theme:
    name: str
    folder: Path
    basic: int = 0
    anim: int = 0
    background: str | None = None
    positions: int = 0
    decor: list = field(default_factory=list)
    anims: list = field(default_factory=list)
    sets: dict = field(default_factory=dict)
    layouts: dict = field(default_factory=dict)      # file name -> list[Platform]


def png_size(p: Path) -> tuple[int, int] | None:
    try:
        with open(p, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


class Checker:
    def __init__(self, tree: Path):
        self.tree = tree
        self.errors: list[str] = []

        self.named: list[str] = []      # every file the map files name, tree-relative

    def err(self, msg: str) -> None:
        self.errors.append(msg)

    # ------------------------------------------------------------ reading

    def read_text(self, theme: Theme, name: str) -> str | None:
        game_path = f"{GAME_FOLDER}/{theme.name}/{name}"
        self.named.append(f"{MAPS}/{theme.name}/{name}")
        if len(game_path) >= FILE_PATH_MAX:
            self.err(f"{theme.name}: path too long for the reader ({len(game_path)}): {name}")
        try:
            return (theme.folder / name).read_text(encoding="ascii")
        except FileNotFoundError:
            self.err(f"{theme.name}: missing file {name}")
        except UnicodeDecodeError:
            self.err(f"{theme.name}/{name}: not plain ASCII")
        return None

    def picture(self, theme: Theme, name: str, size=None, where: str = "") -> None:
        game_path = f"{GAME_FOLDER}/{theme.name}/{name}"
        self.named.append(f"{MAPS}/{theme.name}/{name}")
        if len(game_path) >= PICTURE_PATH_MAX:
            self.err(f"{theme.name}: picture path too long ({len(game_path)}): {name}")
        if not name.isascii():
            self.err(f"{theme.name}: picture name not ASCII: {name}")
        got = png_size(theme.folder / name)
        if got is None:
            self.err(f"{theme.name}/{where}: missing or not a PNG: {name}")
        elif size and got != size:
            self.err(f"{theme.name}/{name}: {got[0]}x{got[1]}, expected {size[0]}x{size[1]}")

    def read_theme(self, name: str) -> Theme:
        theme = Theme(name, self.tree / MAPS / name)
        text = self.read_text(theme, "def.txt")
        if text is None:
            return theme
        w = Words(text, f"{name}/def.txt", self.errors)
        seen: list[str] = []
        while w.more():
            key = w.word()
            if key == "BASIC":
                theme.basic = w.integer("BASIC")
            elif key == "ANIM":
                theme.anim = w.integer("ANIM")
            elif key == "BACKGROUND":
                theme.background = w.word()
                self.picture(theme, theme.background, (SCREEN_W, SCREEN_H), "def.txt")
            elif key in ("MIDDLEGROUND", "FOREGROUND"):
                for need in ("BASIC", "ANIM"):
                    if need not in seen:
                        self.err(f"{name}/def.txt: {key} comes before {need}")
                self.read_layer(theme, w.word(), 1 if key == "MIDDLEGROUND" else 2)
            elif key == "POSITION":
                theme.positions = w.integer("POSITION")
            elif key == "PLATFORMS":
                if "POSITION" not in seen or theme.positions < 1:
                    self.err(f"{name}/def.txt: PLATFORMS needs a POSITION of 1 or more first")
                self.read_sets(theme, w.word())
            else:
                continue
            seen.append(key)
        for key in ("BASIC", "ANIM", "BACKGROUND", "MIDDLEGROUND", "FOREGROUND", "POSITION",
                    "PLATFORMS"):
            if seen.count(key) != 1:
                self.err(f"{name}/def.txt: {key} appears {seen.count(key)} times")
        decor = len(theme.decor)
        if decor != theme.basic:
            self.err(f"{name}: BASIC {theme.basic} but the layers hold {decor} decor entries")
        if len(theme.anims) != theme.anim:
            self.err(f"{name}: ANIM {theme.anim} but the layers hold {len(theme.anims)} "
                     f"animations")
        return theme

    def read_layer(self, theme: Theme, file: str | None, layer: int) -> None:
        if file is None:
            return
        text = self.read_text(theme, file)
        if text is None:
            return
        where = f"{theme.name}/{file}"
        w = Words(text, where, self.errors)
        entries = 0
        while w.more():
            key = w.word()
            if key == "mover":
                x, y = w.number("x"), w.number("y")
                w.integer("rotSpeed")
                rot_dir = w.integer("rotDir")
                if rot_dir not in (0, 1, 2):
                    self.err(f"{where}: rotDir {rot_dir} is not 0, 1 or 2")
                motion = w.word()
                d = Decor("rotate", x, y, "", layer=layer)
                if motion == "translate":
                    d.kind = "translate"
                    d.axis = w.integer("axis")
                    x0, x1, y0, y1 = (w.number(k) for k in ("x0", "x1", "y0", "y1"))
                    d.limits = (x0, x1, y0, y1)
                    d.speed = w.integer("speed")
                    if d.axis in (1, 3) and not x0 <= x <= x1:
                        self.err(f"{where}: sliding decor starts at x {x} outside {x0}..{x1}")
                    if d.axis in (2, 3) and not y0 <= y <= y1:
                        self.err(f"{where}: sliding decor starts at y {y} outside {y0}..{y1}")
                elif motion != "rotate":
                    self.err(f"{where}: unknown motion {motion!r}")
                d.picture = w.word()
                theme.decor.append(d)
            elif key == "sprite":
                d = Decor("sprite", w.number("x"), w.number("y"), "", layer=layer)
                d.picture = w.word()
                theme.decor.append(d)
            elif key == "anim":
                items_n, frames_n = w.integer("itemCount"), w.integer("frameCount")
                a = Anim([], [], layer)
                for _ in range(items_n):
                    it = AnimItem(w.number("x"), w.number("y"), w.number("cycle"),
                                  w.number("scale"), w.integer("alpha"), False)
                    it.moving = math.floor(w.number("kind")) == 1
                    if it.moving:
                        it.axis, it.flip = w.integer("axis"), w.integer("flip")
                        it.limits = tuple(w.number(k) for k in ("x0", "x1", "y0", "y1"))
                        it.speed = w.number("speed")
                        x0, x1, y0, y1 = it.limits
                        if it.axis in (1, 3) and not x0 <= it.x <= x1:
                            self.err(f"{where}: moving item starts at x {it.x} outside "
                                     f"{x0}..{x1}")
                        if it.axis in (2, 3) and not y0 <= it.y <= y1:
                            self.err(f"{where}: moving item starts at y {it.y} outside "
                                     f"{y0}..{y1}")
                    if it.cycle <= 0:
                        self.err(f"{where}: animation cycle must be positive")
                    if not 0 <= it.alpha <= 255:
                        self.err(f"{where}: alpha {it.alpha} outside 0..255")
                    a.items.append(it)
                a.frames = [w.word() for _ in range(frames_n)]
                if not 3 <= frames_n <= 8:
                    self.err(f"{where}: an animation has {frames_n} frames (3 to 8 wanted)")
                # The items share their frames: the last look set shows on all.
                looks = {(it.scale, it.alpha) for it in a.items}
                if len(looks) > 1:
                    self.err(f"{where}: items of one animation differ in scale or alpha, "
                             f"but share their frames")
                if any(it.moving and it.axis in (1, 3) for it in a.items) and len(a.items) > 1:
                    self.err(f"{where}: an animation with a sideways-moving item must hold "
                             f"only that item (it sets the shared frames' mirroring)")
                theme.anims.append(a)
                for f in a.frames:
                    if f:
                        self.picture(theme, f, None, file)
                sizes = {png_size(theme.folder / f) for f in a.frames if f}
                if len(sizes) > 1:
                    self.err(f"{where}: frames of one animation differ in size")
                entries += 1
                continue
            else:
                self.err(f"{where}: stray word {key!r}")
                continue
            entries += 1
            if theme.decor[-1].picture:
                self.picture(theme, theme.decor[-1].picture, None, file)
        if entries == 0:
            self.err(f"{where}: no entries")

    def read_sets(self, theme: Theme, file: str | None) -> None:
        if file is None:
            return
        text = self.read_text(theme, file)
        if text is None:
            return
        where = f"{theme.name}/{file}"
        w = Words(text, where, self.errors)
        while w.more():
            key = w.word()
            if key not in SET_KEYS:
                self.err(f"{where}: stray word {key!r}")
                continue
            count = w.integer(key)
            if not 1 <= count <= MAX_SET:
                self.err(f"{where}: {key} holds {count} pictures (1 to {MAX_SET})")
            names = [w.word() for _ in range(count)]
            theme.sets[key] = names
            for p in names:
                if p:
                    self.picture(theme, p, (BLOCK, BLOCK), file)
        for key in SET_KEYS:
            if key not in theme.sets:
                self.err(f"{where}: no {key} set")
        if theme.positions == 1:
            files = ["position0.txt"]
        else:
            files = [f"{k}.txt" for k in range(max(0, theme.positions))]
        for f in files:
            theme.layouts[f] = self.read_layout(theme, f)

    def read_layout(self, theme: Theme, file: str) -> list:
        text = self.read_text(theme, file)
        if text is None:
            return []
        where = f"{theme.name}/{file}"
        w = Words(text, where, self.errors)
        total = None
        platforms: list[Platform] = []
        while w.more():
            key = w.word()
            if key == "TOTAL":
                total = w.integer("TOTAL")
            elif key in SET_KEYS:
                if total is None:
                    self.err(f"{where}: a platform comes before TOTAL")
                p = Platform(key, len(theme.sets.get(key, [])), w.number("x"), w.number("y"),
                             w.integer("moveKind"))
                if p.move != 0:
                    p.wrap = w.integer("wrap")
                    if p.wrap == 0:
                        p.limits = tuple(w.number(k) for k in ("x0", "x1", "y0", "y1"))
                    p.speed = w.integer("speed")
                platforms.append(p)
            else:
                self.err(f"{where}: stray word {key!r}")
        if total != len(platforms):
            self.err(f"{where}: TOTAL {total} but {len(platforms)} platforms")
        self.check_layout(where, platforms)
        return platforms

    # ----------------------------------------------------------- playing

    def check_layout(self, where: str, plats: list[Platform]) -> None:
        if len(plats) > MAX_PLATFORMS:
            self.err(f"{where}: {len(plats)} platforms (at most {MAX_PLATFORMS})")
        for i, p in enumerate(plats):
            name = f"{where}: platform {i} ({p.size} at {p.x:g},{p.y:g})"
            if p.move not in (0, 1, 2, 3):
                self.err(f"{name}: moveKind {p.move} unknown")
            if p.move != 0:
                if p.speed == 0:
                    self.err(f"{name}: moves at speed 0")
                if p.wrap not in (0, 1):
                    self.err(f"{name}: wrap {p.wrap} is not 0 or 1")
            if p.move != 0 and p.wrap == 0:
                cx, cy = p.centre
                x0, x1, y0, y1 = p.limits
                if p.move in (1, 3) and not x0 <= cx <= x1:
                    self.err(f"{name}: centre x {cx} outside its limits {x0:g}..{x1:g}")
                if p.move in (2, 3) and not y0 <= cy <= y1:
                    self.err(f"{name}: centre y {cy} outside its limits {y0:g}..{y1:g}")
                if p.move in (1, 3) and x1 - x0 < 64:
                    self.err(f"{name}: hardly moves sideways ({x0:g}..{x1:g})")
                if p.move in (2, 3) and y1 - y0 < 64:
                    self.err(f"{name}: hardly moves up and down ({y0:g}..{y1:g})")
            if not (p.move != 0 and p.wrap == 1):
                for x, y in p.places():
                    if x < 0 or x + p.width > SCREEN_W or y < 0 or y + BLOCK > SCREEN_H:
                        self.err(f"{name}: blocks leave the screen (at {x:g},{y:g})")
                        break
        # Players spawn, fall, and must land on fixed ground.
        ground = []
        for sx in SPAWN_X:
            body = (sx - BODY_HALF_W, sx + BODY_HALF_W, SPAWN_Y - BODY_TOP, SPAWN_Y + FEET)
            for i, p in enumerate(plats):
                if (p.x < body[1] and p.x + p.width > body[0] and p.y < body[3]
                        and p.y + BLOCK > body[2]):
                    self.err(f"{where}: platform {i} overlaps a player spawning at x {sx}")
            under = [(p.y, i) for i, p in enumerate(plats)
                     if p.x <= sx <= p.x + p.width and p.y >= SPAWN_Y + FEET]
            fixed = [(y, i) for y, i in under if plats[i].move == 0 and y <= SCREEN_H - 120]
            if not fixed:
                self.err(f"{where}: no fixed ground under the player spawning at x {sx}")
                continue
            ground.append(min(fixed)[1])
            first = min(under)[1]
            if plats[first].move == 0 and first not in ground:
                ground.append(first)
        # Mini-game items need open sky over the floor.
        sx0, sx1, sy0, sy1 = SKY
        for i, p in enumerate(plats):
            if p.move == 0 and p.x < sx1 and p.x + p.width > sx0 and p.y < sy1 \
                    and p.y + BLOCK > sy0:
                self.err(f"{where}: fixed platform {i} fills the open sky over the floor")
        # Every platform reachable by jumps from the ground.
        reached = set(ground)
        todo = list(ground)
        while todo:
            a = todo.pop()
            for b in range(len(plats)):
                if b not in reached and self.can_jump(plats[a], plats[b]):
                    reached.add(b)
                    todo.append(b)
        for i, p in enumerate(plats):
            if i not in reached:
                self.err(f"{where}: platform {i} ({p.size} at {p.x:g},{p.y:g}) cannot be "
                         f"reached by a jump")

    @staticmethod
    def can_jump(a: Platform, b: Platform) -> bool:
        for ax, ay in a.places():
            for bx, by in b.places():
                rise = ay - by                      # > 0: b is higher
                if rise > MAX_STEP_UP:
                    continue
                # Time until the fall ends at b's height, then the run in that time.
                t = (JUMP_SPEED + math.sqrt(JUMP_SPEED ** 2 - 2 * GRAVITY * rise)) / GRAVITY
                reach = min(MAX_REACH, RUN_SPEED * t * 0.9)
                gap = max(0.0, bx - (ax + a.width), ax - (bx + b.width))
                if gap <= reach:
                    return True
        return False

    # ------------------------------------------------------------ preview

    def preview(self, theme: Theme, out_dir: Path) -> list[Path]:
        made = []
        for layout, plats in theme.layouts.items():
            parts = [f'<svg xmlns="http://www.w3.org/2000/svg" '
                     f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{SCREEN_W}" '
                     f'height="{SCREEN_H}">']
            cache: dict[str, str] = {}

            def image(name, cx, cy, scale=1.0, alpha=1.0, top_left=False):
                p = theme.folder / name
                size = png_size(p)
                if size is None:
                    return
                if name not in cache:
                    cache[name] = base64.b64encode(p.read_bytes()).decode()
                w, h = size[0] * scale, size[1] * scale
                x, y = (cx, cy) if top_left else (cx - w / 2, cy - h / 2)
                parts.append(f'<image x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" '
                             f'height="{h:.1f}" opacity="{alpha:.2f}" '
                             f'xlink:href="data:image/png;base64,{cache[name]}"/>')

            if theme.background:
                image(theme.background, 0, 0, top_left=True)
            for layer in (1, 2):
                for a in theme.anims:
                    if a.layer != layer or not a.frames or not a.frames[0]:
                        continue
                    for it in a.items:
                        image(a.frames[0], it.x, it.y, a.items[-1].scale,
                              a.items[-1].alpha / 255)
                for d in theme.decor:
                    if d.layer == layer and d.picture:
                        image(d.picture, d.x, d.y)
            for p in plats:
                pics = theme.sets.get(p.size, [])
                if p.move:
                    xs = [x for x, _ in p.places()]
                    ys = [y for _, y in p.places()]
                    parts.append(f'<rect x="{min(xs):.0f}" y="{min(ys):.0f}" '
                                 f'width="{max(xs) - min(xs) + p.width:.0f}" '
                                 f'height="{max(ys) - min(ys) + BLOCK:.0f}" fill="#FFFFFF" '
                                 f'fill-opacity="0.12" stroke="#FFFFFF" stroke-width="3" '
                                 f'stroke-dasharray="12 8"/>')
                for k, pic in enumerate(pics):
                    image(pic, p.x + BLOCK * k, p.y, top_left=True)
            colours = ("#3D8BFF", "#FF4B5C", "#3CCB5A", "#FFC93C")
            for k, sx in enumerate(SPAWN_X):
                tops = [p.y for p in plats if p.x <= sx <= p.x + p.width
                        and p.y >= SPAWN_Y + FEET]
                feet = min(tops) if tops else SCREEN_H
                cy = feet - FEET
                parts.append(f'<rect x="{sx - 28}" y="{cy - 58}" width="56" height="108" '
                             f'rx="26" fill="{colours[k]}" stroke="#2B1A3F" '
                             f'stroke-width="4" opacity="0.9"/>')
                parts.append(f'<rect x="{sx - 28}" y="{SPAWN_Y - 58}" width="56" '
                             f'height="108" rx="26" fill="none" stroke="{colours[k]}" '
                             f'stroke-width="3" stroke-dasharray="8 6"/>')
            parts.append(f'<text x="20" y="50" font-family="DejaVu Sans" font-size="36" '
                         f'font-weight="bold" fill="#FFFFFF" stroke="#2B1A3F" '
                         f'stroke-width="2">{theme.name} / {layout}</text>')
            parts.append("</svg>")
            svg = out_dir / f"{theme.name}-{Path(layout).stem}.svg"
            png = svg.with_suffix(".png")
            svg.write_text("\n".join(parts), encoding="utf-8")
            subprocess.run(["rsvg-convert", "-o", str(png), str(svg)], check=True)
            svg.unlink()
            made.append(png)
        return made


def main() -> int:
    ap = argparse.ArgumentParser(description="Checks the map themes of a data tree.")
    ap.add_argument("tree", type=Path, help="data tree root")
    ap.add_argument("--preview", type=Path, help="write a preview PNG of each layout here")
    ap.add_argument("--assets", type=Path, help="manifest that must list every file named")
    args = ap.parse_args()
    checker = Checker(args.tree)
    themes = [checker.read_theme(t) for t in THEMES]
    for frame in BREAK_FRAMES:
        size = png_size(args.tree / frame)
        if size != BREAK_SIZE:
            checker.err(f"{frame}: missing or not {BREAK_SIZE[0]}x{BREAK_SIZE[1]}")
    if args.assets:
        listed = manifest(args.assets)
        for name in dict.fromkeys(checker.named + BREAK_FRAMES):
            if name not in listed:
                checker.err(f"{args.assets.name} does not list {name}")
    if args.preview:
        args.preview.mkdir(parents=True, exist_ok=True)
        for t in themes:
            for p in checker.preview(t, args.preview):
                print(f"preview: {p}")
    for t in themes:
        layouts = ", ".join(f"{k} ({len(v)} platforms)" for k, v in t.layouts.items())
        print(f"{t.name}: {len(t.decor)} decor, {len(t.anims)} animations; {layouts}")
    if checker.errors:
        print(f"check_maps: {len(checker.errors)} problem(s):", file=sys.stderr)
        for e in checker.errors:
            print(f"  {e}", file=sys.stderr)
        return 1
    print("check_maps: all map themes are fine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
