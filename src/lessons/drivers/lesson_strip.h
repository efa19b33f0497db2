#pragma once

#include "engine/scene/template.h"
#include "lessons/panels/pause_strip.h"

namespace pomari::lessons {

/// A driver's hold on the strip that stays over the scenes of its lesson. `isShowing` says whether the lesson wants the
/// strip up; a step may hide the strip for a while without changing that. Without a strip only the note changes.
template <class Strip>
class LessonStrip {
public:
    LessonStrip(Handle<Strip>& strip, bool& isShowing) : strip(strip), isShowing(isShowing) {}

    /// Makes the strip from the template of that name, unless there is one, with the driver's ways through the lesson.
    /// Only a new strip is returned, for the driver to set up.
    Handle<Strip> Add(const std::string& name, Action back, Action reset, Action pre, Action next) const {
        isShowing = true;
        if (strip) return {};
        strip = Instantiate("Prefabs/" + name, nullptr, name)->Get<Strip>();
        strip->ActionBack = std::move(back);
        strip->ActionReset = std::move(reset);
        strip->ActionPre = std::move(pre);
        strip->ActionNext = std::move(next);
        return strip;
    }

    void Show() const {
        isShowing = true;
        if (strip) strip->Owner().SetActive(true);
    }

    void Hide() const {
        isShowing = false;
        HideNoStatus();
    }

    /// Hides the strip for a step, and leaves the note as it is.
    void HideNoStatus() const {
        if (strip) strip->Owner().SetActive(false);
    }

    void Close() const {
        isShowing = false;
        if (strip) std::exchange(strip, nullptr)->Owner().Destroy();
    }

private:
    Handle<Strip>& strip;
    bool& isShowing;
};

}  // namespace pomari::lessons
