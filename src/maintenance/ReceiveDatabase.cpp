#include "maintenance/ReceiveDatabase.h"

#include "maintenance/ReceivedBounds.h"
#include "maintenance/ReceivedMerge.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"
#include "platform/text/DisplayOrder.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormAyu.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <thread>

namespace maintenance {
namespace {

const QString kEndOfLine = QStringLiteral("\r\n");

QString text(const Row& row, size_t column)
{
    return column < row.size() ? row[column].toString() : QString();
}

bool anyEmpty(const Row& row, size_t columns)
{
    for (size_t c = 0; c < columns; ++c)
        if (c >= row.size() || row[c].isNull())
            return true;
    return false;
}

// A list line as the viewer shows it: at most kListLineLength characters.
QString cut(const QString& line)
{
    return line.size() <= kListLineLength ? line : line.left(kListLineLength - 1) + QChar(0x2026);
}

struct ReceivedLists {
    std::vector<Row> tournaments;
    std::vector<Row> athletes;
};

// The names of the columns a table of the file has.
QStringList columnsOf(const ForeignFile& file, const char* table)
{
    std::vector<Row> rows;
    QStringList names;
    if (file.select(QStringLiteral("SELECT name FROM pragma_table_info('%1')")
                        .arg(QString::fromUtf8(table))
                        .toUtf8()
                        .constData(),
                    rows))
        for (const Row& r : rows)
            names << text(r, 0);
    return names;
}

// Reads the rows of a list: `columns` of `table`, the first `shown` of them no longer than
// a list line can show (one character over it, so that cut() marks the value as cut). In
// the same read every value of the row the program defines is held to its stored bound
// (overBoundColumnSql), as the merge holds it. False with the engine's reason, or with the
// first value over its bound.
bool readList(const ForeignFile& file, const char* table, const std::vector<const char*>& columns,
              size_t shown, std::vector<Row>& rows, std::optional<ValueTooLong>& tooLong,
              QString* error)
{
    QStringList read;
    for (size_t c = 0; c < columns.size(); ++c) {
        const QString name = QString::fromUtf8(columns[c]);
        read << (c < shown ? QStringLiteral("substr(%1, 1, %2)").arg(name).arg(kListLineLength + 1)
                           : name);
    }
    const QString tableName = QString::fromUtf8(table);
    const QString sql = QStringLiteral("SELECT %1, %2, rowid FROM %3")
                            .arg(read.join(QStringLiteral(", ")),
                                 overBoundColumnSql(tableName, columnsOf(file, table)), tableName);
    if (!file.select(sql.toUtf8().constData(), rows, error))
        return false;
    for (Row& row : rows) {
        if (const QVariant over = row[columns.size()]; !over.isNull()) {
            tooLong = overBoundValue(file.handle(), QStringLiteral("main"), tableName,
                                     over.toString(), row.back().toLongLong());
            return false;
        }
        row.resize(columns.size());
    }
    return true;
}

// Reads the lists of an inspected file; the reason when it cannot be used.
std::optional<QString> readLists(const QString& path, ReceivedLists& lists)
{
    const ForeignFile file(path, receivedFileNeeds());
    if (file.refusal())
        return file.refusal();
    QString error;
    std::optional<ValueTooLong> tooLong;
    if (!registerReceivedFits(file.handle()) ||
        !readList(file, "torneo", {"nombre", "inicio", "fin", "id_tor", "vivo"}, 3,
                  lists.tournaments, tooLong, &error) ||
        !readList(file, "atleta",
                  {"nombre", "Club", "asociacion", "federacionpro", "federacionnac"}, 5,
                  lists.athletes, tooLong, &error)) {
        if (tooLong)
            return overBoundText(*tooLong);
        return shell::Rut_Traducir_Con(QStringLiteral("No se pudo leer el archivo: %1"), {error});
    }
    std::stable_sort(lists.athletes.begin(), lists.athletes.end(), [](const Row& a, const Row& b) {
        return platform::displayCompare(text(a, 0), text(b, 0)) < 0;
    });
    return std::nullopt;
}

QStringList liveKeys(const std::vector<Row>& tournaments)
{
    QStringList keys;
    for (const Row& t : tournaments)
        if (text(t, 4).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 &&
            t[3].typeId() == QMetaType::QString)
            keys << text(t, 3);
    return keys;
}

QStringList storedTournamentKeys()
{
    QStringList keys;
    QSqlQuery q(platform::Database::connection());
    if (q.exec(QStringLiteral("SELECT id_tor FROM torneo")))
        while (q.next())
            keys << q.value(0).toString();
    return keys;
}

void showList(const char* caption, const QString& list)
{
    shell::showTextViewer(shell::Rut_Traducir_Texto(QString::fromUtf8(caption)), list,
                          shell::FormMenWindow::loadedInstance());
}

// The copy of the chosen file that is inspected and merged: made once, beside the working
// database where no sender can replace it, and removed with the object.
class PrivateCopy {
public:
    PrivateCopy() : m_path(platform::Database::filePath() + platform::files::kReceivedCopySuffix)
    {
        platform::files::removeWithJournals(m_path);
    }
    ~PrivateCopy() { platform::files::removeWithJournals(m_path); }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    const QString& path() const { return m_path; }

