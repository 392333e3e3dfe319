#include "tournament/victory.h"

#include "engine/animation.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "engine/update.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kVictoryFolder = "../Images/InGame/Victory/";
constexpr sfVector2f kPlaces[4] = {
    {970.0f, 342.0f}, {660.0f, 508.0f}, {1221.0f, 651.0f}, {885.0f, 805.0f}};
constexpr float kTieOffset[4] = {-60.0f, 60.0f, -20.0f, 20.0f};

Sprite victoryPicture(Game& game, const char* name)
{
    return createSprite(game, std::string(kVictoryFolder) + name, ORIGIN_TOP_LEFT);
}

bool hasAnim(const Player& player, const std::string& name)
{
    if (!player.anims) {
        return false;
    }
    for (int e = 0; e < player.anims->entryCount; ++e) {
        if (player.anims->entries[static_cast<std::size_t>(e)].name == name) {
            return true;
        }
    }
    return false;
}

} // namespace

const char* podiumAnimName(const Player& player)
{
    return hasAnim(player, "RUN") ? "RUN" : "IDLE";
}

int compareScoresDesc(const void* a, const void* b)
{
    const int left = *static_cast<const int*>(a);
    const int right = *static_cast<const int*>(b);
    if (left < right) {
        return 1;
    }
    return left == right ? 0 : -1;
}

PodiumLayout layoutPodium(const std::array<int, 4>& scores, int nbPlayers)
{
    std::array<int, 4> classement = scores;
    std::qsort(classement.data(), classement.size(), sizeof(int), compareScoresDesc);
    PodiumLayout layout;
    for (int i = 0; i < nbPlayers; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        for (int j = 0; j < nbPlayers; ++j) {
            if (scores[slot] == classement[static_cast<std::size_t>(j)]) {
                layout.place[slot] = j;
                layout.x[slot] = kPlaces[j].x;
                layout.y[slot] = kPlaces[j].y;
                break;
            }
        }
    }
    for (int a = 0; a < nbPlayers; ++a) {
        for (int b = a + 1; b < nbPlayers; ++b) {
            const auto sa = static_cast<std::size_t>(a);
            const auto sb = static_cast<std::size_t>(b);
            if (scores[sa] == scores[sb]) {
                const float placeX = kPlaces[layout.place[sa]].x;
                layout.x[sa] = placeX + kTieOffset[sa];
                layout.x[sb] = placeX + kTieOffset[sb];
            }
        }
    }
    return layout;
}

void runVictory(Game& game)
{
    const std::array<int, 4>& scores = game.tournament.tournamentScores;
    const PodiumLayout layout = layoutPodium(scores, game.nbPlayers);
    int best = scores[0];
    for (const int score : scores) {
        best = score > best ? score : best;
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        Player& p = game.players[slot];
        p.x = layout.x[slot];
        p.y = layout.y[slot];
        if (scores[slot] == best) {
            // A skin whose description lacks RUN still shows its winner.
            setAnimName(game, i, podiumAnimName(p));
            p.animTimer = 0.0f;
        }
    }

    Sprite background = victoryPicture(game, "background.jpg");
    Sprite crowd = victoryPicture(game, "public.png");
    const std::array<Sprite, 4> platforms = {
        victoryPicture(game, "Plat1.png"), victoryPicture(game, "Plat2.png"),
        victoryPicture(game, "Plat3.png"), victoryPicture(game, "Plat4.png")};
    constexpr sfVector2f kPlatformPos[4] = {
        {868.0f, 165.0f}, {561.0f, 319.0f}, {1120.0f, 473.0f}, {782.0f, 627.0f}};
    const std::array<sfVector2f, 2> publicInitPos = {sfVector2f{12.0f, 8.0f},
                                                     sfVector2f{1482.0f, 8.0f}};
    std::array<sfVector2f, 2> publicPos = publicInitPos;
    short crowdUp = 0;

    sfRenderWindow* window = game.window.get();
    beginScreenLoop(game);
    while (game.state == STATE_VICTORY) {
        updateFrame(game);
        for (std::size_t k = 0; k < 2; ++k) {
            if (publicPos[k].y < publicInitPos[k].y - 3.0f) {
                crowdUp = 0;
            } else if (publicPos[k].y > publicInitPos[k].y + 3.0f) {
                crowdUp = 1;
            }
            publicPos[k].y += (crowdUp == 1 ? -10.0f : 10.0f) * game.dt;
        }
        drawSprite(background, 0.0f, 0.0f, 0.0f, window);
        for (const sfVector2f& pos : publicPos) {
            drawSprite(crowd, pos.x, pos.y, 0.0f, window);
        }
        for (int k = 0; k < 4; ++k) {
            if (k < 2 || k < game.nbPlayers) {
                drawSprite(platforms[static_cast<std::size_t>(k)], kPlatformPos[k].x,
                           kPlatformPos[k].y, 0.0f, window);
            }
        }
        drawScene(game);
        displayWindow(game);
        if (game.state == STATE_VICTORY) {
            handleEvents(game);
        }
    }
}

void eventsVictory(Game& game, const PadEvent& event)
{
    if (event.button == PadButton::Start) {
        runClosingSequence(game, STATE_MENU);
    }
}
