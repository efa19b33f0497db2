/*
 * Remembers how the user signed in, and puts the user's portrait into an image. The login type is
 * kept in memory and in the preferences, and SetLoginType writes both.
 */
#include "server/user_service.h"

#include "engine/assets/asset_source.h"
#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "server/data_converter.h"
#include "shell/user_default_key.h"
#include "toolkit/async_image_behaviour.h"

namespace pomari::server {

void UserService::SetLoginType(LoginType type) {
    loginType = type;
    Preferences::SetInt(shell::UserDefaultKey::LoginType, static_cast<int>(type));
}

std::string UserService::GetLoginTypeImage() {
    // None also means not loaded yet, so the saved number is read on first use, and again on later
    // calls while it stays None.
    if (loginType == LoginType::None)
        SetLoginType(static_cast<LoginType>(Preferences::GetInt(shell::UserDefaultKey::LoginType)));
    switch (loginType) {
        case LoginType::Guest: return "Sprites/Main/logintype_guest";
        case LoginType::QQ: return "Sprites/Main/logintype_qq";
        case LoginType::WeiXin: return "Sprites/Main/logintype_weixin";
        case LoginType::HuaWei: return "Sprites/Main/logintype_huawei";
        case LoginType::Mobile: return "Sprites/Main/logintype_mobile";
        // None and numbers without a case give an empty path.
        default: return {};
    }
}

void UserService::DisplayPortrait(bool isSystemAvatar, const std::string& avatar, Image& image) const {
    if (isSystemAvatar) {
        // A system avatar is a number in text form: "7" selects Sprites/Avatar/avatar_7.
        SetRecommendPortrait(DataConverter::ToInt(avatar, 0), image);
    } else if (!avatar.empty()) {
        toolkit::AsyncImageBehaviour::Instance().SetImage(avatar, image);
    }
}

void UserService::SetRecommendPortrait(int index, Image& image) const {
    // Without such a sprite the image keeps what it shows.
    if (auto sprite = resources::Source()->Find<Sprite>(Format("Sprites/Avatar/avatar_{}", index)))
        image.sprite = std::move(sprite);
}

}  // namespace pomari::server
