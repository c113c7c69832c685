#pragma once
// The card window tests' fixture, for the customer, the supplier or the product card: a fresh program folder,
// scripted dialogs, the main menu shown and the card opened from it, active. The window set is
// created by the first fixture and kept, as the program keeps it, for the next ones (each
// opening of a card shows it blank); the test's cleanupTestCase destroys it (DestroyWindowSet).
// The card's controls are found by their names.
#include "common/data/CardRecords.h"
#include "common/data/RecordFile.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "common/data/Text.h"
#include "shell/Avvio.h"
#include "warehouse/Magazzino.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/WindowTools.h"

#include <QComboBox>
#include <QTest>
#include <memory>

enum class CardKind { Customer, Supplier, Product };
Q_DECLARE_METATYPE(CardKind)

class CardFixture
{
public:
    explicit CardFixture(CardKind kind) : kind(kind)
    {
        CreateWindowSet(); // once: a set already there stays
        ShowForm(frmAvvio);
        if (kind == CardKind::Customer) {
            frmAvvio->imgClientiClick();
            card = frmClienti;
        } else if (kind == CardKind::Supplier) {
            frmAvvio->imgFornitoriClick();
            card = frmFornitori;
        } else {
            frmAvvio->imgMagazzinoClick();
            card = frmMagazzino;
        }
        archive = folder.path(kind == CardKind::Customer ? CustomerFileName
                              : kind == CardKind::Supplier ? SupplierFileName
                                                           : ProductFileName);
        // Shown again after an earlier fixture hid it: made the active window, so that the focus
        // is where the card puts it.
        card->activateWindow();
        QApplication::setActiveWindow(card);
        ok = QTest::qWaitForWindowActive(card) && QApplication::activeWindow() == card;
        dialogs.clear();
    }
    ~CardFixture()
    {
        SetModalHook({});
        SetTodayForTesting(QDate());
        ShowInstead(frmAvvio, card); // closed back to the main menu; the next opening shows it blank
    }

    const RecordLayout &layout() const
    {
        return kind == CardKind::Customer ? CustomerLayout() : kind == CardKind::Supplier ? SupplierLayout() : ProductLayout();
    }
    template <class T = QWidget> T *find(const QString &name) const
    {
        T *w = card->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    // Puts texts into the card as a load would ("Field=value|..."; "Ricontatta=Sì" checks the box).
    void set(const QString &assignments) const
    {
        for (const QString &a : assignments.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            SetControlText(card->fieldControl(a.left(eq)), a.mid(eq + 1));
        }
    }
    // The stored records of the card's archive.
    int count() const { return int(QFileInfo(archive).size() / layout().size()); }
    Record record(int k) const
    {
        Record r(layout());
        RecordFile::OpenForReading(archive, layout().size()).read(k, r);
        return r;
    }

    CardKind kind;
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    TCardWindow *card = nullptr;
    // The customer or supplier card as a registry card (nullptr for the product card).
    TRegistryCard *registry() const { return dynamic_cast<TRegistryCard *>(card); }
    QString archive;
    bool ok = false;
};

// The name of the focused control; the edit inside a combo box counts as the combo box.
inline QString FocusedControl()
{
    QWidget *w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}
