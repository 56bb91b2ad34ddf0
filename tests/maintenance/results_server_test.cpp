// The results site's account in velmarok.ini: defaults, the administrator's settings, and
// a password that leaves the file readable by its owner only, from the start on.
#include "maintenance/Register.h"
#include "maintenance/ResultsServer.h"
#include "platform/Files.h"
#include "shell/DatabaseIndexes.h"
#include "shell/FormIni.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/SecondCopyLock.h"
#include "shell/Settings.h"
#include "support/ShellState.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace maintenance;

namespace {

// These tests check how the results account is read from the settings file and what that does to
// the file's permission bits. Each case begins with fresh shell state on its own temporary folder,
// fills the file through the settings calls or as raw ini text, then reads back the account and
// the mode. The start-up case goes through the splash form and the exit calls instead of asking
// for the account. The last case only derives a page address from a setting.
class ResultsServerTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::freshShellState(dir.path() + u'/'); }

    QString ini() const { return shell::dataFile(platform::files::kSettings); }
    // Keeps the permission bits alone: a regular file's 0100600 gives 0600. A file that cannot be
    // examined gives 0, which matches none of the expected modes.
    unsigned mode() const
    {
        struct stat s {};
        return ::stat(QFile::encodeName(ini()).constData(), &s) == 0 ? (s.st_mode & 0777) : 0;
    }
    // Replaces the whole file. The permissions are set after the close, so neither the umask nor
    // the mode left by an earlier write decides them. A failed assertion here leaves only this
    // helper, not the calling test.
    void writeIni(const QByteArray& text, QFile::Permissions permissions)
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        ASSERT_TRUE(f.setPermissions(permissions));
    }

    QTemporaryDir dir;
};

// 0644: read and write for the owner (0600), read for the group (0040) and for others (0004).
constexpr QFile::Permissions kShared =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

} // namespace

TEST_F(ResultsServerTest, TheAccountComesFromTheSettingsAndNoneIsBuiltIn)
{
    platform::FtpAccount a = resultsServerAccount();
    EXPECT_EQ(a.host, "");
    EXPECT_FALSE(resultsServerConfigured());
    EXPECT_EQ(a.port, 21);
    EXPECT_EQ(a.user, "");
    EXPECT_EQ(a.password, "");
    EXPECT_FALSE(a.allowUnencrypted) << "TLS unless an administrator says otherwise";
    EXPECT_EQ(a.caFile, "");

    // The blank at each end must be gone when the account is read back.
    shell::setSetting("ftp/host", " ftp.resultados.example ");
    shell::setSetting("ftp/puerto", 2121);
    shell::setSetting("ftp/usuario", "federacion");
    shell::setSetting("ftp/permitir_sin_cifrar", true);
    shell::setSetting("ftp/certificados", "/etc/velmarok/ca.pem");
    EXPECT_FALSE(resultsServerConfigured()) << "a host and a user without a password";
    storeResultsServerPassword("s3creta");
    // The account is a value read at the call, so it has to be fetched again after the settings
    // change.
    a = resultsServerAccount();
    EXPECT_TRUE(resultsServerConfigured());
    EXPECT_EQ(a.host, "ftp.resultados.example");
    EXPECT_EQ(a.port, 2121);
    EXPECT_EQ(a.user, "federacion");
    EXPECT_TRUE(a.allowUnencrypted);
    EXPECT_EQ(a.caFile, "/etc/velmarok/ca.pem");
}

TEST_F(ResultsServerTest, AStoredPasswordLeavesTheSettingsFileToItsOwnerThroughLaterWrites)
{
    // Creates the file, so that there is a mode to loosen, and leaves a value that the password's
    // write must preserve.
    shell::setSetting("licencias/url", "https://licencias.example/");
    ASSERT_TRUE(QFile::setPermissions(ini(), kShared));

    storeResultsServerPassword("nueva-clave");
    EXPECT_EQ(mode(), 0600u);
    EXPECT_EQ(resultsServerAccount().password, "nueva-clave");

    shell::setSetting("ftp/host", "ftp.resultados.example");
    EXPECT_EQ(mode(), 0600u) << "a later setting keeps the mode";
    EXPECT_EQ(resultsServerAccount().password, "nueva-clave");
    EXPECT_EQ(shell::setting("licencias/url").toString(), "https://licencias.example/");

    // Stored into no file yet: the file is made owner-only.
    QFile::remove(ini());
    storeResultsServerPassword("otra");
    EXPECT_EQ(mode(), 0600u);
}

TEST_F(ResultsServerTest, APasswordWrittenByHandIsProtectedWhenTheAccountIsRead)
{
    writeIni("[licencias]\nurl=https://licencias.example/\n", kShared);
    // The result is dropped: the call is made for what it may do to the file's mode.
    resultsServerAccount();
    EXPECT_EQ(mode(), 0644u) << "no password, nothing to hide";

    writeIni("[ftp]\nhost=ftp.resultados.example\nclave=escrita-a-mano\n", kShared);
    EXPECT_EQ(resultsServerAccount().password, "escrita-a-mano");
    EXPECT_EQ(mode(), 0600u);
}

TEST_F(ResultsServerTest, APasswordWrittenByHandIsProtectedAtStart)
{
    // The start reads its base folder from the fixed folder: this test's folder.
    const QString basePath = platform::fixedFolder() + platform::files::kBasePath;
    {
        // The inner scope closes the file, so its text is on disk before the start reads it.
        QFile f(basePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QFile::encodeName(dir.path()));
    }
    shell::clearLaunchers();
    registerWindows();
    const struct {
        const char* ini;
        unsigned mode;
    } cases[] = {
        {"[licencias]\nurl=https://licencias.example/\n", 0644},
        {"[ftp]\nhost=ftp.resultados.example\nclave=escrita-a-mano\n", 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        // Puts the mode back to 0644 in each round, so a 0600 seen afterwards comes from the load.
        writeIni(c.ini, kShared);
        {
            shell::FormIni splash;
            ASSERT_TRUE(splash.load());
        }
        // The account has not been asked for in this round, so the load alone accounts for the
        // mode.
        EXPECT_EQ(mode(), c.mode);
        // The exit writes its settings into the file: its mode stays.
        shell::closeDatabaseAtExit();
        shell::releaseSecondCopyLock();
        EXPECT_EQ(mode(), c.mode);
    }
    shell::clearLaunchers();
    // This file lies in the fixed folder, so the temporary folder's removal would not take it
    // away.
    QFile::remove(basePath);
}

TEST_F(ResultsServerTest, TheUnpackingPageLiesUnderTheWebSiteSetting)
{
    EXPECT_FALSE(unpackingPage().isValid());
    // A closing slash on the site is not doubled. An address without a scheme, or with ftp, gives
    // an invalid page, whose text is empty.
    const struct {
        const char* site;
        const char* page;
    } cases[] = {
        {"https://resultados.example.org",
         "https://resultados.example.org/php_zip/descomprimir.php"},
        {"https://example.org/sitio/", "https://example.org/sitio/php_zip/descomprimir.php"},
        {"resultados.example.org", ""},
        {"ftp://resultados.example.org", ""},
    };
    for (const auto& c : cases) {
        shell::setSetting("sitio_web/url", c.site);
        EXPECT_EQ(unpackingPage().toString(), c.page) << c.site;
    }
}
