/*
 * Lays out up to four items evenly round a centre, and uses that to put the players back in place,
 * standing still, for a round.
 */
#include "engine/spread.h"

#include "engine/game.h"

float spreadPosition(float centre, float spacing, int index, int count)
{
    if (count == 1) {
        return centre;
    }
    // An unsupported count or index gives x 0, not the centre.
    if (count < 2 || count > 4 || index < 0 || index >= count) {
        return 0.0f;
    }
    // Items sit symmetrically round the centre, `spacing` apart.
    const float first = centre - static_cast<float>(count - 1) * 0.5f * spacing;
    // With four players at 960 and 150 apart, first is 960 - 1.5 * 150 = 735, then come 885, 1035
    // and 1185.
    return first + static_cast<float>(index) * spacing;
}

void spreadPlayers(Game& game, float y)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        player.dead = 0;
        player.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        player.y = y;
        player.vx = 0.0f;
        player.vy = 0.0f;
        player.knockX = 0.0f;
        player.knockY = 0.0f;
    }
}

void resetPlayersForRound(Game& game)
{
    spreadPlayers(game, 400.0f);
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        player.powerReady = 1;
        // Negative: the next power step ends whatever power still runs.
        player.powerTimer = -1.0f;
    }
}
