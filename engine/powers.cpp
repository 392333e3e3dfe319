/*
 * Loads the pictures and sounds of the powers, starts a power on a player and ends it when its
 * time is up. usePower checks the player, runActivation picks the activation, and that sets the
 * player's flags and powerDuration, which usePower copies into powerTimer. updatePowers then
 * counts the timer down and clears the flags. Each player has a single timer for all powers, so a
 * flag set by an earlier power lasts until that shared timer runs out.
 */
#include "engine/powers.h"

#include "engine/audio.h"
#include "engine/game.h"
#include "engine/pictures.h"

#include <cmath>
#include <string>

namespace {

// N comes from the array, and the files are numbered from 1: frames[0] is 1.png and the last is
// N.png. The callers set their frame count separately, so a change in the number of pictures
// touches both.
template <std::size_t N>
void loadFrames(Game& game, std::array<Sprite, N>& frames, const std::string& folder, float scale)
{
    for (std::size_t i = 0; i < N; ++i) {
        frames[i] = createSprite(game, folder + std::to_string(i + 1) + ".png", ORIGIN_CENTRE);
        sfSprite_setScale(frames[i].get(), sfVector2f{scale, scale});
    }
}

constexpr const char* kPowerFolder = "../Images/SelectionPlayer/Sprites/Power/";

} // namespace

void loadDoubleJumpWings(Game& game)
{
    loadFrames(game, game.powerFx.wingsFrames, std::string(kPowerFolder) + "Ailes_double_saut/",
               1.0f);
    game.powerFx.wingsFrameCount = 6;
}

void loadShieldPower(Game& game)
{
    game.powerFx.shieldFrameCount = 5;
    loadFrames(game, game.powerFx.shieldFrames, std::string(kPowerFolder) + "shield/", 0.5f);
    game.powerFx.shieldSound = createSound(game, "../Sounds/Powers/Pouvoir Bouclier activé.ogg");
}

void loadShockwavePower(Game& game)
{
    game.powerFx.shockwaveFrameCount = 7;
    loadFrames(game, game.powerFx.shockwaveFrames, std::string(kPowerFolder) + "Shockwave/", 0.5f);
    game.powerFx.shockwaveSound = createSound(game, "../Sounds/Powers/Pouvoir Shock Activé.ogg");
}

void loadSprintParticle(Game& game)
{
    game.powerFx.sprintParticleSprite =
        createSprite(game, std::string(kPowerFolder) + "Sprint/Particule.png", ORIGIN_CENTRE);
}

namespace {

Player& playerAt(Game& game, int index)
{
    return game.players[static_cast<std::size_t>(index)];
}

// Which power an activation ran; the surprise reports the power it drew.
int runActivation(Game& game, int playerIndex, int powerType)
{
    switch (powerType) {
    case POWER_SHIELD:
        activateShield(game, playerIndex);
        return POWER_SHIELD;
    case POWER_SPRINT:
        activateSprint(game, playerIndex);
        return POWER_SPRINT;
    case POWER_DOUBLE_JUMP:
        activateDoubleJump(game, playerIndex);
        return POWER_DOUBLE_JUMP;
    case POWER_SHOCKWAVE:
        activateShockwave(game, playerIndex);
        return POWER_SHOCKWAVE;
    case POWER_SURPRISE: {
        constexpr int drawn[] = {POWER_DOUBLE_JUMP, POWER_SHOCKWAVE, POWER_SPRINT, POWER_SHIELD};
        // The draw list leaves out POWER_SURPRISE, so the nested call cannot draw again.
        // gameRandom gives 32768 values, which 4 divides evenly, so the four powers are equally
        // likely; 6, for example, gives index 2, the sprint.
        const int power = drawn[gameRandom(game) % 4];
        runActivation(game, playerIndex, power);
        return power;
    }
    default:
        return -1;
    }
}

} // namespace

void usePower(Game& game, int playerIndex, int powerType)
{
    Player& player = playerAt(game, playerIndex);
    if (player.powerReady != 1 || player.dead != 0) {
        return;
    }
    // The type asked for is recorded, so a surprise counts as a surprise and not as the power it
    // draws. The range test keeps an unknown type from indexing outside the array.
    if (powerType >= 0 && powerType < static_cast<int>(game.progressFlags.powerUsed.size())) {
        game.progressFlags.powerUsed[static_cast<std::size_t>(powerType)] = 1;
    }
    // Every use starts the power's time again; a shockwave's is 0, so it
    // also ends the power that was running.
    if (runActivation(game, playerIndex, powerType) >= 0) {
        player.powerTimer = player.powerDuration;
    }
}

