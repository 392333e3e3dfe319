/*
 * Turns game state into unlocked achievements, slides and draws their pop-ups, and keeps the flags
 * in a text save file. loadAchievements has to run first, as it resets the records and then reads
 * the flags. After that, each checkAchievements pass applies the rules through unlockAchievement,
 * moves the pending pop-ups and calls writeSuccessFile, which compares each flag with savedDigit
 * to decide whether to write. Flags read from the file set unlocked but not pending, and that
 * difference keeps old achievements from being announced at start-up.
 */
#include "engine/achievements.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "engine/text_file.h"
#include "engine/words.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Indexed by AchievementId, so the order must follow the enum: renderSuccessText looks a key up by
// id and parseSuccessText turns a key's position back into the id. The words are also the file
// format; a renamed key makes the line in an existing file count as misread.
constexpr std::array<const char*, kAchievementCount> kKeys{
    "WALK",           "FIRST_WALK", "FIRST_ACT",   "SECOND_ACT", "THIRD_ACT", "POWER", "DIE",
    "END_TOURNAMENT", "COOP",       "VEXO",        "EYE",        "CREDITS",   "SOUND", "ALL_POWERS",
    "EQUALITY",       "GOLD",       "ALL_PLAYERS", "CHICKEN",    "COMEBACK",  "KONAMI"};

// The file lists FIRST_WALK before WALK, then the others by number.
constexpr std::array<AchievementId, kAchievementCount> kFileOrder{
    ACH_FIRST_WALK, ACH_WALK,        ACH_FIRST_ACT,      ACH_SECOND_ACT, ACH_THIRD_ACT,
    ACH_POWER,      ACH_DIE,         ACH_END_TOURNAMENT, ACH_COOP,       ACH_VEXO,
    ACH_EYE,        ACH_CREDITS,     ACH_SOUND,          ACH_ALL_POWERS, ACH_EQUALITY,
    ACH_GOLD,       ACH_ALL_PLAYERS, ACH_CHICKEN,        ACH_COMEBACK,   ACH_KONAMI};

// Same index order as the enum. A newline inside a text is a line break for the display.
constexpr std::array<const char*, kAchievementCount> kTexts{
    "Allez aux deux bouts du monde.",
    "Oh regarde c'est tes premiers pas !",
    "Terminer l'acte I.",
    "Terminer l'acte II.",
    "Terminer l'acte III.",
    "Partir a l'aventure c'est bien, mais avec des pouvoirs\nc'est mieux !",
    "Vous êtes mort...",
    "Faut jouer jusqu'a la fin !",
    "Meilleurs amis !",
    "Y a pas d'hasard !",
    "Alors on ecoute a toutes les portes ?!",
    "Oh ! C'est tres aimable de votre part.",
    "Alors on aime pas la musique ?",
    "Attrapez-les tous !",
    "On fait la belle ?",
    "La voie vers la richesse !",
    "C'est dangereux d'y aller seul.",
    "Winner Winner, chicken supper !",
    "Comme un sentiment de deja vu.",
    "Cheat code."};

const std::string kFileError =
    std::string("Erreur lors de l'ouverture du fichier de sauvegarde des succes (") + kSuccessPath +
    ").\n";
const std::string kWriteError =
    std::string("Erreur lors de l'écriture du fichier de sauvegarde des succes (") + kSuccessPath +
    ").\n";
constexpr float kSlideSpeed = 500.0f; // px/s

// Does no range check: id must lie in 0 to kAchievementCount - 1. unlockAchievement tests the id
// before coming here.
Achievement& at(Game& game, AchievementId id)
{
    return game.achievements[static_cast<std::size_t>(id)];
}

bool isUnlocked(const Game& game, AchievementId id)
{
    return game.achievements[static_cast<std::size_t>(id)].unlocked == 1;
}

// Gives 0 or 1 whatever unlocked holds, so the result can never equal a savedDigit of -1.
int fileDigit(const Achievement& achievement)
{
    return achievement.unlocked == 1 ? 1 : 0;
}

