#include "engine/map.h"

#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/platform.h"
#include "engine/shared.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <limits>
#include <memory>
#include <utility>

namespace {

struct ThemeInfo {
    const char* folderPart;
    int world; // selects the world music
};

constexpr std::array<ThemeInfo, 7> kThemes{{
    {"/horreur/", 0},
    {"/aventure/", 1},
    {"/retro/", 2},
    {"/glitch/", 1},
    {"/sciFi/", 4},
    {"/temps/", 1},
    {"/glitchV2/", 6},
}};

constexpr int kLayerMiddle = 1;
constexpr int kLayerFront = 2;

// A garbage count in a file must not exhaust memory; no map comes near this.
constexpr int kMaxDeclaredEntries = 1024;

// The retro middleground's moving items climb slower than they walk.
constexpr float kRetroMiddleSlowdownY = 55.0f;

constexpr float kBreakSeconds = 0.5f;
constexpr float kBreakEffectOffset = 45.0f;

int randomBit(Game& game)
{
    return gameRandom(game) % 2;
}

int declaredCount(int n)
{
    return std::clamp(n, 0, kMaxDeclaredEntries);
}

// Integer part, clamped so that absurd values from a file stay defined.
int toInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    value = std::trunc(value);
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

sfColor whiteWithAlpha(int alpha)
{
    return sfColor_fromRGBA(255, 255, 255, static_cast<sfUint8>(std::clamp(alpha, 0, 255)));
}

// A file that cannot be opened reads as empty; it is named once on the console.
void openMapFile(Game& game, const std::string& path, std::ifstream& file)
{
    file.open(path);
    if (!file.is_open()) {
        reportLoadFailure(game, path);
    }
}

bool blockContains(const Platform& p, int k, float x, float y)
{
    const sfVector2f b = p.blockPos[static_cast<std::size_t>(k)];
    const auto size = static_cast<float>(p.blockSize);
    return x >= b.x && x <= b.x + size && y >= b.y && y <= b.y + size;
}

int blocksOf(const Platform& p)
{
    return std::clamp(p.blockCount, 0, kMaxPlatformBlocks);
}

const std::vector<Sprite>* sizeSet(const Map& map, int sizeClass)
{
    switch (sizeClass) {
    case SIZE_SMALL:
        return &map.smallBlocks;
    case SIZE_MEDIUM:
        return &map.mediumBlocks;
    case SIZE_BIG:
        return &map.bigBlocks;
    default:
        return nullptr;
    }
}

// Entries beyond the table that "BASIC" declared are read and dropped.
void storeDecor(Game& game, Map& map, const std::string& folder, const std::string& picture,
                Decor decor)
{
    if (static_cast<std::size_t>(map.decorCount) >= map.decor.size()) {
        return;
    }
    decor.sprite = createSprite(game, folder + picture, ORIGIN_CENTRE);
    map.decor[static_cast<std::size_t>(map.decorCount)] = std::move(decor);
    map.decorCount += 1;
}

void readMover(Game& game, Map& map, std::istream& in, const std::string& folder, int layer)
{
    Decor decor;
    std::string motion;
    in >> decor.x >> decor.y >> decor.rotSpeed >> decor.rotDir >> motion;
    decor.kind = DECOR_ROTATE;
    if (motion == "translate") {
        decor.kind = DECOR_TRANSLATE;
        in >> decor.axis >> decor.minX >> decor.maxX >> decor.minY >> decor.maxY >> decor.speed;
        if (decor.axis == 1 || decor.axis == 3) {
            decor.dirX = randomBit(game);
        }
        if (decor.axis == 2 || decor.axis == 3) {
            decor.dirY = 2 + randomBit(game);
        }
    }
    std::string picture;
    if (!(in >> picture)) {
        return;
    }
    decor.angle = 0.0f;
    decor.layer = layer;
    storeDecor(game, map, folder, picture, std::move(decor));
}

void readStill(Game& game, Map& map, std::istream& in, const std::string& folder, int layer)
{
    Decor decor;
    std::string picture;
    if (!(in >> decor.x >> decor.y >> picture)) {
        return;
    }
    decor.kind = DECOR_STATIC;
    decor.rotDir = 0;
    decor.rotSpeed = 0;
    decor.angle = 0.0f;
    decor.layer = layer;
    storeDecor(game, map, folder, picture, std::move(decor));
}

bool readAnimItem(Game& game, const Map& map, std::istream& in, int layer, MapAnimItem& item)
{
    float scale = 0.0f;
    float kind = 0.0f;
    in >> item.x >> item.y >> item.cycleSeconds >> scale >> item.alpha >> kind;
    item.kind = toInt(std::floor(static_cast<double>(kind)));
    if (item.kind == 1) {
        float speed = 0.0f;
        in >> item.axis >> item.flip >> item.minX >> item.maxX >> item.minY >> item.maxY >> speed;
        item.speedX = speed;
        item.speedY = speed;
        if (layer == kLayerMiddle && map.theme == THEME_RETRO) {
            item.speedY = speed - kRetroMiddleSlowdownY;
        }
        switch (item.axis) {
        case 1:
            item.dirX = randomBit(game);
            break;
        case 2:
            item.dirY = 2 + randomBit(game);
            break;
        case 3:
            item.dirX = randomBit(game);
            item.dirY = 2 + randomBit(game);
            break;
        case 4:
            item.dirX = 4;
            item.dirY = 4;
            break;
        default:
            break;
        }
    }
    item.scaleX = scale;
    item.scaleY = scale;
    item.frame = 0;
    item.timer = 0.0f;
    item.layer = layer;
    return static_cast<bool>(in);
}

void readAnim(Game& game, Map& map, std::istream& in, const std::string& folder, int layer)
{
    int itemCount = 0;
    int frameCount = 0;
    if (!(in >> itemCount >> frameCount)) {
        return;
    }
    MapAnim anim;
    for (int i = 0; i < itemCount; ++i) {
        MapAnimItem item;
        if (!readAnimItem(game, map, in, layer, item)) {
            return;
        }
        item.frameCount = frameCount;
        anim.items.push_back(item);
    }
    anim.itemCount = static_cast<int>(anim.items.size());

    // Animations beyond the table that "ANIM" declared are read and dropped.
    const bool kept = static_cast<std::size_t>(map.animCount) < map.animations.size();
    for (int f = 0; f < frameCount; ++f) {
        std::string name;
        if (!(in >> name)) {
            return;
        }
        if (!kept) {
            continue;
        }
        const std::string path = folder + name;
        if (layer == kLayerMiddle) {
            std::printf("%s\n", path.c_str());
        }
        Sprite frame = createSprite(game, path, ORIGIN_CENTRE);
        // Without items the frames keep the library's defaults.
        if (!anim.items.empty()) {
            const MapAnimItem& last = anim.items.back();
            sfSprite_setScale(frame.get(), sfVector2f{last.scaleX, last.scaleX});
            sfSprite_setColor(frame.get(), whiteWithAlpha(last.alpha));
        }
        anim.frames.push_back(std::move(frame));
    }
    if (kept) {
        map.animations[static_cast<std::size_t>(map.animCount)] = std::move(anim);
        map.animCount += 1;
    }
}

void readLayer(Game& game, Map& map, const std::string& folder, const std::string& file, int layer)
{
    std::ifstream in;
    openMapFile(game, folder + file, in);
    std::string word;
    while (in >> word) {
        if (word == "mover") {
            readMover(game, map, in, folder, layer);
        } else if (word == "sprite") {
            readStill(game, map, in, folder, layer);
        } else if (word == "anim") {
            readAnim(game, map, in, folder, layer);
        }
    }
}

int sizeClassOf(const std::string& word)
{
    if (word == "SMALL") {
        return SIZE_SMALL;
    }
    if (word == "MEDIUM") {
        return SIZE_MEDIUM;
    }
    if (word == "BIG") {
        return SIZE_BIG;
    }
    return -1;
}

int setCount(const Map& map, int sizeClass)
{
    switch (sizeClass) {
    case SIZE_SMALL:
        return map.smallCount;
    case SIZE_MEDIUM:
        return map.mediumCount;
    case SIZE_BIG:
        return map.bigCount;
    default:
        return 0;
    }
}

// --- runtime steps ---

void rotateDecor(Map& map, float dt)
{
    for (Decor& d : map.decor) {
        if (d.rotDir == 1) {
            d.angle += static_cast<float>(d.rotSpeed) * dt;
        } else if (d.rotDir == 0) {
            d.angle -= static_cast<float>(d.rotSpeed) * dt;
        }
    }
}

void updateMapAnimClocks(Map& map, float dt)
{
    for (MapAnim& anim : map.animations) {
        for (MapAnimItem& item : anim.items) {
            item.timer += dt;
            // A cycle of no length would divide by zero: such an item keeps frame 0.
            item.frame = item.cycleSeconds > 0.0f
                             ? toInt(static_cast<double>(static_cast<float>(item.frameCount) *
                                                         item.timer / item.cycleSeconds))
                             : 0;
        }
    }
}

// Slides turn after the step and are never clamped.
void slideX(float& x, int& dirX, float speed, float minX, float maxX, float dt)
{
    if (dirX == 0) {
        x += speed * dt;
    } else if (dirX == 1) {
        x -= speed * dt;
    }
    if (x >= maxX && dirX == 0) {
        dirX = 1;
    } else if (x <= minX && dirX == 1) {
        dirX = 0;
    }
}

void slideY(float& y, int& dirY, float speed, float minY, float maxY, float dt)
{
    if (dirY == 2) {
        y -= speed * dt;
    } else if (dirY == 3) {
        y += speed * dt;
    }
    if (y >= maxY && dirY == 3) {
        dirY = 2;
    } else if (y <= minY && dirY == 2) {
        dirY = 3;
    }
}

void moveDecorX(Decor& d, float dt)
{
    slideX(d.x, d.dirX, static_cast<float>(d.speed), d.minX, d.maxX, dt);
}

void moveDecorY(Decor& d, float dt)
{
    slideY(d.y, d.dirY, static_cast<float>(d.speed), d.minY, d.maxY, dt);
}

void moveAnimX(MapAnim& anim, MapAnimItem& item, float dt)
{
    const bool mirrored = item.dirX == 0 && item.flip == 1;
    const sfVector2f scale{mirrored ? -item.scaleX : item.scaleX, item.scaleY};
    for (const Sprite& frame : anim.frames) {
        if (frame) {
            sfSprite_setScale(frame.get(), scale);
            sfSprite_setColor(frame.get(), whiteWithAlpha(item.alpha));
        }
    }
    slideX(item.x, item.dirX, item.speedX, item.minX, item.maxX, dt);
}

void moveAnimItemY(MapAnimItem& item, float dt)
{
    slideY(item.y, item.dirY, item.speedY, item.minY, item.maxY, dt);
}

void moveDecorAndAnims(Map& map, float dt)
{
    for (Decor& d : map.decor) {
        if (d.axis == 1 || d.axis == 3) {
            moveDecorX(d, dt);
        }
        if (d.axis == 2 || d.axis == 3) {
            moveDecorY(d, dt);
        }
    }
    for (MapAnim& anim : map.animations) {
        for (MapAnimItem& item : anim.items) {
            if (item.axis == 1 || item.axis == 3) {
                moveAnimX(anim, item, dt);
            }
            if (item.axis == 2 || item.axis == 3) {
                moveAnimItemY(item, dt);
            }
        }
    }
}

// A bounce reverses the speed without pulling the platform back inside.
void stepX(Game& game, int i, Platform& p)
{
    if (p.wrap == 1) {
        movePlatformX(game, i, p.speedX, 1);
        return;
    }
    movePlatformX(game, i, p.speedX, 0);
    const float centre = getPlatformCenterX(p);
    if (centre < p.minX || centre > p.maxX) {
        p.speedX = -p.speedX;
    }
}

void stepY(Game& game, int i, Platform& p)
{
    if (p.wrap == 1) {
        movePlatformY(game, i, p.speedY, 1);
        return;
    }
    movePlatformY(game, i, p.speedY, 0);
    const float centre = getPlatformCenterY(p);
    if (centre < p.minY || centre > p.maxY) {
        p.speedY = -p.speedY;
    }
}

void updatePlatforms(Game& game, Map& map)
{
    for (std::size_t n = 0; n < map.platforms.size(); ++n) {
        Platform& p = map.platforms[n];
        const int i = static_cast<int>(n);
        switch (p.moveKind) {
        case MOVE_HORIZONTAL:
            stepX(game, i, p);
            break;
        case MOVE_VERTICAL:
            stepY(game, i, p);
            break;
        case MOVE_BOTH:
            stepX(game, i, p);
            stepY(game, i, p);
            break;
        default:
            break;
        }
    }
}

void drawLayer(const Map& map, int layer, sfRenderWindow* window)
{
    for (const MapAnim& anim : map.animations) {
        for (const MapAnimItem& item : anim.items) {
            if (item.layer != layer || item.frameCount <= 0) {
                continue;
            }
            const int f = item.frame % item.frameCount;
            if (f < 0 || static_cast<std::size_t>(f) >= anim.frames.size()) {
                continue; // fewer pictures than announced
            }
            drawSprite(anim.frames[static_cast<std::size_t>(f)], item.x, item.y, 0.0f, window);
        }
    }
    for (const Decor& d : map.decor) {
        if (d.layer == layer) {
            drawSprite(d.sprite, d.x, d.y, d.angle, window);
        }
    }
}

void drawMiddleLayer(const Map& map, sfRenderWindow* window)
{
    drawLayer(map, kLayerMiddle, window);
}

void drawFrontLayer(const Map& map, sfRenderWindow* window)
{
    drawLayer(map, kLayerFront, window);
}

void drawDecorLayers(const Map& map, sfRenderWindow* window)
{
    drawMiddleLayer(map, window);
    drawFrontLayer(map, window);
}

void drawPlatforms(const Map& map, sfRenderWindow* window)
{
    for (const Platform& p : map.platforms) {
        const std::vector<Sprite>* pictures = sizeSet(map, p.sizeClass);
        if (pictures == nullptr) {
            continue;
        }
        const int count = std::min(blocksOf(p), static_cast<int>(pictures->size()));
        for (int k = 0; k < count; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            if (p.blockAlive[kk] == 1) {
                drawSprite((*pictures)[kk], p.blockPos[kk].x, p.blockPos[kk].y, 0.0f, window);
            }
        }
    }
}

// Runs while paused too. An ended effect takes the last live one into its
// slot, which is handled again only on the next frame.
void drawBreakEffects(Game& game, Map& map, sfRenderWindow* window)
{
    const int frames = std::clamp(map.breakFrameCount, 0, kBreakFrameCount);
    for (int i = 0; i < map.breakEffectCount; ++i) {
        BreakEffect& e = map.breakEffects[static_cast<std::size_t>(i)];
        e.timer += game.dt;
        e.frame = toInt(std::floor(static_cast<double>(static_cast<float>(map.breakFrameCount) *
                                                       e.timer / kBreakSeconds)));
        if (frames > 0 && e.frame >= 0) {
            drawSprite(map.breakFrames[static_cast<std::size_t>(e.frame % frames)], e.x, e.y, 0.0f,
                       window);
        }
        if (e.frame >= map.breakFrameCount) {
            map.breakEffects[static_cast<std::size_t>(i)] =
                map.breakEffects[static_cast<std::size_t>(map.breakEffectCount - 1)];
            map.breakEffectCount -= 1;
        }
    }
}

} // namespace

