/*
 * Draws the shared layers of a frame from back to front, chosen by game.state: a call placed later
 * covers the earlier ones, and the wipe comes last. Drawing is also what moves the effects on.
 * Power effects, wings and emotes add game.dt to their timers as they are drawn, and some clear
 * their own flag at the end of a run, so an effect that is not drawn stays where it stood.
 */
#include "engine/scene.h"

#include "engine/achievements.h"
#include "engine/animation.h"
#include "engine/dialogue.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/reward.h"
#include "engine/tables.h"

#include <algorithm>
#include <cmath>

namespace {

bool inPlay(const Game& game)
{
    return game.state == STATE_TOURNAMENT_ROUND || game.state == STATE_STORY_LEVEL;
}

// An effect of `count` frames over `seconds`: which frame `timer` shows.
int effectStep(float timer, int count, float seconds)
{
    // Cut down to a whole number: six frames over 0.8 s, at 0.5 s, give 3.75, so frame 3. Once the
    // full duration has passed the result is count or more, which callers can take as the end of
    // the run.
    return static_cast<int>(static_cast<float>(count) * timer / seconds);
}

void drawParticles(Game& game, const Player& p)
{
    sfRenderWindow* window = game.window.get();
    const Sprite& spark = game.powerFx.sprintParticleSprite;
    for (int k = 0; k < p.sprintParticleCount; ++k) {
        const SprintParticle& s = p.sprintParticles[static_cast<std::size_t>(k)];
        // Fades with age: life 2 and age 0.5 give 0.75, so an alpha of 112 out of at most 150. A
        // zero life gives 0 instead of a division by zero. The clamp covers an age past the life,
        // as a negative float must not be cast to an unsigned byte.
        const float a = s.life > 0.0f ? 1.0f - s.age / s.life : 0.0f;
        if (spark) {
            sfSprite_setColor(
                spark.get(),
                sfColor{255, 255, 255, static_cast<sfUint8>(std::clamp(a, 0.0f, 1.0f) * 150.0f)});
            sfSprite_setScale(spark.get(), sfVector2f{1.0f, 1.0f});
        }
        drawSprite(spark, s.x, s.y, 0.0f, window);
    }
    const Sprite& dust = game.powerFx.dustSprite;
    for (int k = 0; k < p.dustCount; ++k) {
        const DustPuff& d = p.dust[static_cast<std::size_t>(k)];
        const float a = d.lifetime > 0.0f ? 1.0f - d.age / d.lifetime : 0.0f;
        if (dust) {
            sfSprite_setColor(
                dust.get(),
                sfColor{255, 255, 255, static_cast<sfUint8>(std::clamp(a, 0.0f, 1.0f) * 200.0f)});
        }
        drawSprite(dust, d.x, d.y, 0.0f, window);
    }
}

void drawEmote(Game& game, int i)
{
    const auto slot = static_cast<std::size_t>(i);
    const Player& p = game.players[slot];
    float& timer = game.emotes.emoteTimer[slot];
    sfVector2f& scale = game.emotes.emoteScale[slot];
    if (timer < 3.0f) {
        timer += game.dt;
    }
    const auto id = static_cast<std::size_t>(std::clamp<int>(game.emotes.emoteId[slot], 0, 3));
    const Sprite& bubble = game.emotes.emoteSprites[id];
    if (bubble) {
        sfSprite_setScale(bubble.get(), scale);
    }
    drawSprite(bubble, p.x, p.y - 150.0f, 0.0f, game.window.get());
    const float t = timer;
    // Worked out after the draw, for the next frame. The bubble reaches full size in 0.2 s (at 0.1
    // s the scale is 0.5), holds until 2 s, then loses 5 per second and is gone about 0.2 s later.
    if (t <= 0.5f) {
        scale = sfVector2f{std::min(5.0f * t, 1.0f), std::min(5.0f * t, 1.0f)};
    } else if (t > 2.0f && t < 2.5f) {
        auto shrink = [&game](float& c) {
            c -= 5.0f * game.dt;
            // Snapped to exactly 0, the scale at which drawSprite draws nothing; below it the
            // bubble would come back mirrored and growing.
            if (c < 0.1f) {
                c = 0.0f;
            }
        };
        shrink(scale.x);
        shrink(scale.y);
    }
}

} // namespace

void drawPowerEffects(Game& game)
{
    PowerFx& fx = game.powerFx;
    sfRenderWindow* window = game.window.get();
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        if (p.shieldAnimOn == 1) {
            p.shieldAnimTimer += game.dt;
            int b = effectStep(p.shieldAnimTimer, fx.shieldFrameCount, 0.7f);
            // The shield starts over when its time is up and runs as long as shieldAnimOn stays 1;
            // the two effects below switch themselves off.
            if (b >= fx.shieldFrameCount) {
                p.shieldAnimTimer = 0.0f;
                b = 0;
            }
            drawSprite(fx.shieldFrames[static_cast<std::size_t>(b % 5)], p.x, p.y, 0.0f, window);
        }
        if (p.jumpEffectOn == 1) {
            p.jumpEffectTimer += game.dt;
            const int b = effectStep(p.jumpEffectTimer, fx.jumpFrameCount, 0.5f);
            drawSprite(fx.jumpFrames[static_cast<std::size_t>(b % 6)], fx.jumpEffectPos.x,
                       fx.jumpEffectPos.y + 30.0f, 0.0f, window);
            if (b >= 5) {
                p.jumpEffectTimer = 0.0f;
                p.jumpEffectOn = 0;
            }
        }
        if (p.shockwaveAnimOn == 1) {
            p.shockwaveAnimTimer += game.dt;
            const int b = effectStep(p.shockwaveAnimTimer, fx.shockwaveFrameCount, 0.3f);
            drawSprite(fx.shockwaveFrames[static_cast<std::size_t>(b % 7)], p.x, p.y - 70.0f, 0.0f,
                       window);
            if (b >= 7) {
                p.shockwaveAnimTimer = 0.0f;
                p.shockwaveAnimOn = 0;
            }
        }
    }
}

