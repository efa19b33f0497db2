#pragma once

#include "toolkit/paint/painter_base.h"

namespace pomari {
class Camera;
}

namespace pomari::toolkit {

/// The points that a stroke has to cover, in the checker object's own space.
/// Its file is {"gridSize": [x, y], "checkPoints": [[x, y], ...]}.
class PainterCheckData : public Asset {
public:
    static constexpr std::array kExtensions{".json"};
    static std::shared_ptr<PainterCheckData> Decode(const AssetFile& file);

    bool twoDOrThreeD = true;
    Vec2 gridSize{0};  ///< The pixels between points that were taken from a picture.
    std::vector<Vec2> checkPoints;
};

/// Measures how much of a template the pen of the painter on its object has covered. Points are screen points; an
/// empty camera is the main one.
class PainterProgressChecker : public SceneScript {
public:
    static void Describe(Type<PainterProgressChecker>& type);

    Handle<PainterBase> painter() const { return Get<PainterBase>(); }
    /// From 0 to 1; 0 without a template.
    float Progress() const;

    /// Starts `checkData` over.
    void Reset();
    /// Makes a template of a picture's pixels that are more opaque than `minAlpha`.
    void SetDataByTexture(const Texture& texture, const Texture& penTexture, float brushScale, uint8_t minAlpha);

    /// Covers the way from the last point to this one.
    void Drawing(Vec2 screenPos, Handle<Camera> camera = {}) { Drawing2(screenPos, camera); }
    /// The same, and tells whether that covered a point while others remain.
    bool Drawing2(Vec2 screenPos, Handle<Camera> camera = {});
    /// Covers the points around one place, or with `isReverse` uncovers those that a click covered.
    void ClickDraw(Vec2 screenPos, Handle<Camera> camera = {}, bool isReverse = false);
    void EndDraw() { m_isDown = false; }

    std::shared_ptr<PainterCheckData> checkData;
    /// Without it, covered points are taken out of the template itself.
    bool canResetData = true;
    /// The part of the pen's radius within which a point counts as covered. At 1 a point counts once the ink that
    /// the painter draws along the same way reaches it.
    float reach = 0.75f;

private:
    void OnStart() override { Reset(); }

    bool LerpDraw(Vec2 current, Vec2 prev);
    Vec2 ToLocal(Vec2 screenPos, Handle<Camera> camera) const;
    float Step() const { return glm::min(m_lerpSize.x, m_lerpSize.y); }
    bool Reaches(Vec2 pen, Vec2 point) const;

    bool m_isDown = false;
    Vec2 m_prevMousePosition{0};
    Vec2 m_lerpSize{0};  ///< Half of the pen's size.
    size_t m_totalCount = 0;
    /// The template, or a copy of it, that holds the points not yet covered.
    std::shared_ptr<PainterCheckData> uncovered = std::make_shared<PainterCheckData>();
    std::vector<Vec2> m_removePoints;
};

}  // namespace pomari::toolkit
