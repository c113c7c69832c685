/*
 * Implements the document editor that quotes and invoices share. The constructor builds each block
 * of controls, then buildFieldTable binds record field names to those controls in m_fields. That
 * table is split into the company block, read from and written to the settings file, and the
 * document fields, which a new card clears. Card navigation and saving go through m_site, which
 * loads and stores the form by that table and takes the archive path from the hidden lblFile.
 * Company text the user types is kept in m_typedCompany and written back only on closing. The
 * totals are computed on "Calcola" and again before every save.
 */
#include "documents/DocumentEditor.h"

#include "common/CardNotices.h"
#include "common/data/Cp1252.h"
#include "shared_dialogs/data/Ini.h"
#include "archive_windows/ListWindow.h"
#include "common/data/Messages.h"
#include "common/data/Numbers.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"
#include "documents/TransportDialog.h"
#include "registries/TrovaClienti.h"
#include "warehouse/data/RegistryPicks.h"
#include "shared_dialogs/CodFisc.h"
#include "shared_dialogs/Logo.h"
#include "shared_dialogs/data/NumberingSettings.h"
#include "shared_dialogs/PartitaIVA.h"
#include "warehouse/ImportaMagazzino.h"

#include <QResizeEvent>

namespace {


// Builds a row control's object name from a stem and the row number; RowName("txtPrezzo", 2) gives
// txtPrezzo02, the name the row-2 cut rule refers to.
QByteArray RowName(const char *stem, int row) { return (QString::fromLatin1(stem) + TwoDigits(row)).toLatin1(); }

// The caption over a row edit's column, as messages name it.
QString RowFieldCaption(const char *stem)
{
    // The stem is compared by its characters, not its pointer, so any literal with the same text
    // matches.
    const QByteArray s(stem);
    if (s == "txtQuant")
        return QStringLiteral("Quantità");
    if (s == "txtCodice")
        return QStringLiteral("Codice articolo");
    if (s == "txtDesc")
        return QStringLiteral("Descrizione");
    if (s == "txtPrezzo")
        return QStringLiteral("Prezzo");
    // Any stem not matched above falls here; of the five row edits built, only txtPercSconto
    // reaches it.
    return QStringLiteral("% Sconto");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The card operations' view

TDocumentEditor::Site::Site(TDocumentEditor *editor) : CardSite(DocumentLayout()), m_editor(editor) {}
// The archive the card operations work on is the path kept in the hidden lblFile, trimmed;
// takeYearArchive sets it.
QString TDocumentEditor::Site::archivePath() const { return Trim(m_editor->lblFile->text()); }
void TDocumentEditor::Site::loadCard(const Record &record) { m_editor->LoadDocumentForm(record); }
void TDocumentEditor::Site::storeCard(Record &record) { m_editor->StoreDocumentForm(record); }
// A record can be stored only when every text in m_fields passes the check; showField receives the
// refused control and brings it into view.
bool TDocumentEditor::Site::canStoreCard()
{
    return CheckStorableTexts(m_editor->m_fields, [this](QWidget *control) { m_editor->showField(control); });
}
// An empty lblPosizione, as ClearDocumentForm leaves it, means the form holds no stored card yet.
QString TDocumentEditor::Site::recordNumber() const { return m_editor->lblPosizione->text(); }
void TDocumentEditor::Site::setRecordNumber(const QString &number) { m_editor->lblPosizione->setText(number); }

// Archive failures while going to the first card or saving are shown as warnings; previous, next
// and last show them as errors.
NoticeKind TDocumentEditor::archiveErrorKind(CardAction action) const
{
    return action == CardAction::First || action == CardAction::Save ? NoticeKind::Warning : NoticeKind::Error;
}

// ---------------------------------------------------------------------------------------------
// Building the window

TDocumentEditor::TDocumentEditor(DocumentKind kind, const DocumentEditorTexts &texts, QWidget *parent)
    : TMainForm(texts.designCaption, true, parent), m_kind(kind), m_texts(texts), m_site(this)
{
    SetSteelBlueBackground(this);

    // These hidden labels hold state rather than show it: lblFile the archive path, lblAnno the
    // year, and lblInizio and lblSolare the numbering start and year flag that cmdNuovoClick
    // reloads from the settings.
    lblFile = MakeHiddenLabel(this, "lblFile", QStringLiteral("lblFile"));
    lblAnno = MakeHiddenLabel(this, "lblAnno", QStringLiteral("lblAnno"));
    lblInizio = MakeHiddenLabel(this, "lblInizio", QStringLiteral("1"));
    lblSolare = MakeHiddenLabel(this, "lblSolare", QStringLiteral("ANNO"));

    // The container has a fixed size; resizeEvent keeps it centred in the window.
    panContainer = MakePanel(this, "panContainer", 10, 10, 995, 692, QStringLiteral("background: transparent;"));
    shpContainer = MakePanel(panContainer, "shpContainer", 0, 0, 995, 692,
                             ContainerStyle);

    // The status line comes first: every hint writes into it.
    shpInfo = MakePanel(panContainer, "shpInfo", 24, 645, 460, 26, BoxStyle);
    panInfo = MakeStatusLine(shpInfo, "panInfo", 6, 2, 448, 22, QStringLiteral("Pronto per archiviare una nuova scheda..."),
                             QFont(QStringLiteral("Tahoma"), 12));

    // The build steps must run before buildFieldTable, which copies the control pointers they set.
    buildCommandBar();
    buildCompanyBlock();
    buildCustomerBlock();
    buildNumberBlock();
    buildRowPages();
    buildTotalsAndBottom();
    buildFieldTable();
    // Wiring follows the field table because wireCompanyBlock walks m_companyFields. The rows are
    // wired one by one, rows 1 to DocumentRowCount.
    wireHeaderFields();
    for (int row = 1; row <= DocumentRowCount; ++row)
        wireRowFields(row);
    // Last: it watches the company fields after their own rules have run.
    wireCompanyBlock();
    // Hints come last: they need every control and the background panels the builders collected in
    // m_backgrounds.
    installHints();
}

void TDocumentEditor::buildCommandBar()
{
    shpNuovo = MakePanel(panContainer, "shpNuovo", 24, 16, 236, 57, CommandGroupStyle);
    cmdNuovo = MakeCommandPicture(shpNuovo, "cmdNuovo", 6, 4, 52, 49, QStringLiteral("Nuovo"), [this] { cmdNuovoClick(); });
    cmdSalva = MakeCommandPicture(shpNuovo, "cmdSalva", 64, 4, 52, 49, QStringLiteral("Salva"), [this] { cmdSalvaClick(); });
    cmdTrova = MakeCommandPicture(shpNuovo, "cmdTrova", 122, 4, 52, 49, QStringLiteral("Trova"), [this] { cmdTrovaClick(); });
    cmdSospese = MakeCommandPicture(shpNuovo, "cmdSospese", 180, 4, 52, 49, QStringLiteral("Sospesi"), [this] { cmdSospeseClick(); });

    shpStampa = MakePanel(panContainer, "shpStampa", 268, 16, 178, 57, CommandGroupStyle);
    cmdAnteprima = MakeCommandPicture(shpStampa, "cmdAnteprima", 6, 4, 52, 49, QStringLiteral("Ante\u00ADprima"), [this] { cmdAnteprimaClick(); });
    cmdStampa = MakeCommandPicture(shpStampa, "cmdStampa", 64, 4, 52, 49, QStringLiteral("Stampa"), [this] { cmdStampaClick(); });
    cmdPDF = MakeCommandPicture(shpStampa, "cmdPDF", 122, 4, 52, 49, QStringLiteral("PDF"), [this] { cmdPDFClick(); });

    shpRecord = MakePanel(panContainer, "shpRecord", 454, 16, 290, 57, CommandGroupStyle);
    cmdPrimo = MakeCommandPicture(shpRecord, "cmdPrimo", 6, 4, 52, 49, QStringLiteral("|<"), [this] { cmdPrimoClick(); });
    cmdIndietro = MakeCommandPicture(shpRecord, "cmdIndietro", 64, 4, 52, 49, QStringLiteral("<"), [this] { cmdIndietroClick(); });
    // The record number sits between the back and forward commands; the Site reads and writes it
    // here.
    lblPosizione = MakeLabel(shpRecord, "lblPosizione", 118, 16, 54, 24, QString());
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setStyleSheet(QStringLiteral("font-family: Verdana; font-size: 12pt; font-weight: bold; border: none;"));
    cmdAvanti = MakeCommandPicture(shpRecord, "cmdAvanti", 174, 4, 52, 49, QStringLiteral(">"), [this] { cmdAvantiClick(); });
    cmdUltimo = MakeCommandPicture(shpRecord, "cmdUltimo", 232, 4, 52, 49, QStringLiteral(">|"), [this] { cmdUltimoClick(); });

    shpNumerazione = MakePanel(panContainer, "shpNumerazione", 752, 16, 120, 57, CommandGroupStyle);
    cmdNumerazione = MakeCommandPicture(shpNumerazione, "cmdNumerazione", 6, 4, 52, 49, QStringLiteral("Nume\u00ADrazione"),
                             [this] { cmdNumerazioneClick(); });
    cmdEsporta = MakeCommandPicture(shpNumerazione, "cmdEsporta", 62, 4, 52, 49, QStringLiteral("Esporta"), [this] { cmdEsportaClick(); });

    shpEsci = MakePanel(panContainer, "shpEsci", 880, 16, 91, 57, CommandGroupStyle);
    cmdGuida = MakeCommandPicture(shpEsci, "cmdGuida", 4, 4, 40, 49, QStringLiteral("?"), [this] { cmdGuidaClick(); });
    cmdEsci = MakeCommandPicture(shpEsci, "cmdEsci", 47, 4, 40, 49, QStringLiteral("Esci"), [this] { cmdEsciClick(); });
}

// Creates the address row, the VAT and fiscal-code edits and their check buttons, storing each
// pointer through AddressRows into the caller's members. Object names join stem and block:
// "txtVia" with "Ditta" gives txtViaDitta.
void TDocumentEditor::buildAddressRows(QWidget *panel, const char *block, bool upperProvinceOnExit, const AddressRows &rows,
                                       std::function<void()> onIvaClick, std::function<void()> onCodFiscClick)
{
    auto name = [block](const char *stem) { return QByteArray(stem) + block; };
    *rows.via = MakeCaptionedEdit(panel, name("txtVia").constData(), 12, 74, 336, 50, QStringLiteral("Via e numero civico:"));
    *rows.cap = MakeCaptionedEdit(panel, name("txtCap").constData(), 12, 122, 62, 12, QStringLiteral("CAP:"));
    *rows.citta = MakeCaptionedEdit(panel, name("txtCitta").constData(), 84, 122, 194, 50, QStringLiteral("Città:"));
    *rows.prov = MakeProvinceBox(panel, name("txtProv").constData(), 288, 122, 59, QStringLiteral("Prov."), upperProvinceOnExit);
    // The VAT number box shows its eleven digits whole in the field font.
    *rows.iva = MakeCaptionedEdit(panel, name("txtIva").constData(), 12, 170, 134, 30, QStringLiteral("Partita IVA:"));
    *rows.btnIva = MakeCommandPicture(panel, name("btnIva").constData(), 150, 170, 22, 22, QStringLiteral("✓"), std::move(onIvaClick));
    *rows.codFisc = MakeCaptionedEdit(panel, name("txtCodFisc").constData(), 178, 170, 144, 30, QStringLiteral("Codice fiscale:"));
    *rows.btnCodFisc = MakeCommandPicture(panel, name("btnCodFisc").constData(), 326, 170, 22, 22, QStringLiteral("✓"),
                                          std::move(onCodFiscClick));
    // The company and the customer block share these captions: a message names the block too.
    const QString qualifier = QByteArray(block) == "Ditta" ? QStringLiteral(" (ditta emittente)") : QStringLiteral(" (cliente)");
    // Each control's message name gets the block qualifier; the customer's CAP box is named "CAP
    // (cliente)".
    const std::pair<QWidget *, const char *> named[] = {{*rows.via, "Via e numero civico"}, {*rows.cap, "CAP"},
                                                        {*rows.citta, "Città"},            {*rows.prov, "Prov."},
                                                        {*rows.iva, "Partita IVA"},         {*rows.codFisc, "Codice fiscale"}};
    for (const auto &[control, caption] : named)
        SetCaptionName(control, QString::fromUtf8(caption) + qualifier);
}

void TDocumentEditor::buildCompanyBlock()
{
    panDitta = MakePanel(panContainer, "panDitta", 24, 88, 360, 254, BoxStyle);
    // The company name, its clear button and the logo button share the top row of the company
    // panel.
    txtDitta = MakeCaptionedEdit(panDitta, "txtDitta", 12, 26, 253, 50, QStringLiteral("Ditta emittente:"));
    btnCancDitta = MakeCommandPicture(panDitta, "btnCancDitta", 272, 26, 22, 22, QStringLiteral("X"), [this] { btnCancDittaClick(); });
    btnLogo = MakeCommandPicture(panDitta, "btnLogo", 300, 20, 48, 34, QStringLiteral("Logo"), [this] { btnLogoClick(); });
    // The company's province box keeps a code that came from outside as it is.
    buildAddressRows(panDitta, "Ditta", false, {&txtViaDitta, &txtCapDitta, &txtCittaDitta, &txtProvDitta, &txtIvaDitta,
                                                &btnIvaDitta, &txtCodFiscDitta, &btnCodFiscDitta},
                     [this] { btnIvaDittaClick(); }, [this] { btnCodFiscDittaClick(); });
    // The two free fields close the company block and belong to its settings keys.
    txtLibero01 = MakeCaptionedEdit(panDitta, "txtLibero01", 12, 218, 164, 50, QStringLiteral("Campo libero 1:"));
    txtLibero02 = MakeCaptionedEdit(panDitta, "txtLibero02", 184, 218, 164, 50, QStringLiteral("Campo libero 2:"));
}

void TDocumentEditor::buildCustomerBlock()
{
    panCliente = MakePanel(panContainer, "panCliente", 392, 88, 360, 254, BoxStyle);
    // The customer box's caption comes from m_texts, so each kind can word it differently; the
    // same text names the box in messages.
    txtCliente = MakeCaptionedEdit(panCliente, "txtCliente", 12, 26, 306, 50, QString());
    lblCliente = MakeCaption(panCliente, 12, 7, 336, m_texts.customerCaption);
    SetCaptionName(txtCliente, m_texts.customerCaption);
    impCliente = MakeCommandPicture(panCliente, "impCliente", 326, 26, 22, 22, QStringLiteral("..."), [this] { impClienteClick(); });
    // The customer's province box fixes a code that came from outside on leaving.
    buildAddressRows(panCliente, "Cliente", true, {&txtViaCliente, &txtCapCliente, &txtCittaCliente, &txtProvCliente,
                                                   &txtIvaCliente, &btnIvaCliente, &txtCodFiscCliente, &btnCodFiscCliente},
                     [this] { btnIvaClienteClick(); }, [this] { btnCodFiscClienteClick(); });
    txtRiferimenti = MakeCaptionedEdit(panCliente, "txtRiferimenti", 12, 218, 198, 50, QStringLiteral("Riferimenti:"));
    cmdDatiComputer = MakeButton(panCliente, "cmdDatiComputer", 218, 215, 130, 28, QStringLiteral("Altre informazioni"));
    connect(cmdDatiComputer, &QPushButton::clicked, this, [this] { cmdDatiComputerClick(); });
    // The transport texts live in hidden labels. FillTransportData fills them and TransportData
    // reads them. Because they are in m_fields, records store and load them like visible fields.
    memVeicolo = MakeHiddenLabel(panCliente, "memVeicolo", QStringLiteral("01"));
    memMarca = MakeHiddenLabel(panCliente, "memMarca", QStringLiteral("05"));
    memColore = MakeHiddenLabel(panCliente, "memColore", QStringLiteral("02"));
    memImmatricolazione = MakeHiddenLabel(panCliente, "memImmatricolazione", QStringLiteral("03"));
    memAlimentazione = MakeHiddenLabel(panCliente, "memAlimentazione", QStringLiteral("04"));
    memTarga = MakeHiddenLabel(panCliente, "memTarga", QStringLiteral("06"));
    // The transport texts are edited in the dialog of "Altre informazioni": a message names the
    // command and the field's caption there.
    QLabel *const transport[] = {memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga};
    // TransportCaptions is taken by index in this array's order, so memMarca's message name is the
    // command text, " › " and the second caption.
    for (std::size_t i = 0; i < std::size(transport); ++i)
        SetCaptionName(transport[i], cmdDatiComputer->text() + QStringLiteral(" \u203A ") + TransportCaptions().at(qsizetype(i)));
}

void TDocumentEditor::buildNumberBlock()
{
    panNumFattura = MakePanel(panContainer, "panNumFattura", 760, 88, 209, 254, BoxStyle);
    // The number block's caption comes from m_texts, and it also names txtNumFatt in messages.
    lblNumFatt = MakeCaption(panNumFattura, 12, 7, 190, m_texts.numberCaption, BoldCaptionStyle);
    txtNumFatt = MakeCaptionedEdit(panNumFattura, "txtNumFatt", 63, 26, 132, 30, QString());
    txtNumFatt->setAlignment(Qt::AlignCenter);
    SetCaptionName(txtNumFatt, m_texts.numberCaption);
    MakeCaption(panNumFattura, 12, 55, 190, QStringLiteral("Data emissione:"), BoldCaptionStyle);
    txtData = MakeCaptionedEdit(panNumFattura, "txtData", 12, 74, 152, 20, QString());
    SetCaptionName(txtData, QStringLiteral("Data emissione"));
    txtData->setAlignment(Qt::AlignCenter);
    impOggi = MakeCommandPicture(panNumFattura, "impOggi", 170, 74, 32, 22, QStringLiteral("oggi"), [this] { impOggiClick(); });
    txtPagamento = MakeCaptionedEdit(panNumFattura, "txtPagamento", 12, 122, 184, 50, QStringLiteral("Pagamento:"));
    txtBanca = MakeCaptionedEdit(panNumFattura, "txtBanca", 12, 170, 184, 50, QStringLiteral("Banca d'appoggio:"));
    txtIban = MakeCaptionedEdit(panNumFattura, "txtIban", 12, 218, 184, 50, QStringLiteral("IBAN:"));
}

// Lays out six pages of five rows, giving rows 1 to 30; only one page is shown at a time, and the
// arrow images move between them.
void TDocumentEditor::buildRowPages()
{
    static const char letters[] = "ABCDEF";
    for (int page = 1; page <= 6; ++page) {
        const QByteArray letter(1, letters[page - 1]);
        // Each page is stored at index page-1, which showRowPage, focusField and visibleRowPage
        // rely on.
        QFrame *p = MakePanel(panContainer, ("grpPage" + TwoDigits(page).toLatin1()).constData(), 24, 350, 945, 230, BoxStyle);
        grpPage[std::size_t(page - 1)] = p;
        QFrame *back = MakePanel(p, ("shpIndietro_" + letter).constData(), 8, 8, 50, 30, QStringLiteral("background: #E8EEF8;"));
        QFrame *strip = MakePanel(p, ("titProdotti_" + letter).constData(), 64, 8, 817, 30,
                                  QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4682B4, stop:1 white);"));
        QFrame *forward = MakePanel(p, ("shpAvanti_" + letter).constData(), 887, 8, 50, 30, QStringLiteral("background: #E8EEF8;"));
        m_backgrounds << p << back << strip << forward;
        // Page 3 is titled "Articoli da 11 a 15".
        QLabel *title = MakeLabel(strip, "", 10, 5, 600, 20, QStringLiteral("Articoli da %1 a %2").arg(5 * page - 4).arg(5 * page));
        title->setObjectName(QString());
        title->setStyleSheet(QStringLiteral("color: white; font-family: Verdana; font-weight: bold;"));
        // The back image of page 1 and the forward image of page 6 are drawn but do nothing.
        QLabel *imgBack = MakeLabel(p, ("imgIndietro_" + letter).constData(), 20, 16, 22, 15, QStringLiteral("◀"));
        QLabel *imgForward = MakeLabel(p, ("imgAvanti_" + letter).constData(), 902, 16, 22, 15, QStringLiteral("▶"));
        imgIndietro[std::size_t(page - 1)] = imgBack;
        imgAvanti[std::size_t(page - 1)] = imgForward;
        // Only pages after the first get a working back arrow.
        if (page > 1) {
            imgBack->setCursor(Qt::PointingHandCursor);
            OnClick(imgBack, [this, page] { showRowPage(page - 1); });
        }
        if (page < 6) {
            imgForward->setCursor(Qt::PointingHandCursor);
            OnClick(imgForward, [this, page] { showRowPage(page + 1); });
        }
        const struct { int x; const char *text; } captions[] = {{42, "Quant."}, {126, "Codice articolo:"}, {274, "Descrizione:"},
                                                               {534, "Prezzo:"}, {662, "% Sc."}, {752, "Importo tot."}, {871, "Es."}};
        for (const auto &c : captions)
            MakeCaption(p, c.x, 48, 120, QString::fromUtf8(c.text));

        for (int place = 1; place <= 5; ++place) {
            // Page 3, place 2 gives row 12, array index 11, and y = 66 + 32 = 98.
            const int row = 5 * (page - 1) + place;
            const std::size_t k = std::size_t(row - 1);
            const int y = 66 + 32 * (place - 1);
            lblNum[k] = MakeLabel(p, RowName("lblNum", row).constData(), 6, y, 30, 22, QStringLiteral("%1.").arg(row));
            lblNum[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lblNum[k]->setStyleSheet(QStringLiteral("color: #800000; font-family: Verdana; font-weight: bold;"));
            // Captures p, row and y by reference; it is called only inside this iteration, so the
            // values are current.
            auto rowEdit = [&](const char *stem, int x, int w, int maxLength, Qt::Alignment align) {
                TEdit *e = MakeFramedEdit(p, RowName(stem, row).constData(), x, y, w, 22, maxLength);
                // A row edit's message name carries its row, so a refused row-12 price reads
                // "Prezzo (riga 12)".
                SetCaptionName(e, QStringLiteral("%1 (riga %2)").arg(RowFieldCaption(stem)).arg(row));
                e->setStyleSheet(FieldFontStyle);
                e->setAlignment(align);
                return e;
            };
            // The number boxes show their longest text whole in the field font (six characters of
            // quantity and discount, ten of price); the description gives them the room.
            txtQuant[k] = rowEdit("txtQuant", 42, 76, 6, Qt::AlignCenter);
            txtCodice[k] = rowEdit("txtCodice", 126, 140, 20, Qt::AlignLeft | Qt::AlignVCenter);
            txtDesc[k] = rowEdit("txtDesc", 274, 252, 55, Qt::AlignLeft | Qt::AlignVCenter);
            txtPrezzo[k] = rowEdit("txtPrezzo", 534, 120, 10, Qt::AlignRight | Qt::AlignVCenter);
            txtPercSconto[k] = rowEdit("txtPercSconto", 662, 76, 6, Qt::AlignCenter);
            // The amount label sits in a framed panel that joins m_backgrounds, so moving the
            // mouse over it also clears the status hint.
            QFrame *amountFrame = MakePanel(p, RowName("shpImporto", row).constData(), 752, y, 108, 22, BoxStyle);
            m_backgrounds << amountFrame;
            txtImporto[k] = MakeLabel(amountFrame, RowName("txtImporto", row).constData(), 2, 0, 102, 22, QStringLiteral("0,00"));
            txtImporto[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            txtImporto[k]->setStyleSheet(QStringLiteral("font-family: Verdana; font-weight: bold; border: none;"));
            SetCaptionName(txtImporto[k], QStringLiteral("Importo tot. (riga %1)").arg(row));
            chkEs[k] = MakeCheck(p, RowName("chkEs", row).constData(), 871, y, 26, 22, QString());
            impMag[k] = MakeCommandPicture(p, RowName("impMag", row).constData(), 910, y, 22, 22, QStringLiteral("..."),
                                [this, row] { impMagClick(row); });
        }
        // Only page 1 is visible at first; the others appear through showRowPage or focusField.
        p->setVisible(page == 1);
    }
}

void TDocumentEditor::buildTotalsAndBottom()
{
    // Puts a caption at y 584 over a framed read-only label at y 602; the label is 6 pixels
    // narrower than its frame and starts at "0,00".
    auto totalBox = [&](const char *frameName, const char *name, int x, int w, const QString &caption) {
        MakeCaption(panContainer, x, 584, w + 20, caption);
        QFrame *f = MakePanel(panContainer, frameName, x, 602, w, 22, BoxStyle);
        m_backgrounds << f;
        QLabel *l = MakeLabel(f, name, 2, 0, w - 6, 22, QStringLiteral("0,00"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("font-family: Verdana; font-weight: bold; border: none;"));
        SetCaptionName(l, caption);
        return l;
    };
    // The VAT rate box shows its ten characters whole in the field font; the grand total's
    // caption stands above its box, as the other totals' do, to give the row that room.
    txtTotImponibile = totalBox("shpTotImponibile", "txtTotImponibile", 24, 120, QStringLiteral("Tot. imponibile:"));
    MakeCaption(panContainer, 152, 584, 40, QStringLiteral("IVA:"), BoldCaptionStyle);
    // The VAT rate is the one editable box in the totals row, limited to ten characters.
    txtPercIva = MakeCaptionedEdit(panContainer, "txtPercIva", 152, 602, 120, 10, QString());
    txtPercIva->setAlignment(Qt::AlignCenter);
    SetCaptionName(txtPercIva, QStringLiteral("IVA"));
    MakeCaption(panContainer, 276, 604, 16, QStringLiteral("%"));
    txtTotImposta = totalBox("shpTotImposta", "txtTotImposta", 298, 110, QStringLiteral("Tot. imposta:"));
    txtTotIva = totalBox("shpTotIva", "txtTotIva", 416, 120, QStringLiteral("Tot. IVA inclusa:"));
    txtTotEsente = totalBox("shpTotEsente", "txtTotEsente", 544, 110, QStringLiteral("Tot. esente:"));
    cmdCalcola = MakeButton(panContainer, "cmdCalcola", 662, 598, 90, 28, QStringLiteral("Calcola"));
    connect(cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcolaClick(); });
    // The grand total's caption, like the paid flag's, comes from m_texts, so each kind can word
    // it differently.
    lblTotFattura = MakeCaption(panContainer, 768, 582, 201, m_texts.grandTotalCaption,
                            QStringLiteral("color: #DC143C; font-family: Verdana; font-weight: bold;"));
    lblTotFattura->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFrame *grand = MakePanel(panContainer, "shpTotFattura", 768, 600, 201, 26, BoxStyle);
    m_backgrounds << grand;
    txtTotFattura = MakeLabel(grand, "txtTotFattura", 2, 0, 195, 26, QStringLiteral("0,00"));
    txtTotFattura->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTotFattura->setStyleSheet(QStringLiteral("color: #800000; font-family: Verdana; font-weight: bold; border: none;"));
    SetCaptionName(txtTotFattura, m_texts.grandTotalCaption);

    MakeCaption(panContainer, 496, 651, 50, QStringLiteral("NOTE:"), BoldCaptionStyle);
    txtNote = MakeCaptionedEdit(panContainer, "txtNote", 550, 648, 316, 250, QString());
    SetCaptionName(txtNote, QStringLiteral("NOTE"));
    // The paid flag's caption is the kind's own.
    chkSaldata = MakeCheck(panContainer, "chkSaldata", 876, 648, 100, 22, m_texts.flagCaption);
}

// m_fields is the record layout: each record field name bound to the control that shows it. The
// header comes first, then seven fields for each row.
void TDocumentEditor::buildFieldTable()
{
    m_fields = {
        {QStringLiteral("NumFatt"), txtNumFatt},
        {QStringLiteral("Data"), txtData},
        {QStringLiteral("Ditta"), txtDitta},
        {QStringLiteral("ViaDitta"), txtViaDitta},
        {QStringLiteral("CapDitta"), txtCapDitta},
        {QStringLiteral("CittaDitta"), txtCittaDitta},
        {QStringLiteral("ProvDitta"), txtProvDitta},
        {QStringLiteral("IvaDitta"), txtIvaDitta},
        {QStringLiteral("CodFiscDitta"), txtCodFiscDitta},
        {QStringLiteral("Libero01"), txtLibero01},
        {QStringLiteral("Libero02"), txtLibero02},
        {QStringLiteral("Cliente"), txtCliente},
        {QStringLiteral("ViaCliente"), txtViaCliente},
        {QStringLiteral("CapCliente"), txtCapCliente},
        {QStringLiteral("CittaCliente"), txtCittaCliente},
        {QStringLiteral("ProvCliente"), txtProvCliente},
        {QStringLiteral("IvaCliente"), txtIvaCliente},
        {QStringLiteral("CodFiscCliente"), txtCodFiscCliente},
        {QStringLiteral("Riferimenti"), txtRiferimenti},
        {QStringLiteral("Pagamento"), txtPagamento},
        {QStringLiteral("Banca"), txtBanca},
        {QStringLiteral("Iban"), txtIban},
        {QStringLiteral("Veicolo"), memVeicolo},
        {QStringLiteral("Marca"), memMarca},
        {QStringLiteral("Colore"), memColore},
        {QStringLiteral("Immatricolazione"), memImmatricolazione},
        {QStringLiteral("Alimentazione"), memAlimentazione},
        {QStringLiteral("Targa"), memTarga},
        {QStringLiteral("TotImponibile"), txtTotImponibile},
        {QStringLiteral("PercIva"), txtPercIva},
        {QStringLiteral("TotImposta"), txtTotImposta},
        {QStringLiteral("TotIva"), txtTotIva},
        {QStringLiteral("TotEsente"), txtTotEsente},
        {QStringLiteral("TotFattura"), txtTotFattura},
        {QStringLiteral("Note"), txtNote},
        {QStringLiteral("Saldata"), chkSaldata},
    };
    for (int row = 1; row <= DocumentRowCount; ++row) {
        const std::size_t k = std::size_t(row - 1);
        // RowFieldName builds each row's field names from a stem and the row number.
        m_fields.emplace_back(RowFieldName(QStringLiteral("Quant"), row), txtQuant[k]);
        m_fields.emplace_back(RowFieldName(QStringLiteral("Codice"), row), txtCodice[k]);
        m_fields.emplace_back(RowFieldName(QStringLiteral("Desc"), row), txtDesc[k]);
        m_fields.emplace_back(RowFieldName(QStringLiteral("Prezzo"), row), txtPrezzo[k]);
        m_fields.emplace_back(RowFieldName(QStringLiteral("PercSconto"), row), txtPercSconto[k]);
        m_fields.emplace_back(RowFieldName(QStringLiteral("Importo"), row), txtImporto[k]);
        m_fields.emplace_back(RowFieldName(QStringLiteral("Es"), row), chkEs[k]);
    }
    // The company block, by its keys in the settings file, in the order they are read and written.
    const QStringList &keys = CompanyKeys();
    // This order must match CompanyKeys(), since keys and controls are paired by index below.
    QWidget *const company[] = {txtDitta,    txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta,
                                txtIvaDitta, txtCodFiscDitta, txtLibero01, txtLibero02, txtPagamento,
                                txtBanca,    txtIban,     txtPercIva};
    // Fails the build if this list and the number of company keys disagree.
    static_assert(std::size(company) == CompanyKeyCount);
    for (std::size_t i = 0; i < std::size(company); ++i)
        m_companyFields.emplace_back(keys.at(qsizetype(i)), company[i]);
    // The document fields are m_fields minus the company block. Payment, bank, IBAN and VAT rate
    // are in both, so ClearDocumentForm leaves them, like the company's identity, as they are.
    for (const auto &entry : m_fields)
        if (std::none_of(std::begin(company), std::end(company), [&entry](QWidget *c) { return c == entry.second; }))
            m_documentFields.push_back(entry);
}

void TDocumentEditor::wireHeaderFields()
{
    // The Enter ring of the header: company, customer, number block, notes, back to the company.
    // The VAT numbers take digits only; the VAT rate a decimal number, and every change the user
    // makes to it empties the totals.
    WireEnterKeyChain({
        {txtDitta, txtViaDitta},
        {txtViaDitta, txtCapDitta},
        {txtCapDitta, txtCittaDitta},
        {txtCittaDitta, txtProvDitta},
        {txtProvDitta, txtIvaDitta},
        {txtIvaDitta, txtCodFiscDitta, KeyFilter::Digits},
        {txtCodFiscDitta, txtLibero01},
        {txtLibero01, txtLibero02},
        {txtLibero02, txtCliente},
        {txtCliente, txtViaCliente},
        {txtViaCliente, txtCapCliente},
        {txtCapCliente, txtCittaCliente},
        {txtCittaCliente, txtProvCliente},
        {txtProvCliente, txtIvaCliente},
        {txtIvaCliente, txtCodFiscCliente, KeyFilter::Digits},
        {txtCodFiscCliente, txtRiferimenti},
        {txtRiferimenti, txtNumFatt},
        {txtNumFatt, txtData},
        {txtData, txtPagamento},
        {txtPagamento, txtBanca},
        {txtBanca, txtIban},
        {txtIban, txtNote},
        {txtNote, txtDitta},
        {txtPercIva, txtNote, KeyFilter::DecimalComma},
    });
    // textEdited fires only on the user's edits, not on setText, so loading a record or computing
    // totals does not empty them.
    connect(txtPercIva, &QLineEdit::textEdited, this, [this] { clearTotalLabels(); });
    // The two fiscal codes and the IBAN are trimmed and upper-cased as the user types.
    for (TEdit *e : {txtCodFiscDitta, txtCodFiscCliente, txtIban})
        TrimAndUpperCaseWhileTyping(e);
    // When the user leaves the VAT rate box, NormalizeNumberText rewrites its text.
    SetNumberLeavingRule(txtPercIva, NormalizeNumberText);
}

void TDocumentEditor::wireCompanyBlock()
{
    // Only what the user does to a company field keeps the block; text put in by the program
    // (a record shown, a quote imported) does not. Connected after the fields' own rules while
    // typing (upper case, trimming), so the block is kept as they leave it.
    const auto typed = [this] { keepTypedCompanyBlock(); };
    // Index i here matches index i of CompanyBlock and of CompanyKeys(), which
    // companyBlockOnScreen and FormClose rely on.
    for (std::size_t i = 0; i < m_companyFields.size(); ++i) {
        QWidget *c = m_companyFields[i].second;
        // Province boxes count as typed when the user picks an entry or edits their line edit.
        if (auto *box = qobject_cast<QComboBox *>(c)) {
            connect(box, &QComboBox::activated, this, typed);
            if (box->lineEdit())
                connect(box->lineEdit(), &QLineEdit::textEdited, this, typed);
            continue;
        }
        // Company controls that are neither combo boxes nor TEdit are not watched.
        auto *edit = qobject_cast<TEdit *>(c);
        if (!edit)
            continue;
        connect(edit, &QLineEdit::textEdited, this, typed);
        // A leaving rule that rewrites what the user left there (the VAT rate's number form)
        // rewrites it in the kept block too; a text the program put there since is not kept.
        if (edit->OnExit)
            edit->OnExit = [this, edit, i, rule = edit->OnExit] {
                // Compares before the rule runs. If the user left "22" and the kept entry is "22",
                // the entry takes whatever text the rule writes. A box holding program text that
                // differs from the kept entry leaves that entry alone.
                const bool userText = m_typedCompany && (*m_typedCompany)[i] == edit->text();
                rule();
                if (userText)
                    (*m_typedCompany)[i] = edit->text();
            };
    }
}

CompanyBlock TDocumentEditor::companyBlockOnScreen() const
{
    CompanyBlock block;
    // Reads each company control in m_companyFields order into the matching slot of the block.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = ControlText(m_companyFields[i].second);
    return block;
}

// Snapshots the whole block, not only the edited field, so the closing write sees every company
// field as it is now.
void TDocumentEditor::keepTypedCompanyBlock() { m_typedCompany = companyBlockOnScreen(); }

void TDocumentEditor::wireRowFields(int row)
{
    const std::size_t k = std::size_t(row - 1);
    // Enter moves along a row from quantity to the exempt box; quantity, price and discount take
    // only decimal-comma input.
    WireEnterKeyChain({
        {txtQuant[k], txtCodice[k], KeyFilter::DecimalComma},
        {txtCodice[k], txtDesc[k]},
        {txtDesc[k], txtPrezzo[k]},
        {txtPrezzo[k], txtPercSconto[k], KeyFilter::DecimalComma},
        {txtPercSconto[k], chkEs[k], KeyFilter::DecimalComma},
    });
    // Every change the user makes to a number field (a character typed, Backspace, Delete, a
    // paste, a cut) empties the row's amount and the five totals until they are computed again;
    // a key that changes no text (Tab, the arrows, Enter, Ctrl+C) leaves them as they are.
    for (TEdit *edit : {txtQuant[k], txtPrezzo[k], txtPercSconto[k]})
        connect(edit, &QLineEdit::textEdited, this, [this, row] { clearRowAmount(row); });
    // Exit rules of the number fields, which also judge what is pasted into them.
    for (TEdit *edit : {txtQuant[k], txtPercSconto[k]})
        SetNumberLeavingRule(edit, NormalizeNumberText);
    SetNumberLeavingRule(txtPrezzo[k], PriceExitText);
    if (row == 2)
        cutRowBoxOnKeyRelease(row, txtPrezzo[k], 10); // txtPrezzo02 alone cuts a text longer than its field
}

void TDocumentEditor::installHints()
{
    const DocumentEditorTexts &t = m_texts;
    std::vector<std::pair<QWidget *, QString>> hints{
        {cmdNuovo, t.hintNuovo},
        {cmdSalva, t.hintSalva},
        {cmdTrova, t.hintTrova},
        {cmdSospese, t.hintSospese},
        {cmdStampa, t.hintStampa},
        {cmdAnteprima, t.hintAnteprima},
        {cmdPDF, t.hintPDF},
        {cmdPrimo, t.hintPrimo},
        {cmdIndietro, t.hintIndietro},
        {cmdAvanti, t.hintAvanti},
        {cmdUltimo, t.hintUltimo},
        {cmdEsporta, t.hintEsporta},
        {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
        {cmdNumerazione, t.hintNumerazione},
        {cmdCalcola, QStringLiteral("Effettua il calcolo dei totali.")},
        {cmdDatiComputer, QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto.")},
        {btnCancDitta, QStringLiteral("Cancella i dati della Ditta emittente.")},
        {btnLogo, QStringLiteral("Carica il logo della Ditta emittente.")},
        {btnCodFiscDitta, QStringLiteral("Controlla il codice fiscale.")},
        {btnCodFiscCliente, QStringLiteral("Controlla il codice fiscale.")},
        {btnIvaDitta, QStringLiteral("Controlla il numero di partita IVA.")},
        {btnIvaCliente, QStringLiteral("Controlla il numero di partita IVA.")},
        {chkSaldata, t.hintSaldata},
        {impCliente, QStringLiteral("Importa i dati del cliente dall'archivio anagrafico.")},
        {impOggi, QStringLiteral("Inserisci la data corrente.")},
    };
    for (std::size_t k = 0; k < std::size_t(DocumentRowCount); ++k) {
        hints.emplace_back(chkEs[k], QStringLiteral("Contrassegna come articolo esente da IVA."));
        hints.emplace_back(impMag[k], QStringLiteral("Importa i dati dell'articolo dal magazzino."));
    }
    // The back picture of page 1 and the forward picture of page 6 have no hint.
    for (std::size_t p = 0; p < 6; ++p) {
        if (p < 5)
            hints.emplace_back(imgAvanti[p], QStringLiteral("Visualizza i prossimi cinque articoli."));
        if (p > 0)
            hints.emplace_back(imgIndietro[p], QStringLiteral("Visualizza i cinque articoli precedenti."));
    }
    SetStatusHints(panInfo, hints);
    // Moving the mouse over any of these panels clears the status line.
    m_backgrounds << this << panContainer << shpContainer << panDitta << panCliente << panNumFattura << shpNuovo << shpStampa
                  << shpRecord << shpNumerazione << shpEsci << shpInfo;
    ClearHintsOnMouseMove(panInfo, m_backgrounds);
}

void TDocumentEditor::resizeEvent(QResizeEvent *e)
{
    // The base handling runs first, then the fixed-size container is centred again.
    TMainForm::resizeEvent(e);
    CentreInWindow(panContainer, this);
}

// ---------------------------------------------------------------------------------------------
// Showing, clearing, closing

void TDocumentEditor::FormShow()
{
    // The settings are read once here: each company control gets its text from the company section
    // by its key.
    const IniFile ini(SettingsFilePath());
    for (const auto &[key, control] : m_companyFields)
        SetControlText(control, ini.readString(CompanySection, key));
    // Cleared after the company fields are filled, so the loaded texts do not count as typed and
    // are not written back unless the user changes them.
    m_typedCompany.reset();
    // Clearing follows the company load, since it empties only the document fields.
    ClearDocumentForm();
    // A read failure is reported after the form is ready.
    if (ini.readFailed())
        NoticeDialog(NoticeKind::Error, SettingsReadError(SettingsFilePath(), ini.readFailure()));
}

void TDocumentEditor::FormClose()
{
    // Looking at documents never changes the stored company block: it is written back only
    // when the user changed it here, as the user left it. A company text the settings file
    // cannot hold is not written in a changed form: the editor stays open on that field.
    if (m_typedCompany) {
        // A copy, so restoring texts into the boxes below cannot change what is checked and saved.
        const CompanyBlock block = *m_typedCompany;
        // What is refused is what the user sees: a kept text the file cannot hold goes back
        // into its box where the box shows another text since (a quote import writes the bank,
        // for one), so the box the message names shows the character it names, and the user's
        // correction there, a typed change, is what the next "Esci" writes. Put back by the
        // program, it is no change of the user's: the kept block stays as it was.
        for (std::size_t i = 0; i < block.size(); ++i) {
            QWidget *box = m_companyFields[i].second;
            // Only kept texts holding a character FirstNonCp1252 finds are restored, and only
            // where the box now shows something else.
            if (FirstNonCp1252(block[i]) >= 0 && ControlText(box) != block[i])
                SetControlText(box, block[i]);
        }
        // When a text is refused, the method returns before ShowClosingTarget, so the editor stays
        // open on the named field.
        if (!CheckStorableTexts(m_companyFields, QStringList(block.begin(), block.end()),
                                [this](QWidget *control) { showField(control); }))
            return;
        saveCompanyBlock(block);
    }
    // Reached after a successful check, whether or not the settings write succeeds, and also when
    // nothing was typed.
    ShowClosingTarget();
}

void TDocumentEditor::saveCompanyBlock(const CompanyBlock &block)
{
    const QString path = SettingsFilePath();
    IniFile ini(path);
    if (ini.readFailed()) {
        // Nothing is written over a file that could not be read.
        NoticeDialog(NoticeKind::Error, SettingsReadError(path, ini.readFailure()));
        return;
    }
    const QStringList &keys = CompanyKeys();
    // Keys and block slots are paired by index, and each text is written trimmed.
    for (std::size_t i = 0; i < block.size(); ++i)
        ini.writeString(CompanySection, keys.at(qsizetype(i)), Trim(block[i]));
    try {
        ini.save();
        // The kept block is dropped only after a successful save; after a write failure it stays
        // set.
        m_typedCompany.reset();
    } catch (const IniWriteError &e) {
        // The company block could not be kept; the user is told why, and the editor still closes.
        NoticeDialog(NoticeKind::Error, SettingsWriteError(path, e.cause));
    }
}

void TDocumentEditor::ClearDocumentForm()
{
    // Only the document fields are cleared; the company block, payment, bank, IBAN and VAT rate
    // stay.
    ClearControls(m_documentFields);
    for (int page = 0; page < 6; ++page)
        grpPage[std::size_t(page)]->setVisible(page == 0);
    // Each province box keeps its current text as edit text but loses its list selection.
    for (QComboBox *c : {txtProvDitta, txtProvCliente}) {
        const QString text = c->currentText();
        c->setCurrentIndex(-1);
        c->setEditText(text);
    }
    lblPosizione->setText(QString());
    // The focus goes to the customer, the first field of a new document.
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TDocumentEditor::clearTotalLabels()
{
    // The five totals are emptied rather than zeroed, so a stale total never shows.
    for (QLabel *l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura})
        l->setText(QString());
}

void TDocumentEditor::clearRowAmount(int row)
{
    // Rows are numbered from 1; row 1 is txtImporto[0].
    txtImporto[std::size_t(row - 1)]->setText(QString());
    clearTotalLabels();
}

void TDocumentEditor::cutRowBoxOnKeyRelease(int row, TEdit *box, int length)
{
    // When the cut shortens the box, the row's amount and the totals are emptied, because
    // setText-style changes do not fire textEdited.
    CutOnKeyRelease(box, length, [this, row] { clearRowAmount(row); });
}

void TDocumentEditor::StoreDocumentForm(Record &record) { StoreControls(record, m_fields); }

void TDocumentEditor::LoadDocumentForm(const Record &record)
{
    // Every field in m_fields, company block included, takes the record's value.
    LoadControls(record, m_fields);
    // The company block on screen is now the record's: only what the user types from here on
    // is written back on closing.
    m_typedCompany.reset();
}

void TDocumentEditor::ShowDocumentRecord(const Record &record, int position)
{
    LoadDocumentForm(record);
    // Position 12 shows "12" in lblPosizione, the same label the Site reads as the record number.
    lblPosizione->setText(QString::number(position));
}

// ---------------------------------------------------------------------------------------------
// What the dialogs write

void TDocumentEditor::FillCustomerBlock(const DocumentCustomer &c)
{
    // The customer lookup fills only these seven fields; references, payment and the rest keep
    // their text.
    const std::pair<QWidget *, QString> block[] = {
        {txtCliente, c.cliente},         {txtViaCliente, c.viaCliente},         {txtCapCliente, c.capCliente},
        {txtCittaCliente, c.cittaCliente}, {txtProvCliente, c.provCliente}, {txtCodFiscCliente, c.codFiscCliente},
        {txtIvaCliente, c.ivaCliente},
    };
    for (const auto &[control, text] : block)
        SetControlText(control, text);
}

void TDocumentEditor::FillItemRow(int row, const QString &codice, const QString &desc, const QString &prezzo)
{
    // Rows outside 1 to DocumentRowCount are ignored.
    if (row < 1 || row > DocumentRowCount)
        return;
    const std::size_t k = std::size_t(row - 1);
    // Each shows from its beginning, however much of it the box has room for.
    SetControlText(txtCodice[k], codice);
    SetControlText(txtDesc[k], desc);
    SetControlText(txtPrezzo[k], prezzo);
    // Setting the price by program fires no textEdited, so the stale amount and totals are emptied
    // here.
    clearRowAmount(row);
}

void TDocumentEditor::FillTransportData(const DocumentTransport &t)
{
    memVeicolo->setText(t.veicolo);
    memMarca->setText(t.marca);
    memColore->setText(t.colore);
    memImmatricolazione->setText(t.immatricolazione);
    memAlimentazione->setText(t.alimentazione);
    memTarga->setText(t.targa);
}

DocumentTransport TDocumentEditor::TransportData() const
{
    // Returned in the same order FillTransportData takes them.
    return {memVeicolo->text(),          memMarca->text(),         memColore->text(),
            memImmatricolazione->text(), memAlimentazione->text(), memTarga->text()};
}

// The archive is built from the kind and the trimmed path and year in the hidden labels.
YearArchive TDocumentEditor::yearArchive() const { return {m_kind, Trim(lblFile->text()), Trim(lblAnno->text())}; }

void TDocumentEditor::takeYearArchive(const QString &path, const QString &year)
{
    lblFile->setText(path);
    // A null year leaves lblAnno as it is; an empty but non-null year blanks it.
    if (!year.isNull())
        lblAnno->setText(year);
}

std::function<void(const Record &, int)> TDocumentEditor::showPickedDocument()
{
    // The archive windows call this with a picked record and its position, and the editor shows
    // both.
    return [this](const Record &record, int position) { ShowDocumentRecord(record, position); };
}

void TDocumentEditor::prepareTransportDialog(TTransportDialog &dialog)
{
    // The dialog gets a trimmed copy, and its apply callback writes the result back into the
    // hidden labels.
    dialog.setTransport(TrimmedTransport(TransportData()));
    dialog.onApply = [this](const DocumentTransport &t) { FillTransportData(t); };
}

void TDocumentEditor::openTransportDialog(TTransportDialog &dialog)
{
    prepareTransportDialog(dialog);
    ShowModal(&dialog);
}

// ---------------------------------------------------------------------------------------------
// Commands

TotalsResult TDocumentEditor::cmdCalcolaClick()
{
    // Every row's quantity, price, discount, current amount and exempt flag, plus the VAT rate,
    // feed ComputeDocumentTotals.
    TotalsInput in;
    for (int i = 0; i < DocumentRowCount; ++i) {
        const std::size_t k = std::size_t(i);
        in.rows[k] = {txtQuant[k]->text(), txtPrezzo[k]->text(), txtPercSconto[k]->text(), txtImporto[k]->text(),
                      chkEs[k]->isChecked()};
    }
    in.percIva = txtPercIva->text();
    const TotalsResult r = ComputeDocumentTotals(in);
    // A box is rewritten only when the computed text differs, so an unchanged box is left as the
    // user left it.
    auto put = [](QLineEdit *e, const QString &t) {
        if (e->text() != t)
            e->setText(t);
    };
    for (int i = 0; i < DocumentRowCount; ++i) {
        const std::size_t k = std::size_t(i);
        put(txtQuant[k], r.quant[k]);
        put(txtPrezzo[k], r.prezzo[k]);
        // Amounts and totals are always overwritten; code, description and discount are never
        // written back.
        txtImporto[k]->setText(r.importo[k]);
    }
    put(txtPercIva, r.percIva);
    txtTotImponibile->setText(r.totImponibile);
    txtTotImposta->setText(r.totImposta);
    txtTotIva->setText(r.totIva);
    txtTotEsente->setText(r.totEsente);
    txtTotFattura->setText(r.totFattura);
    // The result is returned so cmdSalvaClick can pass the same totals to the save check.
    return r;
}

void TDocumentEditor::focusField(QWidget *field)
{
    // Switches pages only when the field lies on a hidden row page; header fields have no page
    // ancestor, so the pages stay as they are.
    for (int page = 0; page < 6; ++page)
        if (grpPage[std::size_t(page)]->isAncestorOf(field) && grpPage[std::size_t(page)]->isHidden()) {
            for (int p = 0; p < 6; ++p)
                grpPage[std::size_t(p)]->setVisible(p == page);
        }
    field->setFocus(Qt::OtherFocusReason);
}

void TDocumentEditor::showField(QWidget *control)
{
    // A transport text is edited through the command that opens its dialog.
    for (const QLabel *memo : {memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga})
        if (control == memo) {
            // A transport label cannot take focus, so the focus goes to the command that opens its
            // dialog.
            cmdDatiComputer->setFocus(Qt::OtherFocusReason);
            return;
        }
    // Controls that cannot take focus, such as the total labels, are left as they are.
    if (control->focusPolicy() != Qt::NoFocus)
        focusField(control);
}

QWidget *TDocumentEditor::saveField(SaveField field, int row) const
{
    // A row below 1, including 0 for header fields, is taken as row 1 so the index is never
    // negative.
    const std::size_t k = std::size_t(std::max(row, 1) - 1);
    switch (field) {
    case SaveField::Cliente:
        return txtCliente;
    case SaveField::Numero:
        return txtNumFatt;
    case SaveField::Data:
        return txtData;
    case SaveField::Quant:
        return txtQuant[k];
    case SaveField::Prezzo:
        return txtPrezzo[k];
    case SaveField::Sconto:
        return txtPercSconto[k];
    case SaveField::PercIva:
        return txtPercIva;
    case SaveField::None:
        break;
    }
    // SaveField::None gives no control, so a refused save moves no focus.
    return nullptr;
}

bool TDocumentEditor::cmdSalvaClick()
{
    DocumentSaveInput input;
    input.totals = cmdCalcolaClick(); // the totals are computed first, also for a refused save
    input.cliente = txtCliente->text();
    input.numero = txtNumFatt->text();
    input.data = txtData->text();
    input.grandTotalCaption = m_texts.grandTotalCaption;
    // The kind decides the rules, and the grand total caption lets the message name the total.
    const DocumentSaveOutcome outcome = CheckDocumentSave(m_kind, input);
    if (!outcome.accepted) {
        NoticeDialog(NoticeKind::Warning, outcome.message);
        if (QWidget *field = saveField(outcome.field, outcome.row))
            focusField(field);
        return false;
    }
    // The checked date from the outcome replaces the typed one before the record is stored.
    txtData->setText(outcome.data);
    // Returns whatever ShowCardOutcome reports for the save.
    return ShowCardOutcome(CardSave(m_site), m_site, archiveErrorKind(CardAction::Save));
}

void TDocumentEditor::cmdNuovoClick()
{
    // The settings are read again here, so numbering changes made since the editor opened take
    // effect.
    const IniFile ini(SettingsFilePath());
    if (ini.readFailed()) {
        // Without the numbering settings no number can be proposed.
        NoticeDialog(NoticeKind::Error, SettingsReadError(SettingsFilePath(), ini.readFailure()));
        return;
    }
    // Each kind reads its own numbering section.
    lblInizio->setText(ini.readString(m_texts.numberingSection, StartKey));
    lblSolare->setText(ini.readString(m_texts.numberingSection, YearFlagKey));
    // A blank start means numbering begins at 1.
    if (Trim(lblInizio->text()).isEmpty())
        lblInizio->setText(QStringLiteral("1"));
    int count = 0;
    try {
        // A failure to count the archive stops here, before the form is touched.
        count = YearArchiveCount(lblFile->text());
    } catch (const std::exception &e) {
        NoticeDialog(NoticeKind::Error, ArchiveFailureText(e));
        return;
    }
    // The number first: a start that is no whole number (a file edited by hand) is told as such,
    // and the form stays as it was.
    const std::optional<QString> number = NextDocumentNumber(lblInizio->text(), lblSolare->text(), count, CurrentYearText());
    if (!number) {
        NoticeDialog(NoticeKind::Warning, NumberingStartError);
        return;
    }
    // The form is cleared only once a number exists; the date defaults to today.
    ClearDocumentForm();
    txtNumFatt->setText(*number);
    txtData->setText(DateToStr(Today()));
    txtCliente->setFocus(Qt::OtherFocusReason);
}

// Each navigation passes its own action so archiveErrorKind picks warning or error.
void TDocumentEditor::cmdPrimoClick() { ShowCardOutcome(CardFirst(m_site), m_site, archiveErrorKind(CardAction::First)); }
void TDocumentEditor::cmdIndietroClick() { ShowCardOutcome(CardPrevious(m_site), m_site, archiveErrorKind(CardAction::Previous)); }
void TDocumentEditor::cmdAvantiClick() { ShowCardOutcome(CardNext(m_site), m_site, archiveErrorKind(CardAction::Next)); }
void TDocumentEditor::cmdUltimoClick() { ShowCardOutcome(CardLast(m_site), m_site, archiveErrorKind(CardAction::Last)); }
// FormClose may keep the editor open when a company text cannot be stored.
void TDocumentEditor::cmdEsciClick() { FormClose(); }

void TDocumentEditor::btnCancDittaClick()
{
    // The company's own fields; payment, bank, IBAN and VAT rate stay.
    ClearControls(FieldControls(m_companyFields.begin(), m_companyFields.begin() + CompanyIdentityKeyCount));
    // Clearing by program fires no textEdited, so the emptied block is kept here and written on
    // closing.
    keepTypedCompanyBlock();
    txtDitta->setFocus(Qt::OtherFocusReason);
}

void TDocumentEditor::showRowPage(int page)
{
    for (int p = 1; p <= 6; ++p)
        grpPage[std::size_t(p - 1)]->setVisible(p == page);
    // Focuses the first quantity of the page: page 3 gives index 10, row 11.
    txtQuant[std::size_t(5 * page - 5)]->setFocus(Qt::OtherFocusReason);
}

int TDocumentEditor::visibleRowPage() const
{
    // Returns the first page not hidden, or 1 if all are hidden.
    for (int p = 1; p <= 6; ++p)
        if (!grpPage[std::size_t(p - 1)]->isHidden())
            return p;
    return 1;
}

void TDocumentEditor::btnLogoClick() { ShowLogoDialog(this); }

// The check windows take the field's text trimmed; a fiscal code of digits only goes to the
// VAT-number check.
void TDocumentEditor::btnIvaDittaClick() { ShowPartitaIvaCheck(this, txtIvaDitta->text()); }
void TDocumentEditor::btnIvaClienteClick() { ShowPartitaIvaCheck(this, txtIvaCliente->text()); }
void TDocumentEditor::btnCodFiscDittaClick() { ShowCodFiscCheck(this, txtCodFiscDitta->text()); }
void TDocumentEditor::btnCodFiscClienteClick() { ShowCodFiscCheck(this, txtCodFiscCliente->text()); }

void TDocumentEditor::impClienteClick()
{
    // Only the customer fields are filled; the picked record's position is not used.
    RunArchiveWindow<TfrmTrovaClienti>(this, [this](const Record &customer, int) {
        FillCustomerBlock(DocumentCustomerOf(customer));
    });
}

void TDocumentEditor::impMagClick(int row)
{
    // Rows outside 1 to DocumentRowCount open nothing.
    if (row < 1 || row > DocumentRowCount)
        return;
    TfrmImportaMagazzino dialog(this);
    // The dialog reports which row to fill, and FillItemRow checks that row's range again.
    dialog.handRowTo(row, [this](int target, const ImportedRow &imported) {
        FillItemRow(target, imported.codice, imported.descrizione, imported.prezzo);
    });
    // The dialog starts from the row's current quantity text.
    dialog.setQuantity(txtQuant[std::size_t(row - 1)]->text());
    ShowModal(&dialog);
}

// The date link: today in the short date format, over whatever the field held; the focus stays
// where it is and the date is checked only when the document is saved.
void TDocumentEditor::impOggiClick() { txtData->setText(DateToStr(Today())); }
