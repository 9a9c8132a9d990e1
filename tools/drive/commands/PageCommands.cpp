/*
 * Opens and closes pages directly through UIManager, and puts a template on a canvas of its own.
 * Page kinds and parameter values arrive as words and are turned into typed values first. After a
 * change the driver steps, so the game runs on before the next command.
 */
#include "drive/Command.h"
#include "engine/assets/Template.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "framework/UIManager.h"

namespace Tavrelo::Drive {
namespace {

using Framework::UIManager;
using Framework::UIType;

UIType ReadPageKind(Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<UIType> type = ParseEnum<UIType>(name);
    if (!type) {
        Fail("\"{}\" is not a UIType", name);
    }
    return *type;
}

// The narrowest reading wins: "true" becomes a bool, "5" an int, "2.5" a double, and the rest
// stays text. Whole numbers are tried before fractions, or 5 would arrive as a double.
Value GuessValue(const std::string& text) {
    if (text == "true" || text == "false") {
        return text == "true";
    }
    if (const std::optional<int> whole = ParseInt(text)) {
        return *whole;
    }
    const std::optional<double> number = ParseDouble(text);
    return number ? Value(*number) : Value(text);
}

void OpenPage(Driver& driver, Arguments& arguments) {
    const UIType type = ReadPageKind(arguments);
    std::vector<std::string> place;
    Params params;
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        // Only the first equals sign splits the word, so "title=a=b" sets title to "a=b". Words
        // without one are collected as bundle and asset, and may stand before or after the
        // parameters.
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            params.Add(word.substr(0, equals), GuessValue(word.substr(equals + 1)));
        } else {
            place.push_back(word);
        }
    }
    // No place lets OpenUI choose the asset itself, and two words name bundle and asset. One word,
    // or more than two, is refused.
    if (place.empty()) {
        UIManager::Instance().OpenUI(type, params);
    } else if (place.size() == 2) {
        UIManager::Instance().OpenUI(type, params, Framework::AssetSourceType::AssetBundle, place[0],
                                     place[1]);
    } else {
        Fail("a bundle and an asset go together");
    }
    // Asked before the step, so a page that closes itself in the next frame still counts as
    // opened.
    if (!UIManager::Instance().HasOpenUI(type)) {
        Fail("{} did not open", type);
    }
    driver.Step();
}

void ClosePage(Driver& driver, Arguments& arguments) {
    UIManager::Instance().CloseUI(ReadPageKind(arguments));
    driver.Step();
}

void ShowTemplate(Driver& driver, Arguments& arguments) {
    const Template found = Template::Load(arguments.Rest());
    if (!found) {
        return;
    }
    Node& stage = Node::Create("Stage");
    stage.Add<Canvas>().SetLayer(CanvasLayer::Waiting);
    // The stage is kept across scenes, so a scene change does not take the template away.
    stage.KeepAcrossScenes();
    Node& shown = found.Instantiate(&stage);
    // Only a template whose root carries a Canvas is stretched; others keep their own size.
    if (shown.Get<Canvas>()) {
        shown.Stretch();
    }
    driver.Step();
}

const Command s_open("open", "UIType [BUNDLE ASSET] [KEY=VALUE]...", "opens a page directly", &OpenPage);
const Command s_close("close", "UIType", "closes a page directly", &ClosePage);
const Command s_show("show", "BUNDLE/NAME", "puts any template over the pages", &ShowTemplate);

} // namespace
} // namespace Tavrelo::Drive
