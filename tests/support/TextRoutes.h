#pragma once
// Ways the user brings text into an edit other than by typing, as the tests drive them: Ctrl+V,
// Shift+Insert, the context menu's paste, a drop from another program and an input method's
// commit. (The middle button pastes through the same guard; the offscreen platform has no
// selection to paste from.)
#include "common/Controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

// The context menu's paste ("Incolla"), as the user chooses it.
inline void PasteFromMenu(TEdit *edit)
{
    std::unique_ptr<QMenu> menu(edit->makeContextMenu());
    auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    paste->trigger();
}

// A drop of text from another program where the edit's cursor stands; true when the edit took it.
inline bool DropText(QLineEdit *edit, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    edit->repaint(); // the edit scrolls its text to the cursor when it paints
    const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    return drop.isAccepted();
}

// An input method's commit, as a dead key followed by a letter ends.
inline void CommitText(QWidget *target, const QString &text)
{
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(text);
    QCoreApplication::sendEvent(target, &commit);
}

// The routes a text is brought in by at once, as BringText names them.
inline const char *const BroughtRoutes[] = {"Ctrl+V", "Shift+Insert", "menu", "drop", "commit"};

// Brings text in by a route of BroughtRoutes: focus is the control that has the focus (a combo
// box or the edit), edit the edit its text is in.
inline void BringText(const QString &route, QWidget *focus, TEdit *edit, const QString &text)
{
    if (route == QLatin1String("commit")) {
        CommitText(focus, text);
    } else if (route == QLatin1String("drop")) {
        DropText(edit, text);
    } else if (route == QLatin1String("Shift+Insert")) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(focus, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        QApplication::clipboard()->setText(text);
        if (route == QLatin1String("Ctrl+V"))
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        else
            PasteFromMenu(edit);
    }
}
