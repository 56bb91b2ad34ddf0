// A received exchange file (or a backup to restore): any bytes at all. The inspection
// refuses or accepts them without writing a byte into the file or beside it; an accepted
// file gives its lists (or a reason), a line for every tournament, and its merge either goes
// through whole or leaves the working database as it was.
#include "FuzzInput.h"
#include "maintenance/ForeignFile.h"
#include "maintenance/ReceivedBounds.h"
#include "maintenance/ReceivedLists.h"
#include "maintenance/ReceivedMerge.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <QFile>
#include <optional>

namespace {

qint64 storedRows()
{
    qint64 n = 0;
    for (const maintenance::MergeStep& step : maintenance::mergeSteps())
        n += platform::scalar(QStringLiteral("SELECT count(*) FROM %1")
                                  .arg(platform::quoteIdentifier(step.table)))
                 .value_or(0)
                 .toLongLong();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const QString folder = fuzz::scratchFolder();
    static const bool opened = platform::Database::open(folder + QStringLiteral("work.db"));
    FUZZ_CHECK(opened);
    const QString file = folder + QStringLiteral("envio.db");
    fuzz::writeFile(file, bytes);

    bool accepted = false;
    std::optional<maintenance::ListsOutcome::Status> listed;
    for (const auto* needs : {&maintenance::receivedFileNeeds(), &maintenance::backupNeeds()}) {
        const maintenance::ForeignFile inspected(file, *needs);
        if (inspected.refusal()) {
            FUZZ_CHECK(!inspected.refusal()->isEmpty());
            continue;
        }
        if (needs == &maintenance::receivedFileNeeds()) {
            std::vector<maintenance::Row> tournaments;
            maintenance::ReceivedLists lists;
            const maintenance::ListsOutcome read = maintenance::readReceivedLists(file, {}, lists);
            listed = read.status;
            if (read.status == maintenance::ListsOutcome::Listed &&
                inspected.select("SELECT count(*) FROM torneo", tournaments)) {
                FUZZ_CHECK(lists.tournaments.count() == tournaments.at(0).at(0).toLongLong());
                FUZZ_CHECK(lists.athletes.count() <= lists.athleteRows);
                for (const auto* list : {&lists.tournaments, &lists.athletes})
                    for (qsizetype i = 0; i < list->count(); ++i)
                        FUZZ_CHECK(list->at(i).size() <= maintenance::kListLineLength);
            }
            FUZZ_CHECK(read.status != maintenance::ListsOutcome::Cancelled);
            // A refusal for a value over its bound names a tournament's or athlete's row.
            if (read.tooLong) {
                FUZZ_CHECK(read.status == maintenance::ListsOutcome::Refused);
                FUZZ_CHECK(read.tooLong->table == QLatin1String("torneo") ||
                           read.tooLong->table == QLatin1String("atleta"));
                FUZZ_CHECK(!maintenance::overBoundText(*read.tooLong).isEmpty());
            }
        }
        // The stored bounds as the lists hold them: a value over one names its row, and
        // lists that were read whole hold none.
        if (needs == &maintenance::receivedFileNeeds() &&
            maintenance::registerReceivedFits(inspected.handle()))
            for (const char* table : {"torneo", "atleta"}) {
                std::vector<maintenance::Row> over;
                const QStringList names = maintenance::fileColumns(
                    inspected.handle(), QStringLiteral("main"), QString::fromLatin1(table));
                const QString sql =
                    QStringLiteral("SELECT %1, rowid FROM %2 LIMIT 50")
                        .arg(maintenance::overBoundColumnSql(QString::fromLatin1(table), names),
                             QString::fromLatin1(table));
                if (!inspected.select(sql.toUtf8().constData(), over))
                    continue;
                for (const maintenance::Row& row : over)
                    if (!row.at(0).isNull()) {
                        FUZZ_CHECK(listed != maintenance::ListsOutcome::Listed);
                        const maintenance::ValueTooLong v = maintenance::overBoundValue(
                            inspected.handle(), QStringLiteral("main"), QString::fromLatin1(table),
                            row.at(0).toString(), row.at(1).toLongLong());
                        FUZZ_CHECK(!maintenance::overBoundText(v).isEmpty());
                    }
            }
        accepted = accepted || needs == &maintenance::receivedFileNeeds();
    }
    if (accepted) {
        const qint64 before = storedRows();
        const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
        if (out.status != maintenance::MergeOutcome::Merged)
            FUZZ_CHECK(storedRows() == before);
        if (out.tooLong)
            FUZZ_CHECK(!maintenance::overBoundText(*out.tooLong).isEmpty());
        for (const maintenance::MergeStep& step : maintenance::mergeSteps())
            platform::execSql(
                QStringLiteral("DELETE FROM %1").arg(platform::quoteIdentifier(step.table)));
    }

    // Only read: the bytes stand, and nothing was left beside them.
    QFile read(file);
    FUZZ_CHECK(read.open(QIODevice::ReadOnly) && read.readAll() == bytes);
    FUZZ_CHECK(!QFile::exists(file + QStringLiteral("-wal")));
    FUZZ_CHECK(!QFile::exists(file + QStringLiteral("-shm")));
    FUZZ_CHECK(!QFile::exists(file + QStringLiteral("-journal")));
    return 0;
}
