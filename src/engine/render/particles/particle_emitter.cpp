/*
 * Simulates and draws a stream of flat particles for one scene component. Once a frame, in the
 * particle phase, `Advance` moves the living particles, drops the expired ones and, while playing,
 * lets `AdvanceEmission` create new ones through `Spawn`, which rolls their values, launches them
 * and ages them to their due moment. `Draw` and `WorldBounds` read the same list, placed by
 * `ParticlesToWorld`. Particles are kept either in the emitter's space or in the world's, and
 * `Launch` must store them in the one that `ParticlesToWorld` assumes.
 */
#include "engine/render/particles/particle_emitter.h"

#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {

constexpr float FULL_TURN = 360.0f;
constexpr int HARD_PARTICLE_LIMIT = 20000;

Image SoftDot() {
    constexpr int SIDE = 64;
    constexpr float SOLID_SHARE = 0.6f;
    Image dot(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const float radius = glm::length((Vector2(x, y) + 0.5f) * (2.0f / SIDE) - 1.0f);
            dot.SetPixel(x, y,
                         Color32::From(Color::WHITE.WithAlpha(1.0f - glm::smoothstep(SOLID_SHARE, 1.0f, radius))));
        }
    }
    return dot;
}

// The generator starts from its default seed, so emitters created in the same order get the same
// seeds.
struct SharedByEmitters {
    std::shared_ptr<Texture> softDot = std::make_shared<Texture>(SoftDot());
    std::mt19937 seeds;
};

/// From a sprite's own units to a particle's place.
Matrix4 Placement(Vector2 position, float degrees, float scale) {
    const Vector2 right = Math::Rotated({scale, 0.0f}, degrees);
    // The second column is the first turned a quarter, so the sprite is turned and scaled evenly,
    // never skewed or mirrored.
    return {Vector4(right, 0, 0), Vector4(-right.y, right.x, 0, 0), Vector4(0, 0, 1, 0), Vector4(position, 0, 1)};
}

} // namespace

ParticleEmitter::ParticleEmitter() {
    SetSharedMaterial(Material::Default());
}

void ParticleEmitter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    m_Settings.Describe(fields);
    fields.AddMethod("Emit", this, &ParticleEmitter::Emit);
}

void ParticleEmitter::OnCreate() {
    Renderer::OnCreate();
    m_Random.seed(PerApp<SharedByEmitters>::Get().seeds());
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    FramePhase(eFramePhase::PARTICLES).Add(this, &ParticleEmitter::Advance);
    if (m_Settings.autoPlay) {
        Play(false);
    }
}

// Enabling again starts without old particles. Only this emitter is stopped and cleared, not those
// below it.
void ParticleEmitter::OnDisable() {
    FramePhase(eFramePhase::PARTICLES).Remove(this, &ParticleEmitter::Advance);
    Stop(false);
    Clear(false);
    Renderer::OnDisable();
}

void ParticleEmitter::Play(bool withChildren) {
    for (ParticleEmitter* emitter : Family(withChildren)) {
        // An emitter already playing keeps its round and its delay. That also makes it harmless
        // for one to appear twice in the family.
        if (!std::exchange(emitter->m_IsPlaying, true)) {
            emitter->m_IsBurstDue = true;
            emitter->m_RoundTime = 0.0f;
            emitter->m_Waited = 0.0f;
            emitter->m_ParticlesOwed = 0.0f;
        }
    }
}

void ParticleEmitter::Stop(bool withChildren) {
    for (ParticleEmitter* emitter : Family(withChildren)) {
        emitter->m_IsPlaying = false;
    }
}

void ParticleEmitter::Clear(bool withChildren) {
    for (ParticleEmitter* emitter : Family(withChildren)) {
        emitter->m_Particles.clear();
    }
}

void ParticleEmitter::Emit(int count) {
    // The cap bounds the loop for a huge count, and a negative one does nothing. This works
    // whether or not the emitter is playing.
    for (int i = 0; i < std::min(count, HARD_PARTICLE_LIMIT); ++i) {
        Spawn(0.0f);
    }
}

bool ParticleEmitter::HasLife() const {
    return std::ranges::any_of(Owner().GetComponentsInChildren<ParticleEmitter>(), [](const ParticleEmitter* emitter) {
        return emitter->IsPlaying() || emitter->ParticleCount() > 0;
    });
}

