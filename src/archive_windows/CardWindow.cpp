/*
 * Builds an archive card window from a CardDesign and connects it to the shared card operations.
 * The m_fields list pairs each field name with its control and stands in for the record. The
 * private Site adapter gives the card operations four things: the archive path, loading and
 * storing through m_fields, the storable-text check, and lblPosizione's text as the record number.
 * buildCard must run before any command. Its steps run in a fixed order because each later step
 * looks up controls an earlier one made. Print, preview and PDF all fill one card page from the
 * design's page function over the fields' current texts.
 */
#include "archive_windows/CardWindow.h"

#include "common/CardNotices.h"
#include "common/Dialogs.h"
#include "common/data/Messages.h"
#include "common/data/ProgramFolder.h"
#include "common/data/Text.h"
#include "archive_windows/data/PdfWriter.h"
#include "report/ReportOutput.h"
#include "shared_dialogs/AllegaCartella.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/data/Links.h"

#include <QResizeEvent>
#include <QTime>

namespace {

// These are fixed pixel positions. Sections fill 784 px of the 1000 px container from x 12. The
// command column starts at x 808 and is 180 px wide, so it ends at x 988.
constexpr int kContainerWidth = 1000, kContainerHeight = 700;
constexpr int kSectionsLeft = 12, kSectionsWidth = 784, kSectionGap = 4;
constexpr int kColumnLeft = 808, kColumnWidth = 180;


// Edit controls are named "txt" plus the field name, so "Codice" gives "txtCodice". buildEdits
// names edits this way, and field buttons find their edit by the same name.
QByteArray EditName(const char *field) { return QByteArray("txt") + field; }

// The top of the edits of a row within its section (their captions stand above).
int RowTop(int row) { return CardSectionTitleHeight + 22 + row * CardRowHeight; }

// A section is tall enough for its title strip, one CardRowHeight per row, and an 8 px bottom
// margin.
int SectionHeight(int rows) { return CardSectionTitleHeight + rows * CardRowHeight + 8; }

} // namespace

// ---------------------------------------------------------------------------------------------
// The card operations' view of the window: the archive in the program folder, the controls of
// the field table as the record, lblPosizione as the record number.

class TCardWindow::Site : public CardSite
{
public:
    // The site holds a plain pointer back to the window. The window owns the site through m_site,
    // so the site is destroyed with the window and never outlives it.
    Site(TCardWindow *card, const RecordLayout &layout) : CardSite(layout), m_card(card) {}
    QString archivePath() const override { return m_card->archivePath(); }
    void loadCard(const Record &record) override { LoadControls(record, m_card->m_fields); }
    void storeCard(Record &record) override { StoreControls(record, m_card->m_fields); }
    bool canStoreCard() override { return CheckStorableTexts(m_card->m_fields); }
    QString recordNumber() const override { return m_card->lblPosizione->text(); }
    void setRecordNumber(const QString &number) override { m_card->lblPosizione->setText(number); }

private:
    TCardWindow *m_card;
};

// ---------------------------------------------------------------------------------------------
// Building

TCardWindow::TCardWindow(const char *name, const QString &caption, const RecordLayout &layout, QWidget *parent)
    : TMainForm(caption, true, parent), m_site(std::make_unique<Site>(this, layout)), m_page(BuildCardPage())
{
    setObjectName(QString::fromLatin1(name));
    SetSteelBlueBackground(this);

    // The container is laid out at 10,10. resizeEvent moves it later to keep it centred.
    panContainer = MakePanel(this, "panContainer", 10, 10, kContainerWidth, kContainerHeight,
                             ContainerStyle);
    // The status line comes first: every hint writes into it.
    shpInfo = MakePanel(panContainer, "shpInfo", kSectionsLeft, kContainerHeight - 30, kContainerWidth - 2 * kSectionsLeft,
                        26, BoxStyle);
    // The status line is inset 6 px inside shpInfo, and its width comes from shpInfo's width. With
    // the constants above that is 1000 − 24 = 976 for shpInfo and 976 − 12 = 964 for the line.
    panInfo = MakeStatusLine(shpInfo, "panInfo", 6, 2, shpInfo->width() - 12, 22,
                             QStringLiteral("Pronto per archiviare una nuova scheda..."), QFont(QStringLiteral("Tahoma"), 12));
}

