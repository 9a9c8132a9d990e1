#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "store/views/rubies/RubyPackageCellViewModel.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

class RubyPackageItemViewCell;

// The ruby packages, one to a row, under the amethyst tree while the player could use one.
class IAPCollectionView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ReloadData();
    static void ShowRow(RubyPackageItemViewCell& cell, const RubyPackageCellViewModel& row);

    std::vector<RubyPackageCellViewModel> m_rows;
    ListSource m_list;
};

} // namespace Tavrelo::Game
