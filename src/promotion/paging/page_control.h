#pragma once

#include "engine/scene/scene_script.h"
#include "engine/ui/image.h"

namespace pomari::promotion {

/// The row of dots that shows which page is open.
class PageControl : public SceneScript {
public:
    static void Describe(Type<PageControl>& type);

    /// Adds a dot for each page, with the first one lit. The dots of an earlier call are the caller's to remove.
    void BindingPage(int totalPage);
    void pageChanged(int index);

private:
    std::shared_ptr<Sprite> spritePageOn;
    std::shared_ptr<Sprite> spritePageOff;
    std::vector<Handle<Image>> imgItemList;
};

}  // namespace pomari::promotion
