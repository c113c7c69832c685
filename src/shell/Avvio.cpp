#include "shell/Avvio.h"

#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "warehouse/Magazzino.h"

TfrmAvvio *frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Menu principale"), true, parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    auto area = [this](const char *name, int row, const QString &text, std::function<QWidget *()> target) {
        QPushButton *b = MakeButton(this, name, 40, 40 + row * 45, 300, 35, text);
        connect(b, &QPushButton::clicked, this, [this, target] { ShowInstead(target(), this); });
        return b;
    };
    cmdClienti = area("cmdClienti", 0, QStringLiteral("Archivio clienti"), []() -> QWidget * { return frmClienti; });
    cmdFornitori = area("cmdFornitori", 1, QStringLiteral("Archivio fornitori"), []() -> QWidget * { return frmFornitori; });
    cmdMagazzino = area("cmdMagazzino", 2, QStringLiteral("Magazzino"), []() -> QWidget * { return frmMagazzino; });
    cmdRiepilogo = area("cmdRiepilogo", 3, QStringLiteral("Inventario"), []() -> QWidget * { return frmMenuRiepilogo; });
    cmdPreventivi = area("cmdPreventivi", 4, QStringLiteral("Preventivi"), []() -> QWidget * { return frmMenuPreventivi; });
    cmdFatture = area("cmdFatture", 5, QStringLiteral("Fatture proforma"), []() -> QWidget * { return frmMenuFatture; });
    imgEsci = MakeButton(this, "imgEsci", 40, 330, 300, 35, QStringLiteral("Esci"));
    connect(imgEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmAvvio::FormClose()
{
    hide();
    TerminateApplication();
}
