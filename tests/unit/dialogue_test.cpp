// Dialogue scripts, the typed page and player 0's A through a conversation.
#include "engine/events.h"
#include "fixture.h"

#include "engine/animation.h"
#include "engine/dialogue.h"
#include "engine/text_utf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A data tree of its own with a Dialogues folder, the test running in its
// bin/ so that "../Dialogues/" lands in it.
class ScratchTree : public ScratchDir {
  public:
    ScratchTree() : ScratchDir("bin", {"Dialogues"}) {}

    // The name comes without its extension, which is added here, so the same string can be passed
    // on to startDialogue.
    void script(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps the bytes as the test wrote them, so a CR-LF or a lone CR in the text
        // reaches the parser unchanged on any platform. The temporary stream closes at the end of
        // the statement, so the file is complete before the next frame reads it.
        std::ofstream(root() / "Dialogues" / (name + ".txt"), std::ios::binary) << text;
    }
    void fixture(const std::string& name) const
    {
        // Without an overwrite option copy_file throws when the source is missing or the target is
        // already there, so a fixture can be copied once into a given tree.
        fs::copy_file(fs::path(KALEIDRA_SOURCE_DIR) / "tests/fixtures/dialogues" / (name + ".txt"),
                      root() / "Dialogues" / (name + ".txt"));
    }
};

sfEvent buttonPress(unsigned joystick, unsigned button)
{
    sfEvent event{};
    event.type = sfEvtJoystickButtonPressed;
    event.joystickButton.joystickId = joystick;
    event.joystickButton.button = button;
    return event;
}

// Just queues the press of button 0 on pad 0. It takes effect at the next pollEvents, so a test
// has to run a frame or poll afterwards.
void pressA(Game& game)
{
    game.platform.scriptedEvents.push_back(buttonPress(0, 0));
}

// Reads back what the SFML text really holds, which can differ from the strings kept in
// DialogueBox. The pointer belongs to the text, hence the copy. The handle must not be empty.
std::u32string shown(const Text& text)
{
    return std::u32string(reinterpret_cast<const char32_t*>(sfText_getUnicodeString(text.get())));
}

// One frame of an open box: the scene's step, then its events.
void frame(Game& game)
{
    game.dt = static_cast<float>(kScriptedStep);
    // The step comes before the events, so a press queued before the frame acts on a page that has
    // already been loaded or advanced. A page ended by that press is followed by the next one in
    // the next frame's step, which is why the tests call frame twice to reach a new page. A closed
    // box is not stepped, but its events are still polled.
    if (game.dialogue.dialogueActive == 1) {
        updateDialogue(game);
    }
    pollEvents(game, eventsDialogue);
}

} // namespace

// The number is padded to two digits and grows no further zero from 10 on. The parser looks for
// the same form: its table below has a T010 that must not be taken for page 10.
TEST(DialogueScript, TagsHaveTwoDigitsAtLeast)
{
    EXPECT_EQ(dialogueTag("W1L1Intro", 0), "W1L1Intro00");
    EXPECT_EQ(dialogueTag("W1L1Intro", 3), "W1L1Intro03");
    EXPECT_EQ(dialogueTag("W1L1Intro", 9), "W1L1Intro09");
    EXPECT_EQ(dialogueTag("W1L1Intro", 10), "W1L1Intro10");
    EXPECT_EQ(dialogueTag("W1L1Intro", 12), "W1L1Intro12");
}

