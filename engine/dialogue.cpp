#include "engine/dialogue.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/text_file.h"
#include "engine/texts.h"
#include "engine/words.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

constexpr const char* kSpeakerFont = "../Dialogues/Polices/Mom.ttf";

// A new character once more than 0.025 s have passed. 1/120 s rounds up in a
// float, so three frames at 120 fps would add up to just over it: the slack
// keeps the fourth frame the one that types.
constexpr float kTypeStep = 0.025f;
constexpr float kFrameSlack = 1e-5f;

// Reads a script the way its format is laid out: a number, words, and the
// two free fields that run to "/" and ";". Every read stops at the end.
class ScriptReader {
  public:
    explicit ScriptReader(const std::string& text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }

    void skipBlanks()
    {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) {
            ++at_;
        }
    }

    // The first value; 0 when the script does not start with a number.
    int number()
    {
        skipBlanks();
        std::size_t at = at_;
        const bool negative = at < text_.size() && text_[at] == '-';
        if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) {
            ++at;
        }
        long long value = 0;
        bool digits = false;
        while (at < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at])) != 0) {
            value = std::min<long long>(value * 10 + (text_[at] - '0'),
                                        std::numeric_limits<int>::max());
            digits = true;
            ++at;
        }
        if (!digits) {
            return 0;
        }
        at_ = at;
        return static_cast<int>(negative ? -value : value);
    }

    std::string word()
    {
        skipBlanks();
        const std::size_t start = at_;
        while (!atEnd() && std::isspace(static_cast<unsigned char>(text_[at_])) == 0) {
            ++at_;
        }
        return text_.substr(start, at_ - start);
    }

    void skipOne()
    {
        if (!atEnd()) {
            ++at_;
        }
    }

    // Everything up to `end` (or to the end of the script); `end` is passed.
    std::string field(char end)
    {
        const std::size_t stop = std::min(text_.find(end, at_), text_.size());
        std::string out = text_.substr(at_, stop - at_);
        at_ = std::min(stop + 1, text_.size());
        return out;
    }

  private:
    const std::string& text_;
    std::size_t at_ = 0;
};

// Bytes of the UTF-8 character at `at`, so that accents are typed whole.
std::size_t characterLength(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    return std::min(length, text.size() - at);
}

float viewCentreX(Game& game)
{
    if (!game.window) {
        return static_cast<float>(kWorldWidth) / 2.0f;
    }
    return sfView_getCenter(sfRenderWindow_getView(game.window.get())).x;
}

// A text with no font of its own: the page that names none shows nothing.
Text bareText(unsigned characterSize)
{
    Text text;
    text.text.reset(sfText_create());
    sfText_setCharacterSize(text.get(), characterSize);
    return text;
}

void drawAtOwnPosition(const Text& text, sfRenderWindow* window)
{
    if (text) {
        const sfVector2f at = sfText_getPosition(text.get());
        drawText(text, at.x, at.y, 0.0f, window);
    }
}

void releasePage(DialogueBox& d)
{
    d.dialogueSpeaker.clear();
    d.dialogueLine.clear();
    d.dialogueTyped.clear();
    d.dialogueFontPath.clear();
    d.dialoguePortrait.reset();
    d.dialogueSpeakerText.reset();
    d.dialogueLineText.reset();
}

// Player 0's A: the page ends, and after the last one the box closes.
void endDialoguePage(Game& game)
{
    DialogueBox& d = game.dialogue;
    d.dialogueLoaded = 0;
    releasePage(d);
    // At or past the last page: a script without a sensible count still closes.
    if (d.dialogueIndex >= d.dialogueLastIndex) {
        d.dialogueBox.reset();
        d.typingSound.reset();
        d.dialogueLastIndex = 0;
        d.dialogueActive = 0;
    } else {
        ++d.dialogueIndex;
    }
}

} // namespace

std::string dialoguePath(const std::string& name)
{
    return "../Dialogues/" + name + ".txt";
}

std::string dialogueTag(const std::string& name, int index)
{
    return name + (index >= 0 && index <= 9 ? "0" : "") + std::to_string(index);
}

DialoguePage parseDialoguePage(const std::string& script, const std::string& tag)
{
    DialoguePage page;
    const std::string text = decodeText(script);
    ScriptReader reader(text);
    page.lastIndex = reader.number();
    while (!reader.atEnd()) {
        const std::string word = reader.word();
        if (word.empty() || word != tag) {
            continue;
        }
        // A later page with the same tag replaces this one.
        page.found = true;
        page.portrait = reader.word();
        page.font = reader.word();
        reader.skipOne();
        page.speaker = reader.field('/');
        reader.skipOne();
        page.text = reader.field(';');
    }
    return page;
}

void startDialogue(const std::string& tag, Game& game)
{
    game.dialogue = DialogueBox{};
    DialogueBox& d = game.dialogue;
    d.dialogueIndex = 0;
    d.dialogueLoaded = 0;
    d.dialogueName = tag;
    d.dialogueBox = createSprite(game, "../Dialogues/background.PNG", ORIGIN_CENTRE);
    d.typingSound = createSound(game, "../Sounds/Dialogues/son_dialogue.ogg");
    setSoundVolume(d.typingSound, 0.9f * game.options.masterVolume);
    d.dialogueActive = 1;
}

