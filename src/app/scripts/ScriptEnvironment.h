#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

struct lua_State;

namespace Tavrelo::Game {

// The process's one Lua interpreter. Scripts reach the game through the table `game` and nothing else: they
// have no files, no system and no native code.
class ScriptEnvironment : public Object {
public:
    static ScriptEnvironment& Instance();
    ScriptEnvironment();
    ScriptEnvironment(const ScriptEnvironment&) = delete;
    ~ScriptEnvironment() override;

    // What one script defines, the next can see. An error, or a script that never ends, is logged.
    void Run(std::string_view script);

    // Lasts for the process. With no language's abbreviation it holds in all of them.
    void ReplaceText(const std::string& language, const std::string& key, const std::string& text);

private:
    void ApplyTexts() const;

    // Counted by the interpreter's allocator, which refuses what would pass its limit.
    std::size_t m_bytesInUse = 0;
    lua_State* m_lua;
    // By language and key, so that the texts for all languages come first.
    std::map<std::pair<std::string, std::string>, std::string> m_texts;
};

} // namespace Tavrelo::Game
