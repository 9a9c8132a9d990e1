#pragma once

#include "framework/UIType.h"

#include <string>
#include <string_view>

namespace Tavrelo::Framework {

// Where the template of a kind of page is. A place where it is not is empty.
struct PageLocation {
    UIType type;
    std::string_view resourcesPath;
    std::string_view bundleName;
    std::string_view assetName;
};

class UIPathDefines {
public:
    static constexpr std::string_view Prefabs_Root = "";
    static constexpr std::string_view Prefabs_UI = "UI/";
    static constexpr std::string_view Prefabs_Plants = "Plants/";

    static PageLocation Locate(UIType type);
    static std::string GetPrefabPathByType(UIType type);
};

} // namespace Tavrelo::Framework
