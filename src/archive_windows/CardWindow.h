#pragma once
// The card window every archive of cards is made of (customers, suppliers, products): a
// long-lived window over one record file that shows one record at a time. The base builds the
// card from its design, which is data: the sections and the edits in them (each edit with its
// input rules, in the order of the Enter ring), the check boxes and hidden fields, the small
// buttons beside some edits, the command column, the required fields with their warnings, the
// page the card prints and its texts. The base gives every card the navigation strip with
// lblPosizione, the status line panInfo with its hints, the six hidden attachment labels and the
// field table, and runs the card operations (CardSite) over them: new, first, previous, next,
// last, save, duplicate; the attachments window; print, preview and PDF of the card page; the
// guide; closing back to the main menu.
#include "common/CardNotices.h"
#include "common/FieldTable.h"
#include "common/FormKit.h"
#include "common/Forms.h"
#include "archive_windows/data/CardPage.h"
#include "shared_dialogs/data/Attachments.h"
#include "shared_dialogs/data/GuideTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// A section of the card: a framed panel with its title, rows of edits stacked in it.
struct CardSection
{
    const char *name; // shpSezione01 ...
    QString title;
    int rows;
};

enum class CardEditKind { Text, Province };

// One edit of the card; its place in the design's table is its place in the Enter ring and in
// the tab order. The control is named "txt" + field and its typing limit is the field's capacity.
struct CardEdit
{
    const char *field;
    QString caption;
    int section, row, x, width; // row within the section; x and width in pixels within it
    KeyFilter filter = KeyFilter::Any;
    TextSteps whileTyping = TextSteps::None;
    TextSteps onKeyRelease = TextSteps::None;
    TextSteps onLeave = TextSteps::None;
    CardEditKind kind = CardEditKind::Text;
    std::function<QString(const QString &)> leaveRule = {}; // after onLeave (number boxes)
    NumberReader readsNumber = nullptr;                      // the reader leaveRule reads a number with
};

// A check box showing a "Sì"/"No" field; in the tab order after the edit of afterField.
struct CardCheck
{
    const char *field;
    const char *name;
    QString caption;
    int section, row, x;
    const char *afterField;
    QString hint;
};

// A field no edit shows: a hidden label carries it between loading and saving (the product's
// extra data); clearedByDuplicate: Duplicate empties it with the attachments.
struct CardHiddenField
{
    const char *field;
    const char *name;
    bool clearedByDuplicate = false;
};

// A picture button right beside the edit of a field (the checks, the e-mail link; small unless
// its caption needs a width of its own).
struct CardFieldButton
{
    const char *name;
    const char *besideField;
    QString caption;
    QString hint;
    std::function<void()> onClick;
    int width = 24;
};

// A command of the command column, top to bottom in two columns.
struct CardCommand
{
    const char *name;
    QString caption;
    QString hint;
    std::function<void()> onClick;
};

// A field Save refuses to leave empty (trimmed), with its warning.
struct CardRequiredField
{
    const char *field;
    QString warning;
};

struct CardDesign
{
    QString fileName;  // the archive in the program folder ("Clienti.pro")
    NoticeKind accessErrorKind = NoticeKind::Error; // the kind of ArchiveAccessError
    std::vector<CardSection> sections;
    std::vector<CardEdit> edits;
    std::vector<CardCheck> checks;
    std::vector<CardHiddenField> hidden;
    std::vector<CardFieldButton> fieldButtons;
    std::vector<CardCommand> commands;
    std::vector<CardRequiredField> required; // in the order Save tests them
    GuideTopic guide;
    QString pdfFileName; // "Cliente.pdf", in the program folder
    std::function<CardPageData(const CardFieldText &)> page;
};

class TCardWindow : public TMainForm, public FieldTableWindow
{
    Q_OBJECT
public:
    TCardWindow(const char *name, const QString &caption, const RecordLayout &layout, QWidget *parent = nullptr);
    ~TCardWindow() override;

