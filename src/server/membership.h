#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace pomari::server {

struct UserInfo;

/// The signed-in user. A value that is unset is looked up in storage again at every read.
class Membership : public Singleton<Membership> {
public:
    static Membership& Instance() { return getInstance(); }
    static Membership& GetInstance() { return getInstance(); }
    static void DestoryInstance();

    bool Init() { return true; }

    int UserId();
    const std::string& UserToken();
    const std::string& Nickname();
    /// A picture's URL, or the number of a built-in avatar.
    const std::string& Avatar();
    int Gender();
    bool Guest() const;
    bool IsLogin() { return UserId() > 0 && !UserToken().empty(); }

    void SetUserInfo(const UserInfo& userInfo);
    /// Reloads everything from storage, after the host has signed a user in or out.
    void RefreshUserInfo();
    /// Avatar, gender and the guest flag stay.
    void Loginout();
    /// Clears the stored id, token and nickname, but not what this object has already read.
    static void ClearSavedUser();

private:
    int userId = 0;
    std::string userToken;
    std::string nickname;
    std::string avatar;
    int gender = 0;
};

}  // namespace pomari::server
