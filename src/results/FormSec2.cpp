#include "results/FormSec2.h"

#include "entries/CellKeys.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "platform/ui/SelectOnEntry.h"
#include "results/EntryFormat.h"
#include "results/EventConditions.h"
#include "results/EventTypeRule.h"
#include "results/FormRes.h"
#include "results/GridTyping.h"
#include "results/GridWindows.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"
#include "signin/LeaveChecks.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace results {

using shell::Rut_Traducir_Texto;

namespace {

constexpr int kAttemptBoxes[6] = {0, 1, 2, 4, 5, 6};

bool isAttemptBox(int box)
{
    return box != kPartialBox && box != kFinalBox;
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A blank attempt or wind shows as an empty box, so that the first key is its first
// character.
QString shown(const QString& text)
{
    return blank(text) ? QString() : text;
}

} // namespace

FormSec2::FormSec2(FormRes& results, QWidget* parent) : QDialog(parent), m_results(results)
{
    setUpWindow(*this, "FormSec2", QStringLiteral("Secuencia de"));
    build();
}

void FormSec2::build()
{
    CmdAyu = addHelpMenu(*this, menuBar, QStringLiteral("Secuencia"));
    m_checks = new signin::LeaveChecks(this);

    const char* const headings[4] = {"Eliminatoria", "Mejor parcial", "Final", "Marca final"};
    for (int i = 0; i < 4; ++i) {
        Eli[i] = new QLabel(QString::fromUtf8(headings[i]), this);
        Eli[i]->setObjectName(QStringLiteral("Eli_%1").arg(i));
        Eli[i]->setAlignment(Qt::AlignCenter);
    }
    LabVie = new QLabel(QStringLiteral("Viento"), this);
    LabVie->setObjectName(QStringLiteral("LabVie"));
    Referencia =
        new QLabel(QStringLiteral("Referencias :  X  Nulo   |   -  Rehusado | R Retirado"), this);
    Referencia->setObjectName(QStringLiteral("Referencia"));
    QFont small = Referencia->font();
    small.setBold(true);
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Referencia->setFont(small);

    auto* grid = new QGridLayout;
    grid->addWidget(Eli[0], 0, 1, 1, 3);
    grid->addWidget(Eli[1], 0, 4);
    grid->addWidget(Eli[2], 0, 5, 1, 3);
    grid->addWidget(Eli[3], 0, 8);
    int attempt = 0;
    for (int box = 0; box < 8; ++box) {
        Sal_Lan[box] = new QComboBox(this);
        Sal_Lan[box]->setObjectName(QStringLiteral("Sal_Lan_%1").arg(box));
        Sal_Lan[box]->setEditable(true);
        Sal_Lan[box]->setInsertPolicy(QComboBox::NoInsert);
        Sal_Lan[box]->setCompleter(nullptr);
        Sal_Lan[box]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Sal_Lan[box]->setMinimumContentsLength(5);
        Sal_Lan_Vie[box] = new QLineEdit(this);
        Sal_Lan_Vie[box]->setObjectName(QStringLiteral("Sal_Lan_Vie_%1").arg(box));
        Sal_Lan_Vie[box]->setFixedWidth(Sal_Lan[box]->sizeHint().width());
        grid->addWidget(Sal_Lan[box], 2, box + 1);
        grid->addWidget(Sal_Lan_Vie[box], 3, box + 1);
        if (!isAttemptBox(box)) {
            // Worked out from the attempts: shown, never typed into.
            for (QWidget* w :
                 {static_cast<QWidget*>(Sal_Lan[box]), static_cast<QWidget*>(Sal_Lan_Vie[box])})
                w->setFocusPolicy(Qt::NoFocus);
            Sal_Lan[box]->lineEdit()->setReadOnly(true);
            Sal_Lan[box]->setAttribute(Qt::WA_TransparentForMouseEvents);
            Sal_Lan_Vie[box]->setReadOnly(true);
            continue;
        }
        auto* number = new QLabel(QString::number(++attempt), this);
        number->setAlignment(Qt::AlignCenter);
        grid->addWidget(number, 1, box + 1);
        Sal_Lan[box]->addItems(kHorizontalCodes);
        entries::installCellKeys(
            Sal_Lan[box]->lineEdit(),
            [this](const QString& text, int cursor, QChar key) {
                return markBoxKey(text.trimmed().isEmpty() ? QString() : text, cursor, key,
                                  m_format, kHorizontalCodes);
            },
            Sal_Lan[box]);
        entries::installCellKeys(Sal_Lan_Vie[box], [](const QString& text, int cursor, QChar key) {
            return typingKey(kWindTyping, text, cursor, key, QString());
        });
        platform::selectAllOnEntry(Sal_Lan[box]->lineEdit());
        platform::selectAllOnEntry(Sal_Lan_Vie[box]);
        m_checks->onLeave(Sal_Lan[box], [this] { return commit(); });
        m_checks->onLeave(Sal_Lan_Vie[box], [this] { return commit(); });
        // A code picked from the list counts at once.
        connect(Sal_Lan[box], &QComboBox::activated, this,
                [this, box] { m_checks->leave(Sal_Lan[box]); });
    }
    grid->addWidget(LabVie, 3, 0);
    // Tab and Enter follow the attempts: each mark, then its wind.
    QWidget* previous = nullptr;
    for (int box : kAttemptBoxes) {
        for (QWidget* w :
             {static_cast<QWidget*>(Sal_Lan[box]), static_cast<QWidget*>(Sal_Lan_Vie[box])}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(grid);
    layout->addWidget(Referencia, 0, Qt::AlignRight);
}

void FormSec2::load()
{
    Aux_Act_Sec = 0;
    const std::optional<EntryRowKey> row = currentEntryRow(m_results);
    const QString name = m_results.List_pru->currentText();
    if (!row) {
        Aux_Act_Sec = 1;
        Rut_Traducir();
        return;
    }
    m_row = *row;
    const std::optional<QString> type = resultsEventType(name);
    m_jumps = type != entries::tipo::kLanzamiento;
    m_winds = type == entries::tipo::kSaltoViento;
    m_subEvent = showsSubEvent(m_results);
    m_format = m_results.Entrada->text();
    QString error;
    const std::optional<HorizontalSequence> stored =
        readHorizontalSequence(m_row, m_jumps, m_winds, &error);
    if (!stored) {
        Aux_Act_Sec = 1;
        sayUnreadSequence(error);
        return;
    }
    m_stored = *stored;
    for (int box = 0; box < 8; ++box)
        Sal_Lan_Vie[box]->setVisible(m_winds);
    LabVie->setVisible(m_winds);
    showSequence(m_stored);
    setWindowTitle(Rut_Traducir_Texto(QStringLiteral("Secuencia de")) + QStringLiteral(" ") +
                   m_results.Datos->recordset().value(u"nombre").toString());
    Rut_Traducir();
    setFixedSize(sizeHint());

    QStringList attempts;
    for (int box : kAttemptBoxes)
        attempts << m_stored.marks[box];
    Sal_Lan[kAttemptBoxes[firstOpenAttempt(attempts)]]->setFocus();
}

void FormSec2::Rut_Traducir()
{
    CmdAyu->setText(Rut_Traducir_Texto(CmdAyu->text()));
    for (int i = 0; i < 4; ++i)
        Eli[i]->setText(Rut_Traducir_Texto(Eli[i]->text()));
    LabVie->setText(Rut_Traducir_Texto(LabVie->text()));
    Referencia->setText(Rut_Traducir_Texto(Referencia->text()));
}

void FormSec2::showSequence(const HorizontalSequence& sequence)
{
    // Only boxes that change are set: setting a box moves its caret.
    for (int box = 0; box < 8; ++box) {
        if (Sal_Lan[box]->currentText() != shown(sequence.marks[box]))
            Sal_Lan[box]->setEditText(shown(sequence.marks[box]));
        if (Sal_Lan_Vie[box]->text() != shown(sequence.winds[box]))
            Sal_Lan_Vie[box]->setText(shown(sequence.winds[box]));
    }
}

bool FormSec2::commit()
{
    const auto refuse = [](QWidget* box, const QString& message, const QStringList& values = {}) {
        shell::noticeFilled(message, values);
        box->setFocus();
        return false;
    };
    // A box left as it was shown keeps what is stored, even what today's rules refuse.
    const auto edited = [](const QString& typed, const QString& stored) {
        return typed != shown(stored).trimmed();
    };
    HorizontalSequence typed = m_stored;
    for (int box : kAttemptBoxes) {
        const QString mark = Sal_Lan[box]->currentText().trimmed();
        if (edited(mark, m_stored.marks[box])) {
            if (!acceptsMarkBox(mark, m_format, kHorizontalCodes)) {
                // A key typed past the full box: the shape told with an example.
                const shell::FilledText why =
                    entries::overfullRefusal(mark, m_format, m_results.List_pru->currentText())
                        .value_or(shell::FilledText(
                            QStringLiteral("La marca %1 no corresponde al formato %2"),
                            {mark, m_format}));
                return refuse(Sal_Lan[box], why.key, why.values);
            }
            typed.marks[box] = mark.isEmpty() ? QStringLiteral(" ") : storedMarkBoxText(mark);
        }
        const QString wind = Sal_Lan_Vie[box]->text().trimmed();
        if (m_winds && edited(wind, m_stored.winds[box])) {
            if (!windAccepted(wind))
                return refuse(Sal_Lan_Vie[box], kWindMessage);
            typed.winds[box] = wind;
        }
    }
    const HorizontalSequence after = withBestMarks(typed);
    if (after == m_stored)
        return true;

    // Each mark named in the interface language, the marks themselves as they stand.
    QString cleared;
    const auto clear = [&cleared](const QString& mark) {
        cleared = cleared.isEmpty()
                      ? mark
                      : shell::Rut_Traducir_Con(QStringLiteral("%1 y %2"), {cleared, mark});
    };
    for (int box : kAttemptBoxes)
        if (clearsMark(m_stored.marks[box], after.marks[box]))
            clear(shell::Rut_Traducir_Con(
                QStringLiteral("%1 del intento %2"),
                {m_stored.marks[box], QString::number(box < kPartialBox ? box + 1 : box)}));
    if (clearsMark(m_stored.marks[kFinalBox], after.marks[kFinalBox]))
        clear(shell::Rut_Traducir_Con(QStringLiteral("%1 de la marca final"),
                                      {m_stored.marks[kFinalBox]}));
    if (!cleared.isEmpty() &&
        !shell::questionFilled(QString::fromUtf8("Se borrará la marca %1. ¿Continuar?"),
                               {cleared})) {
        showSequence(m_stored);
        return true;
    }
    QString error;
    if (!storeHorizontalSequence(m_row, m_jumps, m_winds, m_stored, after, m_subEvent, &error)) {
        shell::noticeFilled(QStringLiteral("No se pudo guardar la secuencia: %1"), {error});
        return false;
    }
    m_stored = after;
    showSequence(m_stored);
    return true;
}

void FormSec2::reject()
{
    if (Aux_Act_Sec == 0 && !commit())
        return;
    QDialog::reject();
}

void openFormSec2(FormRes& results)
{
    FormSec2 window(results, &results);
    execOverGrid(results, window, [&window] {
        window.load();
        return window.Aux_Act_Sec == 0;
    });
}

} // namespace results
