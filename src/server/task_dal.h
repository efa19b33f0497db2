#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace pomari::server {

/// The main API's request that reports the daily task.
class TaskDal {
public:
    /// Without a user there is no request and no callback.
    static Routine CompleteTask(Callback<void(bool completed)> callback);
};

}  // namespace pomari::server
