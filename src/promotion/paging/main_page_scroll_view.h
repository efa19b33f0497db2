#pragma once

#include <array>

#include "promotion/paging/pager.h"

namespace pomari::promotion {

enum class ScrolType { HorizontalType, VerticalType };
constexpr auto EnumNames(ScrolType) { return std::array{"HorizontalType", "VerticalType"}; }

/// Turns one page for a short swipe, with a sound, and glides there slowly.
class MainPageScrollView : public Pager {
public:
    static void Describe(Type<MainPageScrollView>& type);

    /// Takes the children of the scene's object "Content" as the pages.
    void Init();
    /// Glides to a page without telling the listener.
    void scrollToPage(int page);
    void SetPagechangeListener(Callback<void(int)> listener) { action = std::move(listener); }

    bool isDraging = false;

private:
    bool RunsVertically() const override { return scroltype == ScrolType::VerticalType; }
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    ScrolType scroltype = ScrolType::HorizontalType;
    /// The part of a glide that is done in a second.
    float movetime = 0.3f;
    /// How far a drag must move the normalised position to count as a swipe.
    float offset = 0.03f;

    std::vector<float> pages;  ///< Empty when there is nothing to turn.
    int currentindex = 0;
    float timer = 0;
    float startmovepos = 0;
    bool ismoving = false;
    Vec2 startPos{0};
    Callback<void(int)> action;
};

}  // namespace pomari::promotion
