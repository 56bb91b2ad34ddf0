#pragma once

// The athletes window with the photo buttons registered, on an athlete being modified.
#include "athletes/AthletePhotos.h"
#include "athletes/AthletesFixture.h"
#include "credentials/Register.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

namespace credentials_test {

using athletes_test::execSql;
using athletes_test::scalar;

class PhotoTest : public athletes_test::AthletesTest {
protected:
    void SetUp() override
    {
        AthletesTest::SetUp();
        credentials::registerWindows();
    }
    // A small picture of `format` at `path` (inside or outside the photo folder).
    static void picture(const QString& path, const char* format = "PNG")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(path, format)) << path.toStdString();
    }
    // The register on this athlete, modifying him.
    athletes::FormAtle& modify(const QString& name)
    {
        athletes::FormAtle& w = openRegister();
        search(w, name);
        w.CmdMod->trigger();
        EXPECT_TRUE(w.CmdExa->isEnabled() && w.CmdWeb->isEnabled() && w.CmdEliFot->isEnabled());
        return w;
    }
    static QString storedPhoto()
    {
        return athletes_test::scalar("SELECT foto FROM atleta")->toString();
    }
    // The photo area shows the picture (true) or the notice (false).
    static bool showsPicture(const athletes::FormAtle& w)
    {
        EXPECT_NE(w.Fotografia->isHidden(), w.LabFoto->isHidden()) << "exactly one shows";
        return !w.Fotografia->isHidden();
    }
};

} // namespace credentials_test
