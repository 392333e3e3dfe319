#pragma once
// The thirteen looping skin previews of the gallery and the shop, read from
// "../Images/Shop/skinAnim.txt", and the frame animation record they share
// with the shop's chest.

#include "engine/groups/shop.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Game;

inline constexpr const char* kSkinAnimPath = "../Images/Shop/skinAnim.txt";

// Frame paths of each skin's preview as the list names them (folder joined).
using SkinAnimList = std::array<std::vector<std::string>, kSkinCount>;

// Reads the list (the file as stored, engine/text_file.h): "ORIGIN folder",
// then "KEY count name...". A count outside 0..20, an over-long word or a
// list cut short is refused with a console line naming the file and the line,
// and leaves that skin as the previous entries left it.
SkinAnimList parseSkinAnimList(std::string_view bytes, const std::string& fileName = kSkinAnimPath);

// The skin a key of the list names, or -1.
int skinAnimKey(std::string_view word);

void loadSkinAnimsGallery(Game& game, const std::string& path);
void loadSkinAnimsShop(Game& game, const std::string& path);
// One preview's frames (the list's paths, folder joined), at the gallery's
// scale and at the shop's.
void loadSkinAnimFramesGallery(Game& game, FrameAnim& anim, const std::vector<std::string>& paths);
void loadSkinAnimFramesShop(Game& game, FrameAnim& anim, const std::vector<std::string>& paths);
void updateSkinAnimGallery(Game& game, FrameAnim& anim);
void updateSkinAnimShop(Game& game, FrameAnim& anim);
// Releases every preview's frames.
void releaseSkinAnims(Game& game);

// Advances a looping animation by dt; `frame` follows the timer.
void advanceFrameAnim(FrameAnim& anim, float dt);
// The frame to show, or nullptr for an animation without frames.
const Sprite* currentFrame(const FrameAnim& anim);
void releaseFrameAnim(FrameAnim& anim);
