#include "device/Sharing.h"

#include "device/Clipboard.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/StandInFiles.h"

namespace Tavrelo::Device {
namespace {

// Sharing copies the text to the clipboard and notes it in shared.log, with the picture's path.
class DesktopSharing : public Sharing {
public:
    void Share(const SharedItem& item) override {
        // The text runs straight into the link, as the share sheet of a phone has it; the text brings its own
        // break.
        const std::string text = item.text + item.link;
        const auto copy = [=] {
            Service<Clipboard>().SetText(text);
            AppendToJournal("shared.log", item.imagePath.empty() ? text : text + " " + item.imagePath);
        };
        SimulatedSheet sheet{
            .title = "Share",
            .lines = {item.subject, text, item.imagePath},
            .outcomes = {{"Copy", copy, InPhoneLanguage("Copy")}, {"Cancel", {}, InPhoneLanguage("Cancel")}},
            .heading = InPhoneLanguage("Share")};
        std::erase(sheet.lines, "");
        SimulatedSheets::Instance().Show(std::move(sheet));
    }
};

} // namespace

std::unique_ptr<Sharing> Sharing::Create() {
    return std::make_unique<DesktopSharing>();
}

} // namespace Tavrelo::Device
