#pragma once
// The document editor tests' fixture, for either kind: a fresh program folder, scripted dialogs,
// a fixed today, the window set, the kind's editor opened on its year archive and shown active
// (showing loads the company block and empties the document). The window set is created by the
// first fixture of a test program and kept for the next ones, as the card fixture keeps it; a
// fixture going hides every window it left shown, and the test's cleanupTestCase destroys the
// set (DestroyWindowSet). The kind's own texts and dates that the tests expect stand in
// EditorKindCase.
#include "common/Forms.h"
#include "common/data/Text.h"
#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/WindowSetFixture.h"
#include "support/WindowTools.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(DocumentKind)

inline const QString Si = QStringLiteral("S\u00EC");

// What the tests of one kind of editor expect of it.
struct EditorKindCase
{
    DocumentKind kind;
    QDate today;
    QString todayText;   // today as the date field shows it
    QString year;        // the year of today, as a number suffix shows it
    QString archiveName; // the year archive the editor is opened on
    QString numberingSection, otherNumberingSection;
    QString missingNumberWarning, missingDateWarning;
    QString hintNuovo, hintUltimo, hintSaldata;
};

inline const EditorKindCase &KindCase(DocumentKind kind)
{
    static const EditorKindCase quote{
        DocumentKind::Quote,
        QDate(2027, 3, 5),
        QStringLiteral("05/03/2027"),
        QStringLiteral("2027"),
        QStringLiteral("2026.pre"),
        QStringLiteral("Numerazione Preventivi"),
        QStringLiteral("Numerazione Fatture"),
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."),
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo."),
        QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo."),
        QStringLiteral("Visualizza l'ultimo preventivo in archivio."),
        QStringLiteral("Contrassegna come preventivo in sospeso."),
    };
    static const EditorKindCase invoice{
        DocumentKind::Invoice,
        QDate(2025, 3, 14),
        QStringLiteral("14/03/2025"),
        QStringLiteral("2025"),
        QStringLiteral("2025.fat"),
        QStringLiteral("Numerazione Fatture"),
        QStringLiteral("Numerazione Preventivi"),
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura."),
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura."),
        QStringLiteral("Prepara la schermata per l'emissione di una nuova fattura proforma."),
        QStringLiteral("Visualizza l'ultima fattura proforma in archivio."),
        QStringLiteral("Contrassegna come fattura saldata."),
    };
    return kind == DocumentKind::Quote ? quote : invoice;
}

inline TDocumentEditor *EditorOf(DocumentKind kind)
{
    return kind == DocumentKind::Quote ? static_cast<TDocumentEditor *>(frmPreventivi) : frmFatture;
}

class EditorFixture
{
public:
    explicit EditorFixture(DocumentKind kind) : k(KindCase(kind))
    {
        SetTodayForTesting(k.today);
        CreateWindowSet(); // once: a set already there stays
        HideShownWindows();
        editor = EditorOf(kind);
        archive = folder.path(k.archiveName);
        settings = folder.path(QStringLiteral("Numerazione.ini"));
        editor->lblFile->setText(archive);
        if (kind == DocumentKind::Invoice)
            editor->lblAnno->setText(k.year); // as the invoice year menu leaves it
        ShowForm(editor);
        editor->activateWindow();
        QApplication::setActiveWindow(editor);
        ok = QTest::qWaitForWindowActive(editor) && QApplication::activeWindow() == editor;
        dialogs.clear();
    }
    ~EditorFixture()
    {
        SetModalHook({});
        HideShownWindows();
        SetTodayForTesting(QDate());
    }

    const EditorKindCase &k;
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    TDocumentEditor *editor = nullptr;
    QString archive;
    QString settings;
    bool ok = false;
};

// The control of an editor that shows a record field, found by its name alone.
inline QWidget *ControlOf(const TDocumentEditor *editor, const QString &field)
{
    static const QStringList transport{"Veicolo", "Marca", "Colore", "Immatricolazione", "Alimentazione", "Targa"};
    QString name;
    if (transport.contains(field))
        name = QStringLiteral("mem") + field;
    else if (field == QStringLiteral("Saldata"))
        name = QStringLiteral("chkSaldata");
    else if (field.startsWith(QStringLiteral("Es")) && field.size() == 4)
        name = QStringLiteral("chk") + field;
    else
        name = QStringLiteral("txt") + field;
    return editor->findChild<QWidget *>(name);
}

inline QString TextOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QString();
}

// The five totals as the editor shows them.
inline QStringList ShownTotals(const TDocumentEditor *e)
{
    return {e->txtTotImponibile->text(), e->txtTotImposta->text(), e->txtTotIva->text(), e->txtTotEsente->text(),
            e->txtTotFattura->text()};
}

// A document that saves: customer, number, date, one row of 2 x 10,50 and the VAT rate 22.
inline void FillValidDocument(TDocumentEditor *e)
{
    e->txtCliente->setText(QStringLiteral("Rossi Mario"));
    e->txtNumFatt->setText(QStringLiteral("1"));
    e->txtData->setText(QStringLiteral("14/03/2025"));
    e->txtQuant[0]->setText(QStringLiteral("2"));
    e->txtPrezzo[0]->setText(QStringLiteral("10,50"));
    e->txtPercIva->setText(QStringLiteral("22"));
}
