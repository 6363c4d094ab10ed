#!/usr/bin/env bash
# The example host as a test: installs the build into a scratch prefix,
# builds examples/ against the installed CMake package (and once more through
# pkg-config), prints the sample and checks the PDF and the dump.
#   check_example.sh <source dir> <build dir> <scratch dir>
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/install_example.sh" "$@"

# The same sources through pkg-config.
export PKG_CONFIG_PATH="$work/install/lib/pkgconfig"
pkg-config --exists vemoprint || fail "pkg-config does not know vemoprint"
# shellcheck disable=SC2046
g++ -std=c++17 -o "$work/example-pc" "$src"/examples/src/*.cpp \
  -DVEMO_EXAMPLE_SAMPLE_DIR="\"$src/examples/sample\"" $(pkg-config --cflags --libs vemoprint) \
  -Wl,-rpath,"$work/install/lib" || fail "build through pkg-config"

(cd "$work/out" && "$work/example/vemoprint_example") > "$work/run.txt" || { cat "$work/run.txt"; fail "example run"; }
grep -q "Ergebnis: 0" "$work/run.txt" || fail "no result 0"
grep -q "Phase 4: Druckvorgang abgeschlossen!" "$work/run.txt" || fail "no phase 4"
pdf="$work/out/est2023_musterfall.pdf"
dump="$work/out/est2023_musterfall.dump.xml"
[ -s "$pdf" ] || fail "no PDF"
[ -s "$dump" ] || fail "no dump"

qpdf --check "$pdf" >/dev/null || fail "qpdf --check"
pdftotext -layout "$pdf" "$work/text.txt"
for text in "Einkommensteuererkl" "Erika" "Mustermann" "Heidestra" "58.420" "9.870,00" "Lena" "Jonas" \
            "Hamburger Tafel" "120,00" "3.000" "Arbeitszimmer" "Seite 1 von" "21/815/08150" \
            "Finanzamt Hamburg-Nord" "misch-katholisch" "Evangelisch"; do
  grep -q "$text" "$work/text.txt" || fail "PDF text lacks \"$text\""
done
# The second explanation is longer than a page: it goes on over the following pages to its last word.
for text in "Seite 2 von" "Dienstreise nach Kiel" "erreichbar."; do
  grep -q "$text" "$work/text.txt" || fail "PDF text lacks \"$text\" of the continued explanation"
done
qpdf --json --json-key=outlines "$pdf" > "$work/outline.json"
for title in "Hauptvordruck" "Anlage N" "Anlage Kind"; do
  grep -q "\"title\": \"$title" "$work/outline.json" || fail "outline lacks \"$title\""
  grep -aq "/Title ($title)" "$pdf" || fail "outline title \"$title\" not in its own bytes"
done
! grep -aq "/Title <" "$pdf" || fail "an outline title of the sample written as UTF-16"

xmllint --noout "$dump" || fail "dump not well-formed"
for check in "count(//variable[@name='feld.wert'][.='Erika'])>0" \
             "count(//variable[@name='feld.wert'][.='Hamburger Tafel e. V.'])>0" \
             "count(//variable[@name='vordrucknr'][.='2'])>0" \
             "count(//variable[@name='feld.wert'][contains(.,'misch-katholisch')])=1" \
             "count(//variable[@name='feld.wert'][.='9.870,00'])=1" \
             "count(//variable[@name='feld.wert'][contains(.,'Anschrift erreichbar.')])=1" \
             "count(//variable[@name='export.steuernamen'][.='Mustermann Erika und Mustermann Max'])>0"; do
  [ "$(xmllint --xpath "$check" "$dump")" = "true" ] || fail "dump: $check"
done

# Another sample through the arguments: the same case into another folder,
# which the host makes with its missing parent folders.
"$work/example-pc" "$src/examples/sample/seitenbeschreibungen" "$src/examples/sample/est2023_musterfall.txt" \
  "$work/neu/unter/out2" > "$work/run2.txt" || { cat "$work/run2.txt"; fail "example run with arguments"; }
cmp -s "$dump" "$work/neu/unter/out2/est2023_musterfall.dump.xml" || fail "dumps of the two builds differ"
cmp -s "$pdf" "$work/neu/unter/out2/est2023_musterfall.pdf" || fail "PDFs of the two builds differ"

# An output folder that cannot be made (a regular file, a folder under one):
# the host says why and fails before it prints.
touch "$work/datei"
for folder in "$work/datei" "$work/datei/out"; do
  if "$work/example/vemoprint_example" "$src/examples/sample/seitenbeschreibungen" \
    "$src/examples/sample/est2023_musterfall.txt" "$folder" > "$work/run4.txt" 2> "$work/err4.txt"; then
    fail "example run into $folder answered 0"
  fi
  grep -qF "Ausgabeordner nicht anlegbar: $folder (Not a directory)" "$work/err4.txt" ||
    { cat "$work/err4.txt"; fail "no reason for $folder"; }
  ! grep -q "Ergebnis" "$work/run4.txt" || fail "printed into $folder"
done

# The README's first command logs no ERROR line: the run at ERROR level
# leaves the log empty, while the same run at INFO level does log.
mkdir -p "$work/out3"
for level in ERROR INFO; do
  VEMO_LOG_LEVEL=$level VEMO_LOG_FILE="$work/$level.log" "$work/example/vemoprint_example" \
    "$src/examples/sample/seitenbeschreibungen" "$src/examples/sample/est2023_musterfall.txt" "$work/out3" \
    > /dev/null || fail "example run at $level level"
done
if [ -s "$work/ERROR.log" ]; then
  head -5 "$work/ERROR.log" >&2
  fail "the sample logs at ERROR level"
fi
grep -aq "Initialisierung beendet!" "$work/INFO.log" || fail "no log at INFO level"
! grep -aqE "^(ERROR|FATAL) " "$work/INFO.log" || fail "ERROR or FATAL line at INFO level"
echo "example host: PDF and dump checked"
