#include <gtest/gtest.h>

#include "engine/core/fatal_signals.h"

// As the app's own start does, so that a crash fails its test with the signal's line.
int main(int argc, char** argv) {
    pomari::fatal_signals::Arm();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
