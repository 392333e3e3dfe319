#pragma once
// Act 3, level 5: the fight against Dralo, who hovers over the map and
// guards a lever. The players carry chicken bombs to the lever, one at a
// time; every delivery blows it up under him. Four phases, each with its
// hazard (story/w3l5_hazards.cpp), separated by dialogues:
//   1 falling spikes     until 5 chicken bombs are delivered in all;
//   2 lasers             until 10 (the lever has moved left);
//   3 bomb rain          until 15 (the lever has moved right);
//   4 the escape: spikes that break the blocks, 15 s to survive.
// A won fight completes act 3 and runs the end-of-story sequence, then the
// hub follows.

#include "engine/tables.h"

#include <SFML/System/Vector2.h>

struct Game;
struct BossFight;

inline constexpr int kW3L5PhaseGoal = 5; // deliveries per lever
inline constexpr float kW3L5Escape = 15.0f;
inline constexpr sfVector2f kBossCentre{960.0f, 540.0f};
inline constexpr sfVector2f kBossLeftPerch{366.0f, 442.0f};
inline constexpr sfVector2f kBossRightPerch{1526.0f, 442.0f};
inline constexpr sfVector2f kLeftLever{380.0f, 480.0f};
inline constexpr sfVector2f kRightLever{1540.0f, 480.0f};
inline constexpr sfVector2f kMiddleLeverStart{960.0f, 730.0f};

const PlayMode& w3l5Mode();

void initW3L5(Game& game);
void rulesW3L5(Game& game);
void everyFrameW3L5(Game& game);
void drawW3L5(Game& game);
void destroyW3L5(Game& game);

void loadBossSpritesW3L5(Game& game);
// One frame of the boss's flight: toward the lever of its flight, where he
// starts to pull it and moves the drop point there, or back to the middle.
void moveBossW3L5(BossFight& boss, sfVector2f& dropPoint, float dt);
// Advances the boss animation by dt and returns the picture to show (0..52);
// a finished pull ends the flight.
int stepBossAnimW3L5(BossFight& boss, float dt);
void drawBossW3L5(Game& game);
// The phase changes once the total delivered reaches each goal.
void advancePhaseW3L5(Game& game);

// The first lever: lowered from (960, 730) onto the ground, further right
// when there is none below; a map without any keeps the start and says so.
void placeLeverW3L5(Game& game);
void updateChickensW3L5(Game& game);
void moveChickensW3L5(Game& game);
// Pick-up always; delivery only while the boss is not flying to a lever or
// pulling it. Every delivery hits the boss.
void collectChickensW3L5(Game& game);
void spawnChickenW3L5(Game& game, int chicken);
void drawChickensW3L5(Game& game);

// The hazards of the four phases.
void setUpHazardsW3L5(Game& game);
void updateSpikesW3L5(Game& game, int phase);
void drawSpikesW3L5(Game& game);
// Phase 4: back to three slow spikes from the top of the screen.
void restartSpikesW3L5(Game& game);
// Every lane off, the first warning 2 s into the phase's play.
void resetLasersW3L5(Game& game);
void updateLasersW3L5(Game& game);
void drawLasersW3L5(Game& game);
void updateBombRainW3L5(Game& game);
void drawBombsW3L5(Game& game);
// The landing markers ride the platforms under them.
void rideBombMarkersW3L5(Game& game);
void releaseHazardsW3L5(Game& game);
