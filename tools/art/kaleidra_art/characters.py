"""The thirteen player characters: every animation frame of every skin.

All skins share the rig of character_parts.py and the same poses, so they
animate alike; each Look gives colours, proportions, hair, hats and props.
Frames face right (the game mirrors them), 360 x 440, shown at scale 0.25
with the picture centre on the player and the soles 200 px below it.

`draw_head(doc, skin, ...)` draws one character's head alone (HUD, shop).
"""

from __future__ import annotations

import math

from .character_parts import (CENTRE_X, EXPRESSIONS, FRAME_H, FRAME_W, GROUND, LW, SHADE_OFF,
                              Body, FaceStyle, Look, Pose, Rig, add, dot, draw_figure,
                              draw_head_at, ell, end, face, glow_path, group, lerp, limb, line,
                              mul, rot, rounded_body_d, solve, sparkle, std_arm, std_leg, sub,
                              swoosh)
from .common import (ACCENT, ACCENT_SHADE, DEEP, DUST, DUST_SHADE, FACETS, GLOW, GLOW_DEEP,
                     GOLD, GOLD_LIGHT, GOLD_SHADE, INK, PANEL_FILL, PANEL_SHADE, PLAYER,
                     WHITE, Svg, circle_d, darker, ellipse_d, lighter, mix, n, pts,
                     rounded_rect_d, star_points)

SPRITES = "Images/SelectionPlayer/Sprites"

# ------------------------------------------------------------------ colours
# All derived from the palette.

SKIN_FAIR = (mix(PANEL_FILL, FACETS[1], 0.3),
             mix(PANEL_FILL, mix(FACETS[1], ACCENT, 0.3), 0.55))
SKIN_TAN = (mix(mix(DUST, FACETS[1], 0.4), ACCENT, 0.08),
            mix(mix(DUST_SHADE, FACETS[1], 0.5), ACCENT, 0.18))
BROWN = (mix(FACETS[1], INK, 0.55), mix(FACETS[1], INK, 0.7))
HAIR_DARK = (mix(INK, FACETS[1], 0.22), darker(INK, 0.2))
BLOND = (mix(GOLD, GOLD_LIGHT, 0.35), GOLD_SHADE)
BLUE = PLAYER[1]
RED = PLAYER[2]
GREEN = PLAYER[3]
YELLOW = PLAYER[4]
NAVY = (lighter(DEEP[2], 0.2), DEEP[2])
VIOLET = (FACETS[5], darker(FACETS[5], 0.22))
PLUM = (mix(FACETS[5], ACCENT, 0.45), mix(darker(FACETS[5], 0.2), ACCENT_SHADE, 0.45))
CREAM = (PANEL_FILL, PANEL_SHADE)
SNOW = (WHITE, mix(WHITE, GLOW_DEEP, 0.22))
BEAK = (mix(FACETS[1], GOLD, 0.4), darker(FACETS[1], 0.15))


# ---------------------------------------------------------------- helpers

def _shaded(doc: Svg, d: str, colour: tuple, lw: float = LW, off=SHADE_OFF, extra="") -> None:
    doc.shaded(d, colour[0], colour[1], INK, lw, off, extra)


def _blob(doc: Svg, circles, colour: tuple, lw: float = LW, off=SHADE_OFF) -> None:
    doc.blob(circles, colour[0], colour[1], INK, lw, off)


def _ear(doc: Svg, x: float, y: float, r: float, colour: tuple, lw: float) -> None:
    _blob(doc, [(x, y, r)], colour, lw, (3, 4))
    line(doc, f"M{n(x + r * 0.35)},{n(y - r * 0.45)} Q{n(x - r * 0.35)},{n(y)} "
              f"{n(x + r * 0.3)},{n(y + r * 0.45)}", lw * 0.5, colour[1])


def _torso_shape(rig: Rig) -> str:
    b = rig.look.body
    return rounded_body_d(b.torso_wt, b.torso_wb, b.torso_h, b.torso_rt, b.torso_rb,
                          b.torso_bulge)


# ============================================================ the characters
# Head drawings are head-local: centre (0, 0), about 86 x 82 half sizes.
# head(doc, look, expression, lw, flow, rise)


# ------------------------------------------------------------- 0: Geek

GEEK_HOODIE = BLUE
GEEK_FACE = FaceStyle(centre=0.3, eye_gap=0.54, eye_y=0.06, eye_size=0.9, mouth_y=0.5,
                      cheek_y=2.5)


def _geek_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    _shaded(doc, ellipse_d(0, 0, 86, 82), look.skin, lw)
    hair = HAIR_DARK
    tuft = 8 * flow - 6 * rise
    # A mop of hair: a cap over the crown, a jagged fringe, a sideburn by the ear.
    d = ("M-88,34 C-104,-30 -66,-94 2,-92 C52,-92 88,-62 90,-22 "
         "L76,-30 L70,-16 L58,-36 L46,-22 L36,-42 L22,-28 L12,-46 L0,-32 "
         "C-14,-44 -28,-40 -36,-30 L-46,4 L-60,-6 L-66,30 Z")
    _shaded(doc, d, hair, lw, (6, 8))
    # A cowlick on the crown.
    _shaded(doc, f"M-30,-84 C{n(-40 - tuft)},-120 {n(-8 - tuft)},-128 {n(-4 - tuft)},-112 "
                 f"C{n(-16 - tuft * 0.5)},-112 -14,-96 -4,-88 Z", hair, lw, (3, 4))
    _ear(doc, -44, 16, 17, look.skin, lw)
    # Big round glasses: white lenses behind the eyes, a thick frame.
    gap = GEEK_FACE.eye_gap * 86
    cx = GEEK_FACE.centre * 86
    lx, rx_, y = cx - gap / 2, cx + gap / 2, GEEK_FACE.eye_y * 82
    rl, rr = 28, 23
    for x, r in ((lx, rl), (rx_, rr)):
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{WHITE}" opacity="0.9"/>')
    face(doc, GEEK_FACE, expr, 86, 82, lw)
    line(doc, f"M{n(lx + rl)},{n(y - 4)} Q{n((lx + rx_) / 2)},{n(y - 12)} {n(rx_ - rr)},{n(y - 4)}",
         lw * 0.7)
    line(doc, f"M{n(lx - rl)},{n(y - 6)} L-40,{n(y + 2)}", lw * 0.7)
    for x, r in ((lx, rl), (rx_, rr)):
        doc.add(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="none" stroke="{INK}" '
                f'stroke-width="{n(lw * 0.8)}"/>')
        line(doc, f"M{n(x + r * 0.35)},{n(y + r * 0.5)} Q{n(x + r * 0.62)},{n(y + r * 0.3)} "
                  f"{n(x + r * 0.68)},{n(y)}", lw * 0.35, GLOW_DEEP)


def _geek_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    # The hood, bunched on the upper back behind the head.
    _blob(doc, [(-26, -b.torso_h - 4, 40), (-50, -b.torso_h + 20, 30)], GEEK_HOODIE)
    _shaded(doc, _torso_shape(rig), GEEK_HOODIE)
    h = b.torso_h
    # Kangaroo pocket and the drawstrings.
    _shaded(doc, f"M-16,{n(-h * 0.42)} L36,{n(-h * 0.42)} Q44,{n(-h * 0.42)} 46,{n(-h * 0.3)} "
                 f"L50,-10 L-20,-10 L-20,{n(-h * 0.36)} Q-20,{n(-h * 0.42)} -16,{n(-h * 0.42)} Z",
            GEEK_HOODIE, LW * 0.55, (4, 4))
    line(doc, f"M-8,{n(-h * 0.08)} L-8,-10", LW * 0.35, GEEK_HOODIE[1])
    for x, dy in ((14, 0), (34, 6)):
        line(doc, f"M{x},{n(-h + 14)} Q{x + 3},{n(-h * 0.7)} {x - 2},{n(-h * 0.58 + dy)}",
             LW * 0.5, WHITE)
    # Cuffed hem.
    line(doc, f"M{n(-b.torso_wb / 2 + 4)},-16 L{n(b.torso_wb / 2 - 4)},-16", LW * 0.4,
         GEEK_HOODIE[1])


def geek() -> Look:
    return Look(
        name="pim-lo aka Geek",
        body=Body(torso_wt=94, torso_wb=102),
        skin=SKIN_FAIR,
        head=_geek_head,
        torso=_geek_torso,
        arm=std_arm(GEEK_HOODIE, 0.86),
        leg=std_leg(NAVY, RED, 0.86, "sneaker", 1.0, WHITE, WHITE),
        head_box=(-104, -132, 101, 93),
    )


# ----------------------------------------------------------- 1: Velmora

VEL_SKIN = (mix(PANEL_FILL, ACCENT, 0.14), mix(PANEL_FILL, ACCENT, 0.38))
VEL_HAIR = (mix(ACCENT, DEEP[0], 0.5), mix(ACCENT_SHADE, DEEP[0], 0.72))
VEL_DRESS = VIOLET
VEL_CAPE = (mix(DEEP[1], FACETS[5], 0.35), DEEP[1])
VEL_LINING = (ACCENT, ACCENT_SHADE)
VEL_HAT = (mix(FACETS[5], DEEP[1], 0.4), mix(FACETS[5], DEEP[1], 0.65))
VEL_FACE = FaceStyle(centre=0.3, eye_gap=0.5, eye_y=0.08, eye_size=1.05, mouth_y=0.5,
                     lashes=True, cheek_y=2.1)


def _vel_hair_back(doc: Svg, look: Look, lw: float, flow: float, rise: float) -> None:
    fx, fy = -34 * flow, -40 * rise
    d = (f"M40,-66 C82,-40 70,20 40,58 C30,90 22,118 {n(16 + fx * 0.5)},{n(150 + fy * 0.6)} "
         f"Q{n(-34 + fx)},{n(176 + fy)} {n(-82 + fx)},{n(150 + fy)} "
         f"C{n(-104 + fx * 0.6)},{n(96 + fy * 0.5)} -108,20 -92,-30 C-80,-70 -20,-90 40,-66 Z")
    _shaded(doc, d, VEL_HAIR, lw, (8, 8))
    line(doc, f"M-40,60 Q{n(-46 + fx * 0.6)},110 {n(-40 + fx)},{n(150 + fy * 0.9)}", lw * 0.5,
         VEL_HAIR[1])


