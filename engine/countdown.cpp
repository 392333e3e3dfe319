/*
 * Shows countdown digits one after another: each grows to full size while the one before it
 * shrinks and fades. Both countdowns run through advanceAndDraw, and a DigitSet gives it the
 * sprites, the clock and the part of the shared digit arrays to use. The clocks are set to zero by
 * the init functions and only read when drawing. An init has to come first: until then the digit
 * count is 0 and nothing is drawn.
 */
#include "engine/countdown.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

constexpr sfColor kOpaqueWhite{255, 255, 255, 255};

// The digit slots of one set inside digitDone, digitScale and digitColour.
struct DigitSet {
    // A view only: the sprites stay owned by Countdown.
    std::span<Sprite> sprites;
    int first;   // index of the set's first slot
    int count;   // 3 or 5
    float clock; // startElapsed or endElapsed
    // Also a divisor, so it must be above 0. With 2 the start digits are full at 2, 3 and 4
    // seconds; with 1 the end digits are full at 1 to 5.
    float lag;   // digit i is full at clock i + lag
    sfVector2f position;
};

// The end set, first 3 and count 5, resets slots 3 to 7 and leaves the start digits alone.
void resetDigits(Game& game, int first, int count)
{
    Countdown& c = game.countdown;
    for (int i = first; i < first + count; ++i) {
        const auto d = static_cast<std::size_t>(i);
        c.digitDone[d] = 0;
        c.digitScale[d] = sfVector2f{0.0f, 0.0f};
        c.digitColour[d] = kOpaqueWhite;
    }
}

bool atMost(sfVector2f s, float v)
{
    return s.x <= v && s.y <= v;
}
bool atLeast(sfVector2f s, float v)
{
    return s.x >= v && s.y >= v;
}

void advanceAndDraw(Game& game, const DigitSet& set)
{
    if (set.count <= 0) {
        return;
    }
    Countdown& c = game.countdown;
    auto done = [&c, &set](int i) -> int& {
        // Digit 2 of the end set is slot 3 + 2 = 5.
        return c.digitDone[static_cast<std::size_t>(set.first + i)];
    };
    auto scale = [&c, &set](int i) -> sfVector2f& {
        return c.digitScale[static_cast<std::size_t>(set.first + i)];
    };
    auto colour = [&c, &set](int i) -> sfColor& {
        return c.digitColour[static_cast<std::size_t>(set.first + i)];
    };

    // `done` keeps a finished digit from growing again once it has shrunk below 1. The test comes
    // before the new scale is set, so a digit may stop slightly above 1.
    if (atMost(scale(0), 1.0f) && done(0) == 0) {
        const float s = set.clock / set.lag;
        scale(0) = sfVector2f{s, s};
    }
    for (int i = 1; i < set.count; ++i) {
        // Comes before the next test so that digit i can start in the same frame. The last digit
        // is never marked here and stays at full size.
        if (atLeast(scale(i - 1), 1.0f) && done(i - 1) == 0) {
            done(i - 1) = 1;
        }
        if (atMost(scale(i), 1.0f) && done(i) == 0 && done(i - 1) == 1) {
            sfVector2f& previous = scale(i - 1);
            // Clamped at 0, where it stops: a negative scale would show it mirrored.
            if (previous.x > 0.0f && previous.y > 0.0f) {
                // From full size to nothing in about 0.1 s, whatever the frame rate.
                const float shrink = 10.0f * game.dt;
                previous.x = std::max(0.0f, previous.x - shrink);
                previous.y = std::max(0.0f, previous.y - shrink);
                // Alpha drops in whole steps: 200 / 60 gives 3 per frame at 60 fps. The max below
                // keeps it from wrapping round past 0.
                const int fade = static_cast<int>(200.0f * game.dt);
                sfColor& faded = colour(i - 1);
                faded.a = static_cast<sfUint8>(std::max(0, static_cast<int>(faded.a) - fade));
            }
            // Start digit 1 appears just after 2 s at about 2 / 3 of its size and is full at 3 s.
            const float s = set.clock / (static_cast<float>(i) + set.lag);
            scale(i) = sfVector2f{s, s};
        }
    }
    for (int i = 0; i < set.count && i < static_cast<int>(set.sprites.size()); ++i) {
        const Sprite& digit = set.sprites[static_cast<std::size_t>(i)];
        if (!digit) {
            continue;
        }
        sfSprite_setScale(digit.get(), scale(i));
        sfSprite_setColor(digit.get(), colour(i));
        drawSprite(digit, set.position.x, set.position.y, 0.0f, game.window.get());
    }
}

} // namespace

void initStartCountdown(Game& game)
{
    Countdown& c = game.countdown;
    c.startDigits[0] = createSprite(game, "../Images/InGame/Chiffre/3.png", ORIGIN_CENTRE);
    c.startDigits[1] = createSprite(game, "../Images/InGame/Chiffre/2.png", ORIGIN_CENTRE);
    c.startDigits[2] = createSprite(game, "../Images/InGame/Chiffre/1.png", ORIGIN_CENTRE);
    c.startDigitCount = kStartDigitCount;
    resetDigits(game, 0, kStartDigitCount);
    c.startElapsed = 0.0f;
}

void initEndCountdown(Game& game)
{
    Countdown& c = game.countdown;
    c.endDigits[0] = createSprite(game, "../Images/InGame/Chiffre/5.png", ORIGIN_CENTRE);
    c.endDigits[1] = createSprite(game, "../Images/InGame/Chiffre/4.png", ORIGIN_CENTRE);
    c.endDigits[2] = createSprite(game, "../Images/InGame/Chiffre/3fin.png", ORIGIN_CENTRE);
    c.endDigits[3] = createSprite(game, "../Images/InGame/Chiffre/2fin.png", ORIGIN_CENTRE);
    c.endDigits[4] = createSprite(game, "../Images/InGame/Chiffre/1fin.png", ORIGIN_CENTRE);
    c.endDigitCount = kEndDigitCount;
    resetDigits(game, kFirstEndDigit, kEndDigitCount);
    c.endElapsed = 0.0f;
}

void drawStartCountdown(Game& game)
{
    Countdown& c = game.countdown;
    // The min keeps the start set from running into the end digits' slots.
    advanceAndDraw(game, DigitSet{c.startDigits, 0, std::min(c.startDigitCount, kStartDigitCount),
                                  c.startElapsed, 2.0f, sfVector2f{960.0f, 540.0f}});
}

void drawEndCountdown(Game& game)
{
    Countdown& c = game.countdown;
    advanceAndDraw(game,
                   DigitSet{c.endDigits, kFirstEndDigit, std::min(c.endDigitCount, kEndDigitCount),
                            c.endElapsed, 1.0f, sfVector2f{960.0f, 300.0f}});
}

// Counts and digit states are kept, so a later draw still advances them but skips the empty
// sprites; the init functions load and reset a set again.
void destroyCountdowns(Game& game)
{
    Countdown& c = game.countdown;
    for (Sprite& digit : c.startDigits) {
        digit.reset();
    }
    for (Sprite& digit : c.endDigits) {
        digit.reset();
    }
}
