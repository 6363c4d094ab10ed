#!/usr/bin/env bash
# The second sample as a test: the example host, built against an
# installation of this build, prints the page description with every print
# box through the README's command as written; the PDF must be sound and show
# a text of each box.
#   check_box_sample.sh <source dir> <build dir> <scratch dir>
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../example/install_example.sh" "$@"

# The README's command names the host where the first command builds it.
grep -q "^cmake -S examples -B build-example " "$src/scripts/build-and-install.sh" ||
  fail "build-and-install.sh builds the example host elsewhere"
command="$(sed -n '/^    .*vemoprint_example /,/[^\\]$/p' "$src/README.md")"
case "$command" in
  "    ./build-example/vemoprint_example "*) ;;
  *) fail "README's command of the second sample: $command" ;;
esac
# Run from a folder laid out as the first command leaves the project, into an
# output folder that does not exist yet.
root="$work/project"
mkdir -p "$root"
ln -s "$work/example" "$root/build-example"
ln -s "$src/examples" "$root/examples"
(cd "$root" && bash -c "${command//<output folder>/ausgabe/zweites}") > "$work/run.txt" ||
  { cat "$work/run.txt"; fail "example run"; }
grep -q "Ergebnis: 0" "$work/run.txt" || fail "no result 0"
pdf="$root/ausgabe/zweites/verfuegungen2023_musterfall.pdf"
[ -s "$pdf" ] || fail "no PDF"
qpdf --check "$pdf" >/dev/null || fail "qpdf --check"
pdftotext -layout "$pdf" "$work/text.txt"
# one text of each box: ESt, grid, Fein, GewSt, apportionment, its grid,
# KSt, the three explanation tables and the VAT note
for text in "Veranlagung abschlie" "WERT" "Feststellungsbescheid erteilen" "Messbescheid erteilen" \
            "Zerlegungsbescheid erteilen" "USB" "rperschaftsteuerbescheid erteilen" "Erl.uterungstexte" \
            "Gewerbesteuer" "42" "Bearbeitungshinweis Umsatzsteuer" "Datenerfassung"; do
  grep -q "$text" "$work/text.txt" || fail "PDF text lacks \"$text\""
done
echo "example host: second sample with every print box checked"
