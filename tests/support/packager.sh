# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that build the project as a distribution does (sourced after
# display-session.sh): commands run in a packager's home in the scratch folder as an unprivileged
# user without network (scripts/as-packager), and the release tarball unpacked there.
#
# Sets: packager (the packager's home, also the folder it works in).

packager="$work/packager"
mkdir -p "$packager"
# Passable for nobody, whom root builds as.
chmod 711 "$work"
"$support/../../scripts/as-packager" "$packager" true || exit $?

# Runs the command in the packager's home as the packager; its output goes to LOG, whose end is
# shown when it fails.
#   as_packager LOG command args...
as_packager() {
    local log=$1
    shift
    "$support/../../scripts/as-packager" "$packager" "$@" >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        return 1
    }
}

# Makes the release tarball of the source checkout and unpacks it in the packager's home;
# prints the unpacked folder. A source tree that is no git checkout (a tarball's) has nothing to
# make a release from: the test is skipped.
#   unpack_release SOURCE_DIR
unpack_release() {
    local source_dir=$1 tarball
    if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
        echo "SKIP: $source_dir is not a git checkout; the release tarball is made from one"
        exit 77
    fi
    mkdir -p "$work/release"
    chmod 755 "$work/release"
    tarball=$("$source_dir/scripts/make-release" "$work/release") || fail "make-release"
    as_packager "$work/unpack.log" tar -xzf "$tarball" || fail "unpacking $tarball"
    echo "$packager/$(basename "$tarball" .tar.gz)"
}
