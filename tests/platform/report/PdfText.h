#pragma once

// Reading back what a PDF prints, with poppler's tools.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace report_fixture {

// The text of each page as pdftotext lays it out: line by line from the top, each line
// from the left.
inline QStringList pdfPages(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The size of the PDF's first page as pdfinfo gives it: "842 x 595 pts (A4)".
inline QString pdfPageSize(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QLatin1String("Page size:")))
            return line.section(u':', 1).simplified();
    }
    return {};
}

// The fonts the PDF embeds (pdffonts' first column).
inline QStringList pdfFonts(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList fonts;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            fonts << name.section(u'+', -1); // without the subset tag
    }
    return fonts;
}

// Whether `texts` stand in `page` in this order.
inline bool inOrder(const QString& page, const QStringList& texts, QString* missing = nullptr)
{
    qsizetype at = 0;
    for (const QString& t : texts) {
        const qsizetype found = page.indexOf(t, at);
        if (found < 0) {
            if (missing)
                *missing = t;
            return false;
        }
        at = found + t.size();
    }
    return true;
}

} // namespace report_fixture
