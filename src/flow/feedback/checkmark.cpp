/*
 * Shows a checkmark that holds, fades and reports, and a per-app object that spawns such
 * checkmarks from templates. The spawner passes its own method to the checkmark as callback and
 * keeps the caller's callback itself, so it can remove the object before the caller hears of it.
 */
#include "flow/feedback/checkmark.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void Checkmark::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Sprite", m_Sprite);
    fields.Add("m_CheckmarkSFX", m_CheckmarkSFX);
}

void Checkmark::Show(const Callback<>& onCheckMarkDisappeared) {
    if (m_CheckmarkSFX) {
        AudioManager::Instance().PlaySFX(m_CheckmarkSFX);
    }
    // One timer covers both phases: 2.5 s in all, with the fade in the last 1.5 s.
    m_Timer = SHOWING_TIME + FADE_TIME;
    m_OnCheckMarkDisappeared = onCheckMarkDisappeared;
    SetAlpha(1.0f);
}

void Checkmark::SetAlpha(float alpha) {
    if (m_Sprite) {
        m_Sprite->SetAlpha(alpha);
    }
}

void Checkmark::OnUpdate() {
    if (m_Timer <= 0.0f || PauseManager::IsPaused()) {
        return;
    }
    m_Timer -= Time::Delta();
    // Over the first second the ratio is above 1 and the clamp holds the alpha at 1; with 0.75 s
    // left it is 0.5.
    SetAlpha(Math::Clamp01(m_Timer / FADE_TIME));
    if (m_Timer <= 0.0f) {
        std::exchange(m_OnCheckMarkDisappeared, {})();
    }
}

FestivitiesCommonFunctions& FestivitiesCommonFunctions::Instance() {
    Ref<FestivitiesCommonFunctions>& instance = PerApp<Ref<FestivitiesCommonFunctions>>::Get();
    if (!instance) {
        instance = SceneObject::Create("FestivitiesCommonFunctions").AddComponent<FestivitiesCommonFunctions>();
    }
    return *instance;
}

bool FestivitiesCommonFunctions::IsInstanceNull() {
    return !PerApp<Ref<FestivitiesCommonFunctions>>::Get();
}

void FestivitiesCommonFunctions::ShowCheckmark(Vector3 position, const Callback<>& onCheckMarkDisappeared,
                                               std::string_view templateSuffix) {
    // Done before the template is loaded, so the earlier checkmark goes even when no new one can
    // be made.
    DestroyNow(m_Checkmark);
    const std::string path = fmt::format("{}Checkmark{}", CHECKMARK_TEMPLATE_PATH, templateSuffix);
    const Checkmark* original = Assets::LoadTemplate<Checkmark>(path);
    if (original == nullptr) {
        Log::Error("m_Checkmark is null. ({})", path);
        // Runs the callback even without a checkmark, or a caller that waits for it would never go
        // on.
        onCheckMarkDisappeared();
        return;
    }
    Checkmark& checkmark = Instantiate(*original, position);
    checkmark.Show({this, &FestivitiesCommonFunctions::OnCheckmarkDisappeared});
    m_Checkmark = checkmark.Owner();
    m_OnCheckMarkDisappeared = onCheckMarkDisappeared;
}

void FestivitiesCommonFunctions::OnCheckmarkDisappeared() {
    // First, since the callback may show the next one.
    Destroy(m_Checkmark);
    // The member is emptied before the call, so a callback given to a new ShowCheckmark from
    // inside it is kept.
    std::exchange(m_OnCheckMarkDisappeared, {})();
}
