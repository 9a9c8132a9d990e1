#pragma once

#include <string>
#include <vector>

namespace Tavrelo::Game {

// A kind that a merge may give. The weights of one recipe need not add up to 100.
struct Destination {
    std::string plantConfigId;
    int probability = 0;

    bool operator==(const Destination&) const = default;
};

// The recipe for merging two kinds.
struct SynthesisConfig {
    std::string Source1;
    std::string Source2;
    int NeedSeconds = 0;
    std::vector<Destination> destinations;

    int TotalProbability() const {
        int total = 0;
        for (const Destination& destination : destinations) {
            total += destination.probability;
        }
        return total;
    }
};

// A merge on record: the kind it gives, under an id that is the UTC time at which the record was made.
struct SynthesisModel {
    std::string Id;
    std::string ConfigId;

    explicit SynthesisModel(std::string configId);
};

} // namespace Tavrelo::Game
