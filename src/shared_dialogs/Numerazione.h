#pragma once
// The numbering dialogs: where the numbering of quotes (TfrmNumerazione) and of pro-forma
// invoices (TfrmNumerazioneFat) starts, and for invoices whether the year follows the number.
// Each reads and writes its own section of the settings file.
#include "common/data/DocumentRecord.h"
#include "common/Controls.h"
#include "common/Forms.h"

#include <QGroupBox>

class TNumberingDialog : public TDialogForm
{
    Q_OBJECT
public:
    // section: the settings file's section of the numbering the dialog sets.
    TNumberingDialog(QWidget *owner, const QString &section, bool withYearFlag);
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    QGroupBox *grpInizio = nullptr;
    TEdit *txtInizio = nullptr;
    QFrame *effInizio = nullptr;
    QCheckBox *chkTipo = nullptr; // invoices only
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnApplica = nullptr;

private:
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

// The editors' numbering buttons: a fresh dialog owned by the editor, with its caption, shown
// modally and destroyed.
void ShowQuoteNumbering(QWidget *owner);
void ShowInvoiceNumbering(QWidget *owner);
