#include "engine/skin_bank.h"

#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"

#include <cstdio>

SkinBankPlan parseSkinBank(std::string_view text)
{
    SkinBankPlan plan;
    bool sized = false;
    SaveTextReader reader(text);
    std::string word;
    while (reader.nextWord(word)) {
        if (word == "nbSkin") {
            const auto count = reader.nextInt();
            if (!count || *count < 0 || *count > kMaxSkinBankEntries) {
                std::printf("skinBank : nombre de skins invalide\n");
                continue;
            }
            plan.count = *count;
            plan.records.clear();
            sized = true;
        } else if (word == "skin") {
            const auto place = reader.nextInt();
            const auto a = place ? reader.nextInt() : std::nullopt;
            const auto b = a ? reader.nextInt() : std::nullopt;
            std::string name;
            if (!b || !reader.nextWord(name)) {
                std::printf("skinBank : entree incomplete ignoree\n");
                continue;
            }
            if (!sized || *place < 0 || *place >= plan.count) {
                std::printf("skinBank : entree %d hors de la table ignoree\n", *place);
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
    const auto text = readWholeFile(kSkinBankPath);
    if (!text) {
        std::printf("erreur de lecture de la skinBank\n");
        return;
    }
    const SkinBankPlan plan = parseSkinBank(*text);
    game.skinBankCount = plan.count;
    game.skinBank.resize(static_cast<std::size_t>(plan.count));
    for (const SkinBankRecord& record : plan.records) {
        SkinBankEntry& entry = game.skinBank[static_cast<std::size_t>(record.place)];
        entry.a = record.a;
        entry.b = record.b;
        entry.picture = createSprite(game, record.picture, ORIGIN_TOP_LEFT);
    }
}
