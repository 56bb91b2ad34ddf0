#pragma once

// The uploads to a real FTP server on 127.0.0.1 (pyftpdlib), sent from the tournament
// window's upload window with every notice's text kept.
#include "ResultsSiteFixture.h"
#include "maintenance/FormFTP.h"
#include "maintenance/ResultsServer.h"
#include "maintenance/TransferStatus.h"
#include "platform/net/FtpUpload.h"
#include "shell/Settings.h"
#include "support/LocalFtpServer.h"
#include "support/StoppedUpload.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace testing_support {

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// A file the site already holds.
inline bool writeFormer(const QString& path)
{
    QFile former(path);
    return former.open(QIODevice::WriteOnly) && former.write("former") == 6;
}

using Security = LocalFtpServer::Security;

class HeavyFtpUploadTest : public ResultsSiteTest {
protected:
    void SetUp() override
    {
        ResultsSiteTest::SetUp();
        states =
            QObject::connect(&maintenance::Servidor(), &platform::TransferControl::stateChanged,
                             [this](int s) { seen << s; });
    }
    void TearDown() override
    {
        QObject::disconnect(states);
        ResultsSiteTest::TearDown();
    }

    void configure(const LocalFtpServer& server, bool allowUnencrypted,
                   const QString& password = LocalFtpServer::kPassword)
    {
        ASSERT_TRUE(server.started());
        shell::setSetting("ftp/host", "127.0.0.1");
        shell::setSetting("ftp/puerto", server.port());
        shell::setSetting("ftp/usuario", LocalFtpServer::kUser);
        shell::setSetting("ftp/permitir_sin_cifrar", allowUnencrypted);
        shell::setSetting("ftp/certificados", server.certificate());
        maintenance::storeResultsServerPassword(password);
    }

    // Sends `path` from the upload window of the tournament window and waits for the end.
    void uploadFromWindow(const QString& path)
    {
        startFromWindow(path);
        waitForTheEnd();
    }
    void startFromWindow(const QString& path)
    {
        tournaments::FormTor& w = tournamentWindow();
        seams.onNext<maintenance::FormFTP>([path](maintenance::FormFTP& f) {
            f.text->setText(path);
            f.Cmdftp->click();
            return int(QDialog::Rejected);
        });
        w.Cmdftp->click();
    }
    void waitForTheEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return !maintenance::Servidor().busy(); }, 90000));
    }

    // The pictures' folder of the tournament on `server`, holding a former "fotos.jpg"
    // where `former`; nothing told or seen yet.
    QString picturesFolder(const LocalFtpServer& server, bool former = true)
    {
        const QString pictures =
            server.folder("public_html/torneos_dinamicos/usuarios/XYZ/imagenes");
        if (former) {
            EXPECT_TRUE(writeFormer(pictures + "/fotos.jpg"));
        }
        messages.clear();
        seen.clear();
        return pictures;
    }
    QString picturesHoldingAFormerPhoto(const LocalFtpServer& server)
    {
        return picturesFolder(server, true);
    }

    // The notice of a failed upload of `name` as it reads: its sentences in order.
    static QString told(const QList<shell::FilledText>& sentences)
    {
        QStringList shown;
        for (const shell::FilledText& sentence : sentences)
            shown << sentence.shown();
        return shown.join(QStringLiteral(". "));
    }

    QList<int> seen;
    QMetaObject::Connection states;
};

} // namespace testing_support
