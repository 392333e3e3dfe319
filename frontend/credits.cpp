/*
 * Loads one picture, draws it each frame and frees it on leaving, while achievements go on being
 * checked.
 */
#include "frontend/credits.h"

#include "engine/achievements.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"

void initCredits(Game& game)
{
    game.creditsPicture.creditsBackground =
        createSprite(game, "../Images/Menu/Background/credits.jpg", ORIGIN_TOP_LEFT);
}

void loopCredits(Game& game)
{
    checkAchievements(game);
}

void displayCredits(Game& game)
{
    drawSprite(game.creditsPicture.creditsBackground, 0.0f, 0.0f, 0.0f, game.window.get());
}

void destroyCredits(Game& game)
{
    game.creditsPicture.creditsBackground.reset();
}

void eventsCredits(Game& game, const PadEvent& event)
{
    // Any controller may leave; false because the picture is drawn without the shared scene.
    if (event.button == PadButton::B) {
        runClosingSequence(game, STATE_MENU, false);
    }
}
