// The entries window's athlete row: the name search with its licence gate, the choice
// of a name, the rules of the boxes (team codes, distance, seed mark, bib), the entry
// itself and the bib numbers.
#include "entries/FormIns.h"

#include "athletes/AthleteSearch.h"
#include "athletes/LicenceGate.h"
#include "athletes/LicenceService.h"
#include "entries/BibNumbers.h"
#include "entries/CellKeys.h"
#include "entries/EntriesGrid.h"
#include "entries/EntryAthlete.h"
#include "entries/EntryService.h"
#include "entries/EntrySql.h"
#include "entries/EventTypes.h"
#include "entries/FormCarNumeros.h"
#include "entries/ResultsLink.h"
#include "entries/TimingConversion.h"
#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "platform/text/Casing.h"
#include "platform/ui/BoxesBesideMenus.h"
#include "platform/ui/SelectOnEntry.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/InputFilters.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTimer>

namespace entries {

using shell::FormMen;

namespace {

// A focus change the user made inside the window (not a message window or a list
// popping up over it).
bool leftByUser(const QEvent* event)
{
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

void FormIns::wireAthleteRow()
{
    for (QWidget* w : std::initializer_list<QWidget*>{TxtNomBus, TxtNom, TxtDis, List_P_C})
        w->setEnabled(true);
    shell::installKeyFilter(TxtDis, shell::Entrada_Numerica);
    // A new search replaces the last one: the focus comes here after a change of event (or
    // by Tab), and the next name typed must not be joined to the last.
    platform::selectAllOnEntry(TxtNomBus);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtNum, TxTMej, TxtDis, TxtClub, TxtAso,
                                                      TxtFedPro, TxtFedNac})
        w->installEventFilter(this);
    // The boxes whose leaving may tell a notice: not on a menu's way in, but when a command
    // is chosen there (the window's commands wait for them).
    m_judgedBoxes = new platform::BoxesBesideMenus(this);
    m_judgedBoxes->add(TxtNum, [this] { return m_checkingBox || Rut_Pre_Num(); });
    m_judgedBoxes->add(TxtDis, [this] { return m_checkingBox || leaveDistance(); });

    m_namePause = new QTimer(this);
    m_namePause->setSingleShot(true);
    m_namePause->setInterval(kNameSearchPauseMs);
    connect(m_namePause, &QTimer::timeout, this, &FormIns::Rut_Bus_Nom);
    connect(TxtNomBus, &QLineEdit::textEdited, this, &FormIns::nameTyped);
    connect(TxtNom, &QComboBox::activated, this, &FormIns::nameChosen);

    m_licenceGate = new athletes::LicenceGate(this);
    connect(m_licenceGate, &athletes::LicenceGate::passed, this,
            [this](int position, const athletes::LicenceGate::Athlete& a) {
                // A new item must not become the name shown: the user chooses.
                const QSignalBlocker hold(TxtNom);
                const QString shown = TxtNom->currentText();
                const int current = TxtNom->currentIndex();
                TxtNom->insertItem(position, a.name, a.key);
                if (current < 0) {
                    TxtNom->setCurrentIndex(-1);
                    TxtNom->setEditText(shown);
                }
            });
    connect(m_licenceGate, &athletes::LicenceGate::refused, this,
            [](const QString& answer) { shell::setStatusLine(answer); });
    connect(m_licenceGate, &athletes::LicenceGate::notChecked, this,
            [] { shell::setStatusLine(athletes::kNotChecked); });
}

bool FormIns::athleteRowEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == TxtNum || watched == TxTMej)) {
        QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                  Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::FocusOut || !leftByUser(event) || m_checkingBox)
        return false;
    if (watched == TxtClub || watched == TxtAso || watched == TxtFedPro || watched == TxtFedNac) {
        auto* box = static_cast<QLineEdit*>(watched);
        box->setText(platform::upperCased(box->text()));
    } else if (watched == TxTMej) {
        Rut_Conv_Marca();
    }
    return false;
}

// ---- Name search ----

bool FormIns::nameSearchPending() const
{
    return m_namePause->isActive() || m_licenceGate->pending();
}

void FormIns::nameTyped()
{
    if (TxtNomBus->text().size() < 4) {
        // Too short to search: the boxes are emptied, the names found stay listed.
        m_namePause->stop();
        m_licenceGate->stop();
        Rut_Limpiar_Atl();
        return;
    }
    m_namePause->start();
}

