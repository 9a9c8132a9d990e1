#pragma once

#include "social/rules/SocialMessageModel.h"
#include "social/views/SocialContentView.h"

namespace Tavrelo::Game {

// The inbox: the system's messages, then those of other players and the server's rewards.
class SocialMessageContentView : public SocialContentView {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void SetupViewModels() override;

private:
    std::vector<SocialMessagePtr> m_messages;
};

} // namespace Tavrelo::Game
