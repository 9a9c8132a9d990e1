#!/bin/bash
# Two running games meet on one server. Usage: two-players.sh LUMFERN-DRIVE LUMFERN-SERVER SHOT-FOLDER
set -euo pipefail
drive=$1
server=$2
shots=$3
source "$(dirname "$0")/serving.sh"
declare -A commands answers codes

# start_game NAME SEED
start_game() {
    local input output
    mkfifo "$folder/$1.in" "$folder/$1.out"
    "$drive" --edition world --server "$url" --data-dir "$folder/$1" --seed "$2" --now "${day}T12:00:00Z" \
        --shots "$shots" - <"$folder/$1.in" >"$folder/$1.out" &
    games+=($!)
    exec {input}>"$folder/$1.in" {output}<"$folder/$1.out"
    commands[$1]=$input
    answers[$1]=$output
}

# play NAME: has that game play the standard input, and leaves its player's record in $record.
play() {
    { cat; echo state; } >&"${commands[$1]}"
    read -r record <&"${answers[$1]}" || { echo "$1's game has stopped" >&2; exit 1; }
}

# earned CURRENCY: how much the player of the last play has ever earned.
earned() {
    [[ $record =~ \"$1\":\{\"Earned\":([0-9]+) ]]
    echo "${BASH_REMATCH[1]}"
}

# invitation CODE: the game's link on the page that a shared invitation opens in a browser.
invitation() {
    local host=${url#*://} page web
    exec {web}<>"/dev/tcp/${host%%:*}/$port"
    printf 'GET /v1/invite?id=%s HTTP/1.0\r\n\r\n' "$1" >&$web
    page=$(cat <&$web)
    exec {web}>&-
    [[ $page =~ href=\"(lumfern://[^\"]+)\" ]] || { echo "The invitation page holds no link" >&2; exit 1; }
    echo "${BASH_REMATCH[1]}"
}

post() {
    "$server" --data-dir "$folder/server" post "$@"
}

# begin NAME SEED: a gardener with one resident.
begin() {
    start_game "$1" "$2"
    play "$1" <<END
grant kinds 25
grant energy 100000
tap SettingBarButton
tap tab_account
tap InputWrite
erase 8
type $1
tap-over UserID
plant 1 3
plant 2 5
END
}

# publish NAME: the next launch uploads the garden, and opening the help tab makes an order.
publish() {
    play "$1" <<END
restart 10m
until-home
tap SocialBarButton
tap "text:Turn on"
until row:$1/**/RewardButton
tap TabBar/item_3
until submitButton
tap TabBar/item_2
END
    [[ $record =~ \"shortId\":\"([^\"]+) ]]
    codes[$1]=${BASH_REMATCH[1]}
}

serve_at 12:00
begin Ann 11
begin Bo 22
serve_at 12:10
publish Ann
publish Bo

play Ann <<END
tap InviteButton
tap "text:Share link"
until "text:*/v1/invite?id=${codes[Ann]}"
tap SimulatedSheet/**/Cancel
tap InputIDField
type ${codes[Ann]}
tap ButtonAdd
until "text:That is your own id."
shot together-own-code.png
tap text:OK
tap InputIDField
erase ${#codes[Ann]}
type ${codes[Bo]}
tap ButtonAdd
until-no SocialInviteCanvas
until TextFriends "Friends 2/100"
wait 500ms
swipe content_friends/CollectionView 0 700
until row:Bo/**/VisitButton
shot together-friends.png
END

invite=$(invitation "${codes[Ann]}")
play Bo <<END
swipe row:Granny* 0 600
until row:Ann/**/AddButton
shot together-recommended.png
tap TabBar/item_1
until row:Ann/**/ActionButton Add
back
link $invite
until TextFriends "Friends 2/100"
wait 500ms
swipe content_friends/CollectionView 0 700
tap row:Ann/**/VisitButton
until VisitFriendCanvas/**/textName Ann
tap world_right
expect PlantCellSlot_02/FriendPlantCellContent
expect-no PlantCellSlot_16/FriendPlantCellContent
expect-no exploreInfo
expect-no waitingExploreInfo
expect-no exploreResultInfo
shot together-visit.png
tap VisitFriendCanvas/**/CloseUIButton
tap TabBar/item_3
until-no WaitingIndicatorCanvas
stock-for-friends
tap TabBar/item_2
tap TabBar/item_3
until ButtonDonate
swipe row:Bo 0 1400
tap row:Ann/**/ButtonDonate
wait 3s
shot together-orders.png
tap row:Ann/**/ButtonDonate
wait 3s
tap row:Ann/**/ButtonDonate
until-no row:Ann
END

play Ann <<END
tap row:Bo/**/VisitButton
until VisitFriendCanvas/**/textName Bo
tap ButtonExplore
until waitingExploreInfo
expect-state m_CurrencyProperty.m_CurrencyDict.Energy.Spent 16000
back
tap TabBar/item_3
until submitButton
until-no WaitingIndicatorCanvas
wait 1s
shot together-filled.png
END
rubies=$(earned Ruby)
play Ann <<END
tap submitButton
until timeText
END
(($(earned Ruby) > rubies)) || { echo "The filled order paid no rubies" >&2; exit 1; }

rubies=$(earned Ruby)
post reward --to "${codes[Ann]}" --currency ruby --quantity 5 --title "Thank you!" --text "For walking with us."
post announcement --to "${codes[Ann]}" --title "Spring is here" --text "A link that is no web page." --url file:///etc
play Ann <<END
tap TabBar/item_1
until "text:Got it"
shot together-inbox.png
tap ButtonDelete
tap ButtonDelete
tap "text:Got it"
tap "text:Got it"
tap text:Claim
until-no text:Claim
expect "text:Spring is here"
expect-no ActionButton
expect-state m_CurrencyProperty.m_CurrencyDict.Ruby.Earned $((rubies + 5))
END

serve_at 15:10
post reward --to "${codes[Ann]}" --currency Zeveradu_20 --title "A dinosaur that fetches"
post gift --to "${codes[Ann]}" --quantity 3 --title "A little something"
play Ann <<END
restart 3h
until-home
tap SocialBarButton
until RewardButton
wait 500ms
swipe content_friends/CollectionView 0 700
until row:Bo/**/GetButton
tap TabBar/item_1
tap "row:A dinosaur*/**/text:Claim"
until "row:A little something/**/text:Accept"
wait 500ms
shot together-gift.png
tap "row:A little something/**/text:Accept"
until-no "text:A little something"
tap TabBar/item_2
until "text:Fetch all"
shot together-fetch.png
tap "text:Fetch all"
until text:Lovely
wait 500ms
shot together-fetched.png
tap text:Lovely
swipe row:Granny* 0 600
until row:Bo/**/VisitButton
END

play Bo </dev/null
energy=$(earned Energy)
play Bo <<END
tap TabBar/item_2
tap RewardButton
until RewardText +5*
wait 500ms
shot together-wake.png
tap WakeupButton
until-no SocialAwakeResidentCanvas
expect-state m_CurrencyProperty.m_CurrencyDict.Energy.Earned $((energy + 5000))
wait 500ms
swipe content_friends/CollectionView 0 700
tap row:Ann/**/ButtonDelete
tap text:Remove
until TextFriends "Friends 1/100"
END

# Bo adds Ann again, and again after taking it back: Ann is shown one note of it.
add_ann() {
    play Bo <<END
tap InviteButton
tap InputIDField
type ${codes[Ann]}
tap ButtonAdd
until-no SocialInviteCanvas
until TextFriends "Friends 2/100"
END
}
add_ann
play Ann <<END
tap TabBar/item_1
until "row:Bo/**/text:Added you*"
tap TabBar/item_2
END
play Bo <<END
wait 500ms
swipe content_friends/CollectionView 0 700
tap row:Ann/**/ButtonDelete
tap text:Remove
until TextFriends "Friends 1/100"
END
add_ann
play Ann <<END
tap TabBar/item_1
until-no WaitingIndicatorCanvas
wait 1s
shot together-added-again.png
expect "row:Bo/**/text:Added you*"
expect-no "row:Bo[2]"
tap TabBar/item_2
until-no WaitingIndicatorCanvas
wait 500ms
swipe content_friends/CollectionView 0 700
until row:Bo/**/VisitButton
END

# Bo leaves while Ann's lists still show him. A visit that the server refuses, or that finds no server, waits
# until Ann closes its page, by its button or by the back key, and tells nothing.
play Ann <<END
tap TabBar/item_3
until-no WaitingIndicatorCanvas
wait 1s
swipe row:Ann 0 1400
until row:Bo/**/left/avatarButton
END
play Bo <<END
back
until-home
tap SettingBarButton
tap tab_account
swipe content_account/CollectionView 0 600
wait 500ms
tap key:deleteAccount.title
tap key:deleteAccount.deleteBtn.desc
tap key:deleteAccount.confirmBtn.desc
until key:deleteAccount.deleted.desc
END
play Ann <<END
tap row:Bo/**/left/avatarButton
until WaitingVisitFriendCanvas
wait 2s
expect WaitingVisitFriendCanvas
expect-no AlertCanvas
shot together-visit-refused.png
tap WaitingVisitFriendCanvas/**/CloseButton
until-no WaitingVisitFriendCanvas
expect content_orders
END
stop_server
play Ann <<END
tap TabBar/item_2
until "text:That didn't work"
tap AlertCanvas/**/key:social.connect.alert.okay
until-no AlertCanvas
wait 500ms
swipe content_friends/CollectionView 0 700
tap row:Bo/**/VisitButton
until WaitingVisitFriendCanvas
wait 2s
expect-no AlertCanvas
back
until-no WaitingVisitFriendCanvas
expect content_friends
END
