#!/bin/sh
# Installs the built program into a scratch prefix and checks what a user's desktop would see:
# the program, its help file, its desktop entry, icons and metainfo (each validated by the tool the
# desktop uses), the manual page, the licence and changelog, that the installed program starts, that
# it finds its help file through its own lookup, and that the Debian package holds the same files.
# Then it checks what a distribution would take: lintian on the CPack package, and the Debian source
# package in debian/, built with dpkg-buildpackage in a scratch copy of the source tree, lintian-clean
# and holding the same files as the CPack package.
#   install_test.sh CMAKE CPACK BUILD_DIR PROBE WORK_DIR SOURCE_DIR
# The Debian build costs a whole build of the program. Its results are kept in SOURCE_DIR/build-deb
# under a digest of the source files and the build tools, so a second run on the same sources (the
# sanitizer build's, a rerun) takes them from there; PITWISE_DEB_CACHE names another folder.
set -eu

cmake=$1
cpack=$2
build_dir=$3
probe=$4
work=$5
source=$6

fail() {
    echo "install_test: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
"$cmake" --install "$build_dir" --prefix "$prefix" >"$work/install.log" \
    || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

expected="bin/pitwise
share/applications/pitwise.desktop
share/doc/pitwise/changelog.gz
share/doc/pitwise/copyright
share/icons/hicolor/16x16/apps/pitwise.png
share/icons/hicolor/24x24/apps/pitwise.png
share/icons/hicolor/scalable/apps/pitwise.svg
share/man/man1/pitwise.1.gz
share/metainfo/io.github.pitwise.Pitwise.metainfo.xml
share/pitwise/pitwse.hlp"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$installed
expected:
$expected"
[ -x "$prefix/bin/pitwise" ] || fail "bin/pitwise is not executable"

desktop=$prefix/share/applications/pitwise.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects pitwise.desktop"
metainfo=$prefix/share/metainfo/io.github.pitwise.Pitwise.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }

# The entry must start the installed program and name the installed icon; the metainfo must
# launch the installed entry.
grep -qx 'Exec=pitwise' "$desktop" || fail "the desktop entry does not run pitwise"
grep -qx 'Icon=pitwise' "$desktop" || fail "the desktop entry does not name the pitwise icon"
grep -q '<launchable type="desktop-id">pitwise.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not launch pitwise.desktop"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/pitwise.svg" \
    || fail "the icon is not an SVG picture"
# Each small icon is a picture of the size its folder names.
for size in 16 24; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/pitwise.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," \
        || fail "the ${size}x$size icon is not a $size by $size PNG picture: $(file -b "$icon")"
done

# The version, the release and the licence: the same everywhere they are stated.
version=$(gzip -dc "$prefix/share/doc/pitwise/changelog.gz" | dpkg-parsechangelog -l- -S Version) \
    || fail "the installed changelog is not a Debian changelog"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" \
    || fail "the metainfo has no release entry for $version"
grep -q '<project_license>MIT</project_license>' "$metainfo" \
    || fail "the metainfo does not name the MIT licence"
grep -q '<developer_name>.' "$metainfo" || fail "the metainfo names no developer"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no default screenshot"
head -n 1 "$source/LICENSE" | grep -qx 'MIT License' || fail "LICENSE is not the MIT licence"

