#pragma once

#include "events/views/pass/PassRewardCellView.h"

namespace Tavrelo::Game {

struct PassRewardConfig;

// The sideways track that both passes have (prefab_event/PassTrack): a column for each level over a progress
// bar. It opens at the first reward that waits to be claimed.
class PassTrackView : public BaseBehaviour {
public:
    using Levels = std::vector<PassRewardCellViewModel>;

    // A level with the free reward's `active` set; the rest of its rewards' state is the caller's.
    static PassRewardCellViewModel MakeLevel(const PassRewardConfig& config, int points);

    void ShowLevels(Levels levels, int points);
    // The purchase button, under the name of the premium row.
    void ShowPremiumOffer(bool isOnOffer);

    // The room after the last column, and how far the bar runs on past that column's middle.
    float footer = 0;
    float barOverrun = 0;
    // How far the bar stands filled before the first level is reached.
    float barLead = 0;
    // Where the name of the premium row sits, over the purchase button and without it.
    float premiumLabelY = 0;
    float premiumLabelYOverButton = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    Node& TrackContent() const { return *m_list.View().Content(); }

private:
    void UpdateProgress(int points);
    int ReachedCount() const;
    float ScrollPositionOf(int index) const;

    ListSource m_list;
    Levels m_levels;
};

} // namespace Tavrelo::Game
