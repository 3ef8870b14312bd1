# Shared by ./play and ./check. Expects $root to be the top of the checkout.

install_missing_packages() {
    local wanted installed missing as_root=()
    wanted=$(sort "$root/tools/packages.txt")
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
        echo "Missing:" $missing >&2
        echo "There is no sudo here. As root, run this, then start again:" >&2
        echo "    apt-get install --no-install-recommends" $missing >&2
        return 1
    fi
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing:" $missing >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset"
    ninja -C "$root/build/$preset" "$@"
}