    // Copies `from`, at most kReceivedFileLimit bytes: false with the reason (in the
    // user's words) when it cannot, or when the file is larger.
    bool make(const QString& from, QString& refusal)
    {
        QFile in(from), out(m_path);
        if (!in.open(QIODevice::ReadOnly) ||
            !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            refusal =
                shell::Rut_Traducir_Con(QStringLiteral("No se pudo copiar el archivo %1: %2"),
                                        {from, in.isOpen() ? out.errorString() : in.errorString()});
            return false;
        }
        qint64 copied = 0;
        QByteArray block;
        while (!(block = in.read(1 << 20)).isEmpty()) {
            copied += block.size();
            if (copied > kReceivedFileLimit) {
                refusal = tooLarge(from);
                return false;
            }
            if (out.write(block) != block.size()) {
                refusal =
                    shell::Rut_Traducir_Con(QStringLiteral("No se pudo copiar el archivo %1: %2"),
                                            {from, out.errorString()});
                return false;
            }
        }
        if (in.error() != QFileDevice::NoError || !out.flush()) {
            refusal = shell::Rut_Traducir_Con(QStringLiteral("No se pudo copiar el archivo %1: %2"),
                                              {from, in.errorString()});
            return false;
        }
        return true;
    }

    static QString tooLarge(const QString& file)
    {
        return shell::Rut_Traducir_Con(
            QStringLiteral("El archivo %1 pasa del límite de %2 MB de un archivo recibido."),
            {file, QString::number(kReceivedFileLimit >> 20)});
    }

private:
    QString m_path;
};

// What the chosen file is refused for before it is even copied: its size, or a journal
// file beside it (its rows would be read through it, or the file is half written).
std::optional<QString> refusalBeforeCopy(const QString& path)
{
    if (QFileInfo(path).size() > kReceivedFileLimit)
        return PrivateCopy::tooLarge(path);
    for (const char* companion : {"-wal", "-journal"})
        if (QFileInfo::exists(path + QLatin1String(companion)))
            return shell::Rut_Traducir_Con(
                QStringLiteral("Al lado del archivo %1 hay un archivo %2: puede guardar cambios "
                               "sin terminar. Pida al remitente una copia cerrada por el "
                               "programa."),
                {path, QFileInfo(path).fileName() + QLatin1String(companion)});
    return std::nullopt;
}

// The window shown while the merge runs on a thread of its own: the status of the step
// and "Cancelar" (Escape too), the only command live meanwhile, since the window holds
// every other one back.
class MergeWindow : public QDialog {
public:
    explicit MergeWindow(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FormRecibir"));
        setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("Recibir")));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::ApplicationModal);
        Estado =
            new QLabel(shell::Rut_Traducir_Texto(QStringLiteral("Recibiendo los datos...")), this);
        Estado->setMinimumWidth(360);
        CmdCan = new QPushButton(shell::Rut_Traducir_Texto(QStringLiteral("Cancelar")), this);
        CmdCan->setObjectName(QStringLiteral("CmdCan"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Estado);
        layout->addWidget(CmdCan, 0, Qt::AlignRight);
        connect(CmdCan, &QPushButton::clicked, this, [this] { requestCancel(); });
        CmdCan->setFocus();
    }

    void requestCancel()
    {
        cancelRequested = true;
        CmdCan->setEnabled(false);
        Estado->setText(shell::Rut_Traducir_Texto(QStringLiteral("Cancelando...")));
    }
    void reject() override { requestCancel(); } // Escape and the close box: cancel, not close

    QLabel* Estado = nullptr;
    QPushButton* CmdCan = nullptr;
    std::atomic<bool> cancelRequested{false};
};

