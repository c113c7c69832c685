/*
 * Builds the product card. A CardDesign of sections, edits, hidden fields, a field button and
 * commands goes to buildCard, and then buttons are added beside the stock, value and price boxes.
 * Calcola, Scorpora, Calcola valore and the save check read the boxes live through the boxTexts
 * and boxCaptions lambdas and pass them to the ProductRules functions. Each returns a ProductBoxes
 * outcome, which applyBoxes either writes into the boxes or turns into a warning plus focus. The
 * stock and extra-data dialogs are modal and write back through handler callbacks into the same
 * field controls. The supplier pick, product search, low-stock list and export open archive
 * windows through RunArchiveWindow.
 */
#include "warehouse/Magazzino.h"

#include "common/data/CardRecords.h"
#include "common/Dialogs.h"
#include "archive_windows/ListWindow.h"
#include "common/data/Numbers.h"
#include "common/data/Text.h"
#include "registries/TrovaFornitori.h"
#include "warehouse/data/RegistryPicks.h"
#include "shared_dialogs/OpenURL.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/data/ProductRules.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QPushButton>

// Starts null and is not assigned anywhere in this file.
TfrmMagazzino *frmMagazzino = nullptr;

namespace {
// Short names for the key filters and text steps used by the Whole and Amount edit builders below.
constexpr auto Digits = KeyFilter::Digits, Comma = KeyFilter::DecimalComma, Any = KeyFilter::Any;
constexpr auto None = TextSteps::None;

// The leaving rule of every amount box: NormalizeAmountText with 4 as its second argument.
QString AmountOnLeave(const QString &text) { return NormalizeAmountText(text, 4); }

// The number boxes and the texts a cleared card shows in them.
const std::vector<std::pair<const char *, QString>> &NumberBoxes()
{
    // Built once on first use. clearCard walks these seven pairs after the base clear, so the
    // number boxes show their zero texts instead of staying blank.
    static const std::vector<std::pair<const char *, QString>> boxes{
        {"Giacenza", ZeroIntegerText}, {"Sottoscorta", ZeroIntegerText}, {"PercIva", ZeroIntegerText},
        {"Costo", ZeroAmountText},     {"Valore", ZeroAmountText},       {"Prezzo", ZeroAmountText},
        {"Prezzo_con_Iva", ZeroAmountText},
    };
    return boxes;
}
} // namespace

