/*
 * Turns the phone's language setting into a culture name and into the texts of the simulated
 * sheets. Both public functions clean the setting with TagOf, reduce it to a bare language with
 * LanguageOf and look that up in LANGUAGES. The position found there is also the column in each
 * row of SHEET_WORDS, so the two tables must keep the same order. Nothing is cached here: each
 * call reads the current settings again. English has no entry in LANGUAGES and is what remains
 * when a lookup finds nothing.
 */
#include "device/desktop/PhoneLanguage.h"

#include "device/Settings.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace Tavrelo::Device {
namespace {

// The languages that the sheets speak besides English, and the region of each that a phone means when it
// names none.
struct Language {
    // Must be spelled just as LanguageOf returns it, since the comparison is case-sensitive:
    // lowercase for most, but "zh-Hans" and "zh-Hant" with a capital in the script.
    std::string_view tag;
    // PhoneCulture uses this where the setting names no region, and for Chinese even where it
    // does.
    std::string_view culture;
};

// The position of an entry is its column in SheetWords::others. Moving one here without moving its
// text in each row would show the sheets in the wrong language. A language added here also needs a
// text at the same position in each row.
constexpr std::array<Language, 10> LANGUAGES{{{"zh-Hans", "zh-Hans-CN"},
                                              {"zh-Hant", "zh-Hant-TW"},
                                              {"fr", "fr-FR"},
                                              {"de", "de-DE"},
                                              {"it", "it-IT"},
                                              {"ja", "ja-JP"},
                                              {"ko", "ko-KR"},
                                              {"pt", "pt-PT"},
                                              {"ru", "ru-RU"},
                                              {"es", "es-ES"}}};

// Each text in English and in the languages above, in their order.
struct SheetWords {
    // The key of the row. InPhoneLanguage compares it with the caller's text character by
    // character, full stop included, so a change of wording here has to be made at the call as
    // well.
    std::string_view english;
    // Sized by LANGUAGES. A row with too many texts does not compile, but one with too few does:
    // its last places are empty views, and the sheet would show an empty text in those languages.
    std::array<std::string_view, LANGUAGES.size()> others;
};

// A "{0}" has to stay in each translation, because callers look up the text with the mark still in
// it and fill it in afterwards. "{0} sign-in" becomes "Anmeldung bei {0}" on a German phone, and
// only then "Anmeldung bei TapTap". A text that already held the name would match no row and stay
// English. The search runs from the top, so of two rows with the same English text the first would
// win.
constexpr SheetWords SHEET_WORDS[] = {
    {"{0} sign-in",
     {"{0} 登录", "{0} 登入", "Connexion {0}", "Anmeldung bei {0}", "Accesso a {0}", "{0} にログイン",
      "{0} 로그인", "Iniciar sessão no {0}", "Вход через {0}", "Iniciar sesión en {0}"}},
    {"Choose a pretend account.",
     {"选择一个模拟账号。", "選擇一個模擬帳號。", "Choisissez un compte fictif.", "Wähle ein Schein-Konto.",
      "Scegli un account fittizio.", "仮のアカウントを選んでください。", "가상 계정을 선택하세요.",
      "Escolher uma conta fictícia.", "Выберите ненастоящий аккаунт.", "Elige una cuenta ficticia."}},
    {"The same name is the same account on each of your phones.",
     {"同一个名字在你的每台手机上都是同一个账号。", "同一個名字在你的每台手機上都是同一個帳號。",
      "Un même nom est le même compte sur chacun de vos téléphones.",
      "Derselbe Name ist auf jedem deiner Handys dasselbe Konto.",
      "Lo stesso nome è lo stesso account su ogni tuo telefono.",
      "同じ名前は、どのスマートフォンでも同じアカウントです。",
      "같은 이름은 모든 휴대폰에서 같은 계정입니다.", "O mesmo nome é a mesma conta em todos os telemóveis.",
      "Одно и то же имя — один и тот же аккаунт на всех ваших телефонах.",
      "El mismo nombre es la misma cuenta en todos tus teléfonos."}},
    {"Fail",
     {"失败", "失敗", "Échec", "Fehlschlagen", "Fallire", "失敗させる", "실패", "Falhar", "Сбой", "Fallar"}},
    {"Cancel",
     {"取消", "取消", "Annuler", "Abbrechen", "Annulla", "キャンセル", "취소", "Cancelar", "Отмена",
      "Cancelar"}},
    {"No money is charged.",
     {"不会扣款。", "不會扣款。", "Aucun montant n'est débité.", "Es wird kein Geld abgebucht.",
      "Non viene addebitato denaro.", "料金は請求されません。", "요금이 청구되지 않습니다.",
      "Não é cobrado dinheiro.", "Деньги не списываются.", "No se cobra dinero."}},
    {"Buy",
     {"购买", "購買", "Acheter", "Kaufen", "Acquista", "購入", "구매", "Comprar", "Купить", "Comprar"}},
    {"Card declined",
     {"银行卡被拒", "銀行卡被拒", "Carte refusée", "Karte abgelehnt", "Carta rifiutata",
      "カードが拒否されました", "카드 거부됨", "Cartão recusado", "Карта отклонена", "Tarjeta rechazada"}},
    {"Advertisement",
     {"广告", "廣告", "Publicité", "Werbung", "Pubblicità", "広告", "광고", "Anúncio", "Реклама", "Anuncio"}},
    {"A video is playing.",
     {"视频正在播放。", "影片正在播放。", "Une vidéo est en cours.", "Ein Video läuft.",
      "È in riproduzione un video.", "動画を再生中です。", "동영상이 재생 중입니다.",
      "Está a passar um vídeo.", "Идёт видео.", "Se está reproduciendo un vídeo."}},
    {"Stay to its end for the reward.",
     {"看完即可获得奖励。", "看完即可獲得獎勵。", "Regardez-la jusqu'au bout pour la récompense.",
      "Schau bis zum Ende für die Belohnung.", "Guardalo fino alla fine per la ricompensa.",
      "最後まで見ると報酬がもらえます。", "끝까지 보면 보상을 받습니다.", "Até ao fim, para a recompensa.",
      "Досмотрите до конца, чтобы получить награду.", "Míralo hasta el final para la recompensa."}},
    {"Watch",
     {"观看", "觀看", "Regarder", "Ansehen", "Guarda", "視聴する", "시청", "Ver", "Смотреть", "Ver"}},
    {"Skip",
     {"跳过", "跳過", "Passer", "Überspringen", "Salta", "スキップ", "건너뛰기", "Saltar", "Пропустить",
      "Saltar"}},
    {"Share",
     {"分享", "分享", "Partager", "Teilen", "Condividi", "共有", "공유", "Partilhar", "Поделиться",
      "Compartir"}},
    {"Copy",
     {"复制", "複製", "Copier", "Kopieren", "Copia", "コピー", "복사", "Copiar", "Копировать", "Copiar"}},
    {"Share on Facebook",
     {"分享到 Facebook", "分享到 Facebook", "Partager sur Facebook", "Auf Facebook teilen",
      "Condividi su Facebook", "Facebookでシェア", "Facebook에 공유", "Partilhar no Facebook",
      "Поделиться в Facebook", "Compartir en Facebook"}},
    {"Post",
     {"发布", "發佈", "Publier", "Posten", "Pubblica", "投稿", "게시", "Publicar", "Опубликовать",
      "Publicar"}},
    {"Allow Lumfern to read your daily steps?",
     {"允许 Lumfern 读取你的每日步数？", "允許 Lumfern 讀取你的每日步數？",
      "Autoriser Lumfern à lire vos pas quotidiens ?", "Lumfern erlauben, deine täglichen Schritte zu lesen?",
      "Consentire a Lumfern di leggere i tuoi passi giornalieri?",
      "Lumfernに毎日の歩数の読み取りを許可しますか？", "Lumfern이 일일 걸음 수를 읽도록 허용할까요?",
      "Permitir que o Lumfern leia os passos diários?", "Разрешить Lumfern читать ваши шаги за день?",
      "¿Permitir que Lumfern lea tus pasos diarios?"}},
    {"Allow",
     {"允许", "允許", "Autoriser", "Erlauben", "Consenti", "許可", "허용", "Permitir", "Разрешить",
      "Permitir"}},
    {"Deny",
     {"拒绝", "拒絕", "Refuser", "Ablehnen", "Nega", "拒否", "거부", "Recusar", "Запретить", "Denegar"}},
    {"Advertisement consent",
     {"广告同意", "廣告同意", "Consentement publicitaire", "Werbeeinwilligung", "Consenso pubblicitario",
      "広告の同意", "광고 동의", "Consentimento de anúncios", "Согласие на рекламу",
      "Consentimiento de anuncios"}},
    {"May advertisements be chosen to suit you?",
     {"是否允许根据你的喜好选择广告？", "是否允許根據你的喜好選擇廣告？",
      "Les publicités peuvent-elles être choisies selon vos goûts ?",
      "Darf Werbung passend zu dir ausgewählt werden?", "Gli annunci possono essere scelti in base a te?",
      "あなたに合わせた広告を表示してもよいですか？", "맞춤 광고를 표시해도 될까요?",
      "Os anúncios podem ser escolhidos à sua medida?", "Можно подбирать рекламу под вас?",
      "¿Se pueden elegir anuncios a tu medida?"}},
    {"Consent",
     {"同意", "同意", "Accepter", "Einwilligen", "Acconsento", "同意する", "동의", "Aceitar", "Согласиться",
      "Aceptar"}},
    {"Refuse",
     {"拒绝", "拒絕", "Refuser", "Ablehnen", "Rifiuto", "拒否する", "거부", "Recusar", "Отказаться",
      "Rechazar"}},
    {"Real-name check",
     {"实名认证", "實名認證", "Vérification d'identité", "Identitätsprüfung", "Verifica dell'identità",
      "本人確認", "실명 인증", "Verificação de identidade", "Проверка личности",
      "Verificación de identidad"}},
    {"Player {0}",
     {"玩家 {0}", "玩家 {0}", "Joueur {0}", "Spieler {0}", "Giocatore {0}", "プレイヤー {0}", "플레이어 {0}",
      "Jogador {0}", "Игрок {0}", "Jugador {0}"}},
    {"May play",
     {"可以游戏", "可以遊戲", "Peut jouer", "Darf spielen", "Può giocare", "プレイ可能", "플레이 가능",
      "Pode jogar", "Можно играть", "Puede jugar"}},
    {"Play time is up",
     {"游戏时间已到", "遊戲時間已到", "Temps de jeu écoulé", "Spielzeit ist um", "Tempo di gioco scaduto",
      "プレイ時間終了", "플레이 시간 종료", "O tempo de jogo acabou", "Время игры вышло",
      "Se acabó el tiempo de juego"}},
    {"You have played as long as you may today. Come back tomorrow.",
     {"你今天的游戏时间已用完，请明天再来。", "你今天的遊戲時間已用完，請明天再來。",
      "Vous avez joué aussi longtemps que permis aujourd'hui. Revenez demain.",
      "Du hast heute so lange gespielt, wie du darfst. Komm morgen wieder.",
      "Oggi hai giocato per tutto il tempo consentito. Torna domani.",
      "今日プレイできる時間は終わりました。また明日遊んでください。",
      "오늘 플레이할 수 있는 시간이 끝났습니다. 내일 다시 오세요.",
      "Hoje já jogou todo o tempo permitido. Volte amanhã.",
      "Сегодня вы уже играли столько, сколько можно. Возвращайтесь завтра.",
      "Hoy ya has jugado todo el tiempo permitido. Vuelve mañana."}},
    {"The real-name service did not let you in (code {0}).",
     {"实名认证服务未允许你进入（代码 {0}）。", "實名認證服務未允許你進入（代碼 {0}）。",
      "Le service de vérification d'identité ne vous a pas laissé entrer (code {0}).",
      "Die Identitätsprüfung hat dich nicht hereingelassen (Code {0}).",
      "Il servizio di verifica dell'identità non ti ha fatto entrare (codice {0}).",
      "本人確認サービスにより入場できませんでした（コード {0}）。",
      "실명 인증 서비스에서 입장을 허용하지 않았습니다(코드 {0}).",
      "O serviço de verificação de identidade não o deixou entrar (código {0}).",
      "Служба проверки личности не пустила вас в игру (код {0}).",
      "El servicio de verificación de identidad no te ha dejado entrar (código {0})."}},
    {"Signing in to {0} did not work. Please try again.",
     {"{0} 登录失败，请重试。", "{0} 登入失敗，請再試一次。", "La connexion à {0} a échoué. Réessayez.",
      "Die Anmeldung bei {0} hat nicht geklappt. Versuch es noch einmal.",
      "L'accesso a {0} non è riuscito. Riprova.",
      "{0} にサインインできませんでした。もう一度お試しください。",
      "{0}에 로그인하지 못했습니다. 다시 시도해 주세요.", "Não foi possível entrar no {0}. Tente de novo.",
      "Не удалось войти в {0}. Попробуйте ещё раз.",
      "No se pudo iniciar sesión en {0}. Inténtalo de nuevo."}},
    {"OK", {"好", "好", "OK", "OK", "OK", "OK", "확인", "OK", "ОК", "Aceptar"}},
    {"Not verified",
     {"未认证", "未認證", "Non vérifié", "Nicht bestätigt", "Non verificato", "未確認", "미인증",
      "Não verificado", "Не подтверждено", "No verificado"}},
    {"Achievements",
     {"成就", "成就", "Succès", "Erfolge", "Obiettivi", "実績", "업적", "Conquistas", "Достижения",
      "Logros"}},
    {"{0} achievements and scores were reported since the launch.",
     {"自启动以来已报告 {0} 项成就和分数。", "自啟動以來已回報 {0} 項成就和分數。",
      "{0} succès et scores signalés depuis le lancement.",
      "Seit dem Start wurden {0} Erfolge und Punkte gemeldet.",
      "Dall'avvio sono stati segnalati {0} obiettivi e punteggi.",
      "起動してから {0} 件の実績とスコアを報告しました。", "시작 후 업적과 점수 {0}개를 보고했습니다.",
      "Desde o arranque foram comunicados {0} conquistas e pontuações.",
      "С запуска отправлено достижений и очков: {0}.",
      "Desde el inicio se han enviado {0} logros y puntuaciones."}},
    {"They are listed in achievements.log.",
     {"它们列在 achievements.log 中。", "它們列在 achievements.log 中。",
      "Ils sont listés dans achievements.log.", "Sie stehen in achievements.log.",
      "Sono elencati in achievements.log.", "achievements.log に記録されています。",
      "achievements.log에 기록되어 있습니다.", "Estão listados em achievements.log.",
      "Они перечислены в achievements.log.", "Están en achievements.log."}},
    {"Sign out",
     {"退出登录", "登出", "Se déconnecter", "Abmelden", "Esci", "サインアウト", "로그아웃", "Terminar sessão",
      "Выйти", "Cerrar sesión"}},
    {"Close",
     {"关闭", "關閉", "Fermer", "Schließen", "Chiudi", "閉じる", "닫기", "Fechar", "Закрыть", "Cerrar"}},
};

// "de_DE.UTF-8" is "de-DE".
std::string TagOf(std::string_view locale) {
    // Cuts off an encoding or a modifier, so "ca_ES@valencia" leaves "ca_ES". Where there is
    // neither, find_first_of gives npos and substr keeps the whole text.
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    // The code below looks for hyphens alone, so a region behind an underscore would otherwise go
    // unnoticed. Letter case is left as it is, because PhoneCulture may return this tag unchanged.
    std::ranges::replace(tag, '_', '-');
    return tag;
}

// Chinese is told apart by its script, which a phone may name by a region instead.
std::string LanguageOf(const std::string& tag) {
    // Lets "zh-TW" and "ZH-tw" pass the same tests below, which are written in lowercase.
    const std::string lower = ToLower(tag);
    if (lower.starts_with("zh")) {
        // The script may stand anywhere in the tag, while a region counts only at its end.
        // "zh-Hant" and "zh-HK" are both traditional; whatever matches none of these tests is
        // simplified, such as "zh-CN", "zh-SG" or "zh" alone.
        const bool isTraditional = lower.find("hant") != std::string::npos || lower.ends_with("-tw") ||
                                   lower.ends_with("-hk") || lower.ends_with("-mo");
        return isTraditional ? "zh-Hant" : "zh-Hans";
    }
    // Drops the region, so "pt-BR" is "pt" and gets the Portuguese texts. A tag without a hyphen
    // is kept whole, again because substr accepts npos.
    return lower.substr(0, lower.find('-'));
}

// Gives the column of the phone's language, or LANGUAGES.size() when the table lacks it. Callers
// must compare the result with that size before they use it as an index.
std::size_t IndexOfPhoneLanguage() {
    // For "de_DE.UTF-8" the tag is "de-DE" and the language "de", which stands at index 3. For
    // "en-US" the language is "en", which is not in the table.
    const std::string language = LanguageOf(TagOf(Settings::Current().language));
    // When nothing matches, find returns the end, and its distance from the beginning is the size
    // of the table.
    return std::ranges::find(LANGUAGES, language, &Language::tag) - LANGUAGES.begin();
}

} // namespace

