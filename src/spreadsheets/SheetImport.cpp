#include "spreadsheets/SheetImport.h"

#include "athletes/AthleteSearch.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "combined/CombinedEntry.h"
#include "entries/EntryAthlete.h"
#include "entries/EventTypes.h"
#include "entries/FormIns.h"
#include "entries/MarkMask.h"
#include "platform/seams/Seams.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"
#include "platform/workbook/WorkbookDialogs.h"
#include "platform/workbook/WorkbookReader.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"
#include "signin/SignedIn.h"
#include "spreadsheets/CombinedRowsOfSheet.h"
#include "spreadsheets/FestivalMarks.h"
#include "spreadsheets/ImportAthletes.h"
#include "spreadsheets/ImportLists.h"
#include "spreadsheets/ImportMarks.h"
#include "spreadsheets/WorkbookReading.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace spreadsheets {

using entries::FormIns;
using platform::workbook::Sheet;

namespace {

constexpr int kModeEntry = 1; // the athletes window as the entries window's picker

// The notice of a list that holds no item for the row's cell: the key, translated and
// cased by the message window, then the row and the column after their markers' numbers
// (kept as they stand: the key itself names "Fila(1)" and "Columna(2)").
void listNotice(int column, qint32 row)
{
    static const QString keys[] = {
        QStringLiteral("Error al Cargar la Categoria Fila(1) Columna(2) %1(1)  %2(2)"),
        QStringLiteral("Error al Cargar el Sexo Fila(1) Columna(2) %1(1)  %2(2)"),
        QStringLiteral("Error al Cargar la Prueba Fila(1) Columna(2) %1(1)  %2(2)")};
    shell::FormAten box;
    box.setMenFilled(keys[column - 1], {QString::number(row), QString::number(column)});
    box.CmdAceMen->setVisible(false);
    platform::seams::execModal(box);
}

QStringList itemsOf(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

QString rowText(qint32 row)
{
    return QString::number(row);
}

// A cell's text in a message, cut where it passes what a name box takes.
QString shownName(const QString& text)
{
    constexpr qsizetype kShown = 60;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

// The mask of a box as it was set (Qt keeps the blank character after a ";").
QString maskOf(const QLineEdit& box)
{
    return box.inputMask().section(u';', 0, 0);
}

// The row's codes and birth date, shown on the athletes window's search box while the
// user chooses.
QString rowToolTip(const athletes::ImportedAthlete& a)
{
    return a.VarClub + QStringLiteral(" - ") + a.VarAso + QStringLiteral(" - ") + a.VarFedPro +
           QStringLiteral(" - ") + a.VarFedNaci + QStringLiteral(") (") + a.VarDia + u'/' +
           a.VarMes + u'/' + a.VarAnio;
}

class SheetImport {
public:
    SheetImport(FormIns& window, const Sheet& sheet, ImportKind kind)
        : w(window), m_sheet(sheet), m_kind(kind)
    {
        if (kind == ImportKind::Festival)
            m_festival.emplace(window.tournament().id_tor);
    }

    void run();

private:
    // What became of the rows read, for the closing notice.
    struct Tally {
        int entered = 0;
        int refused = 0;
        int subEvents = 0;       // rows of a combined event's sub-event, passed over
        int festivalEntered = 0; // festival rows of an athlete her sub-events' rows entered
    };

    // The athlete a row entered, which the next row of the same name and document takes.
    struct Athlete {
        QString name, document, key;
    };

    // The row the database could not write (a full disk), where the import stopped.
    struct Stop {
        qint32 row = 0;
        QString reason;
    };

    void subEventRow(const ImportRow& row);
    bool subEventHeld(const ImportRow& row, const QString& combinedEvent) const;
    void afterCombinedRow(const ImportRow& row, bool written, const QString& athleteKey);
    void refuseSubEventRow(qint32 row, qint32 combinedRow, const QString& combinedEvent,
                           const QString& name);
    bool festivalAlreadyEntered(const ImportRow& row) const;
    bool selectLists(const ImportRow& row, bool tell = true);
    bool select(QComboBox* list, qsizetype item, int column, qint32 row, bool tell);
    bool secondRowWanted();
    void importRow(qint32 r, std::optional<Athlete>& above);
    std::optional<Athlete> enterRow(const ImportRow& row, const std::optional<Athlete>& above,
                                    bool& written);
    void closingNotice(qint32 end) const;
    QString apartText() const;
    void stop(qint32 row, const QString& reason);
    bool athleteStep(const ImportRow& row);
    void choose(const ImportRow& row, const QStringList& candidates);
    QString markStep(const ImportRow& row);
    void setMarkBox(const entries::MaskedMark& box);
    std::optional<int> festivalMark(const ImportRow& row, QString* error);
    void emptyAthleteBoxes();

    FormIns& w;
    const Sheet& m_sheet;
    ImportKind m_kind;
    AthleteDocuments m_documents;
    std::optional<FestivalSheet> m_festival;
    Tally m_tally;
    // The sub-event rows of the combined entries the sheet writes, read before any row.
    SheetCombinedRows m_combinedRows;
    // Combined rows that left their athlete without the combined entry: her sub-events'
    // rows are lost with them.
    QSet<qint32> m_lostCombined;
    // The festival's athletes (name and document) that a row of theirs entered or marked.
    QSet<QPair<QString, QString>> m_festivalMarked;
    std::optional<Stop> m_stop;
};

void SheetImport::run()
{
    // An edit of the grid that cannot be written would undo every choice of the lists and
    // refuse every entry: it is written first, or the import does not start (told why).
    if (!w.savePendingEdit())
        return;
    QString error;
    if (!m_documents.load(&error)) {
        shell::noticeFilled(QStringLiteral("No se pudo leer el registro de atletas. Error: %1"),
                            {error});
        return;
    }
    if (m_kind == ImportKind::Entries)
        m_combinedRows =
            combinedRowsOfSheet(m_sheet, {itemsOf(*w.list_Cat), itemsOf(*w.list_sex),
                                          w.tournament(), signin::signedInProfile().Per});
    emptyAthleteBoxes();
    w.AuxXLS = 1;
    w.holdGridLoads(true);
    std::optional<Athlete> above;
    if (secondRowWanted())
        importRow(kFirstDataRow - 1, above);
    qint32 r = kFirstDataRow;
    for (; !m_stop && isDataRow(m_sheet, r); ++r)
        importRow(r, above);
    w.AuxXLS = 0;
    // Stopped, the rows not read may name the sub-events this would remove.
    if (m_festival && !m_stop)
        if (!m_festival->removeUnnamedSubEvents(&error))
            shell::noticeFilled(QStringLiteral("No se pudieron quitar las pruebas del festival que "
                                               "la planilla no nombra. Error: %1"),
                                {error});
    emptyAthleteBoxes();
    w.holdGridLoads(false);
    w.Rut_Tabla();
    if (m_stop)
        shell::noticeFilled(
            QString::fromUtf8("La Importación se Detuvo en la Fila %1: no se pudo Guardar "
                              "(%2). Antes de Ella %3 Filas Inscriptas y %4 Rechazadas; ni "
                              "Ella ni las que la Siguen se Inscribieron."),
            {rowText(m_stop->row), m_stop->reason, QString::number(m_tally.entered),
             QString::number(m_tally.refused)},
            apartText());
    else
        closingNotice(r);
}

// The database refused the row (a full disk): the rows after it would fail the same way,
// one notice each, so the import stops there and tells it once.
void SheetImport::stop(qint32 row, const QString& reason)
{
    if (!m_stop)
        m_stop = Stop{row, reason};
}

// Row 2 is a heading row, but the entries workbook this program writes starts its data
// there: when its category, sex and event are items of the lists, the user says whether
// it is an entry. A sub-event's row is that workbook's: read as the rows below it are,
// without a question.
bool SheetImport::secondRowWanted()
{
    const qint32 second = kFirstDataRow - 1;
    if (!isDataRow(m_sheet, second))
        return false;
    if (m_combinedRows.isSubEventRow(second))
        return true;
    const ImportRow row = readImportRow(m_sheet, second, m_kind);
    if (!selectLists(row, false))
        return false;
    return shell::questionFilled(
        QStringLiteral(
            "La Fila 2 del Libro es una Inscripción: %1. Elija Aceptar para Inscribirla."),
        {QStringList{shownName(row.category), shownName(row.sex), shownName(row.event),
                     shownName(row.athlete.VarNom)}
             .join(QStringLiteral(" - "))});
}

void SheetImport::importRow(qint32 r, std::optional<Athlete>& above)
{
    ImportRow row = readImportRow(m_sheet, r, m_kind);
    w.Imported = row.athlete;
    // The athlete above stays: the next row may be his again.
    if (m_combinedRows.isSubEventRow(r)) {
        subEventRow(row);
        return;
    }
    if (festivalAlreadyEntered(row)) {
        ++m_tally.festivalEntered;
        return;
    }
    bool written = false;
    QString athleteKey; // the row's athlete, once the entry road has her
    const bool listed = selectLists(row);
    // The lists hold the row's event now, and its timing.
    if (listed)
        row.mark = markOfTiming(row, w.List_pru->currentText(), w.List_Crono->currentText());
    if (!listed) {
        above.reset();
    } else if (const auto tooLong = firstTooLong(row, m_kind)) {
        shell::noticeFilled(
            QStringLiteral("La Fila %1 no se Inscribe: la Columna %2 Pasa de %3 "
                           "Caracteres."),
            {rowText(r), QString::number(tooLong->column), QString::number(tooLong->limit)});
        above.reset();
    } else {
        above = enterRow(row, above, written);
        if (above)
            athleteKey = above->key;
    }
    // The row where the import stopped is counted neither entered nor refused.
    if (m_stop)
        return;
    ++(written ? m_tally.entered : m_tally.refused);
    if (!m_combinedRows.subEventRowsOf(r).isEmpty())
        afterCombinedRow(row, written, athleteKey);
}

// A row of a combined entry's sub-event is no entry of its own: the combined row enters
// the athlete in each sub-event, and the open event of the sub-event's name is never
// entered for it. It is passed over while that entry stands, on the sheet or in the
// tournament; refused, naming it, when the athlete is left without it.
void SheetImport::subEventRow(const ImportRow& row)
{
    const qint32 combinedRow = m_combinedRows.combinedRowOf(row.row);
    if (combinedRow != 0 && !m_lostCombined.contains(combinedRow)) {
        ++m_tally.subEvents;
        return;
    }
    // A composed name without the athlete's combined row: her entry in the tournament.
    const QString combinedEvent = composedCombinedEvent(row.event.trimmed()).value_or(QString());
    if (combinedRow == 0 && subEventHeld(row, combinedEvent)) {
        ++m_tally.subEvents;
        return;
    }
    refuseSubEventRow(row.row, combinedRow,
                      combinedRow == 0 ? combinedEvent
                                       : m_combinedRows.combinedEventOf(combinedRow),
                      row.athlete.VarNom);
    ++m_tally.refused;
}

// Whether the athlete of the row's document holds the combined entry in the tournament.
bool SheetImport::subEventHeld(const ImportRow& row, const QString& combinedEvent) const
{
    return holdsCombinedEntry(w.tournament().id_tor,
                              m_documents.find(row.athlete.VarDocu, row.athlete.VarPais).keys,
                              combinedEvent);
}

// A combined row that left its athlete without the combined entry (refused, by the lists
// too, or its athlete not found) loses its sub-events' rows too: those above it, passed
// over, are refused now, those below it at their turn.
void SheetImport::afterCombinedRow(const ImportRow& row, bool written, const QString& athleteKey)
{
    if (written)
        return;
    const QString event = m_combinedRows.combinedEventOf(row.row);
    // An entry she held already ("ya está Inscripto") keeps her sub-events; a row refused
    // before its athlete was found looks for her by its document, as a composed row does.
    if (athleteKey.isEmpty() ? subEventHeld(row, event)
                             : holdsCombinedEntry(w.tournament().id_tor, {athleteKey}, event))
        return;
    m_lostCombined.insert(row.row);
    for (const qint32 subEvent : m_combinedRows.subEventRowsOf(row.row)) {
        if (subEvent > row.row)
            break;
        refuseSubEventRow(subEvent, row.row, event, row.athlete.VarNom);
        --m_tally.subEvents;
        ++m_tally.refused;
    }
}

void SheetImport::refuseSubEventRow(qint32 row, qint32 combinedRow, const QString& combinedEvent,
                                    const QString& name)
{
    if (combinedRow == 0)
        shell::noticeFilled(QString::fromUtf8("La Fila %1 no se Inscribe: %2 no está Inscripto "
                                              "en %3 y el Libro no tiene su Fila de %3."),
                            {rowText(row), shownName(name), shownName(combinedEvent)});
    else
        shell::noticeFilled(
            QString::fromUtf8("La Fila %1 no se Inscribe: es una Prueba de %2 y "
                              "la Fila %3 que Inscribe a %4 en %2 se Rechazó."),
            {rowText(row), shownName(combinedEvent), rowText(combinedRow), shownName(name)});
}

// A festival sheet names the festival itself in the row of its athlete's festival entry,
// after her sub-events' rows in the festival's own workbook: an athlete they entered
// already is not told so again.
bool SheetImport::festivalAlreadyEntered(const ImportRow& row) const
{
    return m_festival && platform::foldEquals(row.event.trimmed(), kFestival) &&
           m_festivalMarked.contains({row.athlete.VarNom, row.athlete.VarDocu});
}

// How many rows were entered and refused, the first row with data that the blank column 1
// of row `end` left unread, and the rows counted apart: the sub-events' rows passed over,
// and the festival rows of athletes their sub-events' rows entered.
void SheetImport::closingNotice(qint32 end) const
{
    const QStringList counts{QString::number(m_tally.entered), QString::number(m_tally.refused)};
    if (const qint32 unread = firstRowLeftUnread(m_sheet, end))
        shell::noticeFilled(QStringLiteral("Importación Terminada: %1 Filas Inscriptas y %2 "
                                           "Rechazadas. La Columna 1 de la Fila %3 está Vacía: "
                                           "la Lectura Terminó Allí y la Fila %4 no se Leyó "
                                           "ni las que la Siguen."),
                            counts + QStringList{rowText(end), rowText(unread)}, apartText());
    else
        shell::noticeFilled(
            QStringLiteral("Importación Terminada: %1 Filas Inscriptas y %2 Rechazadas."), counts,
            apartText());
}

// The rows counted apart, a line each: the sub-events' rows passed over, and the festival
// rows of athletes their sub-events' rows entered.
QString SheetImport::apartText() const
{
    QStringList apart;
    if (m_tally.subEvents != 0)
        apart << shell::messageText(QString::fromUtf8("%1 Filas de Pruebas de una Combinada no se "
                                                      "Inscribieron: la Inscripción en la "
                                                      "Combinada Inscribe al Atleta en Cada una "
                                                      "de sus Pruebas."),
                                    {QString::number(m_tally.subEvents)});
    if (m_tally.festivalEntered != 0)
        apart << shell::messageText(QString::fromUtf8("%1 Filas del Festival no se Inscribieron: "
                                                      "sus Atletas ya Estaban Inscriptos por las "
                                                      "Filas de sus Pruebas."),
                                    {QString::number(m_tally.festivalEntered)});
    return apart.join(u'\n');
}

void SheetImport::emptyAthleteBoxes()
{
    w.TxtNom->setEditText(QString());
    for (QLineEdit* box : {w.TxtClave, w.TxtNum, w.TxtObser})
        box->clear();
}

// Category, sex and event, in this order: the first two refill the event list. Every
// column is tried, so that one row tells each of its three cells that fails (when it
// tells at all).
bool SheetImport::selectLists(const ImportRow& row, bool tell)
{
    bool found = select(w.list_Cat, categoryItem(itemsOf(*w.list_Cat), row.category, m_kind), 1,
                        row.row, tell);
    found &= select(w.list_sex, sexItem(itemsOf(*w.list_sex), row.sex), 2, row.row, tell);
    found &=
        select(w.List_pru, eventItem(itemsOf(*w.List_pru), row.event, m_kind), 3, row.row, tell);
    return found;
}

// The item found is chosen once, as a user's click chooses it. A list without the item
// is left on its last item, where a walk through it ends.
bool SheetImport::select(QComboBox* list, qsizetype item, int column, qint32 row, bool tell)
{
    if (item < 0) {
        if (list->count() > 0)
            list->setCurrentIndex(list->count() - 1);
        if (tell)
            listNotice(column, row);
        return false;
    }
    list->setCurrentIndex(static_cast<int>(item));
    return true;
}

// The row's athlete, whom the next row of the same name and document takes, whether
// or not the entry road wrote this row (`written`).
std::optional<SheetImport::Athlete>
SheetImport::enterRow(const ImportRow& row, const std::optional<Athlete>& above, bool& written)
{
    // Rows of one athlete follow each other: the row above's athlete, with his bib, codes
    // and remark, when the name and the document are his.
    const bool same =
        above && above->name == row.athlete.VarNom && above->document == row.athlete.VarDocu;
    if (!same && !athleteStep(row))
        return std::nullopt;
    const QString mark = markStep(row);
    // A festival row's mark is written with the festival entry the row makes: a mark the
    // database refuses undoes that entry too, so that the row where the import stops has
    // entered nothing.
    std::optional<int> marked; // the sub-event entries the row's mark reached
    const auto markWithEntry = [&](QString* error) {
        marked = festivalMark(row, error);
        return marked.has_value();
    };
    written = w.Rut_CmdAgr(m_kind == ImportKind::Results ? entries::EntryMode::ResultsImport
                                                         : entries::EntryMode::Entry,
                           rowText(row.row), mark,
                           m_festival ? std::function<bool(QString*)>(markWithEntry) : nullptr);
    if (const auto& failure = w.importedRowFailure()) {
        stop(row.row, *failure);
        return std::nullopt;
    }
    // A festival row is its sub-event's mark: the festival entry is made once an athlete,
    // so a later row of hers is entered when its mark reached one of her sub-events. A row
    // whose athlete has no festival entry, or whose sub-event she lacks, entered nothing.
    if (m_festival) {
        // A row that wrote no entry (hers stands already, or it was refused) gives its mark
        // alone.
        QString error;
        if (!marked)
            marked = festivalMark(row, &error);
        if (!marked) {
            stop(row.row, error);
            return std::nullopt;
        }
        written = written || *marked > 0;
        if (written && !platform::foldEquals(row.event.trimmed(), kFestival))
            m_festivalMarked.insert({row.athlete.VarNom, row.athlete.VarDocu});
    }
    const QString key = w.TxtClave->text();
    if (key.isEmpty())
        return std::nullopt;
    return Athlete{row.athlete.VarNom, row.athlete.VarDocu, key};
}

// The athlete of the document number: found, added to the register, or chosen by the
// user when several hold it. A relay team is composed by the user. False when the row
// cannot have its athlete (a new one the register refuses), after telling why.
bool SheetImport::athleteStep(const ImportRow& row)
{
    const athletes::ImportedAthlete& a = row.athlete;
    w.Rut_Limpiar_Atl();
    w.TxtNom->setEditText(a.VarNom);
    if (entries::isRelayName(w.List_pru->currentText())) {
        // The results road takes no relay: nothing to compose.
        if (m_kind != ImportKind::Results)
            choose(row, m_documents.find(a.VarDocu, a.VarPais).keys);
    } else {
        AthleteDocuments::Found found = m_documents.find(a.VarDocu, a.VarPais);
        if (found.keys.isEmpty()) {
            const AddedAthlete added =
                addImportedAthlete(a, w.list_sex->currentText(), platform::seams::now().date());
            if (added.failure) {
                stop(row.row, *added.failure);
                return false;
            }
            if (!added.added()) {
                shell::noticeFilled(QStringLiteral("No se pudo agregar el atleta %1 (fila %2): %3"),
                                    {shownName(a.VarNom), rowText(row.row), added.problem});
                return false;
            }
            m_documents.add(added.key, a.VarDocu, added.country, added.nationalFederation);
            found = {{added.key}, true};
        }
        // Another country's holder, or several holders: the user chooses, or adds the
        // athlete the row means.
        if (found.sure) {
            if (const auto athlete = entries::storedAthlete(found.keys.front()))
                w.entryPickerCaller().athleteChosen(*athlete);
        } else {
            choose(row, found.keys);
        }
        // Told as the entry tells it: the boxes hold no other athlete to enter instead.
        if (w.TxtClave->text().isEmpty()) {
            shell::notice(entries::kNoAthleteChosen);
            return false;
        }
    }
    // The sheet's own bib, codes and remark over those the athlete carries.
    w.TxtNum->setText(row.bib);
    w.TxtClub->setText(a.VarClub);
    w.TxtAso->setText(a.VarAso);
    w.TxtFedPro->setText(a.VarFedPro);
    w.TxtFedNac->setText(a.VarFedNaci);
    w.TxtObser->setText(row.remark);
    return true;
}

// The athletes window as the entries window's picker, listing the candidates: the user
// chooses one (or composes a team), or closes it choosing nobody. It searches nothing
// of its own meanwhile.
void SheetImport::choose(const ImportRow& row, const QStringList& candidates)
{
    w.AuxXLS = 0;
    athletes::openPicker(kModeEntry, w.entryPickerCaller(),
                         [&row, &candidates](athletes::FormAtle& picker) {
                             picker.txtBus->setText(row.athlete.VarDocu);
                             picker.txtBus->setToolTip(rowToolTip(row.athlete));
                             picker.listAthletes(athletes::keysQuery(candidates));
                         });
    if (athletes::isFormAtleLoaded())
        athletes::formAtle().txtBus->setToolTip(QString());
    w.AuxXLS = 1;
    // The user may have added an athlete or corrected a document number in the window:
    // the later rows look for them in the register as it is now.
    AthleteDocuments now;
    QString error;
    if (now.load(&error))
        m_documents = std::move(now);
    else
        shell::noticeFilled(QStringLiteral("No se pudo leer el registro de atletas. Error: %1"),
                            {error});
}

// The row's mark into the box, converted to the event's timing where it is; the mark as
// the sheet gives it, for a refusal to quote.
QString SheetImport::markStep(const ImportRow& row)
{
    const QString event = w.List_pru->currentText();
    const QString timing = w.List_Crono->currentText();
    // The seed-box text the entries workbook writes for an athlete without a seed ("9.99.99")
    // is no result, as the marks register never stores it as a mark.
    const bool noResult =
        m_kind == ImportKind::Results &&
        platform::isNoMarkText(row.mark, event,
                               platform::entryFormat(event, timing).value_or(QString()));
    if (row.mark.isEmpty() || noResult) {
        // The box never keeps another row's mark: the athlete's best mark, else the
        // event's own text; a result is never proposed, and the road then asks for one.
        setMarkBox({});
        if (m_kind != ImportKind::Results)
            w.Bus_Mej_Mar();
        return {};
    }
    const std::optional<entries::MaskedMark> format = entries::Rut_Formato(event, timing);
    const QString mark = importedMark(row, event, format ? format->text : QString());
    const MarkStep step = spreadsheets::markStep({maskOf(*w.TxTMej), w.TxTMej->text()}, mark,
                                                 event, timing, format, m_kind);
    setMarkBox(step.box);
    if (step.convert)
        w.Rut_Conv_Marca();
    // The row's seed, converted or not, is judged as a workbook's (entries::SeedSource): the
    // conversion of a 400 m's "48.31" gives the tenths "48.1", of fewer fields than the
    // event's "9.99.9", which typing would have given another shape. A result past the top
    // of its race in the stored shape is read as the grid and an entries sheet read it.
    const bool asStored = pastTheTopAsStored(w.TxTMej->text(), event);
    w.seedCameFrom(m_kind == ImportKind::Results && !asStored ? entries::SeedSource::ResultsRow
                                                              : entries::SeedSource::WorkbookRow);
    return mark;
}

// A mark the mask would change (one character too many, a letter) goes in as it stands:
// the entry's own check of the mark then refuses it with its notice.
void SheetImport::setMarkBox(const entries::MaskedMark& box)
{
    w.TxTMej->setToolTip(QString());
    w.TxTMej->setInputMask(box.mask);
    w.TxTMej->setText(box.text);
    if (w.TxTMej->text() != box.text) {
        w.TxTMej->setInputMask(QString());
        w.TxTMej->setText(box.text);
    }
}

// How many of the athlete's festival sub-event entries the row's mark reached; nothing, with
// the reason, when the database failed (then it wrote nothing).
std::optional<int> SheetImport::festivalMark(const ImportRow& row, QString* error)
{
    const QString athlete = w.TxtClave->text();
    const auto festivalKey =
        entries::Rut_Gen_Clav_Pru(entries::kContextEntries, w.selection(), entries::kFinalA);
    if (athlete.isEmpty() || !festivalKey)
        return 0;
    const std::optional<entries::MaskedMark> format =
        entries::Rut_Formato(row.event, w.List_Crono->currentText());
    return m_festival->writeMark(athlete, combined::subEventKey(*festivalKey, row.event),
                                 importedMark(row, row.event, format ? format->text : QString()),
                                 error);
}

} // namespace

void importSheet(FormIns& window, const Sheet& sheet, ImportKind kind)
{
    SheetImport(window, sheet, kind).run();
}

void receiveSheet(FormIns& window, ImportKind kind)
{
    const QString path = platform::workbook::chooseWorkbookToRead(
        &window,
        shell::Rut_Traducir_Texto(
            QStringLiteral("SELECCIONE EL ARCHIVO DESDE DONDE SE RECIBIRAN LOS DATOS")),
        QDir::homePath());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        shell::notice(QStringLiteral("No se ha Encontrado el Archivo"));
        return;
    }
    QString error;
    platform::workbook::ReadLimits limits;
    limits.headingRows = kFirstDataRow - 1;
    const std::optional<Sheet> sheet =
        readChosenWorkbook(&window, path, importedCells(), &error, limits);
    if (!sheet) {
        // The reader's message names the file, whose letter case matters: it goes as it is.
        shell::notice(QString::fromUtf8("No se pudo leer el libro; no se escribió nada."), error);
        return;
    }
    importSheet(window, *sheet, kind);
}

} // namespace spreadsheets