// --- loading ---

void loadMap(Game& game, int theme)
{
    game.map = std::make_unique<Map>();
    Map& map = *game.map;
    map.theme = theme;
    map.decorCount = 0;
    map.animCount = 0;
    // A theme outside the table leaves the map empty but usable.
    if (theme >= 0 && theme < static_cast<int>(kThemes.size())) {
        const ThemeInfo& info = kThemes[static_cast<std::size_t>(theme)];
        game.mapWorld = info.world;
        readMapDefinition(game, std::string("../Images/InGame/maps") + info.folderPart, map);
    }
    map.breakFrameCount = kBreakFrameCount;
    map.breakEffectCount = 0;
    game.audio.modeSounds[3] =
        createSound(game, "../Sounds/MiniGames/DodgeRush/Déstruction_bloc.ogg");
    loadBlockBreakFrames(game);
}

void readMapDefinition(Game& game, const std::string& folder, Map& map)
{
    std::ifstream in;
    openMapFile(game, folder + "def.txt", in);
    std::string word;
    while (in >> word) {
        if (word == "BASIC" || word == "ANIM" || word == "POSITION") {
            int n = 0;
            if (!(in >> n)) {
                break;
            }
            if (word == "BASIC") {
                map.decor.clear();
                map.decor.resize(static_cast<std::size_t>(declaredCount(n)));
            } else if (word == "ANIM") {
                map.animations.clear();
                map.animations.resize(static_cast<std::size_t>(declaredCount(n)));
            } else {
                map.positionCount = n;
            }
            continue;
        }
        if (word != "BACKGROUND" && word != "MIDDLEGROUND" && word != "FOREGROUND" &&
            word != "PLATFORMS") {
            continue;
        }
        std::string name;
        if (!(in >> name)) {
            break;
        }
        if (word == "BACKGROUND") {
            map.background = createSprite(game, folder + name, ORIGIN_TOP_LEFT);
        } else if (word == "MIDDLEGROUND") {
            readMiddlegroundLayer(game, map, folder, name);
        } else if (word == "FOREGROUND") {
            readForegroundLayer(game, map, folder, name);
        } else {
            readPlatformSet(game, map, folder, name, map.positionCount);
        }
    }
}

