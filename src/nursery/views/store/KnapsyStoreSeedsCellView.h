#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "nursery/rules/PackagestoreController.h"

namespace Tavrelo::Game {

struct PlantConfig;

// One piece of the seed store: chips of a super plant, or versatile chips.
class KnapsyStoreSeedsCellView : public BaseBehaviour {
public:
    // Hides the view when there is no piece.
    void UpdateContents(PackagestoreController::Piece piece);

protected:
    void OnCreate() override;

private:
    // Null for versatile chips.
    const PlantConfig* SuperPlant() const;
    void ShowVersatileChips();
    void ShowSuperPlant(const PlantConfig& kind);
    void OnBuyThePeice();
    void OnTipsClicked();

    PackagestoreController::Piece m_piece;
    bool m_hasAlertOpend = false;
};

} // namespace Tavrelo::Game
