/*
 * Runs the picture wipe that closes one screen and opens the next. startTransition arms the state
 * in game.transition, and each drawTransition call shows one picture and moves the timer on by
 * game.dt. An opening wipe ends itself once its time is over; a closing one stays active until
 * endTransition is called.
 */
#include "engine/transition.h"

#include "engine/game.h"
#include "engine/screen_frame.h"

#include <string>
#include <vector>

void loadTransitionPictures(Game& game)
{
    Transition& t = game.transition;
    if (!t.transitionPictures.pictures.empty()) {
        return;
    }
    std::vector<std::string> paths;
    for (int i = 0; i < kTransitionPictures; ++i) {
        paths.push_back("../Images/InGame/transition/" + std::to_string(i + 1) + ".png");
    }
    t.transitionPictures = createCellAtlas(game, paths);
}

short transitionFrameAt(float timer)
{
    const float f = timer / kTransitionSeconds * static_cast<float>(kTransitionPictures);
    // Holding the last picture here also keeps a long overrun from overflowing the cast to short.
    if (f >= static_cast<float>(kLastTransitionPicture)) {
        return kLastTransitionPicture;
    }
    return f <= 0.0f ? short{0} : static_cast<short>(f);
}

void startTransition(Game& game, short closing)
{
    loadTransitionPictures(game);
    Transition& t = game.transition;
    t.transitionFrame = 0;
    t.transitionClosing = closing;
    t.transitionTimer = 0.0f;
    t.transitionActive = 1;
    // Time spent loading the pictures above must not count in the next dt, or the wipe would jump
    // ahead.
    restartClock(game, game.frameClock);
}

void drawTransition(Game& game)
{
    Transition& t = game.transition;
    if (t.transitionActive == 0) {
        return;
    }
    // The frame is taken before the timer moves, so the first call shows frame 0 whatever dt is.
    t.transitionFrame = transitionFrameAt(t.transitionTimer);
    t.transitionTimer += game.dt;
    // An opening plays the same pictures backwards: frame 0 shows the last one.
    const int picture = t.transitionClosing == TRANSITION_CLOSING
                            ? t.transitionFrame
                            : kLastTransitionPicture - t.transitionFrame;
    sfRenderWindow* window = game.window.get();
    const sfVector2f centre = sfView_getCenter(sfRenderWindow_getView(window));
    const auto index = static_cast<std::size_t>(picture);
    // With no picture to draw the timer still runs, so an opening ends on time.
    if (index < t.transitionPictures.pictures.size()) {
        // Centred on the view, as a sprite with its origin at its centre.
        const sfVector2u size = t.transitionPictures.pictures[index].size;
        drawAtlasPicture(t.transitionPictures, index, centre.x - static_cast<float>(size.x) / 2.0f,
                         centre.y - static_cast<float>(size.y) / 2.0f, window);
    }
    if (t.transitionClosing == TRANSITION_OPENING && t.transitionTimer > kTransitionSeconds) {
        endTransition(game);
    }
}

void endTransition(Game& game)
{
    Transition& t = game.transition;
    t.transitionTimer = 0.0f;
    t.transitionActive = 0;
    t.transitionFrame = 0;
}

void runClosingSequence(Game& game, int newState, bool useScene)
{
    runClosingWipe(game, drawLastFrame, useScene ? SharedLayer::Scene : SharedLayer::Wipe);
    // Set only after the wipe returns, so the frames drawn during it still see the old state.
    game.state = newState;
}

void beginScreenLoop(Game& game)
{
    openScreen(game);
    // Leaves in dt just the instant since openScreen restarted the clock, not the value of the
    // previous screen's last frame.
    game.dt = restartClock(game, game.frameClock);
}

void openScreen(Game& game)
{
    endTransition(game);
    startTransition(game, TRANSITION_OPENING);
    restartClock(game, game.frameClock);
}
