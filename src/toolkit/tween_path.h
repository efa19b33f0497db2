#pragma once

#include "engine/scene/scene_script.h"
#include "toolkit/word_data.h"

namespace pomari::toolkit {

/// A list of points in the world that can be looked up by name, in any case, while the component is enabled.
class TweenPath : public SceneScript {
public:
    static void Describe(Type<TweenPath>& type);

    std::string pathName;
    std::vector<Vec3> nodes{Vec3(0), Vec3(0)};
    int nodeCount = 2;
    std::vector<Vec3> m_localPoint;
    bool m_IsMotionNodes = true;  ///< While set, `RefreshPoint` leaves the nodes where they are.
    Vec3 m_offset{0};

    // How a scene tool draws the path, and what it notes on it.
    Color pathColor{0, 1, 1, 1};
    bool pathVisible = true;
    bool initialized = false;
    std::string initialName;

    /// A copy of the nodes. An unknown name is logged and gives nothing.
    static std::optional<std::vector<Vec3>> GetPath(const std::string& requestedName);
    static std::optional<std::vector<Vec3>> GetPathReversed(const std::string& requestedName);

    /// Notes the nodes relative to the object, so that `RefreshPoint` can make them follow it.
    void RefreshLocalPoint() { m_localPoint = TurnWorldToLocal(); }
    void RefreshPoint();

    WordStrokes SaveNodes() const;
    /// Takes a stroke's name, place and nodes. Further nodes stay, and so does the name it is registered under.
    void InitPath(const WordStrokes& wordStrokes);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vec3> TurnWorldToLocal() const;

    static inline std::map<std::string, Handle<TweenPath>> paths;
};

}  // namespace pomari::toolkit
