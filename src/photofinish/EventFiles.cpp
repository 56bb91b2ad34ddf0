#include "photofinish/EventFiles.h"

#include "entries/EventTypes.h"
#include "photofinish/EventFileLines.h"
#include "photofinish/Folders.h"
#include "photofinish/LynxText.h"
#include "photofinish/ProgrammeWalk.h"
#include "platform/WholeWrite.h"
#include "platform/db/Recordset.h"
#include "platform/text/EntryFormat.h"
#include "results/HeatRows.h"

#include <memory>

namespace photofinish {
namespace {

namespace tipo = entries::tipo;

Entrant entrantOf(const platform::Recordset& row)
{
    const auto text = [&row](const char16_t* field) { return row.value(field).toString(); };
    return {text(u"numero"),     text(u"Andanivel"),     text(u"nombre"),       text(u"Club"),
            text(u"asociacion"), text(u"federacionpro"), text(u"federacionnac")};
}

// A jump's or a throw's athletes as the field calls them, its sheet's order before any mark
// is in: by mark, then by seed as its round reads them (results::roundSeedKeys), each
// without a mark first and then from the weakest to the best, then by name from Z to A;
// by place, as the results grid, once the heat has places. The throws count their
// positions in this order. False, with the reason, when the seeds cannot be read.
bool orderFieldEvent(platform::Recordset& rows, const HeatOfEvent& heat, QString* error)
{
    if ((heat.eventType != tipo::kSalto && heat.eventType != tipo::kSaltoViento &&
         heat.eventType != tipo::kLanzamiento) ||
        results::ordersByPlace(rows, heat.eventType))
        return true;
    const platform::MarkDirection direction = platform::markDirection(heat.event, heat.eventType);
    const auto weakestFirst = [direction](std::optional<double> value) {
        return -platform::markOrderKey(value, direction);
    };
    const auto byMark = [weakestFirst,
                         marks = platform::eventMarkReader(heat.event)](const QVariant& mark) {
        return weakestFirst(marks.value(mark.toString()));
    };
    // The seeds under the name the heat's event row stores, as its sheet reads them.
    const auto seeds =
        results::roundSeedKeys(rows, heat.event, heat.eventType, heat.key, weakestFirst, error);
    if (!seeds)
        return false;
    if (!rows.setSortByKeys(QStringLiteral("marca, mejor_marca, nombre DESC"),
                            {{QStringLiteral("marca"), byMark}}, *seeds)) {
        if (error)
            *error = rows.lastError();
        return false;
    }
    return true;
}

// The event and schedule lines of a heat and its athletes.
void appendHeat(EventFiles& files, int number, const ProgrammeHeat& p, platform::Recordset& rows,
                sheets::TeamLevel level)
{
    const HeatOfEvent& heat = p.heat;
    const QString code = fieldEventCode(heat.event);
    files.events += eventLine(number, p.position, descLynx(heat), code);
    (isFieldSchedule(heat.event) ? files.fieldSchedule : files.schedule) +=
        scheduleLine(number, p.position, code);
    const bool throws = heat.eventType == tipo::kLanzamiento;
    const bool relay = heat.eventType == tipo::kPosta;
    int position = 0;
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
        const Entrant entrant = entrantOf(rows);
        const QString team = affiliation(entrant, level);
        files.events += athleteLine(entrant, team, throws ? ++position : 0);
        if (!relay)
            files.people += peopleLine(entrant, team);
    }
}

} // namespace

std::optional<EventFiles> buildEventFiles(const tournaments::Tournament& t,
                                          const ExportProgress& progress, QString* error)
{
    const sheets::TeamLevel level = sheets::teamLevel(t.tipo_equipo);
    EventFiles files;
    QString lastEvent;
    int number = 1;
    QString unordered; // the heat whose athletes could not be ordered, and why
    const bool walked = walkHeatRows(
        t, CombinedEvents::SubEvents, {},
        [&](const ProgrammeHeat& p, platform::Recordset& rows) {
            const HeatOfEvent& heat = p.heat;
            const QString event =
                heat.category + u'-' + heat.sex + u'-' + heat.event + u'-' + heat.timing;
            if (progress && event != lastEvent)
                progress(heat);
            lastEvent = event;
            if (!unordered.isEmpty() || rows.RecordCount() == 0)
                return;
            QString why;
            if (!orderFieldEvent(rows, heat, &why)) {
                unordered = heat.key + QStringLiteral(": ") + why;
                return;
            }
            appendHeat(files, number++, p, rows, level);
        },
        error);
    if (!walked)
        return std::nullopt;
    if (!unordered.isEmpty()) {
        if (error)
            *error = unordered;
        return std::nullopt;
    }
    return files;
}

std::optional<EventFilesRefusal> writeEventFiles(const QString& folder, const EventFiles& files)
{
    const std::pair<const QString&, const QString&> contents[] = {
        {kEventFile, files.events},
        {kScheduleFile, files.schedule},
        {kFieldScheduleFile, files.fieldSchedule},
        {kPeopleFile, files.people}};
    // Every file is written out in full (on the disk, closed) before any replaces its old one:
    // a full disk or a protected file refuses them all while every old one is still there.
    std::vector<std::unique_ptr<platform::WholeFile>> written;
    for (const auto& [name, text] : contents) {
        const QString path = inFolder(folder, name);
        auto file = std::make_unique<platform::WholeFile>(path);
        if (!file->write(lynxBytes(text)) || !file->writeOut())
            return EventFilesRefusal{path, file->failure()};
        written.push_back(std::move(file));
    }
    for (size_t i = 0; i < written.size(); ++i)
        if (!written[i]->putInPlace())
            return EventFilesRefusal{inFolder(folder, contents[i].first), written[i]->failure()};
    return std::nullopt;
}

} // namespace photofinish