// The destructor is defaulted here, where Site is a complete type, so the unique_ptr can delete
// it.
TCardWindow::~TCardWindow() = default;

const RecordLayout &TCardWindow::layout() const { return m_site->layout(); }

// The program folder and the design's file name are joined directly, with no separator added
// between them.
QString TCardWindow::archivePath() const { return ProgramFolder() + m_design.fileName; }

// The order matters. Edits go into the sections built first, field buttons sit beside edits that
// already exist, and the arrows are placed below shpComandi. wireInputs needs every field control,
// and installHints needs every hint and background collected.
void TCardWindow::buildCard(CardDesign design)
{
    m_design = std::move(design);
    buildSections();
    buildEdits();
    buildHiddenFields();
    buildCommands();
    buildNavigation();
    wireInputs();
    installHints();
}

void TCardWindow::buildSections()
{
    // Sections stack downward from y 8, each followed by a 4 px gap.
    int top = 8;
    for (const CardSection &s : m_design.sections) {
        QFrame *panel = MakePanel(panContainer, s.name, kSectionsLeft, top, kSectionsWidth, SectionHeight(s.rows), BoxStyle);
        // The strip's name is "tit" plus the section name from its fourth character on, so
        // "panArticolo" gives "titArticolo".
        QFrame *strip = MakePanel(panel, (QByteArray("tit") + QByteArray(s.name).mid(3)).constData(), 1, 1, kSectionsWidth - 2,
                                  CardSectionTitleHeight - 2,
                                  QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4682B4, stop:1 white);"));
        QLabel *title = MakeLabel(strip, "", 10, 2, 500, 18, s.title);
        // This clears any object name MakeLabel gave the title, so name lookups do not reach it.
        title->setObjectName(QString());
        title->setStyleSheet(QStringLiteral("color: white; font-family: Verdana; font-weight: bold;"));
        m_sections.push_back(panel);
        // The panel and strip join m_backgrounds, which installHints hands to
        // ClearHintsOnMouseMove.
        m_backgrounds << panel << strip;
        top += SectionHeight(s.rows) + kSectionGap;
    }
}

void TCardWindow::buildEdits()
{
    for (const CardEdit &e : m_design.edits) {
        // e.section indexes m_sections. at() throws std::out_of_range if the design names a
        // section that was never built.
        QFrame *section = m_sections.at(std::size_t(e.section));
        const QByteArray name = EditName(e.field);
        QWidget *control = nullptr;
        // A province field gets a province box with TextSteps::None. Every other field gets a
        // captioned edit whose capacity is taken from the layout field of the same name.
        if (e.kind == CardEditKind::Province)
            // The card's own table gives the typing and leaving steps.
            control = MakeProvinceBox(section, name.constData(), e.x, RowTop(e.row), e.width, e.caption, false, TextSteps::None);
        else
            control = MakeCaptionedEdit(section, name.constData(), e.x, RowTop(e.row), e.width,
                                        layout().field(QString::fromLatin1(e.field)).capacity, e.caption);
        // m_fields fills in this order: edits, then checks, then hidden fields, then the
        // attachment labels.
        m_fields.emplace_back(QString::fromLatin1(e.field), control);
    }
    for (const CardCheck &c : m_design.checks) {
        // Checks have a fixed size of 160 by 22 and sit on the same row grid as edits.
        QCheckBox *box = MakeCheck(m_sections.at(std::size_t(c.section)), c.name, c.x, RowTop(c.row), 160, 22, c.caption);
        box->setStyleSheet(BoldCaptionStyle);
        m_fields.emplace_back(QString::fromLatin1(c.field), box);
        m_hints.emplace_back(box, c.hint);
    }
    for (const CardFieldButton &b : m_design.fieldButtons) {
        // A field button is placed 6 px right of its edit, at the same top, inside the edit's
        // section. The edit it names must already exist, or control() returns null.
        const QWidget *edit = control(EditName(b.besideField).constData());
        QLabel *button = MakeCommandPicture(edit->parentWidget(), b.name, edit->x() + edit->width() + 6, edit->y(), b.width, 22,
                                            b.caption, b.onClick);
        m_hints.emplace_back(button, b.hint);
    }
}

