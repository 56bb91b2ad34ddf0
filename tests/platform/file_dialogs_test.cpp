// The program's own save dialog (not a scripted one): a default suffix goes on a name
// typed without one before the dialog gives it back, so the name it gives is the file
// that is written; a name with a suffix of its own keeps it.
#include "platform/seams/Seams.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types `name` into the save dialog once it shows, and accepts it.
QString saveAs(const QString& folder, const QString& name, const QString& suffix,
               QString* seenSuffix)
{
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *seenSuffix = dialog->defaultSuffix();
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept(); // as "Guardar" does
    });
    return platform::seams::fileDialogs().saveFile(nullptr, QStringLiteral("GUARDAR"), folder,
                                                   QStringLiteral("Bases de datos (*.db)"), suffix);
}

} // namespace

TEST(FileDialogs, TheSaveDialogPutsTheDefaultSuffixOnANameWithoutOne)
{
    QTemporaryDir dir;
    QString seen;
    EXPECT_EQ(saveAs(dir.path(), QStringLiteral("envio"), QStringLiteral("db"), &seen),
              dir.filePath(QStringLiteral("envio.db")));
    EXPECT_EQ(seen, QStringLiteral("db"));
    EXPECT_EQ(saveAs(dir.path(), QStringLiteral("envio.copia"), QStringLiteral("db"), &seen),
              dir.filePath(QStringLiteral("envio.copia")));
}
