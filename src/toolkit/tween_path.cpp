/*
 * Keeps a list of world points on an object and gives out copies of it by name. Enabling enters
 * the component in the static map `paths` under its name in lower case, which is where `GetPath`
 * looks. `InitPath` and `SaveNodes` load the points from a stroke and write them to one.
 * `RefreshPoint` rebuilds the nodes from `m_localPoint`, so that list has to be filled first, by
 * `RefreshLocalPoint` or by the scene.
 */
#include "toolkit/tween_path.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace pomari::toolkit {
namespace {

const Registration<TweenPath, SceneScript> kRegistration("TweenPath");

Vec3 ToPoint(NodeVector3 node) { return {node.x, node.y, node.z}; }
NodeVector3 ToNode(Vec3 point) { return {point.x, point.y, point.z}; }

}  // namespace

void TweenPath::Describe(Type<TweenPath>& type) {
    type.Field("pathName", &TweenPath::pathName)
        .Field("pathColor", &TweenPath::pathColor)
        .Field("nodes", &TweenPath::nodes)
        .Field("nodeCount", &TweenPath::nodeCount)
        .Field("initialized", &TweenPath::initialized)
        .Field("initialName", &TweenPath::initialName)
        .Field("pathVisible", &TweenPath::pathVisible)
        .Field("m_localPoint", &TweenPath::m_localPoint)
        .Field("m_IsMotionNodes", &TweenPath::m_IsMotionNodes)
        .Field("m_offset", &TweenPath::m_offset)
        .Method("RefreshLocalPoint", &TweenPath::RefreshLocalPoint)
        .Method("RefreshPoint", &TweenPath::RefreshPoint)
        .Method("SaveNodes", &TweenPath::SaveNodes)
        .Method("InitPath", &TweenPath::InitPath);
}

std::optional<std::vector<Vec3>> TweenPath::GetPath(const std::string& requestedName) {
    const std::string name = ToLower(requestedName);
    // An entry can outlive its component, so the handle is tested as well as the key.
    if (const auto found = paths.find(name); found != paths.end() && found->second) return found->second->nodes;
    log::Info("No path with that name ({}) exists! Are you sure you wrote it correctly?", name);
    return std::nullopt;
}

std::optional<std::vector<Vec3>> TweenPath::GetPathReversed(const std::string& requestedName) {
    auto path = GetPath(requestedName);
    // Only the copy is turned round; the component keeps its order.
    if (path) std::ranges::reverse(*path);
    return path;
}

void TweenPath::RefreshPoint() {
    if (m_IsMotionNodes) return;
    // The list grows but does not shrink: with three nodes and two local points, the third node
    // stays where it is.
    nodes.resize(std::max(nodes.size(), m_localPoint.size()));
    for (size_t i = 0; i < m_localPoint.size(); ++i) {
        // With the object at x = 1, a scale of 2 and no offset, a local x of 2 gives 1 + 2 * 2 =
        // 5.
        nodes[i] = Owner().Position() + m_offset + m_localPoint[i] * Owner().LocalScale();
    }
}

WordStrokes TweenPath::SaveNodes() const {
    WordStrokes stroke{pathName, ToNode(Owner().Position())};
    // The nodes are saved as world points, just as `InitPath` reads them back, and not relative to
    // the object.
    for (const Vec3 node : nodes) stroke.nodes.push_back(ToNode(node));
    return stroke;
}

void TweenPath::InitPath(const WordStrokes& wordStrokes) {
    pathName = wordStrokes.pathName;
    Owner().SetPosition(ToPoint(wordStrokes.objectPosition));
    // There must be room before the copy below, which writes over existing elements. Two nodes and
    // a stroke of five add three, and `nodeCount` goes up by three with them.
    for (; nodes.size() < wordStrokes.nodes.size(); ++nodeCount) nodes.emplace_back();
    std::ranges::transform(wordStrokes.nodes, nodes.begin(), ToPoint);
    // Comes last, since it reads both the new nodes and the new position of the object.
    RefreshLocalPoint();
}

void TweenPath::OnEnable() {
    // A path that was renamed and then destroyed has left an empty entry behind.
    if (Handle<TweenPath>& entry = paths[ToLower(pathName)]; !entry) entry = this;
}

void TweenPath::OnDisable() { paths.erase(ToLower(pathName)); }

std::vector<Vec3> TweenPath::TurnWorldToLocal() const {
    std::vector<Vec3> points;
    points.reserve(nodes.size());
    for (const Vec3 node : nodes) points.push_back(node * Owner().LocalScale() - Owner().Position());
    return points;
}

}  // namespace pomari::toolkit