std::string PhoneCulture() {
    const std::string tag = TagOf(Settings::Current().language);
    const std::size_t index = IndexOfPhoneLanguage();
    // A tag that names its region is returned as it stands, even for a language without sheet
    // texts: "pt-BR" stays "pt-BR" and "pl-PL" stays "pl-PL". Chinese goes on to the table, since
    // its region may be standing in for a script: "zh-HK" becomes "zh-Hant-TW".
    if (tag.find('-') != std::string::npos && !LanguageOf(tag).starts_with("zh")) {
        return tag;
    }
    // Reached by Chinese and by tags without a region. "ja" gives "ja-JP", while "en", an empty
    // setting or a language that the table lacks gives "en-US".
    return index < LANGUAGES.size() ? std::string(LANGUAGES[index].culture) : "en-US";
}

std::string InPhoneLanguage(std::string_view english) {
    const std::size_t index = IndexOfPhoneLanguage();
    // Searches the rows one after the other, which is enough for a table this small and lets the
    // rows stand in any order.
    const auto words = std::ranges::find(SHEET_WORDS, english, &SheetWords::english);
    // Either miss leads to the English text. The test has to come before the last line, which
    // would otherwise read past the row's texts or dereference the end of the table.
    if (index >= LANGUAGES.size() || words == std::end(SHEET_WORDS)) {
        return std::string(english);
    }
    // Copied into a string of its own, so callers can go on to replace "{0}" in it.
    return std::string(words->others[index]);
}

} // namespace Tavrelo::Device