void readMiddlegroundLayer(Game& game, Map& map, const std::string& folder, const std::string& file)
{
    readLayer(game, map, folder, file, kLayerMiddle);
}

void readForegroundLayer(Game& game, Map& map, const std::string& folder, const std::string& file)
{
    readLayer(game, map, folder, file, kLayerFront);
}

void readPlatformSet(Game& game, Map& map, const std::string& folder, const std::string& file,
                     int positionCount)
{
    {
        std::ifstream in;
        openMapFile(game, folder + file, in);
        std::string word;
        while (in >> word) {
            const int size = sizeClassOf(word);
            if (size < 0) {
                continue;
            }
            int n = 0;
            if (!(in >> n)) {
                break;
            }
            std::vector<Sprite> pictures;
            for (int i = 0; i < n; ++i) {
                std::string name;
                if (!(in >> name)) {
                    break;
                }
                // A platform has at most 15 blocks: further pictures are dropped.
                if (i < kMaxPlatformBlocks) {
                    pictures.push_back(createSprite(game, folder + name, ORIGIN_TOP_LEFT));
                }
            }
            const int count = static_cast<int>(pictures.size());
            if (size == SIZE_SMALL) {
                map.smallBlocks = std::move(pictures);
                map.smallCount = count;
            } else if (size == SIZE_MEDIUM) {
                map.mediumBlocks = std::move(pictures);
                map.mediumCount = count;
            } else {
                map.bigBlocks = std::move(pictures);
                map.bigCount = count;
            }
        }
    }
    // The single layout of a theme is "position0"; several are named by number
    // alone. A count below 1 falls back to "position0".
    const std::string layout = positionCount > 1 ? std::to_string(gameRandom(game) % positionCount)
                                                 : std::string("position0");
    readPlatformPositions(game, map, folder + layout + ".txt");
}

