#pragma once

#include "engine/core/singleton.h"
#include "server/assist_dal.h"

namespace pomari::server {

/// The screens' way to the requests of `AssistDal`.
class AssistService : public Singleton<AssistService>, public AssistDal {
public:
    static void DestoryInstance();
};

}  // namespace pomari::server
