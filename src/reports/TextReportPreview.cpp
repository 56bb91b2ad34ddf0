#include "reports/TextReportPreview.h"

#include "athletes/AthletePhotos.h"
#include "reports/ReportModes.h"
#include "reports/TextPreviewWindow.h"

namespace reports {
namespace {

TextReportViewer& viewer()
{
    static TextReportViewer installed;
    return installed;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator) {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            lines << line;
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << line; // the last line without its line end
    return lines;
}

void wrapInto(QStringList& out, const QString& line, int columns)
{
    qsizetype start = 0;
    do {
        qsizetype length = qMin<qsizetype>(columns, line.size() - start);
        // Never part a character written as two UTF-16 units.
        if (length > 1 && start + length < line.size() &&
            line.at(start + length - 1).isHighSurrogate())
            --length;
        out << line.mid(start, length);
        start += length;
    } while (start < line.size());
}

} // namespace

QString TextReportPage::footer() const
{
    return QStringLiteral("Pagina: %1 De %2").arg(number).arg(count);
}

QList<TextReportPage> layOutTextReport(const QString& text, int columns, int linesPerPage)
{
    columns = qMax(1, columns);
    linesPerPage = qMax(1, linesPerPage);
    QStringList printed;
    for (const QString& line : splitLines(text))
        wrapInto(printed, line, columns);

    QList<TextReportPage> pages;
    for (qsizetype i = 0; i < printed.size(); i += linesPerPage)
        pages.append(TextReportPage{printed.mid(i, linesPerPage)});
    if (pages.isEmpty())
        pages.append(TextReportPage{});
    for (int n = 0; n < pages.size(); ++n) {
        pages[n].number = n + 1;
        pages[n].count = int(pages.size());
    }
    return pages;
}

QString previewLogo(int mode, const QString& photoName, const QString& systemLogo)
{
    if (mode == AthleteMarks && photoName.compare(athletes::kNoPhoto, Qt::CaseInsensitive) != 0 &&
        athletes::isPlainFileName(photoName))
        return athletes::photoPath(photoName);
    return systemLogo;
}

void setTextReportViewer(TextReportViewer installed)
{
    viewer() = std::move(installed);
}

TextReportPreview::TextReportPreview(TextReport report)
    : m_report(std::move(report)), m_pages(layOutTextReport(m_report.text))
{
}

void TextReportPreview::show() const
{
    if (viewer())
        viewer()(m_report, m_pages);
    else
        showTextPreviewWindow(m_report, m_pages);
}

void previewTextReport(const TextReport& report)
{
    TextReportPreview(report).show();
}

} // namespace reports
