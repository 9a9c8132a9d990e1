#pragma once

#include <filesystem>
#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

struct CrashRecord {
    std::string time;
    std::string message;
    std::string stackTrace;
    std::string gameData;
};

// Writes errors to a log file, a JSON object of texts, for the game to upload.
class CrashReporter {
public:
    static std::unique_ptr<CrashReporter> Create();
    virtual ~CrashReporter() = default;

    virtual void Init(const std::string& product, const std::string& userId, const std::string& version) = 0;
    virtual void Record(const CrashRecord& crash) = 0;
    virtual void Close() = 0;
    virtual std::filesystem::path LogFilePath() = 0;
};

} // namespace Tavrelo::Device
