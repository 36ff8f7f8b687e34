#pragma once

#include "core/observer/observer.h"

#include <memory>

class StickerGameManager;
class Texture;

/// The free sticker game's screen: its buttons save the picture into a slot, load the last one, clear it, or
/// pick another background.
class StickerGameModuleExample : public Observer {
public:
    enum eButtonID { SAVE = 0, LOAD = 1, CLEAR = 2, CHOOSE_TEXTURE = 3 };

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void LoadScene();
    void SaveScene();
    void ClearScene();
    void ChooseTexture();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static StickerGameManager* GameManager();

    std::vector<std::shared_ptr<Texture>> m_BackgroundTextures;
};