TEST(DialogueScript, PagesAsTheFormatLaysThemOut)
{
    // One script, the tag looked up in it and the page expected. The label in what is printed on
    // failure, since the scripts are hard to tell apart.
    struct Case {
        const char* what;
        std::string script;
        std::string tag;
        bool found;
        int lastIndex;
        std::string portrait, font, speaker, text;
    };
    // In the lone CR case "a\rb\r\r\nc", the first CR is one break, the second CR another, and the
    // CR-LF after it counts once, which gives "a\nb\n\nc". The last index is the number in front
    // of the script and does not depend on the tag: the missing T01 still reports 4, and a script
    // without a number reports 0.
    const Case cases[] = {
        {"a plain page", "0\nT00 p.png f.ttf Pim/ Salut;", "T00", true, 0, "p.png", "f.ttf", "Pim",
         "Salut"},
        {"CR-LF inside a text is one line break", "1\r\nT01 p f Nuri/ Deux\r\nlignes;\r\n", "T01",
         true, 1, "p", "f", "Nuri", "Deux\nlignes"},
        {"so is a lone LF", "1\nT01 p f Nuri/ Deux\nlignes;\n", "T01", true, 1, "p", "f", "Nuri",
         "Deux\nlignes"},
        {"and a lone CR, even before a CR-LF", "1\nT01 p f Nuri/ a\rb\r\r\nc;", "T01", true, 1, "p",
         "f", "Nuri", "a\nb\n\nc"},
        {"the character after / is dropped, whatever it is", "0 T00 p f Bob/xHello;", "T00", true,
         0, "p", "f", "Bob", "Hello"},
        {"accents pass through", "0 T00 p f Élodie/ Déjà là ?;", "T00", true, 0, "p", "f", "Élodie",
         "Déjà là ?"},
        {"a later duplicate wins",
         "3 T02 a f First/ un; T03 b f Other/ deux; T02 c g Second/ trois;", "T02", true, 3, "c",
         "g", "Second", "trois"},
        {"page 10 has no leading zero", "12 T010 a f X/ faux; T10 b f Y/ vrai;", "T10", true, 12,
         "b", "f", "Y", "vrai"},
        {"a tag is a whole word", "0 xT00 a f X/ non; T00x b f Y/ non;", "T00", false, 0, "", "",
         "", ""},
        {"no / : the speaker stops at the end", "0 T00 p f Sans barre", "T00", true, 0, "p", "f",
         "Sans barre", ""},
        {"no ; : the text stops at the end", "0 T00 p f Pim/ sans fin\r\n", "T00", true, 0, "p",
         "f", "Pim", "sans fin\n"},
        {"the tag at the very end", "0 T00", "T00", true, 0, "", "", "", ""},
        {"missing tag", "4\nT00 p f Pim/ Salut;", "T01", false, 4, "", "", "", ""},
        {"empty script", "", "T00", false, 0, "", "", "", ""},
        {"no number first", "T00 p f Pim/ Salut;", "T00", true, 0, "p", "f", "Pim", "Salut"},
    };
    for (const Case& c : cases) {
        const DialoguePage page = parseDialoguePage(c.script, c.tag);
        EXPECT_EQ(page.found, c.found) << c.what;
        EXPECT_EQ(page.lastIndex, c.lastIndex) << c.what;
        EXPECT_EQ(page.portrait, c.portrait) << c.what;
        EXPECT_EQ(page.font, c.font) << c.what;
        EXPECT_EQ(page.speaker, c.speaker) << c.what;
        EXPECT_EQ(page.text, c.text) << c.what;
    }
}

