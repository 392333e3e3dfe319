"""Kaleidra's picture families. Each module has outputs() -> list[Output]."""

from . import coins, credits, emotes, hud_markers, powers, transition

FAMILIES = [transition, hud_markers, powers, emotes, coins, credits]
from . import pause; FAMILIES.append(pause)  # noqa: E402,E702
from . import maps; FAMILIES.append(maps)  # noqa: E402,E702
from . import block_break; FAMILIES.append(block_break)  # noqa: E402,E702


def all_outputs():
    out = []
    for family in FAMILIES:
        out.extend(family.outputs())
    return out
