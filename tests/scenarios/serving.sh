# The server that a scenario of several phones plays against, sourced once the scenario has set $server. It
# gives the scenario a folder of its own, and stops the server and every game in $games, and removes the
# folder, however the scenario ends. The server's clock stands on $day, 2025-03-12 unless set before.
day=${day:-2025-03-12}
folder=$(mktemp -d)
serving=
port=0
games=()

finish() {
    kill $serving "${games[@]}" 2>/dev/null || true
    wait
    rm -rf "$folder"
}
trap finish EXIT

stop_server() {
    if [[ $serving ]]; then
        kill $serving
        wait $serving
        serving=
    fi
}

# serve_at TIME: starts the server at that time of $day, on the port that it had before, and sets $url. A game
# takes its time from the server when it logs in.
serve_at() {
    stop_server
    [[ -p $folder/server.out ]] || mkfifo "$folder/server.out"
    "$server" --data-dir "$folder/server" --port $port --now "${day}T$1:00Z" >"$folder/server.out" &
    serving=$!
    read -r _ _ url <"$folder/server.out"
    port=${url##*:}
}

# on PHONE: plays the standard input on that phone, against the server. Every phone is the same desktop
# user's, with the same accounts.
on() {
    "$drive" --edition china --server "$url" --data-dir "$folder/$1" --accounts-dir "$folder/accounts" \
        --seed "${#1}" --no-shots -
}

# take_linked_garden NAME: links this phone to the account of the first, takes the garden kept by the server
# for it, and finds it named NAME.
take_linked_garden() {
    cat <<END
tap SettingBarButton
tap tab_account
tap BindingButton
tap SimulatedSheet/**/Alder
tap DataConflictCanvas/**/Cloud/**/Button
until-no DataConflictCanvas
until-home
until-no WaitingIndicatorCanvas
expect-state userName $1
END
}
