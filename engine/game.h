#pragma once
// The one game record. main keeps it for the whole run and passes it to
// nearly every function. Groups owned by a screen or a module are nested
// records; the small members the start-up owns sit directly in Game.

#include "engine/achievements.h"
#include "engine/countdown.h"
#include "engine/dialogue.h"
#include "engine/game_state.h"
#include "engine/handles.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/pause.h"
#include "engine/platform.h"
#include "engine/player.h"
#include "engine/reward.h"
#include "engine/shared.h"
#include "engine/transition.h"
#include "frontend/achievements_screen.h"
#include "frontend/credits.h"
#include "frontend/gallery.h"
#include "frontend/hub.h"
#include "frontend/options.h"
#include "frontend/selection.h"
#include "frontend/shop.h"
#include "frontend/skin_bank.h"
#include "tournament/break_screen.h"
#include "tournament/goldrush.h"
#include "tournament/tournament.h"
#include "tournament/tournament_menu.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <string>
#include <vector>

inline constexpr int kMaxPlayers = 4;
inline constexpr int kWorldWidth = 1920;
inline constexpr int kWorldHeight = 1080;

struct PowerFx {
    std::array<Sprite, 5> shieldFrames;
    std::array<Sprite, 6> jumpFrames;
    std::array<Sprite, 7> shockwaveFrames;
    std::array<Sprite, 6> wingsFrames;
    Sprite sprintParticleSprite;
    Sprite dustSprite;
    sfVector2f jumpEffectPos{};
    int shieldFrameCount = 0;
    int jumpFrameCount = 0;
    int shockwaveFrameCount = 0;
    int wingsFrameCount = 0;
    Sound shieldSound;
    Sound shockwaveSound;
};

struct StorySelect {
    int storyWorld = 0;
    int storyLevel = 0;
    Sound errorSound;
    Sound selectSound;
};

struct EndGame {
    int endGameRunning = 0;
    int endPushCount = 0;
};

struct Game {
    // header
    int gold = 0;
    short optionsFromPause = 0;

    Selection selection;

    std::array<Player, kMaxPlayers> players{};

    // core
    float dt = 0.0f;
    Clock frameClock;
    WindowHandle window;
    FontHandle mainFont;

    Hub hub;

    // emotes
    std::array<Sprite, 4> emoteSprites;
    std::array<sfVector2f, kMaxPlayers> emoteScale{};
    std::array<float, kMaxPlayers> emoteTimer{};
    std::array<short, kMaxPlayers> emoteId{};

    // screenState
    int state = STATE_SELECTION;
    int stateBeforePause = 0;
    ViewHandle hubView;
    ViewHandle defaultView;

    Options options;
    Roulette roulette;
    Countdown countdown;
    DialogueBox dialogue;
    Sprite coinIcon;
    int miniGameId = 0;
    Collect collect;
    RewardPopup reward;
    Tournament tournament;
    Audio audio;
    Pause pause;
    Hud hud;

    // storyData
    std::array<std::array<short, 5>, 3> levelUnlocked{};
    std::array<std::array<std::string, 5>, 3> missionText{};

    // The skin bank, read once at start-up.
    int skinBankCount = 0;
    std::vector<SkinBankEntry> skinBank;

    StorySelect storySelect;
    TournamentSetup tournamentSetup;
    Transition transition;
    CreditsPicture creditsPicture;
    PowerFx powerFx;
    Shop shop;
    Gallery gallery;
    AchievementScreen achievementScreen;
    std::array<Achievement, kAchievementCount> achievements{};

    // progressFlags
    int achievementCursor = 0;
    std::array<int, 3> actCompleted{};
    std::array<int, 2> hubEndReached{};
    int hubSecretSpotHit = 0;
    std::array<int, 7> portalVisited{};
    std::array<int, 5> powerUsed{};

    // misc
    Sprite selectionBackground;
    int mapWorld = 0;
    int nbPlayers = 0;
    float selectionConfirmHold = 0.0f;
    unsigned char secretStep = 0;
    float secretTimer = 0.0f;
    float gravity = 0.0f;
    std::unique_ptr<Map> map;

    EndGame endGame;

    // tail
    int nbStoryEnded = 0;
    int pendingAchievementCount = 0;

    Intro intro;

    Devices platform;
};

// Start-up of the record, then the constructor.
void initGame(Game& game);
void createGame(Game& game);
// (Re)creates the one window, windowed or fullscreen; later draws use it.
void createGameWindow(Game& game, bool fullscreen);
