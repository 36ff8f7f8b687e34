#pragma once

#include "engine/ui/slider.h"

class UIImage;
struct Sprite;

namespace OrvikStudios::OrvikUI {

/// The kit's slider: events for the start and end of a drag and for each value, and setters of its three pictures.
class OUISlider : public Slider {
public:
    using DragCallback = Callback<const PointerEventData&>;
    using ValueCallback = Callback<float>;

    void Describe(Fields& fields) override;

    /// Plain multicast: a handler added twice runs twice.
    void AddDragStarted(const DragCallback& callback) { m_DragStarted.push_back(callback); }
    void RemoveDragStarted(const DragCallback& callback);
    void AddDragEnded(const DragCallback& callback) { m_DragEnded.push_back(callback); }
    void RemoveDragEnded(const DragCallback& callback);
    void AddValueUpdated(const ValueCallback& callback) { m_ValueUpdated.push_back(callback); }
    void RemoveValueUpdated(const ValueCallback& callback);

    void SetHandleImage(const Sprite& sprite);
    void SetBackgroundImage(const Sprite& sprite);
    void SetFillImage(const Sprite& sprite);
    /// Only when both the image and the sprite are there.
    static void SetImage(UIImage* image, const Sprite& sprite);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HearValueChanged(float value);

    Ref<UIImage> m_Background;
    Ref<UIImage> m_Handle;
    Ref<UIImage> m_Fill;
    std::vector<DragCallback> m_DragEnded;
    std::vector<DragCallback> m_DragStarted;
    std::vector<ValueCallback> m_ValueUpdated;
};

} // namespace OrvikStudios::OrvikUI
