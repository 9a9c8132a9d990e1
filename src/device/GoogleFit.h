#pragma once

#include <cstdint>
#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The player's daily step totals at Google Fit.
class GoogleFit {
public:
    using Answer = std::function<void(const std::string&)>;

    static std::unique_ptr<GoogleFit> Create();
    virtual ~GoogleFit() = default;

    virtual bool HasPermissions() = 0;
    // Signs in and asks for access. Answers with a JSON object of "success" and "resultCode".
    virtual void RequestPermissions(Answer onAnswer) = 0;

    // The times are Unix seconds. Answers with a JSON object of "success" and "steps", which maps each day
    // to its total as text.
    virtual void QuerySteps(std::int64_t start, std::int64_t end, Answer onAnswer) = 0;

    virtual bool IsInstalled(const std::string& packageName) = 0;
};

} // namespace Tavrelo::Device
