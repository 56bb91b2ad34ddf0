#!/usr/bin/env bash
# Makes the received-workbook fixtures of the workbook tests. Run it again after changing
# it; commit what it writes.
#   received.xlsx, received.xls  LibreOffice's own files (shared strings; BIFF8) of one
#                                 workbook: the table "Primera" first, the small sheet
#                                 "Segunda" second and open
#   inline_strings.xlsx           libxlsxwriter in constant-memory mode (inline strings)
#   marks.xlsx, marks.xls         LibreOffice's received entries sheet: marks typed as
#                                 numbers under "0.00", a new athlete's birth day and year
#                                 as dates shown "DD" and "YYYY", a registered athlete's
#                                 country spelled out, a row left below a blank one
#   times.xlsx, times.xls         LibreOffice's received entries sheet of seed marks typed
#                                 as times under "mm:ss.00", "[hh]:mm:ss" and "h:mm:ss.00",
#                                 beside a number under "0.00", a plain number and texts
#   hidden_lists.xls              LibreOffice's .xls of an athlete register whose lists sit
#                                 on a hidden first sheet, "Listas", and whose data sheet,
#                                 "Padron", is second and open
# and the seeds of the fuzz targets workbook_xlsx and workbook_xls (fuzz/corpus/), which
# fuzz inputs of at most 4 KiB: small files, a zip bomb, and parts to pack into one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
corpus="$here/../../../../fuzz/corpus"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/received.fods" <<'FODS'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
  xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
  xmlns:config="urn:oasis:names:tc:opendocument:xmlns:config:1.0"
  xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
  office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:settings>
  <config:config-item-set config:name="ooo:view-settings">
   <config:config-item-map-indexed config:name="Views">
    <config:config-item-map-entry>
     <config:config-item config:name="ViewId" config:type="string">view1</config:config-item>
     <config:config-item config:name="ActiveTable" config:type="string">Segunda</config:config-item>
    </config:config-item-map-entry>
   </config:config-item-map-indexed>
  </config:config-item-set>
 </office:settings>
 <office:automatic-styles>
  <number:date-style style:name="N1">
   <number:day number:style="long"/><number:text>/</number:text>
   <number:month number:style="long"/><number:text>/</number:text>
   <number:year number:style="long"/>
  </number:date-style>
  <number:time-style style:name="N2">
   <number:hours number:style="long"/><number:text>:</number:text>
   <number:minutes number:style="long"/><number:text>:</number:text>
   <number:seconds number:style="long"/>
  </number:time-style>
  <style:style style:name="ce1" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N1"/>
  <style:style style:name="ce2" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N2"/>
 </office:automatic-styles>
 <office:body>
  <office:spreadsheet>
   <table:table table:name="Primera">
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Categoria</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>Nombre</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>Marca</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Mayores</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>Pérez, Ñandú</text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="10.52"><text:p>10.52</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p><text:s text:c="2"/>Juveniles<text:s text:c="2"/></text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>O'H</text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell/>
     <table:table-cell office:value-type="string"><text:p><text:s text:c="3"/></text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="1985"><text:p>1985</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="1987-01-15"><text:p>15/01/1987</text:p></table:table-cell>
     <table:table-cell table:style-name="ce2" office:value-type="time" office:time-value="PT00H01M23S"><text:p>00:01:23</text:p></table:table-cell>
     <table:table-cell table:formula="of:=[.C2]+[.C3]" office:value-type="float" office:value="17.52"><text:p>17.52</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell office:value-type="float" office:value="30123456"><text:p>30123456</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>10.520</text:p></table:table-cell>
    </table:table-row>
   </table:table>
   <table:table table:name="Segunda">
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Segunda hoja</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell/>
     <table:table-cell office:value-type="float" office:value="42"><text:p>42</text:p></table:table-cell>
    </table:table-row>
   </table:table>
  </office:spreadsheet>
 </office:body>
</office:document>
FODS

# LibreOffice with a profile of its own, left behind with the work folder.
soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
  --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir "$work" "$work/received.fods" >/dev/null
soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
  --convert-to xls:"MS Excel 97" --outdir "$work" "$work/received.fods" >/dev/null

