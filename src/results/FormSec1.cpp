#include "results/FormSec1.h"

#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "results/GridWindows.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace results {

using shell::Rut_Traducir_Texto;

namespace {

constexpr int kHeightsPerRow = 7;

// "1.85 intento 3", or "altura 8 intento 3" for a height without value.
QString attemptName(const BarHeights& heights, int position)
{
    const int h = position / 3;
    // Part of a message: the words in the interface language, the values as they stand.
    const QString height =
        hasValue(heights[h])
            ? heights[h].trimmed()
            : shell::Rut_Traducir_Con(QStringLiteral("altura %1"), {QString::number(h + 1)});
    return shell::Rut_Traducir_Con(QStringLiteral("%1 intento %2"),
                                   {height, QString::number(position % 3 + 1)});
}

} // namespace

FormSec1::FormSec1(FormRes& results, QWidget* parent) : QDialog(parent), m_results(results)
{
    setUpWindow(*this, "FormSec1", QStringLiteral("Secuencia de"));
    build();
}

void FormSec1::build()
{
    CmdAyu = addHelpMenu(*this, menuBar, QStringLiteral("Secuencia"));
    QFont bold = font();
    bold.setBold(true);
    // Three rows of heights, each height a framed group: its label over its three attempts.
    QHBoxLayout* rows[3] = {new QHBoxLayout, new QHBoxLayout, new QHBoxLayout};
    for (int h = 0; h < kHeights; ++h) {
        auto* group = new QFrame(this);
        group->setFrameShape(QFrame::StyledPanel);
        auto* cells = new QGridLayout(group);
        cells->setContentsMargins(3, 2, 3, 3);
        cells->setHorizontalSpacing(1);
        cells->setVerticalSpacing(1);
        Alt[h] = new QLabel(QStringLiteral("Sin Datos"), group);
        Alt[h]->setObjectName(QStringLiteral("Alt_%1").arg(h));
        Alt[h]->setFont(bold);
        Alt[h]->setAlignment(Qt::AlignCenter);
        cells->addWidget(Alt[h], 0, 0, 1, 3);
        for (int k = 0; k < 3; ++k) {
            const int p = 3 * h + k;
            Alt_Int[p] = new QComboBox(group);
            Alt_Int[p]->setObjectName(QStringLiteral("Alt_Int_%1").arg(p));
            Alt_Int[p]->addItems(kVerticalCodes);
            // Wide enough for one code and the arrow: 54 of them fit one screen.
            Alt_Int[p]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("OO")) + 24);
            cells->addWidget(Alt_Int[p], 1, k);
            using Index = void (QComboBox::*)(int);
            connect(Alt_Int[p], static_cast<Index>(&QComboBox::currentIndexChanged), this,
                    [this, p] {
                        if (!m_showing)
                            attemptChosen(p);
                    });
            if (p > 0)
                setTabOrder(Alt_Int[p - 1], Alt_Int[p]);
        }
        rows[h / kHeightsPerRow]->addWidget(group);
    }
    MarFin = new QLineEdit(this);
    MarFin->setObjectName(QStringLiteral("MarFin"));
    MarFin->setReadOnly(true);
    MarFin->setFocusPolicy(Qt::NoFocus);
    MarFin->setAlignment(Qt::AlignCenter);
    MarFin->setFont(bold);
    MarFin->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 16);
    LabMarFin = new QLabel(QStringLiteral("Marca final"), this);
    LabMarFin->setObjectName(QStringLiteral("LabMarFin"));
    Referencia = new QLabel(
        QStringLiteral("Referencias :   O  Válido   |   X  Nulo   |   -  Rehusado"), this);
    Referencia->setObjectName(QStringLiteral("Referencia"));
    QFont small = bold;
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Referencia->setFont(small);
    // Right of the third row of heights.
    auto* finalMark = new QVBoxLayout;
    finalMark->addWidget(MarFin, 0, Qt::AlignHCenter);
    finalMark->addWidget(LabMarFin, 0, Qt::AlignHCenter);
    rows[2]->addStretch(1);
    rows[2]->addLayout(finalMark);
    rows[2]->addSpacing(24);
    rows[2]->addWidget(Referencia, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    for (QHBoxLayout* row : rows) {
        row->setSpacing(4);
        layout->addLayout(row);
    }
}

