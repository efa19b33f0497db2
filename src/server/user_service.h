#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace pomari {
class Image;
}

namespace pomari::server {

enum class LoginType { None, Guest, QQ, WeiXin, HuaWei, Mobile };

/// Shows how the user signed in, and the user's avatar.
class UserService : public Singleton<UserService> {
public:
    static UserService& Instance() { return getInstance(); }
    static UserService& GetInstance() { return getInstance(); }

    bool Init() { return true; }

    void SetLoginType(LoginType type);
    /// The path of the login type's icon, or the empty text.
    std::string GetLoginTypeImage();

    /// `avatar` is the number of a built-in avatar, or a picture's URL.
    void DisplayPortrait(bool isSystemAvatar, const std::string& avatar, Image& image) const;
    /// Does nothing when there is no such built-in avatar.
    void SetRecommendPortrait(int index, Image& image) const;

private:
    LoginType loginType = LoginType::None;
};

}  // namespace pomari::server
