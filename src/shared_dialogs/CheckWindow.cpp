/*
 * Lays out the shared check window at a fixed 600×290, wires "Controlla" and "Chiudi", and centres
 * the window on the owner's screen or the primary one. btnControllaClick runs the subclass's check
 * on the edit's current text, shows any notice, then closes or refocuses as the outcome says.
 * RunCheckWindow takes ownership of the window passed to it, so callers pass a freshly allocated
 * one and do not delete it.
 */
#include "shared_dialogs/CheckWindow.h"

#include "common/FormKit.h"
#include "common/data/Text.h"

#include <QFont>
#include <algorithm>
#include <memory>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
constexpr int kWidth = 600;
constexpr int kHeight = 290;
} // namespace

TCheckWindow::TCheckWindow(QWidget *owner, const QString &caption, const QString &prompt, const char *editName,
                           int maxLength, KeyFilter keys)
    : TDialogForm(owner, caption, kWidth, kHeight)
{
    shpEsterno = new QFrame(this);
    shpEsterno->setObjectName(QStringLiteral("shpEsterno"));
    // The outer frame is inset 8 px on each side, and the inner one frames the prompt and the
    // edit.
    shpEsterno->setGeometry(8, 8, kWidth - 16, kHeight - 16);
    shpEsterno->setFrameShape(QFrame::Box);
    shpInterno = new QFrame(this);
    shpInterno->setObjectName(QStringLiteral("shpInterno"));
    shpInterno->setGeometry(16, 96, kWidth - 32, 100);
    shpInterno->setFrameShape(QFrame::Box);

    imgLogo = MakeLabel(this, "imgLogo", 16, 16, kWidth - 32, 70, QStringLiteral("Velmora"));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setStyleSheet(QStringLiteral("background-color: #1F3A68; color: white; font: bold 26pt \"Arial\";"));

    lblTitolo = MakeLabel(this, "lblTitolo", 26, 104, kWidth - 52, 24, prompt);
    edit = MakeEdit(this, editName, 26, 136, kWidth - 52, 44, maxLength);
    QFont mono(QStringLiteral("Courier New"), 20);
    mono.setBold(true);
    edit->setFont(mono);

    btnControlla = MakeButton(this, "btnControlla", kWidth - 300, 220, 130, 36, QStringLiteral("Controlla"));
    btnChiudi = MakeButton(this, "btnChiudi", kWidth - 156, 220, 130, 36, QStringLiteral("Chiudi"));
    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    // Enter in the edit moves on to "Controlla" without running the check.
    WireEnterKeyChain({{edit, btnControlla, keys}}, Qt::OtherFocusReason);

    // Centred on the screen.
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
}

void TCheckWindow::trimAndUpperCaseWhileTyping() { TrimAndUpperCaseWhileTyping(edit); }

void TCheckWindow::FormShow() { edit->setFocus(); }

void TCheckWindow::btnControllaClick()
{
    const CheckOutcome outcome = check(edit->text());
    if (outcome.hasNotice)
        NoticeDialog(outcome.kind, outcome.text);
    if (outcome.closes)
        closeForm();
    else
        edit->setFocus();
}

void RunCheckWindow(TCheckWindow *window, const QString &text)
{
    // The unique_ptr deletes the window when ShowModal returns.
    std::unique_ptr<TCheckWindow> owned(window);
    owned->setCheckText(Trim(text));
    ShowModal(owned.get());
}
