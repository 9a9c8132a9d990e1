/*
 * Declares the log sections as bits of one mask, and the logger that compares a line's section
 * with the mask of active ones.
 */
#pragma once

#include "framework/Namespaces.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace Tavrelo::Framework {

// Each named section owns one bit, so sections can be combined in a mask, and a new one needs a
// bit not yet taken. ALL also covers the bits that have no name here.
enum class SectionFlags : std::uint32_t {
    None = 0x0,
    Verbose = 0x1,
    Lua = 0x8,
    PackcageStoreTimer = 0x10,
    CurrencyGenerator = 0x20,
    LoginFlow = 0x40,
    IAP = 0x80,
    Growth = 0x100,
    Variation = 0x200,
    Synthesis = 0x400,
    Advertise = 0x800,
    Social = 0x2000,
    Setting = 0x4000,
    Energy = 0x8000,
    Warehouse = 0x10000,
    World = 0x20000,
    Dish = 0x40000,
    Ground = 0x80000,
    Home = 0x100000,
    AppleWatch = 0x400000,
    DB = 0x800000,
    CollectionView = 0x1000000,
    Dunsvelle = 0x2000000,
    HotPatch = 0x4000000,
    GloableTimer = 0x8000000,
    Pedometer = 0x10000000,
    Data = 0x20000000,
    API = 0x40000000,
    ALL = 0xFFFFFFFF,
};

// Logging by section, silent until a developer turns a section on. Safe from any thread.
class LogUtil {
public:
    // A store replaces the whole mask, so turning on one more section means storing the old bits
    // together with the new one.
    static inline std::atomic<SectionFlags> ActiveFlags = SectionFlags::None;

    static bool NeedLogForFlag(SectionFlags flag);

    // The default argument is evaluated where the call is written, so it names the calling
    // function.
    static void Log(SectionFlags flag, std::string_view message, const char* caller = __builtin_FUNCTION());
    static void LogWarning(SectionFlags flag, std::string_view message,
                           const char* caller = __builtin_FUNCTION());
    static void LogError(SectionFlags flag, std::string_view message,
                         const char* caller = __builtin_FUNCTION());
};

} // namespace Tavrelo::Framework