TfrmMagazzino::TfrmMagazzino(QWidget *parent)
    : TCardWindow("frmMagazzino", QStringLiteral(" Velmora - Magazzino Prodotti"), ProductLayout(), parent)
{
    // The design is filled and then moved into buildCard. buildProductButtons has to run
    // afterwards, because it looks up controls that buildCard creates.
    CardDesign d;
    d.fileName = ProductFileName;
    d.accessErrorKind = NoticeKind::Warning;
    d.sections = {
        {"shpSezione01", QStringLiteral("Dati dell'articolo"), 3},
        {"shpSezione02", QStringLiteral("Fornitura e acquisto"), 3},
        {"shpSezione03", QStringLiteral("Giacenza, costi e prezzi"), 3},
        {"shpSezione04", QStringLiteral("Collocazione e annotazioni"), 2},
    };
    // Whole boxes take digits only, are normalised as integers on leaving and accept a number or a
    // blank. Amount differs only in allowing the decimal comma and normalising through
    // AmountOnLeave.
    const auto Whole = [](const char *field, const char *caption, int section, int row, int x, int width) {
        return CardEdit{field, QString::fromUtf8(caption), section, row, x, width, Digits, None, None, None,
                        CardEditKind::Text, NormalizeIntegerText, ReadsAsNumberOrBlank};
    };
    const auto Amount = [](const char *field, const char *caption, int section, int row, int x, int width) {
        return CardEdit{field, QString::fromUtf8(caption), section, row, x, width, Comma, None, None, None,
                        CardEditKind::Text, AmountOnLeave, ReadsAsNumberOrBlank};
    };
    // In the order of the Enter ring: field, caption, section, row, x, width (and the number
    // boxes' key filters and leaving rules). A number box shows its fifteen characters (two of
    // the VAT rate) whole in the field font.
    d.edits = {
        {"Codice", QStringLiteral("Codice articolo:"), 0, 0, 12, 220},
        {"Tipologia", QStringLiteral("Tipologia:"), 0, 0, 244, 524},
        {"Marca", QStringLiteral("Marca:"), 0, 1, 12, 370},
        {"Modello", QStringLiteral("Modello:"), 0, 1, 394, 374},
        {"Descrizione", QStringLiteral("Descrizione:"), 0, 2, 12, 370},
        {"Accessori", QStringLiteral("Accessori:"), 0, 2, 394, 374},
        {"Fornitore", QStringLiteral("Fornitore:"), 1, 0, 12, 420},
        {"Recapiti", QStringLiteral("Recapito preferenziale:"), 1, 0, 444, 290},
        {"Data", QStringLiteral("Data di acquisto:"), 1, 1, 12, 200},
        {"Documento", QStringLiteral("Estremi documento di acquisto:"), 1, 1, 224, 544},
        {"Ordine", QStringLiteral("Modalità di ordine merce:"), 1, 2, 12, 756},
        Whole("Giacenza", "Giacenza:", 2, 0, 12, 184),
        Whole("Sottoscorta", "Avviso sottoscorta n.", 2, 0, 274, 184),
        Amount("Costo", "Costo:", 2, 1, 12, 184),
        Amount("Valore", "Valore (costo x giacenza):", 2, 1, 214, 184),
        Amount("Prezzo", "Prezzo:", 2, 2, 12, 184),
        Whole("PercIva", "Perc. IVA:", 2, 2, 214, 50),
        Amount("Prezzo_con_Iva", "Prezzo con IVA:", 2, 2, 296, 184),
        {"Collocazione", QStringLiteral("Collocazione in magazzino:"), 3, 0, 12, 756},
        {"Note", QStringLiteral("Note:"), 3, 1, 12, 756},
    };
    // These fields get no visible edit: four memos that are edited through the Altre informazioni
    // dialog, and two labels. Each is kept under the control name given, so fieldControl and
    // fieldText reach them like any other field.
    d.hidden = {
        {"Consumo", "memConsumo"},
        {"Aderenza", "memAderenza"},
        {"Rumore", "memRumore"},
        {"Onde", "memOnde"},
        {"Cartella", "lblCartella", true},
        {"CartellaDesc", "lblCartellaDesc", true},
    };
    // The "…" button beside Recapiti opens the supplier search through impFornitoreClick.
    d.fieldButtons = {
        {"impFornitore", "Recapiti", QStringLiteral("…"), QStringLiteral("Importa i dati dall'archivio anagrafico dei fornitori."),
         [this] { impFornitoreClick(); }},
    };
    // c builds a standard command from its name through cardCommand. cmdWeb and cmdSottoscorta are
    // written out with their captions, hints and slots.
    const auto c = [this](const char *name) { return cardCommand(name); };
    d.commands = {
        c("cmdNuovo"),  c("cmdDuplica"), c("cmdFile"), c("cmdSalva"), c("cmdTrova"), c("cmdStampa"), c("cmdPDF"),
        {"cmdWeb", QStringLiteral("Web"),
         QStringLiteral("Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."), [this] { cmdWebClick(); }},
        {"cmdSottoscorta", QStringLiteral("Sottoscorta"), QStringLiteral("Visualizza l'elenco dei materiali in esaurimento."),
         [this] { cmdSottoscortaClick(); }},
        c("cmdEsporta"), c("cmdGuida"), c("cmdEsci"),
    };
    // A blank Codice blocks saving and shows ProductCodeRequiredWarning.
    d.required = {{"Codice", ProductCodeRequiredWarning}};
    d.guide = GuideMagazzino();
    d.pdfFileName = QStringLiteral("Articolo.pdf");
    d.page = ProductCardPage;
    buildCard(std::move(d));
    buildProductButtons();
}

