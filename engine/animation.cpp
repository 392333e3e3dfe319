/*
 * Reads character description files into animation sets, then chooses, times and draws the
 * players' animations. loadAnimFile parses a description, builds its sprites and gives the set to
 * the player. On each pass updateAnims picks animName from the player's state and speed, and
 * drawPlayerAnims finds the entry of that name, advances animTimer and stores the frame reached in
 * player.frame. The update step reads that frame back to know when a punch or take-off has played
 * out, so drawing is part of the logic: without it an attack would not end.
 */
#include "engine/animation.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "engine/text_file.h"
#include "engine/words.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// More frames than this is a broken file, not a character.
constexpr long kMaxFrames = 1000;

struct Word {
    std::string text;
    int line = 1;
};

// The words of a text with the line each starts on.
std::vector<Word> wordsWithLines(std::string_view text)
{
    std::vector<Word> words;
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
        }
        // The cast matters: isspace is undefined for negative values, which the bytes of accented
        // letters are where char is signed.
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++at;
            continue;
        }
        Word word{{}, line};
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) == 0) {
            word.text += text[at];
            ++at;
        }
        words.push_back(std::move(word));
    }
    return words;
}

// These two words end a list of frame names, so no frame can bear either as its name.
bool isKeyword(const std::string& word)
{
    return word == "SPRITES" || word == "ANIM";
}

void reportAnimLine(const std::string& fileName, int line, const std::string& what)
{
    std::printf("Animation %s, ligne %d : %s\n", fileName.c_str(), line, what.c_str());
}

} // namespace

AnimDescription parseAnimDescription(const std::string& fileName, std::string_view bytes)
{
    AnimDescription described;
    const std::vector<Word> words = wordsWithLines(decodeText(bytes));
    std::size_t at = 0;
    // Moves past the word only when it parses as a number. A word that fails stays in place for
    // the main loop to look at.
    auto number = [&](long& out) {
        return at < words.size() && parseLongWord(words[at].text, out) && (++at, true);
    };
    while (at < words.size()) {
        // A word that is no keyword is passed over silently, which is how reading resumes after a
        // bad record. In "ANIM RUN x 3 0.5" the record fails at x, then x, 3 and 0.5 are skipped
        // one by one.
        const Word& head = words[at++];
        if (head.text == "SPRITES") {
            long count = 0;
            if (!number(count) || count < 0 || count > kMaxFrames) {
                reportAnimLine(fileName, head.line, "nombre d'images illisible, SPRITES ignoré");
                continue;
            }
            long taken = 0;
            // Stops at a keyword so that a count set too high does not swallow the next record:
            // "SPRITES 3 a.png b.png ANIM" keeps the two names and reports 3 announced, 2 found. A
            // second SPRITES block adds to the same list, so frame numbers run on across blocks.
            for (; taken < count && at < words.size() && !isKeyword(words[at].text); ++taken) {
                described.frameNames.push_back(words[at++].text);
            }
            if (taken < count) {
                reportAnimLine(fileName, head.line,
                               std::to_string(count) + " images annoncées, " +
                                   std::to_string(taken) + " trouvées");
            }
        } else if (head.text == "ANIM") {
            // buildAnimSet copies the entries into a fixed array without checking, so this limit
            // must hold here.
            if (described.entries.size() >= static_cast<std::size_t>(kMaxAnimEntries)) {
                reportAnimLine(fileName, head.line,
                               "plus de " + std::to_string(kMaxAnimEntries) +
                                   " animations, ANIM ignoré");
                continue;
            }
            if (at >= words.size() || isKeyword(words[at].text)) {
                reportAnimLine(fileName, head.line, "ANIM sans nom, ignoré");
                continue;
            }
            AnimEntry entry;
            entry.name = words[at++].text;
            long first = 0;
            long last = 0;
            // The order of the tests is the order of the words: first frame, last frame, duration.
            // The first failure stops the chain, and the size test comes before words[at] is read.
            const bool read = number(first) && number(last) && at < words.size() &&
                              parseFloatWord(words[at].text, entry.duration) && (++at, true);
            // The entry keeps its place: the rules read some entries by position.
            if (!read || entry.duration <= 0.0f || first < 0 || last < first ||
                last >= kMaxFrames) {
                reportAnimLine(fileName, head.line,
                               "animation " + entry.name + " illisible, ignorée");
                entry = AnimEntry{};
            } else {
                // Both values fit an int, since 0 <= first <= last < kMaxFrames at this point. The
                // range includes both ends, so first == last is an animation of one frame.
                entry.firstFrame = static_cast<int>(first);
                entry.lastFrame = static_cast<int>(last);
            }
            described.entries.push_back(std::move(entry));
        }
    }
    // Entries must stay within the frames the file names.
    const auto frames = static_cast<int>(described.frameNames.size());
    for (AnimEntry& entry : described.entries) {
        // Frames count from 0: with 10 names the highest valid lastFrame is 9. firstFrame needs no
        // test of its own, as it is never above lastFrame.
        if (!entry.name.empty() && entry.lastFrame >= frames) {
            std::printf("Animation %s : animation %s hors des %d images, ignorée\n",
                        fileName.c_str(), entry.name.c_str(), frames);
            entry = AnimEntry{};
        }
    }
    if (described.entries.empty()) {
        std::printf("Animation %s : aucune animation (ANIM)\n", fileName.c_str());
    }
    return described;
}

