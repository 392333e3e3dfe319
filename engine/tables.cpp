/*
 * Fills the tables through which the engine reaches screens and modes, and picks the mode that
 * applies to the current state. The lookups answer with a reference in every case, so callers test
 * the hooks inside a mode and not the mode itself.
 */
#include "engine/tables.h"

#include "engine/game.h"
#include "engine/input.h"
#include "engine/pause.h"

namespace {

// Static, so the reference handed out for an id outside the tables stays valid; its hooks are all
// null.
constexpr PlayMode kNoMode{};

bool inRange(int value, int count)
{
    return value >= 0 && value < count;
}

} // namespace

void fillTables(Game& game)
{
    Tables& tables = game.tables;
    // Starting from empty tables keeps a second call from leaving old entries behind.
    tables = Tables{};
    // The engine's own handlers: the players move in the rounds and the
    // levels (the hub's entry names them too); the pause lives inside both.
    for (const int state : {STATE_TOURNAMENT_ROUND, STATE_STORY_LEVEL}) {
        ScreenEntry& screen = tables.screens[static_cast<std::size_t>(state)];
        screen.events = eventsPlay;
        screen.afterEvents = pollPlayInput;
    }
    tables.screens[STATE_PAUSE].events = eventsPause;
    fillFrontendTables(tables);
    fillTournamentTables(tables);
    fillStoryTables(tables);
}

const PlayMode& miniGameMode(const Game& game)
{
    if (!inRange(game.miniGameId, kMiniGameSlots)) {
        return kNoMode;
    }
    return game.tables.miniGames[static_cast<std::size_t>(game.miniGameId)];
}

const PlayMode& currentPlayMode(const Game& game)
{
    // A pause opened from a level still counts as that level, so its mode stays current.
    const bool inLevel = game.state == STATE_STORY_LEVEL ||
                         (game.state == STATE_PAUSE && game.stateBeforePause == STATE_STORY_LEVEL);
    if (!inLevel) {
        return miniGameMode(game);
    }
    const int world = game.storySelect.storyWorld;
    const int level = game.storySelect.storyLevel;
    if (!inRange(world, kStoryWorlds) || !inRange(level, kStoryLevels)) {
        return kNoMode;
    }
    return game.tables
        .storyLevels[static_cast<std::size_t>(world)][static_cast<std::size_t>(level)];
}
