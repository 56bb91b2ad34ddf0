#include "combined/SubEventScoring.h"

#include "combined/Formulas.h"
#include "combined/MarkReading.h"
#include "combined/ScoringRules.h"
#include "combined/SegmentTables.h"
#include "entries/MarkValue.h"
#include "entries/WithdrawingCodes.h"
#include "platform/db/Recordset.h"
#include "platform/text/Jet.h"
#include "platform/text/NamePattern.h"

namespace combined {

namespace {

using namespace rules;

struct Facts {
    const SubEventContext& context;
    const QString& marca;
    const QString& cell;
    bool youthGames;
    bool markHasValue; // empty, zero, a code or unreadable: no rule scores it
};

Facts factsOf(const SubEventContext& context, const QString& marca, const QString& cell)
{
    return {context, marca, cell,
            platform::nameMatches(u"*DUDAZ*", context.tournamentName.toUpper()),
            entries::markValue(marca).has_value()};
}

// M, the mark as the last rule that read it left it: a number for the formulas, the
// value a points table is searched by.
struct MarkState {
    double number = 0;
    std::optional<double> key;
};

// Whether `text` matches one of the "|"-separated patterns.
bool matchesOne(const char* patterns, const QString& text)
{
    const QString all = QString::fromUtf8(patterns);
    for (QStringView pattern : QStringView(all).split(u'|'))
        if (platform::nameMatches(pattern, text))
            return true;
    return false;
}

bool clauseHolds(const Clause& clause, const Facts& facts)
{
    const SubEventContext& c = facts.context;
    if (clause.never)
        return false;
    if (clause.sex && !matchesOne(clause.sex, c.sex))
        return false;
    if (clause.category && !matchesOne(clause.category, c.category))
        return false;
    if (clause.notCategory && matchesOne(clause.notCategory, c.category))
        return false;
    if (clause.youthGames != Tag::Any && (clause.youthGames == Tag::Yes) != facts.youthGames)
        return false;
    if (clause.timing != TimingTest::Any &&
        (clause.timing == TimingTest::Manual) != (c.timing == kManual))
        return false;
    return !clause.subEvent || matchesOne(clause.subEvent, c.subEvent);
}

bool conditionsHold(const Rule& rule, const Facts& facts)
{
    return clauseHolds(rule.when, facts) || clauseHolds(rule.orWhen, facts);
}

MarkState byText(const QString& text)
{
    return {platform::jetVal(text), entries::markValue(text)};
}

MarkState readMark(const Mark& mark, const Facts& facts, const MarkState& kept)
{
    const QString& marca = facts.marca;
    const QString& timing = facts.context.timing;
    const bool manual = timing == kManual;
    double number = 0;
    switch (mark.kind) {
    case MarkKind::Kept:
        return kept;
    case MarkKind::Number:
        number = platform::jetVal(marca) + (manual ? mark.adjust : 0);
        return {number, number};
    case MarkKind::MinutesSeconds:
        number = minutesAndSeconds(marca, timing, mark.adjust);
        return {number, number};
    case MarkKind::Clock:
        number = clockSeconds(marca, timing, mark.adjust);
        return {number, number};
    case MarkKind::Text:
        return byText(marca);
    case MarkKind::HandAdjusted: {
        MarkState state = byText(marca);
        if (state.key && manual)
            *state.key += mark.adjust;
        return state;
    }
    case MarkKind::NoLeadingZero:
        return byText(withoutLeadingZero(marca));
    case MarkKind::CommaLeadingZero:
        return byText(commaAndLeadingZero(marca));
    case MarkKind::SixCharacters:
        return byText(cutToSixCharacters(marca));
    case MarkKind::TenthsAfterOffset:
        return byText(tenthsAfterOffset(marca, timing, mark.adjust));
    case MarkKind::YouthGamesTenths:
        return byText(youthGamesTenths(marca));
    case MarkKind::YouthSixty:
        return byText(youthSixtyText(marca, timing, mark.adjust));
    }
    return kept;
}

bool checkHolds(const Check& check, const Facts& facts)
{
    if (!check.set)
        return true;
    const QString& text = check.onMark ? facts.marca : facts.cell;
    double typed = 0;
    if (check.inSeconds) {
        const std::optional<double> seconds = entries::markValue(text);
        if (!seconds)
            return false;
        typed = *seconds;
    } else {
        typed = platform::jetVal(text);
    }
    return (check.lowIncluded ? typed >= check.low : typed > check.low) && typed <= check.high;
}

std::optional<QString> asPoints(std::optional<double> points)
{
    if (!points)
        return std::nullopt;
    return numberText(*points);
}

// A points-table value as the table holds it.
std::optional<QString> tablePoints(const std::optional<QVariant>& points)
{
    if (!points || points->isNull())
        return std::nullopt;
    if (points->typeId() == QMetaType::QString)
        return points->toString();
    return numberText(points->toDouble());
}

std::optional<QString> methodPoints(const Method& method, const MarkState& mark,
                                    const std::optional<QString>& written,
                                    const PointsTables& tables)
{
    const PowerModifiers modifiers{method.addHalf, method.zeroBelow, method.cap};
    switch (method.kind) {
    case MethodKind::None:
        return std::nullopt;
    case MethodKind::Running:
        return asPoints(powerPoints(method.a, method.b - mark.number, method.c, modifiers));
    case MethodKind::Field:
        return asPoints(
            powerPoints(method.a, mark.number * method.scale - method.b, method.c, modifiers));
    case MethodKind::Speed:
        return asPoints(speedPoints(method.c, method.a, method.b, mark.number * method.scale));
    case MethodKind::Root:
        return asPoints(rootPoints(method.a, method.b, mark.number));
    case MethodKind::Rescale:
        // Rescales the points just written; a blank has nothing to rescale.
        if (!written || written->trimmed().isEmpty())
            return std::nullopt;
        return asPoints(powerPoints(method.a, platform::jetVal(*written), 1,
                                    {.addHalf = true, .cap = method.cap}));
    case MethodKind::Segment:
        return asPoints(Rut_Pun_Tramos(mark.number, QString::fromUtf8(method.key)));
    case MethodKind::Interpolation:
        return asPoints(Rut_Pun_Interp(mark.number));
    case MethodKind::Lookup:
        return tablePoints(pickPoints(tables.rows(method.table, QString::fromUtf8(method.key)),
                                      mark.key, method.comparison, method.choice));
    }
    return std::nullopt;
}

// What the rules run so far have left: the points written and M.
struct Scoring {
    std::optional<QString> points;
    MarkState mark;
};

// Every rule whose sub-event and conditions match runs; a later rule writes over an
// earlier one. A "then" step belongs to the rule before it.
void runRules(std::span<const Rule> rules, const Facts& facts, const PointsTables& tables,
              Scoring& scoring)
{
    bool ruleRan = false;
    for (const Rule& rule : rules) {
        if (rule.step == Step::Rule) {
            ruleRan =
                matchesOne(rule.subEvent, facts.context.subEvent) && conditionsHold(rule, facts);
            if (!ruleRan)
                continue;
            scoring.mark = readMark(rule.mark, facts, scoring.mark);
            scoring.points = kNoPoints;
            if (!facts.markHasValue || !checkHolds(rule.check, facts)) {
                ruleRan = false;
                continue;
            }
        } else {
            if (!ruleRan || !conditionsHold(rule, facts))
                continue;
            scoring.mark = readMark(rule.mark, facts, scoring.mark);
        }
        if (std::optional<QString> value =
                methodPoints(rule.method, scoring.mark, scoring.points, tables))
            scoring.points = std::move(value);
    }
}

} // namespace

bool needsScoring(const QVariant& marca, const QVariant& puntos)
{
    return !marca.isNull() && (puntos.isNull() || puntos.toString() == kNoPoints);
}

std::optional<QString> scoreSubEvent(const SubEventContext& context, const QString& marca,
                                     const QString& cell, const PointsTables& tables)
{
    const Facts facts = factsOf(context, marca, cell);
    Scoring scoring;
    const bool man = platform::nameMatches(u"M", context.sex);
    const bool woman = platform::nameMatches(u"F", context.sex);
    if (man)
        runRules(menRules(), facts, tables, scoring);
    // Outdoors the men's heptathlon is the women's one and takes the women's points.
    if (woman ||
        (!context.indoor && man && platform::nameMatches(u"Heptathlon-*", context.subEvent)))
        runRules(womenRules(), facts, tables, scoring);
    if (platform::nameMatches(u"*-Triathlon-*", context.subEvent) ||
        platform::nameMatches(u"*Festithlon-*", context.subEvent))
        runRules(triathlonRules(), facts, tables, scoring);
    return scoring.points;
}

std::optional<QString> scoreByRules(std::span<const rules::Rule> rules,
                                    const SubEventContext& context, const QString& marca,
                                    const QString& cell, const PointsTables& tables)
{
    Scoring scoring;
    runRules(rules, factsOf(context, marca, cell), tables, scoring);
    return scoring.points;
}

std::optional<QString> scoreSubEvent(const SubEventContext& context, const QString& marca,
                                     const PointsTables& tables)
{
    return scoreSubEvent(context, marca, marca, tables);
}

const PointsTables& installedPointsTables()
{
    static const DatabasePointsTables tables;
    return tables;
}

void scoreCurrentRow(platform::Recordset& datos, const SubEventContext& context,
                     const QString& cell, const PointsTables& tables)
{
    if (datos.currentRow() < 0 || datos.fieldIndex(u"puntos") < 0)
        return;
    const QVariant marca = datos.value(u"marca");
    const auto text = [&datos](const char16_t* field) {
        return datos.fieldIndex(field) < 0 ? QString() : datos.value(field).toString();
    };
    if (entries::rowWithdrawn(text(u"observacion"), text(u"puesto"))) {
        // Withdrawn: no points, whatever the row scored before the code was given.
        if (datos.fieldIndex(u"puntos") >= 0 && text(u"puntos") != kNoPoints)
            datos.setValue(u"puntos", kNoPoints);
    } else if (needsScoring(marca, datos.value(u"puntos"))) {
        if (const std::optional<QString> points =
                scoreSubEvent(context, marca.toString(), cell, tables))
            datos.setValue(u"puntos", *points);
    }
}

ScoringCall Rut_Cal_Pun_Com(platform::Recordset& datos, const SubEventContext& context,
                            const QString& cell, const PointsTables& tables)
{
    if (datos.isBOF() || datos.isEOF())
        return ScoringCall::NoRow;
    scoreCurrentRow(datos, context, cell, tables);
    return datos.Update() ? ScoringCall::Saved : ScoringCall::SaveFailed;
}

bool blankPointsAfterMarkEdit(platform::Recordset& datos)
{
    if (datos.isBOF() || datos.isEOF() || datos.fieldIndex(u"puntos") < 0)
        return false;
    return datos.setValue(u"puntos", kNoPoints);
}

} // namespace combined
