/*
 * Builds the Game at start-up: initGame fills the tables, then createGame loads pictures, sounds
 * and texts into it and opens the window on the way. The order matters, since the mission texts
 * are copied out of the tables and the pictures loaded ahead of the window are handed to
 * adoptFillShaders once it exists. createGameWindow replaces whatever window the game holds, so it
 * can also be called alone to switch between windowed and fullscreen.
 */
#include "engine/game.h"

#include "engine/achievements.h"
#include "engine/audio.h"
#include "engine/pictures.h"
#include "engine/powers.h"
#include "engine/savings.h"
#include "engine/skin_bank.h"
#include "engine/texts.h"
#include "engine/window_icon.h"

#include <string>
#include <vector>

namespace {

// What createGame loads before it opens the window.
std::vector<Sprite*> picturesBeforeTheWindow(Game& game)
{
    // The pointers lead to the game's own sprites, not to copies. A picture newly loaded ahead of
    // createGameWindow has to be added to this list, or adoptFillShaders does not receive it.
    std::vector<Sprite*> sprites;
    PowerFx& fx = game.powerFx;
    const auto add = [&sprites](auto& all) {
        for (Sprite& sprite : all) {
            sprites.push_back(&sprite);
        }
    };
    add(fx.wingsFrames);
    add(fx.shieldFrames);
    add(fx.shockwaveFrames);
    add(fx.jumpFrames);
    add(game.hud.playerMarkers);
    add(game.emotes.emoteSprites);
    sprites.push_back(&fx.sprintParticleSprite);
    sprites.push_back(&game.coinIcon);
    return sprites;
}

} // namespace

void createGameWindow(Game& game, bool fullscreen)
{
    const sfVideoMode mode{kWorldWidth, kWorldHeight, 32};
    // The old window goes first: one window at a time.
    game.window.reset();
    const sfUint32 style = fullscreen ? sfUint32{sfFullscreen} : sfUint32{sfResize | sfClose};
    game.window.reset(sfRenderWindow_create(mode, "Kaleidra", style, nullptr));
    // SFML takes 0 as no limit at all.
    sfRenderWindow_setFramerateLimit(game.window.get(), game.platform.frameLimit ? 120 : 0);
    const auto icon = makeWindowIcon();
    sfRenderWindow_setIcon(game.window.get(), kIconSize, kIconSize, icon.data());
}

