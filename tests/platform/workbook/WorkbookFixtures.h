#pragma once

// The received-workbook fixtures (made by files/make_fixtures.sh) and small helpers of
// the workbook tests.
#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace workbook_fixtures {

inline QString fixturePath(const QString& name)
{
    return QStringLiteral(WORKBOOK_FIXTURES "/") + name;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The sheet's rows 1..rows as read, each row's columns 1..columns "|"-joined.
inline QStringList readRows(const platform::workbook::Sheet& sheet, int rows, int columns)
{
    QStringList out;
    for (int r = 1; r <= rows; ++r) {
        QStringList cells;
        for (int c = 1; c <= columns; ++c)
            cells << sheet.text(r, c);
        out << cells.join(u'|');
    }
    return out;
}

// A reading of a workbook of some hundred kilobytes, `read` with the progress it is given:
// told how far it is, more than once and in order up to the whole (none while the whole is
// not known yet); and stopped by its second answer, with nothing read and a message that
// says so.
inline void
expectProgressAndCancel(const std::function<std::optional<platform::workbook::Sheet>(
                            const platform::workbook::ReadProgress&, QString* error)>& read)
{
    std::vector<std::pair<qint64, qint64>> told;
    QString error;
    const auto tell = [&](qint64 done, qint64 whole) {
        if (whole > 0)
            told.emplace_back(done, whole);
        return true;
    };
    ASSERT_TRUE(read(tell, &error)) << error.toStdString();
    ASSERT_GE(told.size(), 2u);
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_LE(told[i].first, told[i].second);
        EXPECT_EQ(told[i].second, told[0].second);
        if (i > 0) {
            EXPECT_GE(told[i].first, told[i - 1].first);
        }
    }
    EXPECT_GT(told.back().first, told.back().second / 2);

    int answers = 0;
    EXPECT_FALSE(read([&](qint64, qint64) { return ++answers < 2; }, &error));
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(error.contains(QString::fromUtf8("Se canceló la lectura del libro")))
        << error.toStdString();
}

// The first sheet of the received fixtures, as the imports read it.
inline const QStringList kFirstSheetRows = {
    QStringLiteral("Categoria|Nombre|Marca"),    QStringLiteral("Mayores|Pérez, Ñandú|10.52"),
    QStringLiteral("Juveniles|O'H|7"),           QStringLiteral("||1985"),
    QStringLiteral("15/01/1987|00:01:23|17.52"), QStringLiteral("30123456|10.520|"),
};

} // namespace workbook_fixtures
