#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::promotion {

/// Has the host share a web page or a picture file, at once or through a panel that asks where to.
class Share : public SceneScript {
public:
    using Words = const std::string&;

    static void Describe(Type<Share>& type);

    /// The panel is made under `obj` the first time, and kept.
    void ShowShareUrlUI(Handle<SceneObject> obj, Words url, Words title, Words description, Words thumbImageUrl);
    void ShowShareImageUI(Handle<SceneObject> obj, Words url);

    /// To a WeChat friend, to WeChat's moments, and to QQ. `shareingType` is 1 for a page and 2 for a picture.
    static void wxpyShareBtnClick(int shareingType, Words url, Words title, Words description, Words thumbImageUrl);
    static void wxpyqShareBtnClick(int shareingType, Words url, Words title, Words description, Words thumbImageUrl);
    static void QQShareBtnClick(int shareingType, Words url, Words title, Words description, Words thumbImageUrl);

private:
    void ShowPanel(Handle<SceneObject> parent);
    void Bind(const char* button, decltype(&QQShareBtnClick) share);

    Handle<SceneObject> shareUI;
    int shareingType = 0;
    std::string shareUrl;
    std::string shareTitle;
    std::string shareDescription;
    std::string shareThumbImageUrl;
};

}  // namespace pomari::promotion
