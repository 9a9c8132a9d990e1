#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "store/views/offers/OfferCountdown.h"

namespace Tavrelo::Game {

// One chest of the offer bar, with its countdown. A tap opens the offer.
class RandomPackItemView : public BaseBehaviour {
public:
    void UpdateItemView(std::shared_ptr<RandomPackItemModel> offer);

protected:
    void OnEnable() override;

private:
    void UpdateLeftTime();
    void OnBtnClick();

    OfferCountdown m_countdown;
};

} // namespace Tavrelo::Game
