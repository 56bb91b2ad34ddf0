// The .xls reader: the workbook stream of the compound document, read record by record
// (Excel 97-2003, and Excel 5/95 workbooks), values only: no macros, no links, a formula
// as the value stored beside it. Every length read from the file is checked against the
// record that holds it.
#include "platform/text/TextFile.h"
#include "platform/workbook/CompoundFile.h"
#include "platform/workbook/DateText.h"
#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/ReadMessages.h"
#include "platform/workbook/SheetChoice.h"
#include "platform/workbook/WorkbookReader.h"

#include <QHash>
#include <QtEndian>
#include <cstring>
#include <deque>
#include <vector>

namespace platform::workbook {
namespace {

namespace record {
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kRString = 0x00D6;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kString = 0x0207;
} // namespace record

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kWorksheet = 0x0010;

// One record with the CONTINUE records after it: a long string goes on in them.
struct Record {
    quint16 id = 0;
    qsizetype offset = 0; // in the stream
    std::vector<QByteArrayView> parts;
};

class RecordReader {
public:
    explicit RecordReader(QByteArrayView stream, qsizetype from = 0) : m_stream(stream), m_at(from)
    {
    }

    // The next record, or false at the end of the stream or on a record cut short.
    bool next(Record& out)
    {
        QByteArrayView body;
        quint16 id = 0;
        const qsizetype offset = m_at;
        if (!take(id, body))
            return false;
        out.id = id;
        out.offset = offset;
        out.parts.assign(1, body);
        for (;;) {
            quint16 nextId = 0;
            QByteArrayView more;
            const qsizetype before = m_at;
            if (!take(nextId, more))
                break;
            if (nextId != record::kContinue) {
                m_at = before;
                break;
            }
            out.parts.push_back(more);
        }
        return true;
    }

private:
    bool take(quint16& id, QByteArrayView& body)
    {
        if (m_at + 4 > m_stream.size())
            return false;
        id = qFromLittleEndian<quint16>(m_stream.data() + m_at);
        const quint16 length = qFromLittleEndian<quint16>(m_stream.data() + m_at + 2);
        if (m_at + 4 + length > m_stream.size())
            return false;
        body = m_stream.sliced(m_at + 4, length);
        m_at += 4 + length;
        return true;
    }

    QByteArrayView m_stream;
    qsizetype m_at;
};

// Reads a record's fields in order across its CONTINUE parts; any read past the end
// makes it fail, after which every read gives zero.
class FieldReader {
public:
    explicit FieldReader(const Record& r) : m_parts(r.parts) {}

    bool ok() const { return m_ok; }

