#include "reports/ReportModes.h"

#include "shell/Translation.h"

namespace reports {
namespace {

const QStringList kFilterFrame{QStringLiteral("MenOp"), QStringLiteral("TodReg"),
                               QStringLiteral("RegAct")};

struct MarksKind {
    const char* mode; // FormMen().AuxMarca
    const char* caption;
    const char* file;
};
constexpr MarksKind kMarksKinds[] = {{"MARCAS", "Marcas", "MejoresMarcas.RTF"},
                                     {"RANKING", "Ranking", "Ranking.RTF"},
                                     {"RECORDS", "Records", "Records.RTF"}};

struct Kind {
    const char* key;
    const char* file;
};
constexpr Kind kTournamentKinds[] = {{"Torneos Cargados", "TorneosCargados.RTF"},
                                     {"Participaciones de atletas", "ListaAtletas.RTF"},
                                     {"Siglas del torneo", "ListaSiglas.RTF"}};

} // namespace

ReportModeSetup reportModeSetup(int mode, const QString& marksMode, const QString& sourceCaption)
{
    ReportModeSetup s;
    switch (mode) {
    case Marks:
        s.caption = sourceCaption;
        for (const MarksKind& kind : kMarksKinds)
            if (marksMode == QLatin1String(kind.mode)) {
                s.caption = shell::Rut_Traducir_Texto(QString::fromLatin1(kind.caption)) + u' ' +
                            sourceCaption;
                s.fileName = QString::fromLatin1(kind.file);
                s.currentRecordSelected = true;
            }
        // The marks list of the results window's event is a marks list too: saved where
        // the main menu's marks list is, not lost.
        if (marksMode == QLatin1String("MARCASRESULTADOS"))
            s.fileName = QStringLiteral("MejoresMarcas.RTF");
        s.shownControls = kFilterFrame + QStringList{"CatAct", "RefSigl"};
        break;
    case Results:
        s.caption = QStringLiteral("Resultados");
        s.fileName = QStringLiteral("resultado.RTF");
        s.resetsCounters = true;
        s.shownControls = kFilterFrame + QStringList{"OpSolMar",  "soloseries",        "TxtNum",
                                                     "LtxtNum",   "List_Fec",          "Lf",
                                                     "TxtHorDes", "TxtHorHas",         "lhd",
                                                     "lhh",       "cmdResultadosExcel"};
        break;
    case Entries:
        s.caption = QStringLiteral("Inscripciones");
        s.fileName = QStringLiteral("inscripcion.RTF");
        s.resetsCounters = true;
        s.shownControls = {"cmdInsxPrueba", "cmdProgramaHorario"};
        break;
    case AthleteMarks:
        s.caption = sourceCaption;
        s.fileName = QStringLiteral("MejoresMarcasxAtleta.RTF");
        break;
    case Tournaments:
        s.caption = QStringLiteral("Informes de Torneos");
        s.fileName = QString::fromLatin1(kTournamentKinds[0].file);
        s.shownControls = {"List_Rep", "CmdBusPru"};
        break;
    case Athletes:
        s.caption = QStringLiteral("Informes de Atletas");
        s.fileName = QStringLiteral("AtletasCargados.RTF");
        s.shownControls = {"List_Rep",   "CmdBusPru", "CuaAtl", "TxtAnioCom",
                           "txtAnioFin", "laad",      "lah"};
        break;
    default:
        break;
    }
    return s;
}

const QStringList& tournamentReportKinds()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const Kind& kind : kTournamentKinds)
            k << QString::fromLatin1(kind.key);
        return k;
    }();
    return keys;
}

QString reportKindFile(const QString& kindKey)
{
    for (const Kind& kind : kTournamentKinds)
        if (kindKey.compare(QLatin1String(kind.key), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(kind.file);
    return {};
}

} // namespace reports
