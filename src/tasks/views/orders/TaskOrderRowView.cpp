/*
 * Draws what its derived rows have in common and answers taps on the rewards and the plants.
 * ShowOrder stores the order before drawing, because both the drawing and the click handlers read
 * m_order. Whether the order's details are known then decides between real amounts and question
 * marks, and where a tap on a plant leads. The row opens no tip itself: it sends a message with
 * the order, the currency and a position.
 */
#include "tasks/views/orders/TaskOrderRowView.h"

#include "app/rules/AppContext.h"
#include "engine/assets/Template.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/PlantConfigDatabase.h"
#include "tasks/rules/TaskOrderGenerator.h"
#include "tasks/views/orders/TaskCurrencyPriceView.h"
#include "tasks/views/orders/TaskOrderPlantItemView.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view ORDER_REWARDS = "content/left/rewards";

} // namespace

void TaskOrderRowView::OnCreate() {
    // An override of OnCreate has to call this one, or a tap on the rewards does nothing.
    WhenClicked(ORDER_REWARDS, &TaskOrderRowView::OnRewardButtonClicked);
}

void TaskOrderRowView::ShowOrder(std::shared_ptr<TaskOrderModel> order) {
    // The order must not be null, as the next line already reads from it.
    m_order = std::move(order);
    SetTextAt("content/left/textLayer", Tr("task.order.layerNumber", m_order->TaskOrderLevel));
    SetupRewards();
    SetupPlantItems();
}

bool TaskOrderRowView::IsDetailKnown() const {
    // An open order always counts as known, a waiting one only when its own flag says so.
    return m_order->IsOpen() || m_order->IsKnownDetailWaitingOrder;
}

bool TaskOrderRowView::HasBonusTip() const {
    return IsDetailKnown() &&
           (m_order->Price[CurrencyType::Energy] > 0 || m_order->Price[CurrencyType::Purplegem] > 0);
}

void TaskOrderRowView::SetupRewards() {
    // The row is reused for other orders, so the entries of the last one go before new ones are
    // added.
    Child(ORDER_REWARDS).DestroyChildren();
    for (const CurrencyType currency : m_order->Price.enabledCurrencyTypes()) {
        if (m_order->Price[currency] > 0) {
            AddCurrency(currency);
        }
    }
    if (const size_t flasks = m_order->IngrediantModels.size(); flasks > 0) {
        AddAmount(Sprite::Load("ui_common_sheets/bg_flask_normal"),
                  IsDetailKnown() ? fmt::format("+{}", flasks) : "+?");
    }
}

// Energy and gems are split into a base and a lab bonus. With a base of 120 and a bonus of 30, the
// row reads +120 followed by a smaller [+30] in an entry of its own without an icon.
void TaskOrderRowView::AddCurrency(CurrencyType currency) {
    constexpr int BONUS_SHRINK = 6;
    const Sprite icon = DisplayAssets::GetCurrencyIconSprite(currency);
    if (!IsDetailKnown()) {
        AddAmount(icon, "+?");
        return;
    }
    if (currency == CurrencyType::Ruby) {
        AddAmount(icon, fmt::format("+{}", m_order->Price[currency]));
        return;
    }
    // From here on a currency that is not energy is treated as purple gems, so a new kind of
    // reward needs its own case above.
    const bool isEnergy = currency == CurrencyType::Energy;
    const CustomDouble base = isEnergy ? TaskOrderGenerator::GetEnergyForBaseNum(*m_order)
                                       : CustomDouble(TaskOrderGenerator::GetPurpleGemPriceBaseNum(*m_order));
    const CustomDouble bonus = isEnergy
                                   ? TaskOrderGenerator::GetEnergyForLabFactor(*m_order)
                                   : CustomDouble(TaskOrderGenerator::GetPurpleGemForLabFactor(*m_order));
    AddAmount(icon, fmt::format("+{}", base));
    Text& bonusText = AddAmount(nullptr, fmt::format("<color=#ffce43>[+{}]</color>", bonus)).PriceText();
    // Relative to the template's own size: 40 would become 34.
    bonusText.SetFontSize(bonusText.FontSize() - BONUS_SHRINK);
}

TaskCurrencyPriceView& TaskOrderRowView::AddAmount(const Sprite& icon, std::string_view amount) {
    Node& node = Template::Load("prefab_task/TaskCurrencyPrice").Instantiate(&Child(ORDER_REWARDS));
    auto& view = node.Require<TaskCurrencyPriceView>();
    view.Show(icon, amount);
    return view;
}

void TaskOrderRowView::SetupPlantItems() {
    // A slot that the order does not use keeps its place, so that the plants stand from the left.
    for (Node* slot : Child("content/right/plants").Children()) {
        // The slot's position among its siblings picks the sub-order. With two sub-orders and four
        // slots, slots 0 and 1 are filled, while 2 and 3 have their parts switched off.
        const size_t index = slot->SiblingIndex();
        const bool isUsed = index < m_order->SubOrders.size();
        for (Node* part : slot->Children()) {
            part->SetActive(isUsed);
        }
        if (isUsed) {
            const TaskPlantSubOrder& subOrder = m_order->SubOrders[index];
            // The plant's id is copied into the action, whereas the order is read from m_order at
            // the time of the tap; ShowOrder renews both together.
            slot->Require<TaskOrderPlantItemView>().UpdateContents(
                subOrder, IsDetailKnown(), [this, id = subOrder.PlantConfigId] { OnInfoButtonClicked(id); });
        }
    }
}

void TaskOrderRowView::OnRewardButtonClicked() {
    if (!HasBonusTip()) {
        return;
    }
    constexpr Vec2 ABOVE_REWARDS{0, 2.6f};
    // An order that pays both gems and energy gets the tip about gems.
    const bool paysGems = m_order->Price[CurrencyType::Purplegem] > 0;
    Send(MessageType::View_Task_ShowTaskTipAlert,
         {{"TaskOrder", m_order},
          {"CurrencyType", paysGems ? CurrencyType::Purplegem : CurrencyType::Energy},
          {"position", Child(ORDER_REWARDS).WorldPosition() + ABOVE_REWARDS}},
         this);
}

void TaskOrderRowView::OnInfoButtonClicked(const std::string& plantConfigId) {
    UIManager& pages = UIManager::Instance();
    // Tested first, so that a tap on an unknown plant cannot give it away through its book page.
    if (!IsDetailKnown()) {
        pages.OpenUI(UIType::TaskDishUnknownAlertCanvas, {{"OrderModel", m_order}});
    } else if (AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(plantConfigId)) {
        pages.OpenUI(UIType::BookCanvas,
                     {{"DirectShowDetailView", true}, {"DirectShowPlantConfigId", plantConfigId}});
    } else {
        pages.OpenUI(UIType::TaskAlertCanvas, {{"OrderModel", m_order}});
    }
}

} // namespace Tavrelo::Game
