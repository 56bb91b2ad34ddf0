#pragma once

#include "platform/report/Report.h"
#include "sheets/EventSheets.h"
#include "sheets/ReportData.h"
#include "sheets/TeamLevel.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sheets {

// What the set-up of an event sheet reads of the results and main windows.
struct SheetValues {
    QString eventKey;   // the key of the event or heat (FormRes.ClavePru)
    QString eventTitle; // the title of the event and heat (FormRes.TitRes)
    int athletes = 0;   // the entrants in the results grid
    QString comment;    // the sheet comment as typed
    QString eventName;  // the text of the event list
    QString teams;      // the line of teams (teamList)
    QString logoFile;   // the logo picture (FormMen().LogSis)
    TeamLevel teamLevel = TeamLevel::Other;
    // When the grid shows entries stored under other keys (a road-race category): those.
    std::optional<ShownEntries> shownEntries;
};

// A sub-event of a combined event: its name matches "*thlon-*" or "*thlon Lan.-*"
// (letters compared exactly).
bool isCombinedSubEvent(const QString& eventName);

enum class SheetForm {
    Result, // the event title, " ", "Total de Atletas" translated, " ", the count
    Blank,  // the event title, " Total de Atletas:", the count
};
// The title line; the count has a blank where a minus sign would stand.
QString titleLine(const QString& eventTitle, int athletes, SheetForm form);

// The steps that set up one run of an event sheet, named as they are numbered for every
// sheet; a sheet runs those it needs, in its own order. Each step finds what it changes
// by name (letter case ignored). The first one that cannot (a section or control the
// layout lacks, rows that cannot be read) stops the set-up: the later steps do nothing
// and error() says why, so that the sheet is not shown.
class SheetSetUp {
public:
    SheetSetUp(const EventSheet& sheet, platform::report::Report& report);

    // The rows of the event key, or with `shown` those of its keys and entries.
    SheetSetUp& bindAndOpen(const QString& eventKey, const ShownEntries* shown = nullptr); // 1
    SheetSetUp& windowCaption(const QString& eventTitle);                                  // 2
    SheetSetUp& translate(const QString& section, const QStringList& labels);              // 3
    SheetSetUp& pointsHeading(const QString& eventName);                                   // 4
    SheetSetUp& logo(const QString& file);                                                 // 5
    SheetSetUp& title(const QString& eventTitle, int athletes, SheetForm form);            // 6
    SheetSetUp& teams(const QString& list);                                                // 7
    SheetSetUp& comment(const QString& text);                                              // 8
    SheetSetUp& teamColumns(TeamLevel level);                                              // 9
    SheetSetUp& blankRows(const QStringList& boxes);                                       // 10
    SheetSetUp& printer();                                                                 // 11
    // Step 7 writes the line of teams into the page footer; a list too long for it prints
    // once in the closing rows of a sheet that keeps a place there (EquipoFinal), so that
    // nothing is cut.

    // The steps every sheet takes alike, with the values of the event printed: logo, title
    // line in `form`, line of teams, comment, rows, window caption and printer.
    SheetSetUp& eventValues(const SheetValues& values, SheetForm form);

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // Whether the set-up went through; when not, the reason goes to `error`.
    bool done(QString* error) const;

private:
    platform::report::LayoutItem* control(const QString& section, const QString& name);
    platform::report::LayoutItem* control(int position, const QString& name);
    void hideInDetail(const QStringList& boxes);
    void stop(const QString& why, const QStringList& values = {});

    const EventSheet& m_sheet;
    platform::report::Report& m_report;
    QString m_error;
};

// A new run of `sheet`, set up by `steps`. Nothing, with the reason, while its layout is
// missing or cannot be read, or when a step fails.
std::optional<platform::report::Report> setUpSheet(const EventSheet& sheet,
                                                   const std::function<void(SheetSetUp&)>& steps,
                                                   QString* error = nullptr);

// Shows a set-up sheet in the preview window, modally; returns when it is closed.
void showSheet(const platform::report::Report& report);
// The same for a sheet that may not have been set up: false, showing nothing, without one.
bool showSheet(const std::optional<platform::report::Report>& report);

} // namespace sheets
