/*
 * Answers permission requests from the phone memory, or with a simulated sheet while the
 * permission is not granted. Request stores the handler and the texts, Ask shows the sheet, and
 * Decide records the choice and reports it. One handler serves all permissions, so a later Request
 * also receives the answer to a sheet that is still open. The settings page goes the same way, for
 * the permission refused last.
 */
#include "device/Permissions.h"

#include "device/SimulatedSheets.h"
#include "device/desktop/StandInFiles.h"
#include "engine/storage/Preferences.h"

#include <map>

namespace Tavrelo::Device {
namespace {

class DesktopPermissions : public Permissions {
public:
    void Request(Permission permission, const PermissionTexts& texts,
                 std::function<void(const std::string&)> onAnswer) override {
        m_onAnswer = std::move(onAnswer);
        if (IsGranted(permission)) {
            PostAnswer([=, this] { Report(permission, "PERMISSION_GRANTED"); });
            return;
        }
        PostAnswer([=, this] { Report(permission, "PERMISSION_NEEDED"); });
        // After an earlier denial, even one from a previous run, the sheet uses the insisting
        // texts.
        const bool insists = PhoneMemory().GetString(MemoryKey(permission)) == "denied";
        // Has to come before Ask, which takes the button labels from this map.
        m_texts[permission] = texts;
        Ask(permission, NameOf(permission) + " permission", insists ? texts.insistingTitle : texts.title,
            {insists ? texts.insistingDescription : texts.description});
    }

    bool IsGranted(Permission permission) override {
        return PhoneMemory().GetString(MemoryKey(permission)) == "granted";
    }

    void OpenSettingsPage() override {
        // Until something is refused in this run, this is the entry for Storage, which the lookup
        // creates with default texts if it was never requested. The reference stays valid while
        // Ask reads the map, since std::map does not move its elements.
        const PermissionTexts& texts = m_texts[m_lastRefused];
        Ask(m_lastRefused, "System settings", texts.insistingTitle, {texts.insistingDescription});
    }

private:
    static std::string NameOf(Permission permission) {
        return permission == Permission::Storage ? "Storage" : "Activity";
    }

    static std::string MemoryKey(Permission permission) { return "permission." + NameOf(permission); }

    // The title names the sheet to the configured answers; the heading is what it reads.
    void Ask(Permission permission, const std::string& title, const std::string& heading,
             const std::vector<std::string>& lines) {
        // At most one sheet for a permission at a time: insert reports false while one is open,
        // and the second is dropped.
        if (!m_asking.insert(permission).second) {
            return;
        }
        SimulatedSheets::Instance().Show(
            {.title = title,
             .lines = lines,
             .outcomes = {{"Allow", [=, this] { Decide(permission, true); }, m_texts[permission].allow},
                          {"Deny", [=, this] { Decide(permission, false); }, m_texts[permission].deny}},
             .heading = heading});
    }

    void Decide(Permission permission, bool granted) {
        // Erased before the report, so that a handler which requests the permission again gets a
        // new sheet.
        m_asking.erase(permission);
        PhoneMemory().SetString(MemoryKey(permission), granted ? "granted" : "denied");
        if (!granted) {
            m_lastRefused = permission;
        }
        Report(permission, granted ? "PERMISSION_GRANTED" : "PERMISSION_DENIED");
    }

    void Report(Permission permission, std::string_view result) const {
        // Calls a copy, because the handler may itself call Request, which replaces m_onAnswer
        // while it would still be running.
        if (const auto onAnswer = m_onAnswer) {
            // Doubled braces print as single ones: a permission of value 1 gives
            // {"permissionValue":1,"result":"PERMISSION_DENIED"}.
            onAnswer(fmt::format(R"({{"permissionValue":{},"result":"{}"}})", static_cast<int>(permission),
                                 result));
        }
    }

    std::function<void(const std::string&)> m_onAnswer;
    std::set<Permission> m_asking;
    Permission m_lastRefused = Permission::Storage;
    std::map<Permission, PermissionTexts> m_texts;
};

} // namespace

std::unique_ptr<Permissions> Permissions::Create() {
    return std::make_unique<DesktopPermissions>();
}

} // namespace Tavrelo::Device
