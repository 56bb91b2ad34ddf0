#pragma once

// The athlete register "Sincronizar atletas" reads, as a spreadsheet writes it: a heading
// row, then one athlete a row, texts in the shared-string table (or in their cells, as a
// streaming writer writes them). The largest sheet the program is given: the tests read it
// whole, the benchmarks measure its reading.
#include "XlsxParts.h"

#include <QHash>

namespace testing_support {

// The register's 17 columns: key, name, address, phone, e-mail, sex, day, month, year,
// country, two columns not read, club, association, provincial and national federations,
// document number. The texts each athlete has of his own are as long as real ones run;
// the codes are shared by many; day, month, year and document are numbers.
inline constexpr int kRegisterColumns = 17;

// The text the register holds in `column` of `row` (>= 2), as a sheet reads it.
inline QByteArray registerCell(int row, int column)
{
    const QByteArray n = QByteArray::number(row);
    const QByteArray document = QByteArray::number(20000000 + row * 7);
    switch (column) {
    case 1:
        return "ARG" + document;
    case 2:
        return "GONZALEZ RODRIGUEZ, MARIA " + n;
    case 3:
        return "Av. San Martin " + n + ", Villa Maria";
    case 4:
        return "+54 351 " + n;
    case 5:
        return "atleta" + n + "@correo.com.ar";
    case 6:
        return row % 2 ? "M" : "F";
    case 7:
        return QByteArray::number(1 + row % 28);
    case 8:
        return QByteArray::number(1 + row % 12);
    case 9:
        return QByteArray::number(1960 + row % 50);
    case 10:
        return "ARG";
    case 17:
        return document;
    default: // the two columns not read, then the four codes
        return "C" + QByteArray::number((row * column) % 200);
    }
}

// The heading row's texts, by column.
inline constexpr const char* kRegisterHeadings[kRegisterColumns] = {
    "Codigo", "Nombre", "Direccion", "Telefono", "Correo", "Sexo",   "Dia",    "Mes",      "Anio",
    "Pais",   "Obs",    "Foto",      "Club",     "Asoc",   "FedPro", "FedNac", "Documento"};

// Whether the cell of `row` and `column` is written as a number (day, month, year and
// document under the heading), not as a text.
inline bool registerNumberCell(int row, int column)
{
    return row > 1 && ((column >= 7 && column <= 9) || column == 17);
}

// "A" for column 1, "AA" for 27.
inline QByteArray columnLetters(int column)
{
    QByteArray letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

// How a register's texts are written: in the shared-string table, as a spreadsheet
// program writes them, or each in its cell, as a streaming writer (a web export) does.
enum class RegisterTexts { Shared, Inline };

// The register's sheet and shared-string parts, `rows` rows, the heading's included (no
// shared strings when the texts are inline).
struct RegisterParts {
    QByteArray sheet;
    QByteArray strings;
};
inline RegisterParts athleteRegisterParts(int rows, RegisterTexts texts = RegisterTexts::Shared)
{
    QByteArray strings;
    int count = 0;
    QHash<QByteArray, int> shared;
    const auto stringIndex = [&](const QByteArray& text) {
        const auto found = shared.constFind(text);
        if (found != shared.cend())
            return *found;
        strings.append("<si><t>").append(text).append("</t></si>");
        // Only the codes (five letters at most) come again: an athlete's own texts are
        // not looked for.
        if (text.size() <= 5)
            shared.insert(text, count);
        return count++;
    };
    QByteArray cells;
    cells.reserve(qsizetype(rows) * 600);
    strings.reserve(qsizetype(rows) * 200);
    for (int r = 1; r <= rows; ++r) {
        const QByteArray n = QByteArray::number(r);
        cells.append("<row r=\"").append(n).append("\">");
        for (int c = 1; c <= kRegisterColumns; ++c) {
            const bool number = registerNumberCell(r, c);
            const QByteArray text =
                r == 1 ? QByteArray(kRegisterHeadings[c - 1]) : registerCell(r, c);
            cells.append("<c r=\"").append(columnLetters(c)).append(n);
            if (number)
                cells.append("\"><v>").append(text).append("</v></c>");
            else if (texts == RegisterTexts::Inline)
                cells.append("\" t=\"inlineStr\"><is><t>").append(text).append("</t></is></c>");
            else
                cells.append("\" t=\"s\"><v>")
                    .append(QByteArray::number(stringIndex(text)))
                    .append("</v></c>");
        }
        cells.append("</row>");
    }
    if (texts == RegisterTexts::Inline)
        return {sheetPart(cells), {}};
    return {sheetPart(cells),
            R"(<?xml version="1.0" encoding="UTF-8"?>)"
            R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
                strings + "</sst>"};
}

// The register of `rows` rows, the heading's included.
inline QByteArray athleteRegisterXlsx(int rows, RegisterTexts texts = RegisterTexts::Shared)
{
    const RegisterParts parts = athleteRegisterParts(rows, texts);
    return xlsxOf(parts.sheet, parts.strings);
}

} // namespace testing_support
