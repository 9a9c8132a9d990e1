#include "engine/core/Clock.h"
#include "server/Social.h"

// The inbox.
namespace Tavrelo::Server {
namespace {

// The game shows a message's words as they come, so they are chosen here, by the reader's language.
struct NoticeTexts {
    std::string_view language;
    std::string_view unnamed;
    std::string_view addFriend;
    std::string_view donateOrder;
    std::string_view completeOrder;
};

constexpr NoticeTexts NOTICE_TEXTS[] = {
    {"en", "A gardener", "Added you as a friend.", "Gave a plant to your order.", "Completed your order!"},
    {"zh-Hans", "一位园丁", "把你加为了好友。", "为你的订单送来了一株植物。", "完成了你的订单！"},
    {"zh-Hant", "一位園丁", "把你加為了好友。", "為你的訂單送來了一株植物。", "完成了你的訂單！"},
    {"fr", "Un jardinier", "T'a ajouté à ses amis.", "A offert une plante à ta commande.",
     "A terminé ta commande !"},
    {"de", "Ein Gärtner", "Hat dich als Freund hinzugefügt.", "Hat eine Pflanze gespendet.",
     "Hat deinen Auftrag erfüllt!"},
    {"it", "Un giardiniere", "Ti ha aggiunto agli amici.", "Ha donato una pianta al tuo ordine.",
     "Ha completato il tuo ordine!"},
    {"pt", "Um jardineiro", "Adicionou-te aos amigos.", "Deu uma planta ao teu pedido.",
     "Concluiu o teu pedido!"},
    {"ru", "Садовник", "Добавляет вас в друзья.", "Дарит растение для вашего заказа.",
     "Завершает ваш заказ!"},
    {"es", "Un jardinero", "Te ha añadido a sus amigos.", "Ha donado una planta a tu pedido.",
     "¡Ha completado tu pedido!"},
    {"ja", "庭師さん", "あなたをフレンドに追加しました。", "注文に植物を届けてくれました。",
     "注文を完了してくれました！"},
    {"ko", "정원사", "나를 친구로 추가했어요.", "내 주문에 식물을 보냈어요.", "내 주문을 완료했어요!"},
};

Json InWords(Json message, std::string_view language) {
    if (!message.Has("userId")) {
        return message;
    }
    const auto found = std::ranges::find(NOTICE_TEXTS, language, &NoticeTexts::language);
    const NoticeTexts& texts = found == std::end(NOTICE_TEXTS) ? NOTICE_TEXTS[0] : *found;
    const std::string name = message["name"].StringOr();
    const std::string type = message["type"].StringOr();
    message.Set("title", name.empty() ? texts.unnamed : name);
    message.Set("description", type == "addFriend"     ? texts.addFriend
                               : type == "donateOrder" ? texts.donateOrder
                                                       : texts.completeOrder);
    return message;
}

// The field by which a phone names the last message that it has kept.
constexpr const char* LAST_KEPT_FIELD = "lastMessageId";

// The messages that this phone may be sent: those sent to no phone yet and those held for it, but not those
// for another phone alone. One sent to another phone of the member is held for that one until it names it as
// kept, so that it is paid once.
constexpr std::string_view FOR_THIS_PHONE =
    "(json_type(message, ?2) is null or json_type(message, ?2) = 'true' "
    "or json_extract(message, ?2) = ?3) and (json_type(message, ?4) is null or json_extract(message, ?4) = "
    "?3)";

std::int64_t UnixSeconds() {
    return Clock::UtcNow().ToUnixMilliseconds() / 1000;
}

Database::Row MemberAndPhone(const Call& call) {
    return {call.caller.id, fmt::format("$.{}", Store::SENT_MARK), call.deviceHash,
            fmt::format("$.{}", Store::ONLY_FOR)};
}

// The messages after the one named, which is let go of with all before it. When it is not found, because it
// was let go of already or a later note took its place, all are sent: the phone drops those that it has
// received before, and names the last of them the next time.
Json::Items MessagesAfter(Call& call, const std::string& lastKept) {
    const std::vector<Database::Row> rows = call.store.Query(
        fmt::format("select rowid, message from messages where member = ?1 and {} order by rowid",
                    FOR_THIS_PHONE),
        MemberAndPhone(call));
    Json::Items messages;
    for (const Database::Row& row : rows) {
        Json message = Json::Parse(row[1].AsString());
        if (!lastKept.empty() && message["id"].StringOr() == lastKept) {
            Database::Row values = MemberAndPhone(call);
            values.push_back(row[0]);
            call.store.Execute(
                fmt::format("delete from messages where member = ?1 and {} and rowid <= ?5", FOR_THIS_PHONE),
                values);
            messages.clear();
        } else {
            message.Remove(Store::SENT_MARK);
            message.Remove(Store::SENT_TIME);
            message.Remove(Store::ONLY_FOR);
            messages.push_back(InWords(std::move(message), call.request.language));
        }
    }
    Database::Row values = MemberAndPhone(call);
    values.emplace_back(fmt::format("$.{}", Store::SENT_TIME));
    values.emplace_back(UnixSeconds());
    call.store.Execute(fmt::format("update messages set message = json_set(message, ?2, ?3, ?5, ?6) "
                                   "where member = ?1 and {}",
                                   FOR_THIS_PHONE),
                       values);
    return messages;
}

// The messages that no phone has been sent yet, which a phone of an older release takes at once, in order.
Json::Items TakeUnsentMessages(Call& call) {
    constexpr std::string_view UNSENT = "member = ?1 and json_type(message, ?2) is null and "
                                        "json_type(message, ?3) is null";
    const Database::Row values{call.caller.id, fmt::format("$.{}", Store::SENT_MARK),
                               fmt::format("$.{}", Store::ONLY_FOR)};
    Json::Items messages;
    for (const Database::Row& row : call.store.Query(
             fmt::format("select message from messages where {} order by rowid", UNSENT), values)) {
        messages.push_back(InWords(Json::Parse(row[0].AsString()), call.request.language));
    }
    call.store.Execute(fmt::format("delete from messages where {}", UNSENT), values);
    return messages;
}

// A message stays until the phone names it as kept, so that an answer lost on the way loses nothing. A phone
// that names nothing is of an older release, which forgets what it has claimed and would pay it again: what
// it is sent leaves the inbox at once, as it always did. What was sent before, to this phone or another, is
// held for the phone that names it as kept, and is never sent so a second time.
Json TakeMessages(Call& call) {
    call.store.ReleaseMessagesOfLostPhones(call.caller.id, call.deviceHash);
    Json::Items messages = call.request.fields.contains(LAST_KEPT_FIELD)
                               ? MessagesAfter(call, call.request.Optional(LAST_KEPT_FIELD))
                               : TakeUnsentMessages(call);
    return Json::Object({{"messages", Json::Array(std::move(messages))}});
}

Json RefuseToPlayers(Call&) {
    throw ApiError(ErrorCode::AUTH_UNAUTHORIZED, "Only the server's operator may do that.");
}

// For testing: a player may post an announcement to themselves.
Json AddAnnouncement(Call& call) {
    if (call.request.Required("shortId") != call.caller.shortId) {
        return RefuseToPlayers(call);
    }
    Json message = Json::Object({{"type", "announcement"}});
    for (const char* key : {"title", "description", "thumbnail", "url"}) {
        message.Set(key, call.request.Optional(key));
    }
    call.store.Post(call.caller.id, message);
    return Json::Object();
}

} // namespace

namespace {

// The unread notes of one kind from one sender become the latest of them, so that a stranger who adds and
// removes a player again and again leaves one note in the inbox rather than one for each time. A note that a
// phone has been sent stays until that phone names it as kept; the phone shows the latest of them. Donations
// are not repeated so: each fills a sub-order of its own.
void PostInPlaceOfEarlier(Store& store, const std::string& recipient, const std::string& type,
                          const std::string& sender, Json note) {
    if (type == "addFriend") {
        TakeBackNote(store, recipient, type, sender);
    }
    store.Post(recipient, std::move(note));
}

// The notes from other players that an inbox holds unread: a crowd of new players who each add one can leave
// no more, and the oldest give way.
constexpr int MAX_UNREAD_NOTES = 100;
void DropOldestUnreadNotes(Store& store, const std::string& recipient) {
    store.Execute("delete from messages where rowid in (select rowid from messages where member = ? and "
                  "json_type(message, '$.userId') is not null and json_type(message, ?) is null "
                  "order by rowid desc limit -1 offset ?)",
                  {recipient, fmt::format("$.{}", Store::SENT_MARK), MAX_UNREAD_NOTES});
}

} // namespace

void TakeBackNote(Store& store, const std::string& recipient, const std::string& type,
                  const std::string& sender) {
    store.Execute("delete from messages where member = ? and json_extract(message, '$.type') = ? "
                  "and json_extract(message, '$.userId') = ? and json_type(message, ?) is null",
                  {recipient, type, sender, fmt::format("$.{}", Store::SENT_MARK)});
}

void Notify(Store& store, const std::string& recipient, const std::string& type, const Member& sender) {
    PostInPlaceOfEarlier(store, recipient, type, sender.id,
                         Json::Object({
                             {"type", type},
                             {"userId", sender.id},
                             {"name", ShownName(sender.statistics["userName"].StringOr())},
                             {"thumbnail", sender.statistics["userProfileImage"].StringOr()},
                         }));
    DropOldestUnreadNotes(store, recipient);
}

std::vector<Route> MessageRoutes() {
    return {
        {"/message/get", TakeMessages},
        {"/message/addAnnouncement", AddAnnouncement},
        {"/message/addReward", RefuseToPlayers},
        {"/message/sendGift", RefuseToPlayers},
    };
}

} // namespace Tavrelo::Server
