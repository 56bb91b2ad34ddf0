// What a credential card prints, and the page of six cards as the engine lays it out.
#include "CredentialsFixture.h"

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
    // Every data line is on the card, broken where the box is too narrow, as a label does.
    const DrawItem* text = cardItems(page, "Text")[0];
    EXPECT_EQ(text->text.split(u'\n').join(u' ').simplified(),
              QString::fromUtf8("Año: 1990 Clave: arg-1 Club: CLU Aso:ASO Fed.Prov: FPB Fed.Nac: "
                                "ARG Pais: ARG"));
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
