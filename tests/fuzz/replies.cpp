// Feeds one text to every reader of server replies, and to the readers of the local record files.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "packages/level_res_info.h"
#include "packages/res_info.h"
#include "promotion/app_info.h"
#include "promotion/lists/family_records.h"
#include "server/json_data_helper.h"
#include "server/json_helper.h"
#include "server/records/cache_time_info.h"
#include "server/records/common_cache_time_info.h"
#include "server/records/level_info.h"
#include "server/records/main_info.h"
#include "server/records/setting_info.h"
#include "server/records/study_progress_info.h"
#include "server/records/user_detail_info.h"
#include "server/records/user_info.h"
#include "server/records/version_info.h"
#include "server/video_dal.h"

namespace {

using namespace pomari;
using namespace pomari::server;

// Tries the text for each type both as a single record and as a list. The results are dropped:
// here only a crash or an escaping exception counts, and since nothing catches one, a reader has
// to refuse bad text through its return value.
template <class... Records>
void ReadReply(const std::string& text) {
    (JsonDataHelper::GetModel<Records>(true, text), ...);
    (JsonDataHelper::GetModelList<Records>(true, text), ...);
}

/// A record from a file must survive being written back and read again.
template <class Record>
void ReadRecordFile(const std::string& text) {
    // Text that gives no record is simply refused, and there is nothing to compare.
    if (const auto record = JsonHelper::getModel<Record>(text)) {
        const std::string saved = JsonHelper::ToJson(*record);
        const auto again = JsonHelper::getModel<Record>(saved);
        // Compares the two saved texts, not the input, which may differ in spacing or key order
        // without any loss. It also spares the records a comparison of their own.
        if (!again || JsonHelper::ToJson(*again) != saved) std::abort();
    }
    // The same text is tried as an array as well, so one input can reach either branch.
    if (const auto records = JsonHelper::getArray<Record>(text)) {
        const std::string saved = JsonHelper::ToJson(*records);
        const auto again = JsonHelper::getArray<Record>(saved);
        if (!again || JsonHelper::ToJson(*again) != saved) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes don't end in a zero and may contain some, so the length has to be passed along.
    const std::string text(reinterpret_cast<const char*>(data), size);

    ReadReply<CacheTimeInfo, CommonCacheTimeInfo, LevelInfo, MainDataInfo, MainRecommendInfo, MainPositionInfo,
              SettingInfo, StudyProgressInfo, UserDetailInfo, UserInfo, VersionInfo, packages::LevelResInfo,
              packages::RecommendResInfo, packages::ModuleResInfo, promotion::AppInfo, promotion::MoreInfo,
              promotion::AppListInfo>(text);
    // The home page has a reader function of its own, so it doesn't fit into the type list above.
    JsonDataHelper::GetSingleValue<ApiValueInfo<MainInfo>>(true, text, &VideoDal::ReadHomePage);
    JsonDataHelper::GetStringValue(true, text);
    JsonDataHelper::GetIntValue(true, text);
    JsonDataHelper::GetInt64Value(true, text);
    JsonDataHelper::GetFloatValue(true, text);
    JsonDataHelper::GetDoubleValue(true, text);
    JsonDataHelper::GetBoolValue(true, text);
    JsonDataHelper::ApiAction(true, text);

    // These types get the stricter check of writing and reading back. Some were already read as
    // replies above, while LocalLevelResInfo and ResInfo are tried only here.
    ReadRecordFile<CacheTimeInfo>(text);
    ReadRecordFile<CommonCacheTimeInfo>(text);
    ReadRecordFile<LevelInfo>(text);
    ReadRecordFile<StudyProgressInfo>(text);
    ReadRecordFile<packages::LocalLevelResInfo>(text);
    ReadRecordFile<packages::ResInfo>(text);
    ReadRecordFile<promotion::AppInfo>(text);
    return 0;
}