// Expects at most kMaxAnimEntries entries, as parseAnimDescription delivers; a description made
// another way must keep to that too.
AnimSet buildAnimSet(Game& game, const std::string& frameFolder, const AnimDescription& described)
{
    AnimSet set;
    std::vector<std::string> paths;
    paths.reserve(described.frameNames.size());
    for (const std::string& name : described.frameNames) {
        // Nothing is put between folder and name, so frameFolder has to end with its own
        // separator.
        paths.push_back(frameFolder + name);
    }
    set.frames = createTrimmedSprites(game, paths, ORIGIN_CENTRE);
    for (const AnimEntry& entry : described.entries) {
        set.entries[static_cast<std::size_t>(set.entryCount)] = entry;
        ++set.entryCount;
    }
    return set;
}

namespace {

// read tells the caller whether the file opened, which an empty description alone cannot: a file
// can open and still describe nothing.
AnimDescription readAnimDescription(const std::string& descriptionFile, bool& read)
{
    const TextFile file = readTextFile(descriptionFile);
    read = static_cast<bool>(file);
    if (!read) {
        std::printf("Erreur d'ouverture : %s\n", descriptionFile.c_str());
        std::fflush(stdout);
        return {};
    }
    return parseAnimDescription(descriptionFile, file.bytes);
}

// Something to draw: a frame and an entry that names one.
bool showsSomething(const AnimDescription& described)
{
    return !described.frameNames.empty() &&
           std::any_of(described.entries.begin(), described.entries.end(),
                       [](const AnimEntry& entry) { return !entry.name.empty(); });
}

} // namespace

void loadAnimFile(Game& game, const std::string& frameFolder, const std::string& descriptionFile,
                  int playerIndex, const std::string& fallbackFile)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    bool read = false;
    AnimDescription described = readAnimDescription(descriptionFile, read);
    if (!showsSomething(described)) {
        // A fallback equal to the file that has just failed is not tried, as it would only be read
        // again to the same end.
        if (!fallbackFile.empty() && fallbackFile != descriptionFile) {
            std::printf("Animation %s : personnage de secours %s\n", descriptionFile.c_str(),
                        fallbackFile.c_str());
            // The fallback's frame names are looked up in the same frameFolder. Its content is
            // taken as it comes, without a second showsSomething test.
            described = readAnimDescription(fallbackFile, read);
        } else if (read) {
            // Said only if the file opened; otherwise readAnimDescription has already printed the
            // error.
            std::printf("Animation %s : personnage invisible\n", descriptionFile.c_str());
        }
        std::fflush(stdout);
    }
    // The new set is built in full before the old one is released. Even an empty description
    // leaves the player with a set, just one without frames.
    player.anims = std::make_unique<AnimSet>(buildAnimSet(game, frameFolder, described));
    player.spriteCount = static_cast<int>(player.anims->frames.size());
    player.impulse = 0;
}

void destroyPlayerAnim(Game& game, int playerIndex)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    // Counted before the reset, after which the size is gone. With no set loaded this is 0, so a
    // second call does no harm.
    const int released = player.anims ? static_cast<int>(player.anims->frames.size()) : 0;
    player.anims.reset();
    player.spriteCount = 0;
    std::printf("Destroy anim : %d\n", released);
}

void setAnimName(Game& game, int playerIndex, const char* name)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    // updateAnimStates asks for the same name pass after pass; without this test the timer would
    // be zeroed each time and the animation would stay on its first frame.
    if (player.animName != name) {
        player.animName = name;
        player.animTimer = 0.0f;
    }
}

namespace {

// Reads by position, so entry must be below kMaxAnimEntries. An entry that the file did not fill
// gives 0, as does a player without a set.
int entryLastFrame(const Player& player, int entry)
{
    return player.anims ? player.anims->entries[static_cast<std::size_t>(entry)].lastFrame : 0;
}

} // namespace

