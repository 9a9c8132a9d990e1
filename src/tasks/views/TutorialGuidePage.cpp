/*
 * Shows a guide as a series of captioned pictures that the player can page through. The guide's
 * frame list holds the picture bundle's name first and the picture names after it, so the current
 * position counts from 1 and doubles as an index into that list. The bundle is loaded when the
 * parameters arrive and unloaded on closing, and UpdateComs redraws everything that depends on the
 * position.
 */
#include "tasks/views/TutorialGuidePage.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "tasks/rules/TutorialGuideDatabase.h"
#include "tasks/views/TutorialGuidePointerBar.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialGuidePage);

void TutorialGuidePage::OpenTutorialGuidePage(TutorialGuideType type, Action closeAction) {
    Params params{{"Type", static_cast<int>(type)}};
    if (closeAction) {
        params.Add("CloseAction", std::move(closeAction));
    }
    UIManager::Instance().OpenUI(UIType::TutorialGuideCanvas, std::move(params), AssetSourceType::AssetBundle,
                                 "prefab_tutorial", "TutorialGuideCanvas");
}

BasePage::Navigations TutorialGuidePage::GetNavigations() {
    // This route closes the page without running CloseAction; the close button is what runs it.
    return {[this] { Close(); }};
}

void TutorialGuidePage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    // The type must be set before PictureBundle is called, and the bundle loaded before UpdateComs
    // asks for a sprite from it.
    m_currentType = static_cast<TutorialGuideType>(params.Get<int>("Type"));
    m_currentFrameCount = 1;
    AssetManager::LoadAssetBundleFromStreamingAssetsWithName(PictureBundle());
    SetTextAt("root/frame/title", Tr(fmt::format("tutorial.guide.title.{}", m_currentType)));
    UpdateComs();
}

void TutorialGuidePage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked(CLOSE_BUTTON_PATH, &TutorialGuidePage::OnCloseClicked);
    WhenClicked("root/frame/button_bar/left_btn", [this] { Turn(-1); });
    WhenClicked("root/frame/button_bar/right_btn", [this] { Turn(1); });
}

void TutorialGuidePage::UpdateComs() {
    const TutorialGuideDatabase& guides = TutorialGuideDatabase::Instance();
    const std::vector<std::string>& frames = guides.GetAnimationFrames(m_currentType);
    // With position 1 this reads the second entry, the first picture. at throws if the guide has
    // no such entry.
    const std::string& picture = frames.at(m_currentFrameCount);
    SetSpriteAt("root/frame/Image", AssetManager::LoadSprite(frames.front(), picture));
    SetTextAt("root/frame/caption", Tr("tutorial.guide." + picture));
    // Pointers count from 0, so picture 1 lights pointer 0.
    Child<TutorialGuidePointerBar>("root/frame/pointer_bar")
        .SetSpecialPointer(guides.PictureCount(m_currentType), m_currentFrameCount - 1);
    SetActiveAt("root/frame/button_bar/left_btn", m_currentFrameCount > 1);
    SetActiveAt("root/frame/button_bar/right_btn",
                !guides.CheckOutOfRange(m_currentType, m_currentFrameCount));
}

void TutorialGuidePage::Turn(int pictures) {
    // Keeps the position off entry 0, which is the bundle's name and not a picture.
    m_currentFrameCount = std::max(m_currentFrameCount + pictures, 1);
    TutorialGuideDatabase::Instance().ConstraintInRange(m_currentType, m_currentFrameCount);
    UpdateComs();
}

const std::string& TutorialGuidePage::PictureBundle() const {
    return TutorialGuideDatabase::Instance().GetAnimationFrames(m_currentType).front();
}

void TutorialGuidePage::Close() {
    ClosePage();
    AssetManager::UnloadAssetBundle(PictureBundle());
}

void TutorialGuidePage::OnCloseClicked() {
    // The action is taken out before the page closes and run afterwards, so it can open another
    // page without this one still being up.
    const auto closeAction = uiParams.Get<Action>("CloseAction");
    Close();
    if (closeAction) {
        closeAction();
    }
}

} // namespace Tavrelo::Game
