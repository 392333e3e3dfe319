#pragma once

struct Game;

// Effect pictures and sounds of the powers, loaded once at start-up.
void loadDoubleJumpWings(Game& game);
void loadShieldPower(Game& game);
void loadShockwavePower(Game& game);
void loadSprintParticle(Game& game);
