/*
 * Logs the teardown of the service, then leaves it to `Singleton`.
 */
#include "server/assist_service.h"

#include "engine/core/log.h"

namespace pomari::server {

void AssistService::DestoryInstance() {
    log::Info("AssistService DestoryInstance");
    Singleton::DestoryInstance();
}

}  // namespace pomari::server