# A converting LibreOffice has no window to remember the open sheet in: the second sheet
# is made the open one afterwards (the workbook's activeTab; the .xls window's itabCur).
python3 - "$work" "$here" <<'PY'
import struct, sys, zipfile
work, here = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(f"{work}/received.xlsx") as src, \
        zipfile.ZipFile(f"{here}/received.xlsx", "w", zipfile.ZIP_DEFLATED) as out:
    for item in src.infolist():
        data = src.read(item.filename)
        if item.filename == "xl/workbook.xml":
            assert b'activeTab="0"' in data
            data = data.replace(b'activeTab="0"', b'activeTab="1"')
        out.writestr(item, data)
xls = bytearray(open(f"{work}/received.xls", "rb").read())
window1 = xls.find(b"\x3d\x00\x12\x00")  # WINDOW1, 18 bytes; itabCur at 10
assert window1 > 0
struct.pack_into("<H", xls, window1 + 4 + 10, 1)
open(f"{here}/received.xls", "wb").write(xls)
PY

# A register whose lists ("Mayores", "U20"...) sit on a hidden first sheet, its data
# sheet second and open: written as .xlsx (which says both), saved as .xls by LibreOffice.
python3 - "$work/hidden_lists.xlsx" <<'PY'
import sys, zipfile
from xml.sax.saxutils import escape
main = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
kind = "application/vnd.openxmlformats-officedocument.spreadsheetml"
def sheet(rows):
    cells = "".join(f'<row r="{r}">' + "".join(f'<c t="inlineStr"><is><t>{escape(v)}</t></is></c>' for v in row) + "</row>"
                    for r, row in enumerate(rows, 1))
    return f'<?xml version="1.0" encoding="UTF-8"?><worksheet {main}><sheetData>{cells}</sheetData></worksheet>'
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
               '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>'
               f'<Override PartName="/xl/workbook.xml" ContentType="{kind}.sheet.main+xml"/>'
               f'<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{kind}.worksheet+xml"/>'
               f'<Override PartName="/xl/worksheets/sheet2.xml" ContentType="{kind}.worksheet+xml"/></Types>')
    z.writestr("_rels/.rels", '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               f'<Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr("xl/workbook.xml", f'<?xml version="1.0" encoding="UTF-8"?><workbook {main} xmlns:r="{rel}"><bookViews><workbookView activeTab="1"/></bookViews>'
               '<sheets><sheet name="Listas" sheetId="1" state="hidden" r:id="rId1"/><sheet name="Padron" sheetId="2" r:id="rId2"/></sheets></workbook>')
    z.writestr("xl/_rels/workbook.xml.rels", '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               f'<Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/>'
               f'<Relationship Id="rId2" Type="{rel}/worksheet" Target="worksheets/sheet2.xml"/></Relationships>')
    z.writestr("xl/worksheets/sheet1.xml", sheet([["Mayores"], ["U20"], ["U18"], ["U16"], ["U14"]]))
    z.writestr("xl/worksheets/sheet2.xml", sheet([["Clave", "Nombre", "Direccion"],
                                                  ["ARG-35111222", "Rios, Juan", "Calle 1"],
                                                  ["ARG-30111222", "Díaz, Pablo", "Calle 2"]]))
PY
soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
  --convert-to xls:"MS Excel 97" --outdir "$here" "$work/hidden_lists.xlsx" >/dev/null

# The received entries sheets: LibreOffice's documents of one table, "Inscripciones",
# under the two heading rows of the entries workbook.
cell() { printf '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' "$1"; }
num() { printf '<table:table-cell%s office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>' "${3:+ table:style-name=\"$3\"}" "$1" "$2"; }
day() { printf '<table:table-cell table:style-name="%s" office:value-type="date" office:date-value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$2" "$3"; }
duration() { # style duration shown
  printf '<table:table-cell table:style-name="%s" office:value-type="time" office:time-value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$2" "$3"
}
fods_open() {
  cat <<'FODS'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
  xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
  office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
FODS
}
# The sheet NAME.fods of the automatic styles STYLES and the rows the command ROWS prints,
# converted to NAME.xlsx and NAME.xls.
entries_sheet() { # name styles rows
  {
    fods_open
    printf ' <office:automatic-styles>\n%s\n </office:automatic-styles>\n' "$2"
    cat <<'FODS'
 <office:body>
  <office:spreadsheet>
   <table:table table:name="Inscripciones">
FODS
    printf '<table:table-row>%s</table:table-row>\n' "$(cell INSCRIPCIONES)"
    printf '<table:table-row>'
    for h in Categoria Sexo Prueba "Apellido y Nombre" Pais Documento Dia Mes Año Marca Numero Club Asociacion Fed.Pro. Fed.Nac. Obs.; do cell "$h"; done
    printf '</table:table-row>\n'
    "$3"
    cat <<'FODS'
   </table:table>
  </office:spreadsheet>
 </office:body>
</office:document>
FODS
  } >"$work/$1.fods"
  for format in xlsx:"Calc MS Excel 2007 XML" xls:"MS Excel 97"; do
    soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
      --convert-to "$format" --outdir "$here" "$work/$1.fods" >/dev/null
  done
}

entry() { # category sex event name country document day month year mark shown bib
  printf '<table:table-row>%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s</table:table-row>\n' \
    "$(cell "$1")" "$(cell "$2")" "$(cell "$3")" "$(cell "$4")" "$(cell "$5")" "$(num "$6" "$6")" \
    "$7" "$8" "$9" "$(num "${10}" "${11}" two)" "$(num "${12}" "${12}")" \
    "$(cell CLU)" "$(cell ASO)" "$(cell FP)" "$(cell FN)"
}
marks_rows() {
  entry Mayores M 100 "Rios Juan" ARG 35111222 "$(day dd 1996-07-21 21)" "$(num 7 7)" \
    "$(day yyyy 1996-01-01 1996)" 10.5 10.50 7
  entry Mayores M 100 "Diaz Pablo" Argentina 30111222 "$(num 1 1)" "$(num 2 2)" "$(num 1990 1990)" 11.8 11.80 8
  entry Mayores M 200 "Diaz Pablo" Argentina 30111222 "$(num 1 1)" "$(num 2 2)" "$(num 1990 1990)" 21.3 21.30 8
  printf '<table:table-row><table:table-cell/></table:table-row>\n'
  entry Mayores M 400 "Sosa Bruno" ARG 41234567 "$(num 1 1)" "$(num 2 2)" "$(num 1992 1992)" 49 49.00 9
}
entries_sheet marks '  <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
  <number:date-style style:name="N3"><number:day number:style="long"/></number:date-style>
  <number:date-style style:name="N4"><number:year number:style="long"/></number:date-style>
  <style:style style:name="two" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N2"/>
  <style:style style:name="dd" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N3"/>
  <style:style style:name="yyyy" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N4"/>' marks_rows

# The seed marks typed as times: the mark cell of each row whole, as LibreOffice keeps a
# time typed in a cell (a duration) under the cell's time format.
timed() { # event name document mark-cell
  printf '<table:table-row>%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s</table:table-row>\n' \
    "$(cell Mayores)" "$(cell M)" "$(cell "$1")" "$(cell "$2")" "$(cell ARG)" "$(num "$3" "$3")" \
    "$(num 1 1)" "$(num 2 2)" "$(num 1990 1990)" "$4" "$(cell -)" \
    "$(cell CLU)" "$(cell ASO)" "$(cell FP)" "$(cell FN)"
}
times_rows() {
  timed 800 "Atleta 1" 1 "$(duration mmss PT00H01M45.30S 01:45.30)"
  timed 800 "Atleta 2" 2 "$(duration hhmmss PT00H01M46S 00:01:46)"
  timed 10000 "Atleta 3" 3 "$(duration hmmss PT01H01M05.30S 1:01:05.30)"
  timed 100 "Atleta 4" 4 "$(duration mmss PT00H00M10.52S 00:10.52)"
  timed 100 "Atleta 5" 5 "$(num 10.5 10.50 two)"
  timed 800 "Atleta 6" 6 "$(num 105.3 105.3)"
  timed 800 "Atleta 7" 7 "$(cell 1.47.10)"
  timed 800 "Atleta 8" 8 "$(cell 01:45.30)"
}
time_styles='  <number:time-style style:name="T1"><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long" number:decimal-places="2"/></number:time-style>
  <number:time-style style:name="T2" number:truncate-on-overflow="false"><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:time-style>
  <style:style style:name="mmss" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="T1"/>
  <style:style style:name="hhmmss" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="T2"/>'
entries_sheet times '  <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
  <number:time-style style:name="T3"><number:hours/><number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long" number:decimal-places="2"/></number:time-style>
  <style:style style:name="two" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N2"/>
  <style:style style:name="hmmss" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="T3"/>
'"$time_styles" times_rows

cat >"$work/inline.c" <<'C'
#include <xlsxwriter.h>
int main(int argc, char** argv)
{
    lxw_workbook_options options = {.constant_memory = LXW_TRUE, .tmpdir = NULL};
    lxw_workbook* book = workbook_new_opt(argv[1], &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Inscriptos");
    worksheet_write_string(sheet, 0, 0, "Nombre", NULL);
    worksheet_write_string(sheet, 0, 1, "Marca", NULL);
    worksheet_write_string(sheet, 1, 0, "Muñoz", NULL);
    worksheet_write_number(sheet, 1, 1, 10.52, NULL);
    worksheet_write_string(sheet, 2, 0, " O'Hara ", NULL);
    worksheet_write_number(sheet, 2, 1, 7, NULL);
    return workbook_close(book) == LXW_NO_ERROR ? 0 : 1;
}
C
cc "$work/inline.c" -o "$work/inline" $(pkg-config --cflags --libs xlsxwriter)
"$work/inline" "$here/inline_strings.xlsx"

mkdir -p "$corpus/workbook_xlsx" "$corpus/workbook_xls"
cp "$here/inline_strings.xlsx" "$corpus/workbook_xlsx/"

# A small .xls: LibreOffice's workbook stream of a small sheet (or a stream of records,
# FROM ending in .stream), alone in a compound document (its other streams left out), so
# that the whole file fits in 4 KiB.
small_xls() { # from to
python3 - "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
sector = 512
def workbook_stream(data):
    def fat_chain(fat, start):
        while start < 0xFFFFFFFA:
            yield start
            start = fat[start]
    fat_sectors = struct.unpack_from("<109I", data, 0x4C)[: struct.unpack_from("<I", data, 0x2C)[0]]
    fat = []
    for s in fat_sectors:
        fat += struct.unpack_from("<128I", data, 512 + s * sector)
    def stream(start):
        return b"".join(data[512 + s * sector: 512 + (s + 1) * sector] for s in fat_chain(fat, start))
    directory = stream(struct.unpack_from("<I", data, 0x30)[0])
    entries = [directory[i: i + 128] for i in range(0, len(directory), 128)]
    root = entries[0]
    ministream = stream(struct.unpack_from("<I", root, 116)[0])
    minifat = stream(struct.unpack_from("<I", data, 0x3C)[0])
    minifat = struct.unpack("<%dI" % (len(minifat) // 4), minifat)
    book = next(e for e in entries if e[:16] == "Workbook".encode("utf-16le"))
    size = struct.unpack_from("<I", book, 120)[0]
    assert size < 4096
    workbook = b"".join(ministream[s * 64:(s + 1) * 64] for s in fat_chain(minifat, struct.unpack_from("<I", book, 116)[0]))[:size]
    return workbook

workbook = data if sys.argv[1].endswith(".stream") else workbook_stream(data)
size = len(workbook)
assert size < 4096

# Sectors: 0 FAT, 1 directory, 2 mini FAT, 3.. the mini stream.
minis = (size + 63) // 64
mini_bytes = workbook.ljust(minis * 64, b"\0")
stream_sectors = (len(mini_bytes) + sector - 1) // sector
END, FREE, FATSECT, NONE = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD, 0xFFFFFFFF
fat = [FATSECT, END, END] + [4 + i for i in range(stream_sectors - 1)] + [END]
fat += [FREE] * (128 - len(fat))
minifat = [i + 1 for i in range(minis - 1)] + [END]
minifat += [FREE] * (128 - len(minifat))
def entry(name, kind, child, start, length):
    encoded = (name + "\0").encode("utf-16le") if name else b""
    e = encoded.ljust(64, b"\0") + struct.pack("<HBB3I", len(encoded), kind, 1, NONE, NONE, child)
    return e + b"\0" * 36 + struct.pack("<III", start, length, 0)
empty = b"\0" * 64 + struct.pack("<HBB3I", 0, 0, 0, NONE, NONE, NONE) + b"\0" * 48
directory = entry("Root Entry", 5, 1, 3, len(mini_bytes)) + entry("Workbook", 2, NONE, 0, size) + empty * 2
header = bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16 + struct.pack(
    "<HHHHH6xIIIIIIIII", 0x3E, 3, 0xFFFE, 9, 6, 0, 1, 1, 0, 4096, 2, 1, END, 0)
header += struct.pack("<I", 0) + struct.pack("<108I", *[FREE] * 108)
body = struct.pack("<128I", *fat) + directory + struct.pack("<128I", *minifat)
body += mini_bytes.ljust(stream_sectors * sector, b"\0")
out = header + body
assert len(out) <= 4096, len(out)
open(sys.argv[2], "wb").write(out)
PY
}
# A two-row sheet.
printf 'Nombre,Marca,Nacido\nPérez,10.52,15/01/1987\n"O\x27H, Ñ",7,\n' >"$work/small.csv"
soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
  --convert-to xls:"MS Excel 97" --outdir "$work" "$work/small.csv" >/dev/null
small_xls "$work/small.xls" "$corpus/workbook_xls/small.xls"
# Times under "mm:ss.00" and "[hh]:mm:ss", past the hour.
{
  fods_open
  printf ' <office:automatic-styles>\n%s\n </office:automatic-styles>\n' "$time_styles"
  cat <<'FODS'
 <office:body>
  <office:spreadsheet>
   <table:table table:name="Hoja1">
    <table:table-row>
     <table:table-cell table:style-name="mmss" office:value-type="time" office:time-value="PT00H01M45.30S"><text:p>01:45.30</text:p></table:table-cell>
     <table:table-cell table:style-name="hhmmss" office:value-type="time" office:time-value="PT01H01M05S"><text:p>01:01:05</text:p></table:table-cell>
    </table:table-row>
   </table:table>
  </office:spreadsheet>
 </office:body>
</office:document>
FODS
} >"$work/small-times.fods"
soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
  --convert-to xls:"MS Excel 97" --outdir "$work" "$work/small-times.fods" >/dev/null
small_xls "$work/small-times.xls" "$corpus/workbook_xls/small-times.xls"
# hidden_lists.xls in a few records (LibreOffice's takes more than 4 KiB): a hidden first
# sheet of lists, a chart sheet, the data sheet the window shows (its third tab), and
# texts of a cell of their own (LABEL) that repeat down a column.
python3 - "$work/hidden-lists.stream" <<'PY'
import struct, sys
def record(kind, body):
    return struct.pack("<HH", kind, len(body)) + body
def text(s, short=False):
    data = s.encode("latin-1")
    return (struct.pack("<B", len(data)) if short else struct.pack("<H", len(data))) + b"\0" + data
def bof(kind):
    return record(0x0809, struct.pack("<HH", 0x0600, kind) + b"\0" * 12)
eof = record(0x000A, b"")
strings = ["Mayores", "U20", "Clave", "Nombre"]
sst = record(0x00FC, struct.pack("<II", len(strings), len(strings)) + b"".join(text(t) for t in strings))
window = record(0x003D, struct.pack("<9H", 0, 0, 16384, 8192, 56, 2, 0, 1, 600))
def label_sst(row, column, index):
    return record(0x00FD, struct.pack("<HHHI", row, column, 0, index))
def label(row, column, value):
    return record(0x0204, struct.pack("<HHH", row, column, 0) + text(value))
lists = bof(0x10) + label_sst(0, 0, 0) + label_sst(1, 0, 1) + eof
data = bof(0x10) + label_sst(0, 0, 2) + label_sst(0, 1, 3)
for row, (key, club) in enumerate([("ARG-1", "CLU"), ("ARG-2", "CLU"), ("ARG-3", "ASO"), ("ARG-4", "CLU")], 1):
    data += label(row, 0, key) + label(row, 1, club)
data += eof
def sheets(at_lists, at_data):
    return (record(0x0085, struct.pack("<IBB", at_lists, 1, 0) + text("Listas", True)) +
            record(0x0085, struct.pack("<IBB", 0, 0, 2) + text("Grafico", True)) +
            record(0x0085, struct.pack("<IBB", at_data, 0, 0) + text("Padron", True)))
head = lambda a, b: bof(0x05) + window + sst + sheets(a, b) + eof
at = len(head(0, 0))
open(sys.argv[1], "wb").write(head(at, at + len(lists)) + lists + data)
PY
small_xls "$work/hidden-lists.stream" "$corpus/workbook_xls/hidden-lists.xls"
cp "$corpus/workbook_xls/hidden-lists.xls" "$corpus/workbook_sync_rows/"

# .xlsx seeds: a small workbook of stored parts (shared strings, a date style, a red
# font), a zip bomb (a sheet of 1 MiB of blanks), and the parts of workbooks
# NUL-separated (sheet, shared strings, styles, workbook) as the fuzz target packs them.
python3 - "$corpus/workbook_xlsx" <<'PY'
import sys, zipfile
out = sys.argv[1]
main = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
workbook = (f'<workbook {main} xmlns:r="{rel}"><workbookPr date1904="false"/><bookViews>'
            '<workbookView activeTab="1"/></bookViews><sheets><sheet name="Uno" r:id="rId1"/>'
            '<sheet name="Dos" r:id="rId1"/></sheets></workbook>')
rels = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/>'
        f'<Relationship Id="rId2" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/>'
        f'<Relationship Id="rId3" Type="{rel}/styles" Target="/xl/styles.xml"/></Relationships>')
strings = (f'<sst {main}><si><t>Nombre</t></si><si><r><t>P\u00e9</t></r><r><t>rez</t></r></si>'
           '<si><t xml:space="preserve">   </t></si><si><t>a_x000D_b</t></si></sst>')
styles = (f'<styleSheet {main}><numFmts><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/></numFmts>'
          '<fonts><font/><font><color rgb="FFC00000"/></font></fonts><cellXfs><xf numFmtId="0"/>'
          '<xf numFmtId="164" fontId="0"/><xf numFmtId="0" fontId="1"/></cellXfs></styleSheet>')
sheet = (f'<worksheet {main}><sheetData><row r="1"><c r="A1" t="s" s="2"><v>0</v></c>'
         '<c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>'
         '<row r="2"><c r="A2"><v>10.52</v></c><c r="B2" s="1"><v>31792</v></c>'
         '<c r="C2" t="inlineStr"><is><t>O\'H</t></is></c><c r="D2" t="b"><v>1</v></c></row>'
         '<row><c t="str"><f>A2</f><v>x</v></c><c t="e"><v>#N/A</v></c><c><v>1e3</v></c></row>'
         '<row r="200"><c r="XFD200" t="s"><v>3</v></c></row></sheetData></worksheet>')
def workbook_zip(name, sheet_xml, method):
    with zipfile.ZipFile(f"{out}/{name}", "w", method, compresslevel=9 if method else None) as z:
        z.writestr("_rels/.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   f'<Relationship Id="r" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        z.writestr("xl/workbook.xml", workbook)
        z.writestr("xl/_rels/workbook.xml.rels", rels)
        z.writestr("xl/sharedStrings.xml", strings)
        z.writestr("xl/styles.xml", styles)
        z.writestr("xl/worksheets/sheet1.xml", sheet_xml)
workbook_zip("stored.xlsx", sheet, zipfile.ZIP_STORED)
bomb = sheet.replace("<sheetData>", " " * (1 << 20) + "<sheetData>")
workbook_zip("bomb.xlsx", bomb, zipfile.ZIP_DEFLATED)
open(f"{out}/parts", "wb").write("\0".join([sheet, strings, styles]).encode())
open(f"{out}/parts-inline", "wb").write(
    (f'<worksheet {main}><sheetData><row><c t="inlineStr"><is><t>Mu\u00f1oz</t></is></c><c><v>7</v></c></row>'
     '<row r="5"><c r="B5" t="inlineStr"><is><r><t>a</t></r><rPh><t>b</t></rPh></is></c></row>'
     '</sheetData></worksheet>').encode())
# Number formats that show decimals, a day, and formulas stored without their values.
formats_sheet = (f'<worksheet {main}><sheetData><row r="1"><c r="A1" s="1"><v>10.5</v></c><c r="B1" s="2"><v>10.525</v></c>'
                 '<c r="C1" s="3"><v>33075</v></c><c r="D1" s="4"><v>0.105</v></c></row>'
                 '<row r="2"><c r="A2"><f>SUM(A1:B1)</f><v/></c><c r="B2"><f>A1</f></c><c r="C2" t="str"><f>""</f><v></v></c></row>'
                 '</sheetData></worksheet>')
formats_styles = (f'<styleSheet {main}><numFmts><numFmt numFmtId="164" formatCode="0.0#"/><numFmt numFmtId="165" formatCode="dd"/>'
                  '<numFmt numFmtId="166" formatCode="#,##0.00\\ &quot;s&quot;;[Red]-0.00"/></numFmts><cellXfs><xf numFmtId="0"/>'
                  '<xf numFmtId="2"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/></cellXfs></styleSheet>')
open(f"{out}/parts-formats", "wb").write("\0".join([formats_sheet, "", formats_styles]).encode())
# Times under formats that show their groups and decimals, past the hour and the day, and
# under formats that show none (a time of day in twelve hours, hours and minutes).
times_sheet = (f'<worksheet {main}><sheetData><row r="1"><c r="A1" s="1"><v>0.00121875</v></c><c r="B1" s="2"><v>0.0424224537037037</v></c>'
               '<c r="C1" s="3"><v>1.5</v></c><c r="D1" s="4"><v>0.000121759259259259</v></c><c r="E1" s="5"><v>0.0006944</v></c>'
               '<c r="F1" s="6"><v>0.75</v></c><c r="G1" s="7"><v>0.5</v></c></row></sheetData></worksheet>')
times_styles = (f'<styleSheet {main}><numFmts><numFmt numFmtId="164" formatCode="mm:ss.00"/><numFmt numFmtId="165" formatCode="[hh]:mm:ss"/>'
                '<numFmt numFmtId="166" formatCode="H:MM:SS.000;@"/><numFmt numFmtId="167" formatCode="[ss].0"/>'
                '<numFmt numFmtId="168" formatCode="h:mm:ss AM/PM"/></numFmts><cellXfs><xf numFmtId="0"/>'
                '<xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="167"/><xf numFmtId="47"/>'
                '<xf numFmtId="168"/><xf numFmtId="20"/></cellXfs></styleSheet>')
open(f"{out}/parts-times", "wb").write("\0".join([times_sheet, "", times_styles]).encode())
PY

# Seeds of the sheet a workbook opens on and of its texts: parts whose workbook lists a
# hidden sheet first and none open; inline texts repeated down a column; and, for the
# synchronisations, a workbook whose first column holds a formula without its value.
python3 - "$corpus" <<'PY'
import sys, zipfile
corpus = sys.argv[1]
main = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
def sheet(rows):
    return f'<worksheet {main}><sheetData>{rows}</sheetData></worksheet>'
def inline(text):
    return f'<c t="inlineStr"><is><t>{text}</t></is></c>'
hidden_first = (f'<workbook {main} xmlns:r="{rel}"><sheets><sheet name="Listas" state="hidden" r:id="rId1"/>'
                '<sheet name="Datos" r:id="rId1"/></sheets></workbook>')
open(f"{corpus}/workbook_xlsx/parts-hidden-first", "wb").write(
    "\0".join([sheet("<row>" + inline("Mayores") + "</row>"), "", "", hidden_first]).encode())
rows = "".join(f"<row>{inline('ARG-%d' % r)}{inline('CLU' if r % 3 else 'ASO')}</row>" for r in range(40))
open(f"{corpus}/workbook_xlsx/parts-inline-repeated", "wb").write(sheet(rows).encode())
formula = sheet(f'<row r="1">{inline("Clave")}</row><row r="2">{inline("ARG-1")}{inline("Uno")}</row>'
                '<row r="3"><c r="A3"><f>A2&amp;"x"</f></c><c r="B3"><f>B2</f><v/></c></row>')
with zipfile.ZipFile(f"{corpus}/workbook_sync_rows/formula-column-one.xlsx", "w", zipfile.ZIP_STORED) as z:
    z.writestr("xl/workbook.xml", f'<workbook {main} xmlns:r="{rel}"><sheets><sheet name="Padron" r:id="rId1"/></sheets></workbook>')
    z.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               f'<Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
    z.writestr("xl/worksheets/sheet1.xml", formula)
PY
