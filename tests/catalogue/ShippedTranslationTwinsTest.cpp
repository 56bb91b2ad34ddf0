// The catalogues' lists in English and Portuguese through the translation file the program
// ships: each twin as long as its Spanish list, and every item back to its Spanish key.
#include "EntriesMarksGolden.h"
#include "EntriesMarksLanguage.h"
#include "ResultsGolden.h"
#include "catalogue/EntriesEventLists.h"
#include "catalogue/ResultsEventList.h"
#include "catalogue/TimingRule.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "shell/TwinLists.h"
#include "support/ShippedTranslations.h"

#include <QComboBox>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray shippedTranslations()
{
    QFile file(":/shell/Idioma.txt");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every list a twin is filled from: the event lists of the three windows, the categories
// and the timing methods.
std::map<QString, QStringList> spanishLists()
{
    std::map<QString, QStringList> lists;
    for (const auto& [name, items] : golden::entriesLists())
        lists["entries " + name] = items;
    for (const auto& [name, items] : golden::marksLists())
        lists["marks " + name] = items;
    for (const auto& [name, items] : golden::resultsLists())
        lists["results " + name] = items;
    for (const auto& [name, variants] : golden::resultsVariants())
        for (const auto& [variant, items] : variants)
            lists["results " + name + " " + variant] = items;
    lists["categories"] = {"30-34", "35-39",   "40-44",     "45-49",    "50-54", "55-59", "60-64",
                           "65-69", "70-74",   "75-79",     "80-84",    "85-89", "90-94", "95-99",
                           "U23",   "Mayores", "U20",       "U18",      "U16",   "U14",   "U12",
                           "U12 A", "U12 B",   "F-General", "M-General"};
    lists["timing"] = catalogue::timingMethods();
    return lists;
}

// Every name of the golden results lists, stand-ins left out and the masters' hurdles each.
QStringList goldenResultsNames()
{
    QStringList names;
    const auto take = [&names](const QStringList& items) {
        for (const QString& item : items) {
            if (item.startsWith(u'<'))
                continue;
            if (item.contains(QLatin1String("<vallas>"))) {
                for (const char* hurdles : {"110 C/V", "100 C/V", "80 C/V"})
                    names << QString(item).replace(QLatin1String("<vallas>"), hurdles);
            } else {
                names << item;
            }
        }
    };
    for (const auto& [name, items] : golden::resultsLists())
        take(items);
    for (const auto& [name, variants] : golden::resultsVariants())
        for (const auto& [variant, items] : variants)
            take(items);
    names.removeDuplicates();
    return names;
}

// The sub-events' names the results window's event list composes ("Heptathlon-Alto"): the
// catalogue asked for every category and sex, in every kind of tournament, with a programme
// that holds every event.
QStringList composedResultsNames()
{
    const QStringList events = goldenResultsNames();
    QStringList categories = spanishLists()["categories"];
    QStringList composed;
    for (const QString& category : categories)
        for (const char* sex : {"M", "F"}) {
            QString programme;
            for (const QString& event : events)
                programme += category + u'-' + QString::fromLatin1(sex) + u'-' + event.toUpper() +
                             QStringLiteral("-\r\n");
            for (const char* country : {"ARG", "VEN", "ECU"})
                for (const char* tag : {"", "DUDAZ", "RUROZ2017"})
                    for (const auto indoor :
                         {catalogue::BoxValue::Clear, catalogue::BoxValue::Ticked}) {
                        catalogue::ResultsListInput in;
                        in.category = category;
                        in.sex = QString::fromLatin1(sex);
                        in.programme = programme.toUpper();
                        in.allEvents = catalogue::BoxValue::Ticked;
                        in.indoor = indoor;
                        in.tournamentName = QStringLiteral("Torneo %1").arg(QLatin1String(tag));
                        in.country = QString::fromLatin1(country);
                        const QStringList offered = catalogue::resultsEventNames(in);
                        for (qsizetype i = 0; i < offered.size(); ++i)
                            for (qsizetype j = 0; j < i; ++j)
                                if (offered[i].startsWith(offered[j] + u'-'))
                                    composed << offered[i];
                    }
        }
    composed.removeDuplicates();
    composed.sort();
    return composed;
}

} // namespace

// The twin list looks a sub-event up by its whole composed name, so each has its own line.
TEST(ShippedTranslationTwins, EveryComposedSubEventHasItsOwnLine)
{
    const QStringList composed = composedResultsNames();
    ASSERT_GT(composed.size(), 100);
    ASSERT_TRUE(composed.contains("Heptathlon-100 C/V"));
    QStringList missing;
    for (const QString& name : composed)
        for (const int column : {1, 3})
            if (!testing_support::shippedLine(name, column))
                missing << name + (column == 1 ? " (English)" : " (Portuguese)");
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(u'\n'));
}

TEST(ShippedTranslationTwins, SameLengthAndEveryItemBackToItsKey)
{
    QTemporaryDir dir;
    const QByteArray file = shippedTranslations();
    ASSERT_FALSE(file.isEmpty());
    for (const char* language : {"Ingles", "Portugues"}) {
        ASSERT_TRUE(useTranslationFile(dir.path(), file));
        shell::mod().Idioma_Actual = language;
        for (const auto& [name, items] : spanishLists()) {
            QComboBox list, twin;
            shell::fillTwinLists(list, twin, items);
            ASSERT_EQ(twin.count(), list.count()) << language << ' ' << qPrintable(name);
            for (int i = 0; i < list.count(); ++i) {
                const QString spanish = list.itemText(i);
                const QString shown = twin.itemText(i);
                // The key as the file writes it; a list item differs at most in case.
                EXPECT_EQ(shell::Rut_Traducir_Esp(shown).compare(spanish, Qt::CaseInsensitive), 0)
                    << language << ' ' << qPrintable(name) << ": " << qPrintable(spanish) << " -> "
                    << qPrintable(shown) << " -> " << qPrintable(shell::mod().Texto_Trad);
            }
        }
    }
}
