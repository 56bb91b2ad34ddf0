/*
 * Builds a ranking from the filters and shows it as a chart beside a table, on screen and on
 * paper. Most filter changes lead to Rut_Gen_Gra, which resolves the place, sets the statement and
 * refreshes Datos; fillChart then copies the rows into m_rows and m_points. Changing the chart
 * kind and printing both work from these copies without a new query. m_yearTyped marks a year that
 * was typed but not yet read, and it decides whether leaving the box or choosing a command must
 * build the ranking first. The chart's visibility tells whether there is something to print.
 */
#include "history/FormGra.h"

#include "history/PlaceList.h"
#include "history/RankingChartView.h"
#include "history/WindowParts.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/RecordsetModel.h"
#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/EventTypeNames.h"
#include "platform/text/MarkValue.h"
#include "platform/ui/BoxesBesideMenus.h"
#include "platform/ui/MenuBarFit.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/NamedWidgets.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormBusCom.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Translation.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace history {
namespace {

using shell::Rut_Traducir_Esp;
using shell::Rut_Traducir_Texto;

// Spanish source words of the timing list: shown as they are in the Spanish interface, translated
// in the others.
const char* const kElectronico = "Electronico";
const char* const kManual = "Manual";

QString spanishUpper(const QComboBox* list)
{
    // Takes the shown text back to Spanish capitals, so that a type or timing is recognised
    // whatever the interface language and letter case.
    return Rut_Traducir_Esp(list->currentText()).toUpper();
}

} // namespace