# The copyright file in Debian's machine-readable format: the format line first, then paragraphs
# separated by blank lines; each Files paragraph with its Copyright and License; each licence
# named there given its text in a License paragraph of its own, and no such paragraph left unused.
copyright=$prefix/share/doc/pitwise/copyright
awk '
    function fault(message) { print "line " NR ": " message; bad = 1 }
    NR == 1 && $0 != "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" {
        fault("not the machine-readable format line")
    }
    function end_paragraph() {
        if (!lines) return
        if (has["Files"]) {
            if (!has["Copyright"]) fault("a Files paragraph without Copyright")
            if (!has["License"]) fault("a Files paragraph without License")
            else used[short] = 1
        } else if (has["License"] && !header) {
            if (!text) fault("the License paragraph of " short " has no text")
            defined[short] = 1
        }
        if (header && !has["Format"]) fault("the header paragraph has no Format field")
        header = 0; lines = 0; text = 0; split("", has)
    }
    BEGIN { header = 1 }
    /^[ \t]*$/ { end_paragraph(); next }
    /^[ \t]/ { if (!lines) fault("a continuation line starts a paragraph"); text = 1; next }
    /^[A-Za-z][A-Za-z0-9-]*:/ {
        field = substr($0, 1, index($0, ":") - 1)
        if (field in has) fault("the field " field " twice in one paragraph")
        has[field] = 1; lines++
        if (field == "License") { short = $2; text = 0 }
        next
    }
    { fault("neither a field nor a continuation line: " $0) }
    END {
        end_paragraph()
        for (name in used) if (!(name in defined)) { print "the licence " name " has no text"; bad = 1 }
        for (name in defined) if (!(name in used)) { print "the licence " name " is never used"; bad = 1 }
        exit bad
    }' "$copyright" >"$work/copyright.log" \
    || { cat "$work/copyright.log" >&2; fail "the copyright file is not machine-readable"; }
awk 'BEGIN { RS = "" } /^Files: \*\n/' "$copyright" | grep -qx 'License: Expat' \
    || fail "the copyright file does not put the whole source under the Expat (MIT) licence"
# Its Expat text is the one in LICENSE, word for word.
awk 'BEGIN { RS = "" } /^License: Expat\n/' "$copyright" | sed '1d; s/^ //; s/^\.$//' \
    >"$work/expat.txt"
sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE" >"$work/license.txt"
cmp -s "$work/expat.txt" "$work/license.txt" \
    || fail "the Expat text of the copyright file differs from LICENSE:
$(diff "$work/license.txt" "$work/expat.txt" || true)"

# The manual page: formatted by man without a warning, its NAME line readable by whatis, and the
# help file it names is the installed one.
manual=$prefix/share/man/man1/pitwise.1.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" >"$work/man.txt" 2>"$work/man.err" \
    || { cat "$work/man.err" >&2; fail "man cannot format pitwise.1"; }
[ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "man warns about pitwise.1"; }
lexgrog "$manual" | grep -q 'pitwise - gear ratio' \
    || fail "the manual page's NAME line is not what whatis reads: $(lexgrog "$manual" || true)"
for section in SYNOPSIS DESCRIPTION 'COMMAND LINE' ENVIRONMENT FILES; do
    grep -qx "$section" "$work/man.txt" || fail "the manual page has no $section section"
done
grep -q 'LC_NUMERIC' "$work/man.txt" || fail "the manual page does not mention LC_NUMERIC"
grep -q '/usr/share/pitwise/pitwse.hlp' "$work/man.txt" \
    || fail "the manual page does not name the help file /usr/share/pitwise/pitwse.hlp"
grep -q "Pitwise $version" "$work/man.txt" || fail "the manual page is not the one of Pitwise $version"
# Every command and option the program's own --help lists is in the manual page.
"$prefix/bin/pitwise" --help >"$work/help.txt" 2>&1 \
    || { cat "$work/help.txt" >&2; fail "pitwise --help failed"; }
commands=$(sed -n 's/^  pitwise \([a-z][a-z]*\) .*/\1/p' "$work/help.txt")
options=$(grep -o -- '--[a-z][a-z-]*' "$work/help.txt" | LC_ALL=C sort -u)
[ -n "$commands" ] && [ -n "$options" ] || fail "pitwise --help lists no commands or options"
for command in $commands; do
    grep -Eq "^ +(pitwise )?$command( |\$)" "$work/man.txt" \
        || fail "the manual page does not describe the command $command"
done
for option in $options; do
    grep -q -- "$option" "$work/man.txt" || fail "the manual page does not describe $option"
done

# The installed program starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/pitwise" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log" >&2; fail "installed pitwise ended with $status"; }

# The help lookup, run from beside the installed program.
cp "$probe" "$prefix/bin/install_probe"
QT_QPA_PLATFORM=offscreen "$prefix/bin/install_probe" >"$work/probe.log" 2>&1 \
    || { cat "$work/probe.log" >&2; fail "the installed program cannot show its help file"; }
