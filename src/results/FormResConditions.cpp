// The results window's event conditions: the boxes filled from the heat's event row,
// their typing, and their write-back when a box is left, before another heat is read,
// before "Recargar" and before closing.
#include "results/FormRes.h"

#include "entries/EntryRequest.h"
#include "entries/EventTypes.h"
#include "entries/GridCellInput.h"
#include "platform/db/DataControl.h"
#include "results/EntryFormat.h"
#include "results/EventConditions.h"
#include "shell/FormAten.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace results {

namespace tipo = entries::tipo;

namespace {

// Shows `text` in a list whose text may be a value it does not offer.
void showValue(QComboBox& list, const QString& text)
{
    list.setCurrentIndex(static_cast<int>(list.findText(text, Qt::MatchExactly)));
    list.setEditText(text);
}

} // namespace

void FormRes::setUpConditionBoxes()
{
    for (QLineEdit* box : Txt) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this] { conditionsEdited(); });
    }
    Txt6->installEventFilter(this);
    connect(Txt6, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingConditions)
            conditionsEdited();
    });
    // A pick in the date or height and weight list is stored at once.
    for (QComboBox* list : {List_Fec, List_Aux}) {
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, [this] {
            conditionsEdited();
            Rut_Act_Inf_Pru();
        });
    }
}

void FormRes::holdConditionsUnread(bool unread)
{
    if (unread && !m_conditionsUnread) {
        ++m_settingConditions;
        for (QLineEdit* box : Txt)
            box->clear();
        Txt6->clear();
        --m_settingConditions;
        m_conditionsEdited = false;
    }
    m_conditionsUnread = unread;
    m_conditionsArea->setEnabled(!unread);
    Txt6->setEnabled(!unread);
}

void FormRes::conditionsEdited()
{
    m_conditionsEdited = true;
}

void FormRes::Rut_Inf_Pru()
{
    const platform::Recordset& rs = Inf_Pru->recordset();
    const QString& type = m_loadedType;
    const auto text = [&rs](int field, const QString& ifNull) {
        const QVariant value = rs.value(field);
        return value.isNull() ? ifNull : value.toString();
    };
    const QString blank = QStringLiteral(" ");
    ++m_settingConditions;
    m_conditionsRow = rs.isOpen() && rs.currentRow() >= 0;
    m_conditionsEdited = false;
    if (!m_conditionsRow) {
        // The height or weight list keeps the proposal for the event; the date is the one
        // a row made now would take.
        for (QLineEdit* box : Txt)
            box->clear();
        Txt6->clear();
        showValue(*List_Fec, firstDay());
    } else if (type == tipo::kCombinada) {
        Txt[1]->setText(text(0, blank));
    } else {
        // No date stored: the tournament's first day, which a new row also takes.
        showValue(*List_Fec, text(0, firstDay()));
        Txt[0]->setText(text(1, blank));
        Txt[1]->setText(text(2, blank));
        Txt[2]->setText(text(3, blank));
        // A wind shows only where the event measures one.
        Txt[3]->setText(Txt[3]->isVisibleTo(this) ? text(4, QString()) : QString());
        Txt[4]->setText(text(5, blank));
        Txt[5]->setText(text(6, blank));
        const bool implement = type == tipo::kSalto || type == tipo::kSaltoViento ||
                               type == tipo::kLanzamiento || type == tipo::kObstaculo;
        if (implement && !rs.value(8).isNull())
            showValue(*List_Aux, rs.value(8).toString());
        // No partial times of the event shown before go into this row.
        Txt6->setPlainText(type == tipo::kVelocidad ? text(8, QString()) : QString());
    }
    --m_settingConditions;
}

bool FormRes::Rut_Act_Inf_Pru()
{
    return writeConditions(false) == ConditionsWrite::Written;
}

