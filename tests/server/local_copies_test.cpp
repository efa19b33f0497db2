/*
 * Tests the copies of server data that are kept in files: time stamps, one level list for each
 * subject and one progress list for each user. A test usually prepares a file or a scripted reply,
 * lets a service work, calls Settle so that its requests finish, and then compares the saved text
 * or the service's answers. The services are single instances that outlive a call, so
 * DestoryInstance plays the part of a restart: the next getInstance has to begin from the files.
 */
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "server/cache_time_service.h"
#include "server/common_cache_time_service.h"
#include "server/level_service.h"
#include "server/membership.h"
#include "server/progress_service.h"
#include "shell/game_manager.h"
#include "support/server_test.h"

namespace pomari::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StampsTest : public test::ServerTest {
protected:
    static std::vector<LevelInfo> OneLevel(int categoryId) {
        LevelInfo level;
        level.GameId = 11;
        level.CategoryId = categoryId;
        level.LevelName = "拼音";
        return {level};
    }
};

TEST_F(StampsTest, StartingUpSavesTheServersStampsBesideTheLocalOnes) {
    // A damaged file is treated as none, so its local stamps start at 0 and -1. The 4 in the
    // readable file is carried over.
    dataFolder.Write("Config/CacheTime.txt", "damaged");
    dataFolder.Write("Config/CommonCacheTime.txt", R"({"LocalAppList":4})");
    // The names change on the way in: game becomes LevelList and package becomes Res, while the
    // other three go to the common file. The 6 is sent as text and still read as a number, and
    // 5000000000 does not fit in 32 bits.
    const std::string stamps = Success(R"({"game":5,"package":"6","res":7,"res_package":5000000000,"app":9})");
    scripted.Answer([stamps](const auto& request, const auto& connection) {
        connection.Reply(200, request.Path().ends_with("last-updated-at") ? stamps : "");
    });
    shell::GameManager::EnsureExists();
    Step();
    Settle();
    const std::string levels = R"({"LevelList":5,"Res":6,"LocalLevelList":0,"LocalRes":-1})"
                               "\n";
    EXPECT_EQ(Saved("Config/CacheTime.txt"), levels);
    EXPECT_EQ(Saved("Config/CommonCacheTime.txt"),
              R"({"AppRecommendRes":7,"AppRecommendPackage":5000000000,"LocalAppRecommendRes":0,)"
              R"("LocalAppRecommendPackage":0,"AppList":9,"LocalAppList":4})"
              "\n");

    // A reply with an error code must leave the stamps alone, although its data is a valid object
    // that could be read as all zeros.
    scripted.Answer(200, R"({"err_code":3,"data":{}})");
    CacheTimeService::getInstance().RequestCacheTime();
    CommonCacheTimeService::getInstance().RequestCacheTime();
    Settle();
    EXPECT_EQ(Saved("Config/CacheTime.txt"), levels);
    EXPECT_EQ(CommonCacheTimeService::getInstance().CacheTime().AppList, 9);
}