void FormSec1::load()
{
    Aux_Act_Sec = 0;
    const std::optional<EntryRowKey> row = currentEntryRow(m_results);
    if (!row) {
        Aux_Act_Sec = 1;
        Rut_Traducir();
        return;
    }
    m_row = *row;
    m_subEvent = showsSubEvent(m_results);
    QString error;
    const std::optional<BarHeights> heights = readBarHeights(m_row.event, &error);
    const std::optional<VerticalEntry> entry =
        error.isEmpty() ? readVerticalEntry(m_row, &error) : std::nullopt;
    if (!entry) {
        Aux_Act_Sec = 1;
        sayUnreadSequence(error);
        return;
    }
    // Without its event row the event has no heights yet: nothing can be cleared.
    m_heights = heights.value_or(BarHeights{});
    m_stored = *entry;
    for (int h = 0; h < kHeights; ++h)
        Alt[h]->setText(m_heights[h].trimmed().isEmpty() ? QStringLiteral(" ") : m_heights[h]);
    for (int p = 0; p < kVerticalAttempts; ++p)
        showAttempt(p);
    MarFin->setText(m_stored.marca);
    setWindowTitle(Rut_Traducir_Texto(QStringLiteral("Secuencia de")) + QStringLiteral(" ") +
                   m_results.Datos->recordset().value(u"nombre").toString());
    Rut_Traducir();
    setFixedSize(sizeHint());
    QStringList attempts;
    for (const QString& attempt : m_stored.attempts)
        attempts << attempt;
    Alt_Int[firstOpenAttempt(attempts)]->setFocus();
}

void FormSec1::Rut_Traducir()
{
    CmdAyu->setText(Rut_Traducir_Texto(CmdAyu->text()));
    LabMarFin->setText(Rut_Traducir_Texto(LabMarFin->text()));
    Referencia->setText(Rut_Traducir_Texto(Referencia->text()));
}

// A stored text that is no code of the list shows as it is, as one more item.
void FormSec1::showAttempt(int position)
{
    QComboBox* box = Alt_Int[position];
    const QString& code = m_stored.attempts[position];
    ++m_showing;
    int index = box->findText(code);
    if (index < 0) {
        box->addItem(code);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
    --m_showing;
}

void FormSec1::attemptChosen(int position)
{
    const QString code = Alt_Int[position]->currentText();
    const int h = position / 3;
    if (code == kCleared && !hasValue(m_heights[h])) {
        shell::noticeFilled(QString::fromUtf8("La altura %1 no tiene valor: cargue las alturas "
                                              "antes de marcar un salto válido"),
                            {QString::number(h + 1)});
        showAttempt(position);
        return;
    }
    VerticalAttempts attempts = m_stored.attempts;
    attempts[position] = code;
    // Nothing is recorded after three consecutive failures; blanking an attempt that an
    // older sequence holds after them stays possible, to mend it.
    if (const auto failures = failuresBeforeLaterAttempt(attempts);
        failures && !(code.trimmed().isEmpty() && failuresBeforeLaterAttempt(m_stored.attempts))) {
        QStringList names;
        for (int p : *failures)
            names << attemptName(m_heights, p);
        shell::noticeFilled(QString::fromUtf8("Tres nulos seguidos (%1): el atleta quedó "
                                              "eliminado y no tiene más intentos"),
                            {names.join(QStringLiteral(", "))});
        showAttempt(position);
        return;
    }
    const QString marca = verticalFinalMark(m_heights, attempts);
    if (clearsMark(m_stored.marca, marca) &&
        !shell::questionFilled(QString::fromUtf8("Se borrará la marca final %1. ¿Continuar?"),
                               {m_stored.marca})) {
        showAttempt(position);
        return;
    }
    QString error;
    if (!storeVerticalAttempt(m_row, position, code, marca, m_subEvent, &error)) {
        shell::noticeFilled(QStringLiteral("No se pudo guardar el intento: %1"), {error});
        showAttempt(position);
        return;
    }
    m_stored.attempts[position] = code;
    m_stored.marca = marca;
    MarFin->setText(marca);
}

void openFormSec1(FormRes& results)
{
    FormSec1 window(results, &results);
    execOverGrid(results, window, [&window] {
        window.load();
        return window.Aux_Act_Sec == 0;
    });
}

} // namespace results