void TfrmMagazzino::buildProductButtons()
{
    // Places a button 24 pixels high on the edit's parent, dx pixels right of the edit's right
    // edge and one pixel higher. For Giacenza (x 12, width 184), "+" lands at 202 and "-" at 232,
    // each 26 wide, leaving a 4-pixel gap.
    const auto beside = [this](const char *field, const char *name, int dx, int width, const QString &caption) {
        const QWidget *edit = fieldControl(QString::fromLatin1(field));
        QPushButton *b = MakeButton(edit->parentWidget(), name, edit->x() + edit->width() + dx, edit->y() - 1, width, 24, caption);
        // Without this, a focused button would become the window's default button.
        b->setAutoDefault(false);
        return b;
    };
    btnAggiungi = beside("Giacenza", "btnAggiungi", 6, 26, QStringLiteral("+"));
    btnSottrai = beside("Giacenza", "btnSottrai", 36, 26, QStringLiteral("-"));
    btnValore = beside("Valore", "btnValore", 10, 130, QStringLiteral("Calcola valore"));
    btnCalcola = beside("Prezzo_con_Iva", "btnCalcola", 10, 100, QStringLiteral("Calcola"));
    btnScorpora = beside("Prezzo_con_Iva", "btnScorpora", 116, 100, QStringLiteral("Scorpora"));
    btnPneumatici = beside("Sottoscorta", "btnPneumatici", 140, 180, QStringLiteral("Altre informazioni"));
    // The extra data are edited in the dialog of "Altre informazioni": a message names the
    // command and the box's caption there.
    for (const auto &[field, caption] : ProductExtraCaptions())
        SetCaptionName(fieldControl(field), btnPneumatici->text() + QStringLiteral(" \u203A ") + caption);
    // The captions after two boxes.
    const QWidget *rate = fieldControl(QStringLiteral("PercIva"));
    // The "%" caption sits 4 pixels right of the rate box, at 12 + … no: at 214 + 50 + 4 = 268.
    MakeCaption(rate->parentWidget(), rate->x() + rate->width() + 4, rate->y() + 2, 20, QStringLiteral("%"), BoldCaptionStyle);
    // "pezzi rimasti." starts at 274 + 184 + 6 = 464 and ends at 584, short of btnPneumatici at
    // 274 + 184 + 140 = 598.
    const QWidget *threshold = fieldControl(QStringLiteral("Sottoscorta"));
    MakeCaption(threshold->parentWidget(), threshold->x() + threshold->width() + 6, threshold->y() + 2, 120,
                QStringLiteral("pezzi rimasti."), BoldCaptionStyle);

    connect(btnAggiungi, &QPushButton::clicked, this, [this] { btnAggiungiClick(); });
    connect(btnSottrai, &QPushButton::clicked, this, [this] { btnSottraiClick(); });
    connect(btnValore, &QPushButton::clicked, this, [this] { btnValoreClick(); });
    connect(btnCalcola, &QPushButton::clicked, this, [this] { btnCalcolaClick(); });
    connect(btnScorpora, &QPushButton::clicked, this, [this] { btnScorporaClick(); });
    connect(btnPneumatici, &QPushButton::clicked, this, [this] { btnPneumaticiClick(); });
    // The hints of the six buttons go to panInfo.
    SetStatusHints(panInfo,
                   {{btnAggiungi, QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantità.")},
                    {btnSottrai, QStringLiteral("Aggiorna la giacenza sottraendo una certa quantità.")},
                    {btnValore, QStringLiteral("Calcola il valore totale della merce in magazzino moltiplicando il costo per la "
                                               "giacenza.")},
                    {btnCalcola, QStringLiteral("Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota "
                                                "indicata.")},
                    {btnScorpora, QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                                                 "all'aliquota IVA indicata.")},
                    {btnPneumatici, QStringLiteral("Registra ulteriori informazioni sul prodotto corrente.")}});
}

QString TfrmMagazzino::boxText(const char *field) const { return fieldText(QString::fromLatin1(field)); }

void TfrmMagazzino::setBox(const char *field, const QString &text)
{
    // setBox and boxText take Latin-1 field names and go through the same control lookup as
    // fieldText and fieldControl.
    SetControlText(fieldControl(QString::fromLatin1(field)), text);
}

void TfrmMagazzino::defaultBlank(const char *field, const QString &zero)
{
    // A box holding only spaces counts as blank and is given the zero text.
    if (Trim(boxText(field)).isEmpty())
        setBox(field, zero);
}

void TfrmMagazzino::clearCard()
{
    // The base clear runs first. Running it after the loop would blank the zero texts again.
    TCardWindow::clearCard();
    for (const auto &[field, zero] : NumberBoxes())
        setBox(field, zero);
}