// Goes from IMPULSION to UP to DOWN, with negative vy meaning upwards. Between -1 and 1 neither of
// the last two tests passes, so the current name holds around the top of the jump.
void updateJumpAnim(Game& game, int playerIndex)
{
    Player& player = game.players[static_cast<std::size_t>(playerIndex)];
    if (player.impulse == 1 && player.animName != "IMPULSION") {
        player.animName = "IMPULSION";
        player.animTimer = 0.0f;
        // Cleared once used, so one impulse starts the take-off once and the two tests below are
        // open again in the same call.
        player.impulse = 0;
    }
    // player.frame is the frame last drawn: UP waits until the take-off has shown its last frame.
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
        // Tested first, so death overrides a fall, a jump or an attack.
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
            // Reached when the state is still ANIM_FALL but vy is no longer positive: the player
            // shows IDLE while animState itself stays as it is.
            if (!falling) {
                setAnimName(game, i, "IDLE");
            }
            break;
        case ANIM_KEEP:
            setAnimName(game, i, "KEEP");
            break;
        case ANIM_ATTACK:
            setAnimName(game, i, "ATTACK");
            // Ends the punch once its last frame has been drawn. The name stays ATTACK for the
            // rest of this pass; IDLE is set on the next one if the state is still ANIM_IDLE.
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
        // At most one puff is added per player and pass, only while moving with vy exactly 0, and
        // never beyond the kMaxDust slots.
        if (player.vx != 0.0f && player.vy == 0.0f && player.dustCount < kMaxDust) {
            DustPuff& puff = player.dust[static_cast<std::size_t>(player.dustCount)];
            // Placed 15 px behind the player: to the left when facing right, to the right
            // otherwise.
            puff.x = player.facingRight != 0 ? player.x - 15.0f : player.x + 15.0f;
            puff.y = player.y + 50.0f;
            puff.age = 0.0f;
            // In seconds: a random value of 32767 gives 0.5.
            puff.lifetime = static_cast<float>(gameRandom(game)) / 32767.0f * 0.5f;
            ++player.dustCount;
        }
        // Runs backwards because an expired puff is replaced by the last one, which has then
        // already been aged in this pass. Going forwards, the puff moved into slot k would miss
        // its ageing.
        for (int k = player.dustCount - 1; k >= 0; --k) {
            DustPuff& puff = player.dust[static_cast<std::size_t>(k)];
            puff.age += game.dt;
            if (puff.age > puff.lifetime) {
                // With three puffs and slot 0 expired, slot 2 is copied to slot 0 and the count
                // drops to 2. Order is not kept.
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
            // Both ends are included: frames 4 to 7 make n = 4.
            const int n = entry.lastFrame - entry.firstFrame + 1;
            // Stops the timer once the last frame of DEATH has been drawn; otherwise the cycle
            // would wrap and the death would play again.
            const bool deathHeld = entry.name == "DEATH" && player.frame == entry.lastFrame;
            if (game.state == STATE_PAUSE || deathHeld) {
                // The clock is restarted but its time dropped. Left running, it would add the
                // whole pause to animTimer in one leap on resuming.
                restartClock(game, player.animClock);
            } else {
                player.animTimer += restartClock(game, player.animClock);
            }
            // A cycle of 0 s shows its first frame, still.
            int step = 0;
            if (entry.duration > 0.0f) {
                // duration covers the whole cycle, not one frame. For frames 4 to 7, 0.5 s and
                // animTimer 0.75, passes is 6, 6 mod 4 is 2, and frame 6 is shown.
                const double passes = static_cast<double>(n) * player.animTimer / entry.duration;
                step = static_cast<int>(std::fmod(std::floor(passes), static_cast<double>(n)));
            }
            // Stored before the index check, so the update step sees the frame even when there is
            // no sprite to draw for it.
            player.frame = entry.firstFrame + step;
            const std::size_t index = static_cast<std::size_t>(player.frame);
            if (index >= player.anims->frames.size()) {
                continue;
            }
            float scale = 0.25f;
            // The break screen shows the players as large as the hub, once
            // its first tenth of a second has gone.
            if (game.state == STATE_MENU ||
                (game.state == STATE_BREAK && game.roulette.breakTime > 0.1f)) {
                scale = 0.3f;
            }
            // A negative horizontal scale mirrors the sprite about its origin.
            float sx = player.spriteFacingRight == 1 ? scale : -scale;
            if (game.state == STATE_SHOP) {
                // Replaces the signed value, so in the shop players are never mirrored.
                sx = 0.7f;
                scale = 0.7f;
            }
            const Sprite& sprite = player.anims->frames[index];
            // Set before each draw because a sprite keeps its last scale, and the size depends on
            // state and facing.
            sfSprite_setScale(sprite.get(), sfVector2f{sx, scale});
            drawSprite(sprite, player.x, player.y, 0.0f, game.window.get());
        }
    }
}
