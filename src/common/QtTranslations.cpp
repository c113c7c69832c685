/*
 * Installs Italian translations for Qt's own texts into the running application, once per
 * application object. InstallQtTranslations loads the Italian catalogue that ships with Qt and
 * installs it after CatalogueGaps, a translator that answers from a fixed table. Qt asks the most
 * recently installed translator first, so the catalogue is consulted before the table, and the
 * table answers only where the catalogue gives nothing. Both translators are children of the
 * application object and are deleted with it.
 */
#include "common/QtTranslations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Texts of Qt's own dialogs that the Italian catalogue installed with Qt does not translate
// (texts newer than the catalogue), by context and English text. Installed before the
// catalogue, so that the catalogue's own translation always wins.
class CatalogueGaps : public QTranslator
{
public:
    using QTranslator::QTranslator;
    // A QTranslator with no file loaded counts as empty; this override makes the table count as
    // holding texts.
    bool isEmpty() const override { return false; }
    // Looks up "context|source" in the table and ignores the disambiguation and plural count. For
    // example, context QFileSystemModel and source Folder give the key "QFileSystemModel|Folder"
    // and the text "Cartella". An unknown key yields an empty string, which Qt takes as no
    // translation.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // Built once, on the first call, and shared by every later call.
        static const QHash<QString, QString> texts{
            // The file dialog's "Type" column.
            {QStringLiteral("QAbstractFileIconProvider|Folder"), QStringLiteral("Cartella")},
            {QStringLiteral("QAbstractFileIconProvider|Drive"), QStringLiteral("Unità")},
            {QStringLiteral("QAbstractFileIconProvider|File"), QStringLiteral("File")},
            {QStringLiteral("QAbstractFileIconProvider|%1 File"), QStringLiteral("File %1")},
            {QStringLiteral("QAbstractFileIconProvider|Shortcut"), QStringLiteral("Collegamento")},
            {QStringLiteral("QAbstractFileIconProvider|Alias"), QStringLiteral("Alias")},
            {QStringLiteral("QFileSystemModel|Folder"), QStringLiteral("Cartella")},
            {QStringLiteral("QFileSystemModel|Drive"), QStringLiteral("Unità")},
            // The print dialog's range of pages.
            {QStringLiteral("QPrintSettingsOutput|Pages"), QStringLiteral("Pagine")},
            {QStringLiteral("QPrintSettingsOutput|Page Set"), QStringLiteral("Insieme di pagine")},
            {QStringLiteral("QPrintSettingsOutput|Current Page"), QStringLiteral("Pagina corrente")},
            {QStringLiteral("QPrintDialog|All Pages"), QStringLiteral("Tutte le pagine")},
            {QStringLiteral("QPrintDialog|Odd Pages"), QStringLiteral("Pagine dispari")},
            {QStringLiteral("QPrintDialog|Even Pages"), QStringLiteral("Pagine pari")},
            {QStringLiteral("QPrintDialog|Page Set"), QStringLiteral("Insieme di pagine")},
            // The print dialog's "Opzioni" tab: printing on both sides of the sheet.
            {QStringLiteral("QPrintSettingsOutput|Double Sided Printing"), QStringLiteral("Stampa fronte/retro")},
            {QStringLiteral("QPrintSettingsOutput|Off"), QStringLiteral("Disattivata")},
            {QStringLiteral("QPrintSettingsOutput|Long side binding"), QStringLiteral("Rilegatura sul lato lungo")},
            {QStringLiteral("QPrintSettingsOutput|Short side binding"), QStringLiteral("Rilegatura sul lato corto")},
            {QStringLiteral("QPrintDialog|Duplex Settings Conflicts"), QStringLiteral("Conflitto nelle impostazioni fronte/retro")},
            {QStringLiteral("QPrintDialog|There are conflicts in duplex settings. Do you want to fix them?"),
             QStringLiteral("Le impostazioni fronte/retro sono in conflitto. Si desidera correggerle?")},
            // The printer properties: the tab of the printer's own options and its conflicts.
            {QStringLiteral("QPrintPropertiesWidget|Advanced"), QStringLiteral("Avanzate")},
            {QStringLiteral("QPrintPropertiesDialog|Advanced"), QStringLiteral("Avanzate")},
            {QStringLiteral("QPrintPropertiesDialog|Page Setup Conflicts"), QStringLiteral("Conflitto nell'impostazione pagina")},
            {QStringLiteral("QPrintPropertiesDialog|There are conflicts in page setup options. Do you want to fix them?"),
             QStringLiteral("Le opzioni di impostazione pagina sono in conflitto. Si desidera correggerle?")},
            {QStringLiteral("QPrintPropertiesDialog|Advanced Option Conflicts"), QStringLiteral("Conflitto nelle opzioni avanzate")},
            {QStringLiteral("QPrintPropertiesDialog|There are conflicts in some advanced options. Do you want to fix them?"),
             QStringLiteral("Alcune opzioni avanzate sono in conflitto. Si desidera correggerle?")},
        };
        return texts.value(QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(sourceText));
    }
};

} // namespace

bool InstallQtTranslations()
{
    // Tracks the installed catalogue. QPointer turns null when the application deletes it, so a
    // later application object gets a fresh install.
    static QPointer<QTranslator> installed;
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is nothing to install into.
    if (!app)
        return false;
    // Already installed into this same application, so a second call adds nothing more.
    if (installed && installed->parent() == app)
        return true;
    auto *translator = new QTranslator(app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_it" gathers every module's catalogue; "qtbase_it" alone holds the dialogs and buttons.
    if (!translator->load(QStringLiteral("qt_it"), folder) && !translator->load(QStringLiteral("qtbase_it"), folder)) {
        // Neither catalogue loaded: the translator is discarded and nothing is installed, not even
        // the table.
        delete translator;
        return false;
    }
    // Installed first so that it is asked last, after the catalogue.
    QCoreApplication::installTranslator(new CatalogueGaps(app));
    QCoreApplication::installTranslator(translator);
    // Recorded only after both installs, so a failed load leaves the next call free to try again.
    installed = translator;
    return true;
}