// Sets the duration but not the timer, as the other activations do. Called without usePower while
// powerTimer is 0, its flags would be cleared by the next updatePowers.
void activateShield(Game& game, int playerIndex)
{
    Player& player = playerAt(game, playerIndex);
    player.shieldOn = 1;
    player.powerDuration = 5.0f;
    player.shieldAnimTimer = 0.0f;
    player.shieldAnimOn = 1;
    playSound(game.powerFx.shieldSound);
}

void activateSprint(Game& game, int playerIndex)
{
    Player& player = playerAt(game, playerIndex);
    // From the base speed, 4.5 becomes 9. The end of the power writes kBaseSpeed back instead of
    // halving.
    player.speed *= 2.0f;
    player.powerDuration = 10.0f;
    player.sprintOn = 1;
}

void activateDoubleJump(Game& game, int playerIndex)
{
    Player& player = playerAt(game, playerIndex);
    player.doubleJumpOn = 1;
    player.jumpsLeft = 1;
    player.powerDuration = 10.0f;
    player.wingsAnimTimer = 0.0f;
}

void activateShockwave(Game& game, int playerIndex)
{
    Player& source = playerAt(game, playerIndex);
    playSound(game.powerFx.shockwaveSound);
    source.shockwaveAnimTimer = 0.0f;
    // updatePowers does not clear this flag with the others, so the zero duration does not cut the
    // animation short.
    source.shockwaveAnimOn = 1;
    source.powerDuration = 0.0f; // instant: no time, no ring
    for (int j = 0; j < game.nbPlayers; ++j) {
        Player& other = playerAt(game, j);
        // A raised shield or a guardState of exactly 1 blocks the push entirely, and the source
        // never pushes itself.
        if (j == playerIndex || other.shieldOn != 0 || other.guardState == 1) {
            continue;
        }
        // Only the horizontal distance counts.
        const float d = std::floor(std::fabs(source.x - other.x));
        if (d < 500.0f) {
            // The push points away from the source and weakens with distance: a source at x 1000
            // and another player at 700 give d = 300 and a knockX change of -4700. At equal x the
            // player goes left. The amounts are added, so pushes from several shockwaves build up.
            other.knockX += source.x >= other.x ? -(5000.0f - d) : 5000.0f - d;
            other.knockY -= 2000.0f;
        }
    }
}

void startJumpEffect(Game& game, int playerIndex)
{
    Player& player = playerAt(game, playerIndex);
    player.jumpEffectOn = 1;
    game.powerFx.jumpEffectPos = sfVector2f{player.x, player.y + 20.0f};
    player.jumpEffectTimer = 0.0f;
}

void updatePowers(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = playerAt(game, i);
        if (player.powerTimer > 0.0f) {
            player.powerTimer -= game.dt;
        }
        // A timer that reaches 0 ends the power as surely as one below it.
        if (player.powerTimer <= 0.0f || player.dead != 0) {
            player.doubleJumpOn = 0;
            player.shieldOn = 0;
            player.speed = kBaseSpeed;
            player.powerTimer = 0.0f;
            player.shieldAnimOn = 0;
            player.sprintOn = 0;
        }
        // Adds at most one particle a frame, and the count test keeps the index inside the array.
        // It comes after the expiry above, so a sprint that has just ended leaves no new particle.
        if (player.sprintOn == 1 && player.sprintParticleCount < kMaxSprintParticles) {
            SprintParticle& p =
                player.sprintParticles[static_cast<std::size_t>(player.sprintParticleCount)];
            // Placed 30 behind the player, on the side away from the facing.
            p.x = player.facingRight != 0 ? player.x - 30.0f : player.x + 30.0f;
            p.y = player.y - 20.0f + static_cast<float>(gameRandom(game) % 50);
            p.age = 0.0f;
            // Between 0 and 0.25 s; a draw of 16384 gives about 0.125 s.
            p.life = static_cast<float>(gameRandom(game)) / 32767.0f * 0.25f;
            ++player.sprintParticleCount;
        }
        // Runs even when the sprint is over, so the remaining particles age out. Removal copies
        // the last particle into the gap; going from the end down, that particle has already been
        // aged this frame and is neither skipped nor aged twice.
        for (int k = player.sprintParticleCount - 1; k >= 0; --k) {
            SprintParticle& p = player.sprintParticles[static_cast<std::size_t>(k)];
            p.age += game.dt;
            if (p.age > p.life) {
                p = player
                        .sprintParticles[static_cast<std::size_t>(player.sprintParticleCount - 1)];
                --player.sprintParticleCount;
            }
        }
    }
}
