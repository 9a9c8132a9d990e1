/*
 * Owns a Lua state with limits on memory and instructions and a small choice of libraries, and
 * runs scripts in it so that their errors end in the log. Texts that scripts replace are kept in a
 * map and written into the localization again after each change of language.
 */
#include "app/scripts/ScriptEnvironment.h"

#include <lua.hpp>

#include "app/scripts/ScriptApi.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {
namespace {

constexpr int MOST_SCRIPT_INSTRUCTIONS = 20'000'000;
// A hot-fix needs little; past this, an allocation fails as a script error instead of taking the phone's
// memory.
constexpr std::size_t MOST_SCRIPT_BYTES = 64 << 20;

void* Allocate(void* bytesInUse, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& inUse = *static_cast<std::size_t*>(bytesInUse);
    // For a new block Lua passes a type code as the old size, which must not be counted.
    const std::size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        inUse -= held;
        return nullptr;
    }
    // Only growth is refused. With 60 MiB in use, growing a block from 2 to 8 MiB would make 66,
    // over the limit of 64, and the old block stays valid.
    if (newSize > held && inUse - held + newSize > MOST_SCRIPT_BYTES) {
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved) {
        inUse = inUse - held + newSize;
    }
    return moved;
}

// Lua ends the process once this returns, so the message has to be logged here.
int Panic(lua_State* lua) {
    Log::Error("Script error outside a script: {}", lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "?");
    return 0;
}

void OpenSafeLibraries(lua_State* lua) {
    static constexpr luaL_Reg LIBRARIES[] = {
        {LUA_GNAME, luaopen_base},       {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8},
    };
    for (const luaL_Reg& library : LIBRARIES) {
        luaL_requiref(lua, library.name, library.func, 1);
        lua_pop(lua, 1);
    }
    // The base library brings these along, so they can be removed only after it is opened.
    for (const char* loader : {"dofile", "loadfile", "load"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, loader);
    }
}

void StopRunawayScript(lua_State* lua, lua_Debug*) {
    // From now on every instruction fails, so that the script cannot catch the error and go on.
    lua_sethook(lua, &StopRunawayScript, LUA_MASKCOUNT, 1);
    luaL_error(lua, "the script runs too long");
}

} // namespace

ScriptEnvironment& ScriptEnvironment::Instance() {
    return Static<ScriptEnvironment>();
}

// The allocator counts in m_bytesInUse during lua_newstate, so that member must stay declared
// before m_lua.
ScriptEnvironment::ScriptEnvironment() : m_lua(lua_newstate(&Allocate, &m_bytesInUse)) {
    lua_atpanic(m_lua, &Panic);
    OpenSafeLibraries(m_lua);
    OpenScriptApi(m_lua);
    LocalizationService::Instance().OnLanguageChanged.Add(this, &ScriptEnvironment::ApplyTexts);
}

ScriptEnvironment::~ScriptEnvironment() {
    lua_close(m_lua);
}

void ScriptEnvironment::Run(std::string_view script) {
    // Set anew for each run: it gives the script a full allowance and replaces the hook that a
    // runaway script left failing at every instruction.
    lua_sethook(m_lua, &StopRunawayScript, LUA_MASKCOUNT, MOST_SCRIPT_INSTRUCTIONS);
    // Loading and running each leave one error value on failure, which is popped below so that the
    // stack does not grow.
    if (luaL_loadbufferx(m_lua, script.data(), script.size(), "chunk", "t") != LUA_OK ||
        lua_pcall(m_lua, 0, 0, 0) != LUA_OK) {
        Log::Error("Script error: {}", lua_isstring(m_lua, -1) ? lua_tostring(m_lua, -1) : "(not a text)");
        lua_pop(m_lua, 1);
    }
}

void ScriptEnvironment::ReplaceText(const std::string& language, const std::string& key,
                                    const std::string& text) {
    m_texts[{language, key}] = text;
    ApplyTexts();
}

void ScriptEnvironment::ApplyTexts() const {
    LocalizationService& localization = LocalizationService::Instance();
    // A text for all languages is written first, so one for the current language under the same
    // key overwrites it.
    for (const auto& [place, text] : m_texts) {
        const auto& [language, key] = place;
        if (language.empty() || language == localization.Language().Abbreviation) {
            localization.Strings[key] = text;
        }
    }
}

} // namespace Tavrelo::Game
