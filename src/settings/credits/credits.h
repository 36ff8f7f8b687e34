/*
 * Declares the credits component together with the record that holds one entry of its text. Two
 * index spaces meet here: entries sit in the list behind m_Credits, while the scene objects
 * showing them sit in slots of m_CreditsComponents, and InstantiateCreditsComponent ties an entry
 * to a slot. StartCredits accepts the callback for the end, and the touch overrides feed the same
 * object that scrolls by itself, so automatic scrolling, dragging and gliding share its flags and
 * limits. CreditsInfo is defined last because it uses the enum nested in Credits.
 */
#pragma once

#include "engine/base/callback.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "input_ui/touch/base_touch_component.h"

#include <memory>
#include <vector>

class Shader;
class TouchableComponent;
class Transform;

namespace OrvikStudios::Settings {

struct CreditsInfo;

/// The credits as a roll of text lines and pictures that scrolls up by itself, can be dragged and flicked, and
/// calls back once its last line has left the top. Only a ring of line objects exists at a time.
class Credits : public Component, public ITouchable {
public:
    // There is no value for an unknown kind, so the result of ParseTextType alone cannot tell a
    // caller that a word was not recognised.
    enum class TextType { SectionTitle = 0, Heading = 1, Name = 2, Copyright = 3, Image = 4 };

    static constexpr std::string_view CREDITS_FOLDER = "XML/Credits/EN/";
    static constexpr int DEFAULT_NUM_LINES_TO_SCROLL = 100;
    static constexpr float MAX_DRAG_SPEED = 300.0f;
    static constexpr float GLIDE_THRESHOLD = 50.0f;
    static constexpr float DRAG_START_THRESHOLD = 10.0f;
    // Works out at 400, a larger number than the 300 of MAX_DRAG_SPEED.
    static constexpr float GLIDE_DECELERATION = 20.0f * 20.0f;
    static constexpr float IMAGE_COLLIDER_HEIGHT_FACTOR = 1.2f;
    static constexpr float RECYCLED_LINE_GAP_FACTOR = 1.5f;

    [[nodiscard]] static TextType ParseTextType(std::string_view type);
    [[nodiscard]] static std::string_view TextTypeName(TextType type);

    Credits();
    // Declared here and defined elsewhere because m_Touch owns a TouchableComponent that is only
    // forward declared; its deletion needs the complete type.
    ~Credits() override;

    void Describe(Fields& fields) override;

    void StartCredits(const Callback<>& onCreditsOver);
    /// For a scene that rolls the credits with nobody to tell of their end.
    void StartCredits() { StartCredits({}); }
    void FlushCredits();
    void ConsoleLog() const;
    [[nodiscard]] static bool IsRunning4xResolution();

    // The only touch call that returns an answer; the moved and ended calls have no way to refuse
    // the touch.
    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

    // Hands out a reference into the list that m_Credits owns, so it must not be kept beyond the
    // life of that list.
    [[nodiscard]] const std::vector<CreditsInfo>& Entries() const { return *m_Credits; }
    [[nodiscard]] int NumLinesToScroll() const { return m_NumLinesToScroll; }
    /// The live line objects, top first.
    [[nodiscard]] std::vector<SceneObject*> Lines() const;
    [[nodiscard]] int LinesLeftToScroll() const { return m_NumCreditsComponentsLeftToScroll; }
    [[nodiscard]] bool IsScrolling() const { return m_IsScrolling; }
    [[nodiscard]] bool IsCreditsEnded() const { return m_IsCreditsEnded; }
    [[nodiscard]] bool IsDragging() const { return m_IsDragging; }
    [[nodiscard]] bool IsAutoMoving() const { return m_IsAutoMoving; }
    [[nodiscard]] float DragSpeed() const { return m_DragSpeed; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadCredits();
    void InitCreditsComponents();
    /// False when the entry could not be built; the slot then stays empty.
    bool InstantiateCreditsComponent(int slot, int entry);
    // Static, so the height has to come from the line object itself and not from the text sizes
    // set on this component.
    [[nodiscard]] static float LineHeight(const SceneObject* line);
    void MoveLines(float deltaY);
    Routine ScrollCredits();
    // Names only the slot. The entry that fills it has to come from the object's own state, so the
    // order of calls matters.
    void RecycleInto(int slot);
    void StartScrolling();
    void StopScrolling();
    void Glide(float deltaTime);

    std::string m_FileName;
    std::string m_FilePath;
    std::string m_CreditsTextLineObj;
    Ref<Transform> m_TopLimitTransform;
    Ref<Transform> m_BottomLimitTransform;
    Ref<Transform> m_TopClipLimitTransform;
    Ref<Transform> m_BottomClipLimitTransform;
    float m_ScrollSpeed = 50.0f;
    float m_SectionNameTextSize = 10.0f;
    float m_HeadingTextSize = 10.0f;
    float m_NameTextSize = 10.0f;
    float m_CopyrightTextSize = 10.0f;
    Color m_TextColor = Color::WHITE;
    bool m_IsAutoScroll = false;
    bool m_IsLooping = false;
    std::shared_ptr<Shader> m_ClippingTextMeshShader;
    std::shared_ptr<Shader> m_ClippingImageShader;
    std::vector<std::string> m_ImageObjects;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;

    // A pointer to a list of a type that is only declared so far: CreditsInfo needs
    // Credits::TextType and cannot be defined before this class.
    std::unique_ptr<std::vector<CreditsInfo>> m_Credits;
    int m_NumLinesToScroll = DEFAULT_NUM_LINES_TO_SCROLL;
    // A slot stays empty when its entry could not be built, so code that walks the ring must test
    // the reference before using it.
    std::vector<Ref<SceneObject>> m_CreditsComponents;
    float m_TopLimit = 0.0f;
    float m_BottomLimit = 0.0f;
    float m_TopClipLimit = 0.0f;
    float m_BottomClipLimit = 0.0f;
    int m_TopIndex = 0;
    int m_BottomIndex = 0;
    int m_NextCreditIndex = 0;
    int m_NumCreditsComponentsLeftToScroll = 0;
    bool m_IsLoaded = false;
    // These states are separate flags and not one enum. Nothing in their types makes them
    // exclusive, so code that changes one has to keep the others consistent.
    bool m_IsScrolling = false;
    bool m_IsCreditsEnded = false;
    bool m_IsDragging = false;
    bool m_IsAutoMoving = false;
    float m_DragSpeed = 0.0f;
    float m_LastTouchY = 0.0f;
    float m_LastTouchTime = 0.0f;
    std::unique_ptr<TouchableComponent> m_Touch;
    Callback<> m_OnCreditsOver;
    RoutineHandle m_ScrollRoutine;
};

/// One entry of the credits file.
struct CreditsInfo {
    void AddText(std::string text, Credits::TextType type);
    void AddImage(int index);

    std::string m_Text;
    // The default 0 is also a possible index, so m_TextType and not this number has to tell a
    // picture from a text.
    int m_ImageIndex = 0;
    Vector3 m_ImageScale{1.0f};
    Credits::TextType m_TextType = Credits::TextType::Name;
};

} // namespace OrvikStudios::Settings
