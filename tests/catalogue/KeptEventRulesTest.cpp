// An event's type, format and mark reader are asked for every row of an import and every
// mark typed, and are kept by name, per thread: what is kept is what matching the name gives,
// whatever else was asked with it (the timing), in whichever order, on every thread at once.
#include "CatalogueNames.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/EventTypeNames.h"
#include "platform/text/MarkValue.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace kept_event_rules {
namespace {

// The timings a format is asked under: the timing list's texts, a combined sub-event's
// stored ones in capitals, none, and texts of either kind's first letters.
const char* const kTimings[] = {"Electronico", "Manual",      "",      "MANUAL",
                                "ELECTRONICO", "Electronica", "manual"};

// Marks of every shape, read by each event's reader.
const char* const kMarks[] = {"10.52", "9.9",   "1.05.32", "2.10.30",  "15.3",
                              "7.45",  "7234",  "99.999",  "10.30.00", "0.48.31"};

QString shown(const std::optional<QString>& text)
{
    return text ? u'"' + *text + u'"' : QStringLiteral("none");
}

// The answers that depend on the name alone, as one text.
QString rulesOf(const QString& name)
{
    QStringList answers{shown(platform::eventTypeOfName(name)),
                        shown(platform::resultsEventType(name)),
                        QString::number(platform::wholeSecondTimes(name)),
                        QString::number(platform::distanceInSetTime(name)),
                        QString::number(int(platform::markDirection(name))),
                        QString::number(int(platform::markDirection(name, QStringLiteral("SALTO"))))};
    const platform::MarkReader reader = platform::eventMarkReader(name);
    for (const char* mark : kMarks) {
        const std::optional<double> value = reader.value(QString::fromLatin1(mark));
        answers << (value ? QString::number(*value, 'g', 17) : QStringLiteral("-"));
    }
    return answers.join(u' ');
}

QString formatOf(const QString& name, const QString& timing)
{
    return shown(platform::entryFormat(name, timing));
}

// The catalogue's names and a few no list offers: a blank after the name, other capitals,
// an hour race, sub-events, names no rule names, an empty and a made-up one.
QStringList everyName()
{
    QStringList names;
    for (const QString& name : golden::everyCatalogueName())
        names << name;
    for (const char* name : {"", "100 ", "110 c/v", "Marcha 1 Hora", "Decathlon-100",
                             "Pentathlon Lan.-Bala", "Heptathlon-800", "Posta 4x100 Mixta",
                             "Carrera Montaña 15 km", "Festithlon", "Cualquier cosa"})
        names << QString::fromUtf8(name);
    return names;
}

using Answers = std::map<QString, QString>; // "name|timing" or "name": the answer

QString key(const QString& name, const char* timing)
{
    return name + u'|' + QString::fromLatin1(timing);
}

// `ask` run on a thread of its own, which starts with nothing kept.
Answers onFreshThread(const std::function<void(Answers&)>& ask)
{
    Answers answers;
    std::thread thread([&] { ask(answers); });
    thread.join();
    return answers;
}

TEST(KeptEventRules, EveryCatalogueNameAnswersAsWhenAskedFirst)
{
    const QStringList names = everyName();
    ASSERT_GT(names.size(), 300);
    // What matching gives: each answer asked once on a thread that kept nothing, one timing to
    // a thread, so that no answer of the name under another timing can stand in for it.
    Answers matched = onFreshThread([&](Answers& answers) {
        for (const QString& name : names)
            answers[name] = rulesOf(name);
    });
    for (const char* timing : kTimings) {
        const Answers one = onFreshThread([&](Answers& answers) {
            for (const QString& name : names)
                answers[key(name, timing)] = formatOf(name, QString::fromLatin1(timing));
        });
        matched.insert(one.begin(), one.end());
    }
    // Asked again and again, a name under every timing in turn and every timing over every
    // name (more answers than are kept: the oldest are forgotten on the way), on four threads
    // at once.
    const auto askAll = [&](Answers& wrong) {
        const auto check = [&](const QString& k, const QString& answer) {
            if (answer != matched.at(k))
                wrong[k] = answer;
        };
        for (int round = 0; round < 2; ++round) {
            for (const QString& name : names) {
                check(name, rulesOf(name));
                for (const char* timing : kTimings)
                    check(key(name, timing), formatOf(name, QString::fromLatin1(timing)));
            }
            for (const char* timing : kTimings)
                for (const QString& name : names)
                    check(key(name, timing), formatOf(name, QString::fromLatin1(timing)));
        }
    };
    std::vector<Answers> wrong(4);
    std::vector<std::thread> threads;
    for (Answers& w : wrong)
        threads.emplace_back([&askAll, &w] { askAll(w); });
    for (std::thread& t : threads)
        t.join();
    for (const Answers& w : wrong)
        for (const auto& [k, answer] : w)
            ADD_FAILURE() << k.toStdString() << ": " << answer.toStdString() << ", matched "
                          << matched.at(k).toStdString();
}

TEST(KeptEventRules, OneNameUnderEachTimingTakesThatTimingsFormat)
{
    struct Case {
        const char* name;
        const char* timing;
        const char* format;
    };
    // One name after another under the timings that change its format, asked twice over.
    const Case cases[] = {
        {"100", "Electronico", "99.99"},
        {"100", "Manual", "99.9"},
        {"100", "MANUAL", "99.99"}, // a plain event's timing counts whole
        {"100", "", "99.99"},
        {"Decathlon-100", "Electronico", "99.99"},
        {"Decathlon-100", "MANUAL", "99.9"}, // a sub-event's by its first letter
        {"Heptathlon-800", "MANUAL", "9.99.9"},
        {"Heptathlon-800", "ELECTRONICO", "9.99.99"},
        {"Posta 8x80", "Electronico", "9.99.99"},
        {"Posta 8x80", "Electronica", "9.99.99"},
        {"Posta 8x80", "", "9.99.9"},
        {"Posta 8x80", "Manual", "9.99.9"},
        {"Ruta 10K", "Manual", "99.99.99"},
        {"Ruta 10K", "Electronico", "99.99.99"},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases)
            EXPECT_EQ(platform::entryFormat(QString::fromUtf8(c.name), QString::fromLatin1(c.timing)),
                      QString::fromLatin1(c.format))
                << c.name << " under \"" << c.timing << "\", round " << round;
    // A name of no group takes its direction from the type the caller gives.
    const QString none = QStringLiteral("Cualquier cosa");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(platform::markDirection(none, QStringLiteral("SALTO")),
                  platform::MarkDirection::HigherIsBetter);
        EXPECT_EQ(platform::markDirection(none, QStringLiteral("VELOCIDAD")),
                  platform::MarkDirection::LowerIsBetter);
    }
}

} // namespace
} // namespace kept_event_rules
