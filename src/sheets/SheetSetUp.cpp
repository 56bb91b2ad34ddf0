#include "sheets/SheetSetUp.h"

#include "platform/report/Processor.h"
#include "platform/text/NamePattern.h"
#include "sheets/ReportData.h"
#include "shell/Translation.h"

#include <QHash>

namespace sheets {

using platform::report::LayoutItem;

bool isCombinedSubEvent(const QString& eventName)
{
    return platform::matchesAnyName(eventName, {"*thlon-*", "*thlon Lan.-*"});
}

QString titleLine(const QString& eventTitle, int athletes, SheetForm form)
{
    const QString count =
        (athletes < 0 ? QString() : QStringLiteral(" ")) + QString::number(athletes);
    if (form == SheetForm::Blank)
        return eventTitle + QStringLiteral(" Total de Atletas:") + count;
    return eventTitle + u' ' + shell::Rut_Traducir_Texto(QStringLiteral("Total de Atletas")) +
           u' ' + count;
}

SheetSetUp::SheetSetUp(const EventSheet& sheet, platform::report::Report& report)
    : m_sheet(sheet), m_report(report)
{
}

void SheetSetUp::stop(const QString& why, const QStringList& values)
{
    // Told inside another message: the words in the interface language, the values as read.
    if (ok())
        m_error = shell::Rut_Traducir_Con(why, values);
}

LayoutItem* SheetSetUp::control(const QString& section, const QString& name)
{
    if (!ok())
        return nullptr;
    if (!m_report.section(section)) {
        stop(QString::fromUtf8("La planilla %1 no tiene la sección %2."),
             {m_sheet.report, section});
        return nullptr;
    }
    LayoutItem* item = m_report.control(section, name);
    if (!item)
        stop(QStringLiteral("La planilla %1 no tiene el control %2 en %3."),
             {m_sheet.report, name, section});
    return item;
}

LayoutItem* SheetSetUp::control(int position, const QString& name)
{
    if (!ok())
        return nullptr;
    const platform::report::Section* section = m_report.section(position);
    if (!section) {
        stop(QString::fromUtf8("La planilla %1 no tiene la sección %2."),
             {m_sheet.report, QString::number(position)});
        return nullptr;
    }
    return control(section->name, name);
}

SheetSetUp& SheetSetUp::bindAndOpen(const QString& eventKey, const ShownEntries* shown)
{
    if (!ok())
        return *this;
    QString why;
    std::optional<platform::report::DataRow> rows =
        readCommand(m_sheet.dataCommand(), eventKey, &why, shown);
    if (!rows)
        stop(QStringLiteral("No se pudieron leer los datos de la planilla %1: %2"),
             {m_sheet.report, why});
    else
        m_report.setData(std::move(*rows));
    return *this;
}

SheetSetUp& SheetSetUp::windowCaption(const QString& eventTitle)
{
    if (ok())
        m_report.setWindowCaption(eventTitle);
    return *this;
}

SheetSetUp& SheetSetUp::translate(const QString& section, const QStringList& labels)
{
    for (const QString& name : labels) {
        if (LayoutItem* label = control(section, name))
            label->caption = shell::Rut_Traducir_Texto(label->caption);
    }
    return *this;
}

SheetSetUp& SheetSetUp::pointsHeading(const QString& eventName)
{
    if (isCombinedSubEvent(eventName)) {
        if (LayoutItem* heading = control(m_sheet.header(), QStringLiteral("Puesto")))
            heading->caption = QStringLiteral("Puntos");
    }
    return *this;
}

SheetSetUp& SheetSetUp::logo(const QString& file)
{
    if (LayoutItem* picture = control(2, QStringLiteral("Logo"))) {
        QString note = shell::Rut_Traducir_Texto(QStringLiteral("No se pudo leer el logo"));
        if (!file.isEmpty())
            note += QStringLiteral(": ") + file;
        m_report.setPicture(*picture, file, note);
    }
    return *this;
}

SheetSetUp& SheetSetUp::title(const QString& eventTitle, int athletes, SheetForm form)
{
    if (LayoutItem* label = control(m_sheet.header(), QStringLiteral("titulo")))
        label->caption = titleLine(eventTitle, athletes, form);
    return *this;
}

namespace {

// Whether the page header and footer print whole: the engine keeps them to half a page
// and notes what it cuts.
bool measurePageBands(const platform::report::Layout& layout)
{
    using platform::report::SectionKind;
    platform::report::Layout pageBands;
    pageBands.width = layout.width;
    pageBands.font = layout.font;
    pageBands.page = layout.page;
    for (const platform::report::Section& s : layout.sections) {
        if (s.kind == SectionKind::PageHeader || s.kind == SectionKind::PageFooter)
            pageBands.sections.push_back(s);
    }
    return platform::report::layOut(pageBands, {}).notes.isEmpty();
}

// The same for the page bands holding the line of teams `list`, remembered: the heats of
// one event print one list on one layout.
bool pageBandsFit(const platform::report::Layout& layout, const QString& list)
{
    static QHash<QString, bool> known;
    const QString key = layout.name + u'\n' + list;
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    if (known.size() >= 64)
        known.clear();
    return known[key] = measurePageBands(layout);
}

} // namespace

SheetSetUp& SheetSetUp::teams(const QString& list)
{
    LayoutItem* label = control(QStringLiteral("PageFooter"), QStringLiteral("Equipo"));
    if (!label)
        return *this;
    label->caption = list;
    // A list too long for the foot of every page prints whole once, after the last
    // entrant, where the sheet has room for it.
    LayoutItem* closing = m_report.control(m_sheet.footer(), u"EquipoFinal");
    if (closing && !list.isEmpty() && !pageBandsFit(m_report.layout(), list)) {
        closing->caption = list;
        closing->visible = true;
        label->caption.clear();
    }
    return *this;
}

SheetSetUp& SheetSetUp::comment(const QString& text)
{
    if (LayoutItem* label = control(m_sheet.header(), QStringLiteral("comentario")))
        label->caption = text;
    return *this;
}

SheetSetUp& SheetSetUp::teamColumns(TeamLevel level)
{
    hideInDetail(teamBoxesBelow(level));
    return *this;
}

SheetSetUp& SheetSetUp::blankRows(const QStringList& boxes)
{
    hideInDetail(boxes);
    return *this;
}

void SheetSetUp::hideInDetail(const QStringList& boxes)
{
    for (const QString& name : boxes) {
        if (LayoutItem* box = control(m_sheet.detail(), name))
            box->visible = false;
    }
}

SheetSetUp& SheetSetUp::printer()
{
    if (ok()) {
        // The sheets are drawn for an A4 sheet laid landscape: this run's sheet only.
        platform::report::PageSetup& page = m_report.layout().page;
        page.size = QPageSize::A4;
        page.orientation = QPageLayout::Landscape;
    }
    return *this;
}

SheetSetUp& SheetSetUp::eventValues(const SheetValues& values, SheetForm form)
{
    return logo(values.logoFile)
        .title(values.eventTitle, values.athletes, form)
        .teams(values.teams)
        .comment(values.comment)
        .bindAndOpen(values.eventKey, values.shownEntries ? &*values.shownEntries : nullptr)
        .windowCaption(values.eventTitle)
        .printer();
}

bool SheetSetUp::done(QString* error) const
{
    if (!ok() && error)
        *error = m_error;
    return ok();
}

std::optional<platform::report::Report>
setUpSheet(const EventSheet& sheet, const std::function<void(SheetSetUp&)>& steps, QString* error)
{
    std::optional<platform::report::Report> report = openSheet(sheet, error);
    if (!report)
        return std::nullopt;
    SheetSetUp setUp(sheet, *report);
    steps(setUp);
    if (!setUp.done(error))
        return std::nullopt;
    return report;
}

void showSheet(const platform::report::Report& report)
{
    report.show(nullptr, [](const QString& text) { return shell::Rut_Traducir_Texto(text); });
}

bool showSheet(const std::optional<platform::report::Report>& report)
{
    if (report)
        showSheet(*report);
    return report.has_value();
}

} // namespace sheets
