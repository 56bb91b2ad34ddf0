#pragma once

// The received-workbook fixtures (made by files/make_fixtures.sh) and small helpers of
// the workbook tests.
#include "platform/workbook/Sheet.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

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

// The first sheet of the received fixtures, as the imports read it.
inline const QStringList kFirstSheetRows = {
    QStringLiteral("Categoria|Nombre|Marca"),    QStringLiteral("Mayores|Pérez, Ñandú|10.52"),
    QStringLiteral("Juveniles|O'H|7"),           QStringLiteral("||1985"),
    QStringLiteral("15/01/1987|00:01:23|17.52"), QStringLiteral("30123456|10.520|"),
};

} // namespace workbook_fixtures
