/*
 * Builds the report text block by block, one block for each list that has rows. A walk goes
 * through category, sex, event, timing and implement, narrowing one working selection at each
 * level, and hands each finished selection to the same block step that prints the single shown
 * list. All blocks share one set of rows, one scope and one report. An error text in that report
 * is the stop signal: each level checks it and ends the walk, keeping the text gathered so far.
 */
#include "marks/MarksReport.h"

#include "catalogue/MarksCatalogue.h"
#include "catalogue/TimingRule.h"
#include "marks/HeightsWeights.h"
#include "marks/MarkDetails.h"
#include "marks/MarksLoad.h"
#include "marks/MarksReportLines.h"
#include "platform/db/DataControl.h"
#include "reports/PlaceCodes.h"
#include "reports/ReportLines.h"
#include "shell/Translation.h"

namespace marks {
namespace {

// The texts of a title in the interface language; the sex and the implement never change.
struct Shown {
    QString category, event;
    std::optional<QString> timing;
};

// These texts are for titles and progress only; the queries and event tests go on using the
// Spanish ones in the selection. A translated category is also put in capitals, and a missing
// timing stays missing.
Shown shownTexts(const Selection& s)
{
    if (shell::isSpanishInterface())
        return {s.category, s.event, s.timing};
    using shell::Rut_Traducir_Texto;
    return {Rut_Traducir_Texto(s.category).toUpper(), Rut_Traducir_Texto(s.event),
            s.timing ? std::optional(Rut_Traducir_Texto(*s.timing)) : std::nullopt};
}

class Walk {
public:
    // The request and the progress function are kept by reference and must outlive the walk. The
    // scope is copied, because each load writes to it.
    Walk(const MarksReportRequest& request, const std::function<void(const QString&)>& progress)
        : m_request(request), m_scope(request.scope), m_progress(progress)
    {
    }

    MarksReport run()
    {
        if (m_request.extent == MarksReportRequest::Extent::Shown)
            block(m_request.shown, false);
        else
            walk();
        // The place codes are added only to a complete report. If reading them fails, the error is
        // set and the lists already gathered remain.
        if (m_report.error.isEmpty() && m_request.placeCodes) {
            if (const auto places = reports::placeCodeReference(&m_report.error))
                m_report.text += *places;
        }
        return m_report;
    }

private:
    bool failed() const { return !m_report.error.isEmpty(); }

    void walk()
    {
        const Selection& shown = m_request.shown;
        const QStringList categories = m_request.extent == MarksReportRequest::Extent::ShownCategory
                                           ? QStringList{shown.category}
                                           : m_request.categories;
        // Starts as a copy of the shown selection, so whatever the loops do not set, such as the
        // annual choice, applies to each list.
        Selection s = shown;
        for (const QString& category : categories) {
            s.category = category;
            for (const QString& sex : m_request.sexes) {
                s.sex = sex;
                // Each pair of category and sex gets its own title, which block() writes with the
                // first list that has rows.
                m_categoryTitled = false;
                const QStringList events =
                    m_request.eventLocked
                        ? QStringList{shown.event}
                        : catalogue::marksEventNames({shown.indoor, category, sex});
                for (const QString& event : events) {
                    s.event = event;
                    // Progress is reported before the event's lists are read, so events without
                    // rows are announced too.
                    if (m_progress) {
                        const Shown texts = shownTexts(s);
                        m_progress(texts.category + QStringLiteral(" - ") + sex +
                                   QStringLiteral(" - ") + texts.event);
                    }
                    for (const std::optional<QString>& timing : timings(event)) {
                        s.timing = timing;
                        implements(s);
                        if (failed())
                            return;
                    }
                }
            }
        }
    }

