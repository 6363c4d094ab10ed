#!/usr/bin/env bash
# The second sample as a test: the example host, built against an
# installation of this build, prints the page description with every print
# box; the PDF must be sound and show a text of each box.
#   check_box_sample.sh <source dir> <build dir> <scratch dir>
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../example/install_example.sh" "$@"

"$work/example/vemoprint_example" "$src/examples/sample/seitenbeschreibungen" \
  "$src/examples/sample/verfuegungen2023_musterfall.txt" "$work/out" > "$work/run.txt" ||
  { cat "$work/run.txt"; fail "example run"; }
grep -q "Ergebnis: 0" "$work/run.txt" || fail "no result 0"
pdf="$work/out/verfuegungen2023_musterfall.pdf"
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
