#pragma once

#include "promotion/lists/family_list.h"

namespace pomari::promotion {

/// The plain family list: each card has one button, which downloads the app or opens it.
class MoreCtl : public FamilyList {
public:
    void OnClick(Handle<SceneObject> pressed) override;

private:
    void OnStart() override;
    void OnList(bool ok, const std::string& message, const std::vector<MoreInfo>& list);
    void ShowInstalled(const SceneObject& card) const override;

    std::vector<MoreInfo> appListInfos;
};

}  // namespace pomari::promotion
