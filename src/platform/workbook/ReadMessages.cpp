#include "platform/workbook/ReadMessages.h"

#include "platform/text/Messages.h"

#include <QDir>

namespace platform::workbook::messages {
namespace {

using platform::messageFilled;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return countText(bytes / (1024 * 1024)) + QStringLiteral(" MB");
    if (bytes >= 1024 && bytes % 1024 == 0)
        return countText(bytes / 1024) + QStringLiteral(" KB");
    return countText(bytes) + QStringLiteral(" bytes");
}

} // namespace

QString countText(qint64 count)
{
    // (The locale's own grouping leaves a leading group of four digits whole: "2000.000".)
    const QString digits = QString::number(count < 0 ? -count : count);
    QString out;
    if (digits.size() < 5) {
        out = digits;
    } else {
        for (qsizetype i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0)
                out += u'.';
            out += digits.at(i);
        }
    }
    return count < 0 ? u'-' + out : out;
}

QString notFound(const QString& path)
{
    return messageFilled(QStringLiteral("No se ha encontrado el archivo %1."), {shown(path)});
}

QString tooLarge(const QString& path, qint64 limitBytes)
{
    return messageFilled(QStringLiteral("El archivo %1 no se lee: pasa de %2."),
                         {shown(path), sizeText(limitBytes)});
}

QString notAWorkbook(const QString& path)
{
    return messageFilled(QStringLiteral("El archivo %1 no es un libro de Excel (.xlsx o .xls)."),
                         {shown(path)});
}

QString damaged(const QString& path)
{
    return messageFilled(QString::fromUtf8("El libro %1 está dañado: no se puede leer."),
                         {shown(path)});
}

QString passwordProtected(const QString& path)
{
    return messageFilled(
        QString::fromUtf8("El libro %1 está protegido con contraseña: no se puede leer."),
        {shown(path)});
}

QString partTooLarge(const QString& path, qint64 limitBytes)
{
    return messageFilled(
        QStringLiteral("El libro %1 no se lee: una de sus partes pasa de %2 al descomprimirla."),
        {shown(path), sizeText(limitBytes)});
}

QString tooManyRows(const QString& path, qint32 dataRows, qint32 lastRow)
{
    return messageFilled(
        QStringLiteral(
            "El libro %1 no se lee: su hoja pasa de %2 filas de datos (hasta la fila %3)."),
        {shown(path), countText(dataRows), countText(lastRow)});
}

QString tooManyCells(const QString& path, qint64 limitCells)
{
    return messageFilled(
        QStringLiteral("El libro %1 no se lee: su hoja pasa de %2 celdas con valor."),
        {shown(path), countText(limitCells)});
}

QString tooMuchMemory(const QString& path, qint64 limitBytes)
{
    return messageFilled(
        QString::fromUtf8(
            "El libro %1 no se lee: sus celdas y textos ocuparían más de %2 de memoria."),
        {shown(path), sizeText(limitBytes)});
}

QString valueTooLong(const QString& path, qint64 limitBytes)
{
    return messageFilled(QStringLiteral("El libro %1 no se lee: uno de sus valores pasa de %2."),
                         {shown(path), sizeText(limitBytes)});
}

QString nestedTooDeep(const QString& path, int levels)
{
    return messageFilled(
        QString::fromUtf8("El libro %1 no se lee: anida sus elementos a más de %2 niveles; "
                          "una hoja de cálculo no pasa de unos pocos."),
        {shown(path), countText(levels)});
}

QString cancelled(const QString& path)
{
    return messageFilled(QString::fromUtf8("Se canceló la lectura del libro %1."), {shown(path)});
}

} // namespace platform::workbook::messages
