#pragma once

#include <string>

#include "engine/core/callback.h"

namespace pomari::packages {

class _DownloadHandler;

/// What comes before a download.
class DownloadHelper {
public:
    /// True means download now. False means refused, or that the parental gate is open and will answer through
    /// `actionParentalgate`. Without `actionAlertMsg` a refusal is shown by the overlay; `noAlert` shows nothing.
    static bool CheckPermissions(Callback<void(bool)> actionParentalgate,
                                 Callback<void(const std::string&)> actionAlertMsg, bool noAlert);

    /// Starts a transfer, or gives an empty handle and a message for the user in `failure`.
    static Handle<_DownloadHandler> TryStart(const std::string& url, const std::string& savePath, std::string& failure);
};

}  // namespace pomari::packages
