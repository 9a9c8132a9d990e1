/*
 * Builds the HTML page for an invitation as a single string, with its style, icon and background
 * inside it. InvitePage gets its row of texts from TextsFor, which walks the browser's language
 * list, skips entries that IsRefused rejects and turns the others into a table key with
 * LanguageOfTag. It then drops an overlong id, makes the app link and the code panel from what is
 * left, and formats everything into the page. The tables and drawings are constants, so no state
 * passes from one call to the next.
 */
#include "server/InvitePage.h"

#include "engine/core/Html.h"
#include "engine/core/Strings.h"
#include "engine/text/LineBreaks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Tavrelo::Server {
namespace {

// A short id has eight letters; anything much longer is not one, and is not shown.
constexpr size_t LONGEST_SHOWN_ID = 64;

// The game's own words for these, where its text tables have them.
struct InviteTexts {
    // Both the key that TextsFor looks up and the page's "lang" attribute, which the style's
    // :lang(ja) and :lang(ko) rules match.
    std::string_view language;
    std::string_view title;
    std::string_view pitch;
    // Shown only together with an id; a page without one leaves out the whole panel.
    std::string_view codeLabel;
    std::string_view open;
};

// The first row is the fallback of TextsFor, so English has to stay on top. A key must be spelled
// as LanguageOfTag returns it: a lower-case primary tag such as "fr", or exactly "zh-Hans" or
// "zh-Hant".
constexpr InviteTexts INVITE_TEXTS[] = {
    {"en", "Come and garden with me!",
     "Every step I walk grows my garden in Lumfern. Join me and we can swap plants!", "Friend code",
     "Open Lumfern"},
    {"zh-Hans", "来和我一起种花吧！", "在 Lumfern 里，每走一步花园都会长大。快来加入，我们可以互赠植物！",
     "好友码", "打开 Lumfern"},
    {"zh-Hant", "來和我一起種花吧！", "在 Lumfern 裡，每走一步花園都會長大。快來加入，我們可以互贈植物！",
     "好友碼", "開啟 Lumfern"},
    {"fr", "Viens jardiner avec moi !",
     "Chacun de mes pas fait pousser mon jardin dans Lumfern. Rejoins-moi, on échangera des plantes !",
     "Code ami", "Ouvrir Lumfern"},
    {"de", "Komm, gärtnere mit mir!",
     "In Lumfern wächst mein Garten mit jedem Schritt. Mach mit, dann tauschen wir Pflanzen!", "Freundescode",
     "Lumfern öffnen"},
    {"it", "Vieni a coltivare con me!",
     "Ogni mio passo fa crescere il mio giardino in Lumfern. Unisciti e scambiamoci le piante!",
     "Codice amico", "Apri Lumfern"},
    {"pt", "Vem jardinar comigo!",
     "Cada passo que dou faz crescer o meu jardim no Lumfern. Junta-te a mim e trocamos plantas!",
     "Código de amigo", "Abrir o Lumfern"},
    {"ru", "Давай растить сад вместе!",
     "В Lumfern мой сад растёт с каждым шагом. Присоединяйся, будем меняться растениями!", "Код друга",
     "Открыть Lumfern"},
    {"es", "¡Ven a cultivar conmigo!",
     "Cada paso que doy hace crecer mi jardín en Lumfern. ¡Únete e intercambiamos plantas!",
     "Código de amigo", "Abrir Lumfern"},
    {"ja", "一緒に庭づくりしよう！", "Lumfernでは歩くたびに庭が育つよ。一緒に遊んで植物を交換しよう！",
     "フレンドコード", "Lumfernを開く"},
    {"ko", "같이 정원 가꿔요!", "Lumfern에서는 걸을 때마다 정원이 자라요. 같이 하면서 식물을 주고받아요!",
     "친구 코드", "Lumfern 열기"},
};

// Chinese is told apart by its script, which a browser may name by a region instead.
std::string_view LanguageOfTag(std::string_view tag) {
    // Tags may come in any case, and the comparisons below are all with lower-case text.
    const std::string lower = ToLower(tag);
    // Chinese has to be settled before the table is searched: its keys carry a script, so the bare
    // primary tag "zh" would match no row.
    if (lower.starts_with("zh")) {
        // "zh-Hant" is told by its script, "zh-TW" by its region; "zh-CN" and plain "zh" have
        // neither mark and get the simplified texts.
        const bool isTraditional = lower.find("hant") != std::string::npos || lower.ends_with("-tw") ||
                                   lower.ends_with("-hk") || lower.ends_with("-mo");
        return isTraditional ? "zh-Hant" : "zh-Hans";
    }
    // Cuts off region and script, so "pt-BR" looks for "pt". A tag without a hyphen is kept whole,
    // since find then gives npos.
    const std::string primary = lower.substr(0, lower.find('-'));
    const auto found = std::ranges::find(INVITE_TEXTS, primary, &InviteTexts::language);
    // The view returned points into the constant table, not into the local strings, so it outlives
    // this call. An unknown language gives an empty view, which TextsFor takes as a sign to try
    // the next entry.
    return found != std::end(INVITE_TEXTS) ? found->language : "";
}

// A weight of 0 refuses a language.
bool IsRefused(std::string_view entry) {
    // An entry looks like "de;q=0.7"; one without a weight is never refused.
    const size_t weight = entry.find("q=");
    // The number starts two characters on, after "q=". The copy gives strtod the terminating null
    // that a view does not promise. "q=0" and "q=0.000" refuse, "q=0.1" does not; text that is no
    // number reads as 0 and refuses too.
    return weight != std::string_view::npos &&
           std::strtod(std::string(entry.substr(weight + 2)).c_str(), nullptr) <= 0;
}

// Browsers list their languages by preference; the first that the game speaks wins.
const InviteTexts& TextsFor(std::string_view acceptLanguage) {
    // Weights above 0 are not compared, only the order counts. With "nl,de-AT;q=0.9,en;q=0.8",
    // "nl" has no row, "de-AT" becomes "de" and is returned, and "en" is never looked at.
    for (const std::string& entry : Split(acceptLanguage, ',')) {
        // The tag is what stands before the semicolon, trimmed because a space usually follows
        // each comma in the header.
        const std::string_view language =
            IsRefused(entry) ? "" : LanguageOfTag(Trim(entry.substr(0, entry.find(';'))));
        if (!language.empty()) {
            // The result of find is used without a check: LanguageOfTag returns only keys of this
            // table or nothing. Removing or renaming a Chinese row without changing that function
            // would dereference the end of the table.
            return *std::ranges::find(INVITE_TEXTS, language, &InviteTexts::language);
        }
    }
    // Reached when the header is empty or when each entry is refused or unknown, so there is a row
    // for any input.
    return INVITE_TEXTS[0];
}

// The game's icon, drawn for the page: a bulb with a curled sprout before a sunny sky.
constexpr std::string_view ICON = R"svg(<svg class="icon" viewBox="-128 -128 256 256" aria-hidden="true">
<defs><linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="#4fb4d0"/>
<stop offset="1" stop-color="#b5ecd0"/></linearGradient>
<linearGradient id="hill" x2="0" y2="1"><stop offset="0" stop-color="#9cdd36"/>
<stop offset="1" stop-color="#6fb83a"/></linearGradient>
<clipPath id="tile"><rect x="-128" y="-128" width="256" height="256" rx="58"/></clipPath></defs>
<g clip-path="url(#tile)"><rect x="-128" y="-128" width="256" height="256" fill="url(#sky)"/>
<path d="M0 10L-60-140H-20ZM0 10L40-140H90ZM0 10L160-90V-30ZM0 10L-160-80V-20Z" fill="#fff" opacity=".22"/>
<path d="M-120-50a14 14 0 0 1 20-16a20 20 0 0 1 36 4a12 12 0 0 1 2 24h-52a12 12 0 0 1-6-12ZM72-14a12 12 0 0 1
18-12a16 16 0 0 1 30 6a10 10 0 0 1 0 20h-44a10 10 0 0 1-4-14Z" fill="#fff" opacity=".9"/>
<ellipse cy="150" rx="210" ry="84" fill="url(#hill)"/></g>
<ellipse cy="104" rx="70" ry="13" fill="#2b4a1a" opacity=".22"/>
<path d="M0-30C-4-60 2-100 36-102C66-102 68-64 44-62C30-62 28-80 42-82" fill="none" stroke="#3b2a20"
stroke-width="21" stroke-linecap="round"/>
<path d="M0-30C-4-60 2-100 36-102C66-102 68-64 44-62C30-62 28-80 42-82" fill="none" stroke="#9cdd36"
stroke-width="11" stroke-linecap="round"/>
<path d="M-4-34C-22-40-60-58-74-92C-40-96-10-74-4-34Z" fill="#5fae3c" stroke="#3b2a20" stroke-width="6"
stroke-linejoin="round"/><path d="M-8-42C-26-56-46-72-62-86" fill="none" stroke="#3b7a2a" stroke-width="4"
stroke-linecap="round"/>
<path d="M0 104C-62 104-82 74-78 40C-74 0-30-12 0-42C30-12 74 0 78 40C82 74 62 104 0 104Z" fill="#fbe9bb"
stroke="#3b2a20" stroke-width="7" stroke-linejoin="round"/>
<path d="M-38 34q10-12 20 0M18 34q10-12 20 0" fill="none" stroke="#3b2a20" stroke-width="6"
stroke-linecap="round"/>
<ellipse cx="-46" cy="54" rx="11" ry="7" fill="#f59a9a" opacity=".85"/>
<ellipse cx="46" cy="54" rx="11" ry="7" fill="#f59a9a" opacity=".85"/>
<path d="M-13 46h26c0 16-6 24-13 24s-13-8-13-24Z" fill="#c0392b" stroke="#3b2a20" stroke-width="5"
stroke-linejoin="round"/>
<path d="M-96-8l4 10 10 4-10 4-4 10-4-10-10-4 10-4ZM92-86l5 12 12 5-12 5-5 12-5-12-12-5 12-5Z"
fill="#fff6c8"/></svg>)svg";

