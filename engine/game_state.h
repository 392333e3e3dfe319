/*
 * Numbers the screens from 0 without gaps, because handleEvents uses the value as an index into
 * tables.screens.
 */
#pragma once

enum GameState : int {
    STATE_SELECTION = 0,
    STATE_MENU = 1,
    STATE_OPTIONS = 2,
    STATE_CREDITS = 3,
    STATE_TOURNAMENT_SETUP = 4,
    STATE_GALLERY = 5,
    STATE_TOURNAMENT_ROUND = 6,
    STATE_UNUSED = 7,
    STATE_PAUSE = 8,
    STATE_BREAK = 9,
    STATE_STORY_SELECT = 10,
    STATE_STORY_LEVEL = 11,
    STATE_SHOP = 12,
    STATE_ACHIEVEMENTS = 13,
    STATE_VICTORY = 14,
};

/* One past the last state, 14 + 1; raise it with each state added at the end. */
inline constexpr int kStateCount = 15;
