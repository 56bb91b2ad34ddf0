/*
 * Builds the texts that identify an event from one selection: the key its rows are stored under
 * and its line in the programme. Both start from the same pieces, but the key keeps their letter
 * case while the line is upper-cased. The key functions share baseKey and add timing and round as
 * the context asks, so a change of order or separator there changes every key and no longer
 * matches stored ones.
 */
#include "entries/EventKey.h"

#include "entries/EventTypes.h"

namespace entries {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString baseKey(const EventSelection& s)
{
    return s.tournament + u'-' + s.category + u'-' + s.sex + u'-' + s.event;
}

} // namespace

std::optional<QString> Rut_Gen_Clav_Pru(int context, const EventSelection& selection,
                                        const QString& round)
{
    if (context == kContextResults) {
        // No test for combined events here: in the results context a sub-event such as
        // "Decathlon-100" gets its timing and round like any other event.
        QString key = baseKey(selection);
        if (selection.timingShown)
            key += u'-' + selection.timing;
        return key + u'-' + round;
    }
    if (context == kContextEntries) {
        if (isCombinedName(selection.event))
            return baseKey(selection);
        return eventKeyWithoutRound(selection) + u'-' + kFinalA;
    }
    return std::nullopt;
}

QString eventKeyWithoutRound(const EventSelection& selection)
{
    QString key = baseKey(selection);
    if (selection.timingShown)
        key += u'-' + selection.timing;
    return key;
}

QString longestEventKey(const EventSelection& selection)
{
    EventSelection longest = selection;
    // "Electronico" is longer than "Manual", so it stands for the longest timing; with the timing
    // hidden there is no piece to lengthen.
    if (longest.timingShown)
        longest.timing = QStringLiteral("Electronico");
    if (isCombinedName(selection.event))
        return baseKey(longest);
    return eventKeyWithoutRound(longest) + u'-' + kLongestRound;
}

QString Lin_Pru_Tor(const EventSelection& selection)
{
    QString line = selection.category + u'-' + selection.sex + u'-' + selection.event + u'-';
    if (selection.timingShown)
        line += selection.timing + u'-';
    return line.toUpper() + kCrLf;
}

// `line` comes with its CR LF, so the search also fixes where it ends: "U16-F-100-" is not found
// in "U16-F-100-MANUAL-". After a hit in mid-line the search resumes one character further on.
bool programmeHasLine(const QString& programme, const QString& line)
{
    // A plain substring test would take "30-34-F-..." (a masters line) for present
    // inside "F-30-34-F-..." (a road-race category line): the line must start a line.
    for (qsizetype at = programme.indexOf(line); at >= 0; at = programme.indexOf(line, at + 1))
        if (at == 0 || programme[at - 1] == u'\n')
            return true;
    return false;
}

std::optional<QString> Rut_Agr_Pru_Tor(const QString& programme, const EventSelection& selection)
{
    const QString line = Lin_Pru_Tor(selection);
    if (programmeHasLine(programme, line))
        return std::nullopt;
    // A text whose last line lost its line end would glue the new line to it.
    if (!programme.isEmpty() && !programme.endsWith(u'\n'))
        return programme + kCrLf + line;
    return programme + line;
}

QString programmeHeader(const QString& tournamentName)
{
    return QStringLiteral(" PRUEBAS DEL ") + tournamentName + kCrLf + QString(27, u'-') + kCrLf;
}

} // namespace entries
