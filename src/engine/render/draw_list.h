#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/visual.h"

namespace pomari {

/// The scene's live visuals from back to front, each with its place on the screen. Valid until the scene changes.
class DrawList {
public:
    struct Item {
        Visual* visual;
        DrawState state;
        int order;
    };

    static DrawList ForDrawing() { return DrawList(true); }
    /// Leaves the passing effects out.
    static DrawList ForPresses() { return DrawList(false); }

    const std::vector<Item>& Items() const { return items; }
    /// Clears the batch's target to the camera's background and draws everything.
    void Draw(DrawBatch& batch) const;

private:
    explicit DrawList(bool decorated);
    void Collect(const SceneObject& object, DrawState state);

    bool decorated;
    std::vector<Item> items;
};

/// Draws the scene into the window's back buffer.
void DrawScreen();
/// Draws the scene into a picture of the screen's size.
Bitmap CaptureScreen();

}  // namespace pomari
