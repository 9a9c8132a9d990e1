#pragma once

#include "framework/Message.h"
#include "home/views/generators/HomeGenerator.h"

namespace Tavrelo::Game {

class HomeAllCollectTipAlertView;

// The collect-all button. The dinosaur sleeps until it is on free try or bought; awake, it pays what it has
// stored and sweeps the garden.
class HomeDinosaur : public HomeGenerator {
public:
    HomeDinosaur() : HomeGenerator(SkinsType::Zeveradu, CurrencyType::Energy, "collect_all_button") {}

    void UpdateContents() override { UpdateCollectAllButton(); }
    void AddTimerListeners() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    HomeAllCollectTipAlertView& Tip() const;
    void UpdateCollectAllButton();
    void ShowSkin(bool isAwake);
    void OnCurrencyGeneratorStoredStageChanged(const Message& message);

    // The free try
    void OnCollectAllButtonFreeTryTimerStart();
    void OnCollectAllButtonFreeTryTimerResume();
    void OnCollectAllButtonFreeTryTimerEnd();
    void OnCollectAllButtonFreeTryTimerEvent();
    void AddFreeTryListener(double triggerMilliseconds);

    // A tap, and the sweep that it starts
    void OnCollectAllButtonClicked();
    void OnAllCollectShopButtonClicked();
    void Handle_CollectAllCurrency(bool loop);
    void OnRecollectAllCurrency();
    Routine Absorb(bool loop);
    Routine Loop_CollectAllCurrency();
    Routine SetCollectAllAnimation(std::string clip);

    RoutineHandle m_absorbing;
};

} // namespace Tavrelo::Game