void readPlatformPositions(Game& game, Map& map, const std::string& path)
{
    std::ifstream in;
    openMapFile(game, path, in);
    std::string word;
    int next = 0;
    while (in >> word) {
        if (word == "TOTAL") {
            int n = 0;
            if (!(in >> n)) {
                break;
            }
            n = declaredCount(n);
            map.platforms.assign(static_cast<std::size_t>(n), Platform{});
            map.platformCount = n;
            continue;
        }
        const int size = sizeClassOf(word);
        if (size < 0) {
            continue;
        }
        const int index = next;
        next += 1;
        if (static_cast<std::size_t>(index) < map.platforms.size()) {
            Platform& p = map.platforms[static_cast<std::size_t>(index)];
            p.sizeClass = size;
            p.blockCount = setCount(map, size);
        }
        readPlatformEntry(game, map, index, in, setCount(map, size));
    }
}

void readPlatformEntry(Game& game, Map& map, int index, std::istream& stream, int blockCount)
{
    Platform p;
    p.blockSize = kBlockSize;
    float x = 0.0f;
    float y = 0.0f;
    stream >> x >> y >> p.moveKind;
    if (p.moveKind != MOVE_FIXED) {
        stream >> p.wrap;
        if (p.wrap == 0) {
            stream >> p.minX >> p.maxX >> p.minY >> p.maxY;
        }
        stream >> p.speedX;
        p.speedY = p.speedX;
    }
    switch (p.moveKind) {
    case MOVE_HORIZONTAL:
        p.dirX = randomBit(game);
        p.dirY = 4;
        break;
    case MOVE_VERTICAL:
        p.dirX = 4;
        p.dirY = 2 + randomBit(game);
        break;
    case MOVE_BOTH:
        p.dirX = randomBit(game);
        p.dirY = 2 + randomBit(game);
        break;
    default:
        p.speedX = 0;
        p.speedY = 0;
        p.dirX = 4;
        p.dirY = 4;
        p.wrap = 0;
        break;
    }
    if (!stream) {
        return; // a truncated entry gives no platform
    }
    p.blockCount = std::clamp(blockCount, 0, kMaxPlatformBlocks);
    for (int k = 0; k < p.blockCount; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        p.blockPos[kk] = sfVector2f{x + static_cast<float>(kBlockSize * k), y};
        p.blockAlive[kk] = 1;
    }
    // Platforms beyond the table that "TOTAL" declared are read and dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= map.platforms.size()) {
        return;
    }
    Platform& slot = map.platforms[static_cast<std::size_t>(index)];
    p.sizeClass = slot.sizeClass;
    slot = p;
}

