#pragma once

#include "state/rules/PlantImageViewModel.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

struct PlantConfig;

// The picture of a plant: the body of a growth stage, fitted into the node, with a face laid over it. With
// the pivot at the bottom the plant stands on the node's lower edge. It draws nothing until it is given one.
class PlantImageView : public AlphaChannelSplitableImage {
public:
    void UpdateWithPlantViewModel(const PlantImageViewModel& pvm);
    // The kind, smiling.
    void Show(const PlantConfig& kind, int growthStage);
    // Keeps the body.
    void SetPlantEmotion(EnumPlantEmotionType emotion);
    const PlantImageViewModel& ViewModel() const { return m_pvm; }

    // Where the two parts are drawn, in local space.
    Rect GetBodyDrawingDimensions() const;
    Rect GetEmotionDrawingDimensions() const;
    // Only where the plant is drawn, so that one plant standing over another never takes its touches.
    bool Covers(Vec2 localPoint) const override;

protected:
    void OnCreate() override { SetPreserveAspect(true); }
    void BuildMesh(Mesh& mesh) override;

private:
    // Fetches the two sprites of the model.
    void UpdateVariables();
    void GenerateSimpleSprite(Mesh& mesh) const;

    PlantImageViewModel m_pvm;
    Sprite m_emotionSprite;
    // From the body's top left corner to the face's, y down.
    Vec2 m_emotionOffset{0, 0};
};

} // namespace Tavrelo::Game
