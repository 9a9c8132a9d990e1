#!/bin/bash
# Damage to the player's own files never hangs, loops or stops the game, nor loses progress in silence: it
# carries on, or says once what happened and to which file. Usage: damaged-files.sh LUMFERN-DRIVE
set -euo pipefail
drive=$1
folder=$(mktemp -d)
frozen=()
cleanup() {
    for file in "${frozen[@]}"; do
        chattr -i "$file" 2>/dev/null || true
    done
    umount "$folder/full" 2>/dev/null || true
    umount "$folder/entries" 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
cd "$folder"

# play NAME [OPTION...]: plays standard input on the player's copy NAME.
play() {
    local name=$1
    shift
    local log=${name//\//-}.log
    "$drive" --data-dir "$name" --no-shots "$@" - >"$log" 2>&1 || {
        echo "$name:" >&2
        tail -5 "$log" >&2
        exit 1
    }
}

kinds() {
    grep -o '"discoveredPlantsCount":[0-9]*' "$1.log" | tail -1
}

mkdir player
play player <<END
until-home
grant tutorials
grant kinds 12
wait 3s
state
END
database=$(basename "$(ls player/*.db | grep -v plants_info)")
copy() {
    rm -rf "$1"
    cp -r player "$1"
}

# A file that cannot be written: the player hears once, and the game tries again.
copy read-only
if [[ $(id -u) == 0 ]]; then
    chattr +i "read-only/$database"
    frozen+=("read-only/$database")
else
    chmod a-w "read-only/$database"
fi
play read-only --expect-error='*The save failed*' <<END
until-home
until key:alert.savefailed.title
expect "text:*$database*"
tap key:alert.ruby.okay
wait 2m
expect-no key:alert.savefailed.title
END
if (($(grep -c 'The save failed' read-only.log) < 3)); then
    echo "read-only: the game did not try the save again" >&2
    exit 1
fi

# A folder in the file's place, a file that is not a database, and one that was emptied or cut, give way to
# the cloud copy, and the player is told so.
copy folder
rm "folder/$database"
mkdir "folder/$database"
copy garbage
head -c 20000 /dev/urandom >"garbage/$database"
copy emptied
: >"emptied/$database"
copy cut
truncate -s 8192 "cut/$database"
for name in folder garbage emptied cut; do
    play $name <<END
until-home
until key:alert.restored.title
expect "text:*$database*"
tap key:alert.ruby.okay
restart
until-home
wait 5s
expect-no key:alert.restored.title
END
done

# Without a cloud copy, an earlier copy that the phone kept from offline play takes the damaged one's place,
# and the player hears that it did.
copy offline
cp "player/$database" offline/uid_selfserverdown_1.db
: >"offline/$database"
python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1]).executescript(
    "update members set gameData = null, fileVersion = 0, updateInfo = null")' offline/server/server.db
play offline <<END
until-home
until key:alert.restored.title
expect "text:*$database*"
expect "text:*earlier copy kept on this phone*"
tap key:alert.ruby.okay
wait 3s
state
END
if [[ $(kinds offline) != $(kinds player) ]]; then
    echo "offline: the garden had $(kinds player) and has $(kinds offline)" >&2
    exit 1
fi
if [[ -e offline/uid_selfserverdown_1.db ]]; then
    echo "offline: the copy from offline play is still there to be taken up again" >&2
    exit 1
fi

# A key store that is a file, a key that is a folder, a damaged file of the server inside the game and a file in
# the place of its folder, are set aside and made anew; a key store that cannot be written keeps its keys while the game runs. The garden goes
# on as it was.
copy keystore
rm -rf keystore/keystore
echo "not a folder" >keystore/keystore
copy key-folder
for key in key-folder/keystore/*.key; do
    rm "$key"
    mkdir "$key"
done
copy keystore-locked
rm -rf keystore-locked/keystore/*
if [[ $(id -u) == 0 ]]; then
    chattr +i keystore-locked/keystore
    frozen+=(keystore-locked/keystore)
else
    chmod a-w keystore-locked/keystore
fi
copy server
head -c 4096 player/server/server.db >server/server.db
head -c 8192 /dev/urandom >>server/server.db
rm -f server/server/server.db-wal server/server/server.db-shm
copy server-file
rm -rf server-file/server
echo "not a folder" >server-file/server
for name in keystore key-folder keystore-locked server server-file; do
    play $name <<END
until-home
wait 5s
restart
until-home
wait 3s
state
END
    if [[ $(kinds $name) != $(kinds player) ]]; then
        echo "$name: the garden had $(kinds player) and has $(kinds $name)" >&2
        exit 1
    fi
done

# A key store that cannot be written holds a Fitbit link only while the game runs, and the player hears so as
# they link.
echo '{"hosts": {"fitbitApi": "http://127.0.0.1:9", "fitbitAuth": "https://auth.example"}}' >fitbit.json
play keystore-locked --config fitbit.json <<END
until-home
sign-in-fitbit scenario-token
until key:alert.linkunkept.title
expect "text:*keystore*"
tap key:alert.ruby.okay
wait 3s
expect-no key:alert.linkunkept.title
END

# An app model file that cannot be written is logged once, and the player hears once that a choice of theirs,
# here to rate the game, will not be kept. Only an administrator may make a file that its folder cannot replace.
if [[ $(id -u) == 0 ]]; then
    copy settings-locked
    chattr +i settings-locked/appModel.txt
    frozen+=(settings-locked/appModel.txt)
    play settings-locked <<END
until-home
tap SettingBarButton
tap tab_about
tap key:setting.aboutus.rateUs
tap right_button
tap right_button
back
until-home
away 10s
until key:alert.settingsunkept.title
expect "text:*appModel.txt*"
tap key:alert.ruby.okay
away 10s
until-home
wait 5s
expect-no key:alert.settingsunkept.title
END
    if (($(grep -c 'appModel.txt could not be written' settings-locked.log) != 1)); then
        echo "settings-locked: the file that cannot be written was not logged once" >&2
        exit 1
    fi
fi

# A file of the server inside the game that cannot be written fails every login, so the loading page says which
# it is, and the player may close the game to mend it.
copy server-locked
if [[ $(id -u) == 0 ]]; then
    chattr +i server-locked/server/server.db
    frozen+=(server-locked/server/server.db)
else
    chmod a-w server-locked/server/server.db
fi
play server-locked <<END
until key:alert.ownserver.title
expect "text:*server.db*"
tap key:quit.quit
expect-quit
END

# A disk that has room but takes no more files is full all the same, whether it stops the game's folder or the
# file of the server inside the game: the loading page says so, and names the folder.
for spare in 1 3; do
    mkdir -p entries
    if mount -t tmpfs -o size=64m,nr_inodes=$(($(find player | wc -l) + spare)) tmpfs entries 2>/dev/null; then
        cp -r player entries/player
        play entries/player --expect-error='*could not be written*' <<END
until key:alert.diskfull.title
expect "text:*entries/*"
tap key:quit.quit
expect-quit
END
        umount entries
    fi
done

# On a disk that is full, the loading page says so, where only an administrator may make one that small.
mkdir full
if mount -t tmpfs -o size=400k tmpfs full 2>/dev/null; then
    cp -r player full/player
    head -c 100M /dev/zero >full/filler 2>/dev/null || true
    play full/player --expect-error='*could not be written*' <<END
until key:alert.diskfull.title
tap key:quit.quit
expect-quit
END
fi