void updateDialogue(Game& game)
{
    DialogueBox& d = game.dialogue;
    if (d.dialogueLoaded == 0) {
        initDialoguePage(game);
        d.dialogueLoaded = 1;
    }
    displayDialogue(game);
}

bool readDialogueEntry(Game& game)
{
    DialogueBox& d = game.dialogue;
    const std::string path = dialoguePath(d.dialogueName);
    const TextFile file = readTextFile(path);
    if (!file) {
        // A missing or unreadable script must not end the game: the box
        // shows one empty page that A closes.
        std::printf("Erreur d'ouverture du fichier : %s\n", path.c_str());
        d.dialogueLastIndex = 0;
        d.scriptMissing = true;
        return false;
    }
    d.scriptMissing = false;
    DialoguePage page = parseDialoguePage(file.bytes, dialogueTag(d.dialogueName, d.dialogueIndex));
    d.dialogueLastIndex = page.lastIndex;
    // A count the pages do not match would hold the box on empty pages.
    if (d.dialogueIndex == 0 && page.lastIndex != 0) {
        const std::string last = dialogueTag(d.dialogueName, page.lastIndex);
        if (!parseDialoguePage(file.bytes, last).found) {
            std::printf("Dialogue %s : dernière page %s introuvable\n", path.c_str(), last.c_str());
        }
    }
    if (!page.found) {
        return false;
    }
    d.dialoguePortrait =
        createSprite(game, "../Dialogues/Portraits/" + page.portrait, ORIGIN_CENTRE);
    d.dialogueFontPath = "../Dialogues/Polices/" + page.font;
    d.dialogueSpeaker = std::move(page.speaker);
    d.dialogueLine = std::move(page.text);
    return true;
}

void initDialoguePage(Game& game)
{
    for (int i = 0; i < game.nbPlayers && i < kMaxPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        p.vx = 0.0f;
        p.vy = 0.0f;
        p.knockX = 0.0f;
        p.knockY = 0.0f;
        p.animState = ANIM_IDLE;
    }
    DialogueBox& d = game.dialogue;
    releasePage(d);
    d.typewriterTimer = 0.0f;
    d.typedCount = 0;
    if (readDialogueEntry(game)) {
        d.dialogueTyped.reserve(d.dialogueLine.size() + 1);
    } else if (!d.scriptMissing) {
        // An empty page that A closes like any other.
        std::printf("Tag introuvable : %s (%s)\n",
                    dialogueTag(d.dialogueName, d.dialogueIndex).c_str(),
                    dialoguePath(d.dialogueName).c_str());
    }
    const float centreX = viewCentreX(game);
    d.dialogueSpeakerText = createText(game, d.dialogueSpeaker, 20, kSpeakerFont);
    const sfFloatRect bounds = sfText_getLocalBounds(d.dialogueSpeakerText.get());
    sfText_setOrigin(d.dialogueSpeakerText.get(), sfVector2f{bounds.left + bounds.width / 2.0f,
                                                             bounds.top + bounds.height / 2.0f});
    sfText_setPosition(d.dialogueSpeakerText.get(), sfVector2f{centreX - 340.0f, 860.0f});
    d.dialogueLineText =
        d.dialogueFontPath.empty() ? bareText(30) : createText(game, "", 30, d.dialogueFontPath);
    sfText_setPosition(d.dialogueLineText.get(), sfVector2f{centreX - 280.0f, 780.0f});
}

void displayDialogue(Game& game)
{
    DialogueBox& d = game.dialogue;
    d.typewriterTimer += game.dt;
    const std::string& line = d.dialogueLine;
    const auto next = static_cast<std::size_t>(std::max(d.typedCount, 0));
    if (next < line.size() && d.dialogueTyped.size() <= next) {
        d.dialogueTyped = line.substr(0, next + characterLength(line, next));
        playSound(d.typingSound);
        setTextString(d.dialogueLineText, d.dialogueTyped);
    }
    if (d.typewriterTimer > kTypeStep + kFrameSlack) {
        if (next < line.size()) {
            d.typedCount = static_cast<int>(next + characterLength(line, next));
        }
        d.typewriterTimer = 0.0f;
    }
    sfRenderWindow* window = game.window.get();
    const float centreX = viewCentreX(game);
    drawSprite(d.dialogueBox, centreX, 864.0f, 0.0f, window);
    drawSprite(d.dialoguePortrait, centreX - 340.0f, 790.0f, 0.0f, window);
    drawAtOwnPosition(d.dialogueSpeakerText, window);
    drawAtOwnPosition(d.dialogueLineText, window);
}

void eventsDialogue(Game& game, const PadEvent& event)
{
    // Only a page on screen can end: a second A in the same poll is ignored.
    if (event.pad == 0 && event.button == PadButton::A && game.dialogue.dialogueActive == 1 &&
        game.dialogue.dialogueLoaded == 1) {
        endDialoguePage(game);
    }
}
