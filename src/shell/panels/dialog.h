#pragma once

#include "engine/scene/scene_script.h"
#include "engine/ui/text.h"

namespace pomari::shell {

/// A panel with a title and a message.
class Dialog : public SceneScript {
public:
    static void Describe(Type<Dialog>& type);

protected:
    /// Shows the panel. An empty title becomes "提示".
    void Open(const std::string& msg, TextAlign textAlign, const std::string& title);

    Handle<Text> textTitle;
    Handle<Text> textMsg;
};

}  // namespace pomari::shell
