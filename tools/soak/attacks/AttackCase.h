#pragma once

#include "soak/process/ServerProcess.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tavrelo::Soak {

// What a case finds wrong: the round names it and goes on with the next case.
class AttackFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a case is given: servers of its own, the length of the round, and its figures.
class AttackRound {
public:
    AttackRound(Path serverProgram, Path work, bool full)
        : m_serverProgram(std::move(serverProgram)), m_work(std::move(work)), m_full(full) {}

    bool Full() const { return m_full; }
    // A fresh real lumfern-server that listens by the time this returns, with an empty database.
    std::unique_ptr<ServerProcess> StartServer(const std::string& name);
    // Printed as `attacks_NAME VALUE` after every case has played.
    void Figure(const std::string& name, double value) { m_figures[name] = value; }
    const std::map<std::string, double>& Figures() const { return m_figures; }

private:
    Path m_serverProgram;
    Path m_work;
    bool m_full;
    int m_servers = 0;
    std::map<std::string, double> m_figures;
};

// A case throws AttackFault on what it finds wrong.
using AttackCase = std::function<void(AttackRound&)>;

// Declared at namespace scope in the case's own file, so that the round plays it:
//   const RegisterAttack registered("chunked-body", PlayChunkedBodies);
struct RegisterAttack {
    RegisterAttack(std::string name, AttackCase play);
};

// Every registered case, by name.
const std::map<std::string, AttackCase>& AttackCases();

} // namespace Tavrelo::Soak
