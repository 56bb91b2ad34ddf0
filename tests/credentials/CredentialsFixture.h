#pragma once

// The credentials window's tests: the entries tests' database (two tournaments, a few
// athletes), the credentials openers registered, and helpers that read the cards shown.
#include "athletes/AthletePhotos.h"
#include "athletes/Register.h"
#include "credentials/CardPage.h"
#include "credentials/FormCre.h"
#include "credentials/Register.h"
#include "entries/EntriesFixture.h"
#include "entries/EntryService.h"
#include "platform/db/Recordset.h"
#include "support/WindowLists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QTest>

namespace credentials_test {

using platform::report::DrawItem;
using platform::report::Page;
using testing_support::T;
using testing_support::T2;

class CredentialsTest : public testing_support::EntriesTest {
protected:
    void SetUp() override
    {
        EntriesTest::SetUp();
        credentials::registerWindows();
    }
    void TearDown() override
    {
        athletes::unloadFormAtle();
        EntriesTest::TearDown();
        EXPECT_TRUE(seams.modalHandlers.empty()) << "a scripted window was not shown";
    }

    // An athlete with every column a card shows.
    static void athlete(const QString& key, const QString& name, const QString& photo = "falla.gif",
                        const QString& club = "CLU", const QString& aso = "ASO")
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, \"Año\", pais, Num_dni, Club, "
             "asociacion, federacionpro, federacionnac, foto) "
             "VALUES (?, ?, 'M', '1990', 'ARG', ?, ?, ?, 'FPB', 'ARG', ?)",
             {key, name, key.section(u'-', 1), club, aso, photo});
    }
    // `count` athletes "Atleta 01", "Atleta 02"... (keys "ARG-01"...).
    static void numberedAthletes(int count)
    {
        for (int i = 1; i <= count; ++i)
            athlete(QStringLiteral("ARG-%1").arg(i, 2, 10, QChar(u'0')),
                    QStringLiteral("Atleta %1").arg(i, 2, 10, QChar(u'0')));
    }
    // A small picture in the photo folder (or anywhere).
    static void picture(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    }

    // The items of one name on each of the six cards of a page, card 0 first.
    static std::vector<const DrawItem*> cardItems(const Page& page, const char* name)
    {
        return page.items(QString::fromLatin1(name));
    }
    // What the shown cards of a page print under `name` (hidden cards left out).
    static QStringList shownTexts(const Page& page, const char* name = "Nom")
    {
        QStringList texts;
        for (const DrawItem* item : cardItems(page, name))
            if (!item->hidden)
                texts << item->text;
        return texts;
    }
    static QStringList shownNames(const credentials::FormCre& w)
    {
        return shownTexts(w.Tarjetas->page().pages.front());
    }

    // Opens the window through a registered opener and checks it while it is shown.
    void whenShown(const std::function<void(credentials::FormCre&)>& check)
    {
        seams.onNext<credentials::FormCre>([check](credentials::FormCre& w) {
            check(w);
            return int(QDialog::Rejected);
        });
    }
};

} // namespace credentials_test