void FormIns::Rut_Bus_Nom()
{
    m_licenceGate->stop();
    const athletes::ListQuery query = athletes::nameBeginsQuery(TxtNomBus->text());
    QList<athletes::LicenceGate::Athlete> found;
    QString error;
    const bool read = eachRow(
        query.sql, query.params,
        [&found](const QSqlQuery& q) {
            found.append({q.value(QStringLiteral("id_atl")).toString(),
                          q.value(QStringLiteral("nombre")).toString().trimmed(),
                          q.value(QStringLiteral("pais")).toString(),
                          q.value(QStringLiteral("Num_dni")).toString()});
        },
        &error);
    if (!read)
        shell::noticeFilled(QStringLiteral("No se pudo buscar el atleta. Error: %1"), {error});
    const QString shown = TxtNom->currentText();
    {
        const QSignalBlocker hold(TxtNom);
        TxtNom->clear();
        TxtNom->setEditText(shown);
    }
    if (found.isEmpty()) {
        Rut_Limpiar_Atl();
        return;
    }
    m_licenceGate->start(found);
}

// The athlete of the chosen item, found by his key: another of the same name never
// takes his place.
void FormIns::nameChosen(int index)
{
    const QString key = TxtNom->itemData(index).toString();
    if (const auto athlete = storedAthlete(key)) {
        fillAthleteBoxes(entryAthleteBoxes(*athlete, m_tournament.id_tor, m_tournament.inicio));
    } else {
        for (QLineEdit* box : {TxtNum, TxtObser, TxtClave, TxtClub, TxtAso, TxtFedPro, TxtFedNac})
            box->clear();
        LSexo->clear();
        TxtNom->setEditText(QString());
    }
    Bus_Mej_Mar();
}

// ---- The boxes' rules ----

bool FormIns::leaveDistance()
{
    if (!TxtDis->isVisible())
        return true;
    if (TxtDis->text().isEmpty()) {
        m_checkingBox = true;
        shell::notice(QStringLiteral("Debe ingresar una distancia"));
        m_checkingBox = false;
        TxtDis->setFocus();
        return false;
    }
    Rut_Gen_Clav_Pru();
    const QString name = List_pru->currentText();
    QString error;
    switch (writeEventDistance(name, ClavePru, TxtDis->text(), List_P_C->currentText(), &error)) {
    case DistanceWrite::NoEventRow:
        return true; // the event's first entry writes it
    case DistanceWrite::Failed:
        shell::noticeFilled(QStringLiteral("No se pudo guardar la distancia. Error: %1"), {error});
        return false;
    case DistanceWrite::Written:
        break;
    }
    EventSelection shown = selection();
    shown.timingShown = false;
    TitIns->setText(entriesTitle(shown, QVariant(TxtDis->text())));
    Rut_Car_Dat();
    return true;
}

namespace {

// Whether the seed box holds a text its keys took past the event's mask, which no box of
// that mask could hold ("10.52" or "10.5." in a hand-timed 100 m under "##.#").
bool typedPastTheMask(const QLineEdit& box, const QString& event, const QString& timing)
{
    if (!box.inputMask().isEmpty() || !typedByKeys(box))
        return false;
    const std::optional<MaskedMark> format = Rut_Formato(event, timing);
    if (!format || format->mask.isEmpty())
        return false;
    QLineEdit masked;
    masked.setInputMask(format->mask);
    masked.setText(box.text());
    return masked.text() != box.text();
}

} // namespace

void FormIns::Rut_Conv_Marca()
{
    // A text typed past the box's mask is judged as typed, at "Inscribir", as the grids judge
    // it: read as the other timing's time, "10.52" in a hand-timed 100 m would enter 10.2.
    // Leaving the box tells nothing (the focus may be going to the menu bar).
    if (typedPastTheMask(*TxTMej, List_pru->currentText(), List_Crono->currentText()))
        return;
    if (const auto converted = entries::Rut_Conv_Marca(List_pru->currentText(),
                                                       List_Crono->currentText(), TxTMej->text())) {
        TxTMej->setInputMask(converted->mask);
        TxTMej->setText(converted->text);
    }
}

// While a photo-finish file is imported, a typed bib must be one of the event's entries.
bool FormIns::Rut_Pre_Num()
{
    const ResultsLink& link = resultsLink();
    if (!link.photoFinishImporting || !link.photoFinishImporting() || !gridHasRow() ||
        TxtNum->text().isEmpty())
        return true;
    platform::Recordset& rs = Datos->recordset();
    const int before = rs.AbsolutePosition();
    rs.MoveFirst();
    if (rs.Find({QStringLiteral("numero"), platform::FieldCriterion::Equal, TxtNum->text()}))
        return true;
    rs.setAbsolutePosition(before);
    shell::FormAten box;
    box.setMenFilled(QStringLiteral("Debe ingresar el numero(1) al Atleta(2) %1(1)/ %2(2)"),
                     {TxtNum->text(), TxtNum->toolTip()});
    box.CmdAceMen->setVisible(false);
    m_checkingBox = true;
    platform::seams::execModal(box);
    m_checkingBox = false;
    return false;
}

// ---- The entry ----

