#pragma once

// A road race's result file as the photo-finish program writes it, of any size: the
// header, then a line a runner, each with its place, a bib of its own (four letters and
// digits) and a time a second after the one before.
#include <QByteArray>

namespace photofinish_fixture {

// The bib of the runner `n` (from 0): four characters of digits and capitals.
inline QByteArray roadRaceBib(int n)
{
    return QByteArray::number(n, 36).toUpper().rightJustified(4, '0');
}

inline QByteArray roadRaceFile(int runners,
                               const QByteArray& header = "1,1,1,MARATHON  Final_A  May M,\r\n")
{
    QByteArray bytes = header;
    bytes.reserve(bytes.size() + qsizetype(runners) * 64);
    for (int n = 0; n < runners; ++n) {
        const int seconds = 2 * 3600 + 5 * 60 + n;
        bytes += QByteArray::number(n + 1) + ',' + roadRaceBib(n) + ",,Apellido,Nombre,Club," +
                 QByteArray::number(seconds / 3600) + ':' +
                 QByteArray::number(seconds / 60 % 60).rightJustified(2, '0') + ':' +
                 QByteArray::number(seconds % 60).rightJustified(2, '0') + ".00\r\n";
    }
    return bytes;
}

} // namespace photofinish_fixture
