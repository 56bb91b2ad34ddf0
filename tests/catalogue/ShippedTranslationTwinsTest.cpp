// The catalogues' lists in English and Portuguese through the translation file the program
// ships: each twin as long as its Spanish list, and every item back to its Spanish key.
#include "EntriesMarksGolden.h"
#include "EntriesMarksLanguage.h"
#include "ResultsGolden.h"
#include "catalogue/EntriesEventLists.h"
#include "catalogue/TimingRule.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "shell/TwinLists.h"

#include <QComboBox>
#include <QFile>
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

} // namespace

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
