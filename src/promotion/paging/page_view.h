#pragma once

#include "promotion/paging/pager.h"

namespace pomari::promotion {

/// After a drag it glides to the nearest page, but at most one page on.
class SnapPager : public Pager {
public:
    static void Describe(Type<SnapPager>& type);

    /// Jumps to a page.
    void pageTo(int index);

    Callback<void(int)> OnPageChanged;

protected:
    SnapPager(int firstPage, float sensitivity) : currentPageIndex(firstPage), sensitivity(sensitivity) {}

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// At the end of every drag, also when the page stays.
    virtual void OnSettle(int /*page*/) {}

    /// How far the content reaches beyond this object's rectangle.
    float ScrollLength() const;
    /// Works out the positions of the content's children, which lie `spacing` apart.
    void BindPages(float spacing);

    std::vector<float> posList;

private:
    void OnFrame() override;
    void SetPageIndex(int index);

    int currentPageIndex;
    /// How far the release point is carried on along the drag.
    float sensitivity;
    float smooting = 4;
    float targethorizontal = 0;
    float startTime = 0;
    float startDragValue = 0;
    bool isDrag = false;
    bool stopMove = true;
};

/// Pages of its own size, along either axis.
class PageView : public SnapPager {
public:
    static void Describe(Type<PageView>& type);

    PageView() : SnapPager(-1, 1) {}
    void ReBinding();

    bool IsVertical = false;

private:
    bool RunsVertically() const override { return IsVertical; }
};

namespace ZuvCommom {

/// Pages of its own width, for screenshots.
class PageView : public SnapPager {
public:
    PageView() : SnapPager(0, 0) {}
    void BindingData() { BindPages(Owner().Size().x); }
};

}  // namespace ZuvCommom

namespace ZuvMoreApp {

/// The carousel's pager. It announces the page after every drag as "IndexChange".
class PageView : public SnapPager {
public:
    PageView() : SnapPager(0, 0) {}
    void BindingData();

    /// From the start of a drag until a frame after its end.
    bool isMove = false;

private:
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnSettle(int page) override;
    void OnCloserPage(float distance) const override;
};

}  // namespace ZuvMoreApp
}  // namespace pomari::promotion