void TCardWindow::buildHiddenFields()
{
    // Hidden fields are invisible labels parented to the window itself, not to a section.
    for (const CardHiddenField &h : m_design.hidden)
        m_fields.emplace_back(QString::fromLatin1(h.field), MakeHiddenLabel(this, h.name));
    // The attachment given, where the record has them.
    if (layout().indexOf(AttachmentFileField(1)) < 0)
        return;
    // The three slots are built only when the layout has attachment field 1. Attachments,
    // SetAttachments and the duplicate step all test lblFile[k] before touching a slot.
    for (int n = 1; n <= 3; ++n) {
        const std::size_t k = std::size_t(n - 1);
        lblFile[k] = MakeHiddenLabel(this, ("lblFile" + TwoDigits(n)).toLatin1().constData());
        m_fields.emplace_back(AttachmentFileField(n), lblFile[k]);
    }
    for (int n = 1; n <= 3; ++n) {
        const std::size_t k = std::size_t(n - 1);
        lblDesc[k] = MakeHiddenLabel(this, ("lblDesc" + TwoDigits(n)).toLatin1().constData());
        m_fields.emplace_back(AttachmentDescField(n), lblDesc[k]);
    }
}

void TCardWindow::buildCommands()
{
    // Commands go two per row, rounding up. For example, 11 commands give 6 rows, and the panel is
    // 8 + 6·56 = 344 px tall.
    const int rows = int(m_design.commands.size() + 1) / 2;
    shpComandi = MakePanel(panContainer, "shpComandi", kColumnLeft, 8, kColumnWidth, 8 + rows * 56, CommandGroupStyle);
    for (std::size_t i = 0; i < m_design.commands.size(); ++i) {
        const CardCommand &c = m_design.commands[i];
        // Even indexes go in the left column at x 4 and odd indexes at x 92. Command i sits in row
        // i/2, at y 6 + 56 per row.
        QLabel *picture = MakeCommandPicture(shpComandi, c.name, 4 + int(i % 2) * 88, 6 + int(i / 2) * 56, 84, 50, c.caption,
                                             c.onClick);
        m_hints.emplace_back(picture, c.hint);
    }
}

