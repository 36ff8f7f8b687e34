/*
 * Turns the streak parts of the worn hairstyle into small canvases and follows how far they are
 * painted. InitStreaks builds the canvases and must run before ActivateCanvas and SetStreakColor,
 * since both only reach canvases already in the list. Each canvas notifies this component as the
 * finger moves; the average coverage is then worked out, and past the threshold the streaks are
 * filled and the observers told.
 */
#include "activities_party/hair/hair_customization_component.h"

#include "activities_creative/coloring/coloring_canvas_hint.h"
#include "activities_party/hair/hair_coloring_canvas.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "input_ui/touch/touchable_component.h"

namespace {

using TouchState = TouchableComponent::TouchableComponentState;

constexpr const char* HAIR_ID = "Hair";
constexpr const char* STREAK_MARK = "Streak";
constexpr const char* CHILD_MARK = "_child";
/// Just in front of the streak it paints.
constexpr float STREAK_CANVAS_DEPTH = -0.0001f;

std::string RunningCharacter() {
    // Without a manager the name is empty, so the ids and paths built from it keep only their
    // fixed part.
    return MinigameManager::IsInstanceNull() ? std::string() : MinigameManager::Instance().CurrentCharacterEntityId();
}

} // namespace

void HairCustomizationComponent::Describe(Fields& fields) {
    CharacterCustomizationComponent::Describe(fields);
}

const std::string& HairCustomizationComponent::ID() const {
    const std::string& own = CharacterCustomizationComponent::ID();
    if (own != HAIR_ID) {
        return own;
    }
    // The method returns a reference, so the composed id has to live in a member; a local string
    // would be gone on return. Each call rebuilds it, so it follows a change of character. Any id
    // other than the bare \"Hair\" is returned as it is.
    m_RunningID = RunningCharacter() + HAIR_ID;
    return m_RunningID;
}

