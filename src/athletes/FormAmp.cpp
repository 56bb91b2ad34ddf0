#include "athletes/FormAmp.h"

#include "athletes/AthletePhotos.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace athletes {

FormAmp::FormAmp(const QString& photoFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    using platform::twips;
    setObjectName(QStringLiteral("FormAmp"));
    setStyleSheet(QStringLiteral("#FormAmp { background-color: rgb(224, 224, 224); }"));

    const QSize size = platform::twipsSize(11190, 7995);
    Imagen_grande = new QLabel(this);
    Imagen_grande->setObjectName(QStringLiteral("Imagen_grande"));
    Imagen_grande->setToolTip(QStringLiteral("Haga Click para Cerrar"));
    Imagen_grande->setGeometry(QRect(QPoint(twips(90), twips(60)), size));
    Imagen_grande->setAlignment(Qt::AlignCenter);
    Imagen_grande->installEventFilter(this);
    const QImage picture = photoFile.isEmpty() ? QImage() : readPhoto(photoFile);
    if (picture.isNull())
        Imagen_grande->setText(QStringLiteral("La Imagen No Existe"));
    else
        Imagen_grande->setPixmap(QPixmap::fromImage(
            picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));

    // The same margin on every side, so that the whole photo shows.
    setFixedSize(size + QSize(2 * twips(90), 2 * twips(60)));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FormAmp::reject() {}

bool FormAmp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Imagen_grande && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        done(Accepted);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace athletes
