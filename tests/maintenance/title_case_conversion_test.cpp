// "Convertir Los Datos En Formato Titulo (Torneos/Atletas)": the athletes' ten texts and
// the real tournaments' three, in title case; everything else as it was.
#include "maintenance/Register.h"
#include "maintenance/TitleCaseConversion.h"
#include "platform/db/Schema.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "support/AnotherTool.h"
#include "support/SqlRows.h"
#include "tournaments/TournamentFixture.h"

namespace {

using testing_support::sqlRows;

const QString kAthleteColumns =
    QStringLiteral("id_atl, nombre, Nombre_Padre, Nombre_Madre, Ocupacion, direccion, e_mail, "
                   "Lugar_Nacimiento, Localidad, Provincia, Nombre_Entrenador, pais, Club");
const QString kTournamentColumns =
    QStringLiteral("id_tor, nombre, organiza, fiscaliza, lugar, pais, tipo_nivel");

class TitleCaseConversionTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        maintenance::registerWindows();
    }

    static void athlete(const QVariantList& values)
    {
        exec(QStringLiteral("INSERT INTO atleta (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)")
                 .arg(kAthleteColumns),
             values);
    }
    static void tournament(const QString& key, const QString& name, const QString& automatico)
    {
        exec("INSERT INTO torneo (id_tor, nombre, organiza, fiscaliza, lugar, pais, tipo_nivel, "
             "Automatico) VALUES (?, ?, 'FEDERACION ATLETICA', NULL, 'CBA', 'ARG', 'Nacional', ?)",
             {key, name, automatico});
    }
    void fill()
    {
        athlete({"ARG-1", "PÉREZ, JUAN", "JOSÉ PÉREZ", QVariant(), "ESTUDIANTE", "AV. COLÓN 1234",
                 "JUAN.PEREZ@MAIL.COM", "VILLA MARÍA", "ALTA GRACIA", "CÓRDOBA", "ANA  GÓMEZ",
                 "ARG", "CLUB"});
        // Forty characters: the whole name is kept.
        athlete({"ARG-2", "MARÍA DE LOS ÁNGELES FERNÁNDEZ DEL VALLE", QVariant(), QVariant(),
                 QVariant(), QVariant(), "", QVariant(), QVariant(), QVariant(), QVariant(), "ARG",
                 "ÑANDÚ"});
        tournament("ARG-CBA-01/03/2025-Nacional", "COPA ESCUELA DE ATLETISMO NORTE-SUR (CBA) 2025",
                   "X");
        tournament("12", "MARCA SUELTA", "-");
    }
    // Runs the item from the main window's menu, answering its question.
    void convertFromMenu(bool accept = true)
    {
        shell::FormMenWindow men;
        men.load();
        answerNext(accept);
        if (accept)
            answerNext(true);
        men.MenbaseConv->trigger();
        if (accept) {
            EXPECT_EQ(men.men2(), "");
        }
    }
    static QStringList rows()
    {
        return sqlRows(
                   QStringLiteral("SELECT %1 FROM atleta ORDER BY id_atl").arg(kAthleteColumns)) +
               sqlRows(
                   QStringLiteral("SELECT %1 FROM torneo ORDER BY id_tor").arg(kTournamentColumns));
    }
};

TEST_F(TitleCaseConversionTest, ConvertsTheFreeTextsOfAthletesAndRealTournaments)
{
    fill();
    convertFromMenu();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(
        messages[0],
        shown("¿ Desea Convertir El Formato De Los Datos De Las Tablas En Formato De Titulo ?"));
    EXPECT_EQ(messages[1], shown("Los Datos Se Han Convertido Con Exito"));
    // Keys, codes and Nulls as they were; the pseudo-tournament untouched.
    EXPECT_EQ(rows(),
              QStringList({QString::fromUtf8(
                               "ARG-1|Pérez, Juan|José Pérez|<null>|Estudiante|Av. Colón 1234|"
                               "Juan.perez@mail.com|Villa María|Alta Gracia|Córdoba|Ana  Gómez|"
                               "ARG|CLUB"),
                           QString::fromUtf8("ARG-2|María De Los Ángeles Fernández Del Valle|"
                                             "<null>|<null>|<null>|<null>||<null>|<null>|<null>|"
                                             "<null>|ARG|ÑANDÚ"),
                           "12|MARCA SUELTA|FEDERACION ATLETICA|<null>|CBA|ARG|Nacional",
                           "ARG-CBA-01/03/2025-Nacional|Copa Escuela De Atletismo Norte-sur (cba) "
                           "2025|Federacion Atletica|<null>|CBA|ARG|Nacional"}));
}

TEST_F(TitleCaseConversionTest, LongNamesAreKeptWholeAndWithinTheStoredBound)
{
    // A synchronised name longer than the athletes window takes is not cut; letters whose
    // full capital or small form is longer ("ß", "İ") keep their length, so a name of 255
    // characters stays within what any writer stores.
    const QString name52 =
        QString::fromUtf8("FERNÁNDEZ DE LA PEÑA Y OCAMPO, MAXIMILIANO SEBASTIÁN");
    const QString name255 = QString::fromUtf8("ßİ") + QString(253, u'X');
    athlete({"ARG-52", name52, {}, {}, {}, {}, {}, {}, {}, {}, {}, "ARG", "C"});
    athlete({"ARG-255", name255, {}, {}, {}, {}, {}, {}, {}, {}, {}, "ARG", "C"});
    QString error;
    ASSERT_TRUE(maintenance::convertToTitleCase({}, &error)) << error.toStdString();
    EXPECT_EQ(
        sqlRows("SELECT nombre FROM atleta WHERE id_atl = 'ARG-52'"),
        QStringList{QString::fromUtf8("Fernández De La Peña Y Ocampo, Maximiliano Sebastián")});
    const QString titled = sqlRows("SELECT nombre FROM atleta WHERE id_atl = 'ARG-255'").value(0);
    EXPECT_EQ(titled.size(), 255);
    EXPECT_TRUE(platform::schema::fitsStored(u"atleta", u"nombre", titled));
}

TEST_F(TitleCaseConversionTest, CancelOrAFailureChangesNothing)
{
    fill();
    const QStringList before = rows();
    convertFromMenu(false);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(rows(), before);

    // The tournaments cannot be written once the athletes are.
    lockTable("torneo");
    messages.clear();
    convertFromMenu();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(
        shown(QString::fromUtf8("No se pudieron convertir los datos; quedaron como estaban: "))))
        << messages[1].toStdString();
    EXPECT_EQ(rows(), before);
}

// A file another program holds refuses the conversion as it refuses every other save: told
// in the secretary's words, in the interface language, and nothing converted.
TEST_F(TitleCaseConversionTest, AFileAnotherProgramHoldsIsToldInWords)
{
    fill();
    const QStringList before = rows();
    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        messages.clear();
        {
            testing_support::FileHeldByAnotherProgram other(db.databaseFile());
            ASSERT_TRUE(other.held);
            convertFromMenu();
        }
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1],
                  shell::messageText(QString::fromUtf8("No se pudieron convertir los datos; "
                                                       "quedaron como estaban: %1"),
                                     {QString::fromUtf8(words)}));
        EXPECT_EQ(rows(), before);
    }
}

} // namespace