TEST(DialogueBox, ConversationPageByPage)
{
    ScratchTree tree;
    tree.fixture("TEST_DIALOGUE");
    auto game = makeScriptedGame(true);
    game->nbPlayers = 2;
    // All the player slots get a speed, including those beyond nbPlayers, so that the check on
    // player 2 further down can tell a stop limited to the players in play from one applied to the
    // whole array.
    for (Player& p : game->players) {
        p.vx = 5.0f;
        p.vy = -3.0f;
        p.knockX = 400.0f;
        p.knockY = -200.0f;
        p.animState = ANIM_RUN;
    }
    startDialogue("TEST_DIALOGUE", *game);
    // A reference, so the checks below see the state after each frame and not a copy taken here.
    DialogueBox& d = game->dialogue;
    EXPECT_EQ(d.dialogueActive, 1);
    EXPECT_EQ(d.dialogueLoaded, 0);
    EXPECT_TRUE(d.dialogueLine.empty()) << "nothing is read before the next frame";

    frame(*game);
    EXPECT_EQ(d.dialogueLoaded, 1);
    EXPECT_EQ(d.dialogueLastIndex, 2);
    EXPECT_EQ(d.dialogueSpeaker, "Pim-Lo");
    EXPECT_EQ(d.dialogueLine, "Bienvenue à Kaleidra !");
    EXPECT_EQ(d.dialogueFontPath, "../Dialogues/Polices/Mom.ttf");
    EXPECT_EQ(shown(d.dialogueSpeakerText), U"Pim-Lo");
    // The frame that loads the page also types its first letter.
    EXPECT_EQ(shown(d.dialogueLineText), U"B");
    for (int i = 0; i < 2; ++i) {
        const Player& p = game->players[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.vx, 0.0f) << "player " << i;
        EXPECT_EQ(p.vy, 0.0f);
        EXPECT_EQ(p.knockX, 0.0f);
        EXPECT_EQ(p.knockY, 0.0f);
        EXPECT_EQ(p.animState, ANIM_IDLE);
    }
    EXPECT_EQ(game->players[2].vx, 5.0f) << "only the players in play";

    // A in the middle of the typing ends the page at once.
    pressA(*game);
    // The line has 22 characters and would need 85 frames to type, so this second frame is well
    // inside the typing. The press frees the page but loads nothing: dialogueLoaded stays 0 until
    // the next step.
    frame(*game);
    EXPECT_EQ(d.dialogueLoaded, 0);
    EXPECT_EQ(d.dialogueIndex, 1);
    EXPECT_FALSE(d.dialoguePortrait);
    EXPECT_FALSE(d.dialogueSpeakerText);
    EXPECT_TRUE(d.dialogueLine.empty());

    // The two-line page keeps its line break, on a player moving again.
    game->players[0].vx = 7.0f;
    // The first of these frames loads page 1. Its 32 characters, line break included, come one
    // every four frames, so the last appears on frame 125 and 400 frames leave the page fully
    // typed.
    for (int i = 0; i < 400; ++i) {
        frame(*game);
    }
    // The speed was set again after the box had opened, so stopping the players once in
    // startDialogue or on page 0 would fail here.
    EXPECT_EQ(game->players[0].vx, 0.0f);
    EXPECT_EQ(d.dialogueSpeaker, "Velmora");
    EXPECT_EQ(d.dialogueTyped, "Deux lignes :\nla seconde est là.");
    EXPECT_EQ(shown(d.dialogueLineText), U"Deux lignes :\nla seconde est là.");

    pressA(*game);
    frame(*game);
    // The frame before ended page 1, and this one loads page 2.
    frame(*game);
    EXPECT_EQ(d.dialogueIndex, 2);
    EXPECT_EQ(d.dialogueLine, "À bientôt !");

    // A on the last page closes the box and releases all of it.
    pressA(*game);
    frame(*game);
    EXPECT_EQ(d.dialogueActive, 0);
    EXPECT_EQ(d.dialogueLastIndex, 0);
    EXPECT_FALSE(d.dialogueBox);
    EXPECT_FALSE(d.typingSound);
    EXPECT_FALSE(d.dialogueLineText);
}

TEST(DialogueBox, TwoPressesInOnePollEndOnePage)
{
    ScratchTree tree;
    tree.fixture("TEST_DIALOGUE");
    auto game = makeScriptedGame(true);
    startDialogue("TEST_DIALOGUE", *game);
    frame(*game);
    // Other pads and other buttons do nothing.
    game->platform.scriptedEvents.push_back(buttonPress(1, 0));
    game->platform.scriptedEvents.push_back(buttonPress(0, 1));
    // Polled directly, without a step, so that a change in the box can come from the events alone.
    pollEvents(*game, eventsDialogue);
    EXPECT_EQ(game->dialogue.dialogueIndex, 0);
    EXPECT_EQ(game->dialogue.dialogueLoaded, 1);

    pressA(*game);
    pressA(*game);
    pollEvents(*game, eventsDialogue);
    EXPECT_EQ(game->dialogue.dialogueIndex, 1) << "the second A must not skip page 1";
    EXPECT_TRUE(game->platform.scriptedEvents.empty()) << "it is dropped, not kept";
    frame(*game);
    EXPECT_EQ(game->dialogue.dialogueIndex, 1);
    EXPECT_EQ(game->dialogue.dialogueSpeaker, "Velmora");

    // On the last page the second press does not reach a closed box either.
    pressA(*game);
    // This frame ends page 1 and the following one loads page 2, the last. The page has to be
    // loaded before the two presses below are polled.
    frame(*game);
    frame(*game);
    pressA(*game);
    pressA(*game);
    pollEvents(*game, eventsDialogue);
    EXPECT_EQ(game->dialogue.dialogueActive, 0);
    // Closing resets the last index but leaves dialogueIndex on the page that was closed.
    EXPECT_EQ(game->dialogue.dialogueIndex, 2);
}

