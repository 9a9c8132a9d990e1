#!/bin/bash
# One account on two phones: each launch takes the newer garden. Usage: two-phones.sh LUMFERN-DRIVE LUMFERN-SERVER
set -euo pipefail
drive=$1
server=$2
source "$(dirname "$0")/serving.sh"
serve_at 12:00

# rename NAME, and back the garden up.
rename() {
    cat <<END
tap SettingBarButton
tap tab_account
tap InputWrite
erase 8
type $1
tap-over UserID
tap "text:Back up now"
until "text:Last: *"
back
END
}

on first <<END
grant kinds 9
grant tutorials
$(rename Nimbus)
tap SettingBarButton
tap tab_account
tap BindingButton
tap SimulatedSheet/**/Alder
until text:Linked
END

on second <<END
grant tutorials
$(take_linked_garden Nimbus)
$(rename Moss)
END

# The copy saved more often wins. Quitting saves once more on the phone alone, so the first phone backs up
# again after a restart to get ahead of the second.
on first <<END
until-home
expect-state userName Moss
expect progressText 9/19
$(rename Fern)
restart
until-home
$(rename Fern)
END

on second <<END
until-home
expect-state userName Fern
END
