#pragma once
// The pictures of the shell windows, drawn in code: banners, area drawings and their caption
// plates, the small corner icons and the built-in default company logo.
#include <QImage>
#include <QPixmap>
#include <QString>

// Trasporto: the lorry of the goods' transport (the invoice's transport data), in steel blue.
enum class AreaPicture { Clienti, Fornitori, Magazzino, Inventario, Preventivi, Proforma, Trasporto };
enum class IconPicture { Info, Guida, Esci, Web, Email, Pdf, Splash, Logo, Chart, Euro, Cancella, Immagine };

// A blue banner with a title and a subtitle (the top of the small windows).
QPixmap BannerPicture(int width, int height, const QString &title, const QString &subtitle);
// The large drawing of a main-menu area.
QPixmap AreaDrawing(AreaPicture area, int size);
// The caption plate under an area drawing.
QPixmap CaptionPlate(const QString &text, int width, int height);
// A large title or subtitle text as a picture.
QPixmap TitlePicture(const QString &text, int width, int height, int pointSize, bool bold, const QColor &colour);
// A small round icon.
QPixmap IconDrawing(IconPicture icon, int size);
// The built-in default company logo, 297 x 184 pixels.
QImage DefaultLogoImage();
// The blank logo: 2 x 2 opaque white pixels.
QImage BlankLogoImage();