std::vector<ParticleEmitter*> ParticleEmitter::Family(bool withChildren) {
    std::vector<ParticleEmitter*> family{this};
    if (withChildren) {
        std::ranges::copy(Owner().GetComponentsInChildren<ParticleEmitter>(), std::back_inserter(family));
    }
    return family;
}

// The living move before new ones are born, since `Spawn` has already aged the newborn. Stopping
// ends only the emission: the particles left live out their time.
void ParticleEmitter::Advance() {
    const float seconds = Time::Delta();
    for (Particle& particle : m_Particles) {
        Move(particle, seconds);
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_IsPlaying) {
        return;
    }
    // The delay is waited once for each `Play`, not for each round. The frame that completes it
    // emits nothing yet.
    if (m_Waited < m_Settings.delay) {
        m_Waited += seconds;
        return;
    }
    AdvanceEmission(seconds);
}

void ParticleEmitter::AdvanceEmission(float seconds) {
    // The burst is used up even while `emitting` is off, so switching that on in mid-round waits
    // for the next round's burst.
    if (std::exchange(m_IsBurstDue, false) && m_Settings.emitting) {
        Emit(m_Settings.burst);
    }
    if (m_Settings.emitting && m_Settings.rate > 0.0f) {
        // At a rate of 100 and a frame of 0.025 seconds, 2.5 are owed: two are born, aged 0.015
        // and 0.005 seconds, and 0.5 is carried over. The cap bounds the loop after a very long
        // frame.
        m_ParticlesOwed = std::min<float>(m_ParticlesOwed + m_Settings.rate * seconds, HARD_PARTICLE_LIMIT);
        while (m_ParticlesOwed >= 1.0f) {
            m_ParticlesOwed -= 1.0f;
            // Each is as old as if it had been born on time, so that a fast stream does not come in clumps.
            Spawn(m_ParticlesOwed / m_Settings.rate);
        }
    }
    m_RoundTime += seconds;
    if (m_RoundTime >= m_Settings.duration) {
        // The excess is kept, so rounds do not drift: with a duration of 5, a time of 5.02 goes on
        // from 0.02.
        m_RoundTime -= m_Settings.duration;
        m_IsBurstDue = true;
        m_IsPlaying = m_Settings.loop;
    }
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
    const Vector2 before = particle.velocity;
    particle.velocity.y -= particle.gravity * seconds;
    // Dividing slows a particle without ever reversing it, however long the step: a drag of 2 over
    // half a second halves the velocity.
    particle.velocity /= 1.0f + m_Settings.drag * seconds;
    // The mean of the old and new velocity makes a fall without drag independent of the frame
    // rate.
    particle.position += (before + particle.velocity) * (0.5f * seconds);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleEmitter::Spawn(float age) {
    if (ParticleCount() >= std::min(m_Settings.maxParticles, HARD_PARTICLE_LIMIT)) {
        return;
    }
    Particle particle;
    particle.lifetime = Roll(m_Settings.lifetime);
    particle.size = Roll(m_Settings.size);
    particle.angle = Roll(m_Settings.angle);
    particle.spin = Roll(m_Settings.spin);
    particle.gravity = m_Settings.gravity;
    particle.spriteIndex = RollIndex(m_Settings.sprites.sprites.size());
    particle.color = m_Settings.color;
    if (!m_Settings.colors.empty()) {
        particle.color = particle.color * m_Settings.colors[RollIndex(m_Settings.colors.size())];
    }
    // Size and gravity must be set by now, as `Launch` may scale them.
    Launch(particle);
    Move(particle, age);
    // One that would have died before this frame's end is dropped. So is one with no lifetime,
    // which keeps the divisions of age by lifetime elsewhere from dividing by zero.
    if (particle.age < particle.lifetime) {
        m_Particles.push_back(particle);
    }
}

void ParticleEmitter::Launch(Particle& particle) {
    float heading = m_Settings.direction;
    Vector2 onShape{Roll({-1.0f, 1.0f}), Roll({-1.0f, 1.0f})};
    if (m_Settings.shape != eEmitterShape::Box) {
        const bool isRing = m_Settings.shape == eEmitterShape::Ring;
        const float around = Roll({0.0f, FULL_TURN});
        // The root spreads the points evenly over the disc: a quarter of them fall within half the
        // radius, which holds a quarter of the area. A ring uses the full radius and throws its
        // particles outwards.
        onShape = Math::Rotated({isRing ? 1.0f : std::sqrt(Roll({0.0f, 1.0f})), 0.0f}, around);
        heading = isRing ? around : heading;
    }
    heading += Roll({-0.5f, 0.5f}) * m_Settings.spread;

    const Vector2 scale = GetTransform().WorldScale();
    particle.position = onShape * 0.5f * m_Settings.area * scale;
    particle.velocity = Math::Rotated({Roll(m_Settings.speed), 0.0f}, heading);
    if (m_Settings.scaling == eParticleScaling::All) {
        particle.velocity *= scale;
        particle.size *= std::abs(scale.y);
        particle.gravity *= std::abs(scale.y);
    } else {
        // Only the direction follows the scale here, so a mirrored emitter throws mirrored at
        // unchanged speed.
        particle.velocity *= Vector2(Math::Sign(scale.x), Math::Sign(scale.y));
    }
    if (m_Settings.space == eParticleSpace::World) {
        const Matrix4 toWorld = EmitterToWorld();
        particle.position = toWorld * Vector4(particle.position, 0.0f, 1.0f);
        // The zero as last component leaves the emitter's position out, so the velocity is only
        // turned.
        particle.velocity = toWorld * Vector4(particle.velocity, 0.0f, 0.0f);
    }
}

// Scale is left out because `Launch` has already applied it; here it would count twice.
Matrix4 ParticleEmitter::EmitterToWorld() const {
    return glm::translate(Matrix4(1.0f), GetTransform().Position()) * glm::mat4_cast(GetTransform().Rotation());
}

Matrix4 ParticleEmitter::ParticlesToWorld() const {
    return m_Settings.space == eParticleSpace::Local ? EmitterToWorld() : Matrix4(1.0f);
}

Bounds ParticleEmitter::LocalBounds() const {
    return {Vector3(0.0f), {m_Settings.area, 0.0f}};
}

Bounds ParticleEmitter::WorldBounds() const {
    const Vector3 origin = GetTransform().Position();
    if (m_Particles.empty()) {
        return {origin, Vector3(0.0f)};
    }
    Vector2 min = m_Particles.front().position;
    Vector2 max = min;
    for (const Particle& particle : m_Particles) {
        // The whole size, not half: a sprite centred on its particle reaches at most about 0.71 of
        // it, at any angle.
        const float reach = particle.size * m_Settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    Bounds bounds = Bounds::FromCorners({min, 0.0f}, {max, 0.0f}).Transformed(ParticlesToWorld());
    // Particles have no depth of their own, so the box takes the emitter's.
    bounds.center.z = origin.z;
    return bounds;
}

void ParticleEmitter::Draw(Painter& painter) {
    const std::vector<Sprite>& sprites = m_Settings.sprites.sprites;
    const Sprite plain = sprites.empty() ? PlainSprite() : Sprite();
    const Matrix4 toWorld = ParticlesToWorld();
    for (const Particle& particle : m_Particles) {
        // The list may have become shorter since the particle rolled its index.
        const Sprite& sprite = sprites.empty() ? plain : sprites[particle.spriteIndex % sprites.size()];
        const Rect area = sprite.Area();
        const float life = particle.age / particle.lifetime;
        // The longer side becomes the particle's size: an area of 2 by 1 at size 3 is scaled by
        // 1.5, to 3 by 1.5.
        const float scale = particle.size * m_Settings.sizeOverLife.Evaluate(life) / std::max(area.width, area.height);
        const float heading = m_Settings.alignToMotion ? Math::SignedAngle({0.0f, 1.0f}, particle.velocity) : 0.0f;
        painter.Use(*SharedMaterial(), sprite.texture.get());
        painter.DrawRect(area, toWorld * Placement(particle.position, particle.angle + heading, scale),
                         particle.color * m_Settings.colorOverLife.Evaluate(life), sprite.Uvs());
    }
}

Sprite ParticleEmitter::PlainSprite() const {
    const std::shared_ptr<Texture> texture = SharedMaterial()->MainTexture();
    // The painter holds the bare texture pointer beyond `Draw`, so the texture needs an owner that
    // outlasts the sprite returned here: the material or the shared dot.
    return Sprite::Of(texture ? texture : PerApp<SharedByEmitters>::Get().softDot);
}

float ParticleEmitter::Roll(ValueRange range) {
    return Math::Lerp(range.min, range.max, std::uniform_real_distribution<float>()(m_Random));
}

size_t ParticleEmitter::RollIndex(size_t count) {
    // An empty list gives 0, as a remainder by zero is undefined.
    return count > 0 ? m_Random() % count : 0;
}
