# Shared by ./play and ./check: installs what is missing and builds a preset.

install_missing_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET...
build() {
    [[ -f "$root/$2/build.ninja" ]] || cmake -S "$root" --preset "$1" >/dev/null
    cmake --build "$root/$2" --target "${@:3}"
}
