#pragma once
// The five powers: shield, sprint, double jump, shockwave and surprise.

struct Game;

enum PowerType : int {
    POWER_SHIELD = 0,
    POWER_SPRINT = 1,
    POWER_DOUBLE_JUMP = 2,
    POWER_SHOCKWAVE = 3,
    POWER_SURPRISE = 4,
};

inline constexpr float kBaseSpeed = 4.5f;

// Effect pictures and sounds of the powers, loaded once at start-up.
void loadDoubleJumpWings(Game& game);
void loadShieldPower(Game& game);
void loadShockwavePower(Game& game);
void loadSprintParticle(Game& game);

void usePower(Game& game, int playerIndex, int powerType);
void activateShield(Game& game, int playerIndex);
void activateSprint(Game& game, int playerIndex);
void activateDoubleJump(Game& game, int playerIndex);
void activateShockwave(Game& game, int playerIndex);
void startJumpEffect(Game& game, int playerIndex);
void updatePowers(Game& game);
