#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Framework {

// Keeps its node's label filled from a key, in whatever language is current.
class LocalizedText : public BaseBehaviour {
public:
    // The table to look in; empty for all of them.
    std::string File;
    // Empty leaves the label alone.
    std::string Key;

    void SetKey(std::string key);
    void OnLocalization(LocalizationService& service);

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Framework
