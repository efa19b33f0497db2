/*
 * Carries a level's id alone, so its presence in a list is what marks completion.
 */
#pragma once

#include "server/api_model.h"
#include "server/json_helper.h"

namespace pomari::server {

/// One completed level.
struct StudyProgressInfo : IApiModel {
    void JsonMap(const Json& node) override;
    void Fields(RecordFields& field);

    int GameId = 0;
};

}  // namespace pomari::server
