/*
 * Turns a plant view model into a body and a face sprite and draws them as two quads. Show and
 * SetPlantEmotion both go through UpdateWithPlantViewModel, which stores the model, fetches the
 * sprites and marks the mesh dirty for BuildMesh. The drawing rectangles are worked out anew at
 * each call.
 */
#include "state/views/PlantImageView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/storage/DBController.h"

namespace Tavrelo::Game {
namespace {

Sprite PlantPartOf(const PlantImageViewModel& pvm, bool isBody) {
    return AppContext::Instance().GetPlantConfigDatabase().GetPlantPartSprite(
        pvm.worldLevel, pvm.plantResourceId, pvm.plantResourceOrder, pvm.plantGrowthStage, isBody,
        pvm.plantEmotionType);
}

Vec2 CropOffsetOf(const PlantImageViewModel& pvm, bool isBody) {
    const auto offset = AppContext::Instance().GetPlantConfigDatabase().GetPlantCropOffset(
        pvm.worldLevel, pvm.plantResourceOrder, pvm.plantGrowthStage, isBody, pvm.plantEmotionType);
    // A part without a crop entry gets offset 0.
    return offset ? Vec2(offset->offset_X, offset->offset_Y) : Vec2(0);
}

} // namespace

LUMFERN_COMPONENT(PlantImageView);

void PlantImageView::UpdateWithPlantViewModel(const PlantImageViewModel& pvm) {
    // An equal model is skipped only while there is a body sprite, so a call after a failed load
    // tries again.
    if (pvm == m_pvm && GetSprite()) {
        return;
    }
    // Stored first, as UpdateVariables reads the model from the member.
    m_pvm = pvm;
    m_emotionOffset = CropOffsetOf(pvm, false) - CropOffsetOf(pvm, true);
    UpdateVariables();
    SetMeshDirty();
}

void PlantImageView::UpdateVariables() {
    SetSprite(PlantPartOf(m_pvm, true));
    m_emotionSprite = PlantPartOf(m_pvm, false);
}

void PlantImageView::Show(const PlantConfig& kind, int growthStage) {
    UpdateWithPlantViewModel(kind.GetPlantImageViewModel(growthStage, EnumPlantEmotionType::Smile));
}

void PlantImageView::SetPlantEmotion(EnumPlantEmotionType emotion) {
    if (!GetSprite()) {
        return;
    }
    // Changed on a copy: writing into m_pvm would make the equality check see no change and skip
    // the fetch.
    PlantImageViewModel changed = m_pvm;
    changed.plantEmotionType = emotion;
    UpdateWithPlantViewModel(changed);
}

Rect PlantImageView::GetBodyDrawingDimensions() const {
    return DrawnArea(NativeSize());
}

Rect PlantImageView::GetEmotionDrawingDimensions() const {
    if (!GetSprite() || !m_emotionSprite) {
        return {};
    }
    const Rect body = GetBodyDrawingDimensions();
    const float scale = body.width / NativeSize().x;
    const Vec2 size = m_emotionSprite.Size() * scale;
    const Vec2 offset = m_emotionOffset * scale;
    // Offsets run down from the top while the rectangle starts at the bottom, hence the
    // subtraction. With a 50 by 100 body drawn at {0, 0, 100, 200} the scale is 2; a 15 by 10 face
    // at offset (10, 20) becomes 30 by 20 at x 20 and y 200 - 40 - 20 = 140.
    return {body.x + offset.x, body.y + body.height - offset.y - size.y, size.x, size.y};
}

bool PlantImageView::Covers(Vec2 localPoint) const {
    return GetSprite() && GetBodyDrawingDimensions().Contains(localPoint);
}

void PlantImageView::BuildMesh(Mesh& mesh) {
    if (GetSprite() && m_emotionSprite) {
        GenerateSimpleSprite(mesh);
    }
}

// Body and face lie on one texture, so a plant is a single draw.
void PlantImageView::GenerateSimpleSprite(Mesh& mesh) const {
    mesh.AddQuad(GetBodyDrawingDimensions(), GetSprite().Uv());
    mesh.AddQuad(GetEmotionDrawingDimensions(), m_emotionSprite.Uv());
}

} // namespace Tavrelo::Game
