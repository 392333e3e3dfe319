#pragma once
// The dialogue box: a speaker's portrait and name, and a typed text.

struct Game;

struct DialogueBox {
    int dialogueActive = 0;
};
