#include "frontend/credits.h"

#include "engine/achievements.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/pictures.h"

void initCredits(Game& game)
{
    game.creditsPicture.creditsBackground =
        createSprite(game, "../Images/Menu/Background/credits.jpg", ORIGIN_TOP_LEFT);
}

void loopCredits(Game& game)
{
    openScreen(game);
    while (game.state == STATE_CREDITS) {
        game.dt = restartClock(game, game.frameClock);
        updateJoysticks(game);
        checkAchievements(game);
        clearWindow(game);
        drawSprite(game.creditsPicture.creditsBackground, 0.0f, 0.0f, 0.0f, game.window.get());
        drawTransition(game);
        drawAchievementPopups(game);
        displayWindow(game);
        handleEvents(game);
    }
}

void destroyCredits(Game& game)
{
    game.creditsPicture.creditsBackground.reset();
}

void eventsCredits(Game& game, const PadEvent& event)
{
    if (event.button == PadButton::B) {
        runClosingSequence(game, STATE_MENU, false);
    }
}

void runCredits(Game& game)
{
    initCredits(game);
    loopCredits(game);
    destroyCredits(game);
}
