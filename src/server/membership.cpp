#include "server/membership.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/protected_storage.h"
#include "server/progress_service.h"
#include "server/records/user_info.h"
#include "shell/user_default_key.h"

namespace pomari::server {

using shell::UserDefaultKey;

void Membership::DestoryInstance() {
    log::Info("Membership DestoryInstance");
    if (!Exists()) return;
    Singleton::DestoryInstance();
    log::Info(" ~Membership");
}

int Membership::UserId() {
    if (userId <= 0) userId = Preferences::GetInt(UserDefaultKey::UserId);
    return userId;
}

const std::string& Membership::UserToken() {
    if (userToken.empty()) userToken = ProtectedStorage::GetString(UserDefaultKey::UserToken);
    return userToken;
}

const std::string& Membership::Nickname() {
    if (nickname.empty()) nickname = Preferences::GetString(UserDefaultKey::Nickname);
    return nickname;
}

const std::string& Membership::Avatar() {
    if (avatar.empty()) avatar = Preferences::GetString(UserDefaultKey::Avatar);
    return avatar;
}

int Membership::Gender() {
    if (gender <= 0) gender = Preferences::GetInt(UserDefaultKey::Gender);
    return gender;
}

bool Membership::Guest() const { return Preferences::GetInt(UserDefaultKey::Guest) == 1; }

void Membership::SetUserInfo(const UserInfo& userInfo) {
    Preferences::SetInt(UserDefaultKey::UserId, userInfo.UserId);
    ProtectedStorage::SetString(UserDefaultKey::UserToken, userInfo.UserToken);
    Preferences::SetString(UserDefaultKey::Nickname, userInfo.NickName);
    Preferences::SetString(UserDefaultKey::Avatar, userInfo.Avatar);
    Preferences::SetInt(UserDefaultKey::Guest, userInfo.Guest ? 1 : 0);
    Preferences::SetInt(UserDefaultKey::Gender, userInfo.Gender);
    RefreshUserInfo();
}

void Membership::RefreshUserInfo() {
    userId = Preferences::GetInt(UserDefaultKey::UserId);
    userToken = ProtectedStorage::GetString(UserDefaultKey::UserToken);
    nickname = Preferences::GetString(UserDefaultKey::Nickname);
    avatar = Preferences::GetString(UserDefaultKey::Avatar);
    gender = Preferences::GetInt(UserDefaultKey::Gender);
}

void Membership::Loginout() {
    ClearSavedUser();
    RefreshUserInfo();
    ProgressService::DestoryInstance();
}

void Membership::ClearSavedUser() {
    Preferences::SetInt(UserDefaultKey::UserId, 0);
    ProtectedStorage::SetString(UserDefaultKey::UserToken, "");
    Preferences::SetString(UserDefaultKey::Nickname, "");
}

}  // namespace pomari::server
