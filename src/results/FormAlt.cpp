/*
 * Shows the bar heights of one event in a grid of boxes and writes them to the database as a box
 * is left. load() fills the boxes and m_heights with the same texts, and m_heights then stands for
 * what is stored: storeHeight() compares a box against it, checks the text, asks before marks are
 * lost, writes, and only then updates it. reject() passes the boxes through the same storeHeight()
 * before closing. openFormAlt() runs the window over the results grid and reloads that grid when a
 * final mark changed.
 */
#include "results/FormAlt.h"

#include "entries/CellKeys.h"
#include "platform/ui/SelectOnEntry.h"
#include "results/AttemptRows.h"
#include "results/FormRes.h"
#include "results/GridWindows.h"
#include "results/ResultsState.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"
#include "signin/LeaveChecks.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace results {

using shell::Rut_Traducir_Texto;

namespace {

constexpr int kPerColumn = 9;

// The caption over height `i` (from 0): one key for the eighteen, its number put in after.
QString heightCaption(int i)
{
    return shell::Rut_Traducir_Con(QStringLiteral("Altura %1"), {QString::number(i + 1)});
}

} // namespace

FormAlt::FormAlt(FormRes& results, QWidget* parent) : QDialog(parent), m_results(results)
{
    setUpWindow(*this, "FormAlt", QStringLiteral("Alturas"));
    build();
}

void FormAlt::build()
{
    CmdAyu = addHelpMenu(*this, menuBar, QStringLiteral("Alturas"));
    m_checks = new signin::LeaveChecks(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kHeights; ++i) {
        LabAlt[i] = new QLabel(heightCaption(i), this);
        LabAlt[i]->setObjectName(QStringLiteral("LabAlt_%1").arg(i));
        Alt[i] = new QLineEdit(this);
        Alt[i]->setObjectName(QStringLiteral("Alt_%1").arg(i));
        Alt[i]->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 16);
        // Nine heights go down each pair of columns, caption then box: i = 10 gives row 1, caption
        // in column 2 and box in column 3.
        const int column = 2 * (i / kPerColumn);
        grid->addWidget(LabAlt[i], i % kPerColumn, column);
        grid->addWidget(Alt[i], i % kPerColumn, column + 1);
        entries::installCellKeys(Alt[i], [](const QString& text, int cursor, QChar key) {
            return markBoxKey(text, cursor, key, kHeightFormat);
        });
        platform::selectAllOnEntry(Alt[i]);
        m_checks->onLeave(Alt[i], [this, i] { return storeHeight(i); });
        if (i > 0)
            setTabOrder(Alt[i - 1], Alt[i]);
    }
    grid->setColumnMinimumWidth(2, 0);
    grid->setHorizontalSpacing(12);
    Formato = new QLabel(QStringLiteral("Formato de Entrada [X.XX]"), this);
    Formato->setObjectName(QStringLiteral("Formato"));
    QFont bold = Formato->font();
    bold.setBold(true);
    Formato->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(grid);
    layout->addWidget(Formato, 0, Qt::AlignHCenter);
}

void FormAlt::load()
{
    Rut_Traducir();
    Aux_Act_Alt = 0;
    m_key = FormResVars().ClavePru;
    m_subEvent = showsSubEvent(m_results);
    QString error;
    const std::optional<BarHeights> heights = readBarHeights(m_key, &error);
    if (!heights) {
        // The flag is read twice: openFormAlt() hands it to execOverGrid() as a failed load, and
        // reject() skips storing, since no heights were read to compare the boxes with.
        Aux_Act_Alt = 1;
        if (!error.isEmpty())
            shell::noticeFilled(QStringLiteral("No se pudieron leer las alturas: %1"), {error});
        return;
    }
    m_heights = *heights;
    for (int i = 0; i < kHeights; ++i)
        Alt[i]->setText(m_heights[i]);
    setFixedSize(sizeHint());
    Alt[0]->setFocus();
}

void FormAlt::Rut_Traducir()
{
    for (int i = 0; i < kHeights; ++i)
        LabAlt[i]->setText(heightCaption(i));
    Formato->setText(Rut_Traducir_Texto(Formato->text()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    CmdAyu->setText(Rut_Traducir_Texto(CmdAyu->text()));
}

bool FormAlt::storeHeight(int box)
{
    // A box left as it was keeps what is stored, even what today's rules refuse.
    if (Alt[box]->text() == m_heights[box])
        return true;
    const QString typed = Alt[box]->text().trimmed();
    // The height is completed before it is checked, and the box shows the completed text: "185"
    // becomes "1.85" and is then held against the X.XX format.
    const QString height = typedHeight(typed);
    if (height != Alt[box]->text())
        Alt[box]->setText(height);
    if (!acceptsMarkBox(height, kHeightFormat)) {
        shell::noticeFilled(QStringLiteral("La altura %1 no corresponde al formato X.XX"),
                            {height});
        Alt[box]->setFocus();
        return false;
    }
    // Worked on as a copy, so m_heights keeps the stored values when the user declines or the
    // database refuses.
    BarHeights heights = m_heights;
    heights[box] = height;
    // A box can differ in text and still hold the stored height: " 1.85" over a stored "1.85" is
    // trimmed to the same value and nothing is written.
    if (heights == m_heights)
        return true;
    QString error;
    // The mark changes are worked out before anything is written, so the question below can name
    // the athletes who would lose their mark.
    const std::optional<std::vector<MarkChange>> changes =
        barHeightMarkChanges(m_key, heights, &error);
    if (!changes) {
        shell::noticeFilled(QStringLiteral("No se pudieron guardar las alturas: %1"), {error});
        return false;
    }
    QStringList cleared;
    for (const MarkChange& change : *changes)
        if (clearsMark(change.before, change.after))
            cleared << QStringLiteral("%1 (%2)").arg(change.name, change.before);
    if (!cleared.isEmpty() &&
        !shell::questionFilled(
            QString::fromUtf8("Con el cambio de la altura %1 quedarán sin marca: %2. ¿Continuar?"),
            {QString::number(box + 1), cleared.join(QStringLiteral(", "))})) {
        // Declining is no refusal: the stored height returns to the box and the focus may move on.
        Alt[box]->setText(m_heights[box]);
        return true;
    }
    if (!storeBarHeights(m_key, heights, m_subEvent, &error)) {
        shell::noticeFilled(QStringLiteral("No se pudieron guardar las alturas: %1"), {error});
        Alt[box]->setFocus();
        return false;
    }
    m_heights = heights;
    // Stays true once set, since one changed mark among several stored heights is enough for the
    // grid to need reading again.
    m_marksChanged = m_marksChanged || !changes->empty();
    return true;
}

// Untouched boxes return at the first comparison in storeHeight(), so walking through them writes
// nothing; the first refusal ends the walk before QDialog::reject() is reached.
void FormAlt::reject()
{
    // Only the box being edited can differ from what is stored.
    if (Aux_Act_Alt == 0)
        for (int i = 0; i < kHeights; ++i)
            if (!storeHeight(i))
                return;
    QDialog::reject();
}

void openFormAlt(FormRes& results)
{
    FormAlt window(results, &results);
    const bool shown = execOverGrid(results, window, [&window] {
        window.load();
        return window.Aux_Act_Alt == 0;
    });
    if (shown && window.marksChanged())
        reloadGrid(results);
}

} // namespace results
