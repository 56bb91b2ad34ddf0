#pragma once

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "signin/Passwords.h"
#include "signin/ProgramEnd.h"
#include "signin/SignedIn.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sodium.h>

namespace signin_testing {

// A fresh database (with its built-in account awaiting a password), scripted windows and
// nobody signed in.
class SigninTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(sodium_init(), 0);
        testing_support::freshShellState(db.baseFolder());
        shell::clearLaunchers();
        signin::resetSignedIn();
        signin::setProgramEnd([this] { ++programEnds; });
    }
    void TearDown() override
    {
        signin::setProgramEnd({});
        shell::clearLaunchers();
        signin::resetSignedIn();
    }

    // An account whose password is stored as given (a hash unless `clear`). Its hash is
    // made at the lowest cost, so that checking it keeps the tests quick.
    static void addAccount(const QString& name, const QString& password, const QString& profile,
                           bool clear = false)
    {
        ASSERT_TRUE(platform::execSql(
            "INSERT INTO usuario (Id_Usuario, \"Contraseña\", Perfil) VALUES (?, ?, ?)",
            {name, clear ? password : cheapHash(password), profile}));
    }
    static QString cheapHash(const QString& password)
    {
        const QByteArray bytes = password.toUtf8();
        char out[crypto_pwhash_STRBYTES];
        EXPECT_EQ(crypto_pwhash_str(out, bytes.constData(), bytes.size(),
                                    crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
                  0);
        return QString::fromLatin1(out);
    }
    static QVariant storedPassword(const QString& name)
    {
        return platform::scalar("SELECT \"Contraseña\" FROM usuario WHERE Id_Usuario = ?", {name})
            .value_or(QVariant());
    }
    // Event-log rows, oldest first, as "Nombre|Usuario".
    static QStringList logRows()
    {
        QStringList rows;
        QSqlQuery q(platform::Database::connection());
        q.exec("SELECT Nombre, Usuario FROM Visor ORDER BY id");
        while (q.next())
            rows << q.value(0).toString() + u'|' + q.value(1).toString();
        return rows;
    }

    // Closes the next message window, recording its text in `shown`.
    void answerNotice(bool accept = false)
    {
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            shown << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }
    // A message as the message window shows it.
    static QString asShown(const QString& spanish) { return shell::titleCase(spanish); }

    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
    QStringList shown;
    int programEnds = 0;
};

} // namespace signin_testing
