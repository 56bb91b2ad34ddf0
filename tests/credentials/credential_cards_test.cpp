// What a credential card prints, and the page of six cards as the engine lays it out.
#include "../platform/report/PdfText.h"
#include "CredentialsFixture.h"
#include "platform/report/Fonts.h"
#include "platform/report/Painter.h"

#include <QTemporaryDir>

using namespace credentials;
using namespace credentials_test;

namespace {

using CredentialCards = CredentialsTest;

CardAthlete example()
{
    return {"ARG-12345678", "Perez Juan", "1990", "CAX", "ASB", "FPB", "ARG", "ARG", "falla.gif"};
}

CardAthletes numbered(int count)
{
    CardAthletes list;
    for (int i = 1; i <= count; ++i)
        list.push_back({QStringLiteral("arg-%1").arg(i), QStringLiteral("Atleta %1").arg(i), "1990",
                        "CLU", "ASO", "FPB", "ARG", "ARG", "falla.gif"});
    return list;
}

Page onlyPage(const std::optional<platform::report::PageRecord>& record)
{
    EXPECT_TRUE(record && record->pages.size() == 1);
    return record && !record->pages.empty() ? record->pages.front() : Page();
}

} // namespace

TEST_F(CredentialCards, DataLinesTranslateTheirLabelsButAsoAndFedNac)
{
    const CardContent spanish = cardContent(example());
    EXPECT_EQ(spanish.name, "PEREZ JUAN");
    EXPECT_EQ(spanish.key, "ARG-12345678");
    EXPECT_EQ(spanish.lines, QString::fromUtf8("Año: 1990\r\nClave: ARG-12345678\r\n"
                                               "Club: CAX Aso:ASB\r\nFed.Prov: FPB Fed.Nac: ARG\r\n"
                                               "Pais: ARG\r\n"));

    shell::mod().Idioma_Actual = "Ingles";
    ASSERT_TRUE(testing_support::writeTranslations(
        "Año:,Year:\r\nClave:,Key:\r\nClub:,Team:\r\nFed.Prov:,Prov.Fed:\r\nPais:,Country:\r\n"
        "Aso:,Assoc:\r\nFed.Nac:,Nat.Fed:\r\n"));
    EXPECT_EQ(cardContent(example()).lines,
              QString::fromUtf8("Year: 1990\r\nKey: ARG-12345678\r\nTeam: CAX Aso:ASB\r\n"
                                "Prov.Fed: FPB Fed.Nac: ARG\r\nCountry: ARG\r\n"));
}