bool TfrmMagazzino::applyBoxes(const ProductBoxes &outcome)
{
    // On a refusal, the outcome's warning is shown, its focus box gets the focus, no box is
    // written and false is returned, which also stops beforeStore.
    if (!outcome.done()) {
        NoticeDialog(NoticeKind::Warning, outcome.warning);
        fieldControl(outcome.focus)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A box that already shows the computed text is not written again.
    for (const auto &[field, text] : outcome.texts)
        if (fieldText(field) != text)
            SetControlText(fieldControl(field), text);
    return true;
}

CardFieldText TfrmMagazzino::boxTexts() const
{
    // The lambdas capture this and read the boxes only when called, so the rule functions see the
    // texts current at that moment. They are valid only while this window exists.
    return [this](const QString &field) { return fieldText(field); };
}

CardFieldText TfrmMagazzino::boxCaptions() const
{
    // A box's caption for warnings is its control's accessibleName.
    return [this](const QString &field) { return fieldControl(field)->accessibleName(); };
}

void TfrmMagazzino::btnCalcolaClick() { applyBoxes(CalcolaBoxes(boxTexts(), boxCaptions())); }
void TfrmMagazzino::btnScorporaClick() { applyBoxes(ScorporaBoxes(boxTexts(), boxCaptions())); }
void TfrmMagazzino::btnValoreClick() { applyBoxes(ValoreBoxes(boxTexts(), boxCaptions())); }

bool TfrmMagazzino::beforeStore()
{
    // A number that is not one, cannot be computed or would lose digits in the record stops the
    // save: nothing is written and the boxes keep what the user typed, so that it can be
    // corrected.
    return applyBoxes(ProductSaveBoxes(boxTexts(), boxCaptions()));
}

void TfrmMagazzino::openStockDialog(StockChange change)
{
    // A blank stock is set to the zero text first, so the dialog is handed a number text. The
    // dialog's total comes back into Giacenza through the handler.
    defaultBlank("Giacenza", ZeroIntegerText);
    TfrmGiacenza dialog(this);
    dialog.setStock(change, boxText("Giacenza"));
    dialog.handTotalTo([this](const QString &total) { SetControlText(fieldControl(QStringLiteral("Giacenza")), total); });
    // The dialog is modal and lives on this stack frame, so the handler can only run while this
    // call is active.
    ShowModal(&dialog);
}

void TfrmMagazzino::btnAggiungiClick() { openStockDialog(StockChange::Add); }
void TfrmMagazzino::btnSottraiClick() { openStockDialog(StockChange::Subtract); }

void TfrmMagazzino::btnPneumaticiClick()
{
    TfrmDatiPneumatici dialog(this);
    ProductExtras extras;
    // Each extra field's current text is handed in under its field name.
    for (const auto &[field, caption] : ProductExtraCaptions())
        extras[field] = fieldText(field);
    dialog.setExtras(extras);
    dialog.handExtrasTo([this](const QString &field, const QString &text) { SetControlText(fieldControl(field), text); });
    ShowModal(&dialog);
}

void TfrmMagazzino::cmdWebClick()
{
    // The brand is required and the model may be blank. A blank brand moves the focus to Marca.
    if (Trim(boxText("Marca")).isEmpty()) {
        NoticeDialog(NoticeKind::Warning, WebBrandWarning);
        fieldControl(QStringLiteral("Marca"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QUrl url = WebSearchUrl(boxText("Marca"), boxText("Modello"));
    // An invalid URL shows WebSearchError and nothing is opened.
    if (!url.isValid()) {
        NoticeDialog(NoticeKind::Warning, WebSearchError);
        return;
    }
    // The URL is opened in its fully encoded form, quoted by QuotedPath.
    TMisc::Open(QuotedPath(url.toString(QUrl::FullyEncoded)));
}

void TfrmMagazzino::impFornitoreClick()
{
    // The picked supplier's name, contact and ordering terms come back into this card's fields.
    RunArchiveWindow<TfrmTrovaFornitori>(this, [this](const Record &supplier, int) {
        // Any field the returned list names that this card has no control for is skipped.
        for (const auto &[field, text] : ProductSupplierOf(supplier))
            if (QWidget *control = fieldControl(field))
                SetControlText(control, text);
    });
}
// showPickedCard is the pick callback, so a product picked in the search or in the low-stock list
// is loaded onto this card.
void TfrmMagazzino::cmdTrovaClick() { RunArchiveWindow<TfrmTrovaMagazzino>(this, showPickedCard()); }
void TfrmMagazzino::cmdSottoscortaClick() { RunArchiveWindow<TfrmSottoscorta>(this, showPickedCard()); }
void TfrmMagazzino::cmdEsportaClick() { RunArchiveWindow<TfrmExpMagazzino>(this); }
