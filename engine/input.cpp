/*
 * Turns pad buttons and sticks into changes of the players' state. Button events go through
 * eventsPlay, which lets a living player jump, punch, use a power or pause, and then hands the
 * event to the current mode. pollPlayInput reads the held controls instead: guard first, then
 * walking, then emotes. Pad number and player index are the same throughout, and guardState links
 * the parts, since a guarding player neither jumps, punches nor walks.
 */
#include "engine/input.h"

#include "engine/achievements.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/pause.h"
#include "engine/powers.h"
#include "engine/tables.h"

#include <cmath>

namespace {

bool inPlay(const Game& game)
{
    return game.state == STATE_TOURNAMENT_ROUND || game.state == STATE_STORY_LEVEL;
}

void jump(Game& game, int i)
{
    Player& p = game.players[static_cast<std::size_t>(i)];
    if (p.jumpsLeft <= 0 || p.guardState == 1) {
        return;
    }
    p.animState = ANIM_JUMP;
    p.impulse = 1;
    startJumpEffect(game, i);
    p.y -= 1.0f;
    p.vy = -1000.0f;
    p.jumpsLeft -= 1;
    // Only the jump that uses up the last one shows the wings: with two jumps left, the first
    // press leaves 1 and the second leaves 0.
    if (p.doubleJumpOn == 1 && p.jumpsLeft == 0) {
        p.wingsAnimOn = 1;
    }
}

void punch(Game& game, int i)
{
    Player& p = game.players[static_cast<std::size_t>(i)];
    if (p.attacking != 0 || p.guardState == 1) {
        return;
    }
    p.attacking = 1;
    // A spot in the hub that counts as hit by where the puncher stands, whether or not anybody is
    // struck.
    if (game.state == STATE_MENU && p.x >= 1837.5f && p.x <= 2003.5f && p.y >= 303.0f &&
        p.y <= 451.0f) {
        game.progressFlags.hubSecretSpotHit = 1;
    }
    p.animState = ANIM_ATTACK;
    playSound(game.audio.punchSound);
    p.attackTimer = 0.5f;
    // The push is given once, at the press, and not over the half second the attack lasts.
    applyPunchKnockback(game, i);
}

void enterPause(Game& game)
{
    for (int j = 0; j < game.nbPlayers; ++j) {
        game.players[static_cast<std::size_t>(j)].y -= 1.0f;
    }
    // Saved before the state is overwritten, so the record still knows whether a round or a level
    // was interrupted.
    game.stateBeforePause = game.state;
    initPause(game);
    game.state = STATE_PAUSE;
}

} // namespace

void applyPunchKnockback(Game& game, int puncher)
{
    const Player& source = game.players[static_cast<std::size_t>(puncher)];
    for (int j = 0; j < game.nbPlayers; ++j) {
        Player& victim = game.players[static_cast<std::size_t>(j)];
        if (j == puncher || victim.shieldOn != 0 || victim.guardState == 1) {
            continue;
        }
        const float dx = std::floor(std::fabs(victim.x - source.x));
        const float dy = std::floor(std::fabs(victim.y - source.y));
        // The distances were rounded down, so 99.9 still hits and 100 does not.
        if (!(dx < 100.0f && dy < 100.0f)) {
            continue;
        }
        // Only victims on the side the puncher faces are hit. The push weakens with distance: 1600
        // at 40 units, 1010 at 99. It is added to what the victim already has, so punches from
        // several players add up.
        if (source.x >= victim.x && source.facingRight == 0) {
            playSound(game.audio.hitSound);
            victim.knockX -= 2000.0f - 10.0f * dx;
            victim.knockY -= 500.0f;
        } else if (victim.x > source.x && source.facingRight == 1) {
            playSound(game.audio.hitSound);
            victim.knockX += 2000.0f - 10.0f * dx;
            victim.knockY -= 500.0f;
        }
    }
}

void updateGuard(Game& game, int m)
{
    Player& p = game.players[static_cast<std::size_t>(m)];
    const float z = joystickAxis(game, static_cast<unsigned>(m), 2);
    // The axis counts in both directions, so either side of it raises the guard.
    const bool pulled = z < -20.0f || z > 20.0f;
    // guardState is 0 when free, 1 while guarding and 2 when tired. The last test keeps a tired
    // player from guarding again as soon as guardTime drops below 3.
    if (pulled && p.guardTime < 3.0f && p.guardState != 2) {
        p.guardState = 1;
        p.guardTime += game.dt;
        p.animState = ANIM_KEEP;
    } else if (p.guardState == 1 && !pulled) {
        p.guardState = 0;
    }
    // Three full seconds tire the guard, exactly 3 included.
    if (p.guardTime >= 3.0f) {
        p.guardState = 2;
        p.animState = ANIM_IDLE;
    }
    if (p.guardState != 1 && p.guardTime >= 0.0f) {
        // Recovery runs as fast as use: a guard held for 1 second needs 1 second to be full again,
        // and a tired one stays blocked for about 3.
        p.guardTime -= game.dt;
    }
    if (p.guardTime < 0.0f) {
        p.guardTime = 0.0f;
        p.guardState = 0;
    }
}

