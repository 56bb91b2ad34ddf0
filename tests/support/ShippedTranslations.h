#pragma once

#include "shell/Translation.h"
#include "shell/TranslationIndex.h"

#include <QFile>
#include <QString>
#include <optional>

namespace testing_support {

// The translation file the program ships answers every text the base folder's file does
// not: what a test that writes no line for a text expects it to show. Column 1 is English,
// 3 Portuguese; a text the shipped file does not hold stays as it is.
inline std::optional<QString> shippedLine(const QString& spanish, int column)
{
    static const shell::TranslationIndex shipped = [] {
        QFile file(QStringLiteral(":/shell/Idioma.txt"));
        return file.open(QIODevice::ReadOnly) ? shell::TranslationIndex(shell::translationEntries(
                                                    QString::fromUtf8(file.readAll())))
                                              : shell::TranslationIndex();
    }();
    return shipped.toLanguage(spanish.trimmed().toUpper(), column);
}

inline QString shippedText(const QString& spanish, int column)
{
    return shippedLine(spanish, column).value_or(spanish);
}

} // namespace testing_support
