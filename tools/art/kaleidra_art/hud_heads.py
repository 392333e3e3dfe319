"""The HUD heads: each skin's head, seen through the round window of its slot.

The game draws a head picture centred on the slot centre, over the card
(hud.background) and under the colour frame, whose ring borders the head
window: a disc of radius hud.HEAD_R round hud.HEAD. So each picture has the
slot pictures' canvas and puts the head's skull in that disc; hair and hats
go on under the ring, and everything is clipped inside the ring's outer edge
so nothing shows past it on the card.

The heads are the characters' own (characters.draw_head), facing right,
towards the card.
"""

from . import characters, hud
from .common import Svg, circle_d

# Skin index -> file. Skin 6 (the robot) has no picture: the game shows skin 0's.
FILES = {0: "pim_lo", 1: "velmora", 2: "nuri", 3: "tovan", 4: "plumko", 5: "brindo",
         7: "blond_raider", 8: "selka", 9: "koko_kuku", 10: "praise_the_stars",
         11: "good_guy", 12: "blond_roh_da"}

# How the head sits in the window, in head-local units of the characters
# (their skulls are ellipses of about 84 x 80 round the head origin):
# SCALE is picture px per head-local unit, SHIFT moves the head origin from
# the window centre (in picture px). The faces look right (3/4 view), so the
# head moves a little left to bring the face to the middle.
SCALE = 0.5
SHIFT = (-6.0, -3.0)
# Per-skin touches: (scale factor, extra shift x, extra shift y). Plumko's
# crest and Roh-da's spikes are what one knows them by: those heads come a
# little smaller and lower so it shows. Brindo's and Selka's muzzles stand
# far on the right of their heads: they move left.
TUNE = {
    4: (0.9, 0.0, 6.0),       # Plumko
    5: (1.0, -7.0, -3.0),     # Brindo
    8: (1.0, -7.0, 0.0),      # Selka
    12: (0.86, -1.0, 9.0),    # Blond Roh-da
}

LINE_W = 3.0                 # 3 px on screen: the HUD is shown at scale 1
EXPRESSION = "smile"
CLIP_R = hud.HEAD_RIM - 2    # under the ring, inside its outer edge


def head_picture(skin: int) -> Svg:
    doc = Svg(hud.W, hud.H)
    wx, wy = hud.CX + hud.HEAD[0], hud.CY + hud.HEAD[1]
    k, dx, dy = TUNE.get(skin, (1.0, 0.0, 0.0))
    s = SCALE * k
    # draw_head centres the head's box on the point given: place the box so
    # that the head origin lands where we want it.
    x0, y0, x1, y1 = characters.LOOKS[skin]().head_box
    ox, oy = wx + SHIFT[0] + dx, wy + SHIFT[1] + dy
    cx, cy = ox + (x0 + x1) / 2 * s, oy + (y0 + y1) / 2 * s
    clip = doc.clip(circle_d(wx, wy, CLIP_R))
    doc.add(f'<g clip-path="{clip}">')
    characters.draw_head(doc, skin, cx, cy, (y1 - y0) * s, EXPRESSION, LINE_W)
    doc.add("</g>")
    return doc


def outputs():
    return [head_picture(skin).output(f"{hud.HUD}/{name}.png")
            for skin, name in sorted(FILES.items())]