void drawDoubleJumpWings(Game& game)
{
    PowerFx& fx = game.powerFx;
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        if (p.doubleJumpOn != 1) {
            continue;
        }
        // Frame 0 is the pose at rest. A flap that ends on b = 6 is brought back to it by the
        // modulo below.
        int b = 0;
        if (p.wingsAnimOn == 1) {
            p.wingsAnimTimer += game.dt;
            b = effectStep(p.wingsAnimTimer, 6, 0.8f);
            if (b >= 6) {
                p.wingsAnimOn = 0;
                p.wingsAnimTimer = 0.0f;
            }
        }
        const Sprite& wing = fx.wingsFrames[static_cast<std::size_t>(b % 6)];
        const bool right = p.spriteFacingRight == 1;
        if (wing) {
            // Set for each player because the wing sprites are shared: a player facing left would
            // otherwise inherit the mirrored scale of one facing right.
            sfSprite_setScale(wing.get(), sfVector2f{right ? -1.0f : 1.0f, 1.0f});
        }
        drawSprite(wing, right ? p.x - 20.0f : p.x + 20.0f, p.y + 10.0f, 0.0f, game.window.get());
    }
}

void drawPlayers(Game& game)
{
    sfRenderWindow* window = game.window.get();
    if (game.state != STATE_BREAK && game.state != STATE_GALLERY) {
        for (int i = 0; i < game.nbPlayers; ++i) {
            const Player& p = game.players[static_cast<std::size_t>(i)];
            if (p.dead == 0) {
                drawSprite(game.hud.playerMarkers[static_cast<std::size_t>(i)], p.x - 30.0f,
                           p.y - 90.0f, 0.0f, window);
            }
        }
    }
    // The order is the depth: effects, then particles, then emotes go over the markers, and
    // drawPlayerAnims comes after them all.
    drawPowerEffects(game);
    if (inPlay(game)) {
        for (int i = 0; i < game.nbPlayers; ++i) {
            drawParticles(game, game.players[static_cast<std::size_t>(i)]);
        }
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        drawEmote(game, i);
    }
    drawPlayerAnims(game);
}

void drawSceneHud(Game& game)
{
    drawHud(game);
}

void drawScene(Game& game, void (*overPlayers)(Game&))
{
    // The state indexes a table, so a value outside 0 to kStateCount - 1 gives no decor instead of
    // a read past the table's end.
    const GameStep decor =
        game.state >= 0 && game.state < kStateCount
            ? game.tables.screens[static_cast<std::size_t>(game.state)].sceneDecor
            : nullptr;
    const PlayMode& mode = miniGameMode(game);
    switch (game.state) {
    case STATE_SELECTION:
        if (decor != nullptr) {
            decor(game);
        }
        break;
    case STATE_MENU:
        if (game.endGame.endGameRunning == 0) {
            if (decor != nullptr) {
                decor(game);
            }
            drawRewardPopup(game);
        }
        drawPlayers(game);
        drawAchievementPopups(game);
        break;
    case STATE_TOURNAMENT_ROUND:
    case STATE_STORY_LEVEL:
    case STATE_PAUSE:
        // During a pause game.state no longer tells what was running, so stateBeforePause does:
        // the map is drawn again under the pause unless a story level was left.
        if (game.state == STATE_TOURNAMENT_ROUND ||
            (game.state == STATE_PAUSE && game.stateBeforePause != STATE_STORY_LEVEL)) {
            updateAndDrawMap(game, game.window.get());
        }
        drawDoubleJumpWings(game);
        // The players have two possible places, before or after the mode's layer. The two tests on
        // playersOverOverlay are opposites, so exactly one of them draws the players.
        if (!mode.playersOverOverlay) {
            drawPlayers(game);
        }
        drawAchievementPopups(game);
        drawRewardPopup(game);
        // The current mini-game's layer; some want the players in front of it.
        if (mode.overlay != nullptr) {
            mode.overlay(game);
        }
        if (mode.playersOverOverlay) {
            drawPlayers(game);
        }
        drawSceneHud(game);
        drawPowerEffects(game);
        if (overPlayers != nullptr) {
            overPlayers(game);
        }
        break;
    default:
        break;
    }
    // A second pass for what goes over the first: the pause layer covers the round drawn above.
    // Break, gallery and victory have no case up there and get their players here.
    switch (game.state) {
    case STATE_PAUSE:
        drawPauseOverlay(game);
        break;
    case STATE_BREAK:
        drawPlayers(game);
        drawRewardPopup(game);
        break;
    case STATE_GALLERY:
    case STATE_VICTORY:
        drawPlayers(game);
        break;
    default:
        break;
    }
    if (game.dialogue.dialogueActive == 1) {
        updateDialogue(game);
    }
    if (game.transition.transitionActive != 0) {
        drawTransition(game);
    }
}
