#include "shared_dialogs/Numerazione.h"

#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "shared_dialogs/data/Ini.h"
#include "common/data/Messages.h"
#include "common/data/Record.h"
#include "common/data/Text.h"
#include "shared_dialogs/data/NumberingSettings.h"

#include <QKeyEvent>
#include <memory>

TNumberingDialog::TNumberingDialog(QWidget *owner, const QString &section, bool withYearFlag)
    : TDialogForm(owner, QStringLiteral(" Impostazione inizio numerazione"), 440, withYearFlag ? 236 : 190),
      m_section(section)
{
    grpInizio = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpInizio->setObjectName(QStringLiteral("grpInizio"));
    grpInizio->setGeometry(20, 16, 400, 96);
    txtInizio = MakeEdit(grpInizio, "txtInizio", 24, 36, 160, 38, 5);
    txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFont(QFont(QStringLiteral("Verdana"), 16, QFont::Bold));
    effInizio = AddFocusFrame(txtInizio);
    int y = 130;
    if (withYearFlag) {
        chkTipo = MakeCheck(this, "chkTipo", 24, 124, 396, 36,
                            QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
        y = 176;
    }
    btnAnnulla = MakeButton(this, "btnAnnulla", 160, y, 120, 36, QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, "btnApplica", 290, y, 130, 36, QStringLiteral("Applica e chiudi"));

    // Exit rule: the start number as the numbering dialogs leave it. The start feeds the document
    // numbers, so the box takes digits only by every route, as its keys do (no number reader: a
    // paste of "1e3" or "-5" is refused, not read as a number).
    txtInizio->OnExit = [box = txtInizio] { box->setText(NormalizeStartText(box->text())); };
    // Enter moves to the button without pressing it.
    WireEnterKeyChain({{txtInizio, btnApplica, KeyFilter::Digits}}, Qt::OtherFocusReason);
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TNumberingDialog::FormShow()
{
    const IniFile ini(SettingsFilePath());
    if (ini.readFailed())
        NoticeDialog(NoticeKind::Error, SettingsReadError(SettingsFilePath(), ini.readFailure()));
    txtInizio->setText(ini.readString(m_section, StartKey));
    if (chkTipo)
        chkTipo->setChecked(IsSiFlag(ini.readString(m_section, YearFlagKey)));
    if (Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

void TNumberingDialog::btnApplicaClick()
{
    // The value written is always a whole number of digits, even when the box still has the
    // focus; a value edited by hand into the file that is none is not written back.
    const std::optional<QString> start = StartTextToWrite(txtInizio->text());
    if (!start) {
        NoticeDialog(NoticeKind::Warning, StartNotDigitsWarning);
        txtInizio->setFocus(Qt::OtherFocusReason);
        return; // the dialog stays open; nothing is written
    }
    txtInizio->setText(*start);
    IniFile ini(SettingsFilePath());
    if (ini.readFailed()) {
        NoticeDialog(NoticeKind::Error, SettingsReadError(SettingsFilePath(), ini.readFailure()));
        return; // the dialog stays open; nothing is written over the file
    }
    ini.writeString(m_section, StartKey, *start);
    if (chkTipo)
        ini.writeString(m_section, YearFlagKey, SiNoText(chkTipo->isChecked()));
    try {
        ini.save();
    } catch (const IniWriteError &e) {
        NoticeDialog(NoticeKind::Error, SettingsWriteError(e.path, e.cause));
        return; // the dialog stays open; the file is as it was
    }
    closeForm();
}

void TNumberingDialog::btnAnnullaClick() { closeForm(); }

TfrmNumerazione::TfrmNumerazione(QWidget *owner) : TNumberingDialog(owner, QuoteNumberingSection, false)
{
    setObjectName(QStringLiteral("frmNumerazione"));
}

TfrmNumerazioneFat::TfrmNumerazioneFat(QWidget *owner) : TNumberingDialog(owner, InvoiceNumberingSection, true)
{
    setObjectName(QStringLiteral("frmNumerazioneFat"));
}

void ShowQuoteNumbering(QWidget *owner)
{
    auto dlg = std::make_unique<TfrmNumerazione>(owner);
    dlg->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione preventivi"));
    ShowModal(dlg.get());
}

void ShowInvoiceNumbering(QWidget *owner)
{
    auto dlg = std::make_unique<TfrmNumerazioneFat>(owner);
    dlg->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione fatture"));
    ShowModal(dlg.get());
}