FormGra::FormGra(QString athleteKey, QWidget* parent)
    : QDialog(parent), m_athleteKey(std::move(athleteKey))
{
    setObjectName(QStringLiteral("FormGra"));
    setWindowTitle(QStringLiteral("Gráficos Estadisticos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("QDialog#FormGra { background: #E0E0E0; }"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    Tip_Pru = named("Tip_Pru", new QComboBox(this));
    list_sex = named("list_sex", new QComboBox(this));
    List_pru = named("List_pru", new QComboBox(this));
    List_Crono = named("List_Crono", new QComboBox(this));
    // The starting values are set before any signal is connected, so they build no ranking.
    TxtMar = named("TxtMar", new QLineEdit(QStringLiteral("20"), this));
    Inicio = named("Inicio", new QLineEdit(QStringLiteral("2000"), this));
    List_lug = named("List_lug", new QComboBox(this));
    CmdBusLug = placeSearchBar(this);
    Graficos = named("Graficos", new QChartView(this));
    Tabla = named("Tabla", new QTableView(this));
    Datos = new platform::DataControl(this);
    m_model = new platform::RecordsetModel(&Datos->recordset(), this);
    m_model->setAllReadOnly(true);
    platform::bindGrid(Tabla, m_model);

    // A year typed is read when the box is left for another control (Enter moves on as Tab
    // does), and by a command chosen from the menu bar, first: never on the bar's way in,
    // where a notice would run inside the bar's own event handling. Left as it was, the box
    // reads nothing.
    m_judgedBoxes = new platform::BoxesBesideMenus(this);
    // A year that was not edited is accepted without a query. An edited one is accepted only if
    // the ranking could be read, so a failed read also holds back the command that was chosen.
    m_judgedBoxes->add(Inicio, [this] { return !m_yearTyped || Rut_Gen_Gra(); });
    const auto ready = [this] { return m_judgedBoxes->judgeForCommand(); };

    // Two characters limit the request to 99 rows; four hold a full year.
    TxtMar->setMaxLength(2);
    Inicio->setMaxLength(4);
    for (QLineEdit* box : {TxtMar, Inicio})
        box->setFixedWidth(platform::twips(800));
    list_sex->addItems({QStringLiteral("M"), QStringLiteral("F")});
    List_lug->setFixedWidth(platform::twips(3300));
    Tip_Pru->setMinimumWidth(platform::twips(2700));
    List_pru->setMinimumWidth(platform::twips(2200));
    Graficos->setRenderHint(QPainter::Antialiasing);
    // Both stay hidden until fillChart has rows.
    Graficos->hide();
    Tabla->hide();
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->horizontalHeader()->setSectionsClickable(true);
    Tabla->verticalHeader()->hide();

    // Creates a caption and also adds it to m_labels, the list that Rut_Traducir translates. The
    // label "Mar" is made without this helper and keeps its text.
    auto label = [this](const char* name, const char* caption) {
        auto* l = named(name, new QLabel(QString::fromUtf8(caption), this));
        m_labels << l;
        return l;
    };
    auto* grid = new QGridLayout;
    const QList<QWidget*> boxes{Tip_Pru, list_sex, List_pru, List_Crono, TxtMar, Inicio};
    // Paired with boxes by position: caption i goes under box i, so both lists must keep the same
    // order and length.
    const QList<QLabel*> captions{label("Label1_0", "Tipos de pruebas"),
                                  label("Label1_5", "Sexo"),
                                  label("Label1_6", "Prueba"),
                                  Cronol = label("Cronol", "Cronometro"),
                                  named("Mar", new QLabel(QStringLiteral("Nº"), this)),
                                  label("laad", "Desde el año")};
    for (int i = 0; i < boxes.size(); ++i) {
        grid->addWidget(boxes[i], 0, i);
        grid->addWidget(captions[i], 1, i);
    }
    grid->addWidget(CmdBusLug, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(List_lug, 3, 0);
    grid->addWidget(label("Label_0", "Filtrar por"), 4, 0);
    // Column 6 is empty and takes the spare width, which keeps the six boxes together on the left.
    grid->setColumnStretch(6, 1);

    auto* lower = new QHBoxLayout;
    // The chart takes two thirds: its legend names every athlete beside the points.
    lower->addWidget(Graficos, 2);
    lower->addWidget(Tabla, 1);

    auto* bar = new QMenuBar(this);
    CmdGen = platform::addNamedAction(bar, "CmdGen", QStringLiteral("Generar"));
    auto* Tip_gra = named("Tip_gra", bar->addMenu(QStringLiteral("Tipo de Gráfico..")));
    auto* dosd = named("dosd", Tip_gra->addMenu(QStringLiteral("2 D..")));
    auto* tresd = named("tresd", Tip_gra->addMenu(QStringLiteral("3 D..")));
    for (const ChartKind& kind : chartKinds()) {
        QAction* a = platform::addNamedAction(kind.threeD ? tresd : dosd, kind.menuName,
                                              QString::fromUtf8(kind.caption));
        // A copy of the number, so the handler does not depend on the loop's reference when it
        // runs later.
        const int value = kind.value;
        platform::onChosenWhen(a, this, ready, [this, value] { setChartType(value); });
    }
    CdImp = platform::addNamedAction(bar, "CdImp", QStringLiteral("Imprimir"));
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(grid);
    layout->addLayout(lower, 1);
    platform::keepMenuBarWhole(bar);

    // Opening: the lists in the interface's language, the place list, the captions.
    if (!shell::isSpanishInterface()) {
        List_Crono->addItems({Rut_Traducir_Texto(QString::fromLatin1(kManual)).toUpper(),
                              Rut_Traducir_Texto(QString::fromLatin1(kElectronico)).toUpper()});
        // The order differs by language, but both start on electronic timing: index 1 after Manual
        // in this branch, index 0 by default in the Spanish one. The ranking reads the text, not
        // the index.
        List_Crono->setCurrentIndex(1);
    } else {
        List_Crono->addItems({QString::fromLatin1(kElectronico), QString::fromLatin1(kManual)});
    }
    for (const RankingType& type : rankingTypes())
        Tip_Pru->addItem(Rut_Traducir_Texto(QString::fromUtf8(type.name)));
    QString error;
    List_lug->addItems(placeList(&error));
    // Starts on the last item, which Rut_Gen_Gra reads as South America. The list's signal is not
    // connected yet, so this builds nothing; an empty list gives -1, no selection.
    List_lug->setCurrentIndex(List_lug->count() - 1);
    if (!error.isEmpty())
        shell::noticeFilled(QStringLiteral("No se pudo leer la lista de equipos: %1"), {error});
    Rut_Traducir();

    // Connected without the shared condition because it must know whether judging the year has
    // already done its work; otherwise the same ranking would be read twice.
    platform::onChosen(CmdGen, this, [this, ready] {
        // Must be read before ready(), which clears the flag when the ranking succeeds. If the
        // flag is still set afterwards, the judgement stopped early, for example at an empty row
        // count.
        const bool typed = m_yearTyped;
        if (!ready())
            return;
        // The year typed, read for the command, has built the ranking already.
        if (typed && !m_yearTyped)
            return;
        Rut_Gen_Gra();
    });
    platform::onChosenWhen(CdImp, this, ready, [this] { CdImp_Click(); });
    platform::onChosenWhen(CmdAyu, this, ready, [] { shell::openHelp(QStringLiteral("Grafica")); });
    // The activated signal is sent only for the user's own choice, so Tip_Pru_Click can refill
    // List_pru without starting a ranking for each step.
    connect(Tip_Pru, &QComboBox::activated, this, &FormGra::Tip_Pru_Click);
    for (QComboBox* list : {list_sex, List_pru, List_Crono})
        connect(list, &QComboBox::activated, this, &FormGra::Rut_Gen_Gra);
    // The place search moves the list without a click of its own: any change counts.
    connect(List_lug, &QComboBox::currentIndexChanged, this, &FormGra::Rut_Gen_Gra);
    // Each change of the number builds the ranking again at once, while the year only sets a flag
    // and waits until its box is left or a command is chosen.
    connect(TxtMar, &QLineEdit::textChanged, this, &FormGra::Rut_Gen_Gra);
    // textEdited reports typing only, not a text set by code.
    connect(Inicio, &QLineEdit::textEdited, this, [this] { m_yearTyped = true; });
    connect(CmdBusLug, &QPushButton::clicked, this,
            [this] { shell::searchList(List_lug, nullptr, this); });
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormGra::sortByColumn);
    shell::installKeyFilter(TxtMar, shell::Entrada_Numerica);
    shell::installKeyFilter(Inicio, shell::Entrada_Numerica);
    for (QComboBox* list : {Tip_Pru, List_pru, List_Crono, List_lug})
        shell::installKeyFilter(list, refuseEveryKey);
    shell::installEnterAsTab(this);

    setFixedSize(platform::twipsSize(11910, 7920));
}

void FormGra::Rut_Traducir()
{
    for (QAction* a : findChildren<QAction*>()) {
        const QString name = a->objectName();
        // Actions without an object name are passed over, among them the ones Qt makes for the
        // menus themselves; the title of Tip_gra is translated separately below.
        if (!name.isEmpty())
            a->setText(Rut_Traducir_Texto(a->text()));
    }
    if (auto* tip = findChild<QMenu*>(QStringLiteral("Tip_gra")))
        tip->setTitle(Rut_Traducir_Texto(tip->title()));
    CmdBusLug->setToolTip(Rut_Traducir_Texto(CmdBusLug->toolTip()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    // The shown text is itself the source, so a second run would try to translate a translation.
    for (QLabel* l : m_labels)
        l->setText(Rut_Traducir_Texto(l->text()));
}

// Sets the window up for another type: timing list, event names, then a new ranking. A type that
// is not recognised changes nothing, and a failed read of the names stops before the ranking.
void FormGra::Tip_Pru_Click()
{
    const std::optional<int> index = rankingTypeIndex(spanishUpper(Tip_Pru));
    if (!index)
        return;
    m_typeIndex = *index;
    // Only timed types offer a choice of timing. printedHeading looks at the same visibility to
    // decide whether to print that filter.
    const bool timed = rankingTypes()[*index].timed;
    List_Crono->setVisible(timed);
    Cronol->setVisible(timed);

    const platform::SqlCondition statement = eventNamesStatement(*index);
    QSqlQuery query(platform::Database::connection());
    QString error;
    // If prepare fails, error holds its reason and exec is not tried. If exec fails, error is
    // still empty and the reason is taken from the query.
    if (!platform::prepare(query, statement.sql, statement.params, &error) || !query.exec()) {
        shell::noticeFilled(QStringLiteral("No se pudo leer la lista de pruebas: %1"),
                            {(error.isEmpty() ? platform::refusalOf(query) : error)});
        return;
    }
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    // A type without events keeps the former list, as it always has.
    if (!names.isEmpty()) {
        // Filling from code emits no activated signal, so the one ranking is the call at the end.
        List_pru->clear();
        List_pru->addItems(names);
        List_pru->setCurrentIndex(0);
    }
    Rut_Gen_Gra();
}

// Reads the filters and rebuilds the ranking. False means that the place or the ranking could not
// be read and the user has been told; true also covers having nothing to do. The year box uses
// this result as its judgement.
bool FormGra::Rut_Gen_Gra()
{
    // An empty box asks for nothing yet: the user is typing another number.
    if (TxtMar->text().isEmpty() || Inicio->text().isEmpty())
        return true;

    const int index = List_lug->currentIndex();
    const int count = List_lug->count();
    // The two fixed items close the place list, whatever language shows them.
    const FixedPlace fixed = index >= 0 && index == count - 1   ? FixedPlace::SouthAmerica
                             : index >= 0 && index == count - 2 ? FixedPlace::World
                                                                : FixedPlace::None;
    QString error;
    const std::optional<PlaceFilter> place =
        resolvePlaceFilter(List_lug->currentText(), fixed, m_place, &error);
    if (!place) {
        shell::noticeFilled(QStringLiteral("No se pudo leer la lista de equipos: %1"), {error});
        return false;
    }
    // Replaced only after a successful resolution; a failed one leaves the former filter, which is
    // also handed to the next resolution.
    m_place = *place;

    const std::optional<int> type = rankingTypeIndex(spanishUpper(Tip_Pru));
    // A type that is not recognised builds no request, and the statement set earlier, if there is
    // one, is run again below.
    if (type) {
        RankingRequest request;
        request.typeIndex = *type;
        request.event = List_pru->currentText();
        request.sex = list_sex->currentText();
        request.timing = spanishUpper(List_Crono);
        request.rows = TxtMar->text().toInt();
        request.firstYear = Inicio->text().toInt();
        request.athleteKey = m_athleteKey;
        request.place = m_place;
        // Kept for later: fillChart needs both for the points and the unit, and printedPage needs
        // the type for its columns.
        m_eventType = rankingTypes()[*type].type;
        m_event = request.event;
        const platform::SqlCondition statement = rankingStatement(request);
        Datos->setRecordSource(statement.sql, statement.params);
    }
    if (Datos->RecordSource().isEmpty()) {
        m_yearTyped = false; // nothing to read, whatever the year
        return true;
    }
    // A failure returns before the flag is cleared, so a typed year still counts as unread and is
    // tried again the next time it is judged.
    if (!Datos->Refresh()) {
        shell::noticeFilled(QStringLiteral("No se pudo leer el ranking: %1"), {Datos->lastError()});
        return false;
    }
    m_yearTyped = false;
    fillChart();
    return true;
}

// Copies the result out of the recordset, prepares points and unit, and shows or hides chart and
// table together. It relies on m_event and m_eventType having been set for the statement just
// read.
void FormGra::fillChart()
{
    const platform::Recordset& rs = Datos->recordset();
    // The kind of ranking is told from the result itself: without a "Nombre" column it is the
    // marathon form, and column 1 is then not read as a name.
    const bool marathon = rs.fieldIndex(u"Nombre") < 0;
    const int markField = rs.fieldIndex(u"MejorMarcaAnual");
    const int eventField = rs.fieldIndex(u"ExprPrueba");
    std::vector<RankingRow> rows;
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows.push_back({rs.valueAt(r, 0), marathon ? QVariant() : rs.valueAt(r, 1),
                        rs.valueAt(r, markField),
                        eventField < 0 ? QVariant() : rs.valueAt(r, eventField)});
    if (rows.empty()) {
        // The former points and rows stay in memory, and hiding the chart is what keeps
        // CdImp_Click from printing them.
        Graficos->hide();
        Tabla->hide();
    } else {
        // The points are computed while rows is still filled; the next statement moves its
        // contents into m_rows.
        m_points = chartPoints(rows, marathon, m_event);
        m_rows = std::move(rows);
        m_marathon = marathon;
        // Worked out from the new points, so it has to follow them and come before drawChart,
        // which passes the unit on.
        m_unit = chartUnit(m_eventType, m_event, m_points);
        drawChart();
        Graficos->show();
        Tabla->show();
    }
    for (int c = 0; c < rs.fieldCount(); ++c) {
        const QString name = rs.fieldName(c);
        // Constant and helper columns are the statement's, not the secretary's.
        const bool helper = name.startsWith(QStringLiteral("Expr"));
        // Hidden from view only: "ExprPrueba" is read above for the chart and "ExprValor" serves
        // as the sort key of the marks.
        Tabla->setColumnHidden(c, helper);
        if (!helper)
            m_model->setHeader(c, shell::columnCaption(name));
    }
    Tabla->resizeColumnsToContents();
}

void FormGra::drawChart()
{
    // QChartView takes over the new chart but hands the previous one back to the caller. It is
    // therefore remembered first and deleted once it has been replaced; without that each redraw
    // would leak a chart.
    QChart* old = Graficos->chart();
    Graficos->setChart(rankingChart(m_points, chartKindOfValue(m_chartType), m_unit));
    delete old;
}

void FormGra::setChartType(int value)
{
    // Stored even when there is nothing to draw, so the next ranking uses the kind chosen now.
    // With points at hand only the drawing is repeated, not the query.
    m_chartType = value;
    if (!m_points.empty())
        drawChart();
}

// Orders the table, ascending on each click. The chart and the printed rows come from m_points and
// m_rows, which are not touched, so they keep the order in which the ranking was read.
void FormGra::sortByColumn(int column)
{
    platform::Recordset& rs = Datos->recordset();
    if (rs.RecordCount() == 0 || column < 0 || column >= rs.fieldCount())
        return;
    const QString name = rs.fieldName(column);
    // Marks go up by value, as a stopwatch or a tape reads them, not by their text: the
    // value the ranking read from each row's mark, as that row's own event reads it (the
    // marathon's years hold marks of several distances).
    const QString value = QStringLiteral("ExprValor");
    // Clicking the mark column sorts by the hidden value column instead. If the statement has no
    // such column, the sort falls through to the mark column itself.
    if (name == QLatin1String("MejorMarcaAnual") && rs.fieldIndex(value) >= 0) {
        const platform::Recordset::ValueKey byValue = [](const QVariant& v) {
            return platform::readMarkOrder(v, platform::MarkDirection::LowerIsBetter);
        };
        rs.setSortByKeys(value + QStringLiteral(" ASC"), {{value, byValue}});
        return;
    }
    rs.setSort(name + QStringLiteral(" ASC"));
}

QStringList FormGra::printedHeading() const
{
    // Each filter as its label names it and as its box shows it.
    const auto caption = [this](const char* label) {
        // Labels are found by object name, so renaming one in the constructor leaves its caption
        // empty on paper.
        const auto* l = findChild<QLabel*>(QString::fromLatin1(label));
        return l ? l->text() : QString();
    };
    QStringList filters{caption("Label1_0") + QStringLiteral(": ") + Tip_Pru->currentText(),
                        caption("Label1_6") + QStringLiteral(": ") + List_pru->currentText(),
                        caption("Label1_5") + QStringLiteral(": ") + list_sex->currentText()};
    // isHidden is true only after an explicit hide, whereas isVisible would also depend on the
    // window itself being on screen.
    if (!List_Crono->isHidden())
        filters << Cronol->text() + QStringLiteral(": ") + List_Crono->currentText();
    filters << caption("laad") + QStringLiteral(": ") + Inicio->text()
            << caption("Label_0") + QStringLiteral(": ") + List_lug->currentText()
            << caption("Mar") + QStringLiteral(": ") + TxtMar->text();
    // Two lines: the window title, and all the filters joined into one.
    return {windowTitle(), filters.join(QStringLiteral("    "))};
}

ChartPage FormGra::printedPage() const
{
    ChartPage page;
    page.heading = printedHeading();
    // The marathon form has no name column, so the page itself has to say whose marks they are. If
    // the name cannot be read, an empty one is passed on together with the key.
    if (m_marathon) {
        const std::optional<QVariant> name = platform::scalar(
            QStringLiteral("SELECT nombre FROM atleta WHERE id_atl = ?"), {m_athleteKey});
        page.athlete = printedAthlete(name ? name->toString() : QString(), m_athleteKey);
    }
    // Relay rankings are flagged by comparing the event type with kPosta, since their columns are
    // chosen differently.
    page.columns = printedColumns(m_marathon, m_eventType == platform::tipo::kPosta);
    page.rows = printedRows(m_rows, m_marathon);
    return page;
}

void FormGra::CdImp_Click()
{
    // Visible means that the last ranking read had rows, so m_points and m_rows belong to what the
    // user sees.
    if (!Graficos->isVisible()) {
        shell::notice(QStringLiteral("No hay ningún gráfico para imprimir."));
        return;
    }
    // At the screen's resolution the chart is laid out for the sheet as for a window, its
    // letters at their sizes in points; what it draws stays lines and text.
    QPrinter printer(QPrinter::ScreenResolution);
    // Set before the dialog as its starting value, and once more afterwards because the dialog may
    // change it.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!platform::seams::printerDialog().choosePrinter(printer, this))
        return;
    // A chart is wider than high, whatever sheet was chosen.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        shell::notice(QStringLiteral("No se pudo imprimir el gráfico."));
        return;
    }
    // A new chart is built for the paper from the same points, kind and unit, so the one in the
    // window is neither resized nor taken from its view.
    printChartPage(painter, printer, printedPage(),
                   rankingChart(m_points, chartKindOfValue(m_chartType), m_unit), font());
    // Closes the print job while the printer still exists.
    painter.end();
}

void openRankingsChart(const QString& athleteKey, QWidget* parent)
{
    // Lives on the stack, so the ranking and its copies go when the modal run ends.
    FormGra window(athleteKey, parent);
    platform::seams::execModal(window);
}

} // namespace history
