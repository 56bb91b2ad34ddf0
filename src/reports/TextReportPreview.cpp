#include "reports/TextReportPreview.h"

#include "athletes/AthletePhotos.h"
#include "platform/report/DataRow.h"
#include "platform/report/LayoutFile.h"
#include "reports/ReportModes.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"

#include <QApplication>
#include <QImageReader>

namespace reports {
namespace {

using platform::report::DataRow;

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

// The one data row of the layout: its detail band, which holds the text, prints once.
DataRow oneRow()
{
    static const auto columns =
        std::make_shared<const platform::report::Columns>(QStringList{QStringLiteral("nombre")});
    DataRow root;
    root.children().emplace_back(columns, QVector<QVariant>{QString()});
    return root;
}

} // namespace

QStringList textReportLines(const QString& text, int columns)
{
    columns = qMax(1, columns);
    QStringList printed;
    for (QString line : splitLines(text)) {
        // Blanks that would only run on into a line of their own are left out.
        while (line.size() > columns && line.back().isSpace())
            line.chop(1);
        wrapInto(printed, line, columns);
    }
    return printed;
}

std::optional<platform::report::Report> textReportRun(const TextReport& report, QString* error)
{
    const platform::report::Layout* layout =
        platform::report::storedLayout(kTextReportLayout, error);
    if (!layout)
        return std::nullopt;
    platform::report::Report run(*layout);
    // A picture that cannot be read leaves the layout's own, and nothing is said.
    if (platform::report::LayoutItem* logo = run.control(1, u"logo")) {
        const QImage picture = QImageReader(report.logoFile).read();
        if (!report.logoFile.isEmpty() && !picture.isNull())
            logo->picture = picture;
    }
    if (platform::report::LayoutItem* title = run.control(u"encabezado", u"titulo"))
        title->caption = report.title;
    if (platform::report::LayoutItem* text = run.control(u"detalle", u"txt"))
        text->caption = textReportLines(report.text).join(u'\n');
    run.setData(oneRow());
    return run;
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

void previewTextReport(const TextReport& report)
{
    QString error;
    const std::optional<platform::report::Report> run = textReportRun(report, &error);
    if (!run) {
        shell::notice(QStringLiteral("No se pudo mostrar la vista preliminar: ") + error);
        return;
    }
    if (viewer())
        viewer()(report, *run);
    else
        run->show(QApplication::activeWindow(),
                  [](const QString& text) { return shell::Rut_Traducir_Texto(text); });
}

} // namespace reports
