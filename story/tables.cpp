// The story mode's screens and levels, as the main loop, handleEvents and
// the level dispatcher reach them.
#include "engine/tables.h"
#include "engine/game.h"
#include "story/end_game.h"
#include "story/scroll_levels.h"
#include "story/story_level.h"
#include "story/story_select.h"
#include "story/w1l1.h"
#include "story/w1l2.h"
#include "story/w1l3.h"
#include "story/w1l5.h"
#include "story/w2l1.h"
#include "story/w2l2.h"
#include "story/w2l3.h"
#include "story/w2l5.h"
#include "story/w3l1.h"
#include "story/w3l2.h"
#include "story/w3l3.h"
#include "story/w3l4.h"
#include "story/w3l5.h"

namespace {

// A screen's run function receives only the game, so this adapter takes the act and level from the
// selection that storyButtonA left in storySelect.
void runStoryLevelOfSelection(Game& game)
{
    runStoryLevel(game, game.storySelect.storyWorld, game.storySelect.storyLevel);
}

} // namespace

void fillStoryTables(Tables& tables)
{
    tables.screens[STATE_STORY_SELECT] = ScreenEntry{.init = initStorySelect,
                                                     .loop = loopStorySelect,
                                                     .display = displayStorySelect,
                                                     .destroy = destroyStorySelect,
                                                     .events = eventsStorySelect};

    // The players' handlers of a level are the engine's.
    tables.screens[STATE_STORY_LEVEL].run = runStoryLevelOfSelection;

    // After the won boss level, in the hub's state: the hub's handlers run,
    // and the players stand between the door's two halves.
    tables.endOfStory = ScreenEntry{.init = initEndGame,
                                    .loop = loopEndGame,
                                    .display = displayEndGame,
                                    .overScene = drawEndGameFront,
                                    .endOfFrame = closeEndGame,
                                    .destroy = destroyEndGame,
                                    .holds = endGameHolds};

    tables.storyLevels[0][0] = w1l1Mode();
    tables.storyLevels[0][1] = w1l2Mode();
    tables.storyLevels[0][2] = w1l3Mode();
    tables.storyLevels[0][3] = w1l4Mode();
    tables.storyLevels[0][4] = w1l5Mode();
    tables.storyLevels[1][0] = w2l1Mode();
    tables.storyLevels[1][1] = w2l2Mode();
    tables.storyLevels[1][2] = w2l3Mode();
    tables.storyLevels[1][3] = w2l4Mode();
    tables.storyLevels[1][4] = w2l5Mode();
    tables.storyLevels[2][0] = w3l1Mode();
    tables.storyLevels[2][1] = w3l2Mode();
    tables.storyLevels[2][2] = w3l3Mode();
    tables.storyLevels[2][3] = w3l4Mode();
    tables.storyLevels[2][4] = w3l5Mode();
}