void loadBlockBreakFrames(Game& game)
{
    if (!game.map) {
        return;
    }
    for (int i = 0; i < kBreakFrameCount; ++i) {
        Sprite& frame = game.map->breakFrames[static_cast<std::size_t>(i)];
        frame = createSprite(game,
                             "../Images/InGame/MiniGames/DodgeRush/Destruction-Bloc/" +
                                 std::to_string(i + 1) + ".png",
                             ORIGIN_TOP_LEFT);
        if (frame) {
            sfSprite_setScale(frame.get(), sfVector2f{0.7f, 0.7f});
        }
    }
}

// --- runtime ---

void updateAndDrawMap(Game& game, sfRenderWindow* window)
{
    if (!game.map) {
        return;
    }
    Map& map = *game.map;
    if (game.state != STATE_PAUSE) {
        updateMap(game);
    }
    drawSprite(map.background, 0.0f, 0.0f, 0.0f, window);
    drawDecorLayers(map, window);
    drawPlatforms(map, window);
    drawBreakEffects(game, map, window);
}

void updateMap(Game& game)
{
    if (!game.map) {
        return;
    }
    Map& map = *game.map;
    rotateDecor(map, game.dt);
    updateMapAnimClocks(map, game.dt);
    moveDecorAndAnims(map, game.dt);
    updatePlatforms(game, map);
}