TEST(DialogueBox, OnePageScriptClosesOnTheFirstA)
{
    ScratchTree tree;
    tree.script("ONE", "0\r\nONE00 p.png Mom.ttf Pim/ Seul;\r\n");
    auto game = makeScriptedGame(true);
    startDialogue("ONE", *game);
    frame(*game);
    EXPECT_EQ(game->dialogue.dialogueLine, "Seul");
    pressA(*game);
    frame(*game);
    EXPECT_EQ(game->dialogue.dialogueActive, 0);
}

TEST(DialogueBox, MissingTagShowsAnEmptyPageThatAEnds)
{
    ScratchTree tree;
    tree.script("GAP", "1\nGAP01 p.png Mom.ttf Pim/ Seconde;\n");
    auto game = makeScriptedGame(true);
    startDialogue("GAP", *game);
    // The message goes to standard output. The capture has to be ended by GetCapturedStdout before
    // another one can start.
    testing::internal::CaptureStdout();
    frame(*game);
    frame(*game); // drawn twice: nothing freed or missing is touched
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Tag introuvable : GAP00 (../Dialogues/GAP.txt)\n"), std::string::npos)
        << console;
    const DialogueBox& d = game->dialogue;
    EXPECT_FALSE(d.dialoguePortrait);
    EXPECT_TRUE(d.dialogueSpeaker.empty());
    EXPECT_TRUE(d.dialogueLine.empty());
    EXPECT_TRUE(d.dialogueTyped.empty());
    EXPECT_EQ(shown(d.dialogueLineText), U"");
    pressA(*game);
    frame(*game);
    frame(*game);
    // The script's leading 1 still gives the last index although GAP00 is absent, so A moves on to
    // page 1 instead of closing the box.
    EXPECT_EQ(d.dialogueIndex, 1);
    EXPECT_EQ(d.dialogueLine, "Seconde");
}

TEST(DialogueBox, TypesThirtyCharactersASecond)
{
    // 40 characters, some of two bytes: an accent is typed as one character.
    const std::string text = "Ça tape é à é, lettre après lettre ici !";
    // Guards the test's own data: the 40 is used again below as the ceiling of the expected count.
    ASSERT_EQ(utf8ToUtf32(text).size(), 40u);
    ScratchTree tree;
    tree.script("TYPE", "0 TYPE00 p f Pim/ " + text + ";");
    auto game = makeScriptedGame(true);
    startDialogue("TYPE", *game);
    const DialogueBox& d = game->dialogue;
    // The 40th character is due on frame 4 x 39 + 1 = 157. The frames left up to 200 check that
    // typing stops there.
    for (int n = 1; n <= 200; ++n) {
        frame(*game);
        const std::u32string typed = utf8ToUtf32(d.dialogueTyped);
        // The typed part is cut from UTF-8 bytes. A cut inside an accent would decode to the
        // replacement character U+FFFD.
        ASSERT_EQ(typed.find(U'\uFFFD'), std::u32string::npos) << "half a character at " << n;
        ASSERT_EQ(text.compare(0, d.dialogueTyped.size(), d.dialogueTyped), 0);
        // A new character on frames 1, 5, 9, ...: every fourth frame at 120 fps.
        const std::size_t expected = std::min<std::size_t>((n + 3) / 4, 40);
        // The integer division gives 1 for frames 1 to 4, 2 from frame 5, and 123 / 4 = 30 at
        // frame 120.
        ASSERT_EQ(typed.size(), expected) << "frame " << n;
        if (n == 120) {
            EXPECT_EQ(typed.size(), 30u) << "one second";
        }
    }
    EXPECT_EQ(d.dialogueTyped, text);
    // typedCount is in bytes, not characters: the five accented letters take two bytes each, so it
    // ends at 45 for 40 characters.
    EXPECT_EQ(d.typedCount, static_cast<int>(text.size())) << "stops at the end of the text";
}

