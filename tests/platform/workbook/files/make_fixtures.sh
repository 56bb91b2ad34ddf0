#!/usr/bin/env bash
# Makes the received-workbook fixtures of the workbook tests. Run it again after changing
# it; commit what it writes.
#   received.xlsx, received.xls  LibreOffice's own files (shared strings; BIFF8) of one
#                                 workbook: the table "Primera" first, the small sheet
#                                 "Segunda" second and open
#   inline_strings.xlsx           libxlsxwriter in constant-memory mode (inline strings)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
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
