/*
 * Runs the pause between two tournament rounds: it counts the round just played, draws the next
 * mini-game, shows the scores on moving podiums and reveals the draw on a scrolling strip.
 * initBreak stores the draw in tournament.picks and resets game.roulette. loopBreak then advances
 * the timers and displayBreak draws, but displayBreak also moves the bars and the reveal, so the
 * animation needs both in each frame. When a round remains, endBreak starts it once the time is up
 * and eventsBreak on a button press, both from the stored pick.
 */
#include "tournament/break_screen.h"

#include "engine/achievements.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "engine/spread.h"
#include "engine/texts.h"
#include "engine/update.h"
#include "tournament/round.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kBreakFolder = "../Images/InGame/Break/";
constexpr const char* kScoreFont = "../Fonts/roboclone.ttf";
constexpr int kMaxDraws = 64;
// spinRoulette compares the first bar with this value by ==, which works because placeBars writes
// the very same constant. The four bars stand at 64, 233, 402 and 571.
constexpr float kBarTop = 64.0f;
constexpr float kBarSpacing = 169.0f;
constexpr float kBarX = 1173.0f;
constexpr float kRevealSeconds = 0.75f;
constexpr short kRevealShowsPick = 4;

// The mini-games the roulette draws, in id order.
struct DrawnGames {
    std::array<int, kMiniGameSlots> ids{};
    int count = 0;
};

DrawnGames drawnMiniGames(const Game& game)
{
    DrawnGames drawn;
    for (int id = 0; id < kMiniGameSlots; ++id) {
        if (game.tables.miniGames[static_cast<std::size_t>(id)].drawnByRoulette) {
            drawn.ids[static_cast<std::size_t>(drawn.count)] = id;
            ++drawn.count;
        }
    }
    return drawn;
}

Sprite breakPicture(Game& game, const std::string& name, int origin = ORIGIN_TOP_LEFT)
{
    return createSprite(game, kBreakFolder + name, origin);
}

// Counts on initBreak having added the round just played: with roundCount 5, the fifth break tests
// 5 < 5, so no round follows.
bool nextRoundExists(const Game& game)
{
    return game.tournament.roundsPlayed < game.tournamentSetup.roundCount;
}

void placeBars(Roulette& r)
{
    for (std::size_t k = 0; k < 4; ++k) {
        r.rouletteBarPos[k] = sfVector2f{kBarX, kBarTop + kBarSpacing * static_cast<float>(k)};
    }
}

// Needs podiumPos filled in first, since the heights found there become the centres of the
// floating. The first podium starts upwards, the other three downwards.
void startRouletteValues(Game& game)
{
    Roulette& r = game.roulette;
    r.tempColor = sfColor{255, 255, 255, 255};
    for (std::size_t k = 0; k < 4; ++k) {
        r.defaultPosY[k] = static_cast<int>(r.podiumPos[k].y);
        r.goUp[k] = k == 0 ? 1 : 0;
    }
    r.scrollSpeed = 30.2f;
    r.spinTime = 0.0f;
    r.flickerTimer = 0.0f;
    r.revealTime = 0.0f;
    r.flickerIndex = static_cast<short>(gameRandom(game) % 2);
    r.flickerOn = 1;
    r.decelerating = 0;
    r.revealing = 0;
    r.revealFrame = 0;
}

// The closing wipe, then the round the roulette drew on a random map.
void startNextRound(Game& game, bool useScene)
{
    runClosingSequence(game, STATE_TOURNAMENT_ROUND, useScene);
    game.tournament.mapId = gameRandom(game) % 6 + 1;
    // roundsPlayed already includes the last round, so it indexes the pick for the coming one:
    // after the first round, picks[1].
    game.miniGameId = game.tournament.picks[static_cast<std::size_t>(game.tournament.roundsPlayed)];
    resetPlayersForRound(game);
}