def _vel_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    _shaded(doc, ellipse_d(0, 0, 80, 78), look.skin, lw)
    # Fringe swept to the front, a lock down by the ear.
    d = ("M-84,30 C-96,-40 -50,-84 6,-82 C50,-80 84,-50 84,-6 "
         "C70,-30 44,-42 16,-36 C0,-50 -16,-40 -22,-26 C-34,-10 -44,10 -50,44 Z")
    _shaded(doc, d, VEL_HAIR, lw, (6, 8))
    face(doc, VEL_FACE, expr, 80, 78, lw)
    # The pointed hat, its tip bending back in the wind.
    tx, ty = -62 - 22 * flow, -122 - 14 * rise
    cone = (f"M-60,-58 C-52,-86 -40,-104 {n(tx + 14)},{n(ty + 12)} L{n(tx)},{n(ty)} "
            f"C{n(tx + 46)},{n(ty - 4)} 20,-104 52,-62 Z")
    _shaded(doc, cone, VEL_HAT, lw, (8, 6))
    _shaded(doc, "M-60,-60 Q-6,-80 54,-64 L56,-48 Q-6,-66 -62,-44 Z", (GOLD, GOLD_SHADE), lw,
            (2, 4))
    _shaded(doc, ellipse_d(-2, -48, 112, 20), VEL_HAT, lw, (0, 6),
            extra=' transform="rotate(-7 -2 -48)"')
    doc.facet_star(30, -64, 17, count=4, inner=0.4, turn=-45, line_w=lw * 0.5)
    dot(doc, tx + 2, ty + 2, 9, GOLD)


def _vel_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h, wb = b.torso_h, b.torso_wb
    _shaded(doc, _torso_shape(rig), VEL_DRESS)
    sway = 8 * math.sin(2 * math.pi * rig.pose.phase) - 10 * rig.pose.flow
    skirt = (f"M{n(-wb / 2 + 4)},-34 L{n(wb / 2 - 4)},-34 "
             f"C{n(wb / 2 + 10)},0 {n(wb / 2 + 20)},20 {n(wb / 2 + 24 + sway * 0.3)},44 "
             f"Q{n(wb * 0.25)},56 0,46 Q{n(-wb * 0.25)},58 {n(-wb / 2 - 26 + sway)},46 "
             f"C{n(-wb / 2 - 20)},20 {n(-wb / 2 - 10)},0 {n(-wb / 2 + 4)},-34 Z")
    _shaded(doc, skirt, VEL_DRESS, LW, (8, 8))
    line(doc, f"M{n(-wb / 2 - 22 + sway)},38 Q{n(-wb * 0.25)},50 0,40 Q{n(wb * 0.25)},50 "
              f"{n(wb / 2 + 20 + sway * 0.3)},38", LW * 0.45, GOLD)
    _shaded(doc, rounded_rect_d(-b.torso_wt / 2 + 2, -44, b.torso_wt + 10, 16, 8),
            (GOLD, GOLD_SHADE), LW * 0.6, (2, 3))
    line(doc, f"M-6,{n(-h + 12)} L10,{n(-h * 0.62)} L26,{n(-h + 12)}", LW * 0.4,
         lighter(VEL_DRESS[0], 0.4))


def _cape(doc: Svg, rig: Rig, colour: tuple, lining: tuple, drop: float = 56.0) -> None:
    b = rig.look.body
    p = rig.pose
    fx, fy = -64 * p.flow, -70 * p.rise if p.rise > 0 else -24 * p.rise
    wave = 10 * math.sin(2 * math.pi * p.phase + 1.0)
    top_b = rig.to_world((-b.torso_wt / 2 + 2, -b.torso_h + 4))
    top_f = rig.to_world((b.torso_wt / 2 - 8, -b.torso_h + 6))
    hem_b = add(rig.to_world((-b.torso_wb / 2 - 34, drop)), (fx, fy))
    hem_f = add(rig.to_world((b.torso_wb / 2 - 4, drop + 6)), (fx * 0.35, fy * 0.5))
    mid = lerp(hem_b, hem_f, 0.5)
    d = (f"M{n(top_f[0])},{n(top_f[1])} C{n(top_f[0] + 10)},{n(top_f[1] + 60)} "
         f"{n(hem_f[0] + 6)},{n(hem_f[1] - 50)} {n(hem_f[0])},{n(hem_f[1])} "
         f"Q{n(mid[0] + 20)},{n(mid[1] + 18 + wave)} {n(mid[0])},{n(mid[1] + 4)} "
         f"Q{n(mid[0] - 30)},{n(mid[1] - 10 - wave)} {n(hem_b[0])},{n(hem_b[1])} "
         f"C{n(hem_b[0] + 20 - fx * 0.3)},{n(hem_b[1] - 60 - fy * 0.3)} "
         f"{n(top_b[0] - 30)},{n(top_b[1] + 40)} {n(top_b[0])},{n(top_b[1])} Z")
    # The lining shows along the back edge.
    doc.add(f'<g transform="translate(10,-8)">')
    _shaded(doc, d, lining)
    end(doc)
    _shaded(doc, d, colour, LW, (12, 10))


def _vel_behind(doc: Svg, rig: Rig) -> None:
    _cape(doc, rig, VEL_CAPE, VEL_LINING, 66)


def _vel_neck(doc: Svg, rig: Rig) -> None:
    c = rig.to_world((4, -rig.look.body.torso_h + 8))
    doc.facet_star(c[0], c[1], 16, count=4, inner=0.45, line_w=LW * 0.5)


def velmora() -> Look:
    return Look(
        name="Velmora",
        body=Body(torso_h=98, torso_wt=80, torso_wb=100, torso_rt=28, torso_rb=18,
                  shoulder_w=18, leg_w=27, arm=94, arm_w=23, hand_r=16, head_at=(6, -72)),
        skin=VEL_SKIN,
        head=_vel_head,
        head_back=_vel_hair_back,
        torso=_vel_torso,
        arm=std_arm(VEL_DRESS, 0.7),
        leg=std_leg(None, (DEEP[1], darker(DEEP[1], 0.3)), 0, "boot", 0.95, None,
                    leg_skin=(mix(DEEP[0], FACETS[5], 0.3), DEEP[0])),
        behind=_vel_behind,
        neck=_vel_neck,
        head_box=(-126, -135, 121, 174),
        extra={"back": 40, "below": 84},
    )


# -------------------------------------------------------------- 2: Nuri

NURI_COAT = YELLOW
NURI_SCARF = GREEN
NURI_HAT = (lighter(GREEN[0], 0.1), GREEN[1])
NURI_PACK = (mix(FACETS[1], INK, 0.45), mix(FACETS[1], INK, 0.6))
NURI_ROLL = RED
NURI_HAIR = (mix(FACETS[1], INK, 0.35), mix(FACETS[1], INK, 0.5))
NURI_FACE = FaceStyle(centre=0.28, eye_gap=0.5, eye_y=0.1, eye_size=1.12, mouth_y=0.5,
                      cheek_y=1.9)


def _nuri_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    _shaded(doc, ellipse_d(0, 0, 82, 78), look.skin, lw)
    # Tufts of hair under the hat.
    _blob(doc, [(62, -30, 16), (44, -34, 16), (-70, -14, 18), (-80, 8, 14)], NURI_HAIR, lw, (3, 4))
    _ear(doc, -50, 20, 16, look.skin, lw)
    face(doc, NURI_FACE, expr, 82, 78, lw)
    # The knitted hat, its pompom swinging.
    px, py = -22 - 14 * flow, -112 - 10 * rise
    _blob(doc, [(px, py, 22)], CREAM, lw, (4, 5))
    _shaded(doc, "M-84,-18 C-88,-80 -36,-102 6,-102 C52,-102 88,-74 84,-20 Z", NURI_HAT, lw,
            (6, 8))
    for x in (-50, -20, 10, 40):
        line(doc, f"M{x},-94 Q{x + 6},-60 {x + 4},-30", lw * 0.4, NURI_HAT[1])
    _shaded(doc, "M-90,-30 Q0,-56 90,-30 L92,-6 Q0,-34 -92,-4 Z", CREAM, lw, (2, 5))


def _nuri_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h = b.torso_h
    _shaded(doc, _torso_shape(rig), NURI_COAT)
    line(doc, f"M20,{n(-h + 18)} Q24,{n(-h * 0.5)} 22,-8", LW * 0.45, darker(NURI_COAT[1], 0.1))
    for y in (-h * 0.62, -h * 0.34):
        _shaded(doc, rounded_rect_d(28, y - 6, 22, 12, 6), NURI_PACK, LW * 0.45, (1, 2))
    _shaded(doc, rounded_rect_d(-b.torso_wb / 2 + 2, -30, b.torso_wb - 4, 16, 6),
            NURI_PACK, LW * 0.6, (2, 3))
    _shaded(doc, rounded_rect_d(-8, -32, 20, 20, 5), (GOLD, GOLD_SHADE), LW * 0.45, (1, 2))


