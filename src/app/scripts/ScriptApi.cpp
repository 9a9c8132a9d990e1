/*
 * Implements the native functions that scripts call. OpenScriptApi registers each through
 * WithScriptErrors, which turns a C++ exception into a Lua error. Single values come in through
 * ReadScalar, and player fields go out through PushJson, which builds tables for lists and
 * records. Fields are found by name in the user model's table, where a secret one counts as
 * missing.
 */
#include "app/scripts/ScriptApi.h"

#include <lua.hpp>

#include "app/scripts/ScriptEnvironment.h"
#include "app/scripts/ScriptPackage.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

// Lua is built as C++ here, so its errors unwind these functions like any exception.
namespace Tavrelo::Game {
namespace {

// The function is a template argument, so each wrapper is itself a plain lua_CFunction. Lua throws
// its own errors as a pointer, not as a std::exception, so they pass this catch untouched.
template <lua_CFunction function>
int WithScriptErrors(lua_State* lua) {
    try {
        return function(lua);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

template <typename Scalar>
Scalar ReadScalar(lua_State* lua, int index) {
    // Goes by the actual type, because lua_isnumber and lua_isstring also accept what can be
    // converted: the text "5" stays a text here.
    switch (lua_type(lua, index)) {
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        // Keeps Lua's two kinds of number apart: 3 is read as an integer, 3.0 as a floating-point
        // number.
        return lua_isinteger(lua, index) ? Scalar(lua_tointeger(lua, index))
                                         : Scalar(lua_tonumber(lua, index));
    case LUA_TSTRING:
        return std::string(lua_tostring(lua, index));
    default:
        throw std::runtime_error("a value must be a boolean, a number or a text");
    }
}

void PushJson(lua_State* lua, const Json& value) {
    // Every level of nesting leaves its table on the stack, and Lua does not grow the stack by
    // itself for native code, so each call asks for room.
    luaL_checkstack(lua, 3, nullptr);
    if (value.IsNull()) {
        lua_pushnil(lua);
    } else if (value.IsBool()) {
        lua_pushboolean(lua, value.AsBool());
    } else if (value.IsInteger()) {
        lua_pushinteger(lua, value.AsInt64());
    } else if (value.IsNumber()) {
        lua_pushnumber(lua, value.AsDouble());
    } else if (value.IsString()) {
        lua_pushstring(lua, value.AsString().c_str());
    } else {
        lua_newtable(lua);
        lua_Integer position = 0;
        for (const Json& item : value.GetItems()) {
            PushJson(lua, item);
            // Lua lists start at 1, so the position is raised before use. The call pops the item,
            // which leaves the table on top for the next one.
            lua_seti(lua, -2, ++position);
        }
        for (const auto& [name, member] : value.GetMembers()) {
            PushJson(lua, member);
            lua_setfield(lua, -2, name.c_str());
        }
    }
}

const Field& PlayerField(std::string_view name) {
    for (const Field& field : UserModel::Fields().All()) {
        if (field.name == name && field.mark != FieldMark::Secret) {
            return field;
        }
    }
    throw std::runtime_error(fmt::format("the player has no field {}", name));
}

int ScriptLog(lua_State* lua) {
    Log::Info("Script: {}", luaL_tolstring(lua, 1, nullptr));
    return 0;
}

int ScriptSend(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 1);
    const std::optional<MessageType> type = ParseEnum<MessageType>(name);
    if (!type) {
        throw std::runtime_error("there is no message " + name);
    }
    Params values;
    if (!lua_isnoneornil(lua, 2)) {
        luaL_checktype(lua, 2, LUA_TTABLE);
        // lua_next needs the previous key on top, so only the value is popped. The key's type is
        // tested before lua_tostring, which would change a number key in place and confuse the
        // traversal.
        for (lua_pushnil(lua); lua_next(lua, 2); lua_pop(lua, 1)) {
            luaL_argcheck(lua, lua_type(lua, -2) == LUA_TSTRING, 2, "keys must be texts");
            values.Add(lua_tostring(lua, -2), ReadScalar<Value>(lua, -1));
        }
    }
    Send(*type, std::move(values));
    return 0;
}

int ScriptGet(lua_State* lua) {
    const Field& field = PlayerField(luaL_checkstring(lua, 1));
    // The field is looked up first, so a wrong name is an error even without a player; a right one
    // then gives nil.
    PushJson(lua, HasPlayer() ? field.write(&Player().GetUserModel(), JsonFilter::None) : Json());
    return 1;
}

int ScriptSet(lua_State* lua) {
    const Field& field = PlayerField(luaL_checkstring(lua, 1));
    const Json value = ReadScalar<Json>(lua, 2);
    if (HasPlayer()) {
        UserModel& model = Player().GetUserModel();
        // The present value is written out only to learn its kind.
        const Json present = field.write(&model, JsonFilter::None);
        // Controllers hold on to the lists and records inside the player, so those cannot be swapped.
        if (present.IsArray() || present.IsObject() || present.IsNull()) {
            throw std::runtime_error(fmt::format("the field {} is not a plain value", field.name));
        }
        field.read(value, &model);
    }
    // Tells the script whether there was a player to change.
    lua_pushboolean(lua, HasPlayer());
    return 1;
}

int ScriptSetText(lua_State* lua) {
    const std::string key = luaL_checkstring(lua, 1);
    const std::string text = luaL_checkstring(lua, 2);
    ScriptEnvironment::Instance().ReplaceText(luaL_optstring(lua, 3, ""), key, text);
    return 0;
}

// Runs the file each time, since a new package may have replaced it.
int ScriptRequire(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 1);
    // Dots separate folders: ui.shop stands for ui/shop.lua in the package.
    const Path file = ScriptPackage::PersistentLuaFolderPath() / (ReplaceAll(name, ".", "/") + ".lua");
    // A leading dot would become a leading slash, and joining an absolute path drops the package
    // folder in front of it. The file is read only after this test.
    const bool isInsidePackage = Files::IsSafeName(name) && !name.starts_with('.');
    const std::optional<std::string> script = isInsidePackage ? Files::Read(file) : std::nullopt;
    if (!script) {
        throw std::runtime_error("the package has no script " + name);
    }
    // The mode "t" accepts source text only, no precompiled chunks. On failure the message lies on
    // the stack, where lua_error takes it.
    if (luaL_loadbufferx(lua, script->data(), script->size(), name.c_str(), "t") != LUA_OK) {
        return lua_error(lua);
    }
    // An error in the file goes on to the script that required it. There is exactly one result,
    // nil if the file returns nothing.
    lua_call(lua, 0, 1);
    return 1;
}

} // namespace

void OpenScriptApi(lua_State* lua) {
    static constexpr luaL_Reg FUNCTIONS[] = {
        {"log", &WithScriptErrors<ScriptLog>},          {"send", &WithScriptErrors<ScriptSend>},
        {"get", &WithScriptErrors<ScriptGet>},          {"set", &WithScriptErrors<ScriptSet>},
        {"set_text", &WithScriptErrors<ScriptSetText>}, {nullptr, nullptr},
    };
    luaL_newlib(lua, FUNCTIONS);
    lua_setglobal(lua, "game");
    // This replaces the print of the base library, which therefore has to be open already.
    lua_register(lua, "print", &WithScriptErrors<ScriptLog>);
    lua_register(lua, "require", &WithScriptErrors<ScriptRequire>);
}

} // namespace Tavrelo::Game
