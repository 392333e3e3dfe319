/*
 * Plays the closing sequence of the story: the view travels right along a floor, credits rise, a
 * flock of chickens keeps pace, and players who lag behind are thrown forward. When player 0
 * passes the exit, updateEndGame sets endFading, which starts the fade clock; closeEndGame ends
 * the sequence once that clock has gone far enough. initEndGame must come first, and loopEndGame
 * then advances one frame. The picture is drawn in two halves, displayEndGame behind and
 * drawEndGameFront before. destroyEndGame gives the window its default view back.
 */
#include "story/end_game.h"

#include "engine/achievements.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/pictures.h"
#include "engine/reward.h"
#include "engine/scene.h"
#include "engine/screen_frame.h"
#include "engine/spread.h"
#include "engine/update.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string kFolder = "../Images/Story/World_3/EndGame/";
const std::string kChickenFolder = "../Images/InGame/MiniGames/GoldRush/Poulet/";

constexpr float kFloorY = 940.0f;
// Players this far right of the view's left edge are safe from the push.
constexpr float kPushLine = 350.0f;
constexpr int kPushCountLimit = 10;
constexpr float kPushX = 8000.0f;
constexpr float kPushY = -3000.0f;
constexpr float kCameraSpeed = 100.0f;
// With its centre at 8000 the view covers x from 7040 to 8960, so player 0 has to go past its
// right edge to reach kExitX.
constexpr float kCameraStop = 8000.0f;
constexpr float kCreditsStart = 1280.0f;
// From 1280 down to -5400 at 100 px/s, the credits rise for about 67 s.
constexpr float kCreditsStop = -5400.0f;
constexpr float kCreditsSpeed = 100.0f;
constexpr float kCreditsGap = 400.0f;
constexpr float kExitX = 8970.0f;
constexpr sfVector2f kDoorCorner{8967.0f, 1072.0f};
// Black is full after 1 s, the congratulation picture comes in between 1 s and 4 s, and the last
// second holds it.
constexpr float kFadeSeconds = 5.0f;
constexpr short kBigChicken = 10;

std::vector<std::string> numberedPaths(const std::string& folder, int count)
{
    std::vector<std::string> paths;
    for (int k = 1; k <= count; ++k) {
        paths.push_back(folder + std::to_string(k) + ".png");
    }
    return paths;
}

template <std::size_t N> void fillFrames(std::array<Sprite, N>& slots, std::vector<Sprite> loaded)
{
    // Stops at the shorter of the two lists, so slots without a loaded picture are left as they
    // were.
    for (std::size_t k = 0; k < N && k < loaded.size(); ++k) {
        slots[k] = std::move(loaded[k]);
    }
}

void setOrigin(const Sprite& sprite, float x, float y)
{
    if (sprite) {
        sfSprite_setOrigin(sprite.get(), sfVector2f{x, y});
    }
}

sfVector2f textureSize(const Sprite& sprite)
{
    const sfVector2u size = spriteTextureSize(sprite);
    return sfVector2f{static_cast<float>(size.x), static_cast<float>(size.y)};
}

sfVector2f viewCentre(const Game& game)
{
    // Read from the window itself, so the answer changes as soon as scrollEndGameCamera has set
    // the new view.
    return sfView_getCenter(sfRenderWindow_getView(game.window.get()));
}

sfUint8 alphaOf(float fraction)
{
    // 0.5 gives 127. The clamp comes before the cast because the fade time goes on past 1, and a
    // value above 255 does not fit in a byte.
    return static_cast<sfUint8>(std::clamp(std::floor(fraction * 255.0f), 0.0f, 255.0f));
}

void setFadeColours(Game& game)
{
    EndGame& e = game.endGame;
    if (e.pictures.fadeRect) {
        sfRectangleShape_setFillColor(e.pictures.fadeRect.get(),
                                      sfColor{0, 0, 0, alphaOf(e.fadeTime)});
    }
    // The picture waits for full black, then takes 3 s: at a fade time of 2.5 s it is half
    // visible.
    if (e.fadeTime > 1.0f && e.pictures.congratulationPicture) {
        sfSprite_setColor(e.pictures.congratulationPicture.get(),
                          sfColor{255, 255, 255, alphaOf((e.fadeTime - 1.0f) / 3.0f)});
    }
}

