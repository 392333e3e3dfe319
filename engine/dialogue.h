#pragma once
// The dialogue box: a speaker's portrait and name, and a typed text.
//
// A script, ../Dialogues/NAME.txt, starts with the number of its last page,
// then holds its pages: the tag (NAME and the page number written with two
// digits at least), the portrait and font file names, one separator, the
// speaker up to "/", one separator, the text up to ";".

#include "engine/handles.h"
#include "engine/pad_event.h"

#include <string>

struct Game;

struct DialogueBox {
    Text dialogueSpeakerText;
    Text dialogueLineText;
    Sprite dialogueBox;
    Sprite dialoguePortrait;
    std::string dialogueName;
    std::string dialogueLine;  // the page's whole text
    std::string dialogueTyped; // what is typed of it so far
    std::string dialogueSpeaker;
    std::string dialogueFontPath;
    float typewriterTimer = 0.0f;
    int dialogueIndex = 0;
    int dialogueLastIndex = 0;
    int typedCount = 0; // byte position of the next character to type
    Sound typingSound;
    int dialogueLoaded = 0; // 0: the next frame loads the current page
    int dialogueActive = 0;
    bool scriptMissing = false; // the open script's file could not be read
};

// One page as a script gives it.
struct DialoguePage {
    bool found = false;
    int lastIndex = 0;
    std::string portrait;
    std::string font;
    std::string speaker;
    std::string text;
};

// The script file of a dialogue name.
std::string dialoguePath(const std::string& name);
// "W1L1Intro" and 3 give "W1L1Intro03"; from page 10 on no leading zero.
std::string dialogueTag(const std::string& name, int index);
// Reads a script (the file as stored, engine/text_file.h); when a tag stands
// twice the later page wins.
DialoguePage parseDialoguePage(const std::string& script, const std::string& tag);

void startDialogue(const std::string& tag, Game& game);
void updateDialogue(Game& game);
void initDialoguePage(Game& game);
// Reads the current page into the box; false when its tag is missing.
bool readDialogueEntry(Game& game);
void displayDialogue(Game& game);
void eventsDialogue(Game& game, const PadEvent& event);