    const RecordLayout &layout() const;
    // The archive: the program folder and the design's file name.
    QString archivePath() const;
    // Every record field and the control that shows it (edits, check boxes, hidden labels).
    const FieldControls &fieldTable() const override { return m_fields; }
    QWidget *fieldControl(const QString &field) const { return FieldControl(m_fields, field); }
    QString fieldText(const QString &field) const { return FieldText(m_fields, field); }

    // Shown: a blank card, the focus in the first field. Closed: the main menu instead.
    void FormShow() override;
    void FormClose() override;

    // A record brought onto the card from a list (the search and re-contact windows): every
    // field loaded into its control, trimmed, and the 1-based position shown in lblPosizione.
    void ShowCardRecord(const Record &record, int position);
    // Where the list windows this card opens hand a picked card: ShowCardRecord.
    std::function<void(const Record &, int)> showPickedCard();

    // The three attachment slots as the hidden labels carry them (trimmed), and what the
    // attachments window writes back into them; the record changes at the next save.
    AttachmentSlots Attachments() const;
    void SetAttachments(const AttachmentSlots &given);

    // The card page as the card shows now (saved or not).
    CardPageData PageData() const;

    // The card operations.
    void cmdNuovoClick();
    bool cmdSalvaClick(); // true when the record was written
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    // The attachments window over the card's three slots.
    void cmdFileClick();
    void cmdGuidaClick();
    // The card page: printed after the print dialog, shown in the modal preview, or written to
    // the design's PDF file (then the done question and, unless No, the file opened).
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    // The card's search and export windows.
    virtual void cmdTrovaClick() = 0;
    virtual void cmdEsportaClick() = 0;

    QFrame *panContainer = nullptr;
    QFrame *shpComandi = nullptr; // the command column
    QFrame *shpFrecce = nullptr;  // the navigation strip
    QFrame *shpInfo = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;
    QLabel *cmdPrimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdUltimo = nullptr;
    std::array<QLabel *, 3> lblFile{};
    std::array<QLabel *, 3> lblDesc{};

protected:
    // Builds the card from its design; the derived card's constructor calls it once.
    void buildCard(CardDesign design);
    const CardDesign &design() const { return m_design; }
    // A command of every card window by its name (cmdNuovo, cmdDuplica, cmdFile, cmdSalva,
    // cmdTrova, cmdAnteprima, cmdStampa, cmdPDF, cmdEsporta, cmdGuida, cmdEsci): its caption, its
    // hint and its handler. A card lists the ones it has, in its column's order.
    CardCommand cardCommand(const char *name);
    // The control of a command, an edit, a check box or a field button by its name.
    QWidget *control(const char *name) const;
    // The first edit of the ring, where a new or duplicated card puts the focus.
    QWidget *firstField() const;
    // Save's last step before the record is stored, after the required fields: false abandons
    // the save (the product card's defaults and computations).
    virtual bool beforeStore() { return true; }
    // New and showing: every control of the field table emptied, the province boxes without a
    // selected item, lblPosizione emptied. A card with other design texts adds them here.
    virtual void clearCard();

    void resizeEvent(QResizeEvent *e) override;

private:
    class Site;
    void buildSections();
    void buildEdits();
    void buildCommands();
    void buildNavigation();
    void buildHiddenFields();
    void wireInputs();
    void installHints();
    // Fills the page and runs one output; a failure is reported and the output abandoned.
    void outputPage(const QString &failure, const std::function<void(Report &)> &output);

    CardDesign m_design;
    std::unique_ptr<Site> m_site;
    std::unique_ptr<Report> m_page; // repScheda
    FieldControls m_fields;
    std::vector<QFrame *> m_sections;
    QList<QWidget *> m_backgrounds;
    std::vector<std::pair<QWidget *, QString>> m_hints;
};

// Section rows: where the edits of row r of a section stand.
inline constexpr int CardSectionTitleHeight = 24;
inline constexpr int CardRowHeight = 44;
