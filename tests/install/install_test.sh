#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a working set of tools (docs/building_and_testing.md,
# "Installing"): the four tools in PREFIX/bin run the installed example
# folder to the same consoles and files as the tools of the build folder; the
# installed Slurm script finds the installed hledani_deskriptoru without
# --program.
#
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for tool in vyber_donoru vyhodnoceni_kombinaci prenos_parametru hledani_deskriptoru; do
  [ -x "$prefix/bin/$tool" ] || fail "$tool not installed in bin/"
  [ -f "$prefix/share/man/man1/$tool.1" ] || fail "the man page of $tool not installed in share/man/man1/"
done
for file in share/vyber_donoru/slurm/spustit_hledani.sh share/vyber_donoru/slurm/hledani.sbatch \
            share/vyber_donoru/slurm/sloucit.sbatch share/vyber_donoru/examples/new_england/LICENSE \
            share/vyber_donoru/examples/new_england_pravidla/LICENSE \
            share/doc/vyber_donoru/README.md share/doc/vyber_donoru/CHANGELOG.md \
            share/doc/vyber_donoru/docs/verdict.md; do
  [ -f "$prefix/$file" ] || fail "$file not installed"
done
# The installed README's links lead to installed pages.
if command -v python3 >/dev/null; then
  python3 "$(dirname "$0")/../docs/check_links.py" "$prefix/share/doc/vyber_donoru" ||
    fail "a link of the installed pages does not resolve"
fi

# The example, run by the installed tools and by those of the build folder.
run_example() {
  local bin=$1 folder=$2
  cp -r "$prefix/share/vyber_donoru/examples/new_england" "$folder"
  (
    cd "$folder"
    "$bin/vyber_donoru" --bez-pauzy >console.txt
    "$bin/vyhodnoceni_kombinaci" >>console.txt
    "$bin/prenos_parametru" >>console.txt
    "$bin/hledani_deskriptoru" --vsechny 2 >>console.txt 2>/dev/null
  ) || fail "the example run with $bin"
}
run_example "$prefix/bin" "$work/installed"
run_example "$build" "$work/built"
[ -f "$work/installed/output_data/prenos_MD_kombinace_1/parametry_nepozorovanych_povodi_MD.txt" ] ||
  fail "the installed tools wrote no transfer"
diff -r "$work/installed" "$work/built" >/dev/null || fail "the installed tools ran the example otherwise"

# The Slurm script, on a PATH without hledani_deskriptoru and sbatch: the
# installed one finds the installed tool and goes on to look for sbatch; the
# one of the sources has no tool beside it.
mkdir "$work/path"
ln -s "$(command -v bash)" "$work/path/bash"
ln -s "$(command -v dirname)" "$work/path/dirname"
submit() { PATH=$work/path "$1" --pracovni-slozka "$work/installed" --casti 2 -- --vsechny 2 2>&1 || true; }
installed_says=$(submit "$prefix/share/vyber_donoru/slurm/spustit_hledani.sh")
[[ $installed_says == "spustit_hledani: sbatch nenalezen"* ]] || fail "installed Slurm script: $installed_says"
sources_say=$(submit "$(dirname "$0")/../../slurm/spustit_hledani.sh")
[[ $sources_say == "spustit_hledani: program hledani_deskriptoru nenalezen"* ]] || fail "Slurm script of the sources: $sources_say"
echo "installed and ran: $prefix"
