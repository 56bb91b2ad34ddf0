// The event sheets: heat sheets of the sprint layout to one PDF, and the preview of one.
#include "SheetBenchmarks.h"
#include "sheets/ReportData.h"
#include "sheets/SheetSetUp.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using platform::report::Columns;
using platform::report::DataRow;

const char* const kNames[] = {"Rodriguez Ana", "Gonzalez Beatriz", "Fernandez Carla", "Lopez Dora",
                              "Martinez Eva",  "Sanchez Flor",     "Perez Gabriela",  "Muñoz Inés"};

// One heat of `entrants` rows, shaped as the sprint sheet's command shapes them.
DataRow heat(int number, int entrants)
{
    const sheets::ReportCommand& command = *sheets::reportCommand(u"Dat_Vel_x_Tor_Pru");
    static const auto groupColumns = std::make_shared<const Columns>(command.groupedBy);
    static const auto rowColumns = std::make_shared<const Columns>(
        QStringList{"numero", "NomAtl", "Dia", "Mes", "Año", "club", "asociacion", "federacionpro",
                    "federacionnac", "andanivel", "mejor_marca"});
    QVector<QVariant> event;
    for (const QString& column : command.groupedBy)
        event << (column == "ser_semi_final" ? QStringLiteral("Serie_%1").arg(number)
                                             : column + QStringLiteral(" de prueba"));
    DataRow group(groupColumns, event);
    for (int i = 0; i < entrants; ++i)
        group.children().emplace_back(
            rowColumns,
            QVector<QVariant>{QString::number(100 + number * 10 + i),
                              QString::fromUtf8(kNames[i % 8]), QString::number(1 + i),
                              QString::number(1 + i % 12), "2004", QStringLiteral("C%1").arg(i),
                              QStringLiteral("A%1").arg(i % 3), "P1", "ARG", QString::number(i + 1),
                              QStringLiteral("11.%1").arg(i)});
    DataRow root;
    root.children().push_back(std::move(group));
    return root;
}

// One heat's sheet set up as the heat sheets set it up, on synthetic rows.
platform::report::PageRecord heatSheet(int number, int entrants)
{
    const sheets::EventSheet& sheet = *sheets::sheetForEventType("VELOCIDAD");
    std::optional<platform::report::Report> report = sheets::openSheet(sheet);
    if (!report)
        return {};
    const QString title = QStringLiteral("100 Metros Llanos Mayores Femenino Serie_%1").arg(number);
    sheets::SheetSetUp(sheet, *report)
        .title(title, entrants, sheets::SheetForm::Result)
        .teams(" | C1-Club Uno | C2-Club Dos | C3-Club Tres")
        .comment("Viento a favor")
        .teamColumns(sheets::TeamLevel::Club)
        .windowCaption(title)
        .printer();
    report->setData(heat(number, entrants));
    return report->layOut();
}

void HeatSheetsToOnePdf(benchmark::State& state)
{
    bench::pdfBenchmark(state, [](int n) { return heatSheet(n, 8); });
}
BENCHMARK(HeatSheetsToOnePdf)->Arg(40)->Arg(375)->Unit(benchmark::kMillisecond);

void PreviewOfOneSheet(benchmark::State& state)
{
    bench::previewBenchmark(state, [] { return heatSheet(1, 8); });
}
BENCHMARK(PreviewOfOneSheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
