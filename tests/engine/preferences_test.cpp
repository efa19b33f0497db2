/*
 * Checks that preferences survive a write to disk with their types, and that unreadable files
 * count as empty.
 */
#include "engine/storage/preferences.h"

#include "support/engine_test.h"

namespace pomari {
namespace {

using PreferencesTest = test::EngineTest;

TEST_F(PreferencesTest, ValuesAreOnDiskAfterTheFrameAndKeepTheirType) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "小朋友");
    Step();
    // Opening replaces what is in memory, so the reads below come from the file.
    Preferences::Open(dataFolder / "preferences.json");

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "小朋友");
    // A string asked for as a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmpty) {
    for (const char* damaged : {"", R"({"int": 1)", "[1]"}) {
        Preferences::SetInt("int", 1);
        Preferences::Open(dataFolder.Write("preferences.json", damaged));
        EXPECT_FALSE(Preferences::Has("int"));
    }
}

}  // namespace
}  // namespace pomari