// The closing wipe runs at half speed over the last image: 0.5 s of wipe in 1 s.
void drawLastFrameAtHalfPace(Game& game)
{
    game.dt *= 0.5f;
    drawLastFrame(game);
}

// Once the fade is opaque black, nothing drawn under it shows.
bool fadeCovers(const EndGame& e)
{
    // The rectangle's own colour is tested rather than the fade time, so the scene is dropped no
    // sooner than the rectangle has really turned opaque.
    return e.endFading == 1 && e.pictures.fadeRect &&
           sfRectangleShape_getFillColor(e.pictures.fadeRect.get()).a == 255;
}

} // namespace

void updateEndGame(Game& game, float viewCentreX)
{
    EndGame& e = game.endGame;
    // 350 px right of the view's left edge: a view centred at 960 puts the line at 350, one
    // centred at 2000 at 1390.
    const float line = viewCentreX + kPushLine - 960.0f;
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        p.vy += game.gravity * game.dt;
        // The speed test lets a jump leave the floor: a rising player has a negative vy and must
        // not be put back down.
        if (p.y >= kFloorY && p.vy > 0.0f) {
            p.vy = 0.0f;
            p.jumpsLeft = 1;
            p.y = kFloorY;
        }
        // Every frame behind the line throws him again and counts a push.
        if (p.x < line) {
            // The count is shared by the players and stops at 11, one above the limit, so more
            // than ten pushes can still be told from exactly ten.
            if (e.endPushCount <= kPushCountLimit) {
                ++e.endPushCount;
            }
            p.knockX = kPushX;
            p.knockY = kPushY;
            p.spriteFacingRight = 1;
        }
    }
    for (EndChicken& chicken : e.endChickens) {
        chicken.phase += game.dt;
    }
    if (e.creditsY > kCreditsStop) {
        e.creditsY -= kCreditsSpeed * game.dt;
    }
    // Player 0 alone starts the fade, and walking back does not undo it, as endFading stays set.
    if (game.players[0].x > kExitX) {
        e.endFading = 1;
    }
    if (e.endFading == 1) {
        // Colours are set before the clock moves on, so the first frame of the fade is still fully
        // clear.
        setFadeColours(game);
        e.fadeTime += game.dt;
    }
}

float scrollEndGameCamera(Game& game)
{
    EndGamePictures& pictures = game.endGame.pictures;
    sfRenderWindow* window = game.window.get();
    // The window hands out its view as read-only, so a copy is made once, with the same size, and
    // moved from then on.
    if (!pictures.camera) {
        pictures.camera.reset(sfView_copy(sfRenderWindow_getView(window)));
    }
    sfVector2f centre = viewCentre(game);
    // The test comes before the step, so the centre can end up to one step beyond the stop.
    if (centre.x < kCameraStop) {
        centre.x += kCameraSpeed * game.dt;
    }
    sfView_setCenter(pictures.camera.get(), centre);
    sfRenderWindow_setView(window, pictures.camera.get());
    return centre.x;
}

