// The data tree holds every file the code opens, and each one loads.
#include <SFML/Audio.h>
#include <SFML/Graphics.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "a/{1..3}.png" gives a/1.png, a/2.png, a/3.png.
std::vector<std::string> expand(const std::string& entry)
{
    // Each search starts where the previous one matched, so the three marks must come in the order
    // brace, dots, brace. An entry without all three is returned as it is, even if it contains
    // dots.
    const auto open = entry.find('{');
    const auto dots = entry.find("..", open == std::string::npos ? 0 : open);
    const auto close = entry.find('}', dots == std::string::npos ? 0 : dots);
    if (open == std::string::npos || dots == std::string::npos || close == std::string::npos) {
        return {entry};
    }
    // std::stoi throws on text that is not a number, and leading zeros are lost: {01..03} gives 1,
    // 2, 3. A range that runs backwards gives no path.
    const int from = std::stoi(entry.substr(open + 1, dots - open - 1));
    const int to = std::stoi(entry.substr(dots + 2, close - dots - 2));
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        // The recursion expands any later range, so a{1..2}/{1..2} gives four paths, with the
        // first number changing slowest.
        for (const std::string& rest :
             expand(entry.substr(0, open) + std::to_string(i) + entry.substr(close + 1))) {
            out.push_back(rest);
        }
    }
    return out;
}

// Every string literal of the source that starts with "../".
std::vector<std::string> parentPathLiterals(const std::string& source)
{
    // This is a plain text search, so a quoted path inside a comment counts too. The results come
    // without the leading "../", which makes them comparable with the manifest's paths.
    std::vector<std::string> found;
    const std::string start = "\"../";
    for (auto at = source.find(start); at != std::string::npos; at = source.find(start, at + 1)) {
        const auto end = source.find('"', at + start.size());
        if (end == std::string::npos) {
            break;
        }
        found.push_back(source.substr(at + start.size(), end - at - start.size()));
    }
    return found;
}

std::vector<std::string> manifest()
{
    // A file that cannot be opened gives an empty list and no error, so callers have to notice
    // that themselves.
    std::ifstream file(fs::path(KALEIDRA_SOURCE_DIR) / "tests" / "assets.txt");
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        for (const std::string& path : expand(line)) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::string extensionOf(const std::string& path)
{
    std::string ext = fs::path(path).extension().string();
    for (char& c : ext) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

// Decodes the file through CSFML, so a damaged image, sound or font fails although it exists. Each
// object created here belongs to the caller and is destroyed before returning.
bool loads(const fs::path& file, const std::string& ext)
{
    const std::string name = file.string();
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        sfImage* image = sfImage_createFromFile(name.c_str());
        const bool ok = image != nullptr && sfImage_getSize(image).x > 0;
        if (image != nullptr) {
            sfImage_destroy(image);
        }
        return ok;
    }
    if (ext == ".ogg" || ext == ".wav") {
        sfSoundBuffer* buffer = sfSoundBuffer_createFromFile(name.c_str());
        const bool ok = buffer != nullptr && sfSoundBuffer_getSampleCount(buffer) > 0;
        if (buffer != nullptr) {
            sfSoundBuffer_destroy(buffer);
        }
        return ok;
    }
    if (ext == ".ttf") {
        sfFont* font = sfFont_createFromFile(name.c_str());
        const bool ok = font != nullptr;
        if (font != nullptr) {
            sfFont_destroy(font);
        }
        return ok;
    }
    return fs::is_regular_file(file); // text files
}

} // namespace

TEST(Assets, EveryListedFileExistsAndLoads)
{
    const std::vector<std::string> paths = manifest();
    // An empty manifest would let the loop below pass without checking a single file.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const fs::path file = fs::path(KALEIDRA_TREE) / path;
        EXPECT_TRUE(fs::is_regular_file(file)) << "missing " << path;
        // Loading is tried only on files that exist, so a missing one is reported once and the
        // rest are still checked.
        if (fs::is_regular_file(file)) {
            EXPECT_TRUE(loads(file, extensionOf(path))) << "does not load: " << path;
        }
    }
}

TEST(Assets, EveryPathInTheCodeIsListed)
{
    const std::vector<std::string> paths = manifest();
    // A literal "../X" is covered when X is a listed file or the start of one
    // (folders and names completed by the code, such as "transition/" + n).
    auto covered = [&](const std::string& literal) {
        // A literal is cut at its first '%', so "a/%d.png" is compared as "a/". A literal that is
        // only "../" leaves an empty stem, which matches the first listed path.
        std::string stem = literal;
        const auto format = stem.find('%');
        if (format != std::string::npos) {
            stem.erase(format);
        }
        for (const std::string& path : paths) {
            if (path.compare(0, stem.size(), stem) == 0) {
                return true;
            }
        }
        return false;
    };
    int seen = 0;
    for (const char* folder : {"engine", "frontend", "tournament", "story"}) {
        const fs::path root = fs::path(KALEIDRA_SOURCE_DIR) / folder;
        if (!fs::is_directory(root)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string source = text.str();
            for (const std::string& path : parentPathLiterals(source)) {
                if (path == "Save" || path.rfind("Save/", 0) == 0) {
                    continue; // the player's own files
                }
                ++seen;
                EXPECT_TRUE(covered(path)) << entry.path().filename().string() << " opens ../"
                                           << path << ", which tests/assets.txt does not list";
            }
        }
    }
    // Guards the scan itself: if the folders moved or the search found nothing, every check above
    // would be skipped and the test would pass.
    EXPECT_GT(seen, 10);
}
