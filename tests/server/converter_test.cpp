/*
 * Checks how values are read from server replies and from saved text: lenient fields, a record's
 * round trip, dates under a pattern and AES. Reply wraps a fragment as the data of a reply without
 * an error, so the cases differ in that fragment alone. Date results depend on the time zone of
 * the whole process, so each date test sets TZ and calls tzset before it converts anything. The
 * test of past times also fixes the current moment.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/calendar.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "packages/res_info.h"
#include "server/data_converter.h"
#include "server/json_data_helper.h"

namespace pomari::server {
namespace {

std::string Reply(const std::string& data) { return R"({"err_code":"0","err_msg":"m","data":)" + data + "}"; }

TEST(ConverterTest, ValuesAreReadLeniently) {
    // The readers judge the same value by different rules. A flag is true for the word true in
    // either case and for exactly 1, so 2 and 1.0 are false. An integer may have spaces and a plus
    // sign but no thousands comma: "1,234.5" gives 0 as an int and 1234.5 as a double. 4294967297
    // is 2^32 + 1 and gives 0, not the 1 that cutting it to 32 bits would leave.
    const struct {
        const char* data;
        bool flag;
        int number;
        double decimal;
    } cases[] = {{"true", true, 0, 0},
                 {R"("TRUE")", true, 0, 0},
                 {R"("1")", true, 1, 1},
                 {"1", true, 1, 1},
                 {"2", false, 2, 2},
                 {"1.0", false, 1, 1},
                 {R"(" +12 ")", false, 12, 12},
                 {R"("1,234.5")", false, 0, 1234.5},
                 {"4294967297", false, 0, 4294967297},
                 {"null", false, 0, 0},
                 {"[1]", false, 0, 0}};
    for (const auto& [data, flag, number, decimal] : cases) {
        EXPECT_EQ(JsonDataHelper::GetBoolValue(true, Reply(data)).Data, flag) << data;
        EXPECT_EQ(JsonDataHelper::GetIntValue(true, Reply(data)).Data, number) << data;
        EXPECT_EQ(JsonDataHelper::GetDoubleValue(true, Reply(data)).Data, decimal) << data;
    }
    EXPECT_EQ(JsonDataHelper::GetInt64Value(true, Reply("4294967297")).Data, 4294967297);
    // The default stands in for null, but text that is no number gives 0 and not the default.
    EXPECT_EQ(JsonDataConverter::GetInt(ParseJson(R"({"a":null})"), "a", 3), 3);
    EXPECT_EQ(JsonDataConverter::GetInt(ParseJson(R"({"a":"x"})"), "a", 3), 0);
    // An action succeeds on the text "success"; the value true is not accepted in its place.
    EXPECT_TRUE(JsonDataHelper::ApiAction(true, Reply(R"("success")")).Succeed);
    EXPECT_THAT(JsonDataHelper::ApiAction(true, Reply("true")), testing::FieldsAre(false, "m"));
}

TEST(ConverterTest, ARecordFromAReplySurvivesItsFileForm) {
    using packages::RecommendResInfo;
    // An empty object where a list is expected counts as a good reply.
    EXPECT_TRUE(JsonDataHelper::GetModelList<RecommendResInfo>(true, Reply("{}")).IsOk());
    // The 5 is no record but still takes a place in the list, so there are two entries and the
    // last is dropped. res_id 7 fills both ResId, as text, and LevelId, as a number, and the
    // version 1.2 becomes text.
    auto list =
        JsonDataHelper::GetModelList<RecommendResInfo>(true, Reply(R"([{"res_id":7,"ver":1.2,"file":"中\""},5])")).Data;
    ASSERT_EQ(list.size(), 2u);
    list.pop_back();
    list[0].DownloadStatus = packages::DownloadStatus::WaitVerify;

    const std::string text = JsonHelper::ToJson(list);
    EXPECT_EQ(text, R"([{"ResId":"7","LevelId":7,"ModuleName":"","Version":"1.2","LevelFile":"中\"","SizeByte":0,)"
                    R"("LocalVersion":"","DownloadErrNum":0,"SavePath":"","DownloadStatus":2,"IsUnZiped":false,)"
                    R"("UpdateLevel":false,"IsNoBgDownload":false,"PreLevelFile":""}])");
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::getArrayForWrapper<RecommendResInfo>(text)), text);
    // Unknown fields are passed over, but otherwise the file form is read strictly: a number given
    // as text, or one beyond the range of int, makes the whole list unreadable. Replies are
    // lenient about both.
    EXPECT_TRUE(JsonHelper::getArray<RecommendResInfo>(R"([{"Unknown":1}])"));
    for (const char* damaged : {"", "[{", "{}", "[1]", R"([{"LevelId":"7"}])", R"([{"LevelId":4294967297}])"}) {
        EXPECT_FALSE(JsonHelper::getArray<RecommendResInfo>(damaged)) << damaged;
    }
}

TEST(ConverterTest, DatesFollowTheirPatternInLocalTime) {
    // In a TZ value the sign is reversed, so CST-8 is eight hours ahead of UTC. The moment
    // 1709164805 is 00:00:05 UTC and reads as 08:00:05.
    setenv("TZ", "CST-8", 1);
    tzset();
    constexpr const char* kPattern = "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(DataConverter::TimeStampToString(1'709'164'805, kPattern), "2024-02-29 08:00:05");
    EXPECT_EQ(DataConverter::StringToDateTime("2024-02-29 08:00:05", kPattern), 1'709'164'805);
    // These fail on an empty text, a day that 2023 did not have, hour 24, the wrong separator and
    // one digit too many.
    for (const char* bad :
         {"", "2023-02-29 08:00:05", "2024-02-29 24:00:05", "2024/02/29 08:00:05", "2024-02-29 08:00:051"}) {
        EXPECT_FALSE(DataConverter::StringToDateTime(bad, kPattern)) << bad;
    }
}

TEST(ConverterTest, ALocalDateAndTimeReadsBackAsTheSameMomentAlsoInSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr const char* kPattern = "yyyy-MM-dd HH:mm:ss";
    // DateTimeToString uses the offset in force at the moment, TimeStampToString the standard one
    // all year. At 00:00:05 UTC on 1 July the first gives 02:00:05 and the second 01:00:05; in
    // February they agree.
    const struct {
        int64_t moment;
        const char* local;
        const char* standard;
    } cases[] = {{1'709'164'805, "2024-02-29 01:00:05", "2024-02-29 01:00:05"},
                 {1'719'792'005, "2024-07-01 02:00:05", "2024-07-01 01:00:05"}};
    for (const auto& [moment, local, standard] : cases) {
        EXPECT_EQ(DataConverter::DateTimeToString(moment, kPattern), local);
        EXPECT_EQ(DataConverter::StringToDateTime(local, kPattern), moment);
        EXPECT_EQ(DataConverter::TimeStampToString(static_cast<double>(moment), kPattern), standard);
    }
}

TEST(ConverterTest, ATimeReadBackAsPastIsTheLatestMomentItNamesThatHasPassed) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr const char* kPattern = "yyyy-MM-dd HH:mm:ss";
    // 02:40 in the second pass of the hour that the clocks go back.
    constexpr int64_t kNow = 1'761'442'800;
    calendar::Set(kNow);
    // Between 02:00 and 03:00 a time names two moments that night. 02:30 is taken from the second
    // pass, ten minutes ago. The second 02:45 is still five minutes ahead, so the first pass is
    // meant. 03:30 has not come at all yet and is held at the present.
    const struct {
        const char* local;
        int64_t moment;
    } cases[] = {{"2025-10-26 02:30:00", 1'761'442'200},
                 {"2025-10-26 02:45:00", 1'761'439'500},
                 {"2025-07-01 02:00:05", 1'751'328'005},
                 {"2025-10-26 03:30:00", kNow}};
    for (const auto& [local, moment] : cases)
        EXPECT_EQ(DataConverter::StringToPastDateTime(local, kPattern), moment) << local;
    // The clocks skipped 02:30 that day; it reads as an hour either side.
    EXPECT_THAT(DataConverter::StringToPastDateTime("2025-03-30 02:30:00", kPattern),
                testing::Optional(testing::AnyOf(1'743'294'600, 1'743'298'200)));
    // A time without its seconds does not fit the pattern and gives no result.
    EXPECT_FALSE(DataConverter::StringToPastDateTime("2025-10-26 02:30", kPattern));
}

TEST(ConverterTest, AesAgreesWithTheOpensslCommand) {
    // This has to run before the key is set, since a missing key must raise an error.
    EXPECT_ANY_THROW(DataConverter::AesEncrypt("without a key"));
    application::Current().settings["AesKey"] = "sample_aes_key_for_local_use_001";
    EXPECT_EQ(DataConverter::AesEncrypt("hello 世界"), "nI/v99cW0w+m384oJyya2g==");
    EXPECT_EQ(DataConverter::AesDecrypt("nI/v99cW0w+m384oJyya2g=="), "hello 世界");
    // Text that is not Base64 raises an error too, so a caller cannot mistake it for an empty
    // result.
    EXPECT_ANY_THROW(DataConverter::AesDecrypt("not Base64"));
}

}  // namespace
}  // namespace pomari::server
