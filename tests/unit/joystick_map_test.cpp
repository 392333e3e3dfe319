/*
 * Checks how raw pad axes become the axes the game reads, working from plain arrays without a
 * device. The layout found by detectPadLayout decides the treatment: SplitTriggers merges two
 * trigger axes into Z and flips the D-pad's vertical axis, while WindowsLike passes the values
 * through. Whole snapshots go through mapAxes and single moves through mapMoveEvent, and both must
 * give the same value for the same raw array.
 */
#include "engine/joystick_map.h"

#include <SFML/Window/Joystick.h>

#include <gtest/gtest.h>

namespace {

// Zero would mean a half-pressed trigger on this layout, so a zeroed array is not a pad at rest
// until both triggers are put at -100.
AxisArray restingXpad()
{
    AxisArray raw{};
    raw[sfJoystickZ] = -100.0f; // LT released
    raw[sfJoystickR] = -100.0f; // RT released
    return raw;
}

} // namespace

TEST(JoystickMap, SplitTriggersAreDetectedFromTheirAxes)
{
    EXPECT_EQ(detectPadLayout(true, true), PadLayout::SplitTriggers);
    EXPECT_EQ(detectPadLayout(true, false), PadLayout::WindowsLike);
    EXPECT_EQ(detectPadLayout(false, false), PadLayout::WindowsLike);
}

TEST(JoystickMap, TriggersShareOneAxisThatRestsAtZero)
{
    struct Case {
        float lt, rt, expectedZ;
    };
    // The shared value is (lt - rt) / 2: a half-pressed left trigger with the right one released
    // gives (0 + 100) / 2 = 50, and two full presses cancel out to 0.
    const Case cases[] = {
        {-100, -100, 0}, // at rest: nobody guards
        {100, -100, 100}, {-100, 100, -100}, {100, 100, 0}, {0, -100, 50},
    };
    for (const Case& c : cases) {
        AxisArray raw = restingXpad();
        raw[sfJoystickZ] = c.lt;
        raw[sfJoystickR] = c.rt;
        EXPECT_FLOAT_EQ(mapAxes(PadLayout::SplitTriggers, raw)[sfJoystickZ], c.expectedZ);
        const MappedMove fromLt = mapMoveEvent(PadLayout::SplitTriggers, sfJoystickZ, raw);
        const MappedMove fromRt = mapMoveEvent(PadLayout::SplitTriggers, sfJoystickR, raw);
        EXPECT_TRUE(fromLt.emit && fromRt.emit);
        EXPECT_EQ(fromLt.axis, sfJoystickZ);
        EXPECT_EQ(fromRt.axis, sfJoystickZ) << "RT moves are reported on the shared axis";
        EXPECT_FLOAT_EQ(fromRt.position, c.expectedZ);
    }
}

TEST(JoystickMap, DpadUpIsPositiveAndSticksPassThrough)
{
    AxisArray raw = restingXpad();
    raw[sfJoystickX] = -100.0f;
    raw[sfJoystickY] = 100.0f; // stick down
    raw[sfJoystickPovX] = 100.0f;
    raw[sfJoystickPovY] = -100.0f; // D-pad up under Linux
    const AxisArray mapped = mapAxes(PadLayout::SplitTriggers, raw);
    EXPECT_FLOAT_EQ(mapped[sfJoystickX], -100.0f);
    EXPECT_FLOAT_EQ(mapped[sfJoystickY], 100.0f);
    EXPECT_FLOAT_EQ(mapped[sfJoystickPovX], 100.0f);
    EXPECT_FLOAT_EQ(mapped[sfJoystickPovY], 100.0f);
    const MappedMove up = mapMoveEvent(PadLayout::SplitTriggers, sfJoystickPovY, raw);
    EXPECT_EQ(up.axis, sfJoystickPovY);
    EXPECT_FLOAT_EQ(up.position, 100.0f);
    const MappedMove stick = mapMoveEvent(PadLayout::SplitTriggers, sfJoystickY, raw);
    EXPECT_EQ(stick.axis, sfJoystickY);
    EXPECT_FLOAT_EQ(stick.position, 100.0f);
}

TEST(JoystickMap, WindowsLikePadsAreLeftAsTheyAre)
{
    AxisArray raw{};
    raw[sfJoystickZ] = 0.0f;
    raw[sfJoystickPovY] = 100.0f;
    EXPECT_EQ(mapAxes(PadLayout::WindowsLike, raw), raw);
    const MappedMove move = mapMoveEvent(PadLayout::WindowsLike, sfJoystickPovY, raw);
    EXPECT_EQ(move.axis, sfJoystickPovY);
    EXPECT_FLOAT_EQ(move.position, 100.0f);
}
