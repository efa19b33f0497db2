#pragma once

#include <string>

#include "engine/core/callback.h"

namespace pomari {
class SceneObject;
}

namespace pomari::host {

/// Says what the app has asked for, where a phone would open another app.
class HostPanel : public Object {
public:
    struct Request {
        std::string title;
        std::string text;
        std::string subject;  ///< The names and addresses that the app gave.
        std::string address;  ///< Offered to the browser if it is a web address.
        Action onClose;
        /// What the panel can do in the phone's place, on a button of this title. It closes the panel first.
        std::string actionTitle;
        Action action;
    };

    /// A request that is still showing is closed first, so that it gets its answer.
    void Show(Request request);

private:
    void Close();
    void Act();

    Handle<SceneObject> panel;
    Request shown;
};

}  // namespace pomari::host