void createGame(Game& game)
{
    loadDoubleJumpWings(game);
    loadShieldPower(game);
    loadShockwavePower(game);
    loadSprintParticle(game);
    prepareSaveFolder();
    loadSavings(game);

    for (int i = 0; i < kMaxPlayers; ++i) {
        // Files count from 1 and players from 0: player 0 gets j1.PNG.
        game.hud.playerMarkers[static_cast<std::size_t>(i)] =
            createSprite(game, "../Images/HUD/j" + std::to_string(i + 1) + ".PNG", ORIGIN_CENTRE);
    }

    PowerFx& fx = game.powerFx;
    for (std::size_t i = 0; i < fx.jumpFrames.size(); ++i) {
        fx.jumpFrames[i] = createSprite(
            game, "../Images/SelectionPlayer/Sprites/Power/Jump/" + std::to_string(i + 1) + ".png",
            ORIGIN_CENTRE);
        sfSprite_setScale(fx.jumpFrames[i].get(), sfVector2f{0.4f, 0.4f});
    }
    // Set by hand, not taken from the array's size, so a change in the number of frames has to be
    // made here too.
    fx.jumpFrameCount = 6;

    constexpr std::array<const char*, 4> emotes{
        "../Images/Emotes/DAB.png", "../Images/Emotes/What_the_cot.png",
        "../Images/Emotes/Patate.png", "../Images/Emotes/DAB.png"};
    // The paths set the number of rounds, so each emote array needs at least four entries. The
    // scale starts at zero, a size at which drawSprite draws nothing.
    for (std::size_t i = 0; i < emotes.size(); ++i) {
        game.emotes.emoteSprites[i] = createSprite(game, emotes[i], ORIGIN_CENTRE);
        game.emotes.emoteId[i] = 0;
        game.emotes.emoteScale[i] = sfVector2f{0.0f, 0.0f};
        game.emotes.emoteTimer[i] = 6.0f;
    }

    game.secretStep = 0;
    game.secretTimer = 0.0f;

    RewardPopup& reward = game.reward;
    reward.rewardState = 0;
    reward.rewardTimer = 2.0f;
    reward.rewardAmount = 20;
    reward.rewardSoundPlayed = 0;
    game.coinIcon =
        createSprite(game, "../Images/InGame/MiniGames/GoldRush/idle/1.png", ORIGIN_TOP_LEFT);

    createGameWindow(game, false);
    // Applies to the window just made; createGameWindow does not repeat it for a later one.
    sfRenderWindow_setVerticalSyncEnabled(game.window.get(), sfFalse);
    maximiseWindow(game.window.get());
    adoptFillShaders(game, picturesBeforeTheWindow(game));
    // The first copy of the window costs some 40 ms (the texture made, the
    // rasteriser's copy set up): paid while loading, not as a frame of the
    // first screen change.
    captureLastFrame(game);
    loadTransitionPictures(game);
    game.frameClock = createClock(game);
    game.gravity = 1750.0f;
    game.nbPlayers = 1;

    game.mainFont = createFont(game, "../Fonts/Cartoon_Regular.ttf");

    reward.goldText = createText(game, std::to_string(game.gold), 40, "../Fonts/roboclone.ttf");
    // Positions are taken from the view's centre: with a centre at x = 960, the gold total starts
    // at x = 60.
    const sfVector2f centre = sfView_getCenter(sfRenderWindow_getView(game.window.get()));
    sfText_setPosition(reward.goldText.get(), sfVector2f{centre.x - 900.0f, 100.0f});
    // Repeats rewardAmount as a literal, so the two have to change together.
    reward.rewardText = createText(game, "20", 20, "../Fonts/roboclone.ttf");
    sfText_setPosition(reward.rewardText.get(), sfVector2f{0.0f, 150.0f});

    game.pause.pauseItem = 0;

    game.defaultView.reset(sfView_create());
    // The viewport is in fractions of the window, here all of it. Half the size taken from the
    // centre, 960 - 960 and 540 - 540, puts the view's top left corner at (0, 0).
    sfView_setViewport(game.defaultView.get(), sfFloatRect{0.0f, 0.0f, 1.0f, 1.0f});
    sfView_setSize(game.defaultView.get(), sfVector2f{1920.0f, 1080.0f});
    sfView_setCenter(game.defaultView.get(), sfVector2f{960.0f, 540.0f});
    reward.rewardSound = createSound(game, "../Sounds/MiniGames/GoldRush/Piece.ogg");
    sfSprite_setScale(game.coinIcon.get(), sfVector2f{0.45f, 0.45f});

    game.storySelect.errorSound = createSound(game, "../Sounds/UI/Erreur.ogg");

    fillMissionTexts(game);

    game.storySelect.selectSound = createSound(game, "../Sounds/UI/select.wav");

    loadSkinBank(game);
    loadWorldMusics(game);
    game.intro.introRunning = 1;
}

// Copies each level's mission text out of the tables, which have to be filled by then and hold at
// least as many worlds and levels as game.missionText, whose sizes drive both loops.
void fillMissionTexts(Game& game)
{
    for (std::size_t w = 0; w < game.missionText.size(); ++w) {
        for (std::size_t l = 0; l < game.missionText[w].size(); ++l) {
            const char* text = game.tables.storyLevels[w][l].missionText;
            // A level without a mission has a null pointer in the table; it becomes an empty text,
            // so readers need no null check.
            game.missionText[w][l] = text != nullptr ? text : "";
        }
    }
}

void initGame(Game& game)
{
    // Comes before createGame, which reads the story levels through fillMissionTexts.
    fillTables(game);
    // Any value but 1 lets handleEvents pass events on to the screens.
    game.dialogue.dialogueActive = 0;
    createGame(game);
    loadAchievements(game);
}