std::string HairCustomizationComponent::CurrentStreaksColor() const {
    if (!m_IsStreaksColorSet) {
        return {};
    }
    const Color& c = m_StreaksColor;
    // Three decimals per channel: an opaque orange of 1, 0.5, 0 gives \"RGBA(1.000, 0.500, 0.000,
    // 1.000)\".
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

void HairCustomizationComponent::Init() {
    CharacterCustomizationComponent::Init();
    InitHair();
}

void HairCustomizationComponent::InitHair() {
    InitHairColorRamp();
}

void HairCustomizationComponent::InitHairColorRamp() {
    m_HairShader = Shader::Find(DEFAULT_COLOR_RAMP_NAME);
    if (!m_HairShader) {
        Log::Warning("Could not find shader : {}", DEFAULT_COLOR_RAMP_NAME);
        // Without the shader the ramp texture is not loaded either.
        return;
    }
    const std::string rampPath = HAIR_COLOR_RAMP_PATH + RunningCharacter();
    m_HairRampTexture = Assets::Load<Texture>(rampPath);
    if (!m_HairRampTexture) {
        Log::Warning("Could not find ColorRamp : {}", rampPath);
    }
}

// The streaks.

void HairCustomizationComponent::InitStreaks() {
    // Old canvases go first, so that calling this again does not leave two sets on the hair.
    ForgetStreaks();
    // Walks a copy, so that a change to the member list during the loop, where objects are
    // activated and created, cannot invalidate the iteration.
    for (const Ref<SceneObject>& part : std::vector(m_LastActivatedSceneObjects)) {
        auto* renderer = part ? part->GetComponent<Renderer>() : nullptr;
        // Both marks must be in the name, so \"Streak_child\" passes and \"Streak\" alone does
        // not. A null part has a null renderer and stops at the first test, before its name is
        // read.
        if (renderer == nullptr || !Strings::Contains(part->Name(), STREAK_MARK) ||
            !Strings::Contains(part->Name(), CHILD_MARK)) {
            continue;
        }
        if (SceneObject* parent = part->Parent()) {
            // An active part under an inactive parent would still not show.
            parent->SetActive(true);
        }
        part->SetActive(true);
        // Only the renderer is turned off; the object stays active because the canvas becomes its
        // child.
        renderer->SetEnabled(false);

        const std::string templatePath = STREAK_CANVAS_TEMPLATE_PATH + part->Name();
        const SceneObject* original = Assets::LoadTemplate(templatePath);
        if (original == nullptr) {
            Log::Warning("No streak canvas {}", templatePath);
            continue;
        }
        SceneObject& canvasObject = Instantiate(*original, part.Get());
        const Vector3 streakPosition = part->GetTransform().LocalPosition();
        // Cancels the part's own offset in x and y: for a part at (0.3, 1.2) the canvas sits at
        // (-0.3, -1.2), which, with no rotation or scale on the part, brings it back to the origin
        // of the part's parent.
        canvasObject.GetTransform().SetLocalPosition({-streakPosition.x, -streakPosition.y, STREAK_CANVAS_DEPTH});
        canvasObject.GetTransform().SetLocalScale(Vector3(1.0f));
        auto* canvas = canvasObject.GetComponentInChildren<HairColoringCanvas>(true);
        if (canvas == nullptr) {
            continue;
        }
        m_AllHairColoringCanvas.emplace_back(canvas);
        canvas->GenerateCheckpoints();
        canvas->RegisterObserver(*this);
        if (auto* hint = canvasObject.GetComponentInChildren<ColoringCanvasHint>(true)) {
            m_AllHairColoringHints.emplace_back(hint);
        }
    }
}

void HairCustomizationComponent::ForgetStreaks() {
    // A second visit makes the canvases anew over the hairstyle now worn.
    for (const Ref<HairColoringCanvas>& canvas : m_AllHairColoringCanvas) {
        if (canvas) {
            // Observation ends before the canvas is destroyed, and the lists are emptied
            // afterwards, so no entry is left pointing at a removed canvas.
            canvas->UnregisterObserver(*this);
            Destroy(&canvas->Owner());
        }
    }
    m_AllHairColoringCanvas.clear();
    m_AllHairColoringHints.clear();
    m_Percentage = 0.0f;
}

void HairCustomizationComponent::ActivateCanvas() {
    for (const Ref<HairColoringCanvas>& canvas : m_AllHairColoringCanvas) {
        if (canvas) {
            canvas->SetIsEnabled(true);
        }
    }
    for (const Ref<ColoringCanvasHint>& hint : m_AllHairColoringHints) {
        if (hint) {
            hint->StartHint();
        }
    }
}

void HairCustomizationComponent::DisableCanvas() {
    for (const Ref<HairColoringCanvas>& canvas : m_AllHairColoringCanvas) {
        if (canvas) {
            canvas->SetIsEnabled(false);
        }
    }
    for (const Ref<ColoringCanvasHint>& hint : m_AllHairColoringHints) {
        if (hint) {
            hint->StopHint();
        }
    }
}

void HairCustomizationComponent::SetStreakColor(const Color& color) {
    m_StreaksColor = color;
    // A separate flag is needed because white is both the default and a colour that can be chosen.
    m_IsStreaksColorSet = true;
    for (const Ref<HairColoringCanvas>& canvas : m_AllHairColoringCanvas) {
        if (canvas) {
            canvas->SetBrushColor(color);
            // The paint goes, the coverage reached so far stays.
            canvas->Clear();
        }
    }
}

void HairCustomizationComponent::UpdatePourcentage() {
    // Leaving early avoids dividing by zero when there are no streaks.
    if (m_AllHairColoringCanvas.empty()) {
        m_Percentage = 0.0f;
        return;
    }
    float sum = 0.0f;
    for (const Ref<HairColoringCanvas>& canvas : m_AllHairColoringCanvas) {
        sum += canvas ? canvas->Percentage() : 0.0f;
    }
    // A plain average in which a canvas that is gone counts as zero but still divides. Coverages
    // of 1.0, 0.8 and 0.6 give 2.4 / 3 = 0.8, enough for the 0.7 threshold although no single
    // streak has to reach it.
    m_Percentage = sum / static_cast<float>(m_AllHairColoringCanvas.size());
}

void HairCustomizationComponent::CompleteTheColoring() {
    for (const Ref<HairColoringCanvas>& canvas : std::vector(m_AllHairColoringCanvas)) {
        if (canvas) {
            canvas->AutoFillWithBrushColor();
        }
    }
}

void HairCustomizationComponent::OnNotify(ISubject& sender, const Boxed& args) {
    CharacterCustomizationComponent::OnNotify(sender, args);
    const auto* state = args.TryAs<TouchState>();
    // Only a moving finger on a streak canvas leads to a new count; other senders and the start of
    // a touch end here.
    if (dynamic_cast<HairColoringCanvas*>(&sender) == nullptr || state == nullptr || *state != TouchState::TouchMoved) {
        return;
    }
    UpdatePourcentage();
    if (m_Percentage >= COLORING_COMPLETING_RATIO) {
        // The streaks are filled before the notification, so observers find them already complete.
        CompleteTheColoring();
        NotifyObservers(eHairStreaksActions::COLOR_COMPLETED);
    }
}

void HairCustomizationComponent::OnDestroy() {
    CharacterCustomizationComponent::OnDestroy();
    for (const Ref<HairColoringCanvas>& canvas : m_AllHairColoringCanvas) {
        if (canvas) {
            canvas->UnregisterObserver(*this);
        }
    }
}
