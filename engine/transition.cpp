#include "engine/transition.h"

#include "engine/game.h"
#include "engine/scene.h"

#include <string>
#include <vector>

namespace {

// The pictures stay loaded once made: every transition shows the same ones,
// and screen changes do not wait for 13 full-screen decodes. The first
// transition decodes them side by side.
void loadTransitionPictures(Game& game)
{
    Transition& t = game.transition;
    std::vector<std::string> paths;
    std::vector<std::size_t> slots;
    for (int i = 0; i < kTransitionPictures; ++i) {
        if (!t.transitionFrames[static_cast<std::size_t>(i)]) {
            paths.push_back("../Images/InGame/transition/" + std::to_string(i + 1) + ".png");
            slots.push_back(static_cast<std::size_t>(i));
        }
    }
    if (paths.empty()) {
        return;
    }
    std::vector<Sprite> frames = createSprites(game, paths, ORIGIN_CENTRE);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        t.transitionFrames[slots[k]] = std::move(frames[k]);
    }
}

} // namespace

short transitionFrameAt(float timer)
{
    const float f = timer / kTransitionSeconds * static_cast<float>(kTransitionPictures);
    if (f >= static_cast<float>(kTransitionPictures - 1)) {
        return static_cast<short>(kTransitionPictures - 1);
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
    restartClock(game, game.frameClock);
}

void drawTransition(Game& game)
{
    Transition& t = game.transition;
    if (t.transitionActive == 0) {
        return;
    }
    t.transitionFrame = transitionFrameAt(t.transitionTimer);
    t.transitionTimer += game.dt;
    const int picture = t.transitionClosing == TRANSITION_CLOSING
                            ? t.transitionFrame
                            : kTransitionPictures - 1 - t.transitionFrame;
    sfRenderWindow* window = game.window.get();
    const sfVector2f centre = sfView_getCenter(sfRenderWindow_getView(window));
    drawSprite(t.transitionFrames[static_cast<std::size_t>(picture)], centre.x, centre.y, 0.0f,
               window);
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
    // Each closing frame goes over a copy of the screen as it was left, so
    // the frames do not pile up on the window's alternating buffers.
    captureLastFrame(game);
    startTransition(game, TRANSITION_CLOSING);
    restartClock(game, game.frameClock);
    do {
        game.dt = restartClock(game, game.frameClock);
        drawLastFrame(game);
        if (useScene) {
            drawScene(game);
        } else {
            drawTransition(game);
        }
        displayWindow(game);
    } while (game.transition.transitionFrame != kTransitionPictures - 1);
    game.state = newState;
}

void beginScreenLoop(Game& game)
{
    openScreen(game);
    game.dt = restartClock(game, game.frameClock);
}

void openScreen(Game& game)
{
    endTransition(game);
    startTransition(game, TRANSITION_OPENING);
    restartClock(game, game.frameClock);
}