void initEndGame(Game& game)
{
    EndGame& e = game.endGame;
    EndGamePictures& pictures = e.pictures;
    // Set before the chickens are placed below, since that loop reads the index to give the big
    // one its fixed offset.
    e.bigChickenIndex = kBigChicken;
    e.creditsY = kCreditsStart;
    e.fadeTime = 0.0f;

    pictures.endPlatform =
        createSprite(game, kFolder + "plateforme_fin_histoire.png", ORIGIN_TOP_LEFT);
    // The origin at the bottom edge lets displayEndGame stand the tiles on y = 1080 whatever their
    // height.
    setOrigin(pictures.endPlatform, 0.0f, textureSize(pictures.endPlatform).y);
    pictures.congratulationPicture =
        createSprite(game, kFolder + "Felicitation.jpg", ORIGIN_TOP_LEFT);
    if (pictures.congratulationPicture) {
        sfSprite_setColor(pictures.congratulationPicture.get(), sfColor{255, 255, 255, 0});
    }

    fillFrames(pictures.bigChickenFrames,
               createSprites(game, numberedPaths(kFolder + "Gros_poulet/", kEndChickenFrames),
                             ORIGIN_CENTRE));
    for (const Sprite& frame : pictures.bigChickenFrames) {
        if (frame) {
            sfSprite_setScale(frame.get(), sfVector2f{0.5f, 0.5f});
        }
    }
    fillFrames(
        pictures.chickenFrames,
        createSprites(game, numberedPaths(kChickenFolder, kEndChickenFrames), ORIGIN_CENTRE));
    fillFrames(
        pictures.creditPictures,
        createSprites(game, numberedPaths(kFolder + "Credits/", kCreditPictures), ORIGIN_TOP_LEFT));
    for (const Sprite& credit : pictures.creditPictures) {
        // The origin at the middle of the top edge centres a credit of any width on the view.
        setOrigin(credit, textureSize(credit).x / 2.0f, 0.0f);
    }
    fillFrames(
        pictures.exitDoor,
        createSprites(game, numberedPaths(kFolder + "Porte_exit_credit/", 2), ORIGIN_TOP_LEFT));
    for (const Sprite& door : pictures.exitDoor) {
        const sfVector2f size = textureSize(door);
        setOrigin(door, size.x, size.y);
    }

    // The phase is drawn before the offset, chicken by chicken.
    for (int k = 0; k < kEndChickens; ++k) {
        EndChicken& chicken = e.endChickens[at(k)];
        chicken.phase = static_cast<float>(gameRandom(game) % 100) / 100.0f;
        // Offsets lie between 100 and 300 px from the view's left edge. The big chicken takes 200
        // without a random draw.
        chicken.xOffset = k == e.bigChickenIndex ? 200 : gameRandom(game) % 201 + 100;
    }

    pictures.fadeRect.reset(sfRectangleShape_create());
    sfRectangleShape_setSize(pictures.fadeRect.get(), sfVector2f{1920.0f, 1080.0f});
    sfRectangleShape_setFillColor(pictures.fadeRect.get(), sfColor{0, 0, 0, 0});

    e.endPushCount = 0;
    e.endGameRunning = 1;
    e.endFading = 0;
    resetPlayersForRound(game);

    // The story is over once the boss is beaten: the count and the reward are
    // given now, so a window closed during the sequence keeps them (the exit
    // save stores the count and pays a reward still waiting). The hub plays
    // the pop-up, which stays hidden while the sequence runs.
    ++game.nbStoryEnded;
    armRewardPopup(game);
}

bool endGameHolds(const Game& game)
{
    return game.endGame.endGameRunning == 1;
}

void loopEndGame(Game& game)
{
    // The rules get the view centre from before this frame's scroll, so the push line matches the
    // view the players last moved in.
    updateEndGame(game, viewCentre(game).x);
    scrollEndGameCamera(game);
    // The frame step ran the rules already; this pass sees this frame's pushes.
    checkAchievements(game);
}

void closeEndGame(Game& game)
{
    if (game.endGame.fadeTime > kFadeSeconds) {
        // The running flag is cleared after the wipe call, so endGameHolds still answers true
        // during that call.
        runClosingWipe(game, drawLastFrameAtHalfPace, SharedLayer::Wipe);
        game.endGame.endGameRunning = 0;
    }
}