    quint8 u8()
    {
        if (!settle())
            return 0;
        return static_cast<quint8>(m_parts[m_part][m_at++]);
    }
    // (Each part read in its own statement: the order of a call's operands is not fixed.)
    quint16 u16()
    {
        const quint16 low = u8();
        return static_cast<quint16>(low | (u8() << 8));
    }
    quint32 u32()
    {
        const quint32 low = u16();
        return low | (static_cast<quint32>(u16()) << 16);
    }
    double f64()
    {
        const quint64 low = u32();
        const quint64 bits = low | (static_cast<quint64>(u32()) << 32);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    void skip(quint64 count)
    {
        while (count > 0 && settle()) {
            const qsizetype step = std::min<quint64>(count, m_parts[m_part].size() - m_at);
            m_at += step;
            count -= static_cast<quint64>(step);
        }
    }

    // Characters of an Excel 97 string: one byte each (the low byte of the character) or
    // two; where the characters go on in the next part, that part starts with a new byte
    // saying which.
    QString characters(quint32 count, bool wide)
    {
        QString text;
        text.reserve(static_cast<qsizetype>(std::min<quint32>(count, 8224)));
        while (count > 0 && m_ok) {
            if (m_at >= m_parts[m_part].size()) {
                if (m_part + 1 >= m_parts.size()) {
                    m_ok = false;
                    break;
                }
                ++m_part;
                m_at = 0;
                wide = u8() & 0x01;
                continue;
            }
            text += QChar(wide ? u16() : u8());
            --count;
        }
        return text;
    }

    // Bytes of an Excel 5 string, in the workbook's code page.
    QByteArray bytes(quint32 count)
    {
        QByteArray out;
        while (count-- > 0 && m_ok) {
            const quint8 b = u8();
            if (m_ok)
                out.append(static_cast<char>(b));
        }
        return out;
    }

private:
    // Moves to the next part when this one is used up; false past the last.
    bool settle()
    {
        while (m_ok && m_at >= m_parts[m_part].size()) {
            if (m_part + 1 >= m_parts.size())
                m_ok = false;
            else {
                ++m_part;
                m_at = 0;
            }
        }
        return m_ok;
    }

    const std::vector<QByteArrayView>& m_parts;
    size_t m_part = 0;
    qsizetype m_at = 0;
    bool m_ok = true;
};

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

// A number packed into 30 bits: a whole number or the top of a double, maybe in hundredths.
double rkValue(quint32 rk)
{
    double value = 0;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

class XlsReading {
public:
    XlsReading(const QString& path, SheetToRead which, const ReadLimits& limits,
               const ReadProgress& progress)
        : m_path(path), m_which(which), m_limits(limits), m_budget(path, m_limits),
          m_progress(progress)
    {
    }

    std::optional<Sheet> run(QByteArray file, QString* error)
    {
        std::optional<Sheet> sheet = read(std::move(file));
        if (!sheet && error)
            *error = m_error.isEmpty() ? messages::damaged(m_path) : m_error;
        return sheet;
    }

private:
    std::optional<Sheet> read(QByteArray file)
    {
        if (!hold(file.size()))
            return std::nullopt;
        QByteArray stream;
        StreamRead found = compoundStream(file, QStringLiteral("Workbook"), stream);
        if (found == StreamRead::Missing)
            found = compoundStream(file, QStringLiteral("Book"), stream); // Excel 5/95
        if (found == StreamRead::Missing) // another program's document
            m_error = messages::notAWorkbook(m_path);
        if (found != StreamRead::Read)
            return std::nullopt;
        // The stream is a copy of the file's sectors, held while the reading lasts; the file
        // itself is let go, unless the caller keeps it.
        if (file.isDetached()) {
            hold(-file.size());
            file = QByteArray();
        }
        if (!hold(stream.capacity()))
            return std::nullopt;
        m_streamBytes = stream.size();

        const std::optional<qsizetype> sheetOffset = readGlobals(stream);
        if (!sheetOffset)
            return std::nullopt;
        Sheet sheet;
        sheet.name = m_sheetName;
        if (!readSheet(stream, *sheetOffset, sheet))
            return std::nullopt;
        return sheet;
    }

    // A sheet's entry in the workbook's own records.
    struct BoundSheet {
        quint32 offset = 0;
        QString name;
    };

    // The workbook's own records: its strings, formats, date system, its sheets and the
    // one its window shows; the place and name of the sheet read.
    std::optional<qsizetype> readGlobals(QByteArrayView stream)
    {
        RecordReader records(stream);
        Record r;
        if (!records.next(r) || r.id != record::kBof)
            return std::nullopt;
        {
            FieldReader bof(r);
            m_biff8 = bof.u16() == kBiff8;
        }
        std::vector<BoundSheet> sheets;
        std::vector<SheetTab> tabs;
        std::optional<qint64> active;
        while (records.next(r) && r.id != record::kEof) {
            if (!going(r.offset))
                return std::nullopt;
            FieldReader f(r);
            switch (r.id) {
            case record::kFilePass:
                m_error = messages::passwordProtected(m_path);
                return std::nullopt;
            case record::kDateMode:
                m_epoch1904 = f.u16() == 1;
                break;
            case record::kFormat: {
                const quint16 id = f.u16();
                const QString code =
                    keptText(m_biff8 ? unicodeString(f, f.u16()) : byteString(f, f.u8()));
                if (!hold(64 + ReadBudget::textBytes(code)))
                    return std::nullopt;
                m_formatCodes.insert(id, code);
                break;
            }
            case record::kXf:
                f.skip(2);
                if (!hold(4))
                    return std::nullopt;
                m_xfFormats.push_back(f.u16());
                break;
            case record::kSst:
                if (!readStrings(f))
                    return std::nullopt;
                break;
            case record::kBoundSheet: {
                const quint32 offset = f.u32();
                const quint8 visibility = f.u8() & 0x03; // 0 visible, hidden, "very hidden"
                const quint8 type = f.u8();
                const quint8 length = f.u8();
                QString name = keptText(m_biff8 ? unicodeString(f, length) : byteString(f, length));
                if (!hold(48 + ReadBudget::textBytes(name)))
                    return std::nullopt;
                // (One cut short keeps its place among the tabs the window counts.)
                sheets.push_back({offset, std::move(name)});
                tabs.push_back({f.ok() && type == 0, visibility == 0});
                break;
            }
            case record::kWindow1: {
                // The window's tab shown (the first window's, where a workbook has several).
                f.skip(10);
                const quint16 shown = f.u16();
                if (f.ok() && !active)
                    active = shown;
                break;
            }
            default:
                break;
            }
        }
        const std::optional<qsizetype> chosen = sheetToRead(tabs, active, m_which);
        if (!chosen)
            return std::nullopt;
        BoundSheet& sheet = sheets[static_cast<size_t>(*chosen)];
        m_sheetName = std::move(sheet.name);
        return sheet.offset;
    }

    bool readStrings(FieldReader& f)
    {
        f.skip(4); // the count of references
        const quint32 count = f.u32();
        // Every string takes three bytes at least: the count cannot outrun the record.
        for (quint32 i = 0; i < count && f.ok(); ++i) {
            const quint16 length = f.u16();
            const quint8 flags = f.u8();
            const quint16 runs = (flags & 0x08) ? f.u16() : 0;
            const quint32 extra = (flags & 0x04) ? f.u32() : 0;
            QString text = keptText(f.characters(length, flags & 0x01));
            f.skip(4ull * runs + extra);
            if (!f.ok())
                break;
            if (!hold(24 + ReadBudget::textBytes(text)))
                return false;
            m_strings.push_back(std::move(text));
        }
        return f.ok();
    }

    // An Excel 97 string after its length: its flags, then its characters.
    static QString unicodeString(FieldReader& f, quint32 length)
    {
        const quint8 flags = f.u8();
        const quint16 runs = (flags & 0x08) ? f.u16() : 0;
        const quint32 extra = (flags & 0x04) ? f.u32() : 0;
        QString text = f.characters(length, flags & 0x01);
        f.skip(4ull * runs + extra);
        return text;
    }

    // Excel 5 strings are in the workbook's code page: Windows-1252 on the machines that
    // write them here.
    static QString byteString(FieldReader& f, quint32 length)
    {
        return decodeCp1252(f.bytes(length));
    }

    // The cells of the worksheet that starts at `offset`, up to its end (charts within it
    // have an end of their own).
    bool readSheet(QByteArrayView stream, qsizetype offset, Sheet& sheet)
    {
        if (offset < 0 || offset >= stream.size())
            return false;
        RecordReader records(stream, offset);
        Record r;
        if (!records.next(r) || r.id != record::kBof)
            return false;
        {
            FieldReader bof(r);
            bof.u16();
            if (bof.u16() != kWorksheet)
                return false;
        }
        int depth = 1;
        std::optional<std::pair<qint32, qint32>> formulaText; // waiting for its STRING
        while (depth > 0) {
            if (!records.next(r) || !going(r.offset))
                return false;
            FieldReader f(r);
            if (r.id == record::kBof) {
                ++depth;
                continue;
            }
            if (r.id == record::kEof) {
                --depth;
                continue;
            }
            if (depth > 1)
                continue;
            if (r.id == record::kString) {
                if (formulaText) {
                    const quint16 length = f.u16();
                    const QString text = m_biff8 ? unicodeString(f, length) : byteString(f, length);
                    if (!f.ok() || !put(sheet, formulaText->first, formulaText->second, text))
                        return false;
                }
                formulaText.reset();
                continue;
            }
            if (!cellRecord(r, f, sheet, formulaText))
                return false;
        }
        return true;
    }

    // One cell record; false when the sheet is refused (a record shorter than its fields, a
    // string that is not there, a row past the limit).
    bool cellRecord(const Record& r, FieldReader& f, Sheet& sheet,
                    std::optional<std::pair<qint32, qint32>>& formulaText)
    {
        switch (r.id) {
        case record::kLabelSst: {
            const qint32 row = f.u16() + 1, column = f.u16() + 1;
            f.skip(2);
            const quint32 index = f.u32();
            if (!f.ok() || index >= m_strings.size())
                return false;
            return put(sheet, row, column, m_strings[index], true);
        }
        case record::kLabel:
        case record::kRString: {
            const qint32 row = f.u16() + 1, column = f.u16() + 1;
            f.skip(2);
            const quint16 length = f.u16();
            const QString text = m_biff8 ? unicodeString(f, length) : byteString(f, length);
            return f.ok() && put(sheet, row, column, text);
        }
        case record::kNumber: {
            const qint32 row = f.u16() + 1, column = f.u16() + 1;
            const quint16 xf = f.u16();
            const double value = f.f64();
            return f.ok() && putNumber(sheet, row, column, xf, value);
        }
        case record::kRk: {
            const qint32 row = f.u16() + 1, column = f.u16() + 1;
            const quint16 xf = f.u16();
            const quint32 rk = f.u32();
            return f.ok() && putNumber(sheet, row, column, xf, rkValue(rk));
        }
        case record::kMulRk: {
            const qsizetype size = r.parts.front().size();
            const qint32 row = f.u16() + 1, first = f.u16() + 1;
            for (qsizetype i = 0; i < (size - 6) / 6 && f.ok(); ++i) {
                const quint16 xf = f.u16();
                const quint32 rk = f.u32();
                if (f.ok() &&
                    !putNumber(sheet, row, first + static_cast<qint32>(i), xf, rkValue(rk)))
                    return false;
            }
            return f.ok();
        }
        case record::kBoolErr: {
            const qint32 row = f.u16() + 1, column = f.u16() + 1;
            f.skip(2);
            const quint8 value = f.u8();
            const bool isError = f.u8();
            return f.ok() && put(sheet, row, column, valueText(value, isError));
        }
        case record::kFormula: {
            const qint32 row = f.u16() + 1, column = f.u16() + 1;
            const quint16 xf = f.u16();
            const quint8 b0 = f.u8();
            f.skip(1);
            const quint8 b2 = f.u8();
            f.skip(3);
            const quint16 marker = f.u16();
            if (!f.ok())
                return false;
            if (marker != 0xFFFF) { // a number
                FieldReader again(r);
                again.skip(6);
                return putNumber(sheet, row, column, xf, again.f64());
            }
            switch (b0) {
            case 0: // text, in the STRING record that follows
                formulaText = std::make_pair(row, column);
                return true;
            case 1:
                return put(sheet, row, column, valueText(b2, false));
            case 2:
                return put(sheet, row, column, valueText(b2, true));
            default: // an empty text
                return true;
            }
        }
        default:
            return true;
        }
    }

    static QString valueText(quint8 value, bool isError)
    {
        if (isError)
            return errorText(value);
        return value ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
    }

    bool fits(qint32 row, qint32 column)
    {
        if (row > m_limits.lastRow()) {
            m_error = messages::tooManyRows(m_path, m_limits.rows, m_limits.lastRow());
            return false;
        }
        return column <= kLastColumn;
    }

    // The reading is at `offset` of the stream: told every 64 KB; false once it is stopped.
    bool going(qsizetype offset)
    {
        if (!m_progress || offset < m_toldAt + 64 * 1024)
            return true;
        m_toldAt = offset;
        if (m_progress(offset, m_streamBytes))
            return true;
        m_error = messages::cancelled(m_path);
        return false;
    }

    // `shared`: the text is one of the string table's, which the cell shares.
    bool put(Sheet& sheet, qint32 row, qint32 column, const QString& text, bool shared = false)
    {
        if (!fits(row, column))
            return false;
        if (shared) {
            sheet.setText(row, column, text);
        } else {
            QString own = text;
            if (!holdOwn(column, own))
                return false;
            sheet.setText(row, column, own);
        }
        return held(sheet);
    }

    bool hold(qint64 bytes)
    {
        if (m_budget.hold(bytes))
            return true;
        m_error = m_budget.refusal();
        return false;
    }

    bool held(const Sheet& sheet)
    {
        if (m_budget.holdCell(sheet))
            return true;
        m_error = m_budget.refusal();
        return false;
    }

    bool holdOwn(qint32 column, QString& text)
    {
        if (m_budget.holdOwnText(column, text))
            return true;
        m_error = m_budget.refusal();
        return false;
    }

    bool putNumber(Sheet& sheet, qint32 row, qint32 column, quint16 xf, double value)
    {
        if (!fits(row, column))
            return false;
        ShownDecimals decimals;
        if (xf < m_xfFormats.size()) {
            const quint16 format = m_xfFormats[xf];
            const QString code = m_formatCodes.value(format);
            if (isDateFormat(format, code))
                if (std::optional<QString> date = dateSerialText(value, m_epoch1904)) {
                    if (!holdOwn(column, *date))
                        return false;
                    sheet.setDate(row, column, *date, value, shownTime(format, code));
                    return held(sheet);
                }
            decimals = shownDecimals(format, code);
        }
        sheet.setNumber(row, column, value, decimals);
        return held(sheet);
    }

    QString m_path;
    SheetToRead m_which;
    ReadLimits m_limits;
    ReadBudget m_budget;
    const ReadProgress& m_progress;
    qsizetype m_streamBytes = 0, m_toldAt = 0;
    QString m_error;
    bool m_biff8 = true;
    bool m_epoch1904 = false;
    QHash<quint16, QString> m_formatCodes;
    std::vector<quint16> m_xfFormats;
    std::deque<QString> m_strings;
    QString m_sheetName;
};

} // namespace

std::optional<Sheet> readXls(QByteArray bytes, const QString& path, QString* error,
                             SheetToRead which, const ReadLimits& limits,
                             const ReadProgress& progress)
{
    if (bytes.size() > limits.xlsFileBytes) {
        if (error)
            *error = messages::tooLarge(path, limits.xlsFileBytes);
        return std::nullopt;
    }
    return XlsReading(path, which, limits, progress).run(std::move(bytes), error);
}

} // namespace platform::workbook
