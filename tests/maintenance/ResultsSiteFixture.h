#pragma once

#include "maintenance/Register.h"
#include "maintenance/TransferStatus.h"
#include "platform/net/TransferControl.h"
#include "shell/FormMenWindow.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"
#include "tournaments/TournamentFixture.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace testing_support {

// The uploads and downloadable files of the results site: a fresh database with one
// tournament of country BRA and place code XYZ, this folder's commands registered, the
// main window loaded (its status line shows the transfers), every notice answered with
// its text kept in `messages`.
class ResultsSiteTest : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        maintenance::registerWindows();
        seams.answerApart = [this](QDialog& d) -> std::optional<int> {
            auto* box = dynamic_cast<shell::FormAten*>(&d);
            if (!box)
                return std::nullopt;
            messages << box->men();
            box->cmdCerMen->trigger();
            return box->result();
        };
        men.load();
        insertTournament("BRA-XYZ-01/03/2025-Nacional", "Copa", "Nacional", "01/03/2025", "XYZ");
        exec("UPDATE torneo SET pais = 'BRA'");
    }
    void TearDown() override
    {
        maintenance::Servidor().cancel();
        maintenance::Servidor2().cancel();
        tournaments::unloadFormTor();
        TournamentTest::TearDown();
    }

    // The tournament window showing the tournament.
    static tournaments::FormTor& tournamentWindow()
    {
        tournaments::FormTor& w = tournaments::formTor();
        w.load();
        w.cmdnacional->click();
        return w;
    }

    // A file of the user's, outside the base folder.
    QString userFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = userFolder.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    shell::FormMenWindow men;
    QTemporaryDir userFolder;
};

} // namespace testing_support
