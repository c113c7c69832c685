#pragma once
// The numbering dialogs: where the numbering of quotes (TfrmNumerazione) and of pro-forma
// invoices (TfrmNumerazioneFat) starts, and for invoices whether the year follows the number.
// The caller writes its key into lblMemory; the dialog reads and writes the settings file only
// for its own key.
#include "common/data/CallerKey.h"
#include "common/Controls.h"
#include "common/Forms.h"

#include <QGroupBox>

class TNumberingDialog : public TDialogForm
{
    Q_OBJECT
public:
    // kind: the editor whose caller key the dialog answers ("preventivi" or "fatture").
    TNumberingDialog(QWidget *owner, DocumentKind kind, const QString &section, bool withYearFlag);
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    QLabel *lblMemory = nullptr;
    QGroupBox *grpInizio = nullptr;
    TEdit *txtInizio = nullptr;
    QFrame *effInizio = nullptr;
    QCheckBox *chkTipo = nullptr; // invoices only
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnApplica = nullptr;

private:
    CallerKey m_key;
    QString m_section;
};

class TfrmNumerazione : public TNumberingDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner);
};

class TfrmNumerazioneFat : public TNumberingDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazioneFat(QWidget *owner);
};

// The editors' numbering buttons: a fresh dialog owned by the editor, with its caller key and
// caption, shown modally and destroyed.
void ShowQuoteNumbering(QWidget *owner);
void ShowInvoiceNumbering(QWidget *owner);
