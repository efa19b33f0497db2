#pragma once

#include "engine/core/routine.h"
#include "server/api_results.h"
#include "server/records/study_progress_info.h"

namespace pomari::server {

/// The main API's requests for the current user's progress.
class StudyDal {
public:
    using ProgressCallback =
        Callback<void(bool ok, const std::string& message, const std::vector<StudyProgressInfo>& list, int userId)>;

    static Routine GetStudyProgress(ProgressCallback callback);
    /// Uploads ids that are joined by commas. The reply is not examined.
    static Routine UpdateProgress(const std::string& game_ids);
};

}  // namespace pomari::server