// Keeps loops over the players within 0 to kMaxPlayers even if nbPlayers is outside it; a count of
// -1 gives 0 and the loops do nothing.
int playersInPlay(const Game& game)
{
    return std::clamp(game.nbPlayers, 0, kMaxPlayers);
}

const Player& player(const Game& game, int index)
{
    return game.players[static_cast<std::size_t>(index)];
}

template <std::size_t N> bool allSet(const std::array<int, N>& flags)
{
    return std::all_of(flags.begin(), flags.end(), [](int flag) { return flag == 1; });
}

bool someoneDead(const Game& game)
{
    for (int i = 0; i < playersInPlay(game); ++i) {
        if (player(game, i).dead != 0) {
            return true;
        }
    }
    return false;
}

// Compares each pair once, since j starts after i. Scores 3, 5, 3 match at i = 0, j = 2; with
// fewer than two players there is no pair and the answer is false.
bool twoScoresEqual(const Game& game)
{
    const auto& scores = game.tournament.tournamentScores;
    const int count = std::min(playersInPlay(game), static_cast<int>(scores.size()));
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (scores[static_cast<std::size_t>(i)] == scores[static_cast<std::size_t>(j)]) {
                return true;
            }
        }
    }
    return false;
}

void hubRules(Game& game)
{
    if (allSet(game.progressFlags.portalVisited)) {
        unlockAchievement(game, ACH_EYE);
    }
    // Tested before this pass raises the flags: WALK comes one pass later.
    if (allSet(game.progressFlags.hubEndReached) && !isUnlocked(game, ACH_WALK)) {
        // The isUnlocked test in the condition keeps a WALK loaded from the file from becoming
        // pending, and so from being announced again.
        unlockAchievement(game, ACH_WALK);
    }
    if (game.progressFlags.hubSecretSpotHit == 1) {
        unlockAchievement(game, ACH_VEXO);
    }
    if (game.endGame.endPushCount >= 10 && !isUnlocked(game, ACH_CHICKEN)) {
        unlockAchievement(game, ACH_CHICKEN);
    }
    for (int i = 0; i < playersInPlay(game); ++i) {
        const Player& p = player(game, i);
        // The two end flags are shared by all players and stay set between passes, so one player
        // may reach the left end and another the right end, at different times.
        if (p.x <= -100.0f) {
            game.progressFlags.hubEndReached[0] = 1;
        }
        if (p.x >= 3940.0f) {
            game.progressFlags.hubEndReached[1] = 1;
        }
        // Only speed to the right counts: vx = 12 unlocks it, vx = -12 does not.
        if (p.vx >= 10.0f && !isUnlocked(game, ACH_FIRST_WALK)) {
            unlockAchievement(game, ACH_FIRST_WALK);
        }
    }
}

void storyRules(Game& game)
{
    for (std::size_t act = 0; act < game.progressFlags.actCompleted.size(); ++act) {
        // Relies on the three act ids being consecutive: act 0 gives 2 (ACH_FIRST_ACT) and act 2
        // gives 4 (ACH_THIRD_ACT). A longer actCompleted would run on into ACH_POWER.
        const auto id = static_cast<AchievementId>(ACH_FIRST_ACT + static_cast<int>(act));
        // Tests pending, not unlocked: an act achievement already held in the file is announced
        // again when its flag is up in this run, but just once, as pending stays set.
        if (game.progressFlags.actCompleted[act] == 1 && at(game, id).pending == 0) {
            unlockAchievement(game, id);
        }
    }
    if (game.nbPlayers > 1 && !isUnlocked(game, ACH_COOP)) {
        unlockAchievement(game, ACH_COOP);
    }
}

void playRules(Game& game)
{
    if (someoneDead(game) && !isUnlocked(game, ACH_DIE)) {
        unlockAchievement(game, ACH_DIE);
    }
    if (allSet(game.progressFlags.powerUsed)) {
        unlockAchievement(game, ACH_ALL_POWERS);
    }
}

