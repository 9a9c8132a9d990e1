#pragma once

// Game code sees the framework's names unqualified.
namespace Tavrelo {

namespace Localization {}

namespace Framework {
using namespace Localization;
}

namespace Game {
using namespace Framework;
}

} // namespace Tavrelo