// Each podium travels at 10 pixels a second between 10 above and 10 below its base, so a full
// swing takes about 4 s. The direction flips only once a limit is reached or passed, and the
// player gets the same move to stay on the podium.
void floatPodiums(Game& game)
{
    Roulette& r = game.roulette;
    const float step = 10.0f * game.dt;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto base = static_cast<float>(r.defaultPosY[k]);
        if (r.podiumPos[k].y <= base - 10.0f) {
            r.goUp[k] = 0;
        } else if (r.podiumPos[k].y >= base + 10.0f) {
            r.goUp[k] = 1;
        }
        const float move = r.goUp[k] != 0 ? -step : step;
        r.podiumPos[k].y += move;
        game.players[k].y += move;
    }
}

// Picks one of the two overlays at random about every 0.2 s, then after 3 s starts the slowdown if
// a round remains. After the last round decelerating stays 0, so the bars never move and nothing
// is revealed.
void spinRoulette(Game& game)
{
    Roulette& r = game.roulette;
    if (r.flickerTimer > 0.2f && r.decelerating == 0) {
        r.flickerIndex = static_cast<short>(gameRandom(game) % 2);
        r.flickerTimer = 0.0f;
    }
    if (nextRoundExists(game) && r.spinTime >= 3.0f) {
        r.flickerIndex = 0;
        r.decelerating = 1;
    }
    if (r.decelerating != 0) {
        if (r.scrollSpeed > 0.3f) {
            // The slowdown goes by calls, not by dt: from 30.2 it takes about 575 calls to fall to
            // 0.3 or less.
            r.scrollSpeed *= 0.992f;
        }
        if (r.scrollSpeed <= 0.3f) {
            // Below that speed the bars creep on, here and in displayBreak, until placeBars puts
            // them back at the top; the next call then finds exactly kBarTop and stops them in
            // line.
            if (r.rouletteBarPos[0].y == kBarTop) {
                r.scrollSpeed = 0.0f;
                r.revealing = 1;
            } else {
                for (sfVector2f& bar : r.rouletteBarPos) {
                    bar.y -= 0.2f;
                }
            }
        }
    }
}

} // namespace

// Null names become empty strings because initBreak turns the result into std::string, which must
// not be built from a null pointer. An id outside the table gets empty names too.
PickPictures picturesForMiniGame(const Game& game, int miniGameId)
{
    if (miniGameId < 0 || miniGameId >= kMiniGameSlots) {
        return {"", ""};
    }
    const PlayMode& mode = game.tables.miniGames[static_cast<std::size_t>(miniGameId)];
    const auto name = [](const char* file) { return file != nullptr ? file : ""; };
    return {name(mode.roulettePicture), name(mode.rouletteRules)};
}

// Draws at random, rejecting the previous game up to 64 times, then falls back on the list order.
// With ids 2, 5, 7, a previous 5 gives 7 and a previous 7 gives 2. If only one game is flagged,
// the fallback returns it again. The early return also keeps the modulo from dividing by zero.
int drawNextMiniGame(Game& game, int previous)
{
    const DrawnGames drawn = drawnMiniGames(game);
    if (drawn.count == 0) {
        return MINI_GAME_NONE;
    }
    for (int tries = 0; tries < kMaxDraws; ++tries) {
        const int pick = drawn.ids[static_cast<std::size_t>(gameRandom(game) % drawn.count)];
        if (pick != previous) {
            return pick;
        }
    }
    // The generator kept repeating itself: take the next game in turn.
    int pick = drawn.ids[0];
    for (int k = 0; k + 1 < drawn.count; ++k) {
        if (drawn.ids[static_cast<std::size_t>(k)] == previous) {
            pick = drawn.ids[static_cast<std::size_t>(k + 1)];
        }
    }
    std::printf("Roulette : tirage bloque sur %d, jeu %d choisi\n", previous, pick);
    return pick;
}

