#pragma once

#include "framework/BasePage.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// One of the maker's other apps.
struct OtherGamesCellViewModel {
    std::string title;
    std::string desc;
    std::string installUrl_iOS;
    std::string installUrl_GooglePlay;
    std::string icon;
};

class OtherGamesCell : public CollectionViewCell {
public:
    void UpdateContents(const OtherGamesCellViewModel& app);

private:
    static void OnGetButtonClicked(const OtherGamesCellViewModel& app);
};

class OtherGamesContentView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetupViewModels();

    std::vector<OtherGamesCellViewModel> m_apps;
    ListSource m_list;
};

// Lists the maker's other apps, each with a button that opens its store page.
class OtherGamesPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::OtherGamesCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
