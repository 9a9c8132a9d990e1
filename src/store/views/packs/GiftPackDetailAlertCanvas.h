/*
 * Declares the page with its own static opener, so that callers need not know the parameter's key.
 */
#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "store/rules/GiftPackShelf.h"

namespace Tavrelo::Game {

// What one gift pack holds, with its price.
class GiftPackDetailAlertCanvas : public BasePage {
public:
    static void OpenGiftPackDetailPage(const GiftPackItemCellViewModel& pack);

    UIType GetUIType() const override { return UIType::GiftPackDetailAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;

private:
    void UpdateContent();
    void OnBuyButtonClicked();

    // The page's own copy, taken when it opens; its purchased flag does not follow later changes.
    GiftPackItemCellViewModel m_pack;
};

} // namespace Tavrelo::Game