TEST_F(CredentialCards, APhotoIsAFileOfThePhotoFolderUnlessNamedFallaGif)
{
    const QString folder = athletes::photoFolder() + "/";
    picture(folder + "x.jpg");
    picture(folder + "2019/y.jpg");
    picture(folder + "FALLA.GIF");
    picture(db.baseFolder() + "fuera.jpg");
    const struct {
        QString foto;
        QString file;
    } cases[] = {
        {"x.jpg", folder + "x.jpg"},
        {"2019/y.jpg", folder + "2019/y.jpg"},
        {"2019\\y.jpg", folder + "2019/y.jpg"}, // written on Windows
        {"FALLA.GIF", ""},                      // there, but it means "no photo"
        {"falla.gif", ""},
        {db.baseFolder() + "fuera.jpg", ""}, // outside the folder
        {"../fuera.jpg", ""},
        {"no_esta.jpg", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        CardAthlete a = example();
        a.foto = c.foto;
        EXPECT_EQ(cardContent(a).photoFile, c.file) << c.foto.toStdString();
    }

    // On the page: the photo box shows the picture, or is hidden.
    CardAthletes two = numbered(2);
    two[0].foto = "2019/y.jpg";
    two[1].foto = "FALLA.GIF";
    const Page page = onlyPage(cardPage(two, {}));
    const auto photos = cardItems(page, "Imagen");
    ASSERT_EQ(photos.size(), 6u);
    EXPECT_FALSE(photos[0]->hidden);
    EXPECT_EQ(photos[0]->picture.size(), QSize(4, 3));
    EXPECT_TRUE(photos[1]->hidden);
}

TEST_F(CredentialCards, APageSetsSixCardsInTwoColumnsAndHidesTheEmptyOnes)
{
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const Page page = onlyPage(cardPage(numbered(4), {"Sistema", logo, false}, QPointF(720, 720)));
    // Frames at their places from the origin: left column, right column, bottom row.
    const auto frames = cardItems(page, "Cua");
    ASSERT_EQ(frames.size(), 6u);
    const QPointF places[] = {{795, 855},   {795, 3600}, {5640, 855},
                              {5640, 3600}, {795, 6345}, {5640, 6330}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(frames[i]->rect, QRectF(places[i], QSizeF(4815, 2715))) << i;
        EXPECT_EQ(frames[i]->hidden, i >= 4) << i;
    }
    EXPECT_EQ(shownTexts(page), QStringList({"ATLETA 1", "ATLETA 2", "ATLETA 3", "ATLETA 4"}));
    EXPECT_EQ(shownTexts(page, "Tit"), QStringList({"ARG-1", "ARG-2", "ARG-3", "ARG-4"}));
    EXPECT_EQ(shownTexts(page, "Sis"), QStringList(4, "Sistema"));
    for (const char* item : {"Nom", "Imagen", "Text", "img", "Tit", "Sis"})
        EXPECT_TRUE(cardItems(page, item)[4]->hidden && cardItems(page, item)[5]->hidden) << item;
    // Every data line is on the card, each on a line of its own.
    const DrawItem* text = cardItems(page, "Text")[0];
    EXPECT_EQ(
        text->text.split(u'\n'),
        QString::fromUtf8("Año: 1990\nClave: arg-1\nClub: CLU Aso:ASO\nFed.Prov: FPB Fed.Nac: "
                          "ARG\nPais: ARG")
            .split(u'\n'));
    EXPECT_TRUE(QRectF(frames[0]->rect).contains(text->rect));
    EXPECT_EQ(cardItems(page, "img")[0]->picture, logo);
    EXPECT_EQ(cardItems(page, "Separador").size(), 1u);

    // No logo: the logo box is hidden; the rest of the card stands.
    const Page noLogo = onlyPage(cardPage(numbered(1), {"Sistema", QImage(), false}));
    EXPECT_TRUE(cardItems(noLogo, "img")[0]->hidden);
    EXPECT_FALSE(cardItems(noLogo, "Nom")[0]->hidden);
}

TEST_F(CredentialCards, BlackAndWhiteTurnsNameKeyAndTitleBlack)
{
    const QColor grey(0x80, 0x80, 0x80);
    for (const bool blackAndWhite : {false, true}) {
        const Page page = onlyPage(cardPage(numbered(6), {"Sistema", QImage(), blackAndWhite}));
        for (const char* item : {"Nom", "Tit", "Sis"})
            for (const DrawItem* d : cardItems(page, item))
                EXPECT_EQ(d->color, blackAndWhite ? QColor(Qt::black) : grey) << item;
        for (const DrawItem* d : cardItems(page, "Text"))
            EXPECT_EQ(d->color, QColor(Qt::black));
    }
}

// A long name, long team codes and a long system title: each text stands whole inside its
// box and the card's frame, in smaller letters or on a second line, on the page record and
// on paper; a short name keeps its size.
TEST_F(CredentialCards, LongTextsFitTheirBoxesOnTheCard)
{
    CardAthletes two = numbered(2);
    two[0].nombre = "Martinez Valentina Herminia de las Mercedes";
    two[0].federacionpro = "FEDSANTAFE";
    two[0].federacionnac = "ARGENTINA";
    const QString title = QString::fromUtf8(
        "Secretaría de Competencias de la Federación Atlética del Litoral Argentino");
    const auto record = cardPage(two, {title, QImage(), false});
    const Page page = onlyPage(record);
    const auto whole = [](const DrawItem* d) { return d->text.split(u'\n').join(u' '); };
    EXPECT_EQ(whole(cardItems(page, "Nom")[0]), "MARTINEZ VALENTINA HERMINIA DE LAS MERCEDES");
    EXPECT_LT(cardItems(page, "Nom")[0]->font.points, 9.75);
    EXPECT_EQ(cardItems(page, "Nom")[1]->font.points, 9.75);
    EXPECT_EQ(cardItems(page, "Nom")[1]->text, "ATLETA 2");
    EXPECT_EQ(whole(cardItems(page, "Sis")[0]), title);
    const QStringList lines = cardItems(page, "Text")[0]->text.split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], "Fed.Prov: FEDSANTAFE Fed.Nac: ARGENTINA");
    const QRectF inside = cardItems(page, "Fondo")[0]->rect;
    for (const char* name : {"Nom", "Text", "Tit", "Sis"}) {
        const DrawItem* d = cardItems(page, name)[0];
        EXPECT_TRUE(inside.contains(d->rect)) << name;
        const QFontMetricsF& metrics = platform::report::printMetrics(d->font);
        for (const QString& line : d->text.split(u'\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), d->rect.width() + 0.01) << name;
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath("tarjetas.pdf");
    QString error;
    ASSERT_TRUE(platform::report::writePdf(*record, pdf, &error)) << error.toStdString();
    const QString printed = report_fixture::pdfPages(pdf).join(u' ').simplified();
    for (const QString& text : {QString("MARTINEZ VALENTINA HERMINIA"), QString("DE LAS MERCEDES"),
                                QString("Fed.Nac: ARGENTINA"), QString("Litoral Argentino")})
        EXPECT_TRUE(printed.contains(text))
            << text.toStdString() << " in " << printed.toStdString();
}