// The score must be strictly greater than the other three: {3, 5, 4, 1} gives 1, while {3, 5, 5,
// 1} and {0, 0, 0, 0} give -1. All four slots count, whatever the number of players.
int breakLeader(const std::array<int, 4>& scores)
{
    for (std::size_t k = 0; k < 4; ++k) {
        bool beatsAll = true;
        for (std::size_t j = 0; j < 4; ++j) {
            if (j != k && scores[k] <= scores[j]) {
                beatsAll = false;
            }
        }
        if (beatsAll) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

void initBreak(Game& game)
{
    Roulette& r = game.roulette;
    Tournament& t = game.tournament;
    t.roundsPlayed += 1;
    r.breakTime = 0.0f;
    for (std::size_t k = 0; k < 4; ++k) {
        r.breakScoreBuffers[k] = std::to_string(t.tournamentScores[k]);
        r.pictures.breakScoreTexts[k] = createText(game, r.breakScoreBuffers[k], 40, kScoreFont);
    }
    r.pictures.breakBackground = breakPicture(game, "background.jpg");
    r.pictures.breakScreenFrame = breakPicture(game, "ecran_interieur.png", ORIGIN_CENTRE);
    r.pictures.rouletteBar = breakPicture(game, "BarreRoulette.jpg");
    r.pictures.binaryOverlay[0] = breakPicture(game, "BinaireAllume.png");
    r.pictures.binaryOverlay[1] = breakPicture(game, "Binaire.png");
    r.pictures.rouletteOverlay = breakPicture(game, "Overlay.png");

    // A tournament has at most 100 rounds, so index 100 is the last written.
    const auto played = static_cast<std::size_t>(std::min(t.roundsPlayed, kMaxRounds));
    // roundsPlayed went up at the top, so after the first round picks[0] is the game just played
    // and picks[1] receives the next.
    t.picks[played] = drawNextMiniGame(game, t.picks[played - 1]);
    const PickPictures pictures = picturesForMiniGame(game, t.picks[played]);
    r.pictures.pickedGamePicture = breakPicture(game, pictures.picture);
    r.pictures.pickedGameRules = breakPicture(game, pictures.rules);
    r.pictures.breakPlatform = breakPicture(game, "Plateforme.png");
    if (r.pictures.pickedGameRules) {
        sfSprite_setColor(r.pictures.pickedGameRules.get(), sfColor{255, 255, 255, 0});
    }
    for (int k = 0; k < kRevealFrameCount; ++k) {
        r.pictures.revealFrames[static_cast<std::size_t>(k)] =
            breakPicture(game, "animation/" + std::to_string(k) + ".png");
    }
    placeBars(r);

    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        p.dead = 0;
        p.dropThrough = 0;
        p.vx = 0.0f;
        p.animName = "IDLE";
        p.animTimer = 0.0f;
    }
    const int leader = breakLeader(t.tournamentScores);
    constexpr float kPlayerX[4] = {181.5f, 420.0f, 660.0f, 900.0f};
    for (std::size_t k = 0; k < 4; ++k) {
        // y grows downwards, so 640 puts a sole leader 100 pixels above the rest; on a tie at the
        // top all four stand at 740.
        const float y = static_cast<int>(k) == leader ? 640.0f : 740.0f;
        r.podiumPos[k] = sfVector2f{91.0f + 236.0f * static_cast<float>(k), y};
        game.players[k].y = y - 60.0f;
        game.players[k].x = kPlayerX[k];
    }
    r.breakScorePos = {sfVector2f{191.0f, 180.0f}, sfVector2f{422.0f, 180.0f},
                       sfVector2f{662.0f, 180.0f}, sfVector2f{901.0f, 180.0f}};
    playMusic(game.audio.musicBreak);
    game.countdown.startElapsed = 0.0f;
    game.countdown.endElapsed = 0.0f;
    freeMap(game);
    startRouletteValues(game);
    r.loopRunning = true;
}

void loopBreak(Game& game)
{
    Roulette& r = game.roulette;
    r.breakTime += game.dt;
    r.flickerTimer += game.dt;
    r.spinTime += game.dt;
    floatPodiums(game);
    spinRoulette(game);
    applyVolumes(static_cast<int>(game.options.masterVolume), game);
}

void displayBreak(Game& game)
{
    Roulette& r = game.roulette;
    sfRenderWindow* window = game.window.get();
    drawSprite(r.pictures.breakBackground, 0.0f, 0.0f, 0.0f, window);
    for (const sfVector2f& podium : r.podiumPos) {
        drawSprite(r.pictures.breakPlatform, podium.x, podium.y, 0.0f, window);
    }
    if (r.revealing != 0) {
        r.revealTime += game.dt;
        if (r.pictures.pickedGameRules) {
            sfSprite_setColor(r.pictures.pickedGameRules.get(), r.tempColor);
        }
        // Nine steps in 0.75 s: at 0.4 s, 0.4 / 0.75 * 9 = 4.8, so frame 4. The number keeps
        // growing after the last picture, hence the bound check before revealFrames is indexed.
        r.revealFrame = static_cast<short>(r.revealTime / kRevealSeconds * 9.0f);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        sfVector2f& bar = r.rouletteBarPos[k];
        drawSprite(r.pictures.rouletteBar, bar.x, bar.y, 0.0f, window);
        const Sprite& overlay = r.pictures.binaryOverlay[static_cast<std::size_t>(r.flickerIndex)];
        // Only the second bar swaps its overlay for the picked game, once flickerOn has dropped to
        // 0.
        if (r.flickerOn != 0 || k != 1) {
            drawSprite(overlay, bar.x, bar.y, 0.0f, window);
        } else {
            drawSprite(r.pictures.pickedGamePicture, bar.x, bar.y, 0.0f, window);
        }
        if (r.decelerating != 0) {
            bar.y -= r.scrollSpeed;
        }
    }
    // A slow frame may jump past the reveal's middle frame.
    if (r.revealFrame >= kRevealShowsPick) {
        r.flickerOn = 0;
    }
    if (r.revealing != 0 && r.revealFrame < kRevealFrameCount) {
        drawSprite(r.pictures.revealFrames[static_cast<std::size_t>(r.revealFrame)],
                   r.rouletteBarPos[1].x, r.rouletteBarPos[1].y, 0.0f, window);
    }
    // -105 is kBarTop less one spacing: the second bar has then reached the first one's place, so
    // moving all four back looks like an endless strip.
    if (r.rouletteBarPos[0].y < -105.0f) {
        placeBars(r);
    }
    drawSprite(r.pictures.rouletteOverlay, 1153.0f, 0.0f, 0.0f, window);
    if (r.flickerOn == 0) {
        drawSprite(r.pictures.pickedGameRules, 1200.0f, 654.0f, 0.0f, window);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const sfVector2f pos = r.breakScorePos[k];
        drawText(r.pictures.breakScoreTexts[k], pos.x - 20.0f, pos.y + 130.0f, 0.0f, window);
        drawSprite(r.pictures.breakScreenFrame, pos.x, pos.y, 0.0f, window);
    }
}

// Once the frame is shown: the next round after 40 s, or the podium 5 s
// after the last round.
void endBreak(Game& game)
{
    // eventsBreak ignores A after the last round, so the second branch is the way from here to the
    // victory screen.
    const Roulette& r = game.roulette;
    if (r.breakTime > kBreakMaxSeconds && nextRoundExists(game)) {
        startNextRound(game, false);
    } else if (r.breakTime > kBreakMinSeconds && !nextRoundExists(game)) {
        unlockAchievement(game, ACH_END_TOURNAMENT);
        runClosingSequence(game, STATE_VICTORY);
    }
}

void destroyBreak(Game& game)
{
    Roulette& r = game.roulette;
    r.loopRunning = false;
    for (int i = 0; i < game.nbPlayers; ++i) {
        game.players[static_cast<std::size_t>(i)].animState = ANIM_IDLE;
    }
    stopMusic(game.audio.musicBreak);
    // Assigning a fresh set lets go of the break's pictures and score texts in one step; initBreak
    // makes them again.
    r.pictures = RoulettePictures{};
    // The next break counts its own time; a stale one must never open A.
    r.breakTime = 0.0f;
}

void eventsBreak(Game& game, const PadEvent& event)
{
    const Roulette& r = game.roulette;
    // Only the break's own loop may start a round: a mode that has just
    // written the break and still polls must not reach this.
    if (r.loopRunning && event.button == PadButton::A && r.breakTime > kBreakMinSeconds &&
        nextRoundExists(game)) {
        startNextRound(game, true);
    }
}
