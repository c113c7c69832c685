#pragma once
// Ways the user brings text into an edit other than by typing, as the tests drive them: the
// context menu's paste and a drop from another program.
#include "common/Controls.h"

#include <QAction>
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
