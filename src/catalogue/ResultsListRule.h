#pragma once

#include "catalogue/ResultsEventList.h"

#include <optional>
#include <vector>

// The rule by which every list of the results window adds its events, and the shape
// of the tables that hold those lists.

namespace catalogue {

// A name that depends on the tournament or the age group.
using ResultsPick = QString (*)(const ResultsListInput&);
using ResultsCondition = bool (*)(const ResultsListInput&);

// A sub-event of a combined event: its own name, joined to the combined event's name
// with "-" ("Decathlon" + "100" -> "Decathlon-100").
struct ResultsSub {
    ResultsSub(const char* ownName) : name(ownName) {}
    ResultsSub(ResultsPick chooser) : pick(chooser) {}
    QString ownName(const ResultsListInput& input) const;

    const char* name = nullptr;
    ResultsPick pick = nullptr;
};
using ResultsSubs = std::vector<ResultsSub>;

// Whether a key ends with the event name or with a further "-". Without it the key
// also finds every longer name that begins with this one ("100" in a line of "1000").
enum class ResultsKeyEnd { Open, Closed };

// One entry of a list: an event, or a combined event followed by its sub-events. The
// unset flags take the list's own.
struct ResultsItem {
    ResultsItem(const char* eventName) : name(eventName) {}
    ResultsItem(const char* head, ResultsSubs subEvents) : name(head), subs(std::move(subEvents)) {}

    const char* name;
    ResultsSubs subs;
    std::optional<bool> allEvents; // also taken when all events are to be loaded
    std::optional<ResultsKeyEnd> keyEnd;
    // A second set of sub-events, used instead of `subs` when `useAlt` holds.
    ResultsCondition useAlt = nullptr;
    ResultsSubs altSubs;
};
using ResultsItems = std::vector<ResultsItem>;

struct ResultsList {
    bool allEvents; // whether the items honour the all-events switch
    ResultsKeyEnd keyEnd;
    ResultsItems items;
};

// Item modifiers for the tables.
ResultsItem closedKey(ResultsItem item);
ResultsItem withAllEvents(ResultsItem item);
ResultsItem withAltSubs(ResultsItem item, ResultsCondition when, ResultsSubs subs);

// Runs of items joined in order.
ResultsItems joined(std::initializer_list<ResultsItems> runs);

// One build of the event list: the programme upper-cased once, the names added so far.
class ResultsListRun {
public:
    explicit ResultsListRun(const ResultsListInput& input);

    const ResultsListInput& input() const { return in; }
    const QString& programme() const { return upperProgramme; }
    // True when `key`, upper-cased, occurs anywhere in the programme.
    bool found(const QString& key) const;
    // Walks a list: each item is taken when its key is found, or when it honours the
    // all-events switch and the box is ticked; a taken combined event brings all its
    // sub-events, untested.
    void add(const ResultsList& list);
    // The men's list when the sex is exactly "M", the women's when exactly "F", else
    // nothing.
    void addBySex(const ResultsList& men, const ResultsList& women);
    void addName(const QString& name) { added << name; }
    const QStringList& names() const { return added; }

private:
    const ResultsListInput& in;
    const QString upperProgramme;
    QStringList added;
};

// The upper-casing that keys and the programme text share.
QString resultsUpper(const QString& text);

// True when the tournament's name, upper-cased, contains `tag` ("DUDAZ").
bool nameHasTag(const ResultsListInput& input, const char* tag);

// The jumps and throws from "Alto" to "Martillo", in the order most lists share.
const ResultsItems& jumpsAndThrows();

// The sub-events that more than one list shares.
const ResultsSubs& decathlonSubs();       // the men's order
const ResultsSubs& heptathlonSubs();      // with "100 C/V" first
const ResultsSubs& youthPentathlonSubs(); // "80 C/V" to "600"

// Per-category lists: each appends its events to the run.
void addSeniorResultsEvents(ResultsListRun& run);
void Rut_Car_Pru_Res_Mast(ResultsListRun& run);
void Rut_Car_Pru_Res_U20(ResultsListRun& run);
void Rut_Car_Pru_Res_U18(ResultsListRun& run);
void Rut_Car_Pru_Res_U16(ResultsListRun& run);
void Rut_Car_Pru_Res_U14(ResultsListRun& run);
void Rut_Car_Pru_Res_U12(ResultsListRun& run);
void Rut_Car_Pru_Res_U12A(ResultsListRun& run);
void Rut_Car_Pru_Res_U12B(ResultsListRun& run);
void Rut_Car_Pru_Res_Ind(ResultsListRun& run);

} // namespace catalogue
