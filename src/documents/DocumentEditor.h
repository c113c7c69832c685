#pragma once
// The document editor both quote and pro-forma invoice windows are made of: the issuing
// company and customer blocks, the number block, 30 item rows on six pages, the totals, the
// transport labels, the command bar, browsing and saving in the year archive, "Nuovo" with its
// numbering, and the company block kept in "Numerazione.ini". A kind's window gives its texts
// (captions, hints, numbering section) and fills the handlers of the windows it opens; the
// pro-forma invoice window is such a subclass with its own texts, transport dialog and the
// buttons only it has.
#include "common/CardNotices.h"
#include "common/FieldTable.h"
#include "common/Controls.h"
#include "common/data/DocumentRecord.h"
#include "common/FormKit.h"
#include "common/Forms.h"
#include "common/data/Text.h"
#include "documents/data/DocumentRules.h"
#include "documents/data/DocumentSave.h"
#include "documents/data/DocumentTotals.h"
#include "shared_dialogs/data/NumberingSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

class TTransportDialog;

// The texts that tell one kind of document editor from the other.
struct DocumentEditorTexts
{
    QString designCaption;     // window caption before the year menu sets it
    QString numberCaption;     // caption of txtNumFatt
    QString customerCaption;   // caption of txtCliente
    QString grandTotalCaption; // caption of txtTotFattura
    QString flagCaption;       // chkSaldata
    QString numberingSection;  // section of "Numerazione.ini" read by "Nuovo"
    // Status hints of the command bar and of the flag.
    QString hintNuovo, hintSalva, hintTrova, hintSospese, hintStampa, hintAnteprima, hintPDF;
    QString hintPrimo, hintIndietro, hintAvanti, hintUltimo, hintEsporta, hintNumerazione, hintSaldata;
};


class TDocumentEditor : public TMainForm, public FieldTableWindow
{
    Q_OBJECT
public:
    TDocumentEditor(DocumentKind kind, const DocumentEditorTexts &texts, QWidget *parent = nullptr);
    DocumentKind kind() const { return m_kind; }

    // Shown: company block from the settings file, then an empty document.
    void FormShow() override;
    // Closed: the company block as the user left it back to the settings file when the user
    // changed it (see m_typedCompany), then the main menu.
    void FormClose() override;

    // Empties the document part; the company block, lblFile, lblInizio, lblSolare stay.
    void ClearDocumentForm();
    // Record <-> controls over the whole layout (texts trimmed, flags as "Sì"/"No").
    void StoreDocumentForm(Record &record);
    void LoadDocumentForm(const Record &record);
    // The field table over the whole layout: each record field and the control that shows it.
    const FieldControls &fieldTable() const override { return m_fields; }
    // A record brought on screen from a list: every field loaded, its 1-based position shown.
    void ShowDocumentRecord(const Record &record, int position);
    // The year archive open in the editor (lblFile, lblAnno), as it hands it to the windows it
    // opens over that archive.
    YearArchive yearArchive() const;
    // Handed by the year menu that opens the editor: the archive's path (lblFile) and, where the
    // menu gives it, the year (lblAnno).
    void takeYearArchive(const QString &path, const QString &year = QString());
    // Where the archive windows this editor opens hand a picked document: ShowDocumentRecord.
    std::function<void(const Record &, int)> showPickedDocument();

    // What the dialogs write into the editor, one routine per block: each puts the texts it is
    // given into the block's controls, whole, and runs no exit rule.
    // The customer block (the customer search).
    void FillCustomerBlock(const DocumentCustomer &customer);
    // Code, description and price of item row 1..30 (the warehouse import); the quantity stays.
    // A new price makes the row's amount and the totals stale: they are emptied, as a typed
    // change in the row empties them, so that neither the screen nor a page shows them.
    void FillItemRow(int row, const QString &codice, const QString &desc, const QString &prezzo);
    // The six transport labels (the transport dialog), and their texts as they stand.
    void FillTransportData(const DocumentTransport &transport);
    DocumentTransport TransportData() const;
    // Readies the kind's transport dialog: hands it the six texts trimmed (setTransport) and where
    // "Applica e chiudi" hands its result (FillTransportData).
    void prepareTransportDialog(TTransportDialog &dialog);