float getPlatformCenterX(const Platform& platform)
{
    return platform.blockPos[0].x +
           static_cast<float>(platform.blockCount * platform.blockSize / 2);
}

float getPlatformCenterY(const Platform& platform)
{
    return platform.blockPos[0].y + static_cast<float>(platform.blockSize / 2);
}

int isSolidAt(Game& game, float x, float y)
{
    return findPlatformAt(game, x, y) >= 0 ? 1 : 0;
}

int findPlatformAt(Game& game, float x, float y)
{
    if (!game.map) {
        return -1;
    }
    const std::vector<Platform>& platforms = game.map->platforms;
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const Platform& p = platforms[i];
        for (int k = 0; k < blocksOf(p); ++k) {
            if (p.blockAlive[static_cast<std::size_t>(k)] == 1 && blockContains(p, k, x, y)) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

void carryByPlatform(Game& game, float* x, float* y, sfVector2f offset)
{
    if (!game.map || x == nullptr || y == nullptr) {
        return;
    }
    const int i = findPlatformAt(game, *x, *y + offset.y);
    if (i < 0) {
        return;
    }
    const Platform& p = game.map->platforms[static_cast<std::size_t>(i)];
    if (p.dirX == 0 || p.dirX == 1) {
        *x += static_cast<float>(p.speedX) * game.dt;
    }
    if (p.dirY == 2 || p.dirY == 3) {
        *y += static_cast<float>(p.speedY) * game.dt;
    }
}

// A wrapping platform crossing an edge is split between the two sides until
// all its blocks have passed: each block wraps on its own.
void movePlatformX(Game& game, int index, int speed, int wrap)
{
    if (!game.map || index < 0 || static_cast<std::size_t>(index) >= game.map->platforms.size()) {
        return;
    }
    Platform& p = game.map->platforms[static_cast<std::size_t>(index)];
    p.speedX = speed;
    p.dirX = speed < 0 ? 1 : 0;
    const auto size = static_cast<float>(p.blockSize);
    const auto width = static_cast<float>(kWorldWidth);
    for (int k = 0; k < blocksOf(p); ++k) {
        float& bx = p.blockPos[static_cast<std::size_t>(k)].x;
        bx += static_cast<float>(p.speedX) * game.dt;
        if (wrap == 1) {
            if (bx + size < 0.0f && speed < 0) {
                bx += size + width;
            } else if (bx > width && speed > 0) {
                bx -= size + width;
            }
        }
    }
}

void movePlatformY(Game& game, int index, int speed, int wrap)
{
    if (!game.map || index < 0 || static_cast<std::size_t>(index) >= game.map->platforms.size()) {
        return;
    }
    Platform& p = game.map->platforms[static_cast<std::size_t>(index)];
    p.speedY = speed;
    p.dirY = speed < 0 ? 2 : 3;
    const auto size = static_cast<float>(p.blockSize);
    const auto height = static_cast<float>(kWorldHeight);
    for (int k = 0; k < blocksOf(p); ++k) {
        float& by = p.blockPos[static_cast<std::size_t>(k)].y;
        by += static_cast<float>(p.speedY) * game.dt;
        if (wrap == 1) {
            if (by + size < 0.0f && speed < 0) {
                by += size + height;
            } else if (by > height && speed > 0) {
                by -= size + height;
            }
        }
    }
}

// With 15 effects live the block still breaks, without an effect of its own.
void breakBlocksAt(Game& game, float x, float y)
{
    if (!game.map) {
        return;
    }
    Map& map = *game.map;
    for (Platform& p : map.platforms) {
        for (int k = 0; k < blocksOf(p); ++k) {
            const auto kk = static_cast<std::size_t>(k);
            if (p.blockAlive[kk] != 1 || !blockContains(p, k, x, y)) {
                continue;
            }
            p.blockAlive[kk] = 0;
            playSound(game.audio.modeSounds[3]);
            if (map.breakEffectCount < kMaxBreakEffects) {
                BreakEffect& e = map.breakEffects[static_cast<std::size_t>(map.breakEffectCount)];
                e.x = p.blockPos[kk].x - kBreakEffectOffset;
                e.y = p.blockPos[kk].y - kBreakEffectOffset;
                e.frame = 0;
                e.timer = 0.0f;
                map.breakEffectCount += 1;
            }
        }
    }
}

int getPlatformCount(Game& game)
{
    return game.map ? game.map->platformCount : 0;
}

void freeMap(Game& game)
{
    game.map.reset();
}
