#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/MessageCenter.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// One tab of the social page: a list that is fetched each time it is shown, behind a waiting indicator.
class SocialContentView : public BaseBehaviour {
public:
    // For a cell: what its tab covers while a request is out.
    static Node* WaitingAreaOf(const Component& cell);

protected:
    // Overrides add their sections after this.
    void OnCreate() override;

    // Rebuilds the rows from the player's record.
    virtual void SetupViewModels() = 0;
    void ForceReloadData();
    // Ends the wait first.
    void OnReload();
    void ReloadOn(std::initializer_list<MessageType> types);
    // Also shows the server's reason.
    void ReloadOnFailure(std::initializer_list<MessageType> types);
    // For a tab from which friends can be added.
    void FollowAddedFriends();
    void BeginWaiting();

    ListSource m_list;
};

} // namespace Tavrelo::Game
