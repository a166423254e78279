# SPDX-License-Identifier: MIT
# Sourced after check_lib.sh: a sheet PDF read back with poppler's tools, wherever it came from
# (the command line, the print queue, the Windows build).

# Every character of the title and the eight texts, in order, without the white space between
# them (the separators are white space too): what the sheet's text must read as.
expected_sheet_text() { # expected_sheet_text CONTENT_DIR TITLE
    python3 - "$1" "$2" <<'PY'
import sys, re
content, title = sys.argv[1], sys.argv[2]
parts = [title]
for n in range(1, 9):
    with open(f"{content}/Resource_{n}.txt", "rb") as f:
        parts.append(f.read().decode("gb18030"))
print(re.sub(r"\s+", "", "".join(parts)))
PY
}
sheet_text() { # sheet_text PDF: its text in drawing order, white space removed
    pdftotext -raw -enc UTF-8 "$1" - | python3 -c 'import sys, re; print(re.sub(r"\s+", "", sys.stdin.read()))'
}
pdf_field() { pdfinfo "$1" | sed -n "s/^$2: *//p"; }
fonts_all_embedded() { # every font row of pdffonts says "yes" under emb, and there is one
    pdffonts "$1" | awk 'NR > 2 { rows++; if ($(NF-4) != "yes") bad++ } END { exit !(rows > 0 && bad == 0) }'
}
smaller_than() { [ "$(stat -c %s "$1")" -lt "$2" ]; }

# check_sheet_pdf PDF CONTENT_DIR TITLE PAGES
check_sheet_pdf() {
    local pdf=$1 content=$2 title=$3 pages=$4
    check "the PDF is titled \"$title\"" equals "$(pdf_field "$pdf" Title)" "$title"
    check "the PDF has $pages page(s)" equals "$(pdf_field "$pdf" Pages)" "$pages"
    check "every font is embedded" fonts_all_embedded "$pdf"
    check "the PDF is well under 1 MB (only the glyphs used)" smaller_than "$pdf" 300000
    check "the title, every heading, key and description read back in order" \
        equals "$(sheet_text "$pdf")" "$(expected_sheet_text "$content" "$title")"
}
