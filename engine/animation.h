#pragma once
// A player's animation set: the frame sprites and the named entries that
// say which frames an animation plays and for how long.

#include "engine/handles.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Game;

struct AnimEntry {
    std::string name;
    int firstFrame = 0;
    int lastFrame = 0;
    float duration = 0.0f;
};

inline constexpr int kMaxAnimEntries = 11;

struct AnimSet {
    std::vector<Sprite> frames;
    std::array<AnimEntry, kMaxAnimEntries> entries{};
    int entryCount = 0;
};

enum AnimState : int {
    ANIM_RUN = 0,
    ANIM_JUMP = 1,
    ANIM_FALL = 2,
    ANIM_IDLE = 3,
    ANIM_KEEP = 5,
    ANIM_ATTACK = 6,
    ANIM_DEAD = 7,
};

// Entries the jump and punch rules read by position.
inline constexpr int kImpulsionEntry = 3;
inline constexpr int kAttackEntry = 8;

// A description file as plain records, before any picture is loaded.
struct AnimDescription {
    std::vector<std::string> frameNames;
    // In file order: the jump and punch rules read entries by position, so an
    // entry that cannot be read keeps its place with an empty name.
    std::vector<AnimEntry> entries;
};

// Reads the SPRITES and ANIM words of a description (the file as stored,
// engine/text_file.h). Whatever cannot be read is reported with the file's
// name and line, and only that entry is skipped.
AnimDescription parseAnimDescription(const std::string& fileName, std::string_view bytes);
// Loads the frame pictures of a description (from frameFolder) into a set.
AnimSet buildAnimSet(Game& game, const std::string& frameFolder, const AnimDescription& described);

// A description that shows nothing (missing, unreadable, broken) is named on
// the console and `fallbackFile`, when given, is loaded instead.
void loadAnimFile(Game& game, const std::string& frameFolder, const std::string& descriptionFile,
                  int playerIndex, const std::string& fallbackFile = {});
void destroyPlayerAnim(Game& game, int playerIndex);

// Switches the animation by name; the timer restarts only on a change.
void setAnimName(Game& game, int playerIndex, const char* name);

void updateAnimStates(Game& game);
void updateJumpAnim(Game& game, int playerIndex);
void updateDustParticles(Game& game);
void updateAnims(Game& game);
void drawPlayerAnims(Game& game);