help_file=$(cd "$prefix/share/pitwise" && pwd -P)/pitwse.hlp
grep -qx "found $help_file" "$work/probe.log" \
    || { cat "$work/probe.log" >&2; fail "the help file was not found at $help_file"; }
title=$(sed -n 's|.*<title>\(.*\)</title>.*|\1|p' "$prefix/share/pitwise/pitwse.hlp")
grep -qx "viewer $title" "$work/probe.log" \
    || { cat "$work/probe.log" >&2; fail "the viewer does not show \"$title\""; }
rm "$prefix/bin/install_probe"

# The Debian package: the same files under /usr, and the Qt libraries among its dependencies.
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
set -- "$work"/package/pitwise_*.deb
[ -f "$1" ] || fail "cpack wrote no pitwise_*.deb"
deb=$1
package_files() {
    dpkg-deb -c "$1" | awk '{ print $NF }' | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort
}
packaged=$(package_files "$deb")
[ "$packaged" = "$expected" ] || fail "the package holds other files:
$packaged
expected:
$expected"
[ "$(dpkg-deb -f "$deb" Package)" = pitwise ] || fail "the package is not named pitwise"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] \
    || fail "the package's version $(dpkg-deb -f "$deb" Version) is not the changelog's $version"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' \
    || fail "the package does not depend on the Qt Widgets library: $(dpkg-deb -f "$deb" Depends)"

# The packaged program is hardened: a position-independent executable, bound at load time, its
# relocations read-only after that, with the stack protector.
check_hardening() {
    elf=$work/hardening/$2
    rm -rf "$work/hardening"
    mkdir -p "$work/hardening"
    dpkg-deb --fsys-tarfile "$1" | tar -xOf - ./usr/bin/pitwise >"$elf"
    readelf -hW "$elf" | grep -q 'Type:.*DYN' || fail "$2: the program is not position-independent"
    readelf -dW "$elf" | grep -q 'FLAGS.*BIND_NOW' || fail "$2: the program is not linked with -z now"
    readelf -lW "$elf" | grep -q 'GNU_RELRO' || fail "$2: the program has no read-only relocations"
    readelf -W --dyn-syms "$elf" | grep -q '__stack_chk_fail' \
        || fail "$2: the program is built without the stack protector"
}
check_hardening "$deb" "the CPack package"

# lintian, with every tag it knows shown, fails on any error or warning; info tags are printed.
run_lintian() {
    status=0
    lintian --info --display-experimental --pedantic --fail-on error,warning "$1" \
        >"$work/lintian.log" 2>&1 || status=$?
    grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" \
        >"$work/lintian.tags" || true
    if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$work/lintian.tags"; then
        cat "$work/lintian.tags" >&2
        fail "lintian rejects $(basename "$1") (exit $status)"
    fi
    sed 's/^/install_test: lintian: /' "$work/lintian.tags"
}
run_lintian "$deb"

# The Debian source package, built as a packager would from a clean tree: the files git knows
# (committed or not, nothing it ignores), copied to a scratch folder, so that the build writes
# nothing into the source tree; -tc cleans the copy again afterwards, so that the source package
# can be compared with it.
tree=$work/source/pitwise-$version
mkdir -p "$tree"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard \
        | tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$tree"
