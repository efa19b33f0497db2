#pragma once

#include <vector>

#include "engine/scene/scene_script.h"
#include "engine/ui/scroll_view.h"

namespace pomari::promotion {

/// Base of the scripts that make the scroll view on their object stop at whole pages.
class Pager : public SceneScript, public DragHandler {
protected:
    virtual bool RunsVertically() const { return false; }

    ScrollView& rect() const { return *Get<ScrollView>(); }
    /// The scroll view's normalised position along the pages.
    float Position() const { return rect().NormalizedPosition()[RunsVertically()]; }
    void SetPosition(float value) const {
        RunsVertically() ? rect().SetVerticalPosition(value) : rect().SetHorizontalPosition(value);
    }

    /// The page that is closest to a position. `candidate` gives way only to a closer one.
    int NearestPage(const std::vector<float>& pages, float position, int candidate = 0) const {
        for (int page = 0; page < std::ssize(pages); ++page) {
            const float distance = glm::abs(pages[page] - position);
            if (distance < glm::abs(pages.at(candidate) - position)) {
                candidate = page;
                OnCloserPage(distance);
            }
        }
        return candidate;
    }
    /// Told of each page that the search above finds closer than the one before, by its distance.
    virtual void OnCloserPage(float /*distance*/) const {}
};

}  // namespace pomari::promotion
