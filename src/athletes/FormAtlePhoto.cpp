// The athletes window's photo area: the search of the athlete's photo, what it shows,
// and the enlarged view on a click.
#include "athletes/AthletePhotos.h"
#include "athletes/FormAmp.h"
#include "athletes/FormAtle.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>

namespace athletes {

void FormAtle::Existe_Foto()
{
    const PhotoSearch found = searchPhoto(boxText(BoxDocument), boxText(BoxPhoto));
    setBoxText(BoxPhoto, found.photo);
    switch (found.outcome) {
    case PhotoSearch::NoPhoto:
        showPhotoNotice();
        break;
    case PhotoSearch::Found: {
        int error = 0;
        QImage picture = readPhoto(found.file, &error);
        if (picture.isNull()) {
            setBoxText(BoxPhoto, kNoPhoto);
            QMessageBox box(QMessageBox::NoIcon, windowTitle(),
                            QStringLiteral("error:%1").arg(error), QMessageBox::Ok, this);
            platform::seams::execModal(box);
            // The frame stays in place, with the no-photo picture when there is one.
            picture = readPhoto(existingPhotoFile(kNoPhoto));
        }
        showPicture(picture);
        break;
    }
    case PhotoSearch::Missing:
        showPhotoNotice();
        if (!CmdGua->isEnabled())
            storeNoPhotoNow();
        break;
    }
}

void FormAtle::showPicture(const QImage& picture)
{
    if (picture.isNull())
        Fotografia->clear();
    else
        Fotografia->setPixmap(QPixmap::fromImage(picture.scaled(
            Fotografia->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    LabFoto->setVisible(false);
    Fotografia->setVisible(true);
}

void FormAtle::showPhotoNotice()
{
    Fotografia->clear();
    Fotografia->setVisible(false);
    LabFoto->setVisible(true);
}

// Outside adding and modifying the missing photo is stored at once, and nothing else of
// the row. A failure is not shown: the box keeps "falla.gif" for the next save.
void FormAtle::storeNoPhotoNow()
{
    if (!hasCurrentAthlete())
        return;
    const int field = list().fieldIndex(u"foto");
    const qint64 rowid = field < 0 ? -1 : list().rowidAt(list().currentRow(), field);
    if (rowid >= 0)
        platform::execSql(QStringLiteral("UPDATE atleta SET foto = ? WHERE rowid = ?"),
                          {kNoPhoto, rowid});
}

void FormAtle::Fotografia_Click()
{
    FormAmp view(existingPhotoFile(boxText(BoxPhoto)), this);
    platform::seams::execModal(view);
}

} // namespace athletes
