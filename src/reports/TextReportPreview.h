#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace reports {

// Every text report is previewed (and printed from the preview) on one page layout: a
// page header with a picture and the report's title, the report text in Courier New
// 8.25, and a page footer "Pagina: n De m".

struct TextReport {
    QString title;    // the report window's caption
    QString logoFile; // the picture of the page header
    QString text;     // the report text, lines ending in CR LF
};

struct TextReportPage {
    QStringList lines;
    int number = 1;
    int count = 1;
    QString footer() const; // "Pagina: n De m"
};

// The text area of the page: 111 Courier New 8.25 characters of 99 twips fill the text
// label's 10998 twips; 72 lines of 187 twips fill what an A4 sheet leaves between the
// page header and the page footer.
inline constexpr int kPreviewColumns = 111;
inline constexpr int kPreviewLinesPerPage = 72;

// The report text on pages: every line once and in order, blanks and no-break spaces as
// they stand; a line wider than the page goes on over the next lines, never clipped.
// There is always a page, an empty one for an empty text.
QList<TextReportPage> layOutTextReport(const QString& text, int columns = kPreviewColumns,
                                       int linesPerPage = kPreviewLinesPerPage);

// The picture of the page header: in mode 3 (an athlete's best marks) the athlete's photo
// of the athletes folder, unless the photo box names the missing photo "falla.gif" (in any
// letter case) or no plain file; otherwise the system logo.
QString previewLogo(int mode, const QString& photoName, const QString& systemLogo);

// Shows a report's pages, modally: the preview window. Tests install their own.
using TextReportViewer =
    std::function<void(const TextReport& report, const QList<TextReportPage>& pages)>;
void setTextReportViewer(TextReportViewer viewer); // an empty one restores the window

// One preview of a text report: lays the text out and hands the pages to the viewer.
class TextReportPreview {
public:
    explicit TextReportPreview(TextReport report);
    const QList<TextReportPage>& pages() const { return m_pages; }
    void show() const;

private:
    TextReport m_report;
    QList<TextReportPage> m_pages;
};

// The preview of the report window (Rut_Vis_Pre, after the save): returns when it closes.
void previewTextReport(const TextReport& report);

} // namespace reports
