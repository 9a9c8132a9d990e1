#!/bin/bash
# A signed script package runs, and one changed after signing is refused, as is one that holds a link, which
# leaves nothing behind. Usage: script-packages.sh LUMFERN-DRIVE
set -euo pipefail
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

openssl genpkey -algorithm ed25519 -out private.pem
key=$(openssl pkey -in private.pem -pubout -outform DER | tail -c 32 | od -An -v -tx1 | tr -d ' \n')
echo "{\"keys\": {\"scripts\": \"$key\"}}" >config.json
echo 'game.set_text("setting.title", "Patched")' >main.lua
zip -q scripts.zip main.lua
openssl pkeyutl -sign -rawin -inkey private.pem -in scripts.zip -out signature

# play NAME PACKAGE TITLE: a fresh phone gets the package from its server and shows that title on its settings.
play() {
    mkdir -p "$1/server"
    cp "$2" "$1/server/lua.zip"
    "$drive" --edition world --config config.json --data-dir "$1" --no-shots - <<END
until-home
grant tutorials
tap SettingBarButton
until SettingCanvas/**/title "$3"
back
restart
until-home
tap SettingBarButton
until SettingCanvas/**/title "$3"
END
}

cat scripts.zip signature >signed.zip
play signed signed.zip Patched

# A script that was cut on the disk is taken whole again from the archive kept beside it. With that archive
# damaged too, the package is set aside and the game runs as it came.
rm signed/server/lua.zip
head -c 20 signed/lua/main.lua >cut.lua
mv cut.lua signed/lua/main.lua
"$drive" --edition world --config config.json --data-dir signed --no-shots - <<END
until-home
tap SettingBarButton
until SettingCanvas/**/title Patched
END
head -c 20 signed/lua/main.lua >cut.lua
mv cut.lua signed/lua/main.lua
head -c 30 signed/luatemp/lua.zip >cut.zip
mv cut.zip signed/luatemp/lua.zip
"$drive" --edition world --config config.json --data-dir signed --no-shots - <<END
until-home
tap SettingBarButton
until SettingCanvas/**/title Settings
END
test -f signed/lua_backup/main.lua
sed 's/Patched/Hijackd/' signed.zip >tampered.zip
if cmp -s signed.zip tampered.zip; then
    echo "The package could not be changed" >&2
    exit 1
fi
play tampered tampered.zip Settings

python3 - <<'END'
import zipfile
with zipfile.ZipFile("linked.zip", "w") as archive:
    link = zipfile.ZipInfo("link")
    link.create_system = 3
    link.external_attr = 0o120777 << 16
    archive.writestr(link, "/tmp")
    archive.writestr("link/main.lua", 'game.set_text("setting.title", "Linked")')
END
openssl pkeyutl -sign -rawin -inkey private.pem -in linked.zip -out linked.signature
cat linked.zip linked.signature >signed-linked.zip
play linked signed-linked.zip Settings
left=$(find linked -path linked/server -prune -o -path '*lua*' -print)
if [[ -n $left ]]; then
    echo "The refused package left $left" >&2
    exit 1
fi
