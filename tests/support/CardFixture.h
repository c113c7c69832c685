#pragma once
// The card window tests' fixture, for the customer, the supplier or the product card: a fresh program folder,
// scripted dialogs, the window set created, the main menu shown and the card opened from it,
// active. The card's controls are found by their names.
#include "common/CardRecords.h"
#include "common/RecordFile.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"
#include "warehouse/Magazzino.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/WindowTools.h"

#include <QComboBox>
#include <QtTest>
#include <memory>

enum class CardKind { Customer, Supplier, Product };
Q_DECLARE_METATYPE(CardKind)

class CardFixture
{
public:
    explicit CardFixture(CardKind kind) : kind(kind)
    {
        CreateWindowSet();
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
        card->activateWindow();
        ok = QTest::qWaitForWindowActive(card);
        dialogs.clear();
    }
    ~CardFixture()
    {
        SetModalHook({});
        DestroyWindowSet();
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
        RecordFile::OpenOrCreate(archive, layout().size()).read(k, r);
        return r;
    }

    CardKind kind;
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    TCardWindow *card = nullptr;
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
