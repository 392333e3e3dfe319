/*
 * Moves to the game's folder, leaves with exit code 1 if no display is held, otherwise sets the
 * game up and runs its screens.
 */
#include "engine/game.h"
#include "engine/main_loop.h"

#include <cstdio>

int main(int, char**)
{
    enterGameFolder(executablePath());
    const DisplayConnection display = holdDisplay();
    if (!display) {
        std::printf("Kaleidra a besoin d'un écran : aucun affichage graphique (DISPLAY) trouvé.\n");
        return 1;
    }
    Game game{};
    platformInit(game);
    initGame(game);
    game.state = STATE_SELECTION;
    runMainLoop(game);
    return 0;
}
