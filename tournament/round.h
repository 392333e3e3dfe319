#pragma once
// The round runner, the mini-game dispatcher and the frame every mini-game
// shares: start countdown, per-frame order, end protocol and clean-up.

struct Game;

enum MiniGameId : int {
    MINI_GAME_NONE = 0,
    MINI_GAME_GOLD_RUSH = 1,
    MINI_GAME_PICPIC = 2,
    MINI_GAME_COLOR_RUSH = 3,
    MINI_GAME_FIGHT_RUSH = 4,
    MINI_GAME_XTREM_DODGE_RUSH = 5,
    MINI_GAME_LASER_RUSH = 6,
    MINI_GAME_FADE_RUSH = 7,
    MINI_GAME_LOG_RUSH = 8,
    MINI_GAME_CHASE_RUSH = 9,
};

inline constexpr int kFirstRoundMapId = 3;

// The map theme loadMap receives for a MapId, or -1 when it loads nothing.
int themeForMapId(int mapId);

void runRound(Game& game);
void playRound(Game& game);
void startFirstRound(Game& game);
void runMiniGame(Game& game);
void destroyRound(Game& game);
// player -1: nobody scores.
void addRoundPoint(Game& game, int player);
void runLogRush(Game& game);

// End protocol: the point, then the break: with the closing wipe (`useScene`
// redraws the scene under it), or without one, once this frame has shown
// the round.
void endMiniGameRound(Game& game, int winner, bool withTransition, bool useScene);
// The round has ended: the break is on, or follows this frame.
bool roundIsOver(const Game& game);
// Common part of every destroyX: musics off, countdown reset, reward armed.
void finishMiniGame(Game& game);
// Players in play still alive; `last` gets the highest living index, or -1.
int countLivingPlayers(const Game& game, int& last);
// The last-survivor end test: true with one player left (the winner) or none (-1).
bool lastSurvivorRoundOver(const Game& game, int& winner);
