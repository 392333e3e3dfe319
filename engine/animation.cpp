#include "engine/animation.h"

#include "engine/game.h"
#include "engine/words.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// More frames than this is a broken file, not a character.
constexpr long kMaxFrames = 1000;

} // namespace

AnimSet readAnimFile(Game& game, const std::string& frameFolder, const std::string& text)
{
    AnimSet set;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word == "SPRITES") {
            long count = 0;
            if (!readLongWord(in, count) || count < 0 || count > kMaxFrames) {
                std::printf("Animation : nombre d'images invalide\n");
                break;
            }
            for (long i = 0; i < count; ++i) {
                std::string name;
                if (!(in >> name)) {
                    break; // the file ends early
                }
                Sprite frame = createSprite(game, frameFolder + name, ORIGIN_CENTRE);
                set.frames.push_back(std::move(frame));
            }
        } else if (word == "ANIM") {
            AnimEntry entry;
            long first = 0;
            long last = 0;
            if (!(in >> entry.name) || !readLongWord(in, first) || !readLongWord(in, last) ||
                !readFloatWord(in, entry.duration)) {
                std::printf("Animation : entree ANIM incomplete\n");
                break;
            }
            if (set.entryCount >= kMaxAnimEntries) {
                std::printf("Animation : entree %s ignoree (plus de %d)\n", entry.name.c_str(),
                            kMaxAnimEntries);
                continue;
            }
            const auto frames = static_cast<long>(set.frames.size());
            if (first < 0 || last < first || last >= frames) {
                std::printf("Animation : entree %s hors des images, ignoree\n", entry.name.c_str());
                continue;
            }
            entry.firstFrame = static_cast<int>(first);
            entry.lastFrame = static_cast<int>(last);
            set.entries[static_cast<std::size_t>(set.entryCount)] = std::move(entry);
            ++set.entryCount;
        }
    }
    return set;
}

void loadAnimFile(Game& game, const std::string& frameFolder, const std::string& descriptionFile,
                  int playerIndex)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    std::ifstream file(descriptionFile, std::ios::binary);
    std::string text;
    if (!file) {
        std::printf("Erreur d'ouverture");
        std::fflush(stdout);
    } else {
        std::stringstream content;
        content << file.rdbuf();
        text = content.str();
    }
    player.anims = std::make_unique<AnimSet>(readAnimFile(game, frameFolder, text));
    player.spriteCount = static_cast<int>(player.anims->frames.size());
    player.impulse = 0;
}

void destroyPlayerAnim(Game& game, int playerIndex)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    const int released = player.anims ? static_cast<int>(player.anims->frames.size()) : 0;
    player.anims.reset();
    player.spriteCount = 0;
    std::printf("Destroy anim : %d\n", released);
}

void setAnimName(Game& game, int playerIndex, const char* name)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    if (player.animName != name) {
        player.animName = name;
        player.animTimer = 0.0f;
    }
}

namespace {

int entryLastFrame(const Player& player, int entry)
{
    return player.anims ? player.anims->entries[static_cast<std::size_t>(entry)].lastFrame : 0;
}

} // namespace

void updateJumpAnim(Game& game, int playerIndex)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    if (player.impulse == 1 && player.animName != "IMPULSION") {
        player.animName = "IMPULSION";
        player.animTimer = 0.0f;
        player.impulse = 0;
    }
    if (player.vy < -1.0f && player.impulse != 1 &&
        player.frame == entryLastFrame(player, kImpulsionEntry) && player.animName == "IMPULSION") {
        player.animName = "UP";
        player.animTimer = 0.0f;
    }
    if (player.vy > 1.0f && player.impulse != 1 && player.animName != "DOWN") {
        player.animName = "DOWN";
        player.animTimer = 0.0f;
    }
}

void updateAnimStates(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        bool falling = false;
        if (player.dead != 0) {
            player.animState = ANIM_DEAD;
        } else if (player.vy > 0.0f && player.animState != ANIM_JUMP &&
                   player.animState != ANIM_ATTACK) {
            // Every such frame restarts DOWN: a fall holds its first pose.
            player.animState = ANIM_FALL;
            player.animName = "DOWN";
            player.animTimer = 0.0f;
            falling = true;
        }
        switch (player.animState) {
        case ANIM_RUN:
            setAnimName(game, i, "RUN_LEFT");
            break;
        case ANIM_JUMP:
            updateJumpAnim(game, i);
            break;
        case ANIM_FALL:
            if (!falling) {
                setAnimName(game, i, "IDLE");
            }
            break;
        case ANIM_KEEP:
            setAnimName(game, i, "KEEP");
            break;
        case ANIM_ATTACK:
            setAnimName(game, i, "ATTACK");
            if (player.frame == entryLastFrame(player, kAttackEntry)) {
                player.animTimer = 0.0f;
                player.animState = ANIM_IDLE;
            }
            break;
        case ANIM_DEAD:
            setAnimName(game, i, "DEATH");
            break;
        default:
            setAnimName(game, i, "IDLE");
            break;
        }
    }
}

void updateDustParticles(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        if (player.vx != 0.0f && player.vy == 0.0f && player.dustCount < kMaxDust) {
            DustPuff& puff = player.dust[static_cast<std::size_t>(player.dustCount)];
            puff.x = player.facingRight != 0 ? player.x - 15.0f : player.x + 15.0f;
            puff.y = player.y + 50.0f;
            puff.age = 0.0f;
            puff.lifetime = static_cast<float>(gameRandom(game)) / 32767.0f * 0.5f;
            ++player.dustCount;
        }
        for (int k = player.dustCount - 1; k >= 0; --k) {
            DustPuff& puff = player.dust[static_cast<std::size_t>(k)];
            puff.age += game.dt;
            if (puff.age > puff.lifetime) {
                puff = player.dust[static_cast<std::size_t>(player.dustCount - 1)];
                --player.dustCount;
            }
        }
    }
}

void updateAnims(Game& game)
{
    updateAnimStates(game);
    updateDustParticles(game);
}

void drawPlayerAnims(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        if (!player.anims) {
            continue;
        }
        for (int e = 0; e < player.anims->entryCount; ++e) {
            const AnimEntry& entry = player.anims->entries[static_cast<std::size_t>(e)];
            if (entry.name != player.animName) {
                continue;
            }
            const int n = entry.lastFrame - entry.firstFrame + 1;
            const bool deathHeld = entry.name == "DEATH" && player.frame == entry.lastFrame;
            if (game.state == STATE_PAUSE || deathHeld) {
                restartClock(game, player.animClock);
            } else {
                player.animTimer += restartClock(game, player.animClock);
            }
            // A cycle of 0 s shows its first frame, still.
            int step = 0;
            if (entry.duration > 0.0f) {
                const double passes = static_cast<double>(n) * player.animTimer / entry.duration;
                step = static_cast<int>(std::fmod(std::floor(passes), static_cast<double>(n)));
            }
            player.frame = entry.firstFrame + step;
            const std::size_t index = static_cast<std::size_t>(player.frame);
            if (index >= player.anims->frames.size()) {
                continue;
            }
            float scale = 0.25f;
            if (game.state == STATE_MENU) {
                scale = 0.3f;
            }
            float sx = player.spriteFacingRight == 1 ? scale : -scale;
            if (game.state == STATE_SHOP) {
                sx = 0.7f;
                scale = 0.7f;
            }
            const Sprite& sprite = player.anims->frames[index];
            sfSprite_setScale(sprite.get(), sfVector2f{sx, scale});
            drawSprite(sprite, player.x, player.y, 0.0f, game.window.get());
        }
    }
}
