#pragma once

#include "platform/report/PageRecord.h"

#include <QDialog>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QScrollArea;
class QStatusBar;

namespace platform::report {

class PageView;

// The window in which a report is shown: its pages one at a time, paging, zoom,
// printing (the printer and its sheet chosen for this job only) and export to PDF. The
// status line shows the page and what the report noted for the reader.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(PageRecord record, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // The window's own texts through `translate` (they are written in Spanish).
    void translate(const std::function<QString(const QString&)>& translate);

    const PageRecord& record() const { return m_record; }
    int pageIndex() const { return m_page; } // from 0
    void showPage(int index);
    double zoom() const;
    void setZoom(double zoom);

    // "Imprimir": the printer dialog (through the seam), then the pages it asks for.
    bool printPages();
    // "Exportar PDF": the file dialog (through the seam), then the whole report.
    bool exportPdf();

    QAction* CmdImp = nullptr; // Imprimir
    QAction* CmdPdf = nullptr; // Exportar PDF
    QAction* CmdPri = nullptr; // first page
    QAction* CmdAnt = nullptr; // previous page
    QAction* CmdSig = nullptr; // next page
    QAction* CmdUlt = nullptr; // last page
    QAction* CmdMas = nullptr; // zoom in
    QAction* CmdMen = nullptr; // zoom out
    QAction* CmdCer = nullptr; // close
    QLabel* Pagina = nullptr;
    QStatusBar* Estado = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString shown(const QString& spanish) const;
    void updateState();
    void say(const QString& message);
    void fitWidth();

    PageRecord m_record;
    int m_page = 0;
    bool m_fitted = false;
    QMenuBar* m_bar = nullptr;
    PageView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    std::function<QString(const QString&)> m_translate;
    std::vector<std::pair<QAction*, QString>> m_captions;
};

} // namespace platform::report