void TCardWindow::buildNavigation()
{
    // The arrows sit 12 px below the command panel, so their height follows the number of
    // commands.
    shpFrecce = MakePanel(panContainer, "shpFrecce", kColumnLeft, shpComandi->y() + shpComandi->height() + 12, kColumnWidth,
                          44, CommandGroupStyle);
    // Left to right: buttons at x 4 and 36, the counter from 68 to 114, then buttons at 116 and
    // 148. The last button ends at 178, inside the 180 px panel.
    cmdPrimo = MakeCommandPicture(shpFrecce, "cmdPrimo", 4, 6, 30, 32, QStringLiteral("|<"), [this] { cmdPrimoClick(); });
    cmdIndietro = MakeCommandPicture(shpFrecce, "cmdIndietro", 36, 6, 30, 32, QStringLiteral("<"), [this] { cmdIndietroClick(); });
    lblPosizione = MakeLabel(shpFrecce, "lblPosizione", 68, 10, 46, 24, QString());
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setStyleSheet(QStringLiteral("font-family: Verdana; font-size: 11pt; font-weight: bold; border: none;"));
    cmdAvanti = MakeCommandPicture(shpFrecce, "cmdAvanti", 116, 6, 30, 32, QStringLiteral(">"), [this] { cmdAvantiClick(); });
    cmdUltimo = MakeCommandPicture(shpFrecce, "cmdUltimo", 148, 6, 30, 32, QStringLiteral(">|"), [this] { cmdUltimoClick(); });
    m_hints.emplace_back(cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio."));
    m_hints.emplace_back(cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio."));
    m_hints.emplace_back(cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio."));
    m_hints.emplace_back(cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio."));
}

void TCardWindow::wireInputs()
{
    // Each edit adds its input rules to the ring and enters the tab order. Any check whose
    // afterField names that edit follows it at once. A check tied to no edit stays out of the tab
    // order.
    std::vector<FieldInput> ring;
    QList<QWidget *> tabOrder;
    for (const CardEdit &e : m_design.edits) {
        QWidget *field = fieldControl(QString::fromLatin1(e.field));
        ring.push_back({field, layout().field(QString::fromLatin1(e.field)).capacity, e.filter, e.whileTyping, e.onKeyRelease,
                        e.onLeave, e.leaveRule, e.readsNumber});
        tabOrder << field;
        for (const CardCheck &c : m_design.checks)
            if (qstrcmp(c.afterField, e.field) == 0)
                tabOrder << fieldControl(QString::fromLatin1(c.field));
    }
    WireFieldInputs(ring);
    // setTabOrder is chained pairwise, putting each control after the one before it.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

void TCardWindow::installHints()
{
    // This runs last, so every hint the builders pushed is installed.
    SetStatusHints(panInfo, m_hints);
    m_backgrounds << this << panContainer << shpComandi << shpFrecce << lblPosizione << shpInfo;
    ClearHintsOnMouseMove(panInfo, m_backgrounds);
}

void TCardWindow::resizeEvent(QResizeEvent *e)
{
    TMainForm::resizeEvent(e);
    // The fixed-size container is recentred after every resize.
    CentreInWindow(panContainer, this);
}

CardCommand TCardWindow::cardCommand(const char *name)
{
    // Every call builds the full list, each entry with a lambda capturing this. The entry with the
    // matching name is returned, and an unknown name stops the program through qFatal.
    const std::vector<CardCommand> all{
        {"cmdNuovo", QStringLiteral("Nuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."),
         [this] { cmdNuovoClick(); }},
        {"cmdDuplica", QStringLiteral("Duplica"),
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
         [this] { cmdDuplicaClick(); }},
        {"cmdFile", QStringLiteral("Allegati"), QStringLiteral("Allega file alla scheda corrente."), [this] { cmdFileClick(); }},
        {"cmdSalva", QStringLiteral("Salva"), QStringLiteral("Salva la scheda corrente in archivio."), [this] { cmdSalvaClick(); }},
        {"cmdTrova", QStringLiteral("Trova"), QStringLiteral("Trova una scheda in archivio."), [this] { cmdTrovaClick(); }},
        {"cmdAnteprima", QStringLiteral("Anteprima"), QStringLiteral("Visualizza l'anteprima di stampa."),
         [this] { cmdAnteprimaClick(); }},
        {"cmdStampa", QStringLiteral("Stampa"), QStringLiteral("Stampa la scheda corrente."), [this] { cmdStampaClick(); }},
        {"cmdPDF", QStringLiteral("PDF"), QStringLiteral("Esporta la scheda in formato PDF."), [this] { cmdPDFClick(); }},
        {"cmdEsporta", QStringLiteral("Esporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
         [this] { cmdEsportaClick(); }},
        {"cmdGuida", QStringLiteral("Guida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
         [this] { cmdGuidaClick(); }},
        {"cmdEsci", QStringLiteral("Esci"), QStringLiteral("Esci da questa schermata di lavoro."), [this] { cmdEsciClick(); }},
    };
    for (const CardCommand &c : all)
        if (qstrcmp(c.name, name) == 0)
            return c;
    qFatal("no card command %s", name);
}

// Searches every child beneath the window by object name and returns null when none matches.
QWidget *TCardWindow::control(const char *name) const { return findChild<QWidget *>(QLatin1String(name)); }

QWidget *TCardWindow::firstField() const
{
    // Returns null when the design has no edits. Callers test the result before setting focus.
    return m_design.edits.empty() ? nullptr : fieldControl(QString::fromLatin1(m_design.edits.front().field));
}

// ---------------------------------------------------------------------------------------------
// Showing, clearing, closing

void TCardWindow::clearCard()
{
    // After ClearControls, each combo box is also reset to no selection and empty edit text, and
    // the record counter is emptied.
    ClearControls(m_fields);
    for (const auto &[field, control] : m_fields)
        if (auto *c = qobject_cast<QComboBox *>(control)) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
    lblPosizione->setText(QString());
}

void TCardWindow::FormShow()
{
    clearCard();
    if (QWidget *first = firstField())
        first->setFocus(Qt::OtherFocusReason);
}

// Closing shows the closing target; Esci goes through the same path.
void TCardWindow::FormClose() { ShowClosingTarget(); }

void TCardWindow::cmdEsciClick() { FormClose(); }

void TCardWindow::ShowCardRecord(const Record &record, int position)
{
    LoadControls(record, m_fields);
    // The counter shows the position the caller passed. The site's recordNumber reads it back, so
    // the card operations take the shown record as that number.
    lblPosizione->setText(QString::number(position));
}

AttachmentSlots TCardWindow::Attachments() const
{
    // Slots whose labels were never built keep their default value. Built slots are trimmed.
    AttachmentSlots given;
    for (std::size_t k = 0; k < given.size(); ++k)
        if (lblFile[k])
            given[k] = {Trim(lblFile[k]->text()), Trim(lblDesc[k]->text())};
    return given;
}

void TCardWindow::SetAttachments(const AttachmentSlots &given)
{
    for (std::size_t k = 0; k < given.size(); ++k)
        if (lblFile[k]) {
            lblFile[k]->setText(Trim(given[k].file));
            lblDesc[k]->setText(Trim(given[k].desc));
        }
}

// ---------------------------------------------------------------------------------------------
// Commands

void TCardWindow::cmdNuovoClick()
{
    clearCard();
    if (QWidget *first = firstField())
        first->setFocus(Qt::OtherFocusReason);
}

bool TCardWindow::cmdSalvaClick()
{
    // Required fields are checked in the design's order. The first one that is blank after
    // trimming raises its warning, takes focus, and stops the save before beforeStore or any
    // archive work.
    for (const CardRequiredField &r : m_design.required) {
        QWidget *field = fieldControl(QString::fromLatin1(r.field));
        if (Trim(ControlText(field)).isEmpty()) {
            NoticeDialog(NoticeKind::Warning, r.warning);
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // A false answer from beforeStore cancels the save with nothing stored.
    if (!beforeStore())
        return false;
    // The caller gets whatever ShowCardOutcome returns for the save's outcome.
    return ShowCardOutcome(CardSave(*m_site), *m_site, m_design.accessErrorKind);
}

void TCardWindow::cmdDuplicaClick()
{
    // This step is handed to CardDuplicate, which decides when to run it. It empties the
    // attachment slots and every hidden field marked clearedByDuplicate, so the copy does not
    // carry them.
    const auto clearAttachments = [this] {
        for (std::size_t k = 0; k < 3; ++k)
            if (lblFile[k]) {
                lblFile[k]->setText(QString());
                lblDesc[k]->setText(QString());
            }
        for (const CardHiddenField &h : m_design.hidden)
            if (h.clearedByDuplicate)
                SetControlText(fieldControl(QString::fromLatin1(h.field)), QString());
    };
    const CardOutcome outcome = CardDuplicate(*m_site, clearAttachments);
    // Focus moves to the first field only when the duplicate is ready. The outcome is shown in
    // every case.
    if (outcome == CardOutcome::DuplicateReady)
        if (QWidget *first = firstField())
            first->setFocus(Qt::OtherFocusReason);
    ShowCardOutcome(outcome, *m_site, m_design.accessErrorKind);
}

// Each arrow runs its card operation on the site, then shows the outcome with the design's access
// error kind.
void TCardWindow::cmdPrimoClick() { ShowCardOutcome(CardFirst(*m_site), *m_site, m_design.accessErrorKind); }
void TCardWindow::cmdIndietroClick() { ShowCardOutcome(CardPrevious(*m_site), *m_site, m_design.accessErrorKind); }
void TCardWindow::cmdAvantiClick() { ShowCardOutcome(CardNext(*m_site), *m_site, m_design.accessErrorKind); }
void TCardWindow::cmdUltimoClick() { ShowCardOutcome(CardLast(*m_site), *m_site, m_design.accessErrorKind); }

std::function<void(const Record &, int)> TCardWindow::showPickedCard()
{
    // The returned callback lets another window show a chosen record here, together with its
    // position.
    return [this](const Record &record, int position) { ShowCardRecord(record, position); };
}

void TCardWindow::cmdFileClick()
{
    TfrmAllegaCartella window(this);
    // The hand-back is registered before the slots are passed in. The window gets a copy of the
    // slots and returns its result through SetAttachments.
    window.handBackTo([this](const AttachmentSlots &given) { SetAttachments(given); });
    window.setAttachments(Attachments());
    ShowModal(&window);
}

void TCardWindow::cmdGuidaClick() { ShowGuide(this, m_design.guide); }

CardPageData TCardWindow::PageData() const
{
    // The design's page function reads each field's current text through fieldText.
    return m_design.page([this](const QString &field) { return fieldText(field); });
}

void TCardWindow::outputPage(const QString &failure, const std::function<void(Report &)> &output)
{
    QString why;
    // Filling the page and the output step share one handler. A ReportError or std::exception
    // becomes a single error notice built from the failure text and the reason. Other exception
    // types pass through.
    try {
        FillCardPage(*m_page, PageData(), CardPageFooter(Today(), QTime::currentTime()));
        output(*m_page);
        return;
    } catch (const ReportError &e) {
        why = e.message();
    } catch (const std::exception &e) {
        why = QString::fromLocal8Bit(e.what());
    }
    // This is reached only after a caught exception, since success returns inside the try.
    NoticeDialog(NoticeKind::Error, QStringLiteral("Attenzione: ") + failure + QStringLiteral("\n\n") + why);
}

void TCardWindow::cmdStampaClick()
{
    // A cancelled print dialog prints nothing.
    outputPage(QStringLiteral("la stampa della scheda non è riuscita."), [](Report &page) { PrintReport(page); });
}

void TCardWindow::cmdAnteprimaClick()
{
    outputPage(QStringLiteral("l'anteprima di stampa della scheda non è riuscita."),
               [this](Report &page) { ShowReportPreview(page, this); });
}

void TCardWindow::cmdPDFClick()
{
    // The path is the same on every export, so each export replaces the previous file.
    const QString path = ProgramFolder() + m_design.pdfFileName;
    bool exported = false;
    // The lambda captures by reference and sets exported only after ExportPdf succeeds. The
    // ReportError thrown on failure is caught and shown by outputPage.
    outputPage(QStringLiteral("l'esportazione della scheda in PDF non è riuscita."), [&](Report &page) {
        page.prepare();
        PdfExportSettings settings;
        settings.title = CardPageName;
        settings.subject = CardPageName;
        QString why;
        // Written whole or not at all: a failure leaves the earlier file, never a partial one.
        if (!ExportPdf(page.prepared(), path, settings, &why))
            throw ReportError(why + QStringLiteral("\n\nSe il file è aperto in un altro programma, chiuderlo e riprovare."));
        exported = true;
    });
    // Opening the file is offered only after a successful export, and only if the user answers
    // yes.
    if (exported && QuestionDialog(PdfDoneQuestion))
        ShellOpen(QuotedPath(path));
}