// Runs the merge of `path` on a thread of its own while the window above keeps the
// interface painting and its cancel live.
MergeOutcome mergeWithWindow(const QString& path)
{
    MergeWindow window(shell::FormMenWindow::loadedInstance());
    QEventLoop loop;
    MergeOutcome outcome;
    MergeControl control;
    control.database = platform::Database::filePath();
    control.cancelled = [&window] { return window.cancelRequested.load(); };
    control.progress = [&window](const QString& step, const QString& status) {
        QMetaObject::invokeMethod(
            &window,
            [step, status] {
                shell::FormMen().AuxTit = step;
                shell::setStatusLine(status);
            },
            Qt::QueuedConnection);
    };
    window.show();
    std::thread worker([&] {
        outcome = mergeReceivedFile(path, control);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    window.hide();
    return outcome;
}

void merge(const QString& path)
{
    shell::logEvent(QStringLiteral("Recibe Datos de la Base de Datos Externa"));
    shell::setStatusLine(QString());
    const MergeOutcome outcome = mergeWithWindow(path);
    shell::setStatusLine(QString());
    switch (outcome.status) {
    case MergeOutcome::NoLiveTournament:
        shell::notice(QString::fromUtf8(
            "El torneo fue creado con una versión anterior: no es posible importarlo."));
        return;
    case MergeOutcome::Cancelled:
        shell::notice(QString::fromUtf8(
            "Recepción cancelada: no se recibió ningún dato; la base de datos quedó como estaba."));
        return;
    case MergeOutcome::Failed:
        shell::noticeFilled(
            QString::fromUtf8("No se recibieron los datos; la base de datos quedó como estaba: %1"),
            {outcome.tooLong ? overBoundText(*outcome.tooLong) : outcome.error});
        return;
    case MergeOutcome::Merged:
        shell::notice(QStringLiteral("Los Datos se han recibido correctamente"),
                      mergeSummary(outcome));
        if (auto* men = shell::FormMenWindow::loadedInstance())
            men->Rut_MenRei();
        return;
    }
}

} // namespace

QString tournamentList(const std::vector<Row>& tournaments)
{
    QString list;
    for (const Row& t : tournaments)
        list += cut(text(t, 0).toUpper() + u'/' + text(t, 1) + u'/' + text(t, 2)) + kEndOfLine;
    return list;
}

QString athleteList(const std::vector<Row>& athletes)
{
    QString list;
    int position = 0;
    for (const Row& a : athletes) {
        ++position;
        if (anyEmpty(a, 5))
            continue;
        list += cut(QStringLiteral("  %1-").arg(position) + text(a, 0).toUpper() + u' ' +
                    (text(a, 1) + text(a, 2) + text(a, 3) + text(a, 4)).toUpper()) +
                kEndOfLine;
    }
    return list;
}

std::optional<QString> firstStoredTournament(const std::vector<Row>& tournaments)
{
    for (const Row& t : tournaments) {
        // The whole key, bound: no character of it is a wildcard.
        const auto found = platform::scalar(
            QStringLiteral("SELECT 1 FROM torneo WHERE id_tor = ? COLLATE NOCASE"), {text(t, 3)});
        if (found)
            return text(t, 0);
    }
    return std::nullopt;
}

void receiveDatabase()
{
    const QString path = platform::seams::fileDialogs().openFile(
        shell::FormMenWindow::loadedInstance(),
        shell::Rut_Traducir_Texto(QStringLiteral("ELIJA LA BASE DE DATOS A RECIBIR")),
        QDir::homePath(),
        // Also every file: a copy sent under another name is still a database.
        shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos DB (*.db)")) +
            QStringLiteral(";;") +
            shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos (*)")));
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        shell::notice(QStringLiteral("No se ha encontrado la base de datos a recibir"));
        return;
    }
    const QString shownPath = QFileInfo(path).absoluteFilePath();
    const auto refuse = [](const QString& why) {
        shell::noticeFilled(QStringLiteral("No se puede recibir este archivo: %1"), {why});
    };
    if (const auto refusal = refusalBeforeCopy(shownPath)) {
        refuse(*refusal);
        return;
    }
    PrivateCopy copy;
    if (QString refusal; !copy.make(shownPath, refusal)) {
        refuse(refusal);
        return;
    }
    ReceivedLists lists;
    if (const auto refusal = readLists(copy.path(), lists)) {
        refuse(*refusal);
        return;
    }
    if (const auto stored = firstStoredTournament(lists.tournaments)) {
        shell::noticeFilled(
            QStringLiteral("Ya existe este torneo: %1 Eliminelo antes de cargarlo nuevamente."),
            {*stored});
        return;
    }
    if (const auto nested =
            nestedTournamentKeys(liveKeys(lists.tournaments), storedTournamentKeys())) {
        shell::noticeFilled(QStringLiteral("La clave de torneo %1 y la clave %2 se superponen: "
                                           "los torneos compartirían sus pruebas. No se recibió "
                                           "nada."),
                            {nested->first, nested->second});
        return;
    }
    if (!lists.tournaments.empty())
        showList("Torneos que se recibiran- cierra la ventana para continuar",
                 tournamentList(lists.tournaments));
    if (!lists.athletes.empty())
        showList("Atletas que se recibiran- cierra la ventana para continuar",
                 athleteList(lists.athletes));
    if (!shell::questionFilled(
            QString::fromUtf8("¿ Desea recibir datos de la base de datos(1) ? %1(1)"), {shownPath}))
        return;
    merge(copy.path());
}

} // namespace maintenance
