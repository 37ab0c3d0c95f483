/*
 * Checks that an `Image` keeps its Left and Top in single precision. Whatever is read back can be
 * stored again without changing, whether it came from the constructor or from the setters, and
 * `contains` measures from the stored float, not from the double that was passed in.
 */
#include "platform/ChangeTracker.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

namespace {

constexpr platform::Picture bulletPicture{"bullet.bmp", 20, 20};

// Adding 0.1 repeatedly in double picks up rounding error, so the sum of 1000 tenths is not
// exactly 940 in double. It still rounds to 940.0f.
double tenthsAddedUp(double start, int count) {
    double position = start;
    for (int i = 0; i < count; ++i) {
        position += 0.1;
    }
    return position;
}

struct StoredPosition {
    const char* what;
    double stored;
    float readBack;
};

TEST(ImagePosition, StoreRoundsToSinglePrecisionAndReadsBackExactly) {
    // Between 2^26 and 2^27 floats are 8 apart, so -123456789 rounds to -123456792. At 1e7 they
    // are 1 apart, so the 0.3 is lost.
    const StoredPosition positions[] = {
        {"a tenth of a twip", 840.1, 840.1f},
        {"a thousand tenths added up", tenthsAddedUp(840, 1000), 940.0f},
        {"a step past a whole twip", 2200 + 0.1 * 3, 2200.3f},
        {"negative", -45.3, -45.3f},
        {"just past the inner area", 5235.5, 5235.5f},
        {"far outside, beyond single precision's whole twips", -123456789.0, -123456792.0f},
        {"far outside, the fraction lost", 1.0e7 + 0.3, 1.0e7f},
    };
    platform::ChangeTracker changes;
    for (const StoredPosition& position : positions) {
        SCOPED_TRACE(position.what);
        platform::Image sprite("bullet", bulletPicture, position.stored, position.stored, true,
                               changes);
        EXPECT_EQ(sprite.left(), position.readBack) << "as designed";
        EXPECT_EQ(sprite.top(), position.readBack) << "as designed";

        // Moving to 0 first makes the next set a real change rather than a store of the same
        // value.
        sprite.setLeft(0);
        sprite.setTop(0);
        sprite.setLeft(position.stored);
        sprite.setTop(position.stored);
        EXPECT_EQ(sprite.left(), position.readBack);
        EXPECT_EQ(sprite.top(), position.readBack);

        // What was read is stored again unchanged: moving by zero moves nothing.
        sprite.setLeft(sprite.left());
        sprite.setTop(sprite.top());
        EXPECT_EQ(sprite.left(), position.readBack);
        EXPECT_EQ(sprite.top(), position.readBack);
    }
}

// A click between the value passed and the value stored shows which one the rectangle uses.
TEST(ImagePosition, RectangleStartsAtTheStoredPosition) {
    platform::ChangeTracker changes;
    platform::Image sprite("bullet", bulletPicture, 0, 0, true, changes);
    sprite.setLeft(840.1); // stored as 840.0999755859375
    sprite.setTop(840.1);
    // Left is 840.0999755859375, so 840.09998 is inside and 840.09997 falls before it.
    EXPECT_TRUE(sprite.contains(840.09998, 900));
    EXPECT_TRUE(sprite.contains(900, 840.09998));
    EXPECT_FALSE(sprite.contains(840.09997, 900));
    // The right edge is 840.0999755859375 + 300 = 1140.0999755859375, so 1140.09997 is still in
    // and 1140.09998 is out.
    EXPECT_TRUE(sprite.contains(1140.09997, 900)) << "the width counts from the stored Left";
    EXPECT_FALSE(sprite.contains(1140.09998, 900));
}

} // namespace
