#include "photofinish/EventFiles.h"

#include "entries/EventTypes.h"
#include "photofinish/EventFileLines.h"
#include "photofinish/Folders.h"
#include "photofinish/LynxText.h"
#include "photofinish/ProgrammeWalk.h"
#include "platform/db/Recordset.h"

#include <QSaveFile>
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
    const bool walked = walkHeatRows(
        t, CombinedEvents::SubEvents, {},
        [&](const ProgrammeHeat& p, platform::Recordset& rows) {
            const HeatOfEvent& heat = p.heat;
            const QString event =
                heat.category + u'-' + heat.sex + u'-' + heat.event + u'-' + heat.timing;
            if (progress && event != lastEvent)
                progress(heat);
            lastEvent = event;
            if (rows.RecordCount() > 0)
                appendHeat(files, number++, p, rows, level);
        },
        error);
    if (!walked)
        return std::nullopt;
    return files;
}

std::optional<QString> writeEventFiles(const QString& folder, const EventFiles& files)
{
    const std::pair<const QString&, const QString&> contents[] = {
        {kEventFile, files.events},
        {kScheduleFile, files.schedule},
        {kFieldScheduleFile, files.fieldSchedule},
        {kPeopleFile, files.people}};
    // Every file is written in full before any replaces its old one.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const auto& [name, text] : contents) {
        auto file = std::make_unique<QSaveFile>(inFolder(folder, name));
        const QByteArray bytes = lynxBytes(text);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
            return file->fileName();
        written.push_back(std::move(file));
    }
    for (const auto& file : written)
        if (!file->commit())
            return file->fileName();
    return std::nullopt;
}

} // namespace photofinish
