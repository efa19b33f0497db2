/*
 * Throws, moves and draws particles. Play and OnFrame both add them through Emit; OnFrame then
 * moves them all and removes the expired, and Draw builds a single mesh from the rest. Positions
 * are kept in world coordinates, so Draw has to take them back into the object's space.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<ParticleSystem, Renderer> kRegistration("ParticleSystem");

float Within(Vec2 range) { return random::Between(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("sprite", &ParticleSystem::sprite)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("spin", &ParticleSystem::spin)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("colors", &ParticleSystem::colors)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    playing = true;
    // The burst comes at once, and again with each further call.
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::Emit() {
    const float angle = glm::radians(random::Between(0.0f, 360.0f));
    particles.push_back({.position = Owner().Position(),
                         .velocity = Vec2(std::cos(angle), std::sin(angle)) * Within(speed),
                         .size = Within(size),
                         .spin = Within({-spin, spin}),
                         .lifetime = Within(lifetime),
                         .color = colors.empty() ? kWhite : random::Pick(colors)});
}

void ParticleSystem::OnFrame() {
    const float delta = game_time::Delta();
    if (playing) {
        // Whole particles are thrown and the fraction waits for the next frame: a rate of 30 over
        // 0.05 seconds owes 1.5, so one is thrown and 0.5 stays.
        for (owed += rate * delta; owed >= 1; --owed) Emit();
    }
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity.y -= gravity * delta;
        particle.position += particle.velocity * delta;
    }
    // The expired must go before they are drawn, since an age beyond the lifetime would give a
    // negative size.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(DrawContext& context) {
    if (!sprite) return;
    const Matrix toLocal = Inverse(Owner().WorldMatrix());
    mesh.Clear();
    for (const Particle& particle : particles) {
        // The cube keeps a particle large for most of its life: at half its lifetime it still has
        // 0.875 of its size, at nine tenths about 0.27.
        const float spent = particle.age / particle.lifetime;
        const Matrix place = toLocal * Compose(Vec3(particle.position, 0), {0, 0, particle.spin * particle.age},
                                               Vec3(particle.size * (1 - spent * spent * spent)));
        const size_t first = mesh.vertices.size();
        mesh.AddQuad({Vec2(-0.5f), Vec2(0.5f)}, sprite->uv, particle.color);
        // Only the corners just added are placed; earlier ones already have their own particle's
        // matrix applied.
        for (size_t i = first; i < mesh.vertices.size(); ++i) {
            mesh.vertices[i].position = Apply(place, mesh.vertices[i].position);
        }
    }
    context.Draw(mesh, BrushFor(sprite->texture.get()));
}

}  // namespace pomari
