#pragma once
// The guide window: shows the title and the help text its caller sets, and opens the full
// user guide in PDF.
#include "common/Forms.h"
#include "shared_dialogs/data/GuideTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class TfrmGuida : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner);
    void btnChiudiClick();
    void lnkWebClick();

    QLabel *imgLogo = nullptr;
    QLabel *lblTitolo = nullptr;
    QPlainTextEdit *txtGuida = nullptr;
    QLabel *imgPDF = nullptr;
    QLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;
};

// The guide protocol of every caller: a fresh guide window owned by the caller, with the
// topic's title and text, shown modally and destroyed.
void ShowGuide(QWidget *owner, const GuideTopic &topic);
