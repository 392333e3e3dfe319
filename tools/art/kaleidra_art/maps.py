"""The seven map themes: backgrounds, decor, animation frames and block sets.

Each theme lives in its own map_*.py module; the hand-written files that place
these pictures are in data/Images/InGame/maps/<theme>/ (tools/art/check_maps.py
reads them back and checks them against the drawn tree).
"""

from . import map_aventure, map_glitch, map_horreur, map_retro, map_scifi, map_temps

THEMES = [map_horreur, map_aventure, map_retro, map_glitch, map_scifi, map_temps]


def outputs():
    out = []
    for theme in THEMES:
        out.extend(theme.outputs())
    return out