    // Commands acting on the document.
    TotalsResult cmdCalcolaClick();
    bool cmdSalvaClick(); // true when the record was written
    void cmdNuovoClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    void btnCancDittaClick();
    // Shows row page 1..6 alone and puts the focus in its first quantity.
    void showRowPage(int page);
    int visibleRowPage() const; // 1..6

    // Header buttons whose windows both editors share.
    void btnLogoClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void impOggiClick();
    // The product link of item row 1..30: the warehouse import, handed the row and, when the
    // row's quantity is not blank, that quantity (trimmed) to take from stock; an imported row
    // comes back into this editor's row.
    void impMagClick(int row);
    // The customer search, handed where a pick goes: it fills the customer block.
    void impClienteClick();

    // Commands that open a kind's own windows.
    virtual void cmdTrovaClick() {}
    virtual void cmdSospeseClick() {}
    virtual void cmdStampaClick() {}
    virtual void cmdAnteprimaClick() {}
    virtual void cmdPDFClick() {}
    virtual void cmdEsportaClick() {}
    virtual void cmdNumerazioneClick() {}
    virtual void cmdGuidaClick() {}
    virtual void cmdDatiComputerClick() {}

    // The kind of the archive access notice of each action: warning for First and Save.
    virtual NoticeKind archiveErrorKind(CardAction action) const;

    const DocumentEditorTexts &texts() const { return m_texts; }

    // State labels.
    QLabel *lblFile = nullptr;      // path of the open year archive
    QLabel *lblAnno = nullptr;      // the year (read by the invoice editor only)
    QLabel *lblPosizione = nullptr; // 1-based record number on screen, empty for a new document
    QLabel *lblInizio = nullptr;
    QLabel *lblSolare = nullptr;
    QLabel *memVeicolo = nullptr, *memMarca = nullptr, *memColore = nullptr;
    QLabel *memImmatricolazione = nullptr, *memAlimentazione = nullptr, *memTarga = nullptr;
    QLabel *panInfo = nullptr;

    // Panels and background shapes.
    QFrame *panContainer = nullptr, *shpContainer = nullptr;
    QFrame *panDitta = nullptr, *panCliente = nullptr, *panNumFattura = nullptr;
    QFrame *shpNuovo = nullptr, *shpStampa = nullptr, *shpRecord = nullptr, *shpNumerazione = nullptr, *shpEsci = nullptr;
    QFrame *shpInfo = nullptr;

    // Company block.
    TEdit *txtDitta = nullptr, *txtViaDitta = nullptr, *txtCapDitta = nullptr, *txtCittaDitta = nullptr;
    QComboBox *txtProvDitta = nullptr;
    TEdit *txtIvaDitta = nullptr, *txtCodFiscDitta = nullptr, *txtLibero01 = nullptr, *txtLibero02 = nullptr;
    // Customer block.
    TEdit *txtCliente = nullptr, *txtViaCliente = nullptr, *txtCapCliente = nullptr, *txtCittaCliente = nullptr;
    QComboBox *txtProvCliente = nullptr;
    TEdit *txtIvaCliente = nullptr, *txtCodFiscCliente = nullptr, *txtRiferimenti = nullptr;
    // Number block.
    TEdit *txtNumFatt = nullptr, *txtData = nullptr, *txtPagamento = nullptr, *txtBanca = nullptr, *txtIban = nullptr;
    // Totals strip and bottom line.
    TEdit *txtPercIva = nullptr, *txtNote = nullptr;
    QLabel *txtTotImponibile = nullptr, *txtTotImposta = nullptr, *txtTotIva = nullptr, *txtTotEsente = nullptr,
           *txtTotFattura = nullptr;
    QLabel *lblNumFatt = nullptr, *lblCliente = nullptr, *lblTotFattura = nullptr;
    QPushButton *cmdCalcola = nullptr, *cmdDatiComputer = nullptr;
    QCheckBox *chkSaldata = nullptr;

    // Item rows (index 0 is row 1) and their pages (index 0 is page 1, letter A).
    std::array<TEdit *, 30> txtQuant{}, txtCodice{}, txtDesc{}, txtPrezzo{}, txtPercSconto{};
    std::array<QLabel *, 30> txtImporto{}, lblNum{}, impMag{};
    std::array<QCheckBox *, 30> chkEs{};
    std::array<QFrame *, 6> grpPage{};
    std::array<QLabel *, 6> imgAvanti{}, imgIndietro{};

