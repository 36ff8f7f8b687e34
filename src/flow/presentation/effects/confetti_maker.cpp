/*
 * Rains confetti from the top of a box collider and recycles the pieces. Each piece is in one of
 * two lists: dead ones are inactive and wait for use, alive ones fall. While active, each update
 * spawns what is due and then moves the alive pieces; those below the box return to the dead list.
 * After activity stops, updates go on until the last piece has fallen, and then observers are
 * notified.
 */
#include "flow/presentation/effects/confetti_maker.h"

#include "core/pause/pause_manager.h"
#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/effects/renderer_color.h"
#include "native/device/hardware_manager.h"

namespace {

Bounds BoundsOf(const Confetti& piece) {
    const auto* renderer = piece.GetComponent<Renderer>();
    // Without a renderer the piece counts as a point at its position.
    return renderer != nullptr ? renderer->WorldBounds() : Bounds{piece.GetTransform().Position(), {}};
}

} // namespace

void Confetti::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_UseRotation", m_UseRotation);
}

void ConfettiMaker::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_ConfettiTemplates", m_ConfettiTemplates);
    fields.Add("m_RandomColors", m_RandomColors);
    fields.AddMethod("Begin", this, &ConfettiMaker::Begin);
    fields.AddMethod("End", this, &ConfettiMaker::End);
}

void ConfettiMaker::Begin() {
    m_IsActive = true;
    m_SecondsSinceSpawn = 0.0f;
}

void ConfettiMaker::OnStart() {
    for (int i = 0; i < INITIAL_DEAD_CONFETTI_COUNT; ++i) {
        FeedDeadConfetti();
    }
}

void ConfettiMaker::OnUpdate() {
    if (PauseManager::IsPaused() || (!m_IsActive && m_AliveConfettis.empty())) {
        return;
    }
    const Bounds area = Owner().GetOrAddComponent<BoxCollider>().WorldBounds();
    if (m_IsActive) {
        m_SecondsSinceSpawn += Time::Delta();
        // Time builds up until at least one piece is due: at 10 a second, 0.25 seconds make 2. The
        // count is fixed before the loop, so resetting the clock inside doesn't shorten it.
        for (auto due = static_cast<int>(m_SecondsSinceSpawn * SPAWN_RATE); due > 0; --due) {
            SpawnConfetti(area);
            m_SecondsSinceSpawn = 0.0f;
        }
    }
    MovePieces(area);
}

void ConfettiMaker::FeedDeadConfetti() {
    if (m_ConfettiTemplates.empty()) {
        return;
    }
    Confetti& piece = Instantiate(*Random::Pick(m_ConfettiTemplates), &Owner());
    piece.Owner().SetLayer(Layers::Named("GUI"));
    // Pieces stay hidden until SpawnConfetti has placed them.
    piece.Owner().SetActive(false);
    m_DeadConfettis.emplace_back(piece);
}

void ConfettiMaker::SpawnConfetti(const Bounds& area) {
    if (m_DeadConfettis.empty()) {
        FeedDeadConfetti();
    }
    // Still empty when there are no templates to make a piece from.
    if (m_DeadConfettis.empty()) {
        return;
    }
    // Swapping the random choice to the end lets pop_back remove it without shifting the others.
    // The alive list takes its reference before that.
    std::swap(Random::Pick(m_DeadConfettis), m_DeadConfettis.back());
    Confetti& piece = *m_AliveConfettis.emplace_back(m_DeadConfettis.back());
    m_DeadConfettis.pop_back();

    piece.m_PositionVelocity = {0, -Random::Range(MIN_POSITION_VELOCITY, MAX_POSITION_VELOCITY), 0};
    if (!m_RandomColors.empty() && !HardwareManager::Instance().IsLowEndDevice()) {
        RendererColor::Set(piece.GetComponent<Renderer>(), Random::Pick(m_RandomColors));
    }
    if (piece.m_UseRotation) {
        piece.GetTransform().SetLocalAngle(Random::Range(0.0f, MAX_START_ANGLE));
        const float speed = Random::Range(MIN_ROTATION_VELOCITY, MAX_ROTATION_VELOCITY);
        piece.m_RotationVelocity = Random::Range(0, 2) == 1 ? -speed : speed;
    }
    // Half the piece's height above the top edge, so that it enters from outside the area. The
    // angle is set earlier because it affects the bounds.
    piece.GetTransform().SetPosition({Random::Range(area.Min().x, area.Max().x),
                                      area.Max().y + BoundsOf(piece).Extents().y, GetTransform().Position().z});
    piece.Owner().SetActive(true);
}

void ConfettiMaker::MovePieces(const Bounds& area) {
    // The predicate does the work as well as the test: it moves every alive piece and passes the
    // fallen ones to the dead list, while erase_if removes them from this one.
    const size_t fallenCount = std::erase_if(m_AliveConfettis, [&](const Ref<Confetti>& piece) {
        piece->GetTransform().Move(piece->m_PositionVelocity * Time::Delta());
        piece->GetTransform().Rotate({0, 0, piece->m_RotationVelocity * Time::Delta()});
        // A piece has fallen only when its top edge reaches the bottom of the area.
        if (BoundsOf(*piece).Max().y > area.Min().y) {
            return false;
        }
        piece->Owner().SetActive(false);
        m_DeadConfettis.push_back(piece);
        return true;
    });
    // Requiring a piece fallen in this very call makes the notice come once, with the last piece,
    // and not while more are still being spawned.
    if (fallenCount > 0 && !m_IsActive && m_AliveConfettis.empty()) {
        NotifyObservers();
    }
}