// Without a window the centre is 960, which puts the pop-ups' right edge at 1920.
float viewCentreX(const Game& game)
{
    if (!game.window) {
        return 960.0f;
    }
    return sfView_getCenter(sfRenderWindow_getView(game.window.get())).x;
}

} // namespace

// An id out of range gives an empty string rather than a null pointer, so the result can be used
// as a C string either way.
const char* achievementText(AchievementId id)
{
    return id < 0 || id >= kAchievementCount ? "" : kTexts[static_cast<std::size_t>(id)];
}

// Repeating the call is harmless to a pop-up already under way: popupY and popupTimer are not
// reset here, so it neither slides nor shows anew.
void unlockAchievement(Game& game, AchievementId id)
{
    if (id < 0 || id >= kAchievementCount) {
        return;
    }
    Achievement& achievement = at(game, id);
    achievement.unlocked = 1;
    achievement.pending = 1;
}

// Each line is the key, two spaces, the digit and a newline, such as "WALK  1". loadAchievements
// compares the file with this text byte for byte, so a change of spacing makes existing files
// count as different and due for a rewrite.
std::string renderSuccessText(const Game& game)
{
    std::string text;
    for (const AchievementId id : kFileOrder) {
        const int digit = fileDigit(game.achievements[static_cast<std::size_t>(id)]);
        text += kKeys[static_cast<std::size_t>(id)];
        text += "  " + std::to_string(digit);
        // The locked FIRST_WALK line has always carried a blank before its end.
        if (id == ACH_FIRST_WALK && digit == 0) {
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

SaveParse parseSuccessText(Game& game, std::string_view bytes)
{
    const std::string text = decodeText(bytes);
    SaveTextReader reader(text);
    SaveParse parse;
    std::string word;
    while (true) {
        // Taken before the key is read, so that a bad value is reported with the line noted for
        // its key.
        const int line = reader.nextLine();
        if (!reader.nextWord(word)) {
            break;
        }
        const auto key =
            std::find_if(kKeys.begin(), kKeys.end(), [&word](const char* k) { return word == k; });
        // Only the unknown word is skipped. In "FOO 1" the 1 is then tried as a key and misread
        // too.
        if (key == kKeys.end()) {
            parse.misread(line);
            continue;
        }
        const auto value = reader.nextInt();
        if (!value || reader.lastOutOfRange()) {
            parse.misread(line);
        }
        // A number such as 7 is neither misread nor an unlock. For a key listed twice, a single 1
        // is enough, because no line clears a flag.
        if (value && *value == 1) {
            game.achievements[static_cast<std::size_t>(key - kKeys.begin())].unlocked = 1;
        }
    }
    return parse;
}

void loadAchievements(Game& game)
{
    // The records are reset before the file is read, since parsing only ever sets flags. Pictures
    // are named by id: 0Success.jpg belongs to ACH_WALK.
    for (int k = 0; k < kAchievementCount; ++k) {
        Achievement& achievement = game.achievements[static_cast<std::size_t>(k)];
        achievement.popupIcon = createSprite(
            game, "../Images/Success/Icons/" + std::to_string(k) + "Success.jpg", ORIGIN_CENTRE);
        const sfVector2u size = spriteTextureSize(achievement.popupIcon);
        achievement.popupWidth = static_cast<float>(size.x);
        achievement.popupHeight = static_cast<float>(size.y);
        achievement.unlocked = 0;
        achievement.popupY = -100.0f;
        achievement.popupTimer = 0.0f;
        // Matches no digit, so the next writeSuccessFile goes through unless the file is found
        // below to hold these very flags.
        achievement.savedDigit = -1;
    }
    std::string bytes;
    const SaveRead read = readSaveFile(kSuccessPath, bytes);
    // Unreadable is kept apart from missing: the keep mark travels in successFile, which is handed
    // to writeSaveFile with each write.
    game.successFile.keep = read == SaveRead::Unreadable;
    if (read == SaveRead::Unreadable) {
        reportKeptSave(kSuccessPath);
        return;
    }
    if (read == SaveRead::Missing) {
        std::printf("%s", kFileError.c_str());
        return;
    }
    const SaveParse parse = parseSuccessText(game, bytes);
    if (isBlankSave(bytes)) {
        reportBlankSave(kSuccessPath);
    }
    if (!parse.whole) {
        // The replacement is written only once the damaged file has been set aside. It holds the
        // flags that could still be read, and savedDigit is still -1, so the write is not skipped.
        if (setDamagedSaveAside(game.successFile, kSuccessPath, parse.firstBadLine)) {
            writeSuccessFile(game);
        }
        return;
    }
    // Only a file in the writer's own form counts as holding these flags.
    if (bytes == renderSuccessText(game)) {
        for (Achievement& achievement : game.achievements) {
            achievement.savedDigit = fileDigit(achievement);
        }
    }
}

void writeSuccessFile(Game& game)
{
    const bool same =
        std::all_of(game.achievements.begin(), game.achievements.end(),
                    [](const Achievement& a) { return a.savedDigit == fileDigit(a); });
    if (same) {
        return;
    }
    // On failure the saved digits stay as they were, so the next pass with a pending achievement
    // tries again.
    if (!writeSaveFile(game.successFile, kSuccessPath, renderSuccessText(game), kWriteError)) {
        return;
    }
    for (Achievement& achievement : game.achievements) {
        achievement.savedDigit = fileDigit(achievement);
    }
}

// The rules run before the pop-up loop, so an achievement unlocked in this pass starts sliding and
// is saved in the same pass.
void checkAchievements(Game& game)
{
    if (static_cast<float>(game.gold) >= 500.0f && !isUnlocked(game, ACH_GOLD)) {
        unlockAchievement(game, ACH_GOLD);
    }
    if (game.nbPlayers > 3) {
        unlockAchievement(game, ACH_ALL_PLAYERS);
    }
    if (game.state == STATE_MENU) {
        hubRules(game);
    }
    if ((game.optionsFromPause == 1 || game.state == STATE_OPTIONS) &&
        game.options.masterVolume <= 0.0f) {
        unlockAchievement(game, ACH_SOUND);
    }
    if (game.state == STATE_CREDITS) {
        unlockAchievement(game, ACH_CREDITS);
    }
    if (game.state == STATE_STORY_LEVEL) {
        storyRules(game);
    }
    if (game.state == STATE_TOURNAMENT_ROUND && twoScoresEqual(game)) {
        unlockAchievement(game, ACH_EQUALITY);
    }
    if (game.state == STATE_TOURNAMENT_ROUND || game.state == STATE_STORY_LEVEL) {
        playRules(game);
    }

    int count = 0;
    for (Achievement& achievement : game.achievements) {
        if (achievement.unlocked != 1 || achievement.pending != 1) {
            continue;
        }
        // Counts each achievement announced in this run, including those whose pop-up has
        // finished, so once above 0 it stays there.
        ++count;
        // Slides until the picture has just come fully into view.
        if (achievement.popupY <= achievement.popupHeight / 2.0f) {
            // With a picture 100 px high and dt = 0.125, popupY goes -100, -37.5, 25, 87.5 and
            // stops there, being past 50.
            achievement.popupY += kSlideSpeed * game.dt;
        }
    }
    // One write per pass at most, and none when the file already agrees.
    if (count > 0) {
        writeSuccessFile(game);
    }
    game.pendingAchievementCount = count;
}

void drawAchievementPopups(Game& game)
{
    const float centreX = viewCentreX(game);
    for (Achievement& achievement : game.achievements) {
        if (achievement.unlocked != 1 || achievement.popupTimer > 10.0f) {
            continue;
        }
        // Five units a second, so the limit of 10 is passed after about two seconds.
        achievement.popupTimer += 5.0f * game.dt;
        // Right edge on the view's right edge, whatever the camera.
        drawSprite(achievement.popupIcon, centreX + 960.0f - achievement.popupWidth / 2.0f,
                   achievement.popupY, 0.0f, game.window.get());
    }
}
