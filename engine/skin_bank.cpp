/*
 * Turns the text of the skin bank file into a table of sprites, in two steps. parseSkinBank only
 * reads words into a plan and touches neither the disk nor the game; loadSkinBank reads the file,
 * sizes game.skinBank from the plan and makes a picture for each record. A bad entry costs that
 * entry alone, while an unreadable file leaves the bank empty with a count of 0.
 */
#include "engine/skin_bank.h"

#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "engine/text_file.h"

#include <cstdio>

SkinBankPlan parseSkinBank(std::string_view bytes, const std::string& fileName)
{
    SkinBankPlan plan;
    bool sized = false;
    const std::string text = decodeText(bytes);
    SaveTextReader reader(text);
    std::string word;
    while (true) {
        const int line = reader.nextLine();
        if (!reader.nextWord(word)) {
            break;
        }
        // A word that is neither keyword is passed over silently, and the loop takes up again at
        // the word after it.
        if (word == "nbSkin") {
            const auto count = reader.nextInt();
            // A refused count leaves the earlier count and records as they were.
            if (!count || *count < 0 || *count > kMaxSkinBankEntries) {
                std::printf("skinBank : nombre de skins invalide (%s, ligne %d)\n",
                            fileName.c_str(), line);
                continue;
            }
            plan.count = *count;
            plan.records.clear();
            sized = true;
        } else if (word == "skin") {
            const auto place = reader.nextInt();
            // Each number is read only if the one before it was, so a set b means place and a are
            // set too and can be dereferenced below.
            const auto a = place ? reader.nextInt() : std::nullopt;
            const auto b = a ? reader.nextInt() : std::nullopt;
            std::string name;
            if (!b || !reader.nextWord(name)) {
                std::printf("skinBank : entree incomplete ignoree (%s, ligne %d)\n",
                            fileName.c_str(), line);
                continue;
            }
            // After "nbSkin 3" places 0 to 2 are accepted and "skin 3 ..." is refused;
            // loadSkinBank indexes the table by place without another check.
            if (!sized || *place < 0 || *place >= plan.count) {
                std::printf("skinBank : entree %d hors de la table ignoree (%s, ligne %d)\n",
                            *place, fileName.c_str(), line);
                continue;
            }
            plan.records.push_back({*place, *a, *b, "../skinBank/" + name});
        }
    }
    return plan;
}

void loadSkinBank(Game& game)
{
    game.skinBank.clear();
    game.skinBankCount = 0;
    const TextFile file = readTextFile(kSkinBankPath);
    if (!file) {
        std::printf("erreur de lecture de la skinBank (%s : %s)\n", kSkinBankPath,
                    textReadProblem(file.status));
        return;
    }
    const SkinBankPlan plan = parseSkinBank(file.bytes);
    if (plan.records.empty()) {
        std::printf("skinBank : aucun skin lu (%s)\n", kSkinBankPath);
    }
    game.skinBankCount = plan.count;
    game.skinBank.resize(static_cast<std::size_t>(plan.count));
    // Records come in file order, so when two name the same place the later one wins.
    for (const SkinBankRecord& record : plan.records) {
        SkinBankEntry& entry = game.skinBank[static_cast<std::size_t>(record.place)];
        entry.a = record.a;
        entry.b = record.b;
        entry.picture = createSprite(game, record.picture, ORIGIN_TOP_LEFT);
    }
}
