#pragma once

#include "engine/core/routine.h"
#include "server/api_results.h"
#include "server/records/main_info.h"

namespace pomari::server {

/// The main API's request for the data of a home page.
class VideoDal {
public:
    /// The record is empty after a failure.
    static Routine GetMainData(DataCallback<MainInfo> callback);
    /// Reads the reply's "data", "recommend" and "position" lists into the record.
    static void ReadHomePage(ApiValueInfo<MainInfo>& result, const Json& data);
};

}  // namespace pomari::server