// Leaves scattered over the green behind the panel, as on the game's pages.
constexpr std::string_view LEAVES =
    "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='120' height='120'%3E"
    "%3Cg fill='%23ffffff' opacity='.07'%3E%3Cpath d='M20 40c10-18 30-20 36-16-4 14-20 26-36 16z'/%3E"
    "%3Cpath d='M84 96c6-16 24-22 30-18-2 12-16 24-30 18z'/%3E%3C/g%3E%3C/svg%3E";

// This text is no format string: its own braces would be read as fields, so InvitePage fills in
// "{leaves}" with ReplaceAll. The leaves stand inside a double-quoted url(), which is why their
// drawing uses single quotes and writes "#" as %23, as a bare one would start a fragment.
constexpr std::string_view STYLE = R"css(
*{box-sizing:border-box}
html,body{margin:0;min-height:100%}
body{min-height:100vh;display:flex;align-items:center;justify-content:center;padding:56px 16px 32px;
background:#17995e url("{leaves}");font-family:Comfortaa,"Varela Round",Nunito,system-ui,sans-serif;
font-weight:700;color:#fff4dc;text-align:center;line-break:strict}
:lang(ja),:lang(ko){word-break:keep-all;overflow-wrap:break-word}
main{position:relative;width:100%;max-width:440px;padding:40px 28px 30px;background:#5c3a26;
border:6px solid #3b2a20;border-radius:34px;box-shadow:inset 0 0 0 5px #6d4631,0 10px 0 rgba(30,20,10,.28)}
.name{position:absolute;left:50%;top:-30px;transform:translateX(-50%);padding:8px 34px;background:#ffb02e;
border:5px solid #3b2a20;border-radius:22px;box-shadow:inset 0 -6px 0 #e58f12;color:#3b2a20;font-size:28px}
.icon{display:block;width:132px;height:132px;margin:12px auto 18px;filter:drop-shadow(0 6px 0 rgba(30,20,10,.3))}
h1{margin:0 0 12px;font-size:27px;line-height:1.25;text-wrap:balance}
p{margin:0 0 22px;font-size:17px;line-height:1.5;color:#f3e2c4;text-wrap:balance}
.code{margin:0 0 26px;padding:14px 12px 16px;background:#43291a;border-radius:20px}
.code span{display:block;font-size:15px;color:#d9c3a0}
.code b{display:block;margin-top:6px;font-size:34px;letter-spacing:.12em;color:#9cdd36;overflow-wrap:anywhere}
a.open{display:block;padding:16px 12px 20px;background:#7ac943;border:5px solid #3b2a20;border-radius:24px;
box-shadow:inset 0 -9px 0 #54a02c,inset 0 5px 0 rgba(255,255,255,.35),0 6px 0 rgba(30,20,10,.3);
color:#3b2a20;font-size:25px;text-decoration:none}
a.open:active{transform:translateY(3px);box-shadow:inset 0 -5px 0 #54a02c,0 3px 0 rgba(30,20,10,.3)}
)css";

} // namespace

std::string InvitePage(std::string_view inviterId, std::string_view acceptLanguage) {
    // The reference is to a row of the constant table, so it stays valid throughout.
    const InviteTexts& texts = TextsFor(acceptLanguage);
    // The size counts bytes: 64 still pass, 65 do not. A longer id is dropped whole rather than
    // cut, as a part of it would be another id; the page is still built.
    const std::string_view id = inviterId.size() <= LONGEST_SHOWN_ID ? inviterId : "";
    // Two encodings for two readers, in this order: UrlEncode keeps the id within its query
    // parameter, then EscapeHtml makes the finished link fit the quoted href attribute.
    const std::string link = EscapeHtml("lumfern://addFriend?id=" + UrlEncode(id));
    // Here the id is text to be read, so it is escaped for HTML but not URL-encoded. Without an id
    // the panel disappears, label included.
    const std::string code = id.empty() ? ""
                                        : fmt::format(R"(<div class="code"><span>{}</span><b>{}</b></div>)",
                                                      EscapeHtml(texts.codeLabel), EscapeHtml(id));
    // Only this template is parsed for fields; braces inside the arguments, as in the style, come
    // out unchanged. The language, style and icon go in as raw markup because they are constants
    // of this file, and "code" and "link" were escaped above, so escaping them again would show
    // the entities. Break marks are added to title and pitch before escaping, so a new text should
    // keep that order.
    return fmt::format(
        R"html(<!doctype html><html lang="{lang}"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width,initial-scale=1"><title>Lumfern</title>
<style>{style}</style></head><body><main><div class="name">Lumfern</div>{icon}<h1>{title}</h1><p>{pitch}</p>
{code}<a class="open" href="{link}">{open}</a></main></body></html>
)html",
        fmt::arg("lang", texts.language),
        fmt::arg("style", ReplaceAll(std::string(STYLE), "{leaves}", LEAVES)), fmt::arg("icon", ICON),
        fmt::arg("title", EscapeHtml(MarkBreaksForBrowser(texts.title))),
        fmt::arg("pitch", EscapeHtml(MarkBreaksForBrowser(texts.pitch))), fmt::arg("code", code),
        fmt::arg("link", link), fmt::arg("open", EscapeHtml(texts.open)));
}

} // namespace Tavrelo::Server
