#!/bin/bash
# A copy of the account on a second phone takes the garden and unlinks the account there, staying in; the
# first phone, which still shows the account, unlinks it, and the second is a garden's player no more.
# Usage: copy-unlinked.sh LUMFERN-DRIVE LUMFERN-SERVER
set -euo pipefail
drive=$1
server=$2
folder=$(mktemp -d)
serving=

finish() {
    [[ -z $serving ]] || kill "$serving"
    wait
    rm -rf "$folder"
}
trap finish EXIT

mkfifo "$folder/server.out"
"$server" --data-dir "$folder/server" --port 0 --now 2025-03-12T12:00:00Z >"$folder/server.out" &
serving=$!
read -r _ _ url <"$folder/server.out"

# on PHONE: plays the standard input on that phone. Both are the same desktop user's, with the same accounts.
on() {
    "$drive" --edition china --server "$url" --data-dir "$folder/$1" --accounts-dir "$folder/accounts" \
        --seed "${#1}" --no-shots -
}

unlink() {
    cat <<END
tap SettingBarButton
tap tab_account
until key:setting.setting.bound
tap BindingButton
tap AlertCanvas/**/key:alert.sns.disconnect.button.disconnect
until BindingButton/**/key:setting.setting.binding
END
}

on first <<END
grant kinds 9
grant tutorials
tap SettingBarButton
tap tab_account
tap InputWrite
erase 8
type Nimbus
tap-over UserID
tap BindingButton
tap SimulatedSheet/**/Alder
until key:setting.setting.bound
END

on second <<END
grant tutorials
tap SettingBarButton
tap tab_account
tap BindingButton
tap SimulatedSheet/**/Alder
tap DataConflictCanvas/**/Cloud/**/Button
until-no DataConflictCanvas
until-home
until-no WaitingIndicatorCanvas
expect-state userName Nimbus
$(unlink)
END

on first <<END
until-home
expect-state userName Nimbus
$(unlink)
END

on second <<END
until AlertCanvas/**/key:alert.deviceunknown.title
END
