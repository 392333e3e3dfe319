"""Kaleidra's picture families. Each module has outputs() -> list[Output]."""

from . import coins, credits, emotes, hud_markers, powers, transition

FAMILIES = [transition, hud_markers, powers, emotes, coins, credits]
from . import pause; FAMILIES.append(pause)  # noqa: E402,E702
from . import maps; FAMILIES.append(maps)  # noqa: E402,E702
from . import block_break; FAMILIES.append(block_break)  # noqa: E402,E702
from . import characters; FAMILIES.append(characters)  # noqa: E402,E702
from . import countdown_digits; FAMILIES.append(countdown_digits)  # noqa: E402,E702
from . import hud; FAMILIES.append(hud)  # noqa: E402,E702
from . import dialogue_box; FAMILIES.append(dialogue_box)  # noqa: E402,E702
from . import portraits; FAMILIES.append(portraits)  # noqa: E402,E702
from . import achievement_icons; FAMILIES.append(achievement_icons)  # noqa: E402,E702
from . import hud_heads; FAMILIES.append(hud_heads)  # noqa: E402,E702
from . import selection_screen; FAMILIES.append(selection_screen)  # noqa: E402,E702
from . import intro; FAMILIES.append(intro)  # noqa: E402,E702
from . import hub_world; FAMILIES.append(hub_world)  # noqa: E402,E702
from . import portals; FAMILIES.append(portals)  # noqa: E402,E702

from . import goldrush_art; FAMILIES.append(goldrush_art)  # noqa: E402,E702
from . import break_art; FAMILIES.append(break_art)  # noqa: E402,E702
from . import tournament_menu_art; FAMILIES.append(tournament_menu_art)  # noqa: E402,E702
from . import victory_art; FAMILIES.append(victory_art)  # noqa: E402,E702
from . import chaserush_art; FAMILIES.append(chaserush_art)  # noqa: E402,E702
from . import colorrush_art; FAMILIES.append(colorrush_art)  # noqa: E402,E702
from . import laserrush_art; FAMILIES.append(laserrush_art)  # noqa: E402,E702
from . import options_art; FAMILIES.append(options_art)  # noqa: E402,E702
from . import board_art; FAMILIES.append(board_art)  # noqa: E402,E702
from . import gallery_art; FAMILIES.append(gallery_art)  # noqa: E402,E702
from . import shop_art; FAMILIES.append(shop_art)  # noqa: E402,E702
from . import hazards_art; FAMILIES.append(hazards_art)  # noqa: E402,E702
from . import story_select_art; FAMILIES.append(story_select_art)  # noqa: E402,E702
from . import w1l2_art; FAMILIES.append(w1l2_art)  # noqa: E402,E702
from . import w1l5_art; FAMILIES.append(w1l5_art)  # noqa: E402,E702
from . import story2_art; FAMILIES.append(story2_art)  # noqa: E402,E702
from . import boss_art; FAMILIES.append(boss_art)  # noqa: E402,E702
from . import end_game_art; FAMILIES.append(end_game_art)  # noqa: E402,E702

def all_outputs():
    out = []
    for family in FAMILIES:
        out.extend(family.outputs())
    return out
