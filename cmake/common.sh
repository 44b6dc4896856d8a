# Shared by ./run, ./test, ./bench and .ci/run, which source it from the project's root.

install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' cmake/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    apt_get "${sudo[@]}" -- update -qq
    apt_get "${sudo[@]}" -- install -y -qq --no-install-recommends "${missing[@]}"
}

# apt_get [sudo] -- ARGUMENT...: while another install holds the package manager's locks, waits for it, for half an
# hour at most, instead of failing. The install waits by itself; the update of the lists does not, and is tried again.
apt_get() {
    local sudo=() output status waited=0
    while [[ $1 != -- ]]; do
        sudo+=("$1")
        shift
    done
    shift
    while :; do
        status=0
        output=$("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800 "$@" 2>&1) ||
            status=$?
        if ((status == 0)) || [[ $output != *"Could not get lock"* ]] || ((waited >= 1800)); then
            [[ -z $output ]] || printf '%s\n' "$output"
            return "$status"
        fi
        ((waited == 0)) && echo "Waiting for another install to release the package manager..."
        sleep 5
        ((waited += 5))
    done
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
