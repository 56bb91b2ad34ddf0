#include "shell/MessageCase.h"

#include "shell/Translation.h"

#include <QRegularExpression>
#include <QSet>

namespace shell {
namespace {

// The units the program's texts write after a number, as they are written.
bool isUnit(QStringView word)
{
    static const QSet<QString> units{
        QStringLiteral("k"),   QStringLiteral("m"),  QStringLiteral("mts"), QStringLiteral("km"),
        QStringLiteral("kms"), QStringLiteral("cm"), QStringLiteral("mm"),  QStringLiteral("kg"),
        QStringLiteral("kgs"), QStringLiteral("g"),  QStringLiteral("s"),   QStringLiteral("seg"),
        QStringLiteral("min"), QStringLiteral("h"),  QStringLiteral("hs"),  QStringLiteral("KB"),
        QStringLiteral("MB"),  QStringLiteral("GB"), QStringLiteral("TB")};
    return units.contains(word.toString().toLower()) || units.contains(word.toString().toUpper());
}

bool isStatusCode(QStringView word)
{
    static const QSet<QString> codes{QStringLiteral("DNF"), QStringLiteral("DNS"),
                                     QStringLiteral("DQ"), QStringLiteral("NM"),
                                     QStringLiteral("FP")};
    return codes.contains(word.toString());
}

// The letters of a word without the signs around it: "(512" is "512", "MB)." is "MB".
QStringView core(QStringView word)
{
    qsizetype from = 0, to = word.size();
    while (from < to && !word.at(from).isLetterOrNumber() && word.at(from) != u'%')
        ++from;
    while (to > from && !word.at(to - 1).isLetterOrNumber())
        --to;
    return word.mid(from, to - from);
}

bool isNumber(QStringView word)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+([.,]\\d+)*|%\\d+)$"));
    return number.match(core(word).toString()).hasMatch();
}

// A capital past the word's first letter: "MB", ".LIF", "X.XX", "Sigla-Lugar", but not
// "(Row" nor "¿Desea".
bool capitalPastFirstLetter(QStringView word)
{
    bool first = true;
    for (const QChar c : word) {
        if (!c.isLetter())
            continue;
        if (!first && c.isUpper())
            return true;
        first = false;
    }
    return false;
}

// A number with its unit in one word: "20Km", "10K", "512MB".
bool isNumberWithUnit(QStringView word)
{
    qsizetype digits = 0;
    while (digits < word.size() &&
           (word.at(digits).isDigit() || word.at(digits) == u'.' || word.at(digits) == u','))
        ++digits;
    return digits > 0 && digits < word.size() && word.at(0).isDigit() && isUnit(word.mid(digits));
}

} // namespace

QString messageCase(const QString& text)
{
    QString out = titleCase(text);
    bool smallLetters = false;
    for (const QChar c : text)
        smallLetters = smallLetters || c.isLower();
    qsizetype start = 0;
    QStringView previous;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0)
            end = text.size();
        const QStringView word = QStringView(text).mid(start, end - start);
        const QStringView letters = core(word);
        const bool kept = (smallLetters && capitalPastFirstLetter(word)) ||
                          (!letters.isEmpty() && isNumber(previous) && isUnit(letters)) ||
                          isNumberWithUnit(letters) || isStatusCode(letters);
        if (kept)
            out.replace(start, word.size(), word.toString());
        if (!word.isEmpty())
            previous = word;
        start = end + 1;
    }
    return out;
}

} // namespace shell
