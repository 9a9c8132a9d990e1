#pragma once

#include "framework/BasePage.h"
#include "framework/MessageCenter.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The encyclopedia: the ten worlds, the plants of one world, and all about one plant.
class BookPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::BookCanvas; }
    Navigations GetNavigations() override;

    // From whichever view is open.
    void ForceClosePage();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    enum class BookPageType { BookWorldListPage, BookPlantListPage, BookPlantDetailPage };

    void ShowWorlds();
    void ShowPlants();
    void ShowDetail(const std::string& plantConfigId);
    void TurnTo(BookPageType type, const std::string& title);
    bool LeadsBack() const;
    void OnCloseButtonClicked();

    BookPageType m_currentPageType = BookPageType::BookWorldListPage;
};

} // namespace Tavrelo::Game