void eventsPlay(Game& game, const PadEvent& event)
{
    if (event.button == PadButton::None) {
        return;
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        if (p.dead != 0 || event.pad != static_cast<unsigned>(i)) {
            continue;
        }
        if (event.button == PadButton::A) {
            jump(game, i);
        } else if (event.button == PadButton::B) {
            punch(game, i);
        } else if (event.button == PadButton::X && game.state != STATE_MENU) {
            // Unlocked by the press itself, before usePower decides what comes of it.
            unlockAchievement(game, ACH_POWER);
            usePower(game, i, p.powerType);
        } else if (event.button == PadButton::Start && inPlay(game)) {
            enterPause(game);
            // The remaining players and the mode's own handler must not act on an event that has
            // just opened the pause.
            return;
        }
    }
    const PlayMode& mode = currentPlayMode(game);
    if (mode.events != nullptr && inPlay(game)) {
        // Reached also for events of dead players or of pads without a player, so the handler has
        // to check the pad itself if that matters.
        mode.events(game, event);
    }
}

void pollPlayInput(Game& game)
{
    // Entering the pause or leaving the hub skips the players' sticks.
    if (inPlay(game) || game.state == STATE_MENU) {
        // All guards are updated before anyone moves, because movePlayerWithStick reads this
        // frame's guardState.
        for (int m = 0; m < game.nbPlayers; ++m) {
            updateGuard(game, m);
        }
        for (int i = 0; i < game.nbPlayers; ++i) {
            Player& p = game.players[static_cast<std::size_t>(i)];
            if (p.dead != 0) {
                p.vx = 0.0f;
            } else {
                movePlayerWithStick(game, i);
            }
        }
    }
    pollEmotes(game);
}

void movePlayerWithStick(Game& game, int i)
{
    Player& p = game.players[static_cast<std::size_t>(i)];
    if (!joystickConnected(game, static_cast<unsigned>(i)) || game.dialogue.dialogueActive == 1) {
        return;
    }
    // The stick has to be pushed almost fully down, so a slanted run does not drop the player
    // through.
    p.dropThrough = joystickAxis(game, static_cast<unsigned>(i), 1) >= 99.0f ? 1 : 0;
    const float stick = joystickAxis(game, static_cast<unsigned>(i), 0);
    const bool emptySlot = miniGameMode(game).stickKeepsSpeed;
    if ((stick <= -10.0f || stick >= 10.0f) && p.guardState != 1) {
        const bool right = stick >= 10.0f;
        if (!emptySlot) {
            p.vx = stick * p.speed;
        }
        p.facingRight = right ? 1 : 0;
        p.spriteFacingRight = right ? 1 : 0;
        if (p.vy == 0.0f && p.attacking == 0) {
            p.animState = ANIM_RUN;
        }
        // A wall ahead stops a player standing on the ground.
        const float probeX = p.x + (right ? 30.0f : -30.0f) + p.vx * game.dt;
        // The point tested lies 30 units ahead plus this frame's step: at x = 500 with a speed of
        // 300 and dt = 0.02 it is 536. Stopping there keeps the player from entering the wall
        // first.
        if (p.vy == 0.0f && inPlay(game) && isSolidAt(game, probeX, p.y) != 0) {
            p.vx = 0.0f;
        }
        // The hub's background follows player 0's walk while the camera scrolls.
        if (i == 0 && game.state == STATE_MENU && game.hub.hubScrolling == 1) {
            game.hub.hubBackgroundX += (right ? kHubParallaxRate : -kHubParallaxRate) * game.dt;
        }
    } else {
        // Also reached with the stick pushed while guarding: the player stands still, and the idle
        // picture is held back so that the guard's stays.
        p.vx = 0.0f;
        if (p.vy == 0.0f && p.attacking == 0 && p.guardState == 0) {
            p.animState = ANIM_IDLE;
        }
    }
}

void pollEmotes(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        const auto pad = static_cast<unsigned>(i);
        const float povX = joystickAxis(game, pad, 6);
        const float povY = joystickAxis(game, pad, 7);
        int emote = -1;
        if (povY > 50.0f) {
            emote = 0;
        }
        if (povY < -50.0f) {
            emote = 1;
        }
        // The sideways tests come last and win: up and right together give 3, not 1.
        if (povX < -50.0f) {
            emote = 2;
        }
        if (povX > 50.0f) {
            emote = 3;
        }
        if (emote >= 0) {
            const auto slot = static_cast<std::size_t>(i);
            game.emotes.emoteId[slot] = static_cast<short>(emote);
            // Holding the direction starts the emote again at each poll, so it only runs on once
            // the pad is released.
            game.emotes.emoteTimer[slot] = 0.0f;
            game.emotes.emoteScale[slot] = sfVector2f{0.0f, 0.0f};
        }
    }
}