    // Gives the timing values to go through for one event. An event without timing yields one
    // empty entry, not an empty list: with no entry, the loop in walk() would skip the event
    // altogether.
    QList<std::optional<QString>> timings(const QString& event) const
    {
        if (m_request.eventLocked)
            return {m_request.shown.timing};
        if (!catalogue::isTimedEvent(catalogue::TimingWindow::Marks, event))
            return {std::nullopt};
        QList<std::optional<QString>> methods;
        for (const QString& method : catalogue::timingMethods())
            methods << method;
        return methods;
    }

    // Takes the selection by value, so the implement set here does not reach the next timing or
    // event.
    void implements(Selection s)
    {
        const results::ImplementList list = heightsAndWeights(s.event, s.sex, s.category);
        if (list.label == results::ImplementList::Label::None) {
            // The copied selection may still carry the implement chosen in the browser; left in
            // place, it would filter an event that has none.
            s.implement.reset();
            block(s, true);
            return;
        }
        for (const QString& implement : list.items) {
            s.implement = implement;
            block(s, true);
            if (failed())
                return;
        }
    }

    void block(const Selection& s, bool walking)
    {
        // The load is forced, so the query runs even if the rows already hold the same statement.
        // It also updates m_scope, whose kind chooses the team columns below.
        const Loaded loaded = loadMarks(m_rows, s, m_scope, true);
        switch (loaded.status) {
        case Loaded::Status::Loaded:
        case Loaded::Status::Unchanged:
            break;
        case Loaded::Status::UnknownEvent:
            // An event of no family adds nothing, and the walk goes on with the next one.
            return;
        case Loaded::Status::Refused:
        case Loaded::Status::Failed:
            m_report.error = loaded.message;
            return;
        }
        const platform::Recordset& rs = m_rows.recordset();
        // Returning before the titles keeps empty lists out of the report, and a category without
        // any rows gets no title.
        if (rs.RecordCount() == 0)
            return;
        const Statement& statement = loaded.statement;
        const Shown texts = shownTexts(s);
        if (walking && !m_categoryTitled) {
            m_report.text += reports::categoryTitleLine(texts.category, s.sex);
            m_categoryTitled = true;
        }
        m_report.text += markBlockTitle(texts.event, texts.timing, s.implement.value_or(QString()),
                                        texts.category, s.sex) +
                         reports::separatorLine();
        const MarkLayout layout = statement.ranking ? MarkLayout::Ranking : MarkLayout::List;
        const bool relay = statement.family == Family::Relays;
        const int athleteField = rs.fieldIndex(u"id_Atl");
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QVariantList gridRow;
            for (int f = 0; f < rs.fieldCount(); ++f)
                gridRow << rs.valueAt(r, f);
            MarkLineRow row;
            if (layout == MarkLayout::Ranking) {
                // The details are looked up by the mark and by who made it: the team in column 1
                // for a relay, the athlete's id otherwise.
                const QVariant who = relay ? rs.valueAt(r, 1) : rs.valueAt(r, athleteField);
                const MarkDetailsLookup found =
                    markDetails(statement, s.annual, rs.valueAt(r, 0), who);
                if (found.status == MarkDetailsLookup::Status::Failed) {
                    m_report.error = found.error;
                    // The title and the lines already added for this block stay in the text.
                    return;
                }
                // A mark whose details are not found still gets its line, with the detail fields
                // in their Null form.
                row = rankingRow(gridRow, relay,
                                 found.status == MarkDetailsLookup::Status::Found
                                     ? std::optional(found.row)
                                     : std::nullopt);
            } else {
                row = listRow(gridRow);
            }
            m_report.text += markLines(row, layout, s.event, m_scope.kind);
        }
        // An empty line closes the block.
        m_report.text += reports::kLineEnd;
    }

    const MarksReportRequest& m_request;
    Scope m_scope;
    const std::function<void(const QString&)>& m_progress;
    platform::DataControl m_rows;
    MarksReport m_report;
    bool m_categoryTitled = false;
};

} // namespace

MarksReport marksReport(const MarksReportRequest& request,
                        const std::function<void(const QString&)>& progress)
{
    return Walk(request, progress).run();
}

} // namespace marks
