// The zip archive of the web copy for the site's unpacking page, read back with libzip.
#include "maintenance/DatabaseArchive.h"
#include "shell/ModuleState.h"
#include "support/ShellState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

namespace {

// Every entry of the archive: name -> bytes; empty when it cannot be opened.
std::map<QString, QByteArray> entries(const QString& archive)
{
    std::map<QString, QByteArray> out;
    int code = 0;
    // A null handle gives an empty map, so a missing or unreadable archive shows up in the tests
    // as a wrong entry count or content.
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, i, 0, &st);
        QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, i, 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        // The name belongs to the open archive, so it is copied into a QString before zip_close.
        // Two entries of the same name would share one slot, the later one winning.
        out[QString::fromUtf8(st.name)] = bytes;
    }
    zip_close(zip);
    return out;
}

class DatabaseArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::freshShellState(dir.path() + u'/'); }
    QString base(const QString& name) const { return dir.path() + u'/' + name; }
    // A failed ASSERT here returns from this helper only; the calling test runs on. The file is
    // closed as f goes out of scope, so the bytes are on file before the archive code reads them.
    void write(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(base(name)).path());
        QFile f(base(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(DatabaseArchiveTest, TheArchiveHoldsTheWebCopyNamedWithoutItsFolder)
{
    const QString archive = base("base_de_datos_Web/actualizar_base_competencia.zip");
    QString error;
    // This call has to come before the database is written below: it covers the missing source.
    EXPECT_FALSE(maintenance::Rut_crear_zip(&error)) << "no web copy yet";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(archive));

    QByteArray database(300'000, '\0');
    // The bytes repeat every 251 positions (0, 7, 14, ... and 252 % 251 = 1 at i = 36), so a block
    // shifted by a power of two would not compare equal.
    for (int i = 0; i < database.size(); ++i)
        database[i] = char(i * 7 % 251);
    write("base_de_datos_Web/base_competencia.db", database);
    // These bytes are no zip, so the single entry read back shows that the old file was replaced.
    write("base_de_datos_Web/actualizar_base_competencia.zip", "an older archive");
    ASSERT_TRUE(maintenance::Rut_crear_zip(&error)) << error.toStdString();
    const auto packed = entries(archive);
    // ASSERT, since begin() of an empty map must not be dereferenced below.
    ASSERT_EQ(packed.size(), 1u);
    EXPECT_EQ(packed.begin()->first, "base_competencia.db");
    EXPECT_TRUE(packed.begin()->second == database);
}

TEST_F(DatabaseArchiveTest, AFileThatCannotBeReadLeavesNoArchive)
{
    write("a.txt", "uno");
    const QString archive = base("salida.zip");
    QString error;
    // The readable file comes first, so a good entry ahead of the missing one must not leave a
    // partial archive.
    EXPECT_FALSE(maintenance::writeZipArchive(
        archive, {{base("a.txt"), "a.txt"}, {base("falta.txt"), "falta.txt"}}, &error));
    EXPECT_TRUE(error.contains("falta.txt")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(archive));

    // The entry name is independent of the name on disk, and its ñ must survive the round trip as
    // UTF-8.
    ASSERT_TRUE(maintenance::writeZipArchive(
        archive, {{base("a.txt"), QString::fromUtf8("año.txt")}}, &error))
        << error.toStdString();
    EXPECT_EQ(entries(archive),
              (std::map<QString, QByteArray>{{QString::fromUtf8("año.txt"), "uno"}}));
}
