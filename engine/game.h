#pragma once
// The one game record. main keeps it for the whole run and passes it to
// nearly every function. Groups owned by a screen or a module are nested
// records; the small members the start-up owns sit directly in Game.

#include "engine/achievements.h"
#include "engine/audio.h"
#include "engine/countdown.h"
#include "engine/dialogue.h"
#include "engine/game_state.h"
#include "engine/groups/achievement_screen.h"
#include "engine/groups/boss.h"
#include "engine/groups/collect.h"
#include "engine/groups/credits.h"
#include "engine/groups/drone.h"
#include "engine/groups/end_game.h"
#include "engine/groups/fall.h"
#include "engine/groups/fight.h"
#include "engine/groups/gallery.h"
#include "engine/groups/hub.h"
#include "engine/groups/laser.h"
#include "engine/groups/options.h"
#include "engine/groups/roulette.h"
#include "engine/groups/scroll_platforms.h"
#include "engine/groups/selection.h"
#include "engine/groups/shop.h"
#include "engine/groups/story_levels.h"
#include "engine/groups/story_run.h"
#include "engine/groups/story_select.h"
#include "engine/groups/tournament.h"
#include "engine/groups/tournament_setup.h"
#include "engine/groups/victory.h"
#include "engine/groups/w1l2.h"
#include "engine/groups/w3l3.h"
#include "engine/handles.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/mode_slot.h"
#include "engine/pause.h"
#include "engine/pictures.h"
#include "engine/platform.h"
#include "engine/play_frame.h"
#include "engine/player.h"
#include "engine/reward.h"
#include "engine/savings.h"
#include "engine/skin_bank.h"
#include "engine/tables.h"
#include "engine/transition.h"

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

// One emote bubble per player; the pictures by emote number.
struct Emotes {
    std::array<Sprite, 4> emoteSprites;
    std::array<sfVector2f, kMaxPlayers> emoteScale{};
    std::array<float, kMaxPlayers> emoteTimer{};
    std::array<short, kMaxPlayers> emoteId{};
};

// What the achievement rules read, raised where it happens.
struct ProgressFlags {
    int achievementCursor = 0;
    std::array<int, 3> actCompleted{};
    std::array<int, 2> hubEndReached{};
    int hubSecretSpotHit = 0;
    std::array<int, kVisitedPortals> portalVisited{};
    std::array<int, 5> powerUsed{};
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

    Emotes emotes;

    // screenState
    int state = STATE_SELECTION;
    int stateBeforePause = 0;
    ViewHandle hubView;
    ViewHandle defaultView;

    Options options;
    Roulette roulette;
    Victory victory;
    Countdown countdown;
    DialogueBox dialogue;
    Sprite coinIcon;
    int miniGameId = 0;
    Collect collect;
    DroneZone drone;
    Laser laser;
    Fall fall;
    Fight fight;
    ScrollPlatforms scrollPlatforms;
    RewardPopup reward;
    Tournament tournament;
    Audio audio;
    Pause pause;
    Hud hud;

    // storyData
    std::array<std::array<short, kStoryLevels>, kStoryWorlds> levelUnlocked{};
    // The story table's mission texts, copied at start-up.
    std::array<std::array<std::string, kStoryLevels>, kStoryWorlds> missionText{};

    // The skin bank, read once at start-up.
    int skinBankCount = 0;
    std::vector<SkinBankEntry> skinBank;

    StorySelect storySelect;
    W1L2Art w1l2;
    W3L3Art w3l3;
    StoryRun storyRun;
    StoryLevelStates levelStates;
    BossFight boss;
    TournamentSetup tournamentSetup;
    Transition transition;
    CreditsPicture creditsPicture;
    PowerFx powerFx;
    Shop shop;
    Gallery gallery;
    AchievementScreen achievementScreen;
    std::array<Achievement, kAchievementCount> achievements{};

    ProgressFlags progressFlags;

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
    SaveFile savingsFile;
    SaveFile successFile;
    int pendingAchievementCount = 0;

    Intro intro;

    Devices platform;
    PictureCache pictures;
    // The run of the story level being played.
    LevelFlags levelFlags;
    // The screens and modes, as their folders registered them.
    Tables tables;
    // The record of a mode that has no member group of its own.
    ModeSlot modeData;
};

// Start-up of the record, then the constructor.
void initGame(Game& game);
void createGame(Game& game);
// Copies each story level's mission text from the table into missionText.
void fillMissionTexts(Game& game);
// (Re)creates the one window, windowed or fullscreen; later draws use it.
void createGameWindow(Game& game, bool fullscreen);