def _nuri_behind(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    p = rig.pose
    # The big backpack and its bedroll.
    c = rig.to_world((-b.torso_wb / 2 + 8, -b.torso_h * 0.5))
    group(doc, f"translate({n(c[0])},{n(c[1])}) rotate({n(rig.lean)})")
    _shaded(doc, rounded_rect_d(-52, -60, 84, 118, 30), NURI_PACK, LW, (8, 8))
    _shaded(doc, rounded_rect_d(-62, -6, 34, 52, 14), NURI_PACK, LW * 0.8, (4, 4))
    _shaded(doc, rounded_rect_d(-62, -90, 96, 38, 19), NURI_ROLL, LW, (4, 6))
    line(doc, "M-30,-88 L-30,-54 M10,-88 L10,-54", LW * 0.5, NURI_PACK[1])
    end(doc)
    # The scarf's ends fluttering from the neck over the backpack.
    n0 = rig.to_world((-26, -b.torso_h + 6))
    f = max(p.flow, 0)
    for i, (ln, wd) in enumerate(((120, 30), (96, 26))):
        ln *= 0.55 + 0.45 * min(1.0, f + abs(p.rise))
        pts_ = []
        for k in range(7):
            t = k / 6
            wob = 9 * math.sin(2 * math.pi * (p.phase + t * 0.8 + i * 0.3)) * t
            dx = -ln * t * (0.3 + 0.7 * f) - 12 * i * t
            dy = ln * t * (0.9 - f * 0.75) - p.rise * 50 * t + wob * (f + 0.3)
            pts_.append((n0[0] + dx, n0[1] + dy))
        limb(doc, pts_, wd, [(0, 1, darker(NURI_SCARF[0], 0.1 * i), NURI_SCARF[1]),
                             (0.8, 1, CREAM[0], CREAM[1])])


def _nuri_neck(doc: Svg, rig: Rig) -> None:
    c = rig.to_world((4, -rig.look.body.torso_h + 16))
    _shaded(doc, ellipse_d(c[0], c[1], 60, 24), NURI_SCARF, LW, (3, 5),
            extra=f' transform="rotate({n(rig.lean)} {n(c[0])} {n(c[1])})"')


def nuri() -> Look:
    return Look(
        name="Nuri",
        body=Body(leg=70, leg_w=30, hip_w=30, torso_h=98, torso_wt=104, torso_wb=122,
                  torso_rt=46, torso_rb=40, torso_bulge=12, shoulder_w=28, arm=80, arm_w=26,
                  hand_r=17, head_at=(6, -66)),
        skin=SKIN_TAN,
        head=_nuri_head,
        torso=_nuri_torso,
        arm=std_arm(NURI_COAT, 0.8),
        leg=std_leg((mix(DUST, NURI_PACK[0], 0.45), mix(DUST_SHADE, NURI_PACK[1], 0.5)),
                    NURI_PACK, 0.55, "boot", 0.95, None,
                    sock=(0.72, (CREAM[0], CREAM[1]))),
        behind=_nuri_behind,
        neck=_nuri_neck,
        head_box=(-106, -146, 103, 89),
        extra={"back": 56},
    )


# ------------------------------------------------------------- 3: Tovan

TOV_SKIN = (mix(mix(FACETS[1], DUST, 0.25), INK, 0.4), mix(mix(FACETS[1], DUST, 0.25), INK, 0.55))
TOV_TOP = RED
TOV_SHORTS = NAVY
TOV_FACE = FaceStyle(centre=0.3, eye_gap=0.48, eye_y=0.06, eye_size=0.92, mouth_y=0.52,
                     rest_brows="down", cheek_y=2.0)


def _tov_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    # Headband tails behind the head: two ribbons from a knot.
    f = max(flow, 0)
    for i, ln in enumerate((64, 50)):
        pts_ = []
        for k in range(6):
            t = k / 5
            wob = 7 * math.sin(math.pi * (t * 2 + i * 0.7 + flow * 2)) * t
            pts_.append((-76 - ln * t * (0.35 + 0.65 * f) - 6 * i * t,
                         -40 + ln * t * (0.9 - 0.8 * f) + wob - rise * 30 * t + 8 * i * t))
        limb(doc, pts_, 13, [(0, 1, WHITE, mix(WHITE, GLOW_DEEP, 0.25))], lw * 0.8)
    jaw = ("M-78,-20 C-80,-70 -40,-84 4,-84 C50,-84 82,-66 82,-18 L82,30 "
           "C82,72 48,82 6,82 C-40,82 -78,66 -78,26 Z")
    _shaded(doc, jaw, look.skin, lw)
    spikes = ("M-80,0 C-90,-40 -80,-70 -60,-82 L-66,-104 L-40,-90 L-34,-114 L-12,-94 L0,-118 "
              "L14,-94 L34,-112 L40,-88 L64,-96 L62,-74 C76,-66 84,-52 84,-40 "
              "C50,-52 0,-54 -40,-44 C-52,-30 -60,-12 -62,6 Z")
    _shaded(doc, spikes, HAIR_DARK, lw, (6, 8))
    _ear(doc, -48, 14, 17, look.skin, lw)
    _shaded(doc, "M-82,-52 Q0,-70 86,-48 L86,-28 Q0,-50 -82,-32 Z",
            (WHITE, mix(WHITE, GLOW_DEEP, 0.2)), lw, (2, 4))
    line(doc, "M-80,-42 Q0,-60 85,-38", lw * 0.45, RED[0])
    face(doc, TOV_FACE, expr, 82, 82, lw)
    # A plaster on the cheek.
    _shaded(doc, rounded_rect_d(52, 30, 28, 12, 6), (mix(WHITE, FACETS[1], 0.25), DUST_SHADE),
            lw * 0.45, (1, 2), extra=' transform="rotate(-24 66 36)"')
    line(doc, "M62,32 l6,8 M68,30 l6,8", lw * 0.25, DUST_SHADE)


def _tov_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h, wt, wb = b.torso_h, b.torso_wt, b.torso_wb
    # A sleeveless red top over a broad chest, a V at the neck.
    _shaded(doc, _torso_shape(rig), TOV_TOP)
    _shaded(doc, f"M-14,{n(-h - 2)} L14,{n(-h + 30)} L44,{n(-h - 2)} Z", rig.look.skin, LW * 0.5,
            (2, 3))
    line(doc, f"M{n(-wt / 2 + 20)},{n(-h + 20)} Q{n(-wt / 2 + 34)},{n(-h * 0.5)} "
              f"{n(-wb / 2 + 16)},-34", LW * 0.4, TOV_TOP[1])
    doc.facet_star(18, -h * 0.5, 20, count=5, inner=0.45, line_w=LW * 0.45,
                   colours=[GOLD, GOLD_LIGHT, GOLD, GOLD_SHADE, GOLD])
    # Shorts waistband: the champion's belt.
    _shaded(doc, rounded_rect_d(-wb / 2 - 2, -30, wb + 4, 28, 10), (GOLD, GOLD_SHADE), LW * 0.7,
            (2, 4))
    _shaded(doc, ellipse_d(18, -16, 20, 13), (GOLD_LIGHT, GOLD), LW * 0.5, (2, 2))


def tovan() -> Look:
    return Look(
        name="Tovan",
        body=Body(leg=92, leg_w=40, hip_w=34, torso_h=104, torso_wt=150, torso_wb=112,
                  torso_rt=50, torso_rb=22, torso_bulge=-4, shoulder_w=54, arm=96, arm_w=36,
                  hand_r=20, head_at=(8, -70)),
        skin=TOV_SKIN,
        head=_tov_head,
        torso=_tov_torso,
        arm=std_arm(None, 0, hand=RED, shape="glove"),
        leg=std_leg(TOV_SHORTS, RED, 0.42, "boot", 1.05, WHITE, lace=WHITE, band=WHITE,
                    sock=(0.7, RED)),
        head_box=(-116, -130, 97, 93),
        extra={"hand_scale": 1.5, "glove": True},
    )


# ------------------------------------------------------------ 4: Plumko

PLUM_BODY = PLUM
PLUM_BELLY = CREAM
PLUM_FACE = FaceStyle(centre=0.32, eye_gap=0.56, eye_y=-0.1, eye_size=1.25, mouth="beak",
                      mouth_y=0.4, beak=BEAK, brows=True, cheek_y=2.4, big_eyes=True,
                      beak_size=1.35)


def _plum_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    # A crest of three plumes, bending back.
    for i, (a, ln) in enumerate(((-58, 46), (-30, 56), (-4, 44))):
        a2 = a - 14 * flow + 10 * rise
        c = add((-6 + 16 * i, -70), rot((0, -ln * 0.55), a2))
        col = (mix(PLUM_BODY[0], ACCENT, 0.3 + 0.2 * i), PLUM_BODY[1])
        _shaded(doc, ellipse_d(c[0], c[1], 14, ln * 0.6), col, lw, (3, 3),
                extra=f' transform="rotate({n(a2)} {n(c[0])} {n(c[1])})"')
    _shaded(doc, ellipse_d(0, 0, 82, 78), PLUM_BODY, lw)
    face(doc, PLUM_FACE, expr, 82, 78, lw)


def _plum_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    _shaded(doc, _torso_shape(rig), PLUM_BODY)
    _shaded(doc, ellipse_d(18, -b.torso_h * 0.45, 50, b.torso_h * 0.42), PLUM_BELLY, LW * 0.6,
            (4, 6))
    for x, y in ((6, -70), (30, -60), (10, -44)):
        line(doc, f"M{x - 7},{y} q7,7 14,0", LW * 0.4, PANEL_SHADE)


def _plum_behind(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    base = rig.to_world((-b.torso_wb / 2 + 20, -24))
    for i, a in enumerate((-118, -96, -74)):
        a2 = a + 12 * rig.pose.flow - 8 * rig.pose.rise
        c = add(base, rot((0, -36), a2 + 90 + rig.lean))
        col = (mix(PLUM_BODY[0], DEEP[0], 0.15 * i), PLUM_BODY[1])
        _shaded(doc, ellipse_d(c[0], c[1], 44, 15), col, LW, (4, 4),
                extra=f' transform="rotate({n(a2 + 90 + rig.lean)} {n(c[0])} {n(c[1])})"')


def plumko() -> Look:
    return Look(
        name="Plumko",
        body=Body(leg=66, leg_w=16, hip_w=40, torso_h=122, torso_wt=130,
                  torso_wb=152, torso_rt=62, torso_rb=60, torso_bulge=12, shoulder_w=60,
                  shoulder_drop=40, arm=88, arm_w=30, hand_r=20, head_at=(10, -40)),
        skin=PLUM_BODY,
        head=_plum_head,
        torso=_plum_torso,
        arm=std_arm(None, 0, hand=PLUM_BODY, shape="wing"),
        leg=std_leg(None, BEAK, 0, "bird", 1.1, None, leg_skin=BEAK),
        behind=_plum_behind,
        head_box=(-94, -139, 93, 89),
        extra={"back": 44, "hand_scale": 1.8},
    )


# ------------------------------------------------------------ 5: Brindo

BEAR_FUR = (mix(FACETS[1], INK, 0.42), mix(FACETS[1], INK, 0.56))
BEAR_MUZZLE = (mix(DUST, FACETS[1], 0.2), mix(DUST_SHADE, FACETS[1], 0.3))
BEAR_JERSEY = YELLOW
BEAR_FACE = FaceStyle(centre=0.26, eye_gap=0.46, eye_y=-0.02, eye_size=0.95, mouth="muzzle",
                      mouth_y=0.52, cheek_y=2.4)


def _bear_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    for x, y in ((-54, -62), (30, -74)):
        _blob(doc, [(x, y, 28)], BEAR_FUR, lw, (4, 4))
        dot(doc, x + 2, y + 2, 14, BEAR_MUZZLE[1])
    _shaded(doc, ellipse_d(0, 0, 88, 80), BEAR_FUR, lw)
    _shaded(doc, "M-14,-78 q10,-22 22,-8 q8,-16 16,2 q-18,4 -38,6 Z", BEAR_FUR, lw * 0.6, (2, 2))
    _shaded(doc, ellipse_d(30, 34, 46, 32), BEAR_MUZZLE, lw * 0.8, (4, 4))
    face(doc, BEAR_FACE, expr, 88, 80, lw)
    _shaded(doc, ellipse_d(42, 16, 15, 10), (INK, INK), lw * 0.3, (0, 0))
    dot(doc, 37, 12, 4, WHITE)


def _bear_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h = b.torso_h
    _shaded(doc, _torso_shape(rig), BEAR_JERSEY)
    _shaded(doc, f"M-14,{n(-h)} Q10,{n(-h + 26)} 36,{n(-h)} L28,{n(-h - 6)} Q10,{n(-h + 12)} "
                 f"-6,{n(-h - 6)} Z", RED, LW * 0.6, (2, 2))
    doc.facet_star(14, -h * 0.52, 24, count=6, inner=0.45, line_w=LW * 0.45)
    line(doc, f"M{n(-b.torso_wb / 2 + 6)},-14 L{n(b.torso_wb / 2 - 6)},-14", LW * 0.5, RED[0])


def _bear_behind(doc: Svg, rig: Rig) -> None:
    c = rig.to_world((-rig.look.body.torso_wb / 2 + 6, -22))
    _blob(doc, [(c[0], c[1], 18)], BEAR_FUR)


def brindo() -> Look:
    return Look(
        name="Brindo",
        body=Body(leg=84, leg_w=38, hip_w=32, torso_h=106, torso_wt=112, torso_wb=126,
                  torso_rt=44, torso_rb=34, torso_bulge=8, shoulder_w=32, arm=90, arm_w=32,
                  hand_r=20, head_at=(6, -70)),
        skin=BEAR_FUR,
        head=_bear_head,
        torso=_bear_torso,
        arm=std_arm(BEAR_JERSEY, 0.34, shape="mitt"),
        leg=std_leg(None, BEAR_FUR, 0, "paw", 1.1, None),
        behind=_bear_behind,
        head_box=(-100, -114, 99, 91),
        extra={"back": 14},
    )


# --------------------------------------------------------------- 6: RPZ

METAL = (mix(DUST, GLOW, 0.5), mix(DUST_SHADE, GLOW_DEEP, 0.4))
METAL_DARK = (mix(DUST_SHADE, GLOW_DEEP, 0.35), mix(DUST_SHADE, DEEP[2], 0.5))
SCREEN = (DEEP[2], DEEP[1])
RPZ_FACE = FaceStyle(centre=0.24, eye_gap=0.52, eye_y=-0.06, eye_size=1.1, eye_colour=GLOW,
                     mouth="none", cheeks=True, cheek_colour=lighter(ACCENT, 0.1),
                     cheek_size=0.7, cheek_y=1.7, brows=False)


def _rpz_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    # Antenna, wobbling.
    tip = (-16 - 16 * flow, -118 - 12 * rise)
    limb(doc, [(-6, -70), tip], 8, [(0, 1, METAL_DARK[0], METAL_DARK[1])], lw * 0.7)
    _blob(doc, [(tip[0], tip[1], 13)], (ACCENT, ACCENT_SHADE), lw * 0.8, (3, 3))
    doc.gloss(tip[0] - 4, tip[1] - 4, 4, 3)
    _shaded(doc, rounded_rect_d(-84, -72, 170, 142, 40), METAL, lw)
    _shaded(doc, circle_d(-66, 4, 20), METAL_DARK, lw * 0.8, (3, 3))
    _shaded(doc, rounded_rect_d(-38, -40, 120, 76, 28), SCREEN, lw * 0.8, (0, 0))
    doc.gloss(-14, -28, 16, 5, -10, 0.35)
    face(doc, RPZ_FACE, expr, 88, 82, lw)
    mouth = EXPRESSIONS[expr][1]
    if mouth in ("smile", "big", "grin", "shout", "o"):
        line(doc, "M14,22 Q26,32 40,22", lw * 0.55, GLOW)
    elif mouth == "teeth":
        line(doc, "M12,24 L20,20 L28,26 L36,20 L42,24", lw * 0.5, GLOW)
    else:
        line(doc, "M16,24 L38,24", lw * 0.5, GLOW)
    for x in (-40, -20, 0):
        dot(doc, x, 56, 4, METAL_DARK[1])


def _rpz_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h = b.torso_h
    _shaded(doc, _torso_shape(rig), METAL)
    _shaded(doc, rounded_rect_d(-14, -h + 22, 58, 44, 12), SCREEN, LW * 0.6, (0, 0))
    for i, c in enumerate((FACETS[0], FACETS[2], FACETS[3])):
        dot(doc, -2 + 17 * i, -h + 36, 6, c)
    line(doc, f"M-2,{n(-h + 54)} L36,{n(-h + 54)}", LW * 0.4, GLOW_DEEP)
    _shaded(doc, rounded_rect_d(-b.torso_wb / 2 + 2, -26, b.torso_wb - 4, 18, 6), METAL_DARK,
            LW * 0.6, (2, 3))


_RPZ_ARM = std_arm(None, 0, hand=METAL, shape="mitt")


def _rpz_limbs_arm(doc: Svg, rig: Rig, front: bool) -> None:
    _RPZ_ARM(doc, rig, front)
    e = rig.elbow_f if front else rig.elbow_b
    tint = 0 if front else 0.14
    doc.shaded(circle_d(e[0], e[1], 13), darker(METAL[0], tint), darker(METAL[1], tint), INK,
               LW * 0.6, (2, 2))


def rpz() -> Look:
    return Look(
        name="RPZ",
        body=Body(leg=84, leg_w=24, hip_w=34, torso_h=96, torso_wt=114, torso_wb=98,
                  torso_rt=24, torso_rb=18, torso_bulge=0, shoulder_w=40, arm=90, arm_w=20,
                  hand_r=19, head_at=(4, -76)),
        skin=METAL_DARK,
        head=_rpz_head,
        torso=_rpz_torso,
        arm=_rpz_limbs_arm,
        leg=std_leg(None, METAL, 0, "boot", 1.05, None, knee=METAL),
        head_box=(-96, -141, 97, 81),
    )


# ------------------------------------------------------ 7: Blond Raider

RAID_SHIRT = (mix(mix(GOLD, GREEN[0], 0.45), DUST, 0.35),
              mix(mix(GOLD_SHADE, GREEN[1], 0.5), DUST_SHADE, 0.3))
RAID_TROUSERS = (mix(DUST_SHADE, BROWN[0], 0.45), mix(DUST_SHADE, BROWN[1], 0.7))
RAID_HAT = (mix(FACETS[1], INK, 0.5), mix(FACETS[1], INK, 0.64))
RAID_FACE = FaceStyle(centre=0.3, eye_gap=0.48, eye_y=0.1, eye_size=0.95, mouth_y=0.52,
                      rest_brows="up", cheek_y=2.0)


def _raid_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    # Blond locks sticking out under the hat at the back.
    fx = -10 * flow
    _shaded(doc, f"M-30,-50 L{n(-110 + fx)},-40 L-90,-18 L{n(-118 + fx)},2 L-88,14 "
                 f"L{n(-110 + fx)},38 L-76,36 L{n(-88 + fx)},62 L-52,44 Z", BLOND, lw, (3, 4))
    _shaded(doc, ellipse_d(0, 0, 84, 80), look.skin, lw)
    _ear(doc, -46, 16, 17, look.skin, lw)
    _shaded(doc, "M-74,-50 C-40,-66 40,-72 90,-40 L84,-14 L72,-30 L66,0 L52,-30 L38,-6 "
                 "L28,-34 L14,-14 L4,-38 C-20,-36 -40,-30 -56,-6 Z", BLOND, lw, (3, 5))
    face(doc, RAID_FACE, expr, 84, 80, lw)
    # The fedora: brim, dented crown, dark band.
    _shaded(doc, ellipse_d(4, -50, 122, 24), RAID_HAT, lw, (0, 6),
            extra=' transform="rotate(-6 4 -50)"')
    _shaded(doc, "M-64,-58 C-70,-112 -36,-124 2,-112 C34,-126 70,-114 64,-62 "
                 "Q0,-76 -64,-58 Z", RAID_HAT, lw, (8, 6))
    _shaded(doc, "M-66,-64 Q0,-84 66,-68 L64,-56 Q0,-74 -64,-52 Z",
            (mix(INK, RAID_HAT[0], 0.4), INK), lw * 0.6, (0, 2))
    line(doc, "M2,-110 Q0,-96 4,-84", lw * 0.45, RAID_HAT[1])


def _raid_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h, wb = b.torso_h, b.torso_wb
    _shaded(doc, _torso_shape(rig), RAID_SHIRT)
    # Open collar, pockets, the satchel strap across the chest.
    _shaded(doc, f"M-4,{n(-h + 2)} L16,{n(-h + 30)} L34,{n(-h + 2)} Z", rig.look.skin, LW * 0.5,
            (1, 2))
    _shaded(doc, rounded_rect_d(18, -h * 0.66, 28, 24, 6), RAID_SHIRT, LW * 0.45, (2, 2))
    line(doc, f"M-36,{n(-h + 8)} L{n(wb / 2 - 8)},-24", LW * 2.2, INK)
    line(doc, f"M-36,{n(-h + 8)} L{n(wb / 2 - 8)},-24", LW * 1.3, BROWN[0])
    _shaded(doc, rounded_rect_d(-wb / 2, -28, wb, 16, 6), BROWN, LW * 0.6, (2, 2))
    _shaded(doc, rounded_rect_d(-4, -30, 18, 20, 4), (GOLD, GOLD_SHADE), LW * 0.4, (1, 2))


def _raid_behind(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    c = rig.to_world((-b.torso_wb / 2 - 6, -30))
    swing = 8 * math.sin(2 * math.pi * rig.pose.phase) - 20 * rig.pose.flow
    group(doc, f"translate({n(c[0])},{n(c[1])}) rotate({n(rig.lean * 0.5 + swing * 0.4)})")
    _shaded(doc, rounded_rect_d(-30, -10, 56, 48, 16), BROWN, LW, (4, 5))
    _shaded(doc, "M-30,0 Q-2,-14 26,0 L26,16 Q-2,6 -30,16 Z", (mix(BROWN[0], INK, 0.15), BROWN[1]),
            LW * 0.6, (2, 2))
    dot(doc, -2, 14, 5, GOLD)
    end(doc)


def raider() -> Look:
    return Look(
        name="Blond Raider",
        body=Body(torso_wt=98, torso_wb=100, leg_w=32, arm_w=28),
        skin=SKIN_TAN,
        head=_raid_head,
        torso=_raid_torso,
        arm=std_arm(RAID_SHIRT, 0.5),
        leg=std_leg(RAID_TROUSERS, BROWN, 0.9, "boot", 1.0, None, sock=(0.72, BROWN)),
        behind=_raid_behind,
        head_box=(-130, -130, 137, 91),
        extra={"back": 36, "below": 16},
    )


# ------------------------------------------------------------- 8: Selka

SEAL = (mix(GLOW, DEEP[2], 0.38), mix(GLOW_DEEP, DEEP[2], 0.55))
SEAL_BELLY = SNOW
SEAL_MUFF = (lighter(ACCENT, 0.2), ACCENT_SHADE)
SEAL_FACE = FaceStyle(centre=0.26, eye_gap=0.5, eye_y=-0.08, eye_size=1.4, mouth="muzzle",
                      mouth_y=0.5, cheek_y=1.9)


def _seal_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    _shaded(doc, ellipse_d(0, 0, 86, 80), SEAL, lw)
    for x, y in ((-30, -46), (-54, -20), (-12, -64)):
        dot(doc, x, y, 6, SEAL[1])
    _blob(doc, [(30, 34, 24), (56, 32, 22)], SEAL_BELLY, lw * 0.7, (2, 3))
    face(doc, SEAL_FACE, expr, 86, 80, lw)
    for x, y in ((24, 34), (34, 44), (52, 42), (62, 32), (20, 24)):
        dot(doc, x, y, 3, SEAL[1])
    line(doc, "M72,32 L94,26 M72,40 L94,42", lw * 0.32)
    _shaded(doc, ellipse_d(44, 20, 14, 9), (INK, INK), lw * 0.3, (0, 0))
    dot(doc, 40, 17, 3.5, WHITE)
    # Fluffy earmuffs on a band over the head.
    line(doc, "M-56,-6 C-60,-70 -10,-96 30,-82", lw * 1.9, INK)
    line(doc, "M-56,-6 C-60,-70 -10,-96 30,-82", lw * 1.0, SEAL_MUFF[1])
    _blob(doc, [(-58, 2, 24), (-44, -12, 16), (-70, -10, 16), (-46, 18, 16), (-72, 16, 14)],
          SEAL_MUFF, lw, (3, 4))


def _seal_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h = b.torso_h
    _shaded(doc, _torso_shape(rig), SEAL)
    _shaded(doc, ellipse_d(20, -h * 0.46, 44, h * 0.42), SEAL_BELLY, LW * 0.6, (4, 6))
    # A snowflake pendant on a string.
    line(doc, f"M-18,{n(-h + 8)} Q14,{n(-h + 40)} 44,{n(-h + 8)}", LW * 0.35)
    doc.facet_star(14, -h + 40, 14, count=6, inner=0.4, line_w=LW * 0.4,
                   colours=[GLOW, GLOW_DEEP, WHITE, GLOW, GLOW_DEEP, WHITE])


def _seal_behind(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    c = rig.to_world((-b.torso_wb / 2 + 4, -8))
    wag = 10 * math.sin(2 * math.pi * rig.pose.phase)
    _shaded(doc, f"M{n(c[0] + 10)},{n(c[1] - 20)} Q{n(c[0] - 40)},{n(c[1] + 10 + wag)} "
                 f"{n(c[0] - 50)},{n(c[1] + 34 + wag)} Q{n(c[0] - 20)},{n(c[1] + 28)} "
                 f"{n(c[0] + 14)},{n(c[1] + 14)} Z", SEAL)


def selka() -> Look:
    return Look(
        name="Selka",
        body=Body(leg=74, leg_w=34, hip_w=30, torso_h=112, torso_wt=108, torso_wb=130,
                  torso_rt=50, torso_rb=44, torso_bulge=10, shoulder_w=30, arm=84, arm_w=28,
                  hand_r=19, head_at=(8, -64)),
        skin=SEAL,
        head=_seal_head,
        torso=_seal_torso,
        arm=std_arm(None, 0, shape="flipper"),
        leg=std_leg(None, SEAL, 0, "paw", 1.1, None),
        behind=_seal_behind,
        head_box=(-98, -97, 97, 91),
        extra={"back": 46, "below": 30},
    )


# ------------------------------------------------------- 9: Kukukatchu

CHICK = (mix(YELLOW[0], GOLD_LIGHT, 0.2), YELLOW[1])
SHELL = (WHITE, mix(DUST_SHADE, WHITE, 0.4))
CHICK_FACE = FaceStyle(centre=0.3, eye_gap=0.5, eye_y=0.0, eye_size=1.15, mouth="beak",
                       beak_size=1.2,
                       mouth_y=0.44, beak=BEAK, cheek_colour=RED[0], cheek_size=1.25,
                       cheek_y=2.1)


def _chick_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    _shaded(doc, ellipse_d(0, 0, 92, 86), CHICK, lw)
    face(doc, CHICK_FACE, expr, 92, 86, lw)
    # Half an eggshell worn as a helmet, zigzag rim, a tuft poking out.
    tx = -10 * flow
    for i, a in enumerate((-30, 0, 26)):
        c = add((6 + 10 * i, -118), rot((0, -10), a + tx))
        _shaded(doc, ellipse_d(c[0], c[1], 9, 24), CHICK, lw * 0.8, (2, 2),
                extra=f' transform="rotate({n(a + tx)} {n(c[0])} {n(c[1])})"')
    zig = " ".join(f"L{n(x)},{n(-36 + (10 if k % 2 else -8) + 0.002 * x * x)}"
                   for k, x in enumerate(range(88, -97, -23)))
    shell = f"M-96,-30 C-100,-100 -40,-130 4,-128 C56,-128 100,-98 92,-32 {zig} Z"
    _shaded(doc, shell, SHELL, lw, (6, 8))
    for x, y in ((-50, -86), (30, -104), (56, -70)):
        ell(doc, x, y, 8, 5, DUST_SHADE)


def _chick_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    _shaded(doc, _torso_shape(rig), CHICK)
    _shaded(doc, ellipse_d(16, -b.torso_h * 0.44, 44, b.torso_h * 0.38),
            (lighter(CHICK[0], 0.45), lighter(CHICK[1], 0.3)), LW * 0.5, (3, 5))


def _chick_behind(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    c = rig.to_world((-b.torso_wb / 2 + 8, -34))
    for a in (-150, -175):
        a2 = a + 10 * rig.pose.flow
        q = add(c, rot((18, 0), a2))
        _shaded(doc, ellipse_d(q[0], q[1], 24, 10), CHICK, LW, (3, 3),
                extra=f' transform="rotate({n(a2)} {n(q[0])} {n(q[1])})"')


def kukukatchu() -> Look:
    return Look(
        name="Kukukatchu",
        body=Body(leg=58, leg_w=15, hip_w=40, torso_h=104, torso_wt=120,
                  torso_wb=136, torso_rt=56, torso_rb=52, torso_bulge=12, shoulder_w=46,
                  shoulder_drop=32, arm=82, arm_w=26, hand_r=16, head_at=(8, -56)),
        skin=CHICK,
        head=_chick_head,
        torso=_chick_torso,
        arm=std_arm(None, 0, shape="wing"),
        leg=std_leg(None, BEAK, 0, "bird", 1.0, None, leg_skin=BEAK),
        behind=_chick_behind,
        head_box=(-109, -162, 104, 97),
        extra={"back": 34, "hand_scale": 1.8},
    )


# -------------------------------------------------- 10: Praise the stars

COSMIC = (mix(DEEP[1], FACETS[5], 0.5), mix(DEEP[1], FACETS[5], 0.25))
STAR = (GOLD, GOLD_SHADE)
STAR_FACE = FaceStyle(centre=0.1, eye_gap=0.42, eye_y=0.08, eye_size=1.05, mouth_y=0.42,
                      cheek_y=1.9)


def _star_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    # A soft golden glow, then a chubby five-point star.
    soft = doc.blur(10)
    doc.add(f'<circle cx="0" cy="0" r="96" fill="{GOLD_LIGHT}" opacity="0.45" filter="{soft}"/>')
    p = star_points(0, 4, 108, 62, 5, -90)
    d = "M"
    # Round the points: each tip becomes a short arc, each notch a curve.
    out = []
    for i in range(10):
        prev_, cur, nxt = p[i - 1], p[i], p[(i + 1) % 10]
        a = lerp(cur, prev_, 0.22 if i % 2 == 0 else 0.3)
        b = lerp(cur, nxt, 0.22 if i % 2 == 0 else 0.3)
        out.append((a, cur, b))
    d = f"M{n(out[0][0][0])},{n(out[0][0][1])} "
    for i, (a, cur, b) in enumerate(out):
        if i:
            d += f"L{n(a[0])},{n(a[1])} "
        d += f"Q{n(cur[0])},{n(cur[1])} {n(b[0])},{n(b[1])} "
    d += "Z"
    _shaded(doc, d, STAR, lw, (10, 10))
    face(doc, STAR_FACE, expr, 90, 84, lw)
    doc.gloss(-30, -40, 14, 7, -40, 0.6)


def _star_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h = b.torso_h
    _shaded(doc, _torso_shape(rig), COSMIC)
    for x, y, r in ((-24, -h * 0.7, 5), (20, -h * 0.5, 4), (-8, -h * 0.3, 6), (32, -h * 0.78, 3.5)):
        dot(doc, x, y, r, WHITE)
    line(doc, f"M-24,{n(-h * 0.7)} L-8,{n(-h * 0.3)} L20,{n(-h * 0.5)} L32,{n(-h * 0.78)}",
         LW * 0.25, GOLD_LIGHT, ' opacity="0.7"')
    # A ringed-planet belt.
    _shaded(doc, rounded_rect_d(-b.torso_wb / 2, -28, b.torso_wb, 16, 8), (GOLD, GOLD_SHADE),
            LW * 0.6, (2, 3))
    _shaded(doc, circle_d(12, -20, 14), (FACETS[3], darker(FACETS[3], 0.2)), LW * 0.5, (2, 2))
    doc.add(f'<ellipse cx="12" cy="-20" rx="24" ry="6" fill="none" stroke="{INK}" '
            f'stroke-width="{n(LW * 0.8)}" transform="rotate(-18 12 -20)"/>')
    doc.add(f'<ellipse cx="12" cy="-20" rx="24" ry="6" fill="none" stroke="{GOLD_LIGHT}" '
            f'stroke-width="{n(LW * 0.35)}" transform="rotate(-18 12 -20)"/>')


def _star_behind(doc: Svg, rig: Rig) -> None:
    _cape(doc, rig, (mix(DEEP[2], FACETS[4], 0.3), DEEP[2]), (GOLD, GOLD_SHADE), 20)


def stars() -> Look:
    return Look(
        name="Praise the stars",
        body=Body(torso_wt=90, torso_wb=100, leg_w=30, arm_w=26, head_at=(4, -80)),
        skin=(WHITE, mix(WHITE, GLOW_DEEP, 0.25)),
        head=_star_head,
        torso=_star_torso,
        arm=std_arm(COSMIC, 0.8, hand=(WHITE, mix(WHITE, GLOW_DEEP, 0.25)), shape="mitt"),
        leg=std_leg(COSMIC, STAR, 0.86, "boot", 1.0, None),
        behind=_star_behind,
        head_box=(-109, -110, 108, 104),
        extra={"back": 40, "below": 30},
    )


# ---------------------------------------------------------- 11: GoodGuy

GG_SUIT = GREEN
GG_HAIR = (mix(FACETS[1], INK, 0.48), mix(FACETS[1], INK, 0.62))
GG_FACE = FaceStyle(centre=0.3, eye_gap=0.5, eye_y=0.08, eye_size=0.95, mouth_y=0.5,
                    rest_brows="up", nose=True, cheek_y=2.0)


def _gg_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    _shaded(doc, ellipse_d(0, 0, 84, 80), look.skin, lw)
    q = 6 * flow + 6 * rise
    quiff = (f"M-84,20 C-98,-50 -54,-90 -4,-92 C34,{n(-118 - q)} {n(84 - q)},{n(-118 - q)} "
             f"{n(100 - q)},{n(-84 - q)} C84,-84 74,-70 76,-50 C56,-62 30,-58 10,-46 "
             f"C-20,-40 -40,-22 -52,12 Z")
    _shaded(doc, quiff, GG_HAIR, lw, (6, 8))
    line(doc, f"M-20,-84 C10,-104 50,-106 {n(78 - q)},{n(-96 - q * 0.8)}", lw * 0.45, GG_HAIR[1])
    _ear(doc, -44, 16, 17, look.skin, lw)
    face(doc, GG_FACE, expr, 84, 80, lw)


def _gg_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h = b.torso_h
    _shaded(doc, _torso_shape(rig), GG_SUIT)
    # Zip, collar, a white stripe down each side.
    line(doc, f"M16,{n(-h + 4)} L16,-4", LW * 0.45, GG_SUIT[1])
    dot(doc, 16, -h + 36, 6, GOLD)
    _shaded(doc, f"M-22,{n(-h)} L16,{n(-h + 18)} L52,{n(-h)} L46,{n(-h - 10)} L16,{n(-h + 4)} "
                 f"L-16,{n(-h - 10)} Z", GG_SUIT, LW * 0.6, (2, 2))
    line(doc, f"M{n(-b.torso_wb / 2 + 10)},{n(-h + 30)} L{n(-b.torso_wb / 2 + 12)},-10",
         LW * 0.9, WHITE)
    _shaded(doc, rounded_rect_d(-b.torso_wb / 2, -18, b.torso_wb, 16, 7), GG_SUIT, LW * 0.5,
            (2, 2))


def goodguy() -> Look:
    return Look(
        name="GoodGuy",
        body=Body(torso_wt=98, torso_wb=100, leg_w=32, arm_w=28),
        skin=SKIN_FAIR,
        head=_gg_head,
        torso=_gg_torso,
        arm=std_arm(GG_SUIT, 0.88, band=WHITE),
        leg=std_leg(GG_SUIT, SNOW, 0.9, "sneaker", 1.05, GREEN[1], lace=GREEN[0], band=WHITE),
        head_box=(-99, -123, 111, 91),
    )


# ----------------------------------------------------- 12: Blond Roh-da

LEATHER = (lighter(INK, 0.3), lighter(INK, 0.12))
PUNK_TEE = (ACCENT, ACCENT_SHADE)
JEANS = (mix(BLUE[0], DEEP[2], 0.35), mix(BLUE[1], DEEP[2], 0.6))
PUNK_SKIN = (mix(PANEL_FILL, ACCENT, 0.1), mix(PANEL_FILL, ACCENT, 0.32))
PUNK_FACE = FaceStyle(centre=0.3, eye_gap=0.48, eye_y=0.08, eye_size=0.92, mouth_y=0.52,
                      rest_brows="down", cheek_y=2.0)


def _punk_head(doc: Svg, look: Look, expr: str, lw: float, flow: float, rise: float) -> None:
    _shaded(doc, ellipse_d(0, 0, 80, 78), look.skin, lw)
    # Shaved sides, a tall blond crest swept back.
    f, r = 14 * flow, 10 * rise
    crest = (f"M64,-50 L{n(96 - f)},{n(-86 - r)} L44,-70 L{n(54 - f)},{n(-120 - r)} L20,-80 "
             f"L{n(0 - f)},{n(-130 - r)} L-10,-82 L{n(-52 - f)},{n(-122 - r)} L-36,-74 "
             f"L{n(-92 - f)},{n(-98 - r)} L-60,-54 L{n(-104 - f)},{n(-56 - r * 0.5)} L-74,-30 "
             f"C-60,-60 -20,-82 20,-80 C44,-78 58,-66 64,-50 Z")
    _shaded(doc, crest, BLOND, lw, (6, 8))
    line(doc, f"M-50,-72 L{n(-66 - f)},{n(-96 - r)} M0,-80 L{n(0 - f)},{n(-110 - r)} "
              f"M40,-72 L{n(50 - f)},{n(-98 - r)}", lw * 0.4, BLOND[1])
    _ear(doc, -44, 16, 17, look.skin, lw)
    doc.add(f'<circle cx="-44" cy="36" r="9" fill="none" stroke="{INK}" '
            f'stroke-width="{n(lw * 0.9)}"/>')
    doc.add(f'<circle cx="-44" cy="36" r="9" fill="none" stroke="{GOLD}" '
            f'stroke-width="{n(lw * 0.4)}"/>')
    face(doc, PUNK_FACE, expr, 80, 78, lw)


def _punk_torso(doc: Svg, rig: Rig) -> None:
    b = rig.look.body
    h, wt, wb = b.torso_h, b.torso_wt, b.torso_wb
    _shaded(doc, _torso_shape(rig), LEATHER)
    # The tee under the open jacket, with a bolt on it.
    _shaded(doc, f"M0,{n(-h + 2)} L36,{n(-h + 2)} L40,-8 L4,-8 Z", PUNK_TEE, LW * 0.5, (3, 3))
    _shaded(doc, f"M18,{n(-h * 0.7)} L10,{n(-h * 0.46)} L20,{n(-h * 0.46)} L12,{n(-h * 0.22)} "
                 f"L30,{n(-h * 0.52)} L20,{n(-h * 0.52)} L28,{n(-h * 0.7)} Z", (GOLD, GOLD_SHADE),
            LW * 0.35, (1, 1))
    # Lapels and studs.
    _shaded(doc, f"M-6,{n(-h - 4)} L8,{n(-h * 0.55)} L-4,{n(-h * 0.62)} L-22,{n(-h - 4)} Z",
            LEATHER, LW * 0.5, (2, 2))
    for x, y in ((-wt / 2 + 16, -h + 14), (-wt / 2 + 30, -h + 8), (-wt / 2 + 12, -h + 30)):
        _blob(doc, [(x, y, 5)], (mix(WHITE, GLOW, 0.5), DUST_SHADE), LW * 0.35, (1, 1))
    line(doc, f"M{n(-wb / 2 + 6)},-14 L{n(wb / 2 - 6)},-14", LW * 0.4, lighter(INK, 0.35))


def rohda() -> Look:
    return Look(
        name="Blond Roh-da",
        body=Body(torso_wt=100, torso_wb=92, torso_h=94, leg=88, leg_w=30, arm_w=27,
                  head_at=(6, -70)),
        skin=PUNK_SKIN,
        head=_punk_head,
        torso=_punk_torso,
        arm=std_arm(LEATHER, 0.9),
        leg=std_leg(JEANS, LEATHER, 1.0, "boot", 1.1, mix(INK, WHITE, 0.3),
                    knee=PUNK_SKIN),
        head_box=(-116, -142, 107, 89),
    )


# ===================================================================== poses

def _breath(k: int, frames: int) -> float:
    return (1 - math.cos(2 * math.pi * k / frames)) / 2


def idle(k: int) -> Pose:
    b = _breath(k, 4)
    sway = math.sin(2 * math.pi * k / 4)
    return Pose(crouch=6 * b, head_dy=4 * b, lean=2 + 1.5 * b, head_tilt=-1 + 2 * b,
                front_foot=(14, 0, 0), back_foot=(-16, 0, 0),
                front_hand=(-4 + 2 * b, 86 - 4 * b), back_hand=(4 - 2 * b, 86 - 4 * b),
                face="smile", flow=0.08 * sway, rise=0.0, phase=k / 4)


# Feet along a run: (x from the hips, height, foot angle) at six phases:
# contact, under the body, push off, kicked back, passing, reaching.
RUN_FOOT = [(46, 4, -16), (10, 0, 0), (-32, 4, 26), (-52, 40, 70), (-10, 52, 30),
            (34, 30, -8)]
RUN_BOB = [6, 12, -4]


def run(k: int) -> Pose:
    f = RUN_FOOT[k % 6]
    bk = RUN_FOOT[(k + 3) % 6]
    u = math.cos(2 * math.pi * (k / 6 + 0.5))     # front arm: forward at u = 1
    hand = lambda v: (2 + 44 * v, 44 - 12 * v)      # noqa: E731
    return Pose(crouch=RUN_BOB[k % 3], lean=11, head_tilt=-5, front_foot=f, back_foot=bk,
                front_hand=hand(u), back_hand=hand(-u), fist=(True, True), face="run",
                flow=1.0, rise=0.15 * (k % 3 == 2), phase=k / 6)


def up(k: int) -> Pose:
    return Pose(lift=4 + 6 * k, lean=3, head_tilt=-6, squash=(0.96, 1.04),
                front_foot=(22, 44 + 8 * k, 14), back_foot=(-14, 12 + 8 * k, 44),
                front_hand=(-78 - 2 * k, -50 + 6 * k), back_hand=(60 + 4 * k, -62 + 6 * k),
                fist=(True, True), face="run", flow=0.1, rise=-1.0, phase=k / 2, fx=("fit",),
                arms_under_head=True)


def impulsion(k: int) -> Pose:
    if k == 0:
        return Pose(crouch=24, hip_dx=-8, lean=10, head_tilt=-2, squash=(1.03, 0.97),
                    front_foot=(28, 0, 0), back_foot=(-18, 0, 0),
                    front_hand=(-26, 70), back_hand=(-36, 66), fist=(True, True),
                    face="effort")
    if k == 1:
        return Pose(crouch=40, hip_dx=-14, lean=16, head_tilt=-6, squash=(1.05, 0.95),
                    front_foot=(34, 0, 0), back_foot=(-16, 0, 0),
                    front_hand=(-52, 44), back_hand=(-60, 36), fist=(True, True),
                    face="effort", rise=0.2)
    return Pose(crouch=-2, lean=5, head_tilt=-6, squash=(0.98, 1.02),
                front_foot=(14, 4, 30), back_foot=(-12, 2, 26),
                front_hand=(-64, -50), back_hand=(56, -56), fist=(True, True),
                face="yell", rise=-0.6, arms_under_head=True)


def down(k: int) -> Pose:
    if k == 0:
        return Pose(lift=6, lean=-4, head_tilt=4, front_foot=(28, 26, -12),
                    back_foot=(-22, 8, 24), front_hand=(-76, -26), back_hand=(76, -34),
                    face="wow", flow=-0.2, rise=1.0, fx=("fit",))
    return Pose(lift=6, lean=-6, head_tilt=6, front_foot=(32, 20, -18),
                back_foot=(-26, 14, 30), front_hand=(-80, -6), back_hand=(72, -54),
                face="wow", flow=-0.2, rise=1.0, phase=0.5, fx=("fit",))


def keep(k: int) -> Pose:
    return Pose(crouch=16 + 2 * k, lean=7, head_tilt=2 + k, head_dy=4,
                front_foot=(28, 0, 0), back_foot=(-26, 0, 0),
                front_elbow=(26, 40), front_hand=(100, -6),
                back_elbow=(58, 26), back_hand=(12, -24), back_arm_front=True,
                fist=(True, True), face="guard", phase=k / 2, fx=("shield",))


def attack(k: int) -> Pose:
    if k == 0:      # wind-up
        return Pose(crouch=12, lean=-9, head_tilt=2, front_foot=(28, 0, 0),
                    back_foot=(-28, 0, 0), front_hand=(-30, 22), back_hand=(38, 8),
                    fist=(True, True), face="effort")
    if k in (1, 2):  # the punch, then held
        return Pose(crouch=14, lean=16, hip_dx=6, head_tilt=-8,
                    front_foot=(44, 0, 0), back_foot=(-40, 2, 22),
                    front_hand=(160, -6), front_reach=1.2, back_hand=(-40, 36),
                    fist=(True, True), face="fierce", flow=0.6,
                    fx=("swoosh", "impact") if k == 1 else ("lines",), phase=k / 4)
    return Pose(crouch=8, lean=6, head_tilt=-2, front_foot=(30, 0, 0), back_foot=(-28, 0, 0),
                front_hand=(60, 22), back_hand=(16, 40), fist=(True, True), face="run",
                flow=0.2)


def death(k: int) -> Pose:
    if k == 0:      # hit
        return Pose(crouch=10, lean=-20, head_tilt=-10, hip_dx=-10,
                    front_foot=(24, 16, -24), back_foot=(-18, 0, 0),
                    front_hand=(-70, -36), back_hand=(40, -80), face="hurt",
                    flow=-0.6, rise=0.3, fx=("hit", "fit"))
    if k == 1:      # spinning
        return Pose(lift=10, lean=-10, head_tilt=-6, front_foot=(44, 56, -20),
                    back_foot=(10, 36, 20), front_hand=(-50, -50), back_hand=(50, -40),
                    face="dizzy", rise=0.2, flow=-0.5, rot=-32, pivot=(180, 260),
                    fx=("spin", "fit"))
    if k == 2:      # falling over
        return Pose(lean=-4, front_foot=(70, 84, -60), back_foot=(56, 60, -30),
                    front_hand=(-30, -66), back_hand=(60, -20), face="dizzy", rise=0.1,
                    flow=-0.3, rot=-62, pivot=(180, 300), fx=("settle",))
    return Pose(lean=0, head_tilt=8, front_foot=(84, 90, -90), back_foot=(70, 64, -60),
                front_hand=(10, 86), back_hand=(74, 24), face="ko", rot=-90,
                pivot=(180, 300), rise=0.0, fx=("ko", "settle"))


ANIMS = [  # (file stem, description name, frames, pose, seconds per pass)
    ("idle", "IDLE", 4, idle, 0.8),
    ("run", "RUN_LEFT", 6, run, 0.5),
    ("up", "UP", 2, up, 0.3),
    ("impulsion", "IMPULSION", 3, impulsion, 0.15),
    ("down", "DOWN", 2, down, 0.3),
    ("keep", "KEEP", 2, keep, 0.4),
    ("death", "DEATH", 4, death, 0.8),
    ("attack", "ATTACK", 4, attack, 0.35),
]


# =================================================================== effects

def _punch_trail(doc: Svg, rig: Rig, strong: bool) -> None:
    """Speed lines along the punching forearm and an arc ahead of the fist."""
    w, e = rig.wrist_f, rig.elbow_f
    ang = math.degrees(math.atan2(w[1] - e[1], w[0] - e[0]))
    fade = 1.0 if strong else 0.6
    for dy, back, size in ((44, 110, 17), (76, 70, 12)):
        p0 = add(w, rot((-back, dy), ang))
        p1 = add(w, rot((-18, dy), ang))
        swoosh(doc, [lerp(p0, p1, t / 8) for t in range(9)], size, 0.95 * fade)
    r = 46 if strong else 40
    c = add(w, rot((-6, 0), ang))
    arc = [add(c, rot((r * math.cos(math.radians(a)), r * math.sin(math.radians(a))), ang))
           for a in range(-70, 71, 10)]
    swoosh(doc, arc[:8], 11, 0.9 * fade)
    swoosh(doc, arc[::-1][:8], 11, 0.9 * fade)


def _fx_front(pose: Pose):
    def draw(doc: Svg, rig: Rig) -> None:
        if "swoosh" in pose.fx or "lines" in pose.fx:
            _punch_trail(doc, rig, "swoosh" in pose.fx)
        if "impact" in pose.fx:
            w = rig.wrist_f
            ang = math.atan2(w[1] - rig.elbow_f[1], w[0] - rig.elbow_f[0])
            c = (min(w[0] + math.cos(ang) * 30, FRAME_W - MARGIN - 34),
                 w[1] + math.sin(ang) * 30 - 26)
            doc.facet_star(c[0], c[1], 30, count=4, inner=0.36, turn=-45, line_w=LW * 0.5)
            sparkle(doc, c[0] - 14, c[1] + 62, 13, GOLD_LIGHT)
        if "shield" in pose.fx:
            x = rig.shoulder_f[0] + 96
            y0, y1 = rig.head[1] - 70, GROUND - 40
            bend = 30 + 4 * pose.phase
            d = f"M{n(x - 24)},{n(y0)} Q{n(x + bend)},{n((y0 + y1) / 2)} {n(x - 24)},{n(y1)}"
            glow_path(doc, d, 7, 0.55 + 0.3 * pose.phase)
            sx, sy = x + bend * 0.5 - 12, y0 + (y1 - y0) * (0.25 + 0.45 * pose.phase)
            doc.add(f'<polygon points="{pts(star_points(sx, sy, 16, 4, 4))}" fill="{WHITE}" '
                    f'opacity="0.9"/>')
        if "hit" in pose.fx:
            h = rig.head
            for (dx, dy, r, c) in ((70, -70, 20, FACETS[2]), (100, -10, 14, WHITE),
                                   (40, -110, 12, FACETS[0])):
                sparkle(doc, h[0] + dx, h[1] + dy, r, c)
        if "spin" in pose.fx:
            h = rig.head
            for i in range(3):
                r = 120 + 16 * i
                a0, a1 = math.radians(-160 + 25 * i), math.radians(-70 + 25 * i)
                p0 = (h[0] + 40 + r * math.cos(a0), h[1] + 80 + r * math.sin(a0))
                p1 = (h[0] + 40 + r * math.cos(a1), h[1] + 80 + r * math.sin(a1))
                d = f"M{n(p0[0])},{n(p0[1])} A{n(r)},{n(r)} 0 0 1 {n(p1[0])},{n(p1[1])}"
                glow_path(doc, d, 6, 0.8 - 0.2 * i)
    return draw


def _ko_stars(doc: Svg, head) -> None:
    """Little facet stars circling the knocked-out head (after the body is laid)."""
    cx, cy = head
    for i, a in enumerate((200, 290, 20)):
        r = math.radians(a)
        x, y = cx + 70 * math.cos(r), cy - 92 + 22 * math.sin(r)
        doc.facet_star(x, y, 20 - 3 * i, count=5, inner=0.45, line_w=LW * 0.45)


# ===================================================================== frames

def _world(pose: Pose, p):
    """Where a rig point ends up after the pose's whole-body rotation."""
    sx, sy = pose.squash
    p = (CENTRE_X + (p[0] - CENTRE_X) * sx, GROUND + (p[1] - GROUND) * sy)
    if pose.rot:
        p = add(pose.pivot, rot(sub(p, pose.pivot), pose.rot))
    if pose.zoom != 1.0:
        p = add((CENTRE_X, GROUND), mul(sub(p, (CENTRE_X, GROUND)), pose.zoom))
    return add(p, pose.shift)


def _extent(look: Look, pose: Pose):
    """The bounding box of the posed figure (limbs, hands, shoes, head)."""
    rig = solve(look, pose)
    b = look.body
    pts_ = []

    def disc(p, r):
        for k in range(8):
            a = math.radians(45 * k)
            pts_.append(_world(pose, (p[0] + r * math.cos(a), p[1] + r * math.sin(a))))

    for p in (rig.wrist_f, rig.wrist_b):
        disc(p, b.hand_r * look.extra.get("hand_scale", 1.0) * 1.5 + LW)
    for p in (rig.elbow_f, rig.elbow_b, rig.shoulder_f, rig.shoulder_b):
        disc(p, b.arm_w / 2 + LW)
    for p in (rig.knee_f, rig.knee_b, rig.hip_f, rig.hip_b):
        disc(p, b.leg_w / 2 + LW)
    heel, toe, sole = getattr(look.leg, "foot", (24, 44, 22))
    for p, foot in ((rig.ankle_f, pose.front_foot), (rig.ankle_b, pose.back_foot)):
        for q in ((-heel - LW, -18 - LW), (toe + LW, -18 - LW), (toe + LW, sole + LW),
                  (-heel - LW, sole + LW)):
            pts_.append(_world(pose, add(p, rot(q, foot[2]))))
    back = -max(b.torso_wb, b.torso_wt) / 2 - look.extra.get("back", 0) - LW
    for q in ((-b.torso_wb / 2 - LW, LW), (b.torso_wb / 2 + LW, LW),
              (-b.torso_wt / 2 - LW, -b.torso_h - LW), (b.torso_wt / 2 + LW, -b.torso_h - LW),
              (back, -b.torso_h), (back, -b.torso_h / 2), (back, 0),
              (back * 0.8, look.extra.get("below", 0)),
              (b.torso_wb / 2 + LW, look.extra.get("below", 0))):
        pts_.append(_world(pose, rig.to_world(q)))
    # The head as the ellipse in its box (hair and hats are round enough).
    x0, y0, x1, y1 = look.head_box
    for k in range(24):
        a = math.radians(15 * k)
        q = ((x0 + x1) / 2 + (x1 - x0) / 2 * math.cos(a),
             (y0 + y1) / 2 + (y1 - y0) / 2 * math.sin(a))
        pts_.append(_world(pose, add(rig.head, rot(q, rig.head_angle))))
    xs = [p[0] for p in pts_]
    ys = [p[1] for p in pts_]
    return min(xs), min(ys), max(xs), max(ys)


def _place(look: Look, pose: Pose, lying: bool) -> Pose:
    """Keeps a figure off its feet inside the picture: a fallen one is laid on
    the ground, one in the air slid (or, if it must, shrunk) into the frame."""
    top = MARGIN + (0 if lying else 6 + 14 * max(pose.rise, 0.0))
    bottom = GROUND - 2 if lying else GROUND
    side = MARGIN + 8          # extents of turned heads and capes are rough
    x0, y0, x1, y1 = _extent(look, pose)
    z = min(1.0, (FRAME_W - 2 * side) / (x1 - x0), (bottom - top) / (y1 - y0))
    if z < 1.0:
        pose = pose.but(zoom=pose.zoom * z)
        x0, y0, x1, y1 = _extent(look, pose)
    dx = max(0.0, side - x0) + min(0.0, FRAME_W - side - x1)
    if lying:
        dy = bottom - y1
    else:
        dy = min(max(0.0, top - y0), bottom - y1) if y1 <= bottom else bottom - y1
    return pose.but(shift=(pose.shift[0] + dx, pose.shift[1] + dy))


def _within_reach(look: Look, pose: Pose) -> Pose:
    """Pulls a punch in (less stretch first, then a less straight arm) until
    the fist and its trail stay inside the picture."""
    b = look.body
    glove = look.extra.get("glove", False)
    hand = (2.4 if glove else 1.45) * b.hand_r + LW
    room = FRAME_W - MARGIN - max(hand, 54)
    for _ in range(40):
        if _world(pose, solve(look, pose).wrist_f)[0] <= room:
            break
        if pose.front_reach > 1.0:
            pose = pose.but(front_reach=max(1.0, pose.front_reach - 0.02))
        else:
            hx, hy = pose.front_hand
            pose = pose.but(front_hand=(min(hx, b.arm * 1.1) - 4, hy))
    return pose


def frame(look: Look, pose: Pose) -> Svg:
    doc = Svg(FRAME_W, FRAME_H)
    if "swoosh" in pose.fx or "lines" in pose.fx:
        pose = _within_reach(look, pose)
    if "settle" in pose.fx or "fit" in pose.fx:
        pose = _place(look, pose, "settle" in pose.fx)
    rig = draw_figure(doc, look, pose, None, _fx_front(pose))
    if "ko" in pose.fx:
        _ko_stars(doc, _world(pose, rig.head))
    return doc


LOOKS = [geek, velmora, nuri, tovan, plumko, brindo, rpz, raider, selka, kukukatchu, stars,
         goodguy, rohda]


MARGIN = 10


def look_zoom(look: Look) -> float:
    """Shrinks a character a little if its frames on the ground would leave
    the picture (they cannot slide: their feet are planted)."""
    z = 1.0
    for _, name, count, pose_of, _ in ANIMS:
        if name in ("UP", "DOWN", "DEATH"):
            continue
        for k in range(count):
            x0, y0, x1, y1 = _extent(look, pose_of(k))
            z = min(z, (GROUND - MARGIN) / (GROUND - y0),
                    (FRAME_W - MARGIN - CENTRE_X) / max(x1 - CENTRE_X, 1),
                    (CENTRE_X - MARGIN) / max(CENTRE_X - x0, 1))
    return z


def frame_names(skin: int):
    for stem, _, count, _, _ in ANIMS:
        for k in range(count):
            yield f"Player{skin}/{stem}_{k + 1}.png"


def outputs():
    out = []
    for skin, make in enumerate(LOOKS):
        look = make()
        z = look_zoom(look)
        for stem, _, count, pose_of, _ in ANIMS:
            for k in range(count):
                pose = pose_of(k)
                out.append(frame(look, pose.but(zoom=pose.zoom * z)).output(
                    f"{SPRITES}/Player{skin}/{stem}_{k + 1}.png"))
    return out


# ====================================================================== heads

def draw_head(doc: Svg, skin: int, cx: float, cy: float, height: float,
              expression: str = "smile", line_w: float = 3.0) -> None:
    """Draws skin `skin`'s head alone, hair and hat included, centred on
    (cx, cy) and `height` px tall, with an outline of `line_w` px.

    expression: smile, happy, calm, run, effort, fierce, guard, wow, yell,
    hurt, dizzy, ko.
    """
    look = LOOKS[skin]()
    x0, y0, x1, y1 = look.head_box
    s = height / (y1 - y0)
    ox, oy = -(x0 + x1) / 2 * s, -(y0 + y1) / 2 * s
    draw_head_at(doc, look, cx + ox, cy + oy, 0.0, s, expression, lw=line_w, with_back=True)
