#pragma once

// LibreOffice as the oracle of the workbook tests: it stands in for the user's spreadsheet
// program and shows what a written workbook holds. Its start is slow: the suites that use it
// are "Heavy" ones (ctest label "heavy").
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace testing_support {

constexpr int kLibreOfficeTimeoutMs = 240 * 1000;

// Converts `workbooks` by LibreOffice's filter `filter` ("xls:MS Excel 97") to files of
// the same names in `outFolder` with one LibreOffice run on a profile of its own in
// `profileFolder`; "" or what went wrong. With `recalculate` every formula is worked out
// again on loading, so that the files show what the formulas give rather than the values
// stored beside them.
inline QString convertWorkbooks(const QString& filter, const QStringList& workbooks,
                                const QString& outFolder, const QString& profileFolder,
                                bool recalculate = false)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QStringLiteral("soffice not found (tools/setup installs libreoffice-calc-nogui)");
    if (recalculate) {
        const QString user = profileFolder + QStringLiteral("/user");
        QFile settings(user + QStringLiteral("/registrymodifications.xcu"));
        if (!QDir().mkpath(user) || !settings.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the LibreOffice profile in ") + profileFolder;
        settings.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)");
    }
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                          QUrl::fromLocalFile(profileFolder).toString(),
                                      QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                      QStringLiteral("--convert-to"), filter,
                                      QStringLiteral("--outdir"), outFolder} +
                              workbooks);
    if (!office.waitForFinished(kLibreOfficeTimeoutMs)) {
        office.kill();
        office.waitForFinished();
        return QStringLiteral("LibreOffice did not finish in time: ") +
               QString::fromLocal8Bit(office.readAll());
    }
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0)
        return QStringLiteral("LibreOffice failed: ") + QString::fromLocal8Bit(office.readAll());
    return QString();
}

// The same to UTF-8 CSV files: what LibreOffice shows of each workbook's first sheet.
inline QString convertToCsv(const QStringList& workbooks, const QString& outFolder,
                            const QString& profileFolder, bool recalculate = false)
{
    return convertWorkbooks(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), workbooks,
                            outFolder, profileFolder, recalculate);
}

// The lines of a CSV file LibreOffice wrote, without their line ends.
inline QStringList csvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing> ") + path};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

} // namespace testing_support