FormRes::ConditionsWrite FormRes::writeConditions(bool dropRefusedWind)
{
    const QString& type = m_loadedType;
    // Nothing loaded, boxes of no heat read, or a heat without row where nothing was typed:
    // nothing to keep.
    if (!m_eventLoaded || m_conditionsUnread || type.isEmpty() ||
        (!m_conditionsRow && !m_conditionsEdited))
        return ConditionsWrite::Written;
    const auto box = [this](QWidget* w, const QString& text) {
        return ConditionBox{text, w->isVisibleTo(this)};
    };
    ConditionBoxes boxes{box(List_Fec, List_Fec->currentText()),
                         box(Txt[0], Txt[0]->text()),
                         box(Txt[1], Txt[1]->text()),
                         box(Txt[2], Txt[2]->text()),
                         box(Txt[3], Txt[3]->text()),
                         box(Txt[4], Txt[4]->text()),
                         box(Txt[5], Txt[5]->text()),
                         box(Txt6, Txt6->toPlainText()),
                         box(List_Aux, List_Aux->currentText())};
    bool windRefused = false;
    if (boxes.wind.shown && !windAccepted(boxes.wind.text)) {
        shell::notice(kWindMessage);
        if (!dropRefusedWind)
            return ConditionsWrite::WindRefused;
        boxes.wind.shown = false;
        windRefused = true;
    }
    // Conditions typed for a heat without event row make the row, as its first entry would.
    entries::EntryRequest newRow;
    newRow.context = entries::kContextResults;
    newRow.event = m_loadedSelection;
    newRow.round = m_loadedRound;
    newRow.tournamentName = m_tournament.nombre;
    newRow.tournamentStart = m_tournament.inicio;
    newRow.marathonTournament = m_tournament.otr;
    newRow.date = boxes.date.shown ? boxes.date.text : QString();
    newRow.hour = boxes.hour.text;

    QString error;
    const ConditionsStored stored =
        storeEventConditions(type, m_loadedKey, conditionsToStore(type, boxes),
                             m_conditionsRow ? nullptr : &newRow, &error);
    switch (stored) {
    case ConditionsStored::Failed:
        shell::noticeFilled(
            QStringLiteral("No se pudieron guardar las condiciones de la prueba: %1"), {error});
        return ConditionsWrite::Failed;
    case ConditionsStored::NoRow:
        // Told once; the box keeps the text until another event is read.
        shell::notice(QStringLiteral(
            "La prueba no tiene atletas inscriptos: el comentario no se puede guardar"));
        m_conditionsEdited = false;
        return ConditionsWrite::Failed;
    case ConditionsStored::Written:
        break;
    }
    m_conditionsRow = true;
    m_conditionsEdited = windRefused;
    if (!Inf_Pru->Refresh()) {
        shell::noticeFilled(QStringLiteral("No se pudo leer la prueba: %1"),
                            {Inf_Pru->lastError()});
        return ConditionsWrite::Failed;
    }
    return windRefused ? ConditionsWrite::WindRefused : ConditionsWrite::Written;
}

bool FormRes::writePendingConditions(PendingUse use)
{
    if (!m_conditionsEdited)
        return true;
    switch (writeConditions(use == PendingUse::Pick)) {
    case ConditionsWrite::Written:
        return true;
    case ConditionsWrite::WindRefused:
        if (use == PendingUse::Pick) {
            m_conditionsEdited = false; // told; the heat read next replaces the reading
            return true;
        }
        Txt[3]->setFocus();
        Txt[3]->selectAll();
        return false;
    case ConditionsWrite::Failed:
        if (use == PendingUse::Close)
            return shell::question(
                QStringLiteral("¿ Desea cerrar sin guardar las condiciones de la prueba ?"));
        if (use == PendingUse::Pick)
            m_conditionsEdited = false;
        return use == PendingUse::Pick;
    }
    return false;
}

void FormRes::reject()
{
    if (settleEditedRowOnClose() && writePendingConditions(PendingUse::Close))
        QDialog::reject();
}

// Leaving a box writes the conditions; a wind that is no reading takes the focus back.
void FormRes::leaveConditionBox(QWidget* box)
{
    if (box == Txt[3] && Txt[3]->isVisibleTo(this) && !windAccepted(Txt[3]->text())) {
        // Once the focus has moved: told, then back, and no box writes in between.
        m_leavingBox = true;
        QTimer::singleShot(0, this, [this] {
            shell::notice(kWindMessage);
            Txt[3]->setFocus();
            Txt[3]->selectAll();
            m_leavingBox = false;
        });
        return;
    }
    Rut_Act_Inf_Pru();
}

// The hour and the wind put their point in by themselves, as marks do, before a digit
// typed at the end. (Which characters a box takes, typed or pasted, its typing limit
// decides.)
void FormRes::typeInConditionBox(QLineEdit* box, const QString& typed)
{
    if (typed.size() != 1 || typed[0] < u'0' || typed[0] > u'9')
        return;
    const bool pointBox = box == Txt[0] || box == Txt[3];
    if (pointBox && !box->hasSelectedText() && box->cursorPosition() == box->text().size() &&
        entries::pointDue(box->text(), box == Txt[0] ? kHourFormat : kWindFormat))
        box->insert(QStringLiteral("."));
}

bool FormRes::eventFilter(QObject* watched, QEvent* event)
{
    // The search box selects its text on entering, as the boxes do, and writes nothing;
    // its length before each key decides whether the key searches.
    if (watched == dato && event->type() == QEvent::KeyPress)
        m_datoLength = static_cast<int>(dato->text().size());
    if (watched == dato && event->type() != QEvent::FocusIn)
        return QDialog::eventFilter(watched, event);
    auto* line = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Entering a box selects its whole text (after the click that placed the caret).
        if (line)
            QTimer::singleShot(0, line, [line] {
                if (line->hasFocus())
                    line->selectAll();
            });
        else if (watched == Txt6)
            QTimer::singleShot(0, Txt6, &QPlainTextEdit::selectAll);
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (m_leavingBox || m_filling || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            break;
        leaveConditionBox(static_cast<QWidget*>(watched));
        break;
    }
    case QEvent::KeyPress:
        if (line)
            typeInConditionBox(line, static_cast<QKeyEvent*>(event)->text());
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results