TEST_F(StampsTest, AReplyIsLoggedInPartWithItsWholeLengthAndNoCopyOfTheToken) {
    SignIn(5);
    // A server that repeats what it was sent, as one that echoes the request's parameters would.
    std::string echoes;
    // So many copies make the reply far longer than a log line may be. The stamp stands before
    // them and must still be read from the whole reply.
    for (int i = 0; i < 400'000; ++i) echoes += std::string(kToken) + "&";
    const std::string stamps = Success(Format(R"({{"app":9,"echo":"{}"}})", echoes));
    scripted.Answer([stamps](const auto& request, const auto& connection) {
        connection.Reply(200, request.Path().ends_with("last-updated-at") ? stamps : "");
    });
    CommonCacheTimeService::getInstance().RequestCacheTime();
    Settle();
    EXPECT_EQ(CommonCacheTimeService::getInstance().CacheTime().AppList, 9);

    const size_t line = Logged().find("text=");
    ASSERT_NE(line, std::string::npos);
    const std::string logged = Logged().substr(line, Logged().find('\n', line) - line);
    // The length given is that of the reply as it came, before tokens were replaced and the text
    // was cut.
    EXPECT_THAT(logged, testing::EndsWith(Format("… ({} bytes in all)", ("text=" + stamps).size())));
    // The 40 leaves room for the note about the length that follows the cut.
    EXPECT_LE(logged.size(), log::kMaxTextBytes + 40);
    // Whole tokens have to be replaced before the text is cut. If it were cut first, a token split
    // at the limit would no longer match and its beginning would be logged.
    EXPECT_THAT(logged, testing::HasSubstr(R"("app":9,"echo":"***&***&)"));
    EXPECT_FALSE(WasLogged(kToken));
    // Not even a part of one at the cut.
    EXPECT_THAT(logged, testing::ContainsRegex(R"((&|\*\*\*)… \()"));
}

TEST_F(StampsTest, EachSubjectIsFreshOnlyByItsOwnSavedFetch) {
    LevelService& levels = LevelService::getInstance();
    EXPECT_FALSE(levels.IsFresh(1));
    for (const int subject : {1, 2}) levels.SetFetchedList(OneLevel(subject), subject);
    EXPECT_TRUE(levels.IsFresh(2));

    // A new server stamp makes both lists stale at once. Fetching subject 1 again renews that one
    // only.
    CacheTimeService::getInstance().CacheTime().LevelList = 50;
    levels.SetFetchedList(OneLevel(1), 1);
    EXPECT_TRUE(levels.IsFresh(1));
    EXPECT_FALSE(levels.IsFresh(2));

    // Lists are written to a temporary file first, and here the disk is full for subject 2. Its
    // list must not count as fresh, or it would not be fetched again after a restart that finds
    // the old file.
    files::SetFaultHook([](auto, const std::string& path) { return path.ends_with("_2.txt.temp") ? ENOSPC : 0; });
    levels.SetFetchedList(OneLevel(2), 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(levels.IsFresh(2));
}

TEST_F(StampsTest, ASavedListSurvivesARestartAndAnEmptyReply) {
    LevelService::getInstance().SetFetchedList(OneLevel(3), 3);
    LevelService::DestoryInstance();
    // An empty list right after a restart must not overwrite the saved one, which is not in memory
    // yet.
    LevelService::getInstance().SetList({}, 3);
    EXPECT_EQ(Saved("Config/LevelList_3.txt"), R"([{"GameId":11,"CategoryId":3,"LevelName":"拼音"}])"
                                               "\n");
    EXPECT_TRUE(LevelService::getInstance().GetInfo(11, 3));

    // Freshness also depends on the file being readable, not on the stamp alone.
    dataFolder.Write("Config/LevelList_3.txt", "[{");
    EXPECT_FALSE(LevelService::getInstance().IsFresh(3));
}

TEST_F(StampsTest, AKeptListIsReadFromItsFileAgainOnlyOnceTheFileHasChanged) {
    LevelService::getInstance().SetList(OneLevel(4), 4);
    // Without this restart the list would come from memory, and the file would not be read at all.
    LevelService::DestoryInstance();
    LevelService& levels = LevelService::getInstance();
    EXPECT_EQ(levels.GetInfo(11, 4)->LevelName, "拼音");

    // The same size and time as before: taken for the same file, so the list read before is still the list.
    const std::string file = levels.GetFilePath(4);
    const auto written = std::filesystem::last_write_time(file);
    ASSERT_EQ(Saved("Config/LevelList_4.txt"), R"([{"GameId":11,"CategoryId":4,"LevelName":"拼音"}])"
                                               "\n");
    // The new name has two characters of three bytes each, like the old one, so the size stays the
    // same. Putting the old time back then leaves nothing to tell the files apart.
    files::Write(file, R"([{"GameId":11,"CategoryId":4,"LevelName":"识字"}])"
                       "\n");
    std::filesystem::last_write_time(file, written);
    EXPECT_EQ(levels.GetInfo(11, 4)->LevelName, "拼音");

    // This text lacks the final newline and is one byte shorter, so the change shows even if the
    // file's time were the same.
    dataFolder.Write("Config/LevelList_4.txt", R"([{"GameId":12,"CategoryId":4,"LevelName":"数学"}])");
    EXPECT_FALSE(levels.GetInfo(11, 4));
    EXPECT_EQ(levels.GetInfo(12, 4)->LevelName, "数学");
}

class ProgressTest : public test::ServerTest {
protected:
    static ProgressService& Progress() { return ProgressService::getInstance(); }

    static std::vector<int> Ids(const ProgressService::List& list) {
        std::vector<int> ids;
        for (const auto& level : list) ids.push_back(level.GameId);
        return ids;
    }

    void Complete(int gameId) {
        Progress().UpdateProgressForGameId(gameId);
        Settle();
    }

    // The callback has to come exactly once whatever the outcome, also after an unusable reply or
    // when no server answers.
    void Sync() {
        int calls = 0;
        Progress().UpdateProgress(true, {&owner, [&] { ++calls; }});
        Settle();
        EXPECT_EQ(calls, 1);
    }

    /// Each upload as "user: ids".
    std::vector<std::string> Uploads() {
        std::vector<std::string> uploads;
        for (const auto& upload : scripted.Requests("save-progress"))
            uploads.push_back(upload.Query("user_id") + ": " + upload.Query("game_ids"));
        return uploads;
    }
};

TEST_F(ProgressTest, MergesBothWaysAndKeepsSendingWhatIsPending) {
    SignIn(1);
    // The device has 5 and 9, the server 5 and 7. The merged list keeps the local order and
    // appends 7, and only 9 is uploaded.
    dataFolder.Write("Config/LessonProgress_1.txt", R"([{"GameId":5},{"GameId":9}])");
    scripted.Answer(200, Success(R"({"user_id":1,"data":[{"game_id":5},{"game_id":7}]})"));
    Sync();
    EXPECT_EQ(Saved("Config/LessonProgress_1.txt"), R"([{"GameId":5},{"GameId":9},{"GameId":7}])"
                                                    "\n");
    Complete(12);
    Complete(12);
    // 9 is sent again together with 12, while completing 12 a second time adds no upload.
    EXPECT_THAT(Uploads(), ElementsAre("1: 9", "1: 9,12"));
}

TEST_F(ProgressTest, AnUnusableReplyOrOneForAnotherUserChangesNothing) {
    SignIn(1);
    dataFolder.Write("Config/LessonProgress_1.txt", R"([{"GameId":5}])");
    // The replies are for user 2, without a list, and not JSON at all. Level 5 is not uploaded
    // either, because without a usable list nothing shows that the server lacks it.
    for (const std::string& reply :
         {Success(R"({"user_id":2,"data":[{"game_id":7}]})"), Success(R"({"user_id":1})"), std::string("<html>")}) {
        scripted.Answer(200, reply);
        Sync();
    }
    EXPECT_THAT(Ids(Progress().GetList()), ElementsAre(5));
    EXPECT_THAT(Uploads(), IsEmpty());
}

TEST_F(ProgressTest, FollowsTheUserAndCarriesSignedOutLevelsOverOnce) {
    Complete(3);
    // Nobody is signed in, so there is nothing to fetch, and the callback must not run even later
    // in the test.
    Progress().UpdateProgress(true, [] { FAIL(); });
    SignIn(1);
    Complete(4);
    SignIn(2);
    Complete(5);
    // Level 3, completed while signed out, went to user 1, the first to sign in, and must not
    // reach user 2 as well.
    EXPECT_THAT(Ids(Progress().GetList()), ElementsAre(5));
    EXPECT_THAT(Uploads(), ElementsAre("0: 3", "1: 4", "2: 5"));

    Membership::Instance().Loginout();
    // The signed-out list is empty now, since its level was moved and not copied.
    EXPECT_THAT(Progress().GetList(), IsEmpty());
    SignIn(1);
    EXPECT_THAT(Ids(Progress().GetList()), ElementsAre(3, 4));
}

TEST_F(ProgressTest, ADamagedFileIsSetAside) {
    // The text breaks off inside its second entry. The whole file is put aside unchanged, and the
    // new list starts with 6 alone: the 5 that could still be read is not taken over.
    dataFolder.Write("Config/LessonProgress_0.txt", R"([{"GameId":5},{"Ga)");
    Complete(6);
    EXPECT_EQ(Saved("Config/LessonProgress_0.txt.damaged"), R"([{"GameId":5},{"Ga)");
    EXPECT_THAT(Ids(Progress().GetList()), ElementsAre(6));
}

TEST_F(ProgressTest, ProgressMadeOfflineReachesTheServerAtTheNextStart) {
    SignIn(1);
    UseServerAt(test::ScriptedServer::RefusingUrl());
    Complete(12);
    // No server can be reached, so level 12 stays pending in the file for the next start.
    Sync();

    ProgressService::DestoryInstance();
    UseLocalServer();
    Sync();

    // A new device, and a server that was restarted too.
    ProgressService::DestoryInstance();
    // With the file gone, level 12 can come only from the server, which must have stored it when
    // the previous Sync sent it.
    files::Remove(dataFolder / "Config/LessonProgress_1.txt");
    UseLocalServer();
    Sync();
    EXPECT_TRUE(Progress().CompleteGame(12));
}

}  // namespace
}  // namespace pomari::server
