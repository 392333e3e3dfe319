#include "engine/powers.h"

#include "engine/game.h"

#include <string>

namespace {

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
    loadFrames(game, game.powerFx.wingsFrames, std::string(kPowerFolder) + "Ailes_double_saut/", 1.0f);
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
