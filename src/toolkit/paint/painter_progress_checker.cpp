/*
 * Tracks which points of a template a pen has passed and reports the covered share. Reset takes in
 * the template and the pen's size, and has to run again after either changes. Strokes erase points
 * from the uncovered list, while clicks move them to a second list from which a reversed click can
 * bring them back.
 */
#include "toolkit/paint/painter_progress_checker.h"

#include "engine/core/json_values.h"
#include "engine/render/camera.h"

namespace pomari::toolkit {
namespace {

const Registration<PainterProgressChecker, SceneScript> kRegistration("PainterProgressChecker");

constexpr float kGridPerPenSize = 0.25f;

// A pen under 4 pixels wide after scaling gives a grid of 0, where the remainder would divide by
// zero; only place 0 counts then.
bool IsOnGrid(int place, int grid) { return grid > 0 ? place % grid == 0 : place == 0; }

}  // namespace

std::shared_ptr<PainterCheckData> PainterCheckData::Decode(const AssetFile& file) {
    using namespace json_values;
    const Json json = ParseJson(file.bytes);
    auto data = std::make_shared<PainterCheckData>();
    if (ExpectObject(json).contains("gridSize"))
        data->gridSize = At("gridSize", [&] { return ReadVec2(json["gridSize"]); });
    At("checkPoints", [&] {
        const Json points = json.value("checkPoints", Json());
        for (const Json& point : ExpectList(points)) data->checkPoints.push_back(ReadVec2(point));
    });
    return data;
}

void PainterProgressChecker::Describe(Type<PainterProgressChecker>& type) {
    type.Field("checkData", &PainterProgressChecker::checkData)
        .Field("canResetData", &PainterProgressChecker::canResetData)
        .Field("reach", &PainterProgressChecker::reach);
}

float PainterProgressChecker::Progress() const {
    // With 8 points at Reset and 2 left, this is 1 - 2 / 8 = 0.75.
    return m_totalCount == 0 ? 0 : 1 - static_cast<float>(uncovered->checkPoints.size()) / m_totalCount;
}

void PainterProgressChecker::Reset() {
    if (checkData) {
        m_totalCount = checkData->checkPoints.size();
        // When the template is shared instead of copied, strokes shrink checkData too, so a later
        // Reset counts only the points still left.
        uncovered = canResetData ? std::make_shared<PainterCheckData>(*checkData) : checkData;
        m_removePoints.clear();
    }
    if (const auto pen = painter() ? painter()->PenTexture() : nullptr) {
        m_lerpSize = pen->Size() * painter()->brushScale / (2 * kPixelsPerUnit);
    }
}

void PainterProgressChecker::SetDataByTexture(const Texture& texture, const Texture& penTexture, float brushScale,
                                              uint8_t minAlpha) {
    // Cut to whole pixels: a pen of 30 at scale 0.5 gives 3.75, so the grid is 3.
    const glm::ivec2 grid(penTexture.Size() * brushScale * kGridPerPenSize);
    const Bitmap picture = texture.Pixels();
    checkData = std::make_shared<PainterCheckData>();
    checkData->gridSize = grid;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.rgba[(y * picture.width + x) * 4 + 3] <= minAlpha || !IsOnGrid(x, grid.x) ||
                !IsOnGrid(y, grid.y))
                continue;
            // The picture's middle becomes the origin: in a 100 by 60 picture, pixel (60, 30) lies
            // 10 pixels along x from it.
            checkData->checkPoints.push_back(Vec2(x - picture.width / 2, y - picture.height / 2) / kPixelsPerUnit);
        }
    }
    Reset();
}

bool PainterProgressChecker::Drawing2(Vec2 screenPos, Handle<Camera> camera) {
    const Vec2 current = ToLocal(screenPos, camera);
    const Vec2 prev = std::exchange(m_isDown, true) ? m_prevMousePosition : current;
    m_prevMousePosition = current;
    // LerpDraw has to run first, as it erases the points. The call that covers the last one
    // therefore returns false.
    return LerpDraw(current, prev) && !uncovered->checkPoints.empty();
}

void PainterProgressChecker::ClickDraw(Vec2 screenPos, Handle<Camera> camera, bool isReverse) {
    const Vec2 pen = ToLocal(screenPos, camera);
    std::vector<Vec2>& from = isReverse ? m_removePoints : uncovered->checkPoints;
    std::vector<Vec2>& to = isReverse ? uncovered->checkPoints : m_removePoints;
    for (const Vec2 point : std::exchange(from, {})) (Reaches(pen, point) ? to : from).push_back(point);
}

bool PainterProgressChecker::LerpDraw(Vec2 current, Vec2 prev) {
    const float distance = glm::distance(prev, current);
    size_t covered = 0;
    // Without a pen size the step is 0 and the loop would not end, so nothing is covered then.
    for (int i = 0; Step() > 0 && i * Step() < distance; ++i) {
        const Vec2 pen = glm::mix(prev, current, i * Step() / distance);
        covered += std::erase_if(uncovered->checkPoints, [&](Vec2 point) { return Reaches(pen, point); });
    }
    return covered > 0;
}

Vec2 PainterProgressChecker::ToLocal(Vec2 screenPos, Handle<Camera> camera) const {
    return Owner().ToLocal((camera ? camera : Camera::Main())->ScreenToWorld(screenPos));
}

// For a pen of 40 pixels the step is 20 and the default reach 15, so the circles around
// neighbouring samples overlap. At a reach of 0.5 or less, points between samples can be missed.
bool PainterProgressChecker::Reaches(Vec2 pen, Vec2 point) const { return glm::distance(pen, point) < reach * Step(); }

}  // namespace pomari::toolkit
