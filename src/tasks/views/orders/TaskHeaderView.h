#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// A section header for the lists of the order page: a title on a plate that fits it.
class TaskHeaderView : public CollectionReusableView {
public:
    void UpdateContents(std::string_view title);
};

} // namespace Tavrelo::Game
