/*
 * Locates, loads and saves the company logo. Loading opens the file as a picked file and reads it
 * with the format taken from its content; saving flattens the picture onto white and writes a BMP
 * through WriteWholeFile.
 */
#include "shared_dialogs/data/LogoFile.h"

#include "common/data/ProgramFolder.h"
#include "common/data/WholeFile.h"
#include "shared_dialogs/data/Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

QString LogoPath() { return ProgramFolder() + QStringLiteral("Logo.bmp"); }

QImage LoadLogoPicture(const QString &path, PickedFileOpen *opened)
{
    QFile file;
    const PickedFileOpen open = OpenPickedFile(path, file);
    // *opened is set before the early return, so callers learn why no image came back.
    if (opened)
        *opened = open;
    if (open != PickedFileOpen::Opened)
        return QImage();
    QImageReader reader(&file);
    // The format is taken from the bytes, not from the file name's suffix.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage LoadLogoOrDefault()
{
    const QImage img = LoadLogoPicture(LogoPath());
    return img.isNull() ? DefaultLogoImage() : img;
}

bool SaveLogoPicture(const QImage &picture, const QString &path, QString *error)
{
    if (picture.isNull()) {
        if (error)
            *error = WholeFileWriteError(path, QStringLiteral("nessuna immagine da salvare"));
        return false;
    }
    // An opaque bitmap: any transparency is laid on white.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter p(&opaque);
        p.drawImage(0, 0, picture);
    }
    // The writer works on the device that WriteWholeFile supplies; its bool result tells
    // WriteWholeFile whether the write succeeded.
    return WriteWholeFile(path, [&opaque](QIODevice &device) {
        QImageWriter writer(&device, "bmp");
        return writer.write(opaque);
    }, error);
}

QString LogoSaveFailure(const QString &why)
{
    return WithFailureCause(QStringLiteral("Attenzione: non è stato possibile salvare il logo della Ditta; il logo in uso resta "
                                           "quello di prima."),
                            why);
}
