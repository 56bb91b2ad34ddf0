#pragma once

#include "reports/TextReportPreview.h"

#include <QDialog>

class QAction;
class QLabel;
class QScrollArea;

namespace reports {

// "Visor de Texto": a text report's pages one at a time with their header and footer.
// A stand-in, kept plain on purpose, until the page-layout engine shows (and prints) the
// text reports.
class TextPreviewWindow : public QDialog {
    Q_OBJECT
public:
    TextPreviewWindow(const TextReport& report, QList<TextReportPage> pages,
                      QWidget* parent = nullptr);

    void showPage(int index);
    int pageIndex() const { return m_page; }

    QLabel* logo = nullptr;
    QLabel* Titulo = nullptr;
    QLabel* Txt = nullptr; // the page's lines, as plain text
    QScrollArea* Pagina_Area = nullptr;
    QLabel* Pagina = nullptr;
    QAction *CmdAnt = nullptr, *CmdSig = nullptr, *CmdCer = nullptr;

private:
    QList<TextReportPage> m_pages;
    int m_page = 0;
};

// Shows the window modally (through the modal seam).
void showTextPreviewWindow(const TextReport& report, const QList<TextReportPage>& pages);

} // namespace reports
