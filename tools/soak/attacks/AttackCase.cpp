#include "soak/attacks/AttackCase.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

std::map<std::string, AttackCase>& Registry() {
    static std::map<std::string, AttackCase> cases;
    return cases;
}

} // namespace

RegisterAttack::RegisterAttack(std::string name, AttackCase play) {
    if (!Registry().emplace(std::move(name), std::move(play)).second) {
        throw std::logic_error("two attack cases share a name");
    }
}

const std::map<std::string, AttackCase>& AttackCases() {
    return Registry();
}

std::unique_ptr<ServerProcess> AttackRound::StartServer(const std::string& name) {
    const Path folder = m_work / fmt::format("{}-{}", ++m_servers, name);
    std::filesystem::create_directories(folder);
    auto server = std::make_unique<ServerProcess>(m_serverProgram, folder / "data", folder / "server.log");
    server->Start();
    return server;
}

} // namespace Tavrelo::Soak