bool FormIns::Rut_CmdAgr(EntryMode mode, const QString& importedRow, const QString& importedMark,
                         const std::function<bool(QString* error)>& withEntry)
{
    m_importedRowFailure.reset();
    if (!savePendingEdit())
        return false;
    const QString seed = TxTMej->text();
    const SeedSource source =
        !m_seedOrigin.isEmpty() && seed == m_seedOrigin ? m_seedSource : SeedSource::Box;
    // A results workbook's row of an event whose results it does not enter is refused as
    // such by the road, whatever its mark, as every other row of that event.
    const bool judged =
        mode != EntryMode::ResultsImport || resultsImportServes(List_pru->currentText());
    if (const auto refusal = judged ? seedMarkRefusal(seed, markTemplate(), List_pru->currentText(),
                                                      source, pointsOf(*TxTMej))
                                    : std::nullopt) {
        // A workbook's row is named: the secretary finds the seed to mend in the sheet.
        if (importedRow.isEmpty())
            shell::notice(*refusal);
        else
            shell::noticeFilled(QStringLiteral("La Fila %1 no se Inscribe: %2"),
                                {importedRow, refusal->shown()});
        TxTMej->setFocus();
        return false;
    }
    EntryRequest r;
    r.mode = mode;
    r.importedRow = importedRow;
    r.importedMark = importedMark;
    r.withEntry = withEntry;
    fillFromTournament(r, m_tournament);
    r.context = m_context;
    r.event = selection();
    r.round = m_context == kContextResults ? FormMen().AuxSer : kFinalA;
    // A team takes the event's sex.
    if (isRelayName(r.event.event))
        LSexo->setText(list_sex->currentText());
    r.athleteKey = TxtClave->text();
    r.name = TxtNom->currentText();
    r.bib = TxtNum->text();
    // A box emptied by hand still shows its mask's points: no mark was given.
    r.mark = storedSeed(seed, r.event.event, source);
    r.club = TxtClub->text();
    r.asociacion = TxtAso->text();
    r.federacionpro = TxtFedPro->text();
    r.federacionnac = TxtFedNac->text();
    r.remark = TxtObser->text();
    r.age = Edad->text();
    r.sex = LSexo->text();
    for (int i = 0; i < 8; ++i)
        r.members[static_cast<size_t>(i)] = FormMen().Clave[i + 1];
    r.distance = TxtDis->text();
    r.trackOrRoad = List_P_C->currentText();
    r.date = FormMen().FechaR;
    r.hour = FormMen().HoraR;
    r.notices = FormMen().AuxNoMensaje == 0;

    const EntryOutcome outcome = entries::Rut_CmdAgr(r);
    shell::FilledTexts notices = outcome.notices;
    // A workbook's row the database cannot write stops the import, which tells it once.
    if (!importedRow.isEmpty() && outcome.result == EntryOutcome::Result::Failed) {
        m_importedRowFailure = outcome.failure;
        notices.removeLast();
    }
    // A workbook's row refused for its bib, its athlete's age or sex, or for an empty mark,
    // is named, as for its seed: the refusal names neither the row nor the athlete, whom
    // the secretary would look for in the sheet.
    const bool unnamed =
        outcome.refusal == EntryRefusal::Bib || outcome.refusal == EntryRefusal::Age ||
        outcome.refusal == EntryRefusal::Sex || outcome.refusal == EntryRefusal::Mark;
    if (!importedRow.isEmpty() && unnamed && !notices.isEmpty())
        notices.back() = shell::FilledText(QStringLiteral("La Fila %1 no se Inscribe: %2"),
                                           {importedRow, notices.back().shown()});
    showNotices(notices);
    if (outcome.refusal == EntryRefusal::Mark)
        TxTMej->setFocus();
    // A team or athlete already entered still reloads, as an entry does.
    if (!outcome.stands() && outcome.refusal != EntryRefusal::AlreadyEntered)
        return false;
    // A team entered is discarded, as a new choice of the event does: entering again
    // takes a team composed anew.
    if (outcome.written() && isRelayName(r.event.event)) {
        Rut_Posta();
        Bus_Mej_Mar();
    }
    FormMen().AuxTabla.clear();
    Rut_Car_Dat();
    Movi_Reg();
    if (TxtDis->isVisible())
        TxtDis->setFocus();
    return outcome.stands();
}

void FormIns::seedCameFrom(SeedSource source)
{
    m_seedSource = source;
    m_seedOrigin = source == SeedSource::Box ? QString() : TxTMej->text();
}

// ---- Bib numbers ----

void FormIns::Rut_Ult_Num()
{
    label_ultimo_numero->setText(QString::fromUtf8("Ultimo Nº Asignado:") +
                                 QString::number(highestBib(m_tournament.id_tor)));
}

void FormIns::asig_num_atl_Click()
{
    FormCarNumeros loader(*this, this);
    platform::seams::execModal(loader);
}

} // namespace entries
