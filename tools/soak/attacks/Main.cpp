// Plays attacks on a real lumfern-server, every case against servers of its own. Prints its figures as
// `name value` lines, and exits non-zero naming the faults.
//
//   lumfern-soak-attacks --short|--full BUILD_FOLDER [--keep] [--case NAME]...
#include "soak/attacks/AttackCase.h"

#include <chrono>
#include <iostream>
#include <vector>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

struct RoundOptions {
    bool full = false;
    Path build;
    std::vector<std::string> cases;
    bool keep = false;
};

RoundOptions ReadOptions(int argc, char** argv) {
    RoundOptions options;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2 || (arguments[0] != "--short" && arguments[0] != "--full")) {
        throw std::runtime_error(
            "usage: lumfern-soak-attacks --short|--full BUILD_FOLDER [--keep] [--case NAME]...");
    }
    options.full = arguments[0] == "--full";
    options.build = std::filesystem::weakly_canonical(arguments[1]);
    for (size_t at = 2; at < arguments.size(); ++at) {
        if (arguments[at] == "--keep") {
            options.keep = true;
        } else if (arguments[at] == "--case" && at + 1 < arguments.size()) {
            options.cases.push_back(arguments[++at]);
        } else {
            throw std::runtime_error("a case is given as --case NAME");
        }
    }
    return options;
}

Path MakeWorkFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumfern-soak-attacks-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("no work folder can be made");
    }
    return pattern;
}

int Play(const RoundOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> names = options.cases;
    if (names.empty()) {
        for (const auto& [name, play] : AttackCases()) {
            names.push_back(name);
        }
    }
    const Path work = MakeWorkFolder();
    AttackRound round(options.build / "bin" / "lumfern-server", work, options.full);
    std::vector<std::string> faults;
    for (const std::string& name : names) {
        const auto found = AttackCases().find(name);
        if (found == AttackCases().end()) {
            throw std::runtime_error("there is no attack case " + name);
        }
        std::cerr << name << "\n";
        try {
            found->second(round);
        } catch (const std::exception& fault) {
            faults.push_back(fmt::format("{}: {}", name, fault.what()));
            std::cerr << "FAULT " << faults.back() << "\n  replay: rounds/attacks --full BUILD --case "
                      << name << "\n";
        }
    }
    for (const auto& [name, value] : round.Figures()) {
        fmt::print("attacks_{} {}\n", name, value);
    }
    fmt::print("attacks_cases {}\n", names.size());
    fmt::print("attacks_faults {}\n", faults.size());
    fmt::print("attacks_seconds {:.0f}\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    std::fflush(stdout);
    if (faults.empty() && !options.keep) {
        std::error_code ignored;
        std::filesystem::remove_all(work, ignored);
    } else {
        std::cerr << "The servers' folders are kept in " << work.string() << "\n";
    }
    for (const std::string& fault : faults) {
        std::cerr << "attacks: " << fault << "\n";
    }
    return faults.empty() ? 0 : 1;
}

} // namespace
} // namespace Tavrelo::Soak

int main(int argc, char** argv) {
    try {
        return Tavrelo::Soak::Play(Tavrelo::Soak::ReadOptions(argc, argv));
    } catch (const std::exception& failure) {
        std::cerr << "attacks: " << failure.what() << "\n";
        return 2;
    }
}