else
    (cd "$source" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$tree"
fi
[ -f "$tree/debian/control" ] || fail "the scratch copy of $source has no debian/control"

cache=${PITWISE_DEB_CACHE:-$source/build-deb}
mkdir -p "$cache"
key=$( { (cd "$tree" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
         dpkg-query -W -f='${Package} ${Version}\n' debhelper dpkg-dev cmake ninja-build g++ \
             qt6-base-dev qt6-svg-dev 2>/dev/null; } | sha256sum | cut -c1-16)
jobs=$(nproc 2>/dev/null || echo 2)
(
    flock 9
    if [ -f "$cache/$key/done" ]; then
        echo "install_test: the Debian build of these sources is in $cache/$key"
    else
        rm -rf "$cache"/*/ "$cache/new"
        started=$(date +%s)
        status=0
        (cd "$tree" && env -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS -u DEB_BUILD_PROFILES \
            -u DEB_BUILD_MAINT_OPTIONS DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
            dpkg-buildpackage -us -uc -tc -Pnocheck) >"$work/dpkg-buildpackage.log" 2>&1 || status=$?
        if [ "$status" -ne 0 ]; then
            tail -n 60 "$work/dpkg-buildpackage.log" >&2
            fail "dpkg-buildpackage failed (exit $status); log: $work/dpkg-buildpackage.log"
        fi
        echo "install_test: dpkg-buildpackage took $(( $(date +%s) - started )) s"
        mkdir -p "$cache/new"
        cp "$work"/source/pitwise_* "$work"/source/pitwise-dbgsym_* "$cache/new/"
        touch "$cache/new/done"
        mv "$cache/new" "$cache/$key"
    fi
) 9>"$cache/lock"
built=$cache/$key

set -- "$built"/pitwise_*.changes
[ -f "$1" ] || fail "dpkg-buildpackage wrote no .changes file"
changes=$1
[ -f "$built/pitwise_$version.dsc" ] || fail "dpkg-buildpackage wrote no source package"
source_deb=$built/pitwise_${version}_amd64.deb
[ -f "$source_deb" ] || fail "dpkg-buildpackage wrote no pitwise_${version}_amd64.deb"
# The source package unpacks to the very tree it was built from.
rm -rf "$work/unpacked"
dpkg-source -x "$built/pitwise_$version.dsc" "$work/unpacked" >"$work/dpkg-source.log" 2>&1 \
    || { cat "$work/dpkg-source.log" >&2; fail "dpkg-source cannot unpack the source package"; }
[ -x "$work/unpacked/debian/rules" ] || fail "the unpacked source package has no debian/rules"
diff -r -x .gitignore -x debian "$tree" "$work/unpacked" >"$work/unpacked.diff" 2>&1 \
    || { head -n 20 "$work/unpacked.diff" >&2; fail "the source package differs from the source tree"; }
# lintian on the whole upload: the source package, the binary package and the build information.
run_lintian "$changes"
check_hardening "$source_deb" "the source package's binary package"

# The same package both ways: the same files and the same fields but for the sizes and the
# versions dpkg-shlibdeps finds.
source_files=$(package_files "$source_deb")
[ "$source_files" = "$packaged" ] || fail "the source package's .deb holds other files than CPack's:
$source_files
CPack:
$packaged"
for field in Package Version Architecture Maintainer Section Priority Description; do
    [ "$(dpkg-deb -f "$source_deb" "$field")" = "$(dpkg-deb -f "$deb" "$field")" ] \
        || fail "the two packages' $field fields differ:
$(dpkg-deb -f "$source_deb" "$field")
CPack:
$(dpkg-deb -f "$deb" "$field")"
done
depends() {
    dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | LC_ALL=C sort
}
for package in "$source_deb" "$deb"; do
    for dependency in fonts-liberation libqt6sql6-sqlite libqt6svg6 libqt6widgets6; do
        depends "$package" | grep -qx "$dependency" \
            || fail "$(basename "$package") does not depend on $dependency: $(dpkg-deb -f "$package" Depends)"
    done
done
# A sanitizer build's program also needs the sanitizers' libraries, so its CPack package depends on
# more; the source package's dependencies must still all be there.
if grep -q '^CMAKE_CXX_FLAGS:[A-Z]*=.*-fsanitize' "$build_dir/CMakeCache.txt"; then
    depends "$source_deb" >"$work/source.depends"
    depends "$deb" >"$work/cpack.depends"
    missing=$(LC_ALL=C comm -23 "$work/source.depends" "$work/cpack.depends")
    [ -z "$missing" ] || fail "the CPack package of this sanitizer build lacks the dependencies $missing"
else
    [ "$(depends "$source_deb")" = "$(depends "$deb")" ] \
        || fail "the two packages depend on other packages:
$(dpkg-deb -f "$source_deb" Depends)
CPack:
$(dpkg-deb -f "$deb" Depends)"
fi

echo "install_test: $(echo "$expected" | wc -l) files installed, packaged in $(basename "$deb") and in \
$(basename "$source_deb") from the source package $(basename "$built/pitwise_$version.dsc")"
