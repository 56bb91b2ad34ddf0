#pragma once

// The athlete register "Sincronizar atletas" reads, as LibreOffice saves it as .xls: every
// text in the workbook's string table, each cell a record of its own, the numbers packed.
// An .xls sheet holds 65,536 rows at most: the register of that size (21 to 25 MB) is the
// largest .xls the program is given.
#include "../../support/AthleteRegister.h"
#include "XlsParts.h"

#include <QHash>
#include <vector>

namespace xls_parts {

// The string table: its SST record and as many CONTINUE records as its strings need, none
// cut between two records.
inline QByteArray stringTable(const std::vector<QByteArray>& strings)
{
    constexpr qsizetype kMostBody = 8224;
    QByteArray records;
    QByteArray body =
        u32(static_cast<quint32>(strings.size())) + u32(static_cast<quint32>(strings.size()));
    quint16 id = 0x00FC;
    for (const QByteArray& text : strings) {
        const QByteArray item = u16(static_cast<quint16>(text.size())) + QByteArray(1, '\0') + text;
        if (body.size() + item.size() > kMostBody) {
            records += record(id, body);
            body.clear();
            id = 0x003C;
        }
        body += item;
    }
    return records + record(id, body);
}

// The register of `rows` rows, the heading's included.
inline QByteArray athleteRegisterXls(int rows)
{
    using testing_support::kRegisterColumns;
    using testing_support::kRegisterHeadings;
    using testing_support::registerCell;
    std::vector<QByteArray> strings;
    QHash<QByteArray, quint32> shared;
    const auto stringIndex = [&](const QByteArray& text) {
        const auto found = shared.constFind(text);
        if (found != shared.cend())
            return *found;
        strings.push_back(text);
        shared.insert(text, static_cast<quint32>(strings.size() - 1));
        return static_cast<quint32>(strings.size() - 1);
    };
    QByteArray cells;
    cells.reserve(qsizetype(rows) * kRegisterColumns * 14);
    for (int r = 1; r <= rows; ++r) {
        const auto row = static_cast<quint16>(r - 1);
        for (int c = 1; c <= kRegisterColumns; ++c) {
            const auto column = static_cast<quint16>(c - 1);
            if (testing_support::registerNumberCell(r, c)) {
                const quint32 whole = registerCell(r, c).toUInt();
                cells += record(0x027E, cellHead(row, column, 0) + u32((whole << 2) | 2u));
            } else {
                const QByteArray text =
                    r == 1 ? QByteArray(kRegisterHeadings[c - 1]) : registerCell(r, c);
                cells += record(0x00FD, cellHead(row, column, 0) + u32(stringIndex(text)));
            }
        }
    }
    const QByteArray table = stringTable(strings);
    const auto globals = [&](quint32 sheetAt) {
        return bof(0x0600, 0x0005) + table +
               record(0x0085, u32(sheetAt) + QByteArray(2, '\0') +
                                  unicodeString(QStringLiteral("Padron"), false, true)) +
               eof();
    };
    const auto sheetAt = static_cast<quint32>(globals(0).size());
    return compoundDocument(globals(sheetAt) + bof(0x0600, 0x0010) + cells + eof());
}

} // namespace xls_parts