    // Command bar and header buttons (pictures).
    QLabel *cmdNuovo = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr, *cmdSospese = nullptr;
    QLabel *cmdAnteprima = nullptr, *cmdStampa = nullptr, *cmdPDF = nullptr;
    QLabel *cmdPrimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdUltimo = nullptr;
    QLabel *cmdNumerazione = nullptr, *cmdEsporta = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;
    QLabel *btnCancDitta = nullptr, *btnLogo = nullptr, *btnIvaDitta = nullptr, *btnCodFiscDitta = nullptr;
    QLabel *btnIvaCliente = nullptr, *btnCodFiscCliente = nullptr, *impCliente = nullptr, *impOggi = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    // A number box of item row 1..30 whose text is cut to length characters after each key
    // released in it: a cut changes the number, so it empties the row's amount and the totals
    // as a typed change does.
    void cutRowBoxOnKeyRelease(int row, TEdit *box, int length);
    // The kind's transport dialog, readied by prepareTransportDialog and shown modally.
    void openTransportDialog(TTransportDialog &dialog);

private:
    void buildCommandBar();
    // The rows both the company and the customer block have, named after the block ("Ditta",
    // "Cliente"): street, postcode, town, province, VAT number and fiscal code with their checks.
    struct AddressRows
    {
        TEdit **via, **cap, **citta;
        QComboBox **prov;
        TEdit **iva;
        QLabel **btnIva;
        TEdit **codFisc;
        QLabel **btnCodFisc;
    };
    void buildAddressRows(QWidget *panel, const char *block, bool upperProvinceOnExit, const AddressRows &rows,
                          std::function<void()> onIvaClick, std::function<void()> onCodFiscClick);
    void buildCompanyBlock();
    void buildCustomerBlock();
    void buildNumberBlock();
    void buildRowPages();
    void buildTotalsAndBottom();
    void buildFieldTable();
    void wireHeaderFields();
    void wireRowFields(int row);
    void installHints();

    // The company block: wired so that what the user does to it is kept for the settings file.
    void wireCompanyBlock();
    // The thirteen values of the company block on screen, in the order of its keys.
    CompanyBlock companyBlockOnScreen() const;
    // The user changed the company block: it is kept as it stands now.
    void keepTypedCompanyBlock();
    // Writes a company block into the settings file; a failure is told.
    void saveCompanyBlock(const CompanyBlock &block);

    void clearTotalLabels();
    // Empties the amount of item row 1..30 and the five totals.
    void clearRowAmount(int row);
    // Puts the focus into a field, its row page shown first.
    void focusField(QWidget *field);
    // Shows the user where a field a message names is: the field itself, or for a transport
    // text the command that opens its dialog.
    void showField(QWidget *control);
    // The control a refused save points at, nothing for SaveField::None.
    QWidget *saveField(SaveField field, int row) const;

    // The card operations' view of the editor: the archive named by lblFile, the record number
    // in lblPosizione, the controls as the record.
    class Site : public CardSite
    {
    public:
        explicit Site(TDocumentEditor *editor);
        QString archivePath() const override;
        void loadCard(const Record &record) override;
        void storeCard(Record &record) override;
        bool canStoreCard() override;
        QString recordNumber() const override;
        void setRecordNumber(const QString &number) override;

    private:
        TDocumentEditor *m_editor;
    };

    DocumentKind m_kind;
    DocumentEditorTexts m_texts;
    Site m_site;
    FieldControls m_fields;         // the whole record
    FieldControls m_documentFields; // the record but the company block: what a new document empties
    FieldControls m_companyFields;  // the company block by its keys in the settings file
    // The company block as it stood right after the user's last change to it (typed, pasted,
    // dropped, committed, picked from the province list, emptied with its button, and what the
    // field's own rules made of that change while typing and on leaving), taken since a whole
    // block last replaced the one on screen (the show reading the settings file, a stored
    // record shown by navigation or a pick); none when the user changed nothing since. Closing
    // writes this block, not the one on screen: what a document brings into the block
    // afterwards (the quote import's payment, bank, IBAN and VAT rate) stays on that document.
    // A kept text the settings file cannot hold is put back into its box when closing refuses
    // it, so that the user mends it where the message points.
    std::optional<CompanyBlock> m_typedCompany;
    QList<QWidget *> m_backgrounds;
};