void displayEndGame(Game& game)
{
    EndGame& e = game.endGame;
    EndGamePictures& pictures = e.pictures;
    sfRenderWindow* window = game.window.get();
    const sfVector2f centre = viewCentre(game);
    // Nothing drawn here would be seen, because drawEndGameFront then clears the window to black.
    if (fadeCovers(e)) {
        return;
    }

    for (int i = 0; i < kCreditPictures - 1; ++i) {
        drawSprite(pictures.creditPictures[at(i)], centre.x,
                   e.creditsY + kCreditsGap * static_cast<float>(i), 0.0f, window);
    }
    // The last credit also goes below the whole height of the one before it: if that one is 900 px
    // tall, the last starts 900 px lower than the regular spacing would put it.
    const float lastY = e.creditsY + kCreditsGap * static_cast<float>(kCreditPictures - 1) +
                        textureSize(pictures.creditPictures[at(kCreditPictures - 2)]).y;
    drawSprite(pictures.creditPictures[at(kCreditPictures - 1)], centre.x, lastY, 0.0f, window);

    for (int j = 0; j < kEndFloorTiles; ++j) {
        // Tiles have fixed places in the world, unlike the credits and the flock, so they slide by
        // as the camera moves.
        drawSprite(pictures.endPlatform, 1920.0f * static_cast<float>(j), 1080.0f, 0.0f, window);
    }

    // The flock keeps its place on the screen while the camera moves.
    const float left = centre.x - 960.0f;
    for (int k = 0; k < kEndChickens; ++k) {
        const EndChicken& chicken = e.endChickens[at(k)];
        const float x = static_cast<float>(chicken.xOffset) + left;
        if (k == e.bigChickenIndex) {
            // Ten pictures a second for the big chicken, about 22 for the small ones below: a
            // phase of 0.5 s gives counts 5 and 11, wrapped to the frames there are.
            const int frame = static_cast<int>(20.0f * chicken.phase / 2.0f) % kEndChickenFrames;
            drawSprite(pictures.bigChickenFrames[at(frame)], x, 740.0f, 0.0f, window);
        } else {
            const int frame = static_cast<int>(20.0f * chicken.phase / 0.9f) % kEndChickenFrames;
            drawSprite(pictures.chickenFrames[at(frame)], x, 980.0f + 0.5f * static_cast<float>(k),
                       0.0f, window);
        }
    }

    // The door comes in two layers: this one lies behind whatever is drawn before drawEndGameFront
    // adds the other, so a player can pass between them.
    drawSprite(pictures.exitDoor[0], kDoorCorner.x, kDoorCorner.y, 0.0f, window);
}

void drawEndGameFront(Game& game)
{
    EndGame& e = game.endGame;
    EndGamePictures& pictures = e.pictures;
    sfRenderWindow* window = game.window.get();
    const sfVector2f centre = viewCentre(game);
    if (fadeCovers(e)) {
        // The same black as the opaque rectangle, without filling under it.
        sfRenderWindow_clear(window, sfBlack);
    } else {
        drawSprite(pictures.exitDoor[1], kDoorCorner.x, kDoorCorner.y, 0.0f, window);
    }

    if (e.endFading == 1) {
        // The view moves, so the screen's top left corner has to be worked out again for each
        // draw.
        const sfVector2f corner{centre.x - 960.0f, centre.y - 540.0f};
        if (pictures.fadeRect && !fadeCovers(e)) {
            sfRectangleShape_setPosition(pictures.fadeRect.get(), corner);
            drawRectangle(pictures.fadeRect.get(), window);
        }
        // Wholly see-through until the fade is black: a full-screen fill for nothing.
        if (pictures.congratulationPicture &&
            sfSprite_getColor(pictures.congratulationPicture.get()).a > 0) {
            drawSprite(pictures.congratulationPicture, corner.x, corner.y, 0.0f, window);
        }
    }
}

void destroyEndGame(Game& game)
{
    // The window keeps its own copy of a view it was given.
    sfRenderWindow_setView(game.window.get(), game.defaultView.get());
    // Assigning an empty set frees the sprites, the rectangle and the camera together. With the
    // camera gone, a later sequence copies the window's view afresh.
    game.endGame.pictures = EndGamePictures{};
}
