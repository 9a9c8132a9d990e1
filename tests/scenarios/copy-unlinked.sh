#!/bin/bash
# A copy of the account on a second phone takes the garden and unlinks the account there, staying in; the
# first phone, which still shows the account, unlinks it, and the second is a garden's player no more.
# Usage: copy-unlinked.sh LUMFERN-DRIVE LUMFERN-SERVER
set -euo pipefail
drive=$1
server=$2
source "$(dirname "$0")/serving.sh"
serve_at 12:00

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
$(take_linked_garden Nimbus)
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