TEST(DialogueBox, FollowsTheScrolledView)
{
    ScratchTree tree;
    tree.fixture("TEST_DIALOGUE");
    auto game = makeScriptedGame(true);
    // The view's centre is at x 1040 + 1920 / 2 = 2000 and y 540. The height is that of an
    // unscrolled screen, so the test covers horizontal scrolling.
    ViewHandle view(sfView_createFromRect(sfFloatRect{1040.0f, 0.0f, 1920.0f, 1080.0f}));
    sfRenderWindow_setView(game->window.get(), view.get());
    startDialogue("TEST_DIALOGUE", *game);
    frame(*game);
    const DialogueBox& d = game->dialogue;
    EXPECT_FLOAT_EQ(sfText_getPosition(d.dialogueSpeakerText.get()).x, 2000.0f - 340.0f);
    EXPECT_FLOAT_EQ(sfText_getPosition(d.dialogueSpeakerText.get()).y, 860.0f);
    // The same offset of 280 from an unscrolled centre at 960 puts the line at x 680.
    EXPECT_FLOAT_EQ(sfText_getPosition(d.dialogueLineText.get()).x, 2000.0f - 280.0f);
    EXPECT_FLOAT_EQ(sfText_getPosition(d.dialogueLineText.get()).y, 780.0f);
    EXPECT_FLOAT_EQ(sfSprite_getPosition(d.dialogueBox.get()).x, 2000.0f);
    EXPECT_FLOAT_EQ(sfSprite_getPosition(d.dialogueBox.get()).y, 864.0f);
    EXPECT_FLOAT_EQ(sfSprite_getPosition(d.dialoguePortrait.get()).x, 2000.0f - 340.0f);
}

// A refused portal or a level whose script is missing goes on: the console
// names the file, and the box shows one empty page that A closes.
TEST(DialogueBox, MissingScriptNamesTheFileAndShowsAnEmptyPage)
{
    ScratchTree tree;
    auto game = makeScriptedGame(true);
    startDialogue("NO_SUCH_SCRIPT", *game);
    testing::internal::CaptureStdout();
    frame(*game);
    frame(*game);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Erreur d'ouverture du fichier : ../Dialogues/NO_SUCH_SCRIPT.txt\n"),
              std::string::npos)
        << console;
    // A file that cannot be opened must not also be reported as a script lacking its tag.
    EXPECT_EQ(console.find("Tag introuvable"), std::string::npos) << "one line, about the file";
    const DialogueBox& d = game->dialogue;
    EXPECT_EQ(d.dialogueActive, 1);
    EXPECT_TRUE(d.dialogueLine.empty());
    EXPECT_FALSE(d.dialoguePortrait);
    pressA(*game);
    frame(*game);
    EXPECT_EQ(d.dialogueActive, 0);

    // The next script that is there opens as usual.
    tree.script("ONE", "0 ONE00 p.png Mom.ttf Pim/ Seul;");
    // The same Game is used again, so anything the failed script left behind in the box would show
    // here.
    startDialogue("ONE", *game);
    frame(*game);
    EXPECT_EQ(d.dialogueLine, "Seul");
}

TEST(DialogueScript, LeadingByteOrderMarkIsSkipped)
{
    // The literal is split because a hex escape takes in all the hex digits that follow: joined,
    // \xBF and the 2 would be read as one escape.
    const DialoguePage page = parseDialoguePage("\xEF\xBB\xBF"
                                                "2 T01 p f Pim/ Salut;",
                                                "T01");
    // The mark stands right before the number. If it were not skipped, the script would look like
    // one with no number first, whose last index is 0.
    EXPECT_EQ(page.lastIndex, 2);
    EXPECT_TRUE(page.found);
    EXPECT_EQ(page.text, "Salut");
}
