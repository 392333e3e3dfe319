/*
 * Ranks the players by score and stages the podium screen. Initialisation asks layoutPodium for
 * the places, writes them straight into the players' own positions and gives the best scorers
 * their animation. After that the loop only moves the crowd, and the display draws the scenery but
 * not the players. Start leads back to the menu.
 */
#include "tournament/victory.h"

#include "engine/animation.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kVictoryFolder = "../Images/InGame/Victory/";
constexpr sfVector2f kPlaces[4] = {
    {970.0f, 342.0f}, {660.0f, 508.0f}, {1221.0f, 651.0f}, {885.0f, 805.0f}};
// Indexed by player, not by place, so tied players always get different offsets.
constexpr float kTieOffset[4] = {-60.0f, 60.0f, -20.0f, 20.0f};
constexpr sfVector2f kPlatformPos[4] = {
    {868.0f, 165.0f}, {561.0f, 319.0f}, {1120.0f, 473.0f}, {782.0f, 627.0f}};
constexpr std::array<sfVector2f, 2> kPublicInitPos = {sfVector2f{12.0f, 8.0f},
                                                      sfVector2f{1482.0f, 8.0f}};

Sprite victoryPicture(Game& game, const char* name)
{
    return createSprite(game, std::string(kVictoryFolder) + name, ORIGIN_TOP_LEFT);
}

bool hasAnim(const Player& player, const std::string& name)
{
    // A player without an animation set counts as lacking every name, so podiumAnimName falls back
    // to IDLE.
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
    // Compared rather than subtracted, because the difference of two ints can overflow.
    if (left < right) {
        return 1;
    }
    return left == right ? 0 : -1;
}

PodiumLayout layoutPodium(const std::array<int, 4>& scores, int nbPlayers)
{
    // A copy is sorted so that scores keeps its player order for the lookup below. All four
    // entries take part, so a score left in a slot out of play would take up a place too.
    std::array<int, 4> classement = scores;
    std::qsort(classement.data(), classement.size(), sizeof(int), compareScoresDesc);
    PodiumLayout layout;
    for (int i = 0; i < nbPlayers; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        for (int j = 0; j < nbPlayers; ++j) {
            // The first match wins, so tied players share the better place and the next one is
            // skipped. Scores 3, 5, 5, 1 sort to 5, 5, 3, 1 and give places 2, 0, 0, 3. Without
            // the break, a tie would end on the worse place.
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
                // Worked out from the place and not from the current x, so a player tied with
                // several others is shifted only once. Players 1 and 2 tied for first, at 970,
                // stand at 1030 and 950.
                const float placeX = kPlaces[layout.place[sa]].x;
                layout.x[sa] = placeX + kTieOffset[sa];
                layout.x[sb] = placeX + kTieOffset[sb];
            }
        }
    }
    return layout;
}

void initVictory(Game& game)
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
        // Everyone who equals the best score counts as a winner, so a tie animates several
        // players.
        if (scores[slot] == best) {
            // A skin whose description lacks RUN still shows its winner.
            setAnimName(game, i, podiumAnimName(p));
            p.animTimer = 0.0f;
        }
    }

    Victory& v = game.victory;
    v.pictures.background = victoryPicture(game, "background.jpg");
    v.pictures.crowd = victoryPicture(game, "public.png");
    v.pictures.platforms = {victoryPicture(game, "Plat1.png"), victoryPicture(game, "Plat2.png"),
                            victoryPicture(game, "Plat3.png"), victoryPicture(game, "Plat4.png")};
    v.publicPos = kPublicInitPos;
    v.crowdUp = 0;
}

void loopVictory(Game& game)
{
    Victory& v = game.victory;
    for (std::size_t k = 0; k < 2; ++k) {
        // The crowd swings about 3 pixels either side of its starting height, turning on the first
        // frame that finds it past a limit. Both halves share crowdUp; they stay in step because
        // they start at the same y and move by the same amount.
        if (v.publicPos[k].y < kPublicInitPos[k].y - 3.0f) {
            v.crowdUp = 0;
        } else if (v.publicPos[k].y > kPublicInitPos[k].y + 3.0f) {
            v.crowdUp = 1;
        }
        v.publicPos[k].y += (v.crowdUp == 1 ? -10.0f : 10.0f) * game.dt;
    }
}

void displayVictory(Game& game)
{
    const Victory& v = game.victory;
    sfRenderWindow* window = game.window.get();
    drawSprite(v.pictures.background, 0.0f, 0.0f, 0.0f, window);
    for (const sfVector2f& pos : v.publicPos) {
        drawSprite(v.pictures.crowd, pos.x, pos.y, 0.0f, window);
    }
    for (int k = 0; k < 4; ++k) {
        // The first two platforms are drawn whatever the number of players; the third and fourth
        // need that many in play.
        if (k < 2 || k < game.nbPlayers) {
            drawSprite(v.pictures.platforms[static_cast<std::size_t>(k)], kPlatformPos[k].x,
                       kPlatformPos[k].y, 0.0f, window);
        }
    }
}

void destroyVictory(Game& game)
{
    game.victory.pictures = VictoryPictures{};
}

void eventsVictory(Game& game, const PadEvent& event)
{
    if (event.button == PadButton::Start) {
        runClosingSequence(game, STATE_MENU);
    }
}
