#pragma once

// .xls workbooks made record by record, for the cases LibreOffice's own files do not
// show: strings going on in CONTINUE records, formulas' texts, truth and error values,
// packed numbers, Excel 5 strings, passwords.
#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace xls_parts {

inline QByteArray u16(quint16 v)
{
    QByteArray out(2, '\0');
    qToLittleEndian(v, out.data());
    return out;
}

inline QByteArray u32(quint32 v)
{
    QByteArray out(4, '\0');
    qToLittleEndian(v, out.data());
    return out;
}

inline QByteArray record(quint16 id, const QByteArray& body)
{
    return u16(id) + u16(static_cast<quint16>(body.size())) + body;
}

// An Excel 97 string: its length (16 bits, or 8 with `shortLength`), flags, characters
// one byte each or two.
inline QByteArray unicodeString(const QString& text, bool wide, bool shortLength = false)
{
    QByteArray out = shortLength ? QByteArray(1, static_cast<char>(text.size()))
                                 : u16(static_cast<quint16>(text.size()));
    out += static_cast<char>(wide ? 1 : 0);
    for (QChar c : text)
        out += wide ? u16(c.unicode()) : QByteArray(1, static_cast<char>(c.unicode()));
    return out;
}

inline QByteArray bof(quint16 version, quint16 type)
{
    return record(0x0809, u16(version) + u16(type) + QByteArray(12, '\0'));
}

inline QByteArray eof()
{
    return record(0x000A, {});
}

inline QByteArray cellHead(quint16 row, quint16 column, quint16 xf)
{
    return u16(row) + u16(column) + u16(xf);
}

// A compound document holding `stream` under `name`, in whole sectors (the small-stream
// store is left out by a cutoff of 0). The allocation table comes first, in as many
// sectors as the stream needs (those past the header's 109 listed in sectors of their
// own), then the directory, then the stream: for a stream of up to 63 KB, sector 0 is the
// table, 1 the directory and 2.. the stream.
inline QByteArray compoundDocument(const QByteArray& stream, const QString& name = "Workbook")
{
    const qsizetype sector = 512;
    const qsizetype streamSectors = (stream.size() + sector - 1) / sector;
    qsizetype fatSectors = 1, difatSectors = 0;
    while (fatSectors * 128 < streamSectors + fatSectors + difatSectors + 1) {
        ++fatSectors;
        difatSectors = fatSectors > 109 ? (fatSectors - 109 + 126) / 127 : 0;
    }
    const auto at = [](qsizetype n) { return u32(static_cast<quint32>(n)); };
    const qsizetype directory = fatSectors + difatSectors;
    QByteArray header = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0') + u16(0x3E) +
                        u16(3) + u16(0xFFFE) + u16(9) + u16(6) + QByteArray(6, '\0') + u32(0) +
                        at(fatSectors) + at(directory) + u32(0) + u32(0) /* cutoff */ +
                        u32(0xFFFFFFFE) + u32(0) +
                        (difatSectors ? at(fatSectors) : u32(0xFFFFFFFE)) + at(difatSectors);
    for (qsizetype i = 0; i < 109; ++i)
        header += i < fatSectors ? at(i) : u32(0xFFFFFFFF);

    QByteArray fat;
    for (qsizetype i = 0; i < fatSectors; ++i)
        fat += u32(0xFFFFFFFD);
    for (qsizetype i = 0; i < difatSectors; ++i)
        fat += u32(0xFFFFFFFC);
    fat += u32(0xFFFFFFFE); // the directory
    for (qsizetype i = 0; i < streamSectors; ++i)
        fat += i + 1 < streamSectors ? at(directory + 2 + i) : u32(0xFFFFFFFE);
    while (fat.size() < fatSectors * sector)
        fat += u32(0xFFFFFFFF);
    QByteArray difat;
    for (qsizetype d = 0, listed = 109; d < difatSectors; ++d) {
        for (int i = 0; i < 127; ++i, ++listed)
            difat += listed < fatSectors ? at(listed) : u32(0xFFFFFFFF);
        difat += d + 1 < difatSectors ? at(fatSectors + d + 1) : u32(0xFFFFFFFE);
    }

    const auto entry = [](const QString& entryName, quint8 type, quint32 child, quint32 start,
                          quint32 size) {
        QByteArray e(128, '\0');
        for (qsizetype i = 0; i < entryName.size(); ++i)
            qToLittleEndian<quint16>(entryName.at(i).unicode(), e.data() + 2 * i);
        qToLittleEndian<quint16>(static_cast<quint16>(2 * entryName.size() + 2), e.data() + 64);
        e[66] = static_cast<char>(type);
        e[67] = 1;
        qToLittleEndian<quint32>(0xFFFFFFFF, e.data() + 68);
        qToLittleEndian<quint32>(0xFFFFFFFF, e.data() + 72);
        qToLittleEndian<quint32>(child, e.data() + 76);
        qToLittleEndian<quint32>(start, e.data() + 116);
        qToLittleEndian<quint32>(size, e.data() + 120);
        return e;
    };
    QByteArray entries = entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0) +
                         entry(name, 2, 0xFFFFFFFF, static_cast<quint32>(directory + 1),
                               static_cast<quint32>(stream.size()));
    entries += QByteArray(sector - entries.size(), '\0');

    QByteArray body = stream;
    body += QByteArray(streamSectors * sector - stream.size(), '\0');
    return header + fat + difat + entries + body;
}

} // namespace xls_parts
