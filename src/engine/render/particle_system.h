#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace pomari {

/// Throws small pictures in all directions from its object. They stay behind in the world when the object moves, and
/// shrink away.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Throws the burst, and goes on at the rate.
    void Play();
    /// Throws no more; what is in the air lives on.
    void Stop() { playing = false; }
    int Count() const { return static_cast<int>(particles.size()); }

    void Draw(DrawContext& context) override;

    std::shared_ptr<Sprite> sprite;
    int burst = 0;
    float rate = 0;  ///< Particles a second.
    // Each particle draws its own from these ranges, in seconds and world units.
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.3f};
    float spin = 0;  ///< The most degrees a second, either way.
    float gravity = 0;
    std::vector<Color> colors;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float spin;
        float lifetime;
        Color color;
        float age = 0;
    };

    void OnFrame() override;
    void Emit();

    std::vector<Particle> particles;
    bool playing = false;
    float owed = 0;  ///< The fraction of a particle that earlier frames have left over.
    Mesh mesh;
};

}  // namespace pomari
