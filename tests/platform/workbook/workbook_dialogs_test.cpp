// Choosing the workbook to read or to write.
#include "platform/workbook/WorkbookDialogs.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

using namespace platform::workbook;

TEST(WorkbookDialogs, TheChosenPathEndsInXlsxWhenWritten)
{
    const struct {
        const char* chosen;
        const char* path;
    } cases[] = {
        {"/tmp/puntos", "/tmp/puntos.xlsx"},      {"/tmp/puntos.xls", "/tmp/puntos.xlsx"},
        {"/tmp/PUNTOS.XLS", "/tmp/PUNTOS.xlsx"},  {"/tmp/puntos.xlsx", "/tmp/puntos.xlsx"},
        {"/tmp/puntos.XLSX", "/tmp/puntos.XLSX"}, {"/tmp/puntos.2026", "/tmp/puntos.2026.xlsx"}};
    for (const auto& c : cases)
        EXPECT_EQ(withWorkbookExtension(QLatin1String(c.chosen)), QLatin1String(c.path));

    testing_support::ScriptedSeams seams;
    seams.fileAnswers = {QStringLiteral("/tmp/puntos"), QString(),
                         QStringLiteral("/tmp/recibido.xls"), QString()};
    EXPECT_EQ(chooseWorkbookToWrite(nullptr, QStringLiteral("Guardar"), QStringLiteral("/tmp")),
              QStringLiteral("/tmp/puntos.xlsx"));
    EXPECT_EQ(chooseWorkbookToWrite(nullptr, QStringLiteral("Guardar"), QStringLiteral("/tmp")),
              QString());
    EXPECT_EQ(chooseWorkbookToRead(nullptr, QStringLiteral("Abrir"), QStringLiteral("/tmp")),
              QStringLiteral("/tmp/recibido.xls"));
    EXPECT_EQ(chooseWorkbookToRead(nullptr, QStringLiteral("Abrir"), QStringLiteral("/tmp")),
              QString());
}
